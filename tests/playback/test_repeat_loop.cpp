// The repeat loop over the real main window and the real default engine on the null
// output: the pause rule, repeats and the automatic advance, sentence navigation in lesson
// order and in a sorted order.
#include "repeat_loop_fixture.h"

#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "playback/pause_rule.h"
#include "playback/repeat_loop.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextEdit>

#include <vector>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

TEST(PauseRule, IntervalOfEachCode)
{
    struct Case {
        double code;
        double readInterval;
        std::optional<int> interval;
    };
    const Case cases[] = {
        {10, 3000, 10},             // "无间隔" is 10 ms, not 0
        {1000, 3000, 1000},
        {60000, 3000, 60000},
        {70000, 2345, 1172},        // 1172.5: a half goes to the even neighbour
        {70000, 2347, 1174},
        {70000, 1234.5, 617},       // 617.25
        {80000, 1234.5, 1234},
        {80000, 1235.5, 1236},
        {90000, 2000, 3000},
        {110000, 25000, 60000},     // the sentence counts 20 s at most
        {70000, 25000, 10000},
        {90000, 0, 10},             // a sentence of no length still pauses 10 ms
        {80000, -400, 10},          // an end before the start too
        {0, 3000, std::nullopt},    // an unset code has no item and no interval
        {4000, 3000, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PauseRule::interval(c.code, c.readInterval), c.interval)
            << "code " << c.code << ", sentence " << c.readInterval;
}

class RepeatLoopTest : public DemoFolderTest
{
protected:
    // Sentence study on the first lesson of the default book, its first sentence cut to
    // 0.6 s so a loop of several plays stays short.
    Form1 &startSentenceStudy()
    {
        editLesson(DefaultBook, 1, [](QString &text) {
            text.replace(QStringLiteral("#0.300#3.195#"), QStringLiteral("#0.300#0.900#"));
        });
        Form1 &main = start();
        EXPECT_TRUE(main.BasicLabel.record(1).contains(QStringLiteral("#0.300#0.900#")));
        EXPECT_EQ(main.CurrentBook, DefaultBook);
        EXPECT_EQ(main.LessonIndex, 1);
        main.setMode(StudyMode::SentenceStudy);
        main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0")); // no Chinese read-out
        main.fulltext().om = 1;
        main.playback().PlayMode = 1;              // automatic next sentence
        return main;
    }
};

TEST_F(RepeatLoopTest, ReadCountThreeWithOneSecondPausePlaysThreeTimesThenAdvances)
{
    Form1 &main = startSentenceStudy();
    Form2 &menus = main.form2();
    menus.SenModeReadSet(3).trigger(); // "3次"
    menus.SenReadTimeSet(1).trigger(); // "1秒"
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();

    QElapsedTimer clock;
    std::vector<qint64> starts; // play starts of sentence 1
    QObject::connect(&main.playback().lessonPlayer(), &MediaEngine::playStateChanged, form.get(),
                     [&](MediaEngine::PlayState state) {
                         if (state == MediaEngine::PlayState::Playing && main.f == 1)
                             starts.push_back(clock.elapsed());
                     });
    clock.start();
    main.playback().SenPlaySound();

    ASSERT_TRUE(waitFor([&] { return main.f == 2; }, 20000))
        << "no advance; plays: " << starts.size() << ", count " << main.playback().CurrentReadCount << ", state "
        << int(main.playback().lessonPlayer().playState()) << ", position " << main.playback().lessonPlayer().position()
        << ", S1 " << main.S1.toStdString() << ", S2 " << main.S2.toStdString() << ", file "
        << main.playback().GetCurrentPath.toStdString() << ", watch " << main.playback().ReadTimer.enabled()
        << ", pause " << main.playback().loop().Timer3.enabled() << "/" << main.playback().loop().Timer3.interval();
    const qint64 advanced = clock.elapsed();
    ASSERT_EQ(starts.size(), 3u);
    // Each repeat follows a play of 0.6 s and the pause of 1 s.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 1400) << "repeat " << i;
        EXPECT_LE(starts[i] - starts[i - 1], 3500) << "repeat " << i;
    }
    // Three plays and three pauses, the last pause before the advance.
    EXPECT_GE(advanced, 4200);
    EXPECT_LE(advanced, 10000);
    EXPECT_EQ(main.lesson().SenEnglishTextLabel()->text(), LessonView::englishText(main.BasicLabel.record(2)));
}

TEST_F(RepeatLoopTest, LoweredReadCountEndsTheRepeatsWithoutAdvancing)
{
    Form1 &main = startSentenceStudy();
    Form2 &menus = main.form2();
    menus.SenModeReadSet(4).trigger(); // "5次"
    menus.SenReadTimeSet(0).trigger(); // "无间隔"
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlaySound();
    ASSERT_TRUE(waitFor([&] { return main.playback().CurrentReadCount >= 2; }, 10000));
    menus.SenModeReadSet(1).trigger(); // "1次", below the plays made
    QTest::qWait(1500);
    EXPECT_EQ(main.f, 1);
    EXPECT_FALSE(main.playback().ReadTimer.enabled());
}

