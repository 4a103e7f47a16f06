// Playback: the engines in use, the sentence playback and its end watch, the engine switch,
// word sounds, the speaker icons and the A-B repeat, with the read counts, pause codes and
// engine choice of the study modes.
#pragma once

#include "platform/media_engine.h"
#include "platform/vb_timer.h"
#include "playback/deferred_timers.h"
#include "playback/repeat_loop.h"

#include <QMessageBox>
#include <QPointer>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class Form1;
class ImageButton;
class MouseRelay;
class QLabel;
class QRadioButton;
class QWidget;

class Playback
{
public:
    explicit Playback(Form1 &main);
    ~Playback();
    Playback(const Playback &) = delete;
    Playback &operator=(const Playback &) = delete;

    // The pause timers, repeats and sentence navigation.
    RepeatLoop &loop() { return m_loop; }
    // The deferred-action timers Timer25 and their actions.
    DeferredActions &deferred() { return m_deferred; }

    // Read counts: plays per sentence of each playback context (any number works).
    double SenReadCount = 0;    // sentence study (mode 2)
    double WriteReadCount = 0;  // word-order dictation (4)
    double AllReadCount = 0;    // full text (1)
    double ClickReadCount = 0;  // listening recall (8)
    double PenReadCount = 0;    // write what you hear (7)
    double OrderReadCount = 0;  // ordering (10)
    double BackReadCount = 0;   // free sentence spelling (11)
    double MiniReadCount = 0;   // mini window (12)
    double RecordReadCount = 0; // word browse: sentence reads after the word (6)

    // Pause codes of the same contexts: milliseconds, or 70000 to 110000 for 0.5 to 3.0
    // times the sentence length.
    double Timer3Interval = 0;
    double Timer4Interval = 0;
    double Timer5Interval = 0;
    double Timer6Interval = 0;
    double Timer7Interval = 0;
    double Timer9Interval = 0;
    double Timer10Interval = 0;
    double Timer12Interval = 0;
    double RecordInterval = 0;

    double PlayMode = 0; // sentence study: 1 automatic next sentence, 0 manual

    // The playback engine as stored (settings field 34, also called VoiceEngine): "1" the
    // backup engine, "2" the default engine.
    QString PlayEngine;
    // The option buttons of the engine panel Picture7(12) (made with the main window):
    // Option3 "备用引擎" selected means the backup engine is in use, Option4 "默认引擎"
    // the default one.
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    // The engine in use: true while Option3 is selected. The one reader of that choice.
    bool backupEngine() const;
    // Lesson seconds as a position or time of the engine in use, and back (EngineUnits).
    double fromSeconds(double seconds) const;
    double toSeconds(double position) const;
    QString fromSecondsText(const QString &seconds) const;
    QString toSecondsText(const QString &position) const;

    int CurrentReadCount = 0; // plays of the current sentence so far
    double ReadInterval = 0;  // length of the current sentence in milliseconds

    // --- Engines and primitives ---------------------------------------------------------
    // The lesson file VoiceOpen opens (full path), and the position VoiceGetPosition read:
    // seconds under the default engine, milliseconds under the backup engine.
    QString GetCurrentPath;
    double GetCurrentPosition = 0;
    // The span continuous video play watches, in the unit of the engine in use.
    double LessonPlayStart = 0;
    double LessonPlayLength = 0;
    // Sets that span for the current sentence and the engine in use (the lesson loader
    // and both engine switches).
    void setLessonSpan();
    // True when the current sentence was asked for in word browse or sentence fill-in.
    bool PickReadSen = false;

    // The players: the default engine's lesson and word players (the media-player window's
    // WindowsMediaPlayer1 and WindowsMediaPlayer2) and the backup engine's (MMControl2,
    // MMControl3). Each is made on first use with the program's media outputs.
    MediaEngine &WindowsMediaPlayer1();
    MediaEngine &WindowsMediaPlayer2();
    MediaEngine &MMControl2();
    MediaEngine &MMControl3();
    // The lesson and word players of the engine in use.
    MediaEngine &lessonPlayer();
    // True when the lesson player has halted by itself at its end hint, at `end`.
    bool haltedAtEnd(double end);
    MediaEngine &wordPlayer();
    // The default engine's word player volume, kept here until the player is made at its
    // first word sound (an mpv instance less at start-up).
    int wordPlayerVolume();
    void setWordPlayerVolume(int volume);
    // Closes and forgets the default engine's players (the media-player window unloads).
    void unloadVideoForm();

    void VoiceOpen();        // opens GetCurrentPath in the engine in use, not started
    void VoicePlay();        // plays on (or speaks a self-built sentence without recording)
    void VoicePause();       // pauses, cancels the pause timers, stops the speaking clock
    void VoiceSetPosition(); // seeks to S1
    void VoiceGetPosition(); // reads the position into GetCurrentPosition
    void VoiceClose();       // lets the lesson file go
    void VoiceSet();         // prepares both engines for the current book
    void NoteVoiceSet();     // the same for the source book of a notebook sentence

    // The lesson and word volumes of a book by the volume rule (TM15, TM16, TM17).
    int lessonVolume(const QString &book, int lesson) const;
    int wordVolume() const;

