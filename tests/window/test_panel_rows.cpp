// The panels' foot rows on the real window over a copy of the demo program folder, at 96
// dots per inch on a 1280 x 900 screen, read by their texts and where they stand: each
// panel's hint line with its "更多" link inside the panel's frame, above the buttons, the
// link opening its "使用要点"; the sentence panel's readings under its note box; write what
// you hear's typing box and word browse's dictionary box inside their frames; word
// browse's current-word line; the version label and the mail link on the window's bottom
// line; and the lesson word list as wide as the full text when the window is maximised and
// restored.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "lesson/lesson_rows.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A screen the maximised window fits on, set before the application starts.
const bool screenConfigured = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/window/two_screens.json");
    return true;
}();

std::string text(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Where a widget stands in `panel`'s coordinates.
QRect inPanel(const QWidget &w, const QWidget &panel)
{
    return QRect(w.mapTo(&panel, QPoint(0, 0)), w.size());
}

// The part of a widget that shows in `panel`'s coordinates: its containers clip it.
QRect shownInPanel(const QWidget &w, const QWidget &panel)
{
    QRect shown = inPanel(w, panel);
    for (const QWidget *up = w.parentWidget(); up && up != &panel; up = up->parentWidget())
        shown &= inPanel(*up, panel);
    return shown;
}

// The text of the modal box an action opens (answered at once), empty when none came.
QString boxOf(const std::function<void()> &action, QString *title = nullptr)
{
    QString seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->text();
            if (title)
                *title = box->windowTitle();
            box->accept();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

// Takes the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

class PanelRowsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenConfigured);
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m()));
    }

    StudyPanels &p() { return m().lesson().panels(); }
    int px(double twips) { return p().px(twips); }

    // Study mode `mode` entered as its tab does.
    QWidget &enter(StudyMode mode)
    {
        if (isDictation(mode))
            m().exercises().WriteMode = mode == StudyMode::WriteWhatYouHear ? u"1"_s
                                      : mode == StudyMode::FreeSentenceSpelling ? u"5"_s
                                                                                : u"2"_s;
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        QCoreApplication::processEvents();
        EXPECT_EQ(m().mode(), mode);
        return *p().modePanel(mode);
    }

    // The frame round a panel's contents, in the panel's coordinates.
    QRect frameOf(const QWidget &panel, int index)
    {
        const auto *frame = panel.findChild<QFrame *>(QStringLiteral("ModeShape(%1)").arg(index));
        EXPECT_TRUE(frame && frame->isVisible()) << "ModeShape(" << index << ")";
        return frame ? inPanel(*frame, panel) : QRect();
    }

    // The shown texts and controls of `panel` that `place` overlaps, but for `mine`.
    QStringList overlapping(QWidget &panel, const QRect &place, const QList<const QWidget *> &mine)
    {
        QStringList hit;
        for (const QWidget *w : panel.findChildren<QWidget *>()) {
            if (!w->isVisible() || mine.contains(w) || shownInPanel(*w, panel).intersected(place).isEmpty())
                continue;
            const auto *label = qobject_cast<const QLabel *>(w);
            if ((label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton *>(w)
                || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QLineEdit *>(w))
                hit << w->objectName() + u' ' + (label ? label->text() : QString());
        }
        return hit;
    }

    // The top of the panel's foot row of buttons (its lowest), the panel's height for a
    // panel whose buttons stand higher up.
    int buttonsTop(QWidget &panel)
    {
        int top = 0;
        for (const ImageButton *b : panel.findChildren<ImageButton *>(Qt::FindDirectChildrenOnly))
            if (b->isVisible())
                top = std::max(top, b->y());
        return top > panel.height() / 2 ? top : panel.height();
    }
};