TEST_F(RepeatLoopTest, ZeroLengthSentenceWithLengthPauseStillRepeats)
{
    editLesson(DefaultBook, 1, [](QString &text) {
        text.replace(QStringLiteral("#0.300#3.195#"), QStringLiteral("#0.300#0.300#"));
    });
    Form1 &main = start();
    main.setMode(StudyMode::SentenceStudy);
    main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0"));
    main.fulltext().om = 1;
    main.playback().PlayMode = 1;
    Form2 &menus = main.form2();
    menus.SenModeReadSet(2).trigger();  // "2次"
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    main.playback().ReadInterval = 0;
    menus.SenReadTimeSet(10).trigger(); // "1.0句长" of a sentence of no length
    EXPECT_EQ(main.playback().loop().Timer3.interval(), PauseRule::Shortest);
    main.playback().SenPlaySound();
    EXPECT_TRUE(waitFor([&] { return main.f == 2; }, 8000)) << "plays: " << main.playback().CurrentReadCount;
}

// Next, previous and first sentence in lesson order and along a sorted order list.
TEST_F(RepeatLoopTest, NavigationInLessonOrderAndInASortedOrder)
{
    Form1 &main = start();
    main.setMode(StudyMode::SentenceStudy);
    const int count = main.SenCountLabel;
    ASSERT_GE(count, 3);
    // The sorted order: the lesson backwards (entry i holds sentence count - i).
    QStringList reversed;
    for (int i = 0; i < count; ++i)
        reversed << QStringLiteral("%1*%2").arg(i, 3, 10, QChar(u'0')).arg(count - i);

    enum class Step { Next, Back, First };
    struct Case {
        const char *name;
        bool sorted;
        int startF;     // lesson order
        int startIndex; // sorted order
        Step step;
        int f;
        int index;      // sorted order only
        int nextEnabled; // -1: not changed by the step
        int backEnabled;
    };
    const Case cases[] = {
        {"next", false, 1, 0, Step::Next, 2, 0, -1, -1},
        {"next to the last", false, count - 1, 0, Step::Next, count, 0, 0, -1},
        {"next at the last stays", false, count, 0, Step::Next, count, 0, 0, -1},
        {"back", false, 3, 0, Step::Back, 2, 0, 1, -1},
        {"back to the first", false, 2, 0, Step::Back, 1, 0, 1, 0},
        {"back at the first stays", false, 1, 0, Step::Back, 1, 0, 1, 0},
        {"first", false, 5, 0, Step::First, 1, 0, 1, 0},
        {"sorted next", true, 0, 0, Step::Next, count - 1, 1, -1, -1},
        {"sorted next to the last", true, 0, count - 2, Step::Next, 1, count - 1, 0, -1},
        {"sorted next past the last wraps", true, 0, count - 1, Step::Next, count, 0, -1, -1},
        {"sorted back", true, 0, 2, Step::Back, count - 1, 1, 1, -1},
        {"sorted back at the first stays", true, 0, 0, Step::Back, count, 0, 1, 0},
        {"sorted first", true, 0, 4, Step::First, count, 0, 1, 0},
    };
    RepeatLoop &loop = main.playback().loop();
    QWidget &next = *loop.SenNextCommand();
    QWidget &back = *loop.SenBackCommand();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FullText &text = main.fulltext();
        text.om = c.sorted ? 2 : 1;
        text.List4 = c.sorted ? reversed : QStringList();
        text.List4Index = c.startIndex;
        main.setSentence(c.sorted ? count - c.startIndex : c.startF);
        next.setEnabled(true);
        back.setEnabled(true);
        switch (c.step) {
        case Step::Next: loop.SenNextCommand_Click(); break;
        case Step::Back: loop.SenBackCommand_Click(); break;
        case Step::First: loop.SenFrist(); break;
        }
        EXPECT_EQ(main.f, c.f);
        if (c.sorted) {
            EXPECT_EQ(text.List4Index, c.index);
        }
        if (c.nextEnabled >= 0) {
            EXPECT_EQ(next.isEnabled(), c.nextEnabled == 1);
        }
        if (c.backEnabled >= 0) {
            EXPECT_EQ(back.isEnabled(), c.backEnabled == 1);
        }
        // The new sentence is the one shown.
        EXPECT_EQ(main.lesson().SenEnglishTextLabel()->text(), LessonView::englishText(main.BasicLabel.record(c.f)));
    }
    main.playback().VoicePause();
}

