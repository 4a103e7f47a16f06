// The main window's playback over the real engines on null outputs: sentences played from
// their start to their end and counted by the sentence-end watch, self-built sentences
// spoken instead, rate and volume, the end of the file, the engine switch, the A-B repeat
// and word sounds, with a lesson sound written into a temporary program folder.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "words/words.h"

#include "platform/sound_files.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using SoundFiles::LongWait;
using SoundFiles::waitUntil;
using State = MediaEngine::PlayState;

namespace {

// Three "sentences" of tones between silences, 4 s in all: 0.3-1.2, 1.5-2.5, 2.8-3.8.
const std::vector<SoundFiles::Segment> lessonSegments = {
    {0.3, 0}, {0.9, 440}, {0.3, 0}, {1.0, 660}, {0.3, 0}, {1.0, 550}, {0.2, 0},
};

QString record(const QString &english, const QString &chinese, const QString &start, const QString &end)
{
    return QStringLiteral("^%1$^#%2#%3#%4#############").arg(english, chinese, start, end);
}

const QString Book = QStringLiteral("测试课本");

// Records the file addresses given to the desktop's handler.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// A main window over a temporary program folder holding one lesson sound; the lesson's
// records are set directly, sentence k being the k-th tone of the sound.
class PlaybackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Every player the window makes plays on the null outputs, in real time.
        MediaOutputs::setDefaults(MediaOutputs::nullOutputs());
        ProgramFolder::setRoot(dir.path());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sound/") + Book));
        wav = dir.path() + QStringLiteral("/Sound/") + Book + QStringLiteral("/1.wav");
        ASSERT_TRUE(SoundFiles::writeWav(wav, lessonSegments));
        form = std::make_unique<Form1>();
        m = form.get();
        m->CurrentBook = Book;
        m->LessonIndex = 1;
        m->BasicLabel = ShownRecords({record("Hello", "你好", "0.3", "1.2"), record("Good", "好", "1.5", "2.5"),
                                      record("Bye", "再见", "2.8", "3.8")});
        // The lesson text as the loader and SaveData leave it.
        m->lesson().LessonData = m->BasicLabel.lessonText();
        m->SenCountLabel = 3;
        m->setMode(StudyMode::SentenceStudy);
        m->form2().AllSpeedSet(0).setChecked(true);
        m->Slots.setTM(Slot::VolumeMode, QStringLiteral("0"));
        // A long pause, so a pause timer that the watch enables stays pending.
        for (int mode : {1, 2, 3, 4, 6, 7, 8, 10, 11, 12})
            if (VbTimer *t = play().loop().pauseTimer(studyMode(mode)))
                t->setInterval(60000);
    }

    void TearDown() override
    {
        form.reset();
        MediaOutputs::setDefaults(MediaOutputs::nullOutputs());
        ProgramFolder::setRoot(QString());
    }

    Playback &play() { return m->playback(); }

    void useEngine(bool backup)
    {
        (backup ? play().Option3 : play().Option4)->setChecked(true);
        play().PlayEngine = backup ? QStringLiteral("1") : QStringLiteral("2");
    }

    double unit() { return play().backupEngine() ? 1000.0 : 1.0; }

    // Sentence k current, its start and end in the engine's unit.
    void show(int k)
    {
        m->setSentence(k);
        const QStringList fields = m->BasicLabel.record(k).split(u'#');
        m->S1 = NumberText::str(NumberText::val(fields[2]) * unit());
        m->S2 = NumberText::str(NumberText::val(fields[3]) * unit());
    }

    // The lesson opened as the lesson loader opens it.
    void openLesson()
    {
        play().VoiceSet();
        play().GetCurrentPath = wav;
        play().VoiceOpen();
    }

    bool watchEnded() { return waitUntil([&] { return !play().ReadTimer.enabled(); }, LongWait); }

    double position()
    {
        play().VoiceGetPosition();
        return play().GetCurrentPosition / unit();
    }

    QTemporaryDir dir;
    QString wav;
    std::unique_ptr<Form1> form;
    Form1 *m = nullptr;
};

struct EngineCase
{
    const char *name;
    bool backup;
};
const EngineCase engines[] = {{"default engine", false}, {"backup engine", true}};