TEST_F(PanelRowsTest, EachHintLineAndItsHelpLinkStandInsideTheFrameAndTheLinkOpensItsText)
{
    const struct
    {
        StudyMode mode;
        int frame, line, more;
        const char *text;
    } rows[] = {
        {StudyMode::WordOrderDictation, 5, 42, 74, "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
        {StudyMode::WriteWhatYouHear, 7, 14, 155, "F9复读，F10英文提示，F11中文提示，回车检查"},
        {StudyMode::SentenceFillIn, 0, 48, 85, "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.mode));
        QWidget &panel = enter(row.mode);
        QLabel &line = m().Label1(row.line);
        QLabel &more = m().Label1(row.more);
        EXPECT_EQ(line.text(), QString::fromUtf8(row.text));
        EXPECT_EQ(more.text(), u"更多"_s);
        ASSERT_TRUE(line.isVisible());
        ASSERT_TRUE(more.isVisible());
        const QRect frame = frameOf(panel, row.frame);
        const QRect linePlace = inPanel(line, panel);
        const QRect morePlace = inPanel(more, panel);
        EXPECT_TRUE(frame.contains(linePlace)) << text(linePlace) << " in " << text(frame);
        EXPECT_TRUE(frame.contains(morePlace)) << text(morePlace) << " in " << text(frame);
        EXPECT_EQ(morePlace.y(), linePlace.y());
        EXPECT_GT(morePlace.x(), linePlace.right());
        EXPECT_LT(frame.bottom(), buttonsTop(panel)) << "the buttons stand under the frame";
        EXPECT_EQ(overlapping(panel, linePlace.united(morePlace), {&line, &more}), QStringList());

        // A click on the link shows the help of its panel.
        QString title;
        EXPECT_EQ(boxOf([&] { click(&more); }, &title), LinkLabels::helpText(row.more, false));
        EXPECT_EQ(title, u"使用要点"_s);
    }
}

TEST_F(PanelRowsTest, TheFullTextShowsItsHintAndHelpLinkOnItsFootRow)
{
    QWidget &panel = enter(StudyMode::FullText);
    QLabel &hint = m().Label1(266);
    QLabel &more = m().Label1(267);
    EXPECT_EQ(hint.text(), u"点击句子朗读，右键点击查词"_s);
    EXPECT_EQ(more.text(), u"更多"_s);
    ASSERT_TRUE(hint.isVisible());
    ASSERT_TRUE(more.isVisible());
    const QRect text = inPanel(*p().AllWordTextPicture, panel);
    for (const QLabel *label : {&hint, &more}) {
        const QRect place = inPanel(*label, panel);
        EXPECT_GT(place.top(), text.bottom()) << "under the text";
        EXPECT_TRUE(panel.rect().contains(place));
    }
    EXPECT_EQ(overlapping(panel, inPanel(hint, panel).united(inPanel(more, panel)), {&hint, &more}), QStringList());
    EXPECT_EQ(boxOf([&] { click(&more); }), LinkLabels::helpText(267, false));
}

TEST_F(PanelRowsTest, TheSentencePanelsReadingsStandUnderItsNoteBoxInsideItsFrame)
{
    QWidget &panel = enter(StudyMode::SentenceStudy);
    const auto check = [&](const char *what) {
        SCOPED_TRACE(what);
        const QRect frame = frameOf(panel, 3);
        const QRect note = inPanel(*p().SenNoteText(), panel);
        ASSERT_TRUE(p().SenNoteText()->isVisible());
        for (ImageButton *reading : {&p().button(u"VoiceModeCommand(3)"_s), m().playback().SenPlayCommand}) {
            ASSERT_TRUE(reading && reading->isVisible());
            const QRect place = inPanel(*reading, panel);
            EXPECT_GT(place.top(), note.bottom()) << reading->caption().toStdString() << " under the note box";
            EXPECT_TRUE(frame.contains(place)) << reading->caption().toStdString() << text(place) << " in "
                                               << text(frame);
        }
        EXPECT_TRUE(frame.contains(note)) << text(note) << " in " << text(frame);
        EXPECT_LT(frame.bottom(), buttonsTop(panel));
    };
    check("normal");
    m().chrome().MaxCommand_Click();
    check("maximised");
    m().chrome().NormalCommand_Click();
    check("restored");
}

TEST_F(PanelRowsTest, BoxesThatReachToTheFootEndInsideTheirFrames)
{
    {
        QWidget &panel = enter(StudyMode::WriteWhatYouHear);
        const QRect typing = inPanel(*p().WriteText(), panel);
        EXPECT_TRUE(frameOf(panel, 7).contains(typing)) << text(typing);
        EXPECT_LT(typing.bottom(), inPanel(m().Label1(14), panel).top()) << "over the hint line";
    }
    {
        QWidget &panel = enter(StudyMode::WordBrowse);
        QWidget *dictionary = p().control(StudyMode::WordBrowse, u"RichTextBox5"_s);
        ASSERT_TRUE(dictionary && dictionary->isVisible());
        const QRect place = inPanel(*dictionary, panel);
        EXPECT_LT(place.bottom(), frameOf(panel, 4).bottom()) << text(place);
        EXPECT_LT(place.bottom(), buttonsTop(panel));
    }
}

TEST_F(PanelRowsTest, WordBrowseNamesTheCurrentWordsOriginAfterItsCaption)
{
    QWidget &panel = enter(StudyMode::WordBrowse);
    QLabel &caption = m().Label1(11);
    QLabel &origin = m().Label1(150);
    EXPECT_EQ(caption.text(), u"当前单词："_s);
    ASSERT_TRUE(caption.isVisible());
    ASSERT_TRUE(origin.isVisible());
    EXPECT_FALSE(origin.text().isEmpty());
    const QRect captionPlace = inPanel(caption, panel);
    const QRect originPlace = inPanel(origin, panel);
    EXPECT_EQ(originPlace.left(), captionPlace.right() + 1) << "the origin right after the caption";
    EXPECT_EQ(originPlace.top(), captionPlace.top());
    // Nothing else of the top line (buttons, study count, help icon, ordinal) under them.
    EXPECT_EQ(overlapping(panel, captionPlace.united(originPlace), {&caption, &origin}), QStringList());
    EXPECT_TRUE(panel.rect().contains(inPanel(m().Label1(147), panel)));
}

TEST_F(PanelRowsTest, TheVersionLabelAndTheMailLinkShareTheWindowsBottomLine)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"mailto"_s, &catcher, "open");
    const auto check = [&](const char *what) {
        SCOPED_TRACE(what);
        QLabel &version = m().Label1(52);
        QLabel &mail = m().chrome().mouse().mailLabel();
        EXPECT_EQ(version.text(), u"版本： 1.0"_s);
        ASSERT_TRUE(version.isVisible());
        ASSERT_TRUE(mail.isVisible());
        EXPECT_EQ(version.y(), m().height() - px(290));
        EXPECT_EQ(mail.y(), version.y());
        EXPECT_TRUE(m().rect().contains(version.geometry()));
        EXPECT_TRUE(m().rect().contains(mail.geometry()));
        catcher.urls.clear();
        click(&mail);
        ASSERT_EQ(catcher.urls.size(), 1);
        EXPECT_EQ(catcher.urls.front().scheme(), u"mailto"_s);
    };
    check("normal");
    m().chrome().MaxCommand_Click();
    check("maximised");
    m().chrome().NormalCommand_Click();
    check("restored");
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
}

