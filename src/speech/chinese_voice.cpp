// Speech: the Chinese speech window Form16 as far as the playback needs it. Until the
// voices exist a reading makes no sound and is done a short moment after it starts; the
// repeats and the hand-over to the study mode's advance step run as they will with speech.
#include "speech/speech.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLabel>

void Speech::Form16Speak()
{
    Form16Text = m_main.lesson().SenChineseLabel()->text();
    m_chineseReading.start();
}

void Speech::Form16_Command1_Click()
{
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
    if (!m_chineseReading.isValid() || m_chineseReading.elapsed() >= StandInReadingMs)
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
    m_chineseReading.invalidate();
    RepeatLoop &loop = m_main.playback().loop();
    switch (m_main.mode()) {
    case StudyMode::SentenceStudy: loop.SenAutoRead(); break;
    case StudyMode::MiniWindow: loop.MiniNextSen(); break;
    case StudyMode::FullText: loop.AllNextSen(); break;
    case StudyMode::WordBrowse: m_main.words().WordNextSen(); break;
    default: break; // the other modes stop after the reading
    }
}
