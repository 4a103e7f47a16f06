// Playback: the players of both engines and the primitives every lesson play goes through.
#include "playback/playback.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/gst_engine.h"
#include "platform/image_button.h"
#include "platform/mpv_engine.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/engine_units.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "video/video.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

Playback::Playback(Form1 &main)
    : m_main(main)
    , m_loop(main)
{
    QObject::connect(&ReadTimer, &VbTimer::Timer, &ReadTimer, [this] { ReadTimer_Timer(); });
    makeABButton();
    makeSenPlayButton();
}

Playback::~Playback() = default;

bool Playback::backupEngine() const
{
    return Option3 && Option3->isChecked();
}

double Playback::fromSeconds(double seconds) const
{
    return EngineUnits::fromSeconds(seconds, backupEngine());
}

double Playback::toSeconds(double position) const
{
    return EngineUnits::toSeconds(position, backupEngine());
}

QString Playback::fromSecondsText(const QString &seconds) const
{
    return EngineUnits::fromSecondsText(seconds, backupEngine());
}

QString Playback::toSecondsText(const QString &position) const
{
    return EngineUnits::toSecondsText(position, backupEngine());
}

void Playback::setLessonSpan()
{
    // The start is read from the current sentence's record in seconds: S1 may still be in
    // the unit of the engine the sentence was shown with.
    const EngineUnits::LessonSpan span
        = EngineUnits::lessonSpan(m_main.lesson().LessonData, m_main.BasicLabel.record(m_main.f), backupEngine());
    LessonPlayStart = span.start;
    LessonPlayLength = span.length;
}

// --- Players ------------------------------------------------------------------------------

MediaEngine &Playback::WindowsMediaPlayer1()
{
    if (!m_wmp1) {
        m_wmp1 = std::make_unique<MpvEngine>(MediaOutputs::defaults());
        m_wmp1->setAutoStart(false);
        // The lesson video draws into the media-player window's picture.
        m_wmp1->setVideoWindow(m_main.video().playerWindow());
        watchFileEnd(*m_wmp1);
        QObject::connect(m_wmp1.get(), &MediaEngine::playStateChanged, m_wmp1.get(),
                         [this](MediaEngine::PlayState state) { m_main.video().lessonPlayStateChanged(int(state)); });
    }
    return *m_wmp1;
}

MediaEngine &Playback::WindowsMediaPlayer2()
{
    if (!m_wmp2) {
        m_wmp2 = std::make_unique<MpvEngine>(MediaOutputs::defaults());
        // Setting the word player's file starts it.
        m_wmp2->setAutoStart(true);
        connectWordPlayer(*m_wmp2, false);
        if (m_wordPlayerVolume >= 0)
            m_wmp2->setVolume(m_wordPlayerVolume);
        m_wordPlayerVolume = -1;
    }
    return *m_wmp2;
}

int Playback::wordPlayerVolume()
{
    if (m_wmp2)
        return m_wmp2->volume();
    return m_wordPlayerVolume >= 0 ? m_wordPlayerVolume : 100;
}

void Playback::setWordPlayerVolume(int volume)
{
    if (m_wmp2)
        m_wmp2->setVolume(volume);
    else
        m_wordPlayerVolume = std::clamp(volume, 0, 100);
}

MediaEngine &Playback::MMControl2()
{
    if (!m_mci2) {
        m_mci2 = std::make_unique<GstEngine>(MediaOutputs::defaults());
        watchFileEnd(*m_mci2);
    }
    return *m_mci2;
}

MediaEngine &Playback::MMControl3()
{
    if (!m_mci3) {
        m_mci3 = std::make_unique<GstEngine>(MediaOutputs::defaults());
        connectWordPlayer(*m_mci3, true);
    }
    return *m_mci3;
}

MediaEngine &Playback::lessonPlayer()
{
    return backupEngine() ? MMControl2() : WindowsMediaPlayer1();
}

MediaEngine &Playback::wordPlayer()
{
    return backupEngine() ? MMControl3() : WindowsMediaPlayer2();
}

void Playback::watchFileEnd(MediaEngine &player)
{
    // A sentence that ends at (or past) the end of the file ends with the file.
    // The speaking clock counts only while the lesson voice plays: the file's end stops it.
    QObject::connect(&player, &MediaEngine::endOfFile, &player, [this] {
        m_fileEnded = true;
        m_main.Timer25(21).setEnabled(false);
    });
    // A lesson file that is there but cannot be played is told once, in the engine's words;
    // a missing one has the lesson opener's notice.
    QObject::connect(&player, &MediaEngine::error, &player, [this, &player](const QString &message) {
        // The file last told is kept on the player itself.
        if (player.property("reportedPath").toString() == player.path() || !QFileInfo(player.path()).isFile())
            return;
        player.setProperty("reportedPath", player.path());
        information(message);
    });
}

void Playback::unloadVideoForm()
{
    m_wmp1.reset();
    m_wmp2.reset();
    m_wordPlayerVolume = -1;
}

// --- Primitives ------------------------------------------------------------------------

