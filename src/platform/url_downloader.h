// UrlDownloader: copies an http or https address into a local file while the caller waits
// and the windows keep processing events.
//
// The body goes to "<target>.part" beside the target and is renamed over the target only
// when the transfer ended with a 2xx answer, the whole body arrived and the caller's check
// (if any) accepted it. A failed, rejected or cancelled transfer leaves neither the .part
// file nor a new target behind; an existing target stays as it was.
//
//     UrlDownloader downloader;
//     const QUrl url = UrlDownloader::buildUrl(base, {DownLoadIndex, QString::number(n) + ".mp3"});
//     const ResolvedPath file = ProgramPath(u"\\Sound").add(CurrentBook).add(QString::number(n), u".mp3").find();
//     const DownloadResult result = downloader.download(url, file.path, onProgress, mp3Check(10000));
//     if (!result.ok()) ... result.error ...
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// How a transfer ended.
enum class DownloadStatus {
    Ok,          // the target now holds the body
    Busy,        // refused: this downloader, or another one for the same target, is running
    InvalidUrl,  // not an http or https address, or a path component that cannot be used
    CannotWrite, // the .part file could not be created or written, or the rename failed
    NoNetwork,   // host not found, connection refused, network unreachable
    HttpError,   // the server answered with a status outside 2xx (httpStatus holds it)
    Timeout,     // no data for longer than the timeout
    Cancelled,   // abort(), the progress callback, or the downloader was destroyed
    Rejected,    // the body check refused the body
    Failed,      // any other transfer fault: TLS, broken connection, cut-off body, redirects
};

struct DownloadResult
{
    DownloadStatus status = DownloadStatus::Failed;
    int httpStatus = 0; // the final answer's HTTP status, 0 when none arrived
    qint64 bytes = 0;   // body bytes received
    QString error;      // a message for the user (in Chinese); empty when all went well

    bool ok() const { return status == DownloadStatus::Ok; }
};

// What the progress callback tells the transfer.
enum class DownloadAnswer { Continue, Abort };

// Called for every progress report: body bytes so far and the expected total (0 when the
// server gives none). Events of every window are processed between two reports, so
// any handler may run while the transfer waits; returning Abort cancels the transfer.
using DownloadProgress = std::function<DownloadAnswer(qint64 done, qint64 total)>;

// Judges a complete body before it replaces the target: its first bytes (up to
// UrlDownloader::HeadBytes) and its size. Returns an empty text to accept it, else the
// reason it was refused, which becomes the result's error.
using DownloadCheck = std::function<QString(const QByteArray &head, qint64 size)>;

class UrlDownloader
{
public:
    static constexpr int HeadBytes = 4096;
    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr int DefaultMaxRedirects = 5;

    UrlDownloader();
    // Cancels a transfer that is still running; its download() call then returns Cancelled
    // without touching this object again.
    ~UrlDownloader();
    UrlDownloader(const UrlDownloader &) = delete;
    UrlDownloader &operator=(const UrlDownloader &) = delete;

    // Longest wait for the connection or for the next data, in milliseconds.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }
    // Redirects followed per transfer (http to https allowed, https to http refused).
    void setMaxRedirects(int count) { m_maxRedirects = count; }
    int maxRedirects() const { return m_maxRedirects; }

    // Fetches url into target (an absolute path whose folder exists; folders are never
    // created). Returns when the transfer has ended; a second call while one runs is
    // refused with Busy.
    DownloadResult download(const QUrl &url, const QString &target, const DownloadProgress &progress = {},
                            const DownloadCheck &check = {});

    // Cancels the running transfer, if any: nothing more is written, its .part file is
    // removed at once and its download() call returns Cancelled.
    void abort();
    // True from the start of download() until it has returned.
    bool isBusy() const { return m_transfer != nullptr; }

    // The address of a file on a server: base (an http or https address of a folder) and
    // path components (a folder name, a file name) each percent-encoded, so blanks and
    // Chinese characters travel intact. An empty, ".", ".." or component holding "/" or
    // "\" is refused, as is a base that is not http or https: the result is then invalid.
    static QUrl buildUrl(const QString &base, const QStringList &components, QString *error = nullptr);

    // The path of the file being written for a target.
    static QString partPath(const QString &target) { return target + QStringLiteral(".part"); }

private:
    struct Transfer;

    Transfer *m_transfer = nullptr;
    int m_timeoutMs = DefaultTimeoutMs;
    int m_maxRedirects = DefaultMaxRedirects;
};

// True when the first bytes of a file of size bytes look like MP3 sound: an ID3v2 tag or
// an MPEG audio frame header at the start, and at least minSize bytes in all.
bool looksLikeMp3(const QByteArray &head, qint64 size, qint64 minSize = 0);

// A check for download(): the body must look like MP3 sound of at least minSize bytes.
DownloadCheck mp3Check(qint64 minSize);