// --- A sentence from S1 to S2 -----------------------------------------------------------

TEST_F(PlaybackTest, PlaysTheSentenceFromItsStartAndTheWatchStopsItJustPastItsEnd)
{
    for (const EngineCase &engine : engines) {
        SCOPED_TRACE(engine.name);
        useEngine(engine.backup);
        openLesson();
        play().SenReadCount = 1;
        play().CurrentReadCount = 5;
        show(2);
        QElapsedTimer clock;
        clock.start();
        play().SenPlaySound();
        EXPECT_EQ(play().CurrentReadCount, 0);
        EXPECT_TRUE(play().ReadTimer.enabled());
        EXPECT_TRUE(m->Timer25(21).enabled()); // the speaking clock runs while it plays
        ASSERT_TRUE(watchEnded());
        // One second of sound has really played, and the stop is close to the end.
        EXPECT_GE(clock.elapsed(), 1000 - 60);
        const double at = position();
        EXPECT_GT(at, 2.5);
        EXPECT_LE(at, 2.5 + 0.03);
        EXPECT_EQ(play().CurrentReadCount, 1);
        EXPECT_TRUE(play().loop().Timer3.enabled());
        EXPECT_FALSE(m->Timer25(21).enabled());
        play().CloseTimer();
    }
}

TEST_F(PlaybackTest, ASeekLandsOnTheSentenceStartInEitherEngine)
{
    for (const EngineCase &engine : engines) {
        SCOPED_TRACE(engine.name);
        useEngine(engine.backup);
        openLesson();
        show(3);
        QSignalSpy landed(&play().lessonPlayer(), &MediaEngine::positionLanded);
        play().VoiceSetPosition();
        // The backup engine's seek is made by the play that starts from there.
        play().VoicePlay();
        ASSERT_TRUE(waitUntil([&] { return !landed.isEmpty(); }, LongWait));
        EXPECT_NEAR(landed.first().first().toDouble() / unit(), 2.8, 0.03);
        EXPECT_NEAR(position(), 2.8, 0.1);
        // It plays on from there.
        ASSERT_TRUE(waitUntil([&] { return position() > 2.9; }, LongWait));
        EXPECT_LT(position(), 2.8 + 0.5);
        play().VoicePause();
    }
}

// Which modes play a sentence when it is shown, and which pause timer the watch enables.
TEST_F(PlaybackTest, EachModePlaysAShownSentenceAndArmsItsOwnPauseTimer)
{
    struct Case
    {
        int mode;
        double Playback::*readCount; // nullptr: the mode has none
        double count;
        bool plays;
        VbTimer *(*timer)(Form1 &); // nullptr: none
    };
    const Case cases[] = {
        {1, &Playback::AllReadCount, 1, true, [](Form1 &f) { return &f.playback().loop().Timer5; }},
        {2, &Playback::SenReadCount, 0, false, nullptr},
        {3, nullptr, 0, true, nullptr},
        {4, &Playback::WriteReadCount, 2, true, [](Form1 &f) { return &f.playback().loop().Timer4; }},
        {5, nullptr, 0, true, nullptr},
        {6, &Playback::RecordReadCount, 1, true, [](Form1 &f) { return &f.Timer25(12); }},
        {9, nullptr, 0, false, nullptr},
        {12, &Playback::MiniReadCount, 3, true, [](Form1 &f) { return &f.playback().loop().Timer12; }},
        {13, nullptr, 0, false, nullptr},
    };
    useEngine(false);
    openLesson();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        m->setMode(studyMode(c.mode));
        // Asked for, as the sentence actions of word study mark it: else the player pauses
        // a sentence that starts in word browse.
        m->NoteReadSen = true;
        if (c.readCount)
            play().*c.readCount = c.count;
        m->BasicLabel.setRecord(1, record("Hello", "你好", "0.3", "0.5"));
        show(1);
        play().SenPlaySound();
        EXPECT_EQ(play().ReadTimer.enabled(), c.plays);
        if (!c.plays)
            continue;
        ASSERT_TRUE(watchEnded());
        EXPECT_EQ(play().CurrentReadCount, 1);
        for (int mode : {1, 2, 4, 6, 7, 8, 10, 11, 12}) {
            VbTimer *t = play().loop().pauseTimer(studyMode(mode));
            EXPECT_EQ(t->enabled(), c.timer && t == c.timer(*m)) << "pause timer of mode " << mode;
        }
        play().CloseTimer();
    }
}

