// Speech: Form7, the English voice host. It reads what has no recording (self-built
// sentences, words without a sound file) and hands the end of a reading back to the
// playback loop through its 100 ms watches.
#include "speech/speech.h"
#include "speech/voice_slots.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "platform/audio_capture.h"
#include "platform/effect_sound.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/speech_voice.h"
#include "playback/playback.h"
#include "speech/voice_dialog.h"
#include "words/words.h"

#include <QLabel>

#include <cmath>

namespace {

// A stored rate: its whole number when within -10 to 10, else the normal rate 0.
int storedRate(const QString &text)
{
    const double rate = std::round(NumberText::val(text));
    return rate >= -10 && rate <= 10 ? int(rate) : 0;
}

} // namespace

Speech::Speech(Form1 &main)
    : m_main(main)
{
    QObject::connect(&Form7Timer2, &VbTimer::Timer, &Form7Timer2, [this] { Form7_Timer2_Timer(); });
    QObject::connect(&Form7Timer3, &VbTimer::Timer, &Form7Timer3, [this] { Form7_Timer3_Timer(); });
    QObject::connect(&Form7Timer1, &VbTimer::Timer, &Form7Timer1, [this] { Form7_Timer1_Timer(); });
    QObject::connect(&Form16Timer1, &VbTimer::Timer, &Form16Timer1, [this] { Form16_Timer1_Timer(); });
    QObject::connect(&Form16Timer4, &VbTimer::Timer, &Form16Timer4, [this] { Form16_Timer4_Timer(); });
    connectRecordButtons();
}

Speech::~Speech()
{
    delete m_form7.data();
    delete m_form16.data();
}

SpeechVoice &Speech::englishVoice()
{
    if (!m_english)
        m_english = std::make_unique<SpeechVoice>(false);
    return *m_english;
}

void Speech::noVoiceNotice()
{
    if (m_noVoiceTold)
        return;
    m_noVoiceTold = true;
    NoticeBox::open(&m_main, QStringLiteral("没有可用的电子语音（或没有声音输出），无法朗读。"));
}

void Speech::loadForm7()
{
    if (Form7Loaded)
        return;
    Form7Loaded = true;
    // The stored voice and rate apply at every load, also at the reload after a cut-off.
    SpeechVoice &voice = englishVoice();
    voice.setVoice(int(NumberText::val(m_main.Slots.TM(Slot::EnglishVoice))));
    voice.setRate(storedRate(m_main.Slots.TM(Slot::EnglishVoiceRate)));
    Form7Timer2.setEnabled(true);
    if (m_form7)
        m_form7->Form_Load();
}

void Speech::unloadForm7()
{
    Form7Loaded = false;
    if (m_english)
        m_english->cutOff();
    TsRead = 0;
    Form7Timer2.setEnabled(false);
    Form7Timer3.setEnabled(false);
    Form7Timer1.setEnabled(false);
    if (m_form7)
        m_form7->hide();
}

void Speech::TsPause()
{
    if (m_english)
        m_english->pause();
}

void Speech::speakEnglish(const QString &text)
{
    loadForm7();
    Form7Text = text;
    // A reading asked for while the dialog is open puts the host back out of sight.
    if (m_form7 && m_form7->isVisible())
        m_form7->hide();
    SpeechVoice &voice = englishVoice();
    if (!voice.available()) {
        TsRead = 0;
        noVoiceNotice();
        return;
    }
    voice.speak(text);
    TsRead = 1;
}

void Speech::Form7_Command2_Click()
{
    PlayIndex = 1;
    if (!m_main.isMinimized())
        speakEnglish(m_main.lesson().SenEnglishTextLabel()->text());
    Form7Timer3.setEnabled(true);
    Form7Timer1.setEnabled(false);
}

void Speech::Form7_Command1_Click()
{
    speakEnglish(m_main.words().CardWord);
    Form7Timer1.setEnabled(true);
    Form7Timer3.setEnabled(false);
}

void Speech::WordPart(const QString &part)
{
    speakEnglish(part);
}

void Speech::ListRead1(const QString &word)
{
    PlayIndex = 2;
    speakEnglish(word);
}

bool Speech::englishDone()
{
    // No voice: a watch acts at its first tick, so the loop goes on with the mode's pause.
    return !m_english || !m_english->available() || m_english->runningState() == SpeechVoice::RunningState::Done;
}

void Speech::Form7_Timer2_Timer()
{
    const bool speaking = m_english && m_english->available()
        && m_english->runningState() == SpeechVoice::RunningState::Speaking;
    TsRead = speaking ? 1 : 0;
}

void Speech::Form7_Timer3_Timer()
{
    if (!englishDone())
        return;
    TsRead = 0;
    Form7Timer3.setEnabled(false);
    Form7Timer1.setEnabled(false);
    Playback &play = m_main.playback();
    play.CurrentReadCount += 1;
    if (VbTimer *pause = play.loop().pauseTimer(m_main.mode()))
        pause->setEnabled(true);
    m_main.Timer25(46).setEnabled(true);
}

void Speech::Form7_Timer1_Timer()
{
    if (!englishDone())
        return;
    TsRead = 0;
    Form7Timer1.setEnabled(false);
    Form7Timer3.setEnabled(false);
    m_main.playback().wordSoundEnded(Playback::WordSoundSource::Voice);
}

void Speech::showForm7()
{
    loadForm7();
    if (!m_form7)
        m_form7 = new VoiceDialog(m_main, *this, false);
    m_form7->Form_Load();
    m_form7->showCentredOnScreen();
}
