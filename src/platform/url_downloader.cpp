// UrlDownloader: a QNetworkReply inside a local QEventLoop, written to "<target>.part" and
// renamed over the target once the body is complete and accepted.
#include "platform/url_downloader.h"

#include "platform/program_folder.h"
#include "platform/read_cache.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// Targets with a transfer running, so two downloaders never write the same .part file.
QSet<QString> &activeTargets()
{
    static QSet<QString> targets;
    return targets;
}

bool isHttpUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

DownloadResult failure(DownloadStatus status, const QString &error)
{
    DownloadResult result;
    result.status = status;
    result.error = error;
    return result;
}

// The status and message for a transfer that Qt ended with an error.
DownloadResult networkFailure(QNetworkReply::NetworkError code, const QUrl &url, const QString &detail)
{
    const QString host = url.host();
    switch (code) {
    case QNetworkReply::HostNotFoundError:
        return failure(DownloadStatus::NoNetwork,
                       QStringLiteral("找不到下载服务器“%1”，请检查网络连接。").arg(host));
    case QNetworkReply::ConnectionRefusedError:
        return failure(DownloadStatus::NoNetwork,
                       QStringLiteral("下载服务器“%1”拒绝连接，请检查网络连接或稍后再试。").arg(host));
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return failure(DownloadStatus::NoNetwork, QStringLiteral("无法连接网络，请检查网络连接。"));
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return failure(DownloadStatus::Timeout,
                       QStringLiteral("连接下载服务器“%1”超时，请检查网络连接。").arg(host));
    case QNetworkReply::SslHandshakeFailedError:
        return failure(DownloadStatus::Failed,
                       QStringLiteral("无法与下载服务器“%1”建立安全连接：服务器的证书无效或不受信任。").arg(host));
    case QNetworkReply::TooManyRedirectsError:
        return failure(DownloadStatus::Failed, QStringLiteral("下载地址的重定向次数过多，已停止下载。"));
    case QNetworkReply::InsecureRedirectError:
        return failure(DownloadStatus::Failed, QStringLiteral("下载地址被重定向到不安全的地址，已停止下载。"));
    case QNetworkReply::RemoteHostClosedError:
        return failure(DownloadStatus::Failed, QStringLiteral("下载服务器中断了连接，文件没有下载完整。"));
    case QNetworkReply::ProtocolUnknownError:
        return failure(DownloadStatus::Failed, QStringLiteral("下载地址被重定向到不支持的地址，已停止下载。"));
    default:
        return failure(DownloadStatus::Failed, QStringLiteral("下载失败（%1）。").arg(detail));
    }
}

} // namespace

// The state of one running download() call. It lives on that call's stack, so the
// downloader may be destroyed by a handler that runs inside the transfer.
struct UrlDownloader::Transfer
{
    UrlDownloader *owner = nullptr;
    QString key; // entry in activeTargets(), empty once released
    QFile file;
    QByteArray head;
    qint64 written = 0;
    QNetworkReply *reply = nullptr;
    QEventLoop loop;
    QTimer idle;
    bool cancelled = false;
    bool timedOut = false;
    bool writeFailed = false;
    bool partRemoved = false;

    void releaseTarget()
    {
        if (!key.isEmpty())
            activeTargets().remove(key);
        key.clear();
    }

    void removePart()
    {
        if (partRemoved)
            return;
        partRemoved = true;
        file.close();
        QFile::remove(file.fileName());
    }

