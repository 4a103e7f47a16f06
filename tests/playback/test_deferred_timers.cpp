// The main window's deferred-action timers Timer25: their table, one-shot and repeating
// ticks, re-arming, and actions run end to end on the main window.
#include "app/form1.h"
#include "exercises/choice_listen.h"
#include "exercises/exercises.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/vb_timer.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "window/window_chrome.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using K = DeferredKind;

// Every element as the main window's timer table gives it: interval at load and kind.
struct ElementRow
{
    int index;
    int interval;
    K kind;
};
constexpr ElementRow Elements[] = {
    {0, 300, K::OneShot},    {1, 200, K::OneShot},    {2, 100, K::Unused},
    {3, 300, K::OneShot},    {4, 1000, K::OneShot},   {5, 2000, K::OneShot},
    {6, 10, K::OneShot},     {7, 1500, K::OneShot},   {8, 150, K::OneShot},
    {9, 300, K::OneShot},    {10, 250, K::OneShot},   {11, 2000, K::OneShot},
    {12, 2000, K::OneShot},  {13, 150, K::OneShot},   {14, 250, K::OneShot},
    {15, 30, K::Repeating},  {16, 30, K::Repeating},  {17, 300, K::OneShot},
    {18, 300, K::OneShot},   {19, 50, K::Unused},     {20, 1000, K::Repeating},
    {21, 1000, K::Repeating}, {22, 300, K::OneShot},  {23, 850, K::OneShot},
    {24, 500, K::Unused},    {25, 1000, K::Unused},   {26, 200, K::OneShot},
    {27, 500, K::OneShot},   {28, 400, K::OneShot},   {29, 300, K::OneShot},
    {30, 1000, K::Repeating}, {31, 300, K::OneShot},  {32, 50, K::Repeating},
    {33, 1, K::OneShot},     {34, 300, K::OneShot},   {35, 1000, K::Unused},
    {36, 300, K::OneShot},   {37, 300, K::OneShot},   {38, 10, K::OneShot},
    {39, 300, K::OneShot},   {40, 300, K::OneShot},   {41, 300, K::OneShot},
    {42, 300, K::OneShot},   {43, 300, K::OneShot},   {44, 50, K::Repeating},
    {45, 100, K::OneShot},   {46, 10, K::OneShot},    {47, 150, K::OneShot},
    {48, 50, K::OneShot},    {49, 10, K::OneShot},    {50, 30, K::OneShot},
    {51, 100, K::OneShot},   {52, 100, K::OneShot},   {53, 300, K::OneShot},
    {54, 1000, K::Unused},   {55, 300, K::Unused},    {56, 1000, K::Unused},
    {57, 500, K::Unused},    {58, 10, K::OneShot},    {59, 500, K::Unused},
};

// The main window over an empty program folder in a temporary directory, not started.
class DeferredTimersTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        make();
    }
};

// The main window started over a copy of the demo program folder.
class DeferredActionsDemoTest : public DeferredTimersTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start();
        // Let the deferred work of the start-up run out.
        QTest::qWait(100);
    }
};

// At load only the study clock runs; the speaking clock waits for the lesson voice.
TEST_F(DeferredTimersTest, EveryElementHasItsIntervalAndKindAndOnlyTheStudyClockRunsAtLoad)
{
    for (const ElementRow &row : Elements) {
        SCOPED_TRACE(row.index);
        const DeferredTimerDesign design = deferredTimerDesign(row.index);
        EXPECT_EQ(design.interval, row.interval);
        EXPECT_EQ(design.kind, row.kind);
        VbTimer &element = form->Timer25(row.index);
        EXPECT_EQ(element.interval(), row.interval);
        EXPECT_EQ(element.oneShot(), row.kind != K::Repeating);
        EXPECT_EQ(element.enabled(), row.index == 20);
    }
    // No element outside the array fires.
    EXPECT_EQ(deferredTimerDesign(60).interval, 0);
    EXPECT_EQ(deferredTimerDesign(-1).interval, 0);
}

