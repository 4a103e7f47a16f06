// The voice hosts in the running main window over a copy of the demo folder, on the
// null outputs: a self-built sentence without recording spoken and counted once with its
// mode's pause timer armed, a cut-off reading that hands nothing back, a word queued
// behind the sentence in word-order dictation, the Chinese read-out TM13 times before the
// advance, and the two settings dialogs with their choices kept over a restart.
#include "app/form1.h"
#include "data/slot_names.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/speech_voice.h"
#include "platform/text_codec.h"
#include "platform/voice_synth.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "speech/speech.h"
#include "speech/voice_slots.h"
#include "speech/voice_dialog.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"
#include "lesson_builders.h"
#include "platform/sound_files.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTest>

using SoundFiles::waitUntil;

namespace {

// SetUp() writes the lesson into the folder of this name and then opens the lesson by the same
// name, so both uses have to go through one constant.
const QString Book = QStringLiteral("[自建]课本1");

// Gives each test a shown, running main window with a three-sentence lesson open in sentence study
// and its pause timers slowed down. A test picks a sentence with showSentence(), starts the
// reading itself, and waits with quiet() until the English voice host has come to rest.
class VoiceHostsTest : public DemoFormTest
{
protected:
    // The order counts: useDemo() comes first, the lesson is written into that folder next, and
    // start() follows, so the book is already in place when the window comes up.
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        // A self-built lesson of three sentences without recorded sound.
        using LessonBuilders::english;
        using LessonBuilders::record;
        // Sentences are numbered from 1, so showSentence(1) is "Hi there." and showSentence(2) the
        // long one about reading books. The second has to stay clearly longer than 400 ms, as a
        // test interrupts it after that time. The tests expect the spoken text to end in a full
        // stop although the words here carry none.
        const QStringList records = {
            record(english({"Hi", "there"}), QStringLiteral("你好"), QStringLiteral("0"), QStringLiteral("0")),
            record(english({"We", "read", "books", "every", "day", "after", "school"}), QStringLiteral("我们每天放学后读书"),
                   QStringLiteral("0"), QStringLiteral("0")),
            record(english({"Good", "night"}), QStringLiteral("晚安"), QStringLiteral("0"), QStringLiteral("0")),
        };
        // The file opens and closes with a "*" and has one between records, as in "*r1*r2*r3*",
        // and is stored in code page 936, not in UTF-8.
        writeFile(QStringLiteral("Book/%1/1.dat").arg(Book),
                  TextCodec::encodeCp936(u'*' + records.join(u'*') + u'*'));
        start({.show = true, .quiet = true});
        closeMessages();
        openQuietly(StudyMode::SentenceStudy, Book);
        closeMessages();
        // A mode may have no pause timer, in which case pauseTimer() gives null. The 60 seconds
        // are longer than the longest wait in these tests (30 s), so a timer that was armed can
        // still be seen as enabled afterwards.
        for (int mode = 1; mode <= 13; ++mode)
            if (VbTimer *t = play().loop().pauseTimer(studyMode(mode)))
                t->setInterval(60000); // an armed pause timer stays armed
    }

    // Both helpers go through m() at each call and keep no reference, since a test may start the
    // window a second time.
    Playback &play() { return m().playback(); }
    Speech &speech() { return m().speech(); }

    // Showing a sentence may schedule a reading of its own. ReadTimer and the timers behind
    // CloseTimer() are therefore stopped last, after the display, and the next reading is the one
    // the test asks for.
    void showSentence(int k)
    {
        m().setSentence(k);
        m().lesson().ShowCurrentSentence();
        play().ReadTimer.setEnabled(false);
        play().CloseTimer();
    }

    // The host is at rest when TsRead is back at 0 and neither of its two timers is waiting.
    // TsRead alone would not show a step that is still scheduled. Gives false when this takes more
    // than 15 seconds.
    bool quiet() { return waitUntil([&] { return speech().TsRead == 0 && !speech().Form7Timer3.enabled() && !speech().Form7Timer1.enabled(); }, 15000); }
};

} // namespace