    static bool isSuccess(int status) { return status >= 200 && status < 300; }
    int httpStatus() const { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    // Stops everything at once: no more data is written and the .part file goes away.
    void cancel()
    {
        if (cancelled)
            return;
        cancelled = true;
        idle.stop();
        removePart();
        releaseTarget();
        if (reply && reply->isRunning())
            reply->abort();
        loop.quit();
    }

    // Writes what has arrived to the .part file and reports it.
    void takeData(const DownloadProgress &progress)
    {
        if (cancelled || writeFailed || !reply->isOpen())
            return;
        const QByteArray data = reply->readAll();
        const int status = httpStatus();
        // An error page or the body of a redirect is not the file.
        if (data.isEmpty() || (status != 0 && !isSuccess(status)))
            return;
        if (head.size() < HeadBytes)
            head.append(data.left(HeadBytes - head.size()));
        if (file.write(data) != data.size()) {
            writeFailed = true;
            if (reply->isRunning())
                reply->abort();
            return;
        }
        written += data.size();
        // Reported per arrival rather than through downloadProgress, which Qt holds back to
        // ten reports a second; done is what the .part file holds.
        if (progress) {
            const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (progress(written, total > 0 ? total : 0) == DownloadAnswer::Abort)
                cancel();
        }
    }
};

UrlDownloader::UrlDownloader() = default;

UrlDownloader::~UrlDownloader()
{
    if (m_transfer) {
        m_transfer->owner = nullptr;
        m_transfer->cancel();
    }
}

void UrlDownloader::abort()
{
    if (m_transfer)
        m_transfer->cancel();
}

DownloadResult UrlDownloader::download(const QUrl &url, const QString &target, const DownloadProgress &progress,
                                       const DownloadCheck &check)
{
    if (m_transfer)
        return failure(DownloadStatus::Busy, QStringLiteral("已有下载正在进行，请稍候再试。"));
    if (!isHttpUrl(url))
        return failure(DownloadStatus::InvalidUrl,
                       QStringLiteral("下载地址“%1”无效：只能下载 http 或 https 地址。").arg(url.toDisplayString()));
    if (target.isEmpty())
        return failure(DownloadStatus::CannotWrite, QStringLiteral("没有指定保存下载文件的位置。"));
    const QString key = QFileInfo(target).absoluteFilePath();
    if (activeTargets().contains(key))
        return failure(DownloadStatus::Busy, QStringLiteral("文件“%1”正在下载中，请稍候再试。").arg(nativePath(target)));

    // Declared before the transfer so that the reply, a child of the manager, outlives
    // the transfer's connections to it.
    QNetworkAccessManager manager;
    Transfer t;
    t.owner = this;
    t.file.setFileName(partPath(target));
    if (!t.file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failure(DownloadStatus::CannotWrite,
                       QStringLiteral("无法写入文件“%1”（%2）。").arg(nativePath(t.file.fileName()), t.file.errorString()));
    t.key = key;
    activeTargets().insert(key);
    m_transfer = &t;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_maxRedirects);
    // The body is stored as sent, and its length can be held against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    t.reply = manager.get(request);

    t.idle.setSingleShot(true);
    const int timeoutMs = m_timeoutMs; // this object may be gone when the loop returns
    t.idle.setInterval(timeoutMs);
    QObject::connect(&t.idle, &QTimer::timeout, &t.loop, [&t] {
        t.timedOut = true;
        t.reply->abort();
    });
    const auto alive = [&t] {
        if (!t.cancelled)
            t.idle.start();
    };
    QObject::connect(t.reply, &QNetworkReply::metaDataChanged, &t.loop, alive);
    QObject::connect(t.reply, &QNetworkReply::redirected, &t.loop, alive);
    QObject::connect(t.reply, &QNetworkReply::readyRead, &t.loop, [&t, alive, &progress] {
        alive();
        t.takeData(progress);
    });
    QObject::connect(t.reply, &QNetworkReply::finished, &t.loop, [&t] { t.loop.quit(); });

    t.idle.start();
    if (!t.reply->isFinished())
        t.loop.exec();
    t.idle.stop();
    if (!t.cancelled && !t.timedOut)
        t.takeData(progress); // anything that came with the end of the reply

    // From here on nothing processes events, so no handler can interleave with the commit.
    if (t.owner)
        t.owner->m_transfer = nullptr;
    const auto finish = [&t](DownloadResult result) {
        t.removePart();
        t.releaseTarget();
        result.bytes = t.written;
        result.httpStatus = t.httpStatus();
        return result;
    };

    if (t.cancelled)
        return finish(failure(DownloadStatus::Cancelled, QStringLiteral("下载已取消。")));
    if (t.timedOut)
        return finish(failure(DownloadStatus::Timeout, QStringLiteral("下载超时：服务器“%1”在 %2 秒内没有响应。")
                                                             .arg(url.host())
                                                             .arg((timeoutMs + 999) / 1000)));
    if (t.writeFailed)
        return finish(failure(DownloadStatus::CannotWrite,
                              QStringLiteral("无法写入文件“%1”（%2）。").arg(nativePath(t.file.fileName()), t.file.errorString())));
    // A redirect that was not followed leaves its own 3xx status behind; the reason is the error.
    const QNetworkReply::NetworkError error = t.reply->error();
    const bool redirectRefused = error == QNetworkReply::TooManyRedirectsError
                                 || error == QNetworkReply::InsecureRedirectError
                                 || error == QNetworkReply::ProtocolUnknownError;
    const int status = t.httpStatus();
    if (status != 0 && !Transfer::isSuccess(status) && !redirectRefused)
        return finish(failure(DownloadStatus::HttpError,
                              QStringLiteral("下载服务器返回错误（HTTP %1），无法下载文件。").arg(status)));
    if (error != QNetworkReply::NoError)
        return finish(networkFailure(error, t.reply->url(), t.reply->errorString()));
    if (status == 0)
        return finish(failure(DownloadStatus::Failed, QStringLiteral("下载服务器没有回答。")));
    const QVariant length = t.reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != t.written)
        return finish(failure(DownloadStatus::Failed, QStringLiteral("下载服务器中断了连接，文件没有下载完整。")));

