// DownLoadForm: the download window of a missing lesson sound file.
#include "library/download_form.h"
#include "platform/font_points.h"

#include "app/form1.h"
#include "library/book_library.h"
#include "library/download_mirrors.h"
#include "library/lesson_audio_file.h"
#include "platform/notice_box.h"
#include "playback/playback.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <cmath>

// One lesson's download: what it fetches and where to, and how its transfer stands.
struct DownLoadForm::Job
{
    QString book;
    int lesson = 0;
    int number = 0;     // the file number: the lesson's, or its group of three
    QString id;         // the book's download id
    QString path;       // the sound file, absolute; empty when the book cannot name a folder
    QString pathError;  // why there is no path
    bool threeLesson = false;
    DownloadMirrors mirrors;
    QStringList reasons; // what went wrong, one line per attempt

    // Belongs to the job, not the window, so it outlives a window destroyed during its own
    // transfer: the attempt holds a shared pointer to the job until the download returns.
    UrlDownloader downloader;
    bool running = false;
    bool stopped = false;    // cmdStop ended the transfer: the attempt takes its failure path
    bool superseded = false; // another lesson was opened: nothing more happens for this one
};

namespace {

const QString FailureText = QStringLiteral("下载语音文件失败，请检查网络状态，或关闭本软件重新运行后再试。");

QString mirrorName(int mirror)
{
    return mirror == 1 ? QStringLiteral("第一个下载服务器") : QStringLiteral("第二个下载服务器");
}

} // namespace

