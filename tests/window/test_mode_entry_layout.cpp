// One layout, whatever the way into a study mode: the panel shown after a restart in the
// mode, on a first visit from the full text, on a return from the full text after the
// sentence was changed there, and after its Chinese line was switched off and on, shows
// every control at the same place and size; and on each way the sentence panel's note box
// stays inside its frame, above the readings "朗读" and "标准读音".
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/window_chrome.h"

#include "demo_form.h"
#include "fulltext/fulltext_labels.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

std::string text(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect inPanel(const QWidget &w, const QWidget &panel)
{
    return QRect(w.mapTo(&panel, QPoint(0, 0)), w.size());
}

// Every control the panel shows, by its path of names, with its place in the panel. The
// word rows' elements past the sentence are kept hidden and are left out with the other
// hidden controls.
QStringList shownControls(QWidget &panel)
{
    QStringList lines;
    const std::function<void(QWidget &, const QString &)> walk = [&](QWidget &w, const QString &path) {
        QHash<QString, int> unnamed;
        for (QObject *child : w.children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget->isWindow() || widget->isHidden())
                continue;
            QString name = widget->objectName();
            if (name.isEmpty()) {
                const QString kind = QString::fromLatin1(widget->metaObject()->className());
                name = QStringLiteral("%1#%2").arg(kind).arg(unnamed[kind]++);
            }
            const QRect g = inPanel(*widget, panel);
            lines << QStringLiteral("%1/%2 [%3,%4 %5x%6]").arg(path, name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
            walk(*widget, path + u'/' + name);
        }
    };
    walk(panel, panel.objectName());
    lines.sort();
    return lines;
}

// Each way's controls as the first visit's: the lines only one of them has.
void expectAlike(const QHash<QString, QStringList> &seen)
{
    const QStringList model = seen.value(u"first visit"_s);
    ASSERT_FALSE(model.isEmpty());
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        QStringList onlyHere, onlyFirst;
        for (const QString &line : it.value())
            if (!model.contains(line))
                onlyHere << line;
        for (const QString &line : model)
            if (!it.value().contains(line))
                onlyFirst << line;
        EXPECT_TRUE(onlyHere.isEmpty() && onlyFirst.isEmpty())
            << it.key().toStdString() << ":\n  " << onlyHere.join(u"\n  "_s).toStdString() << "\nfirst visit:\n  "
            << onlyFirst.join(u"\n  "_s).toStdString();
    }
}

class ModeEntryLayoutTest : public DemoFormTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link)); }

    // A start over the folder, the window shown, nothing playing.
    void startQuiet()
    {
        start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m()));
    }
    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        QCoreApplication::processEvents();
    }
    // The mode's tab clicked; the dictation tab opens the variant chosen.
    void tab(StudyMode mode, StudyMode opens = StudyMode::None)
    {
        m().form2().modeSwitch().TabImage_Click(int(mode));
        quiet();
        ASSERT_EQ(m().mode(), opens == StudyMode::None ? mode : opens);
    }
    // Sentence n clicked in the full text.
    void clickInFullText(int n)
    {
        RowLabel *word = FullTextLabels::sentences(m()).at(n - 1).at(0);
        const QPoint at = word->rect().center();
        QTest::mousePress(word, Qt::LeftButton, {}, at);
        QTest::mouseRelease(word, Qt::LeftButton, {}, at);
        quiet();
        ASSERT_EQ(m().f, n);
    }
    // The program ended by its exit button, then started again.
    void restart()
    {
        QTest::mouseClick(m().chrome().ExitCommand, Qt::LeftButton);
        ASSERT_TRUE(m().hasExited());
        ASSERT_NO_FATAL_FAILURE(startQuiet());
    }
    void click(QWidget *w)
    {
        ASSERT_TRUE(w && w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        quiet();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;

    // The sentence panel's note box inside the panel's frame, over the readings.
    void checkSentencePanel()
    {
        QWidget &panel = *p().SenModePicture;
        const auto *frame = panel.findChild<QFrame *>(u"ModeShape(3)"_s);
        ASSERT_TRUE(frame && frame->isVisible());
        const QRect box = inPanel(*frame, panel);
        QTextEdit &note = *p().SenNoteText();
        ASSERT_TRUE(note.isVisible());
        const QRect notePlace = inPanel(note, panel);
        EXPECT_TRUE(box.contains(notePlace)) << "the note box " << text(notePlace) << " in the frame " << text(box);
        for (ImageButton *reading : {&p().button(u"VoiceModeCommand(3)"_s), m().playback().SenPlayCommand}) {
            ASSERT_TRUE(reading && reading->isVisible());
            const QRect place = inPanel(*reading, panel);
            EXPECT_GT(place.top(), notePlace.bottom()) << reading->caption().toStdString() << " under the note box";
        }
    }
};

} // namespace