TEST_F(DeferredTimersTest, OneShotRunsOnceAndRepeatingRunsUntilDisabled)
{
    struct Case { int index; bool repeats; };
    for (const Case c : {Case{6, false}, Case{46, false}, Case{15, true}, Case{44, true}}) {
        SCOPED_TRACE(c.index);
        std::unique_ptr<VbTimer> element(makeDeferredTimer(c.index, nullptr));
        int ticks = 0;
        QObject::connect(element.get(), &VbTimer::Timer, [&] { ++ticks; });
        element->setEnabled(true);
        EXPECT_EQ(ticks, 0); // never inside the handler that armed it
        QTest::qWait(element->interval() * 6 + 150);
        if (c.repeats) {
            EXPECT_GT(ticks, 1);
            EXPECT_TRUE(element->enabled());
            element->setEnabled(false);
            const int stopped = ticks;
            QTest::qWait(element->interval() * 4);
            EXPECT_EQ(ticks, stopped);
        } else {
            EXPECT_EQ(ticks, 1);
            EXPECT_FALSE(element->enabled());
        }
    }
}

TEST_F(DeferredTimersTest, ArmingARunningElementDoesNotRestartIt)
{
    // Element 23 (850 ms) armed, then armed again 600 ms later: it fires at 850 ms, not
    // at 1450. Disarming and arming does restart it.
    std::unique_ptr<VbTimer> element(makeDeferredTimer(23, nullptr));
    QElapsedTimer clock;
    qint64 firedAt = -1;
    QObject::connect(element.get(), &VbTimer::Timer, [&] { firedAt = clock.elapsed(); });
    clock.start();
    element->setEnabled(true);
    QTest::qWait(600);
    element->setEnabled(true);
    element->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firedAt >= 0; }, 3000));
    EXPECT_LT(firedAt, 1300);

    firedAt = -1;
    clock.restart();
    element->setEnabled(true);
    QTest::qWait(600);
    element->setEnabled(false);
    element->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firedAt >= 0; }, 3000));
    EXPECT_GE(firedAt, 1400);
}

TEST_F(DeferredTimersTest, FirstRunStudyTimeStopsAfterFiveHundred)
{
    Scores &scores = form->scores();
    form->Timer25(20).setEnabled(false); // the study clock adds its own seconds
    scores.StudyTime = 499;
    form->Timer25(30).setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer25(30).enabled(); }, 5000));
    EXPECT_EQ(scores.StudyTime, 501);
    EXPECT_EQ(form->chrome().RegLabel, QStringLiteral("更多"));
    QTest::qWait(1300);
    EXPECT_EQ(scores.StudyTime, 501);
}

TEST_F(DeferredTimersTest, TheClocksCountStudyAndSpeakingSeconds)
{
    Scores &scores = form->scores();
    scores.StudyTime = 0;
    scores.SpokenTime = 0;
    form->Timer25(21).setEnabled(true); // as the lesson voice starts it
    ASSERT_TRUE(QTest::qWaitFor([&] { return scores.StudyTime >= 1 && scores.SpokenTime >= 1; }, 3000));
    EXPECT_EQ(scores.TodayStudyTime, scores.StudyTime);
}