    if (!t.file.flush() || ::fsync(t.file.handle()) != 0)
        return finish(failure(DownloadStatus::CannotWrite,
                              QStringLiteral("无法写入文件“%1”（%2）。").arg(nativePath(t.file.fileName()), t.file.errorString())));
    t.file.close();
    if (check) {
        const QString refusal = check(t.head, t.written);
        if (!refusal.isEmpty())
            return finish(failure(DownloadStatus::Rejected, refusal));
    }
    // rename(2) replaces the target in one step; QFile::rename would refuse an existing one.
    if (std::rename(QFile::encodeName(t.file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return finish(failure(DownloadStatus::CannotWrite, QStringLiteral("无法保存下载的文件“%1”。").arg(nativePath(target))));
    t.partRemoved = true; // it is the target now
    ReadCache::written(target);

    DownloadResult result;
    result.status = DownloadStatus::Ok;
    return finish(result);
}

QUrl UrlDownloader::buildUrl(const QString &base, const QStringList &components, QString *error)
{
    const auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return QUrl();
    };
    QUrl url(base.trimmed(), QUrl::StrictMode);
    if (!isHttpUrl(url))
        return refuse(QStringLiteral("下载地址“%1”无效：只能下载 http 或 https 地址。").arg(base));
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString &component = components.at(i);
        if (!ProgramFolder::isSafeComponent(component))
            return refuse(QStringLiteral("下载地址中的名称“%1”无效。").arg(component));
        if (i > 0)
            path += u'/';
        path += QString::fromLatin1(QUrl::toPercentEncoding(component));
    }
    url.setPath(path, QUrl::StrictMode);
    if (!url.isValid())
        return refuse(QStringLiteral("下载地址“%1”无效。").arg(base));
    if (error)
        error->clear();
    return url;
}

bool looksLikeMp3(const QByteArray &head, qint64 size, qint64 minSize)
{
    if (size < minSize || size < 4 || head.size() < 4)
        return false;
    const auto byte = [&head](int i) { return static_cast<unsigned char>(head.at(i)); };
    if (head.startsWith("ID3")) {
        // ID3v2.2 to 2.4: version, revision, flags, then a size in four 7-bit bytes.
        return head.size() >= 10 && size > 10 && byte(3) >= 2 && byte(3) <= 4 && byte(4) != 0xFF
               && (byte(6) | byte(7) | byte(8) | byte(9)) < 0x80;
    }
    // An MPEG audio frame header: 11 sync bits, then no reserved version, layer, bit rate
    // or sampling rate.
    return byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0 && ((byte(1) >> 3) & 3) != 1 && ((byte(1) >> 1) & 3) != 0
           && (byte(2) >> 4) != 0xF && ((byte(2) >> 2) & 3) != 3;
}

DownloadCheck mp3Check(qint64 minSize)
{
    return [minSize](const QByteArray &head, qint64 size) -> QString {
        if (!looksLikeMp3(head, size))
            return QStringLiteral("下载的文件不是有效的 MP3 声音文件。");
        if (size < minSize)
            return QStringLiteral("下载的文件太小（%1 字节），不是完整的 MP3 声音文件。").arg(size);
        return {};
    };
}
