// The mouse wheel over the full text and the text-recall list, in the running main window
// over a copy of the demo program folder: a turn delivered as the system delivers one, to
// the window at a point, lands on the control found there (a word, the blank between two
// sentences, a part of the scroll bar) and moves the text on screen by one step of 500
// twips at the screen's resolution, on a first opening and after other steps; the book
// tree keeps its own wheel; and "显示全文" after "只显示重点句" draws every sentence of the
// lesson again, which the wheel scrolls to and a click plays, with and without a restart.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/sentence_record.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "fulltext/fulltext.h"
#include "fulltext/scroll_bars.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"

#include "demo_form.h"
#include "fulltext/fulltext_labels.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace {

// A screen the whole window fits on (at 96 dots per inch, unless the including file chose
// another), set before the application starts: a turn is delivered where a control is
// found on screen.
const bool screenChosen = [] {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("configfile")))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/layout/screen_96dpi.json");
    return true;
}();

const QString DemoBook = QStringLiteral("日常口语入门");

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

class FullTextWheelTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
    }

    // The program started in `mode` (the stored mode), its window on screen.
    Form1 &begin(StudyMode mode = StudyMode::FullText)
    {
        SettingsText settings = SettingsText::read(setFile());
        settings.setField(SettingsField::ModeIndex, QString::number(int(mode)));
        EXPECT_TRUE(settings.save(setFile()));
        start({.show = true, .quiet = true});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m()));
        EXPECT_EQ(m().mode(), mode);
        EXPECT_TRUE(screenChosen);
        EXPECT_TRUE(m().screen()->geometry().contains(m().frameGeometry())) << "the whole window on the screen";
        return m();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    LessonRows &rows() { return m().lesson().opener().rows(); }
    int step() { return m().tw(500 * m().DpiRatio); }

    // The point of the main window where the point `at` of `w` lies, found there on screen.
    QPoint place(QWidget &w, QPoint at)
    {
        const QPoint global = w.mapToGlobal(at);
        EXPECT_EQ(QApplication::widgetAt(global), &w) << "the control on screen at that point";
        return m().mapFromGlobal(global);
    }
    QPoint place(QWidget &w) { return place(w, w.rect().center()); }

    // One turn of the wheel at the window's point `pos`, as the system delivers it: to the
    // window, which hands it to the control under the point and on to its parents.
    void turn(QPoint pos, QPoint angle)
    {
        QWheelEvent event(QPointF(pos), QPointF(m().mapToGlobal(pos)), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(m().windowHandle(), &event);
    }
    void turnDown(QPoint pos) { turn(pos, QPoint(0, -120)); }
    void turnUp(QPoint pos) { turn(pos, QPoint(0, 120)); }

    // A real click at the middle of `w`, on the control found there.
    void click(QWidget &w)
    {
        QWidget *target = QApplication::widgetAt(w.mapToGlobal(w.rect().center()));
        ASSERT_TRUE(target == &w || w.isAncestorOf(target));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(w.mapToGlobal(w.rect().center())));
    }

    // The first word label of the full text lying whole inside the view.
    RowLabel *wordInView()
    {
        for (const QList<RowLabel *> &sentence : FullTextLabels::sentences(m()))
            for (RowLabel *word : sentence)
                if (word->isVisible() && !word->caption().trimmed().isEmpty() && inView(*word))
                    return word;
        return nullptr;
    }
    bool inView(const QWidget &w)
    {
        const QRect view = p().AllWordTextPicture->rect();
        const QRect at(w.mapTo(p().AllWordTextPicture, QPoint()), w.size());
        return view.adjusted(0, 0, -m().tw(300 * m().DpiRatio), 0).contains(at);
    }
    // The middle of the blank between the Chinese line of the first sentence whose next
    // sentence starts inside the view and that next sentence's first line.
    QPoint blankBetweenSentences()
    {
        const auto sentences = FullTextLabels::sentences(m());
        QWidget &content = *p().AllWordMainPicture;
        for (int n = 1; n < sentences.size(); ++n) {
            const RowLabel &chinese = rows().AllChineseLabel(n);
            const RowLabel &next = *sentences.at(n).first();
            if (!inView(next) || !inView(chinese))
                continue;
            return place(content, QPoint(content.width() / 2, (bottomOf(chinese) + next.y()) / 2));
        }
        ADD_FAILURE() << "no two sentences in view";
        return QPoint();
    }

    // The screen as the learner sees it, after the window has drawn what is pending.
    QImage screen()
    {
        QTest::qWait(30);
        return m().screen()->grabWindow(0).toImage();
    }
    // How many pixels of `w`'s area on the screen `shot` are ink (dark or coloured text)
    // rather than the light background.
    static int ink(const QImage &shot, const QWidget &w)
    {
        const qreal ratio = shot.devicePixelRatio();
        const QRect area(w.mapToGlobal(QPoint()) * ratio, w.size() * ratio);
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 150;
        return n;
    }

    // Picks `item` of the full-text view menu ("显示全文" 0, "只显示重点句" 1) by a click
    // in its popped-up menu.
    void chooseView(int item)
    {
        // The full-text menu's submenu "重点句设置" holds the two views.
        QAction &action = m().form2().ShowTextMode(item);
        QMenu *full = m().form2().AllModeSet;
        QMenu *menu = nullptr;
        for (QAction *entry : full->actions())
            if (entry->menu() && entry->menu()->actions().contains(&action))
                menu = entry->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->title(), QStringLiteral("重点句设置"));
        menu->popup(m().mapToGlobal(QPoint(200, 120)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QRect at = menu->actionGeometry(&action);
        ASSERT_TRUE(at.isValid());
        QTest::mouseClick(menu, Qt::LeftButton, {}, at.center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        m().playback().VoicePause();
    }

    // Turns the wheel down at a word in view, and up, checking each moves the text on
    // screen by one step; `what` names the step before.
    void expectWheelScrollsTheFullText(const char *what)
    {
        SCOPED_TRACE(what);
        QWidget &content = *p().AllWordMainPicture;
        ASSERT_GT(content.height(), p().AllWordTextPicture->height()) << "taller than its view";
        ASSERT_FALSE(p().AllWordMoveImage->isHidden()) << "the bar is shown";
        RowLabel *word = wordInView();
        ASSERT_NE(word, nullptr);
        const int top = content.y();
        const int before = word->mapToGlobal(QPoint()).y();
        turnDown(place(*word));
        ASSERT_EQ(word->mapToGlobal(QPoint()).y(), before - step()) << "one step up the screen";
        EXPECT_EQ(content.y(), top - step());
        word = wordInView();
        ASSERT_NE(word, nullptr);
        turnUp(place(*word));
        EXPECT_EQ(content.y(), top);
    }

    // Lesson 1 of the demo book with sentences `keys` (1-based) marked as key sentences
    // and no others.
    void markKeySentences(const QList<int> &keys)
    {
        const QString path = LessonFile::location(DemoBook, 1).path();
        bool ok = false;
        QStringList records = LessonFile::split(LessonFile::read(path, &ok));
        ASSERT_TRUE(ok);
        for (int i = 0; i < records.size(); ++i) {
            records[i] = SentenceRecord::withoutKeyMark(records[i]);
            if (keys.contains(i + 1))
                records[i] = SentenceRecord::withKeyMark(records[i]);
        }
        ASSERT_TRUE(LessonFile::savePlain(path, LessonFile::join(records)));
    }
};

} // namespace