TEST_F(PanelRowsTest, TheLessonWordListTakesTheFullTextsWidthAtEveryRelayout)
{
    enter(StudyMode::FullText);
    WordList &list = m().words().wordList();
    ASSERT_GE(list.WordListCount, 2) << "the demo lesson marks new words";
    const auto check = [&](const char *what) {
        SCOPED_TRACE(what);
        const int width = p().AllWordMainPicture->width();
        EXPECT_EQ(list.WordListPicture->width(), width);
        EXPECT_EQ(m().Label1(134).width(), width) << "the header band";
        EXPECT_EQ(m().Label1(140).x() + px(30), width) << "the right rule";
        for (int n = 0; n <= list.WordListCount; ++n)
            EXPECT_EQ(list.WordLineLabel(n).width(), width - px(90)) << "rule of row " << n;
        return width;
    };
    const int normal = check("normal");
    m().chrome().MaxCommand_Click();
    EXPECT_GT(check("maximised"), normal);
    m().chrome().NormalCommand_Click();
    EXPECT_EQ(check("restored"), normal);
}

// The sentence counter at the lesson's last sentence ("13 / 13") and the word ordinals end
// left of their panel's settings icon, in every mode, reached at the first sentence and
// moved on there, and again after the window is maximised.
TEST_F(PanelRowsTest, EachCounterEndsLeftOfItsPanelsSettingsIcon)
{
    const struct
    {
        StudyMode mode;
        int counter, icon;
    } counters[] = {
        {StudyMode::SentenceStudy, 9, 2},      {StudyMode::WordOrderDictation, 71, 3},
        {StudyMode::WriteWhatYouHear, 10, 5},  {StudyMode::FreeSentenceSpelling, 83, 6},
        {StudyMode::ListeningRecall, 43, 1},   {StudyMode::Ordering, 20, 0},
        {StudyMode::SentenceFillIn, 49, 7},    {StudyMode::WordBrowse, 147, 9},
    };
    const int last = m().AllSenCount;
    ASSERT_GE(last, 10) << "a two-digit count";
    const QString end = QStringLiteral("%1 / %1").arg(last);
    for (const auto &row : counters) {
        SCOPED_TRACE(int(row.mode));
        m().setSentence(1);
        m().lesson().ShowCurrentSentence();
        QWidget &panel = enter(row.mode);
        m().setSentence(last);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        const auto check = [&](const char *what) {
            SCOPED_TRACE(what);
            QLabel &counter = m().Label1(row.counter);
            ImageButton *icon = m().form2().commandBar().settingsIcon(row.icon);
            ASSERT_TRUE(counter.isVisible());
            ASSERT_TRUE(icon && icon->isVisible());
            if (row.counter != 49 && row.counter != 147) {
                EXPECT_EQ(counter.text(), end);
            }
            const QRect place = inPanel(counter, panel);
            EXPECT_LT(place.right(), inPanel(*icon, panel).left()) << counter.text().toStdString() << text(place);
            EXPECT_TRUE(panel.rect().contains(place)) << text(place);
        };
        check("normal");
        m().chrome().MaxCommand_Click();
        check("maximised");
        m().chrome().NormalCommand_Click();
    }
}

