// Speech: the learner's recording on the sentence panel: "标准读音", "录音", "停止", "您的读音"
// and the choice of recording engine. Both engines record through one capture, so there is only
// ever one recording: engine 1 in the format of \Recorder.wav, engine 2 in the recorder's
// stored format.
#include "speech/speech.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/audio_capture.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "speech/recorder_settings.h"
#include "words/words.h"

namespace {

ImageButton &panelButton(Form1 &main, const char *name)
{
    return main.lesson().panels().button(QString::fromLatin1(name));
}

// The buttons with no recording running: "录音" shown, "停止" hidden.
void idleButtons(Form1 &main)
{
    panelButton(main, "RecordCommand").show();
    panelButton(main, "RecordStopCommand").hide();
}

} // namespace

void Speech::connectRecordButtons()
{
    m_main.lesson().panels().onBuild(StudyMode::SentenceStudy, [this] { connectSentencePanelButtons(); });
}

void Speech::connectSentencePanelButtons()
{
    ImageButton &record = panelButton(m_main, "RecordCommand");
    ImageButton &stop = panelButton(m_main, "RecordStopCommand");
    ImageButton &play = panelButton(m_main, "UserVoiceCommand");
    for (ImageButton *button : {&record, &stop, &play})
        button->setAccessibleName(button->caption());
    QObject::connect(&record, &ImageButton::clicked, &record, [this] { RecordCommand_Click(); });
    QObject::connect(&stop, &ImageButton::clicked, &stop, [this] { RecordStopCommand_Click(); });
    QObject::connect(&play, &ImageButton::clicked, &play, [this] { UserVoiceCommand_Click(); });
    // "标准读音" (VoiceModeCommand(3)) plays the sentence; the right button on it pops the
    // speed menu up.
    ImageButton &standard = panelButton(m_main, "VoiceModeCommand(3)");
    standard.setAccessibleName(standard.caption());
    QObject::connect(&standard, &ImageButton::clicked, &standard, [this] { m_main.words().VoiceModeCommand_Click(3); });
    QObject::connect(&standard, &ImageButton::mouseDown, &standard,
                     [this](Qt::MouseButton button) { m_main.playback().SenPlayCommand_Event14(button); });
}

bool Speech::recording() const
{
    return m_capture && m_capture->recording();
}

QString Speech::recordingFile() const
{
    return m_capture ? m_capture->file() : QString();
}

EffectSound &Speech::userVoicePlayer()
{
    if (!m_userVoice)
        m_userVoice = std::make_unique<EffectSound>();
    return *m_userVoice;
}

void Speech::recordingFailed(const QString &message)
{
    idleButtons(m_main);
    panelButton(m_main, "UserVoiceCommand").setEnabled(false);
    NoticeBox::open(&m_main, message);
}

void Speech::RecordCommand_Click()
{
    panelButton(m_main, "RecordCommand").hide();
    panelButton(m_main, "RecordStopCommand").show();
    if (!m_capture) {
        m_capture = std::make_unique<AudioCapture>();
        QObject::connect(m_capture.get(), &AudioCapture::failed, m_capture.get(),
                         [this] { recordingFailed(QStringLiteral("录音设备出错，录音已停止。")); });
    }
    WaveFormat format;
    if (RecordMode == 1) {
        format = RecorderSettings::engine1Format(ProgramFolder::path(u"\\Recorder.wav"));
    } else {
        // The recorder reads its stored values on every reset before a recording.
        m_recorderLoaded = true;
        format = RecorderSettings::read().format();
    }
    // A new recording replaces the last one; the lesson goes on playing meanwhile.
    QString error;
    if (!m_capture->start(format, &error)) {
        recordingFailed(error);
        return;
    }
    m_captureEngine = RecordMode == 1 ? 1 : 2;
}

void Speech::RecordStopCommand_Click()
{
    idleButtons(m_main);
    // One recording: the stop ends it whichever engine began it.
    const bool ran = m_capture && m_capture->recording();
    const bool finished = ran && m_capture->stop();
    Playback &play = m_main.playback();
    play.ReadTimer.setEnabled(false);
    play.VoicePause();
    if (ran && !finished) {
        recordingFailed(QStringLiteral("录音设备出错，录音已停止。"));
        return;
    }
    panelButton(m_main, "UserVoiceCommand").setEnabled(!recordingFile().isEmpty());
}

void Speech::UserVoiceCommand_Click()
{
    const QString file = recordingFile();
    if (file.isEmpty())
        return;
    // A player of its own for each recording: their formats differ from one to the next.
    m_userVoice = std::make_unique<EffectSound>();
    m_userVoice->play(file);
}

void Speech::SenRecSet_Click(int Index)
{
    Form2 &menus = m_main.form2();
    if (Index == 1)
        m_recorderLoaded = true;
    menus.SenRecSet(0).setChecked(Index == 0);
    menus.SenRecSet(1).setChecked(Index != 0);
    RecordMode = Index == 0 ? 1 : 2;
    panelButton(m_main, "UserVoiceCommand").setEnabled(false);
    // A recording of the other engine ends with the change.
    if (recording()) {
        m_capture->discard();
        idleButtons(m_main);
    }
}

void Speech::dropRecording()
{
    if (recording())
        m_capture->discard();
}

void Speech::saveRecorderSettings()
{
    // Only a recorder that was used has values to keep; they pass through as read.
    if (m_recorderLoaded)
        RecorderSettings::read().write();
}