    // --- Sentence playback and the sentence-end watch ----------------------------------
    VbTimer ReadTimer{10, false}; // the sentence-end watch

    void SenPlaySound();          // starts the sentence just shown, as its mode wants
    void SenPlayCommand_Click();  // plays the sentence from its start, ends an A-B stretch
    void AllReadCom();            // plays it from its start, A-B state untouched
    void CloseTimer();            // no repeat pending
    void ReadTimer_Timer();       // one tick of the watch
    ImageButton *SenPlayCommand = nullptr; // the sentence panel's play button "朗读"
    // The play button's mouse-button event: the right button opens the speed menu.
    void SenPlayCommand_Event14(Qt::MouseButton button);

    // --- Engine switch ------------------------------------------------------------------
    void ChangePlayMode();                      // to the backup engine
    // Ties the learner's release of the mouse over Option3 and Option4 to their handlers
    // (run once, when the engine panel is made).
    void wireEngineOptions();
    void Option3_MouseUp(Qt::MouseButton button);
    void Option4_MouseUp(Qt::MouseButton button); // to the default engine
    // Why the engine cannot play here, in Chinese; empty when it can.
    QString engineProblem(bool backup);
    // "真人语音引擎" of the full-text menu: the engine panel, with its advice.
    void showEnginePanel();
    // The refusal of a feature the backup engine lacks ("音量调节功能"), naming the way to
    // the engine panel.
    static QString backupEngineLacks(const QString &feature);
    // True while a switch tries its engine (the event loop runs meanwhile).
    bool switchingEngine() const { return m_switching; }

    // --- Word sounds ----------------------------------------------------------------------
    void WordSoundOpen(); // pronounces the word of the word card
    // Plays the \Word\ sound of `word` on the word player; false when it has none.
    bool playWordFile(const QString &word);
    // Plays the sound file at `path` on the word player of the engine in use (the phonetic
    // chart's recordings); a missing file plays nothing.
    void playOnWordPlayer(const QString &path);
    // Makes the English voice ready to speak a word: cuts off a reading still running
    // (except in the word-order dictation) and loads the speech window.
    void voiceForWord();
    void WordSoundStop();
    void SenSoundDir();   // opens the self-built book's sound folder
    void WordSoundDir();  // opens the word-sound folder of the card's word
    // The word-sound file of a word: \Word\<first character>\<word>.wav; empty when the
    // word cannot name a file.
    static QString wordSoundPath(const QString &word);
    // The repeat interval of a looped word: WordSoundLen, 300 ms when that is not a usable
    // interval.
    int wordSoundLength() const;
    // What follows the end of a word sound: the media player's stop, the backup engine's
    // completion or the English voice's end.
    enum class WordSoundSource { MediaPlayer, Mci, Voice };
    void wordSoundEnded(WordSoundSource source);

    // --- Speaker icons and A-B repeat ---------------------------------------------------
    ImageButton *ABReadCommand = nullptr; // the sentence panel's A-B button
    int ABReadStep = 0;                   // presses since idle
    void HornImage_MouseDown(int index, QWidget *icon, Qt::MouseButton button);
    void HornImage_MouseUp(int index, QWidget *icon, Qt::MouseButton button);
    void HornImage_DblClick(); // arms the study-count message, Timer25(47)
    // Ties the speaker icons of the text-recall list to the handlers above (run once,
    // when the main window is built; icons made later are tied as they are made).
    void wireSpeakerIcons();
    // The click sounds of the speaker icon, found in the program folder once.
    const QString &clickSound(bool down);
    int ClickSoundLookups = 0; // how often their paths were looked up
    void hms();                   // one press of the A-B button
    void ABReadCommand_Event15(); // the pointer entered it
    void resetAB();               // back to idle: "A-B", step 0, tip hidden

    // The last message box shown (non-modal), for whoever must close it.
    QMessageBox *lastMessage() const { return m_message.data(); }

private:
    void information(const QString &text);
    void makeABButton();
    void makeSenPlayButton();
    void showABTip(const QString &tip);
    bool electronicVoiceCase() const;
    void switchCommonEnd(bool succeeded);
    // A switch asked for while another runs: refused, the option marks kept.
    bool refuseSecondSwitch();
    void rebuildSubtitleStrip();
    void connectWordPlayer(MediaEngine &player, bool backup);
    void applyVolumes(const QString &book, int lesson);
    void watchFileEnd(MediaEngine &player);

    Form1 &m_main;
    bool m_switching = false; // an engine switch is under way
    MouseRelay *m_hornRelay = nullptr; // the speaker icons' mouse events
    QPointer<QWidget> m_hornPressed;    // the icon shown pressed, until its release
    QString m_clickSounds[2];       // MouUp.wav, MouDown.wav
    QString m_clickSoundRoot;       // the program folder they were found in
    RepeatLoop m_loop;
    DeferredActions m_deferred{m_main};
    std::unique_ptr<MediaEngine> m_wmp1, m_wmp2, m_mci2, m_mci3;
    int m_wordPlayerVolume = -1; // the word player's volume before it is made; -1 none set
    QPointer<QMessageBox> m_message;
    bool m_fileEnded = false; // the lesson player reached the end of the file since the last play
    QElapsedTimer m_endWatchClock; // how long the position has stood at the sentence end
    double m_endWatchPosition = 0;
};