void Playback::VoiceOpen()
{
    if (backupEngine()) {
        MMControl2().open(GetCurrentPath);
        return;
    }
    MediaEngine &player = WindowsMediaPlayer1();
    player.open(GetCurrentPath);
    QAction *normal = m_main.form2().AllSpeedSet.at(0);
    player.setRate(normal && normal->isChecked() ? 1.0 : 0.5);
}

bool Playback::electronicVoiceCase() const
{
    const QString record = m_main.BasicLabel.record(m_main.f);
    return record.contains(QLatin1String("#0#0#"))
           && (BookKinds::isSelfBuilt(m_main.CurrentBook)
               || BookKinds::isSelfBuilt(m_main.notes().NoteCurrentBook));
}

void Playback::VoicePlay()
{
    if (electronicVoiceCase()) {
        // A self-built sentence without recording is spoken; its completion counts the
        // play and arms the mode's pause timer.
        Speech &speech = m_main.speech();
        if (m_main.selfbuilt().InputLoad == 0) {
            if (speech.TsRead == 1) {
                speech.TsPause();
                speech.unloadForm7();
            }
            speech.loadForm7();
            const StudyMode mode = m_main.mode();
            QAction *readWordSen = m_main.form2().ReadWordSen;
            bool speak = true;
            if (mode == StudyMode::SentenceFillIn)
                speak = readWordSen && readWordSen->isChecked() && PickReadSen;
            else if (mode == StudyMode::WordBrowse)
                speak = PickReadSen;
            if (speak)
                speech.Form7_Command2_Click();
        }
    } else {
        MediaEngine &player = lessonPlayer();
        const double s1 = NumberText::val(m_main.S1), s2 = NumberText::val(m_main.S2);
        // The engine stops at the sentence's end by itself; the watch still decides.
        if (s2 > s1)
            player.setEndHint(s2);
        else
            player.clearEndHint();
        m_fileEnded = false;
        player.play();
        m_main.Timer25(21).setEnabled(true);
    }
    if (m_main.Slots.TM(Slot::ChineseReadOut) == QLatin1String("1")) {
        m_main.speech().Form16Timer1.setEnabled(false);
        m_main.speech().Form16Timer4.setEnabled(false);
    }
    if (ABReadCommand)
        ABReadCommand->setEnabled(true);
}

void Playback::VoicePause()
{
    if (backupEngine()) {
        if (m_mci2)
            m_mci2->stop();
    } else if (m_wmp1) {
        m_wmp1->pause();
    }
    CloseTimer();
    m_main.Timer25(21).setEnabled(false);
    if (ABReadCommand && ABReadCommand->caption() != QStringLiteral("A-B复读"))
        ABReadCommand->setEnabled(false);
}

void Playback::VoiceSetPosition()
{
    m_fileEnded = false;
    lessonPlayer().setPosition(NumberText::val(m_main.S1));
}

void Playback::VoiceGetPosition()
{
    const double at = lessonPlayer().position();
    GetCurrentPosition = backupEngine() ? std::round(at) : at;
}

void Playback::VoiceClose()
{
    if (backupEngine()) {
        MMControl2().close();
        return;
    }
    if (m_wmp1)
        m_wmp1->close();
}

void Playback::applyVolumes(const QString &book, int lesson)
{
    WindowsMediaPlayer1().setAutoStart(false);
    WindowsMediaPlayer1().setVolume(lessonVolume(book, lesson));
    setWordPlayerVolume(wordVolume());
}

void Playback::VoiceSet()
{
    if (backupEngine()) {
        // The backup engine has no volume; both devices start closed, in milliseconds.
        MMControl2().close();
        MMControl3().close();
        return;
    }
    applyVolumes(m_main.CurrentBook, m_main.LessonIndex);
}

void Playback::NoteVoiceSet()
{
    if (backupEngine()) {
        MMControl2().close();
        MMControl3().close();
        return;
    }
    applyVolumes(m_main.notes().NoteCurrentBook, int(NumberText::valInt(m_main.notes().NoteLessonIndex)));
    m_main.video().VideoSizeZoom();
}

namespace {

// A manual volume: the number of a slot, rounded with halves to the even neighbour.
int manualVolume(const QString &text)
{
    const double value = std::nearbyint(NumberText::val(text));
    return int(std::clamp(value, 0.0, 100.0));
}

} // namespace

int Playback::lessonVolume(const QString &book, int lesson) const
{
    Q_UNUSED(book);
    Q_UNUSED(lesson);
    if (m_main.Slots.TM(Slot::VolumeMode) != QLatin1String("0"))
        return manualVolume(m_main.Slots.TM(Slot::LessonVolume));
    // The automatic levels by book: the books of this library are all recorded at one
    // level, so every book plays at full volume.
    return 100;
}

int Playback::wordVolume() const
{
    if (m_main.Slots.TM(Slot::VolumeMode) != QLatin1String("0"))
        return manualVolume(m_main.Slots.TM(Slot::WordVolume));
    return 70;
}

// --- Messages ----------------------------------------------------------------------------

void Playback::information(const QString &text)
{
    // Non-modal, so the handler that shows it returns at once.
    m_message = NoticeBox::open(&m_main, text);
}