TEST_F(VoiceHostsTest, ASelfBuiltSentenceIsSpokenCountedOnceAndArmsItsModesPause)
{
    RepeatLoop &loop = play().loop();
    struct Case
    {
        int mode;
        VbTimer *timer; // the pause timer the end arms, none in 3, 5, 9 and 13
    };
    // The timer's number does not follow from the mode's: mode 1 arms Timer5 and mode 2 arms
    // Timer3. Mode 6 is the odd one, as its timer belongs to the main window and not to the repeat
    // loop.
    const Case cases[] = {
        {1, &loop.Timer5},  {2, &loop.Timer3},          {3, nullptr},       {4, &loop.Timer4},
        {5, nullptr},       {6, &m().Timer25(12)},      {7, &loop.Timer7},  {8, &loop.Timer6},
        {9, nullptr},       {10, &loop.Timer9},         {11, &loop.Timer10}, {12, &loop.Timer12},
        {13, nullptr},
    };
    // The nine timers of the table, gathered so that each round can also check that no other
    // mode's timer was armed.
    std::vector<VbTimer *> all;
    for (const Case &c : cases)
        if (c.timer)
            all.push_back(c.timer);
    m().form2().ReadWordSen->setChecked(true);
    showSentence(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        m().setMode(studyMode(c.mode));
        play().PickReadSen = true;
        play().SenPlayCommand_Click();
        EXPECT_EQ(speech().Form7Text, QStringLiteral("Hi there."));
        // TsRead is 1 while the sentence is being read and falls back to 0 once the end has been
        // handled, which is checked after the count.
        EXPECT_EQ(speech().TsRead, 1);
        ASSERT_TRUE(waitUntil([&] { return play().CurrentReadCount == 1; }, 15000));
        QTest::qWait(250); // the count is taken once
        EXPECT_EQ(play().CurrentReadCount, 1);
        // In modes 3, 5, 9 and 13 the expected timer is null, so the comparison is false for each
        // entry and all nine timers must be off.
        for (VbTimer *t : all)
            EXPECT_EQ(t->enabled(), t == c.timer);
        EXPECT_EQ(speech().TsRead, 0);
        // With its 60-second interval the armed timer would still be enabled in the next round and
        // fail that mode's check.
        play().CloseTimer();
    }
}

TEST_F(VoiceHostsTest, ACutOffReadingHandsNothingBackAndAQueuedWordWaitsInDictation)
{
    struct Case
    {
        StudyMode mode;
        bool queued; // the word waits behind the sentence instead of cutting it off
    };
    // The lengths reckoned from this voice fit what is heard as long as the host reads with the
    // first English voice at rate 0.
    const VoiceId voice = VoiceSynth::instance().voicesFor(false).front();
    // The text carries the full stop that the host adds, so that the length is that of the
    // sentence really spoken.
    const double sentence = VoiceSynth::instance().synthesize(voice, QStringLiteral("We read books every day after school."), 0).seconds();
    const double word = VoiceSynth::instance().synthesize(voice, QStringLiteral("Nowordfile"), 0).seconds();
    for (const Case c : {Case{StudyMode::SentenceStudy, false}, Case{StudyMode::WordOrderDictation, true}}) {
        SCOPED_TRACE(int(c.mode));
        m().setMode(c.mode);
        showSentence(2);
        // Cleared before the click, so that a 0 at the end proves that this reading was not
        // counted.
        play().CurrentReadCount = 0;
        QElapsedTimer clock;
        clock.start();
        play().SenPlayCommand_Click();
        // The word has to arrive while the sentence still sounds. The check of TsRead confirms
        // this, as otherwise neither cutting off nor queuing would be tested.
        QTest::qWait(400);
        ASSERT_EQ(speech().TsRead, 1);
        m().words().CardWord = QStringLiteral("Nowordfile");
        play().WordSoundOpen(); // no sound file: the voice reads the word
        // The text changes at once in both modes, even where the sentence is still sounding and
        // the word has to wait.
        EXPECT_EQ(speech().Form7Text, QStringLiteral("Nowordfile"));
        ASSERT_TRUE(quiet());
        // Say the sentence takes 2.5 s and the word 0.8 s: the limit is then 3.0 s. A queued word
        // ends at about 3.3 s, while a word that cuts in after 0.4 s ends at about 1.2 s.
        if (c.queued)
            EXPECT_GE(clock.elapsed(), qint64((sentence + word) * 1000) - 300);
        else
            EXPECT_LT(clock.elapsed(), qint64((sentence + word) * 1000) - 300);
        // The sentence reading was neither counted nor handed to the pause timer.
        EXPECT_EQ(play().CurrentReadCount, 0);
        // The pointer is used without a test for null, so the modes in this loop must be ones that
        // have a pause timer.
        EXPECT_FALSE(play().loop().pauseTimer(c.mode)->enabled());
    }
}