// The sentence panel's show-Chinese check box and its caption toggle the Chinese line and
// the note area, the state survives the next sentence and is stored; a click on the
// panel's own background closes the word card and lets go of it; the Chinese line's own
// click covers the line.
TEST_F(RepeatLoopTest, ChineseCheckBoxAndPanelBackgroundClicks)
{
    Form1 &main = start();
    main.setMode(StudyMode::SentenceStudy);
    StudyPanels &p = main.lesson().panels();
    p.SenModePicture->show();
    main.fulltext().SenChineseCheck = 1;
    main.lesson().ShowCurrentSentence();
    const QImage checked = p.SenChineseCheckImage()->pixmap().toImage();
    ASSERT_FALSE(checked.isNull());

    QTest::mouseClick(p.SenChineseCheckImage(), Qt::LeftButton);
    EXPECT_EQ(main.fulltext().SenChineseCheck, 0);
    EXPECT_TRUE(p.SenChineseLabel()->isHidden());
    EXPECT_FALSE(main.Label1(114).isHidden()); // the masked line
    EXPECT_TRUE(p.SenNoteText()->isHidden());
    EXPECT_TRUE(p.NoneNotePicture()->isHidden());
    EXPECT_EQ(main.form2().SenModeChinese->text(), QStringLiteral("显示中文"));
    EXPECT_NE(p.SenChineseCheckImage()->pixmap().toImage(), checked);

    main.playback().loop().SenNextCommand_Click();
    main.playback().VoicePause();
    EXPECT_TRUE(p.SenChineseLabel()->isHidden());
    main.SetDat();
    EXPECT_EQ(savedSettings().field(20), QStringLiteral("0"));

    QTest::mouseClick(p.SenShowChineseLabel(), Qt::LeftButton);
    EXPECT_EQ(main.fulltext().SenChineseCheck, 1);
    EXPECT_FALSE(p.SenChineseLabel()->isHidden());
    EXPECT_TRUE(main.Label1(114).isHidden());
    EXPECT_FALSE(p.SenNoteText()->isHidden());
    EXPECT_EQ(main.form2().SenModeChinese->text(), QStringLiteral("隐藏中文"));
    EXPECT_EQ(p.SenChineseCheckImage()->pixmap().toImage(), checked);

    auto &cardShown = main.words().WordCardShown;
    bool &cardHeld = main.playback().deferred().KeepWordCard;
    cardShown = cardHeld = true;
    // The Chinese line's own click covers it and hides the card; the background's action
    // (which also lets go of the held card) is not run for it.
    QTest::mouseClick(p.SenChineseLabel(), Qt::LeftButton);
    EXPECT_FALSE(cardShown);
    EXPECT_TRUE(cardHeld);
    EXPECT_TRUE(p.SenChineseLabel()->isHidden());
    EXPECT_FALSE(main.Label1(114).isHidden());
    cardShown = true;
    const QPoint empty(p.SenModePicture->width() - 5, p.SenModePicture->height() / 2);
    ASSERT_EQ(p.SenModePicture->childAt(empty), nullptr);
    QTest::mouseClick(p.SenModePicture, Qt::LeftButton, {}, empty);
    EXPECT_FALSE(cardShown);
    EXPECT_FALSE(cardHeld);
}

// The last sentence of a lesson in sentence study: with "自动跳转下一课" the next lesson
// opens, without it the first sentence comes back.
TEST_F(RepeatLoopTest, LastSentenceGoesOnToTheNextLessonOrBackToTheFirst)
{
    for (const bool nextLesson : {true, false}) {
        SCOPED_TRACE(nextLesson ? "next lesson" : "first sentence");
        Form1 &main = startSentenceStudy();
        Form2 &menus = main.form2();
        menus.AutoNextLesson->setChecked(nextLesson);
        menus.SenModeReadSet(1).trigger(); // "1次"
        menus.SenReadTimeSet(0).trigger(); // "无间隔"
        main.setSentence(main.SenCountLabel);
        main.lesson().ShowCurrentSentence();
        main.playback().SenPlaySound();
        if (nextLesson) {
            EXPECT_TRUE(waitFor([&] { return main.LessonIndex == 2; }, 10000));
            EXPECT_EQ(main.CurrentBook, DefaultBook);
        } else {
            EXPECT_TRUE(waitFor([&] { return main.f == 1; }, 10000));
            EXPECT_EQ(main.LessonIndex, 1);
        }
        main.playback().VoicePause();
    }
}

// The mini window through the book: after the last sentence the next lesson opens at its
// first sentence.
TEST_F(RepeatLoopTest, MiniWindowThroughTheBookOpensTheNextLesson)
{
    Form1 &main = start();
    main.setMode(StudyMode::MiniWindow);
    main.fulltext().om = 1;
    main.chrome().MiniNextLesson = 1;
    main.playback().MiniReadCount = 1;
    main.playback().CurrentReadCount = 1;
    const int node = main.NodeIndex;
    main.setSentence(main.SenCountLabel);
    main.playback().loop().MiniNextSen();
    EXPECT_EQ(main.LessonIndex, 2);
    EXPECT_EQ(main.NodeIndex, node + 1);
    EXPECT_EQ(main.f, 1);
    main.playback().VoicePause();
}

} // namespace