// A first opening: each turn at a word, at the blank between two sentences, at the track,
// the thumb or a button of the bar moves the text one step; down to the end it stops with
// the last line in view.
TEST_F(FullTextWheelTest, EachTurnOverTheFullTextMovesItOneStep)
{
    begin();
    QWidget &view = *p().AllWordTextPicture;
    QWidget &content = *p().AllWordMainPicture;
    ASSERT_GT(content.height(), view.height());
    ASSERT_EQ(content.y(), 0);
    ImageButton &down = *m().fulltext().scrollBars().AllWordDownCommand;
    QLabel &thumb = *p().AllWordMoveImage;
    QLabel &track = *m().fulltext().scrollBars().AllWordVScrollImage;
    const struct {
        const char *what;
        std::function<QPoint()> at;
    } places[] = {
        {"a word", [&] { return place(*wordInView()); }},
        {"the blank between two sentences", [&] { return blankBetweenSentences(); }},
        {"the bar's track", [&] { return place(track, QPoint(track.width() / 2, (bottomOf(thumb) + down.y()) / 2)); }},
        {"the thumb", [&] { return place(thumb); }},
        {"the down button", [&] { return place(down); }},
    };
    for (const auto &row : places) {
        SCOPED_TRACE(row.what);
        const int thumbTop = thumb.y();
        turnDown(row.at());
        EXPECT_EQ(content.y(), -step());
        EXPECT_EQ(m().chrome().mouse().MouseWheel1, QStringLiteral("-"));
        EXPECT_GE(thumb.y(), thumbTop) << "the thumb follows";
        turnUp(row.at());
        EXPECT_EQ(content.y(), 0);
        EXPECT_EQ(m().chrome().mouse().MouseWheel1, QStringLiteral("+"));
        EXPECT_EQ(thumb.y(), thumbTop);
    }
    // Turned on to the end, the text stops with its end at the view's foot.
    for (int i = 0; i < 100 && content.y() > view.height() - content.height(); ++i) {
        const int before = content.y();
        turnDown(place(track, QPoint(track.width() / 2, (bottomOf(thumb) + down.y()) / 2)));
        ASSERT_EQ(content.y(), std::max(before - step(), view.height() - content.height()));
    }
    EXPECT_EQ(content.y(), view.height() - content.height());
    EXPECT_EQ(bottomOf(thumb), down.y()) << "the thumb against the down button";
}