TEST(WordLoopPause, AMenuValueStaysAndAnythingElseIsThreeHundred)
{
    struct Case { int value; int pause; };
    for (const Case c : {Case{300, 300}, Case{500, 500}, Case{800, 800}, Case{1000, 1000},
                         Case{2000, 2000}, Case{3000, 3000}, Case{5000, 5000}, Case{0, 300},
                         Case{-1000, 300}, Case{123, 300}, Case{600000, 300}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(wordLoopPause(c.value), c.pause);
    }
}

TEST_F(DeferredTimersTest, TheWordLoopIsArmedWithItsPause)
{
    struct Case { int wordSoundLen; int interval; };
    for (const Case c : {Case{0, 300}, Case{2000, 2000}, Case{-5, 300}}) {
        SCOPED_TRACE(c.wordSoundLen);
        form->exercises().WordSoundLen = c.wordSoundLen;
        form->playback().deferred().armWordLoop();
        EXPECT_EQ(form->Timer25(29).interval(), c.interval);
        EXPECT_TRUE(form->Timer25(29).enabled());
        form->Timer25(29).setEnabled(false);
    }
}

// The sorted pool of the listen-translate choice, with the texts the three wrong options
// get for one translation.
TEST(WrongChoiceOptions, NeighboursOfTheTranslationInTheSortedPool)
{
    const QStringList six = {u"[002]早*"_qs, u"[002]好*"_qs, u"[003]你好吗*"_qs,
                             u"[004]谢谢你们*"_qs, u"[005]今天很冷。*"_qs, u"[006]明天见，朋友*"_qs};
    struct Case
    {
        QStringList pool;
        QString translation;
        QStringList options;
    };
    const Case cases[] = {
        {six, u"早"_qs, {u"好"_qs, u"你好吗"_qs, u"谢谢你们"_qs}},            // r 6
        {six, u"你好吗"_qs, {u"谢谢你们"_qs, u"今天很冷。"_qs, u"明天见，朋友"_qs}}, // r 4
        {six, u"谢谢你们"_qs, {u"你好吗"_qs, u"今天很冷。"_qs, u"明天见，朋友"_qs}}, // r 3
        {six, u"今天很冷。"_qs, {u"你好吗"_qs, u"谢谢你们"_qs, u"明天见，朋友"_qs}}, // r 2
        {six, u"明天见，朋友"_qs, {u"你好吗"_qs, u"谢谢你们"_qs, u"今天很冷。"_qs}}, // r 1
        // Not in the pool: the last entry stands for it.
        {six, u"不在这里"_qs, {u"你好吗"_qs, u"谢谢你们"_qs, u"今天很冷。"_qs}},
        // A one-sentence book: the four entries are the same text.
        {{u"[001]是*"_qs, u"[001]是*"_qs, u"[001]是*"_qs, u"[001]是*"_qs}, u"是"_qs, {u"是"_qs, u"是"_qs, u"是"_qs}},
        // An empty pool, and one too short for three neighbours: blanks, no fault.
        {{}, u"早"_qs, {QString(), QString(), QString()}},
        {{u"[001]早*"_qs, u"[001]好*"_qs}, u"好"_qs, {QString(), QString(), u"早"_qs}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.translation.toStdString());
        const ChoiceOptions got = wrongChoiceOptions(c.pool, c.translation);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(got.option[j], c.options.at(j)) << "option " << j + 2;
    }
}

TEST_F(DeferredTimersTest, AnEmptyChoicePoolGivesBlankOptions)
{
    Exercises &ex = form->exercises();
    form->lesson().opener().List5.clear();
    for (int j = 2; j <= 4; ++j)
        ex.listenChoice().Label8(j).setText(QStringLiteral("上一句"));
    form->Timer25(52).setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer25(52).enabled(); }, 2000));
    for (int j = 2; j <= 4; ++j) {
        EXPECT_TRUE(ex.listenChoice().Label8(j).text().isEmpty()) << j;
        EXPECT_TRUE(ex.listenChoice().Label8(j).isHidden()) << j; // no candidate: the option is hidden
    }
    EXPECT_EQ(ex.List5ListIndex, -1);
}

// Where a held full-text label leads, for the labels of two sentences:
// 1 '"', 2 "Good", 3 " ", 4 "morning", 5 "!", 6 "#...#", 7 '"', 8 "Hello", 9 ",", 10 "Tom", 11 "#...#".
TEST(HeldWordPlace, HeldPunctuationAndSeparatorsLeadToANeighbouringWord)
{
    const QStringList captions = {QString(), u"\""_qs, u"Good$good$"_qs, u" "_qs, u"morning$morning$"_qs, u"!"_qs,
                                  u"#早上好#1#2#"_qs, u"\""_qs, u"Hello$hello$"_qs, u","_qs,
                                  u"Tom$Tom$"_qs, u"#你好#2#3#"_qs};
    const auto caption = [&](int i) { return captions.value(i); };
    struct Case { int held; int nzc; int f; int b; int e; };
    const Case cases[] = {
        {1, 2, 1, 0, 6},   // punctuation opening the lesson: the word after it
        {3, 2, 1, 0, 6},   // a blank: the word before it
        {4, 4, 1, 0, 6},   // a word
        {5, 4, 1, 0, 6},   // closing punctuation: the word before it
        {6, 5, 1, 0, 6},   // a separator: the last token of its sentence
        {7, 8, 2, 6, 11},  // punctuation opening a sentence: the word after it
        {9, 8, 2, 6, 11},
        {10, 10, 2, 6, 11},
        {11, 10, 2, 6, 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.held);
        const HeldWordPlace place = heldWordPlace(c.held, 11, caption);
        EXPECT_EQ(place.nzc, c.nzc);
        EXPECT_EQ(place.f, c.f);
        EXPECT_EQ(place.b, c.b);
        EXPECT_EQ(place.e, c.e);
    }
}