TEST_F(VoiceHostsTest, TheTranslationIsReadItsSetNumberOfTimesThenTheSentenceAdvances)
{
    Form2 &menus = m().form2();
    menus.SenModeReadSet(1).trigger(); // "1次"
    menus.SenReadTimeSet(0).trigger(); // "无间隔"
    play().PlayMode = 1;               // the next sentence follows by itself
    m().Slots.setTM(Slot::ChineseReadOut, QStringLiteral("1"));
    // Two different counts show that the number of readings comes from the slot and is not fixed.
    for (int times : {1, 3}) {
        SCOPED_TRACE(times);
        m().Slots.setTM(Slot::ChineseReadTimes, QString::number(times));
        showSentence(1);
        int readings = 0;
        QString read;
        // The values are taken at each tick of Form16Timer4, and the last tick's remain. Reading
        // the fields after the advance could find them already changed for the next sentence.
        QMetaObject::Connection spy = QObject::connect(&speech().Form16Timer4, &VbTimer::Timer, form.get(), [&] {
            readings = speech().Form16Readings;
            read = speech().Form16Text;
        });
        QElapsedTimer clock;
        clock.start();
        play().SenPlaySound();
        ASSERT_TRUE(waitUntil([&] { return m().f == 2; }, 30000));
        // The handler writes to locals of this round by reference, so it must be gone before the
        // round ends.
        QObject::disconnect(spy);
        EXPECT_EQ(readings, times);
        EXPECT_EQ(read, QStringLiteral("你好"));
        // Each reading has to account for at least one second, so three readings need 3000 ms or
        // more. An advance that did not wait for the voice would come sooner.
        EXPECT_GE(clock.elapsed(), times * 1000);
        EXPECT_FALSE(speech().Form16Timer1.enabled());
        // The advance may already have set off the next sentence's reading. The timer, the sound
        // and the host are stopped in turn so that nothing runs into the second round.
        play().ReadTimer.setEnabled(false);
        play().VoicePause();
        speech().unloadForm7();
        ASSERT_TRUE(quiet());
    }
}