// The buttons and Timer1 all lead into the same click methods, and the three check timers share
// one handler that is told which timer fired.
DownLoadForm::DownLoadForm(Form1 &main)
    : QWidget(&main, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
    , main(main)
{
    setObjectName(QStringLiteral("DownLoadForm"));
    setFixedSize(main.tw(5025), main.tw(1035));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(back);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, main.tw(5010), main.tw(1020));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid rgb(151, 151, 151); }"));

    Label3 = new QLabel(QStringLiteral("正在下载本课语音文件，请稍候..."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(main.tw(855), main.tw(105), main.tw(3915), main.tw(240));
    QFont font(QStringLiteral("新宋体"));
    font.setPointSizeF(FontPoints::control(9, main.DpiRatio));
    font.setBold(true);
    Label3->setFont(font);

    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setTextVisible(false);
    pb->setGeometry(main.tw(240), main.tw(405), main.tw(4545), main.tw(225));
    pb->setAccessibleName(QStringLiteral("下载进度"));

    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->move(main.tw(2130), main.tw(720));

    // Both buttons lie below the window's lower edge: the learner never sees them.
    cmdStart = new QPushButton(QStringLiteral("开始下载"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setAccessibleName(cmdStart->text());
    cmdStart->setGeometry(main.tw(3465), main.tw(4440), main.tw(1215), main.tw(405));
    cmdStop = new QPushButton(QStringLiteral("停止下载"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAccessibleName(cmdStop->text());
    cmdStop->setGeometry(main.tw(6270), main.tw(4080), main.tw(1215), main.tw(405));

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(&Timer1, &VbTimer::Timer, this, [this] { cmdStart_Click(); });
    connect(&Timer2, &VbTimer::Timer, this, [this] { sizeCheck(2); });
    connect(&Timer3, &VbTimer::Timer, this, [this] { sizeCheck(3); });
    connect(&Timer4, &VbTimer::Timer, this, [this] { sizeCheck(4); });

    // Sets the starting title, progress text and button states, so that cmdStop begins disabled.
    showIdle();
}

DownLoadForm::~DownLoadForm()
{
    // A transfer still running returns into its attempt, which sees that it was superseded
    // and touches nothing of this window.
    if (m_job) {
        // The flag is set before the abort, because the attempt reads it as soon as its download
        // call returns.
        m_job->superseded = true;
        m_job->downloader.abort();
    }
}

bool DownLoadForm::isDownloading() const
{
    return m_job && m_job->running;
}

// Takes a snapshot of the lesson open now. The main window can move to another lesson while the
// transfer runs, so later steps compare against these copies instead of reading the lesson again.
std::shared_ptr<DownLoadForm::Job> DownLoadForm::newJob() const
{
    auto job = std::make_shared<Job>();
    job->book = main.CurrentBook;
    job->lesson = main.LessonIndex;
    job->threeLesson = job->book == LessonAudio::ThreeLessonBook;
    job->number = LessonAudio::fileNumber(job->book, job->lesson);
    job->id = main.bookLibrary().DownLoadIndex;
    const ResolvedPath file = LessonAudio::file(job->book, job->number).find();
    job->path = file.path;
    job->pathError = file.error;
    job->mirrors = DownloadMirrors::read();
    return job;
}

// Compares the list index of the lesson and not the file number, since lessons of one three-lesson
// group share a number.
bool DownLoadForm::isCurrent(const Job &job) const
{
    return !job.superseded && main.CurrentBook == job.book && main.LessonIndex == job.lesson;
}

void DownLoadForm::showRunning()
{
    pb->setValue(0);
    cmdStart->setEnabled(false);
    cmdStop->setEnabled(true);
    setWindowTitle(QStringLiteral("下载中……"));
}

void DownLoadForm::showIdle()
{
    cmdStart->setEnabled(true);
    cmdStop->setEnabled(false);
    setWindowTitle(QStringLiteral("空闲中"));
    lblProgress->setText(QStringLiteral("下载进度"));
    lblProgress->adjustSize();
}

QMessageBox *DownLoadForm::message() const
{
    // A QPointer turns null once the box is destroyed, so the caller gets nullptr and not a
    // dangling pointer.
    return m_message.data();
}

void DownLoadForm::notice(const QString &text, const QString &detail)
{
    m_message = NoticeBox::open(&main, text, QMessageBox::Information, detail);
}

// Runs the whole first attempt in one call: it ends a transfer for another lesson, checks the
// preconditions, transfers, then plays or falls back. The download call returns when the transfer
// is over, and the window can be used or destroyed in the meantime.
void DownLoadForm::cmdStart_Click()
{
    if (m_job && m_job->running) {
        if (isCurrent(*m_job))
            return; // this lesson's sound is already on its way
        supersede();
    }
    // A check still waiting for an earlier file must not fire into this attempt.
    disarmChecks();
    const std::shared_ptr<Job> job = newJob();
    m_job = job;

    // The first missing precondition gives the message, and no transfer starts: mirrors switched
    // on, then a download id, then a path.
    QString refusal;
    if (!job->mirrors.on())
        refusal = QStringLiteral("未设置下载服务器，无法下载课文录音。");
    else if (job->id.isEmpty())
        refusal = QStringLiteral("课本“%1”没有下载编号，无法下载课文录音。").arg(job->book);
    else if (job->path.isEmpty())
        refusal = job->pathError;
    if (!refusal.isEmpty()) {
        hide();
        showIdle();
        notice(refusal);
        return;
    }

    // Watches for the window being destroyed during the transfer. The test of self has to come
    // before any use of a member; job is a local pointer and stays readable either way.
    const QPointer<DownLoadForm> self(this);
    const DownloadResult result
        = transfer(job, job->mirrors.MirrorBase1, job->threeLesson ? StrictMinSize : FirstMirrorMinSize);
    // Leaves without going idle: whatever superseded the job has already reset the window, and a
    // newer attempt may be showing its progress in it.
    if (!self || job->superseded)
        return;
    hide();
    if (result.ok()) {
        // An ordinary book is checked by Timer2 against 10000 bytes, the three-lesson book by
        // Timer4 against 30000. A 12000-byte file is therefore large enough for the first and too
        // small for the second.
        armCheck(job->threeLesson ? Timer4 : Timer2, job, job->threeLesson ? StrictMinSize : FirstMirrorMinSize);
        play(*job);
    } else {
        job->reasons << mirrorName(1) + QStringLiteral("：") + result.error;
        // The three-lesson book gets its failure message at once; other books go on to the second
        // mirror with the same job, so a final message lists both reasons.
        if (job->threeLesson)
            LoadSetup(job->reasons.join(u'\n'));
        else
            secondAttempt(job);
    }
    // Tested again because secondAttempt can run a whole transfer of its own, during which the
    // window may go or the lesson change.
    if (!self || job->superseded)
        return;
    showIdle();
}

void DownLoadForm::SecDownLoad()
{
    if (m_job && m_job->running)
        return;
    // Reusing the last job keeps its recorded reasons; a new one is made when there is none or it
    // belongs to another lesson.
    secondAttempt(m_job && isCurrent(*m_job) ? m_job : newJob());
}

void DownLoadForm::secondAttempt(const std::shared_ptr<Job> &job)
{
    // Makes this the job that isDownloading, cmdStop and supersede act on, also when the call
    // comes from a size check.
    m_job = job;
    const QPointer<DownLoadForm> self(this);
    // An empty second address counts as a failed transfer, so it takes the normal failure path and
    // its text joins the reasons.
    const DownloadResult result = job->mirrors.MirrorBase2.isEmpty()
        ? DownloadResult{DownloadStatus::InvalidUrl, 0, 0, QStringLiteral("没有设置。")}
        : transfer(job, job->mirrors.MirrorBase2, StrictMinSize);
    if (!self || job->superseded)
        return;
    hide();
    if (result.ok()) {
        armCheck(Timer3, job, StrictMinSize);
        play(*job);
    } else {
        job->reasons << mirrorName(2) + QStringLiteral("：") + result.error;
        LoadSetup(job->reasons.join(u'\n'));
    }
    showIdle();
}

DownloadResult DownLoadForm::transfer(const std::shared_ptr<Job> &job, const QString &base, qint64 minSize)
{
    showRunning();
    // The second attempt may reuse a job that was stopped on the first mirror; with the flag left
    // set, the first progress report would abort it.
    job->stopped = false;
    QString error;
    // The address is made of the base, the book's id and the file name: file number 7 gives
    // "7.mp3".
    const QUrl url = UrlDownloader::buildUrl(base, {job->id, QString::number(job->number) + QStringLiteral(".mp3")}, &error);
    if (!url.isValid())
        return {DownloadStatus::InvalidUrl, 0, 0, error};
    // The book's sound folder is made when it is missing, so the first sound of a book
    // has a place to go.
    const ResolvedPath file = LessonAudio::file(job->book, job->number).prepare();
    if (!file.ok())
        return {DownloadStatus::CannotWrite, 0, 0, file.error};
    // The later size check and the played signal use this path, so it has to be the one actually
    // written.
    job->path = file.path;

    // Set around the download call alone. The early returns above leave it false, and the callers
    // put the window back to idle.
    job->running = true;
    const DownloadResult result = job->downloader.download(
        url, job->path,
        [this, job](qint64 done, qint64 total) {
            // Both flags are read at each report, so a stop or a newer lesson ends the transfer
            // here as well.
            if (job->superseded || job->stopped)
                return DownloadAnswer::Abort;
            if (!isCurrent(*job)) {
                // The lesson changed without a new opening (yet): this sound is not wanted now.
                job->superseded = true;
                showIdle();
                hide();
                return DownloadAnswer::Abort;
            }
            m_oFileDownload_OnProgress(done, total);
            return DownloadAnswer::Continue;
        },
        mp3Check(minSize));
    job->running = false;
    return result;
}

void DownLoadForm::m_oFileDownload_OnProgress(qint64 lProgress, qint64 lMaxProgress)
{
    // Rounds down: 1 of 3 bytes gives 33. A total of 0 shows 0 and avoids the division.
    const int p = lMaxProgress == 0 ? 0 : int(std::floor(double(lProgress) / double(lMaxProgress) * 100.0));
    pb->setValue(qBound(0, p, 100));
    lblProgress->setText(QStringLiteral("已下载%1%").arg(p));
    lblProgress->adjustSize();
}

void DownLoadForm::play(const Job &job)
{
    // The playback calls below take no lesson and work on what the main window has open, so a job
    // that is no longer current must not reach them.
    if (!isCurrent(job))
        return;
    main.playback().VoiceOpen();
    main.playback().SenPlayCommand_Click();
    Q_EMIT lessonSoundPlayed(job.path);
}

void DownLoadForm::armCheck(VbTimer &timer, const std::shared_ptr<Job> &job, qint64 minSize)
{
    // The three timers share one job and one minimum size, so just one check can be armed.
    // Disarming comes first because it also clears m_checkJob.
    disarmChecks();
    m_checkJob = job;
    m_checkMinSize = minSize;
    timer.setEnabled(true);
}

void DownLoadForm::disarmChecks()
{
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Timer4.setEnabled(false);
    m_checkJob.reset();
}

// One second after a transfer: the file that transfer wrote must still be there and large
// enough. A check whose lesson is no longer open does nothing.
void DownLoadForm::sizeCheck(int timer)
{
    // Taken out of the member first: the second attempt below can arm a new check, and the local
    // pointer keeps this job alive meanwhile.
    const std::shared_ptr<Job> job = std::move(m_checkJob);
    m_checkJob.reset();
    if (!job || !isCurrent(*job) || isDownloading())
        return;
    const QFileInfo file(job->path);
    // The limit itself passes: with a minimum of 10000, a file of 10000 bytes stays and one of
    // 9999 is deleted.
    if (file.exists() && file.size() >= m_checkMinSize)
        return;
    const QString problem = file.exists() ? QStringLiteral("下载的文件太小，已删除。") : QStringLiteral("下载的文件不见了。");
    if (file.exists())
        QFile::remove(job->path);
    // Timer3 follows the second mirror; Timer2 and Timer4 follow the first.
    job->reasons << mirrorName(timer == 3 ? 2 : 1) + QStringLiteral("：") + problem;
    if (timer == 2)
        secondAttempt(job);
    else
        LoadSetup(job->reasons.join(u'\n'));
}

void DownLoadForm::LoadSetup(const QString &reason)
{
    notice(FailureText, reason);
}

// Unlike supersede, this leaves the job current, so the attempt carries on as failed: an ordinary
// book stopped on the first mirror goes on to the second.
void DownLoadForm::cmdStop_Click()
{
    showIdle();
    if (m_job && m_job->running) {
        m_job->stopped = true;
        m_job->downloader.abort();
    }
}

void DownLoadForm::supersede()
{
    if (m_job && m_job->running) {
        m_job->superseded = true;
        m_job->downloader.abort();
    }
    // Done here because the superseded attempt returns without touching the window.
    hide();
    showIdle();
}

void DownLoadForm::lessonOpening(const QString &book, int lessonIndex)
{
    // False for an empty pointer, so having no job counts as nothing to end.
    const auto other = [&](const std::shared_ptr<Job> &job) {
        return job && (job->book != book || job->lesson != lessonIndex);
    };
    if (m_job && m_job->running && other(m_job))
        supersede();
    if (other(m_checkJob))
        disarmChecks();
}

void DownLoadForm::Form_Unload()
{
    // Cancels a start that is still waiting, which would otherwise begin a download after the
    // window was closed.
    Timer1.setEnabled(false);
    disarmChecks();
    if (m_job && m_job->running)
        supersede();
    hide();
    showIdle();
}

void DownLoadForm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void DownLoadForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const QScreen *screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Lays the window's centre on that of the free screen area: with 1920 by 1040 at the
        // origin and a 300 by 60 window, (959, 519) minus (149, 29) moves it to (810, 490).
        move(area.center() - rect().center());
    }
}
