// Speech: the English and Chinese voice hosts, the learner's recording and the
// word-browse meaning view.
#pragma once

#include "platform/vb_timer.h"

#include <QPointer>
#include <QString>

#include <memory>

class AudioCapture;
class EffectSound;
class Form1;
class SpeechVoice;
class VoiceDialog;

// Members of subsystem 20.
class Speech
{
public:
    explicit Speech(Form1 &main);
    ~Speech();

    double RecordMode = 0; // recording engine: 1 engine 1, any other value engine 2
    QString ViewIndex;     // word browse meaning view: "1" browse, "2" click, other choice

    // --- Form7, the English voice host (english_voice.cpp) ---
    int TsRead = 0;                   // 1 while the English voice is speaking
    int PlayIndex = 0;                // 1 once a sentence reading was asked for, 2 a word-list word
    bool Form7Loaded = false;
    QString Form7Text;                // what the voice was last asked to read
    VbTimer Form7Timer2{100, false};  // keeps TsRead up to date while the host is loaded
    VbTimer Form7Timer3{100, false};  // the end of a sentence reading
    VbTimer Form7Timer1{100, false};  // the end of a word reading
    void loadForm7();                 // loads the host (no effect when loaded)
    void unloadForm7();               // cuts off a reading that still runs
    void TsPause();                   // pauses the English voice
    void Form7_Command2_Click();      // reads the sentence, returns at once
    void Form7_Command1_Click();      // reads the word of the word card, returns at once
    void WordPart(const QString &part); // reads a phrase part of the card (WordPart1 to 3)
    void ListRead1(const QString &word); // reads the word tip's word; nothing follows its end
    // Shows the settings "电子语音设置" in the middle of the screen.
    void showForm7();
    SpeechVoice &englishVoice();

    // --- Form16, the Chinese voice host (chinese_voice.cpp) ---
    bool Form16Loaded = false;
    VbTimer Form16Timer1{100, false}; // the end of a reading
    VbTimer Form16Timer4{1000, true}; // the step one second after a reading
    int Form16Readings = 0;           // readings of this read-out so far
    QString Form16Text;               // what the voice was last asked to read
    void loadForm16();                // loads the host: the Chinese voice's settings applied
    void Form16_Command1_Click();     // reads the sentence's Chinese, returns at once
    // Shows the settings "中文朗读设置" over the main window.
    void showForm16();
    SpeechVoice &chineseVoice();

    // The voice items of "语音选项": 2 the Chinese read-out on or off, 3 "中文朗读设置",
    // 10 "电子语音引擎" (voice_options_menu.cpp).
    void voiceOptions_Click(int Index);

    // The one notice of a run that no voice can speak.
    void noVoiceNotice();

    // --- The learner's recording (learner_recording.cpp) ---
    void RecordCommand_Click();     // "录音"
    void RecordStopCommand_Click(); // "停止"
    void UserVoiceCommand_Click();  // "您的读音"
    void SenRecSet_Click(int Index); // "录音引擎1" / "录音引擎2"
    // A new sentence is shown: a running recording ends and is dropped.
    void dropRecording();
    // Wires the sentence panel's recording buttons and "标准读音".
    void connectRecordButtons();
    void connectSentencePanelButtons();
    bool recording() const;
    QString recordingFile() const; // the last finished recording
    int recordingEngine() const { return m_captureEngine; }
    EffectSound &userVoicePlayer();
    // The recorder's values go back to the per-user settings (at exit).
    void saveRecorderSettings();

    // Applies the ticked view of word browse to its meaning line, sentence translation and
    // dictionary box: "浏览模式" shows them, "点出词义" covers the meaning and hides the
    // others, "词义选择" leaves them (word_meaning_view.cpp).
    void WordChineseSet();

private:
    void Form7_Timer2_Timer();
    void Form7_Timer3_Timer();
    void Form7_Timer1_Timer();
    bool englishDone();
    void speakEnglish(const QString &text);
    void Form16_Timer1_Timer();
    void Form16_Timer4_Timer();
    void Form16Speak();
    void recordingFailed(const QString &message);

    Form1 &m_main;
    std::unique_ptr<SpeechVoice> m_english;
    std::unique_ptr<SpeechVoice> m_chinese;
    QPointer<VoiceDialog> m_form7;
    QPointer<VoiceDialog> m_form16;
    bool m_noVoiceTold = false;

    std::unique_ptr<AudioCapture> m_capture;
    std::unique_ptr<EffectSound> m_userVoice;
    int m_captureEngine = 0; // the engine that began the running or last recording
    bool m_recorderLoaded = false;

    friend class VoiceDialog;
};