// Started in sentence study, the full text made when its tab is clicked: the wheel moves
// it there, and after each further step.
TEST_F(FullTextWheelTest, TheWheelScrollsTheFullTextAfterOtherSteps)
{
    begin(StudyMode::SentenceStudy);
    ModeTabs &tabs = m().form2().modeSwitch().tabs();
    click(*tabs.TabImage(1));
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    expectWheelScrollsTheFullText("the full text entered by its tab");

    const struct {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"text recall and back by the tabs", [&] {
             click(*tabs.TabImage(3));
             click(*tabs.TabImage(1));
         }},
        {"the lesson clicked in the book tree", [&] {
             QTreeWidget &tree = *m().TreeView1;
             QTreeWidgetItem *item = m().TreeView1->item(m().NodeIndex);
             ASSERT_NE(item, nullptr);
             const QRect at = tree.visualItemRect(item);
             QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at.center());
             m().playback().VoicePause();
         }},
        {"the key sentences alone, then all sentences", [&] {
             chooseView(1);
             chooseView(0);
         }},
        {"the window made larger", [&] {
             m().resize(m().width() + 60, m().height() + 40);
             m().chrome().tnk();
             QCoreApplication::processEvents();
         }},
    };
    for (const auto &row : steps) {
        row.act();
        ASSERT_EQ(m().mode(), StudyMode::FullText);
        expectWheelScrollsTheFullText(row.what);
    }
}

// The text-recall list scrolls by the same step under the wheel.
TEST_F(FullTextWheelTest, TheWheelScrollsTheTextRecallList)
{
    begin(StudyMode::TextRecall);
    QWidget &view = *p().TextPicture;
    QWidget &content = *p().MainPicture;
    if (content.height() <= view.height()) {
        m().resize(m().width(), m().height() - (content.height() - view.height()) - 120);
        m().chrome().tnk();
        QCoreApplication::processEvents();
    }
    ASSERT_GT(content.height(), view.height());
    ASSERT_FALSE(p().MoveImage->isHidden());
    // At the first sentence's row, whatever covers its English there in this exercise.
    RowLabel &row = rows().EnglishTextLabel(1);
    const QPoint global = row.mapToGlobal(row.rect().center());
    QWidget *found = QApplication::widgetAt(global);
    ASSERT_TRUE(found == &content || content.isAncestorOf(found));
    const int before = row.mapToGlobal(QPoint()).y();
    turnDown(m().mapFromGlobal(global));
    EXPECT_EQ(row.mapToGlobal(QPoint()).y(), before - step());
    EXPECT_EQ(content.y(), -step());
    turnUp(place(*p().MoveImage));
    EXPECT_EQ(content.y(), 0);
}