TEST_F(DeferredActionsDemoTest, TheStudyCountRunsAfterTheSentenceShowHasReturned)
{
    ASSERT_GE(form->BasicLabel.count(), 2);
    Scores &scores = form->scores();
    const double before = scores.SpokenNum;
    form->setSentence(2);
    form->lesson().ShowCurrentSentence();
    EXPECT_TRUE(form->Timer25(46).enabled());
    EXPECT_EQ(scores.SpokenNum, before); // not inside the show
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer25(46).enabled(); }, 2000));
    EXPECT_EQ(scores.SpokenNum, before + 1);
    // The same sentence shown again is not counted twice in a row.
    form->lesson().ShowCurrentSentence();
    QTest::qWait(100);
    EXPECT_EQ(scores.SpokenNum, before + 1);
}

TEST_F(DeferredActionsDemoTest, AWordHeldInTheFullTextSwitchesIntoWordBrowseOnlyWhenHeld)
{
    FullText &text = form->fulltext();
    // Sentence 1: "Good morning" ; sentence 2: "Nice to meet you".
    text.AllWordTextCaptions = {QString(), u"Good$good$"_qs, u" "_qs, u"morning$morning$"_qs, u"#早上好#1#2#"_qs,
                                u"Nice$nice$"_qs, u" "_qs, u"to$to$"_qs, u" "_qs, u"meet$meet$"_qs, u"#见到你#2#3#"_qs};
    DeferredActions &deferred = form->playback().deferred();
    form->setMode(StudyMode::FullText);
    form->setSentence(1);
    form->form2().WordLate(0).setChecked(true);

    // Released after 100 ms: the release disarms it and nothing switches.
    deferred.nzc = 9;
    form->Timer25(39).setEnabled(true);
    QTest::qWait(100);
    form->Timer25(39).setEnabled(false);
    QTest::qWait(400);
    EXPECT_EQ(form->mode(), StudyMode::FullText);
    EXPECT_EQ(form->f, 1);

    // Held: word browse on "meet", the fourth token of sentence 2.
    form->Timer25(39).setEnabled(true);
    EXPECT_EQ(form->mode(), StudyMode::FullText);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->mode() == StudyMode::WordBrowse; }, 2000));
    EXPECT_FALSE(form->Timer25(39).enabled());
    EXPECT_EQ(form->f, 2);
    EXPECT_EQ(form->words().LoadTokenIndex, 5); // labels 5 to 9: Nice, " ", to, " ", meet
    EXPECT_EQ(deferred.AllCurrentWord, 9);
    EXPECT_EQ(text.UnderlineFrom, 4);
    EXPECT_EQ(text.UnderlineTo, 10);
    EXPECT_TRUE(form->Picture7(63).isVisibleTo(form.get()));
    // Then the dictionary entry of the word, 10 ms later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Timer25(38).enabled(); }, 1000));
    EXPECT_EQ(form->words().CurrentDic, form->words().CurrentWord);
}