// Sentence study entered four ways at sentence 4 of the first lesson.
TEST_F(ModeEntryLayoutTest, TheSentencePanelIsLaidOutAlikeOnEveryWayIn)
{
    constexpr int sentence = 4;
    QHash<QString, QStringList> seen;
    const auto record = [&](const char *way) {
        SCOPED_TRACE(way);
        ASSERT_EQ(m().mode(), StudyMode::SentenceStudy);
        ASSERT_EQ(m().f, sentence);
        checkSentencePanel();
        seen.insert(QString::fromLatin1(way), shownControls(*p().SenModePicture));
    };

    // The first visit: the program starts in the full text at the sentence and the tab is
    // clicked.
    ASSERT_NO_FATAL_FAILURE(startQuiet());
    tab(StudyMode::FullText);
    clickInFullText(sentence);
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    tab(StudyMode::SentenceStudy);
    record("first visit");

    // Back from the full text after the sentence was changed there.
    tab(StudyMode::FullText);
    clickInFullText(1);
    clickInFullText(sentence);
    tab(StudyMode::SentenceStudy);
    record("back from the full text");

    // Its Chinese line switched off and on.
    click(p().SenChineseCheckImage());
    EXPECT_TRUE(p().SenNoteText()->isHidden());
    click(p().SenChineseCheckImage());
    record("Chinese off and on");

    // After a restart in the mode.
    ASSERT_NO_FATAL_FAILURE(restart());
    record("after a restart");

    expectAlike(seen);
}

// The other panels that show the sentence entered three ways at sentence 4: on a first
// visit, back from the full text, after a restart. (Word browse and the fill-in show the
// word the way in chose, which may differ.)
TEST_F(ModeEntryLayoutTest, EachPanelIsLaidOutAlikeOnEveryWayIn)
{
    constexpr int sentence = 4;
    const struct
    {
        StudyMode mode;
        const char *writeMode; // the dictation variant its tab opens
        StudyMode opens;
    } modes[] = {
        {StudyMode::TextRecall, "2", StudyMode::TextRecall},
        {StudyMode::WordOrderDictation, "2", StudyMode::WordOrderDictation},
        {StudyMode::WordOrderDictation, "1", StudyMode::WriteWhatYouHear},
        {StudyMode::WordOrderDictation, "5", StudyMode::FreeSentenceSpelling},
        {StudyMode::ListeningRecall, "2", StudyMode::ListeningRecall},
        {StudyMode::Ordering, "2", StudyMode::Ordering},
    };
    for (const auto &entry : modes) {
        SCOPED_TRACE(QStringLiteral("mode %1, dictation %2").arg(int(entry.mode)).arg(QLatin1String(entry.writeMode)).toStdString());
        form.reset();
        m_dirs.push_back(std::make_unique<QTemporaryDir>());
        home = m_dirs.back()->path();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        QHash<QString, QStringList> seen;
        const auto record = [&](const char *way) {
            const StudyMode shown = m().mode();
            ASSERT_EQ(m().f, sentence) << way;
            seen.insert(QString::fromLatin1(way), shownControls(*p().modePanel(shown)));
        };
        const auto enter = [&] {
            m().exercises().WriteMode = QString::fromLatin1(entry.writeMode);
            tab(entry.mode, entry.opens);
        };

        ASSERT_NO_FATAL_FAILURE(startQuiet());
        tab(StudyMode::FullText);
        clickInFullText(sentence);
        ASSERT_NO_FATAL_FAILURE(restart());
        enter();
        record("first visit");
        tab(StudyMode::FullText);
        clickInFullText(1);
        clickInFullText(sentence);
        enter();
        record("back from the full text");
        ASSERT_NO_FATAL_FAILURE(restart());
        record("after a restart");

        expectAlike(seen);
    }
}