TEST_F(VoiceHostsTest, VoiceMenuAndDialogsStoreTheirChoicesOverARestart)
{
    Form2 &menus = m().form2();
    // "开启中文朗读" switches the read-out on, loads the Chinese voice and says how to test it.
    m().Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0"));
    // Slot and caption are both put to "off", so the trigger below is a switch-on whatever the
    // demo folder's settings say.
    menus.bjk(2).setText(QStringLiteral("开启中文朗读"));
    menus.bjk(2).trigger();
    EXPECT_EQ(m().Slots.TM(Slot::ChineseReadOut), QStringLiteral("1"));
    EXPECT_EQ(menus.bjk(2).text(), QStringLiteral("关闭中文朗读"));
    EXPECT_TRUE(speech().Form16Loaded);
    EXPECT_TRUE(openMessages().join(u'|').contains(QStringLiteral("开启中文朗读后，请点击英文句子进行测试")));
    closeMessages();

    // "电子语音引擎": the English dialog in the middle of the screen, listing every voice.
    menus.bjk(10).trigger();
    // Both voice dialogs are of the same class, so they are told apart by object name: "Form7" is
    // the English one and "Form16" the Chinese one.
    VoiceDialog *english = m().findChild<VoiceDialog *>(QStringLiteral("Form7"));
    ASSERT_NE(english, nullptr);
    ASSERT_TRUE(english->isVisible());
    EXPECT_TRUE(openMessages().join(u'|').contains(QStringLiteral("以下两种情况将使用电子语音朗读")));
    closeMessages();
    EXPECT_EQ(english->findChild<QLabel *>(QStringLiteral("Label1(111)"))->text(), QStringLiteral("电子语音设置"));
    EXPECT_EQ(english->size(), QSize(m().tw(6450 * m().DpiRatio), m().tw(3990 * m().DpiRatio)));
    const QRect screen = m().screen()->geometry();
    // Two pixels of tolerance take up the rounding when odd widths are halved.
    EXPECT_NEAR(english->geometry().center().x(), screen.center().x(), 2);
    ASSERT_EQ(english->VoiceCB->count(), int(VoiceSynth::instance().voices().size()));
    EXPECT_TRUE(english->VoiceCB->itemText(0).contains(QStringLiteral("slt")));
    english->VoiceCB->setFocus();
    QTest::keyClick(english->VoiceCB, Qt::Key_Down);
    QTest::keyClick(english->VoiceCB, Qt::Key_Down);
    // Two steps down from the first entry give index 2. It is stored and applied to the voice at
    // once, before "确定" is pressed.
    EXPECT_EQ(m().Slots.TM(Slot::EnglishVoice), QStringLiteral("2"));
    EXPECT_EQ(speech().englishVoice().voiceIndex(), 2);
    english->RateSldr->setFocus();
    // One page step takes the rate from 0 to 5.
    QTest::keyClick(english->RateSldr, Qt::Key_PageUp); // a large step
    EXPECT_EQ(m().Slots.TM(Slot::EnglishVoiceRate), QStringLiteral("5"));
    QTest::mouseClick(english->Command4, Qt::LeftButton); // "确定"
    EXPECT_FALSE(english->isVisible());

    // "中文朗读设置": the Chinese voice first, the count and the show option.
    menus.bjk(3).trigger();
    VoiceDialog *chinese = m().findChild<VoiceDialog *>(QStringLiteral("Form16"));
    ASSERT_NE(chinese, nullptr);
    ASSERT_TRUE(chinese->isVisible());
    EXPECT_EQ(chinese->findChild<QLabel *>(QStringLiteral("Label1(111)"))->text(), QStringLiteral("中文朗读设置"));
    EXPECT_TRUE(chinese->VoiceCB->itemText(0).contains(QStringLiteral("cmn")));
    chinese->Combo1->setFocus();
    // The start is set by hand, so that two steps down end at index 2, which is stored as the
    // count "3".
    chinese->Combo1->setCurrentIndex(0);
    QTest::keyClick(chinese->Combo1, Qt::Key_Down);
    QTest::keyClick(chinese->Combo1, Qt::Key_Down);
    EXPECT_EQ(m().Slots.TM(Slot::ChineseReadTimes), QStringLiteral("3"));
    // The state before the click decides what is expected, so the check holds whichever way the
    // demo settings have it.
    const bool shown = chinese->Check1->isChecked();
    QTest::mouseClick(chinese->Check1, Qt::LeftButton);
    EXPECT_EQ(m().Slots.TM(Slot::AutoShowChinese), shown ? QStringLiteral("0") : QStringLiteral("1"));
    // The close button shows its cross in the title bar's corner.
    EXPECT_EQ(chinese->ExitCommand->caption(), QStringLiteral("×"));
    EXPECT_TRUE(chinese->ExitCommand->isVisible());
    EXPECT_GE(chinese->ExitCommand->width(), chinese->ExitCommand->captionWidth());
    EXPECT_TRUE(chinese->rect().contains(chinese->ExitCommand->geometry()));
    QTest::mouseClick(chinese->ExitCommand, Qt::LeftButton);
    EXPECT_FALSE(chinese->isVisible());

    // The choices come back at the next start and apply to the voices.
    m().ExitCommand_Click();
    // useDemo() is not called again: the second window starts over the folder the first one left
    // behind, which is where the choices have to come from.
    start({.quiet = true});
    closeMessages();
    EXPECT_EQ(m().Slots.TM(Slot::EnglishVoice), QStringLiteral("2"));
    EXPECT_EQ(m().Slots.TM(Slot::EnglishVoiceRate), QStringLiteral("5"));
    EXPECT_EQ(m().Slots.TM(Slot::ChineseReadTimes), QStringLiteral("3"));
    EXPECT_EQ(m().Slots.TM(Slot::ChineseReadOut), QStringLiteral("1"));
    EXPECT_EQ(m().form2().bjk(2).text(), QStringLiteral("关闭中文朗读"));
    // The English host is loaded explicitly, as the stored voice and rate are checked on the voice
    // itself and not just in the slots.
    m().speech().loadForm7();
    EXPECT_EQ(m().speech().englishVoice().voiceIndex(), 2);
    EXPECT_EQ(m().speech().englishVoice().rate(), 5);
}

TEST_F(VoiceHostsTest, StoredVoiceAndRateOutOfRangeFallBack)
{
    struct Case
    {
        const char *voice;
        const char *rate;
        int index;
        int applied;
    };
    // Voice and rate fall back separately: "999" lies past the list and gives voice 0, yet its
    // rate 3 is kept. A rate of 11 or "x" becomes 0, while -10 is the lowest one allowed and is
    // applied.
    const Case cases[] = {{"999", "3", 0, 3}, {"abc", "11", 0, 0}, {"1", "-10", 1, -10}, {"-2", "x", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.voice);
        m().Slots.setTM(Slot::EnglishVoice, QString::fromLatin1(c.voice));
        m().Slots.setTM(Slot::EnglishVoiceRate, QString::fromLatin1(c.rate));
        // The slots are written directly and not through the dialog, so the host is unloaded and
        // loaded again to take them up.
        speech().unloadForm7();
        speech().loadForm7();
        EXPECT_EQ(speech().englishVoice().voiceIndex(), c.index);
        EXPECT_EQ(speech().englishVoice().rate(), c.applied);
    }
}