// A self-built sentence without recording is spoken, and that reading counts once.
TEST_F(PlaybackTest, ASpokenSentenceIsCountedOnceAndNeverReachesTheEngine)
{
    for (const EngineCase &engine : engines) {
        SCOPED_TRACE(engine.name);
        useEngine(engine.backup);
        m->CurrentBook = Book;
        openLesson();
        // A play that ends past the start of the next, spoken, sentence: the backup
        // engine's position stays there.
        play().SenReadCount = 1;
        show(1);
        play().SenPlaySound();
        ASSERT_TRUE(watchEnded());
        play().CloseTimer();

        m->CurrentBook = QStringLiteral("我的自建课本");
        m->BasicLabel.setRecord(2, record("Tom is here", "汤姆在这儿", "0", "0"));
        show(2);
        QSignalSpy states(&play().lessonPlayer(), &MediaEngine::playStateChanged);
        play().SenPlayCommand_Click();
        EXPECT_FALSE(play().ReadTimer.enabled());
        EXPECT_EQ(m->speech().TsRead, 1);
        EXPECT_TRUE(play().ABReadCommand->isEnabled());
        EXPECT_FALSE(m->Timer25(21).enabled());
        // Another road that arms the watch (a replay) still does not count the reading.
        play().ReadTimer.setEnabled(true);
        ASSERT_TRUE(waitUntil([&] { return play().loop().Timer3.enabled(); }, LongWait));
        QTest::qWait(150);
        EXPECT_EQ(play().CurrentReadCount, 1);
        EXPECT_EQ(states.count(), 0);
        play().CloseTimer();
        m->CurrentBook = Book;
    }
}

TEST_F(PlaybackTest, NothingIsSpokenWhileASelfBuiltDialogIsOpen)
{
    useEngine(false);
    m->CurrentBook = QStringLiteral("我的自建课本");
    m->BasicLabel.setRecord(1, record("Tom", "汤姆", "0", "0"));
    m->selfbuilt().InputLoad = 1;
    m->Slots.setTM(Slot::ChineseReadOut, QStringLiteral("1"));
    m->speech().Form16Timer1.setEnabled(true);
    show(1);
    play().SenPlayCommand_Click();
    EXPECT_EQ(m->speech().TsRead, 0);
    EXPECT_FALSE(m->speech().Form7Timer3.enabled());
    // The Chinese read-out is cancelled and the A-B button enabled as after any play.
    EXPECT_FALSE(m->speech().Form16Timer1.enabled());
    EXPECT_TRUE(play().ABReadCommand->isEnabled());
}

// --- Rate, volume, end of file ----------------------------------------------------------

TEST_F(PlaybackTest, TheSlowSpeedPlaysAtHalfRate)
{
    useEngine(false);
    m->form2().AllSpeedSet(1).setChecked(true);
    m->form2().AllSpeedSet(0).setChecked(false);
    openLesson();
    EXPECT_DOUBLE_EQ(play().WindowsMediaPlayer1().rate(), 0.5);
    m->BasicLabel.setRecord(1, record("Hello", "你好", "0.3", "0.7"));
    show(1);
    play().SenReadCount = 1;
    QElapsedTimer clock;
    clock.start();
    play().SenPlaySound();
    ASSERT_TRUE(watchEnded());
    // 0.4 s of sound at half speed.
    EXPECT_GE(clock.elapsed(), 800 - 60);

    m->form2().AllSpeedSet(0).setChecked(true);
    play().VoiceOpen();
    EXPECT_DOUBLE_EQ(play().WindowsMediaPlayer1().rate(), 1.0);
}