// Over the book tree the wheel scrolls the tree and leaves the text where it is.
TEST_F(FullTextWheelTest, TheBookTreeKeepsItsWheel)
{
    begin();
    QTreeWidget &tree = *m().TreeView1;
    QScrollBar &bar = *tree.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0) << "the tree is taller than its box";
    bar.setValue(0);
    QWidget &viewport = *tree.viewport();
    const QPoint at = viewport.mapTo(&m(), viewport.rect().center());
    ASSERT_TRUE(QApplication::widgetAt(m().mapToGlobal(at)) == &viewport);
    turnDown(at);
    EXPECT_GT(bar.value(), 0) << "the tree scrolled";
    EXPECT_EQ(p().AllWordMainPicture->y(), 0) << "the text stayed";
    // Turned back up past its top, the tree stays at its top and the text stays too.
    turnUp(at);
    turnUp(at);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(p().AllWordMainPicture->y(), 0);
}

// "显示全文" after "只显示重点句" on the demo lesson with five key sentences: every one of
// its 13 sentences is drawn where the wheel brings it into view, and a click on the last
// plays it; also when the program was restarted in the key-sentence view.
TEST_F(FullTextWheelTest, AllSentencesAfterTheKeySentencesAreDrawnScrolledAndPlayed)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restarted in the key-sentence view" : "in one run");
        ASSERT_NO_FATAL_FAILURE(markKeySentences({3, 6, 8, 10, 12}));
        SettingsText settings = SettingsText::read(setFile());
        settings.setField(SettingsField::ShowLessonMode, QStringLiteral("0"));
        ASSERT_TRUE(settings.save(setFile()));
        begin();
        ASSERT_EQ(m().SenCountLabel, 13);
        ASSERT_NO_FATAL_FAILURE(chooseView(1));
        ASSERT_EQ(m().SenCountLabel, 5);
        if (restart) {
            m().ExitCommand_Click();
            begin();
            ASSERT_EQ(m().notes().ShowLessonMode, 1);
            ASSERT_EQ(m().SenCountLabel, 5);
        }
        ASSERT_NO_FATAL_FAILURE(chooseView(0));
        ASSERT_EQ(m().SenCountLabel, 13);
        ASSERT_EQ(m().AllSenCount, 13);

        // Each sentence, brought into view by the wheel, is drawn: its words and its Chinese.
        const auto sentences = FullTextLabels::sentences(m());
        ASSERT_EQ(sentences.size(), 13);
        QWidget &content = *p().AllWordMainPicture;
        for (int n = 1; n <= 13; ++n) {
            SCOPED_TRACE(n);
            RowLabel &first = *sentences.at(n - 1).first();
            RowLabel &chinese = rows().AllChineseLabel(n);
            for (int i = 0; i < 50 && !(inView(first) && inView(chinese)); ++i) {
                const int before = content.y();
                turnDown(place(*wordInView()));
                ASSERT_LT(content.y(), before) << "the wheel moves the text";
            }
            ASSERT_TRUE(inView(first) && inView(chinese));
            const QImage shot = screen();
            EXPECT_GT(ink(shot, first), 10) << "the first word drawn";
            EXPECT_GT(ink(shot, chinese), 10) << "the Chinese line drawn";
        }

        // A click on the last sentence plays it and marks it on screen.
        RowLabel &last = *sentences.at(12).first();
        click(last);
        EXPECT_EQ(m().f, 13);
        int index = 0;
        for (int k = 1; k <= m().lesson().opener().AllWordCount && !index; ++k)
            index = &rows().AllWordTextLabel(k) == &last ? k : 0;
        EXPECT_FALSE(rows().AllWordLine(index).isHidden()) << "underlined";
        m().playback().VoicePause();
        m().ExitCommand_Click();
    }
}