// The word card's second layout pass (element 33) on the card window at scale 1, in pixels
// (15 twips a pixel): level right edge 92, grade tag 40 wide, study strip 53 wide. The pass
// puts the separator and the grade tag after the level as its caption reads now: the "/" 1
// pixel and the grade 7 after a shown level, the grade 2 back over a hidden one.
TEST_F(DeferredTimersTest, TheWordCardLayoutPassFitsTheCardToItsRows)
{
    struct Case
    {
        const char *what;
        QString headword;
        int width;        // card width from the first layout
        bool level;       // Label10 shows a frequency level
        QString mark;     // new-word mark of the token
        int wantWidth;
        bool wantStrip, wantSeparator;
    };
    const Case cases[] = {
        {"top row fits: cut back to the hidden strip", u"good"_qs, 200, false, QString(), 185, false, false},
        {"new word: the strip and its margin", u"good"_qs, 200, true, u"◆"_qs, 196, true, true},
        {"a phrase keeps its width", u"look up"_qs, 200, true, QString(), 200, false, true},
        {"top row too wide: widened, meaning moved down", u"good"_qs, 120, false, QString(), 185, false, false},
    };
    form->DpiRatio = 1;
    form->DPI = 96;
    form->WinOrder = 0;
    Words &words = form->words();
    WordPictureForm &card = words.wordCard();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        words.CardWord = c.headword;
        words.WordPronText = u"ɡʊd"_qs;
        words.WordChineseText = u"好的"_qs;
        words.WrapWidth = 1000;
        words.bmr();
        card.Picture7(47).hide();
        card.setCardSize(c.width, 67);
        card.Label10->setGeometry(66, 6, 26, 13);
        card.Label10->setVisible(c.level);
        card.Picture7(64).setGeometry(100, 6, 40, 13);
        card.Picture7(64).show();
        card.Picture1->setGeometry(0, 9, 53, 13);
        const int meaningBelowPhonetic = card.Label5(1).y() - (card.WordPronTextLabel->y() + card.WordPronTextLabel->height());
        words.bmf = c.mark;
        form->Timer25(33).setEnabled(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer25(33).enabled(); }, 1000));
        EXPECT_EQ(card.width(), c.wantWidth);
        EXPECT_EQ(card.Picture1->isHidden(), !c.wantStrip);
        const int gradeLeft = c.level ? 92 + 7 : 92 - 2;
        EXPECT_EQ(card.Picture7(64).x(), gradeLeft);
        if (c.wantSeparator) {
            EXPECT_EQ(card.Label1(16).x(), 92 + 1);
        }
        EXPECT_EQ(card.Picture1->x(), gradeLeft + 40); // right after the grade tag
        EXPECT_EQ(card.Label1(16).isHidden(), !c.wantSeparator);
        const QLabel &last = card.Label5(2);
        if (c.width < 140) {
            // Widened, laid out again, then the one-line meaning 3 pixels (45 twips) and the
            // phonetic 2 pixels lower; the card ends 180 twips below the meaning.
            EXPECT_EQ(card.Label5(1).y() - (card.WordPronTextLabel->y() + card.WordPronTextLabel->height()), 6 + 3 - 2);
            EXPECT_EQ(card.height(), last.y() + last.height() + 12);
        } else {
            EXPECT_EQ(card.height(), 67);
            EXPECT_EQ(card.Label5(1).y() - (card.WordPronTextLabel->y() + card.WordPronTextLabel->height()), meaningBelowPhonetic);
        }
    }
}

TEST_F(DeferredTimersTest, TheStudyCountMessageLeavesTheTimersRunning)
{
    form->form32().Label2->setText(QStringLiteral("3"));
    form->Timer25(47).setEnabled(true);
    QMessageBox *box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = form->findChild<QMessageBox *>(u"StudyCountMessage"_qs)); }, 2000));
    EXPECT_EQ(box->text(), u"3"_qs);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // While it is shown, a notice still hides itself on time.
    form->Picture7(19).show();
    form->Timer25(4).setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Picture7(19).isHidden(); }, 3000));
    EXPECT_TRUE(box->isVisible());
    box->accept();
}

TEST_F(DeferredTimersTest, AHeldFullTextPressWithoutLabelsDoesNotFault)
{
    form->setMode(StudyMode::FullText);
    form->playback().deferred().nzc = 7;
    for (int element : {34, 39}) {
        form->Timer25(element).setEnabled(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Timer25(element).enabled(); }, 2000));
    }
    EXPECT_EQ(form->mode(), StudyMode::FullText);
}

} // namespace