TEST_F(PlaybackTest, VolumesFollowTheAutomaticOrManualSetting)
{
    struct Case
    {
        const char *tm15, *tm16, *tm17;
        int lesson, word;
    };
    const Case cases[] = {
        {"0", "10", "20", 100, 70},   // automatic
        {"1", "40.5", "41.5", 40, 42}, // manual, halves to the even neighbour
        {"1", "", "abc", 0, 0},
        {"2", "250", "-3", 100, 0},
    };
    useEngine(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tm16);
        m->Slots.setTM(Slot::VolumeMode, c.tm15);
        m->Slots.setTM(Slot::LessonVolume, c.tm16);
        m->Slots.setTM(Slot::WordVolume, c.tm17);
        play().VoiceSet();
        EXPECT_EQ(play().WindowsMediaPlayer1().volume(), c.lesson);
        EXPECT_EQ(play().WindowsMediaPlayer2().volume(), c.word);
    }
}

TEST_F(PlaybackTest, ASentenceEndingAtTheEndOfTheFileIsCounted)
{
    for (const EngineCase &engine : engines) {
        SCOPED_TRACE(engine.name);
        useEngine(engine.backup);
        openLesson();
        play().SenReadCount = 1;
        m->BasicLabel.setRecord(3, record("Bye", "再见", "3.5", "4.5"));
        show(3);
        play().SenPlaySound();
        ASSERT_TRUE(watchEnded());
        EXPECT_EQ(play().CurrentReadCount, 1);
        EXPECT_TRUE(play().loop().Timer3.enabled());
        play().CloseTimer();
    }
}

// --- Engine switch ------------------------------------------------------------------------

TEST_F(PlaybackTest, TheEngineSwitchReopensTheLessonInTheOtherEngine)
{
    useEngine(false);
    openLesson();
    play().SenReadCount = 1;
    show(2);

    play().Option3->setChecked(true);
    play().ChangePlayMode();
    EXPECT_TRUE(play().backupEngine());
    EXPECT_EQ(play().PlayEngine, QStringLiteral("1"));
    EXPECT_EQ(play().MMControl2().path(), wav);
    EXPECT_DOUBLE_EQ(play().LessonPlayStart, 1500);
    EXPECT_DOUBLE_EQ(play().LessonPlayLength, 2300);
    EXPECT_FALSE(m->form2().PlayRate->isVisible());
    // The lesson starts again at its first sentence, in milliseconds.
    ASSERT_TRUE(waitUntil([&] { return play().MMControl2().playState() == State::Playing; }, LongWait));
    EXPECT_EQ(m->f, 1);
    EXPECT_EQ(m->S1, QStringLiteral("300"));
    ASSERT_TRUE(watchEnded());
    EXPECT_NEAR(position(), 1.2, 0.03);

    play().Option4->setChecked(true);
    play().Option4_MouseUp(Qt::LeftButton);
    EXPECT_FALSE(play().backupEngine());
    EXPECT_EQ(play().PlayEngine, QStringLiteral("2"));
    EXPECT_EQ(play().WindowsMediaPlayer1().path(), wav);
    EXPECT_DOUBLE_EQ(play().LessonPlayStart, 0.3);
    EXPECT_TRUE(m->form2().PlayRate->isVisible());
    ASSERT_TRUE(waitUntil([&] { return play().WindowsMediaPlayer1().playState() == State::Playing; }, LongWait));
    EXPECT_EQ(m->S1, QStringLiteral("0.3"));
    ASSERT_TRUE(watchEnded());
    EXPECT_NEAR(position(), 1.2, 0.03);
    EXPECT_EQ(play().lastMessage(), nullptr);
}

