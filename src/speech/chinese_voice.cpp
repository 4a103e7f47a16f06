// Speech: Form16, the Chinese voice host. After a sentence has been played its set number
// of times it reads the translation TM13 times, one second after each reading, and then
// hands over to the study mode's advance step.
#include "speech/speech.h"
#include "speech/voice_slots.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "platform/number_text.h"
#include "platform/speech_voice.h"
#include "playback/playback.h"
#include "speech/voice_dialog.h"
#include "words/words.h"

#include <QLabel>

#include <cmath>

SpeechVoice &Speech::chineseVoice()
{
    if (!m_chinese)
        m_chinese = std::make_unique<SpeechVoice>(true);
    return *m_chinese;
}

void Speech::loadForm16()
{
    if (Form16Loaded)
        return;
    Form16Loaded = true;
    SpeechVoice &voice = chineseVoice();
    voice.setVoice(int(NumberText::val(m_main.Slots.TM(Slot::ChineseVoice))));
    const double rate = std::round(NumberText::val(m_main.Slots.TM(Slot::ChineseVoiceRate)));
    voice.setRate(rate >= -10 && rate <= 10 ? int(rate) : 0);
}

void Speech::Form16Speak()
{
    Form16Text = m_main.lesson().SenChineseLabel()->text();
    SpeechVoice &voice = chineseVoice();
    if (!voice.available()) {
        noVoiceNotice();
        return;
    }
    voice.speak(Form16Text);
}

void Speech::Form16_Command1_Click()
{
    loadForm16();
    Form16Timer1.setEnabled(true);
    Form16Timer4.setEnabled(false);
    Form16Readings = 0;
    Form16Speak();
    // "朗读时自动显示中文（中文关闭时）": the sentence being read shows its Chinese.
    if (NumberText::val(m_main.Slots.TM(Slot::AutoShowChinese)) == 1)
        m_main.fulltext().AutoShowChinese();
}

void Speech::Form16_Timer1_Timer()
{
    // Enabling the running step again does not restart it, so it fires one second after
    // the voice is first seen done.
    const bool done = !m_chinese || !m_chinese->available()
        || m_chinese->runningState() == SpeechVoice::RunningState::Done;
    if (done)
        Form16Timer4.setEnabled(true);
}

void Speech::Form16_Timer4_Timer()
{
    Form16Readings += 1;
    if (Form16Readings < NumberText::val(m_main.Slots.TM(Slot::ChineseReadTimes))) {
        Form16Speak();
        return;
    }
    Form16Timer1.setEnabled(false);
    RepeatLoop &loop = m_main.playback().loop();
    switch (m_main.mode()) {
    case StudyMode::SentenceStudy: loop.SenAutoRead(); break;
    case StudyMode::MiniWindow: loop.MiniNextSen(); break;
    case StudyMode::FullText: loop.AllNextSen(); break;
    case StudyMode::WordBrowse: m_main.words().WordNextSen(); break;
    default: break; // the other modes stop after the reading
    }
}

void Speech::showForm16()
{
    loadForm16();
    if (!m_form16) {
        m_form16 = new VoiceDialog(m_main, *this, true);
        m_form16->Form_Load();
        m_form16->showCentredOn(&m_main);
        return;
    }
    m_form16->show();
    m_form16->raise();
}
