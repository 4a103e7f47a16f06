// Speech: the English speech window Form7 and the Chinese speech window Form16, as far as
// the playback needs them. Until the voices exist a reading makes no sound and is done a
// short moment after it starts, so the repeat loop runs on as it would after speech.
#include "speech/speech.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLabel>

Speech::Speech(Form1 &main)
    : m_main(main)
{
    QObject::connect(&Form7Timer3, &VbTimer::Timer, &Form7Timer3, [this] { Form7_Timer3_Timer(); });
    QObject::connect(&Form7Timer1, &VbTimer::Timer, &Form7Timer1, [this] { Form7_Timer1_Timer(); });
    QObject::connect(&Form16Timer1, &VbTimer::Timer, &Form16Timer1, [this] { Form16_Timer1_Timer(); });
    QObject::connect(&Form16Timer4, &VbTimer::Timer, &Form16Timer4, [this] { Form16_Timer4_Timer(); });
}

void Speech::loadForm7()
{
    Form7Loaded = true;
}

void Speech::unloadForm7()
{
    Form7Loaded = false;
    TsRead = 0;
    Form7Text.clear();
    Form7Timer3.setEnabled(false);
    Form7Timer1.setEnabled(false);
}

void Speech::TsPause()
{
    TsRead = 0;
}

void Speech::Form7_Command2_Click()
{
    PlayIndex = 1;
    if (!m_main.isMinimized()) {
        Form7Text = m_main.lesson().SenEnglishTextLabel()->text();
        TsRead = 1;
        m_reading.start();
    }
    Form7Timer3.setEnabled(true);
    Form7Timer1.setEnabled(false);
}

void Speech::Form7_Command1_Click()
{
    Form7Text = m_main.words().CardWord;
    TsRead = 1;
    m_reading.start();
    Form7Timer1.setEnabled(true);
}

bool Speech::readingDone() const
{
    return TsRead == 0 || !m_reading.isValid() || m_reading.elapsed() >= StandInReadingMs;
}

void Speech::Form7_Timer3_Timer()
{
    if (!readingDone())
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
    if (!readingDone())
        return;
    TsRead = 0;
    Form7Timer1.setEnabled(false);
    m_main.playback().wordSoundEnded(Playback::WordSoundSource::Voice);
}