TEST_F(PlaybackTest, AFailedSwitchExplainsWhatIsMissingAndKeepsTheWorkingEngine)
{
    UrlCatcher web;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &web, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &web, "open");
    useEngine(false);
    openLesson();
    show(1);
    MediaOutputs broken = MediaOutputs::nullOutputs();
    broken.gstAudio = QStringLiteral("quorlennosuchsink");
    MediaOutputs::setDefaults(broken);

    play().Option3->setChecked(true);
    play().ChangePlayMode();
    EXPECT_FALSE(play().backupEngine());
    EXPECT_TRUE(play().Option4->isChecked());
    EXPECT_EQ(play().PlayEngine, QStringLiteral("2"));
    ASSERT_NE(play().lastMessage(), nullptr);
    const QString text = play().lastMessage()->text();
    EXPECT_EQ(play().lastMessage()->windowTitle(), QStringLiteral("提示"));
    EXPECT_TRUE(text.contains(QStringLiteral("GStreamer"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("quorlennosuchsink"))) << text.toStdString();
    EXPECT_TRUE(web.urls.isEmpty());
    // The default engine still plays the lesson.
    play().SenReadCount = 1;
    play().SenPlaySound();
    ASSERT_TRUE(watchEnded());
    EXPECT_EQ(play().CurrentReadCount, 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// --- A-B repeat -------------------------------------------------------------------------------

TEST_F(PlaybackTest, TheABStretchIsRepeatedAsOftenAsTheReadCountSays)
{
    useEngine(false);
    openLesson();
    play().SenReadCount = 2;
    play().loop().Timer3.setInterval(100);
    show(2);
    ImageButton &ab = *play().ABReadCommand;
    // Pointing at the idle button offers the start point.
    play().ABReadCommand_Event15();
    EXPECT_EQ(ab.caption(), QStringLiteral("开始点"));
    EXPECT_EQ(m->Label1(84).text(), QStringLiteral("点击选取朗读开始点"));

    play().SenPlayCommand_Click();
    ASSERT_TRUE(waitUntil([&] { return position() > 1.65; }, LongWait));
    play().hms();
    EXPECT_EQ(ab.caption(), QStringLiteral("结束点"));
    const double a = NumberText::val(m->S1);
    EXPECT_GT(a, 1.6);
    play().ABReadCommand_Event15(); // not idle: changes nothing
    EXPECT_EQ(ab.caption(), QStringLiteral("结束点"));
    ASSERT_TRUE(waitUntil([&] { return position() > a + 0.3; }, LongWait));
    play().hms();
    EXPECT_EQ(ab.caption(), QStringLiteral("A-B复读"));
    const double b = NumberText::val(m->S2);
    EXPECT_GT(b, a + 0.2);
    EXPECT_LT(b, 2.5);

    // The running play stops at B; the pause timer plays A to B once more.
    QSignalSpy landed(&play().WindowsMediaPlayer1(), &MediaEngine::positionLanded);
    ASSERT_TRUE(watchEnded());
    EXPECT_LE(position(), b + 0.05);
    EXPECT_EQ(play().CurrentReadCount, 1);
    EXPECT_TRUE(ab.isEnabled()); // a set stretch keeps the button usable while paused
    ASSERT_TRUE(waitUntil([&] { return play().ReadTimer.enabled(); }, LongWait));
    ASSERT_TRUE(watchEnded());
    EXPECT_EQ(play().CurrentReadCount, 2);
    ASSERT_FALSE(landed.isEmpty());
    EXPECT_NEAR(landed.first().first().toDouble(), a, 0.03);
    EXPECT_GT(position(), b);
    EXPECT_LE(position(), b + 0.03);

    // The play button brings the whole sentence back.
    play().SenPlayCommand_Click();
    EXPECT_EQ(ab.caption(), QStringLiteral("A-B"));
    EXPECT_EQ(play().ABReadStep, 0);
    EXPECT_EQ(m->S1, QStringLiteral("1.5"));
    EXPECT_EQ(m->S2, QStringLiteral("2.5"));
    play().VoicePause();
    EXPECT_FALSE(ab.isEnabled());
}

// --- Word sounds ----------------------------------------------------------------------------

TEST_F(PlaybackTest, AWordPlaysItsSoundFileOrIsSpoken)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Word/H")));
    ASSERT_TRUE(SoundFiles::writeWav(dir.path() + QStringLiteral("/Word/H/Hello.wav"), {{0.4, 440}}));
    struct Case
    {
        const char *word;
        bool backup;
        bool file; // played from its file, else spoken
    };
    const Case cases[] = {
        {"Hello", false, true}, {"Hello", true, true},
        {"hello", false, true}, // file names are matched without regard to case
        {"Missing", false, false}, {"../Word/H/Hello", false, false}, {"a/b", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        useEngine(c.backup);
        m->speech().unloadForm7();
        m->words().CardWord = QString::fromUtf8(c.word);
        play().WordSoundOpen();
        MediaEngine &player = play().wordPlayer();
        if (c.file) {
            EXPECT_EQ(QFileInfo(player.path()).canonicalFilePath(),
                      QFileInfo(dir.path() + QStringLiteral("/Word/H/Hello.wav")).canonicalFilePath());
            EXPECT_TRUE(waitUntil([&] { return player.playState() == State::Playing; }, LongWait));
            EXPECT_EQ(m->speech().TsRead, 0);
            play().WordSoundStop();
        } else {
            EXPECT_EQ(m->speech().TsRead, 1);
            EXPECT_EQ(m->speech().Form7Text, QString::fromUtf8(c.word));
            EXPECT_TRUE(m->speech().Form7Timer1.enabled());
        }
    }
}

TEST_F(PlaybackTest, TheFirstWordSoundPlaysAtTheVolumeTheLessonOpeningSet)
{
    // The word player is made at the first word sound, after the lesson opening has set
    // its volume; the sound must still be heard at that volume.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Word/H")));
    ASSERT_TRUE(SoundFiles::writeWav(dir.path() + QStringLiteral("/Word/H/Hello.wav"), {{0.4, 440}}));
    struct Case
    {
        const char *tm15, *tm17;
        int word;
    };
    const Case cases[] = {{"1", "33", 33}, {"0", "33", 70}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tm15);
        // A window of its own for each case, so that no word player exists yet.
        form = std::make_unique<Form1>();
        m = form.get();
        m->CurrentBook = Book;
        m->LessonIndex = 1;
        useEngine(false);
        m->Slots.setTM(Slot::VolumeMode, c.tm15);
        m->Slots.setTM(Slot::WordVolume, c.tm17);
        openLesson();
        m->words().CardWord = QStringLiteral("Hello");
        play().WordSoundOpen();
        MediaEngine &player = play().wordPlayer();
        EXPECT_TRUE(waitUntil([&] { return player.playState() == State::Playing; }, LongWait));
        EXPECT_EQ(player.volume(), c.word);
        play().WordSoundStop();
    }
}

TEST_F(PlaybackTest, TheRecallWordRepeatWaitsAUsableLength)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Word/c")));
    ASSERT_TRUE(SoundFiles::writeWav(dir.path() + QStringLiteral("/Word/c/cat.wav"), {{0.2, 440}}));
    struct Case
    {
        int length;
        int interval;
    };
    const Case cases[] = {{0, 300}, {-5, 300}, {500, 500}, {5000, 5000}, {999999, 300}};
    useEngine(false);
    m->setMode(StudyMode::ListeningRecall);
    m->exercises().ClickWordRead = true;
    m->form2().CueWordPlay->setChecked(true);
    m->words().CardWord = QStringLiteral("cat");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        m->exercises().WordSoundLen = c.length;
        m->Timer25(29).setEnabled(false);
        play().WordSoundOpen();
        // The word sound ends, and the loop waits before it reads the word again.
        ASSERT_TRUE(waitUntil([&] { return m->Timer25(29).enabled(); }, LongWait));
        EXPECT_EQ(m->Timer25(29).interval(), c.interval);
    }
}

TEST_F(PlaybackTest, SoundFoldersOpenWithTheDesktopsHandler)
{
    UrlCatcher files;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "open");
    m->words().CardWord = QStringLiteral("Hello");
    play().WordSoundDir();
    m->selfbuilt().PickBook = QStringLiteral("我的自建课本");
    play().SenSoundDir();
    m->selfbuilt().PickBook = QStringLiteral("..");
    play().SenSoundDir();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QList<QUrl> expected = {QUrl::fromLocalFile(dir.path() + QStringLiteral("/Word/H")),
                                  QUrl::fromLocalFile(dir.path() + QStringLiteral("/Sound/我的自建课本"))};
    EXPECT_EQ(files.urls, expected);
    // The refused name is explained instead.
    ASSERT_NE(play().lastMessage(), nullptr);
    EXPECT_TRUE(play().lastMessage()->text().contains(QStringLiteral("..")));
}

} // namespace

#include "test_playback.moc"
