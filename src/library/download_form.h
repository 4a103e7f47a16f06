// DownLoadForm: the download window of a missing lesson sound file.
#pragma once

#include "platform/url_downloader.h"
#include "platform/vb_timer.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class Form1;
class QFrame;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

// Fetches the sound of the current lesson from the first mirror and, when that fails, from
// the second, while the learner goes on using the main window. Each transfer belongs to the
// lesson (book, lesson number, file) it was started for: opening another lesson ends it, and
// neither its size check nor its playback ever acts on another lesson's file.
class DownLoadForm : public QWidget
{
    Q_OBJECT

public:
    explicit DownLoadForm(Form1 &main);
    ~DownLoadForm() override;

    // The smallest usable sound: after the first mirror of an ordinary book, and after the
    // second mirror or any transfer of the three-lesson series.
    static constexpr qint64 FirstMirrorMinSize = 10000;
    static constexpr qint64 StrictMinSize = 30000;

    // One shot, 300 ms: starts the download (cmdStart_Click) once the window is up.
    VbTimer Timer1{300, true};
    // One shot, 1000 ms each: the size checks after a transfer from the first mirror
    // (ordinary book), from the second mirror, and of the three-lesson series.
    VbTimer Timer2{1000, true};
    VbTimer Timer3{1000, true};
    VbTimer Timer4{1000, true};

    QFrame *Shape1 = nullptr;
    QLabel *Label3 = nullptr;       // "正在下载本课语音文件，请稍候..."
    QProgressBar *pb = nullptr;     // 0 to 100
    QLabel *lblProgress = nullptr;  // "下载进度", or "已下载<n>%" during a transfer
    QPushButton *cmdStart = nullptr; // disabled while an attempt runs
    QPushButton *cmdStop = nullptr;

    // The first attempt for the current lesson; also the click handler of cmdStart.
    void cmdStart_Click();
    // The second attempt (second mirror) for the lesson of the attempt before, or for the
    // current lesson when there was none.
    void SecDownLoad();
    // The failure message; reason, when given, says what went wrong.
    void LoadSetup(const QString &reason = QString());
    // Stops the running transfer; the attempt then takes its failure path.
    void cmdStop_Click();
    // A progress report: bar and label.
    void m_oFileDownload_OnProgress(qint64 lProgress, qint64 lMaxProgress);

    // The lesson opener opens (book, lessonIndex): a transfer or size check of another
    // lesson ends here, without a message and without touching any file.
    void lessonOpening(const QString &book, int lessonIndex);
    // Unloading: ends the running attempt and the armed checks silently and goes idle.
    void Form_Unload();

    // True while a transfer runs.
    bool isDownloading() const;
    // The last message box shown (non-modal) while it is open.
    QMessageBox *message() const;

Q_SIGNALS:
    // A fetched lesson sound was opened and its sentence played (VoiceOpen and
    // SenPlayCommand_Click have run for it).
    void lessonSoundPlayed(const QString &file);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Job;

    std::shared_ptr<Job> newJob() const;
    bool isCurrent(const Job &job) const;
    // One transfer of the job's file from a mirror; the window shows it as running.
    DownloadResult transfer(const std::shared_ptr<Job> &job, const QString &base, qint64 minSize);
    void secondAttempt(const std::shared_ptr<Job> &job);
    void armCheck(VbTimer &timer, const std::shared_ptr<Job> &job, qint64 minSize);
    void sizeCheck(int timer);
    void play(const Job &job);
    void supersede();
    void disarmChecks();
    void showRunning();
    void showIdle();
    void notice(const QString &text, const QString &detail = QString());

    Form1 &main;
    std::shared_ptr<Job> m_job;      // the attempt running or last run
    std::shared_ptr<Job> m_checkJob; // the file the armed size check looks at
    qint64 m_checkMinSize = 0;
    QPointer<QMessageBox> m_message;
};
