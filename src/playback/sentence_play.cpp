// Playback: the start of the current sentence, its replay and the sentence-end watch.
#include "playback/playback.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "speech/speech.h"
#include "video/video.h"

#include <QCursor>
#include <QMenu>

namespace {

// Whether a sentence shown in this mode is played: "always", or the mode's read count
// above 0; modes 9 and 13 never.
bool playsWhenShown(const Playback &play, StudyMode mode)
{
    switch (mode) {
    case StudyMode::FullText: return play.AllReadCount > 0;
    case StudyMode::SentenceStudy: return play.SenReadCount > 0;
    case StudyMode::TextRecall: return true;
    case StudyMode::WordOrderDictation: return play.WriteReadCount > 0;
    case StudyMode::VideoPlay: return true;
    case StudyMode::WordBrowse: return play.RecordReadCount > 0;
    case StudyMode::WriteWhatYouHear: return play.PenReadCount > 0;
    case StudyMode::ListeningRecall: return play.ClickReadCount > 0;
    case StudyMode::Ordering: return play.OrderReadCount > 0;
    case StudyMode::FreeSentenceSpelling: return play.BackReadCount > 0;
    case StudyMode::MiniWindow: return play.MiniReadCount > 0;
    default: return false;
    }
}

} // namespace

void Playback::SenPlaySound()
{
    CurrentReadCount = 0;
    if (playsWhenShown(*this, m_main.mode())) {
        VoiceSetPosition();
        VoicePlay();
        // A sentence the voice speaks is counted by the voice's completion alone.
        if (!electronicVoiceCase())
            ReadTimer.setEnabled(true);
    }
    CloseTimer();
}

void Playback::SenPlayCommand_Click()
{
    if (ABReadCommand && ABReadCommand->caption() == QStringLiteral("A-B复读")) {
        // The whole sentence comes back from its record.
        const QString record = m_main.BasicLabel.record(m_main.f);
        const QString start = RecordFields::field(record, SentenceRecord::Start);
        const QString end = RecordFields::field(record, SentenceRecord::End);
        m_main.S1 = fromSecondsText(start);
        m_main.S2 = fromSecondsText(end);
        resetAB();
    }
    AllReadCom();
}

void Playback::AllReadCom()
{
    CurrentReadCount = 0;
    VoiceSetPosition();
    VoicePlay();
    if (!electronicVoiceCase())
        ReadTimer.setEnabled(true);
    CloseTimer();
}

void Playback::CloseTimer()
{
    m_loop.CloseTimer();
    m_main.Timer25(11).setEnabled(false);
    m_main.Timer25(12).setEnabled(false);
}

bool Playback::haltedAtEnd(double end)
{
    // The engine stops by itself at the end hint; a position read there may round to the
    // end itself rather than past it, which must still end the play.
    // A position that stands still at the end for 100 ms counts as halted too.
    MediaEngine &player = lessonPlayer();
    const double tolerance = fromSeconds(0.005);
    if (player.endHint() < 0 || GetCurrentPosition < end - tolerance) {
        m_endWatchClock.invalidate();
        return false;
    }
    if (player.playState() != MediaEngine::PlayState::Playing
        && player.playState() != MediaEngine::PlayState::Transitioning)
        return true;
    if (!m_endWatchClock.isValid() || GetCurrentPosition != m_endWatchPosition) {
        m_endWatchPosition = GetCurrentPosition;
        m_endWatchClock.start();
        return false;
    }
    return m_endWatchClock.elapsed() >= 100;
}

void Playback::ReadTimer_Timer()
{
    if (electronicVoiceCase()) {
        // The voice's completion counts this reading; the watch must not count it again.
        ReadTimer.setEnabled(false);
        return;
    }
    VoiceGetPosition();
    // Not yet past the end: poll again. An end that is not a number ends the play at once,
    // and so does the end of the file (a sentence whose end lies at or past it).
    bool numeric = false;
    const double end = m_main.S2.trimmed().toDouble(&numeric);
    if (numeric && !(GetCurrentPosition > end) && !m_fileEnded && !haltedAtEnd(end))
        return;
    VoicePause();
    if (m_main.mode() == StudyMode::VideoPlay)
        m_main.video().showPlaying(false);
    ReadTimer.setEnabled(false);
    CurrentReadCount += 1;
    if (VbTimer *pause = m_loop.pauseTimer(m_main.mode()))
        pause->setEnabled(true);
    const StudyMode mode = m_main.mode();
    if ((mode == StudyMode::TextRecall || mode == StudyMode::SentenceFillIn)
        && m_main.Slots.TM(Slot::ChineseReadOut) == QLatin1String("1"))
        m_main.speech().Form16_Command1_Click();
}

void Playback::SenPlayCommand_Event14(Qt::MouseButton button)
{
    if (button != Qt::RightButton || backupEngine())
        return;
    if (QMenu *menu = m_main.form2().RightMenu)
        menu->popup(QCursor::pos());
}