// The full text's settings icon stands 685 twips inside the right edge of the text list's
// frame, left of the full text's scroll bar, before and after the text panel is shown,
// normal and maximised.
TEST_F(PanelRowsTest, TheFullTextsSettingsIconStandsInsideItsFrameLeftOfTheScrollBar)
{
    const auto check = [&](const char *what) {
        SCOPED_TRACE(what);
        QWidget &panel = *p().AllWordModePicture;
        ImageButton *icon = m().form2().commandBar().settingsIcon(4);
        ASSERT_TRUE(icon && icon->isVisible());
        const QWidget *list = p().TextPicture;
        const QRect frame(list->x() - px(15), list->y() - px(15), list->width() + px(30), list->height() + px(30));
        EXPECT_EQ(icon->x(), frame.x() + frame.width() - px(685));
        const QRect place = inPanel(*icon, panel);
        EXPECT_TRUE(frameOf(panel, 6).contains(place)) << text(place);
        const auto *bar = panel.findChild<QWidget *>(u"AllWordVScrollImage"_s);
        ASSERT_TRUE(bar && bar->isVisible());
        EXPECT_LT(place.right(), inPanel(*bar, panel).left()) << text(place) << " left of " << text(inPanel(*bar, panel));
    };
    enter(StudyMode::FullText);
    check("text panel not shown yet");
    enter(StudyMode::TextRecall);
    EXPECT_EQ(frameOf(*p().TextModePicture, 9),
              QRect(p().TextPicture->x() - px(15), p().TextPicture->y() - px(15), p().TextPicture->width() + px(30),
                    p().TextPicture->height() + px(30)));
    enter(StudyMode::FullText);
    check("text panel shown");
    m().chrome().MaxCommand_Click();
    check("maximised");
    m().chrome().NormalCommand_Click();
    check("restored");
}

#include "test_panel_rows.moc"
