// UrlDownloader against a small HTTP server on 127.0.0.1, with real files in a temporary folder.
#include "platform/url_downloader.h"

#include "platform/http_test_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace TestHttp;

// Drives blocking downloads against an in-process server and compares the result, the folder's
// contents and the requests that reached the server. A test routes an Answer to a path, calls
// download() with a target in the temporary folder, and the call runs an event loop until the
// transfer ends, so the progress callbacks and timers set up beforehand run inside it. The rule
// checked throughout is that the target changes only on success and that no part file stays
// behind. The address builder and the MP3 check are tested on plain values, without a server.
class DownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_TRUE(m_server.requests().isEmpty());
    }

    QString file(const QString &name) const { return m_tmp.path() + "/" + name; }
    // Hidden and system entries are listed too, so a leftover part file shows up whatever its
    // name. QDir sorts by name by default, which lets tests compare the list directly.
    QStringList entries() const
    {
        return QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. The file closes
    // when f goes out of scope, so its bytes are on disk before a download starts.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file and an empty one both read as empty bytes, so tests that expect no file also
    // look at entries().
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A body that takes about four seconds, so only a cancel or a timeout ends it early.
    static Answer slowAnswer()
    {
        Answer a;
        a.body = mp3Body(200000);
        // 200000 bytes in pieces of 1000 are 200 pieces, and 200 times 20 ms gives 4 s.
        a.chunkSize = 1000;
        a.chunkIntervalMs = 20;
        return a;
    }

    QTemporaryDir m_tmp;
    TestServer m_server;
    // Tests write these bytes to the target first. Finding them unchanged afterwards proves that a
    // failed transfer never touched the file.
    const QByteArray m_old = "the sound that was there before";
};

TEST_F(DownloadTest, TargetIsReplacedOnlyByACompleteAcceptedBody)
{
    struct Row
    {
        const char *name;
        Answer answer;
        qint64 minMp3Size; // -1: no check
        DownloadStatus status;
        int httpStatus;
        const char *errorPart; // a segment of the error text
    };
    // The redirect leads to real.mp3, while the loop answer leads back to loop.mp3 itself. Both
    // destinations are routed here because the row loop below only routes the path made from a
    // row's own name.
    Answer redirect;
    redirect.status = "302 Found";
    redirect.contentType = "text/html";
    redirect.extraHeaders = "Location: /download/real.mp3\r\n";
    Answer loop = redirect;
    loop.extraHeaders = "Location: /download/loop.mp3\r\n";
    Answer real;
    real.body = mp3Body(15000);
    m_server.route("real.mp3", real);
    m_server.route("loop.mp3", loop);

    Answer id3;
    id3.body = mp3Body(12000);
    Answer frames;
    frames.body = frameBody(12000);
    // One byte below the 10000 minimum used in the table, with a valid head, so only the size can
    // cause the rejection.
    Answer shortMp3;
    shortMp3.body = mp3Body(9999);
    Answer html;
    html.contentType = "text/html";
    html.body = htmlPage;
    Answer notFound;
    notFound.status = "404 Not Found";
    notFound.contentType = "text/html";
    notFound.body = htmlPage;
    Answer serverError;
    serverError.status = "500 Internal Server Error";
    // The body would pass the MP3 check, so this row shows that the HTTP status alone is enough to
    // refuse it.
    serverError.body = mp3Body(12000);
    Answer cutOff;
    cutOff.body = mp3Body(5000);
    // Announces 20000 bytes but sends 5000. The status is still 200, so the shortfall can only be
    // noticed by comparing the length received with the length announced.
    cutOff.contentLength = 20000;
    Answer empty;
    empty.status = "200 OK";

    const Row rows[] = {
        {"id3", id3, 10000, DownloadStatus::Ok, 200, ""},
        {"frames", frames, 10000, DownloadStatus::Ok, 200, ""},
        {"unchecked html", html, -1, DownloadStatus::Ok, 200, ""},
        {"short", shortMp3, 10000, DownloadStatus::Rejected, 200, "太小"},
        {"html", html, 10000, DownloadStatus::Rejected, 200, "不是有效的 MP3 声音文件"},
        {"empty", empty, 10000, DownloadStatus::Rejected, 200, "不是有效的 MP3 声音文件"},
        {"not found", notFound, -1, DownloadStatus::HttpError, 404, "HTTP 404"},
        {"server error", serverError, 10000, DownloadStatus::HttpError, 500, "HTTP 500"},
        {"redirect", redirect, 10000, DownloadStatus::Ok, 200, ""},
        {"redirect loop", loop, 10000, DownloadStatus::Failed, 302, "重定向"},
        {"cut off", cutOff, 10000, DownloadStatus::Failed, 200, "没有下载完整"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The row name becomes the path: "redirect loop" is served as redirect_loop.mp3, which is
        // not the loop.mp3 it is sent on to.
        const QByteArray path = QByteArray(row.name).replace(' ', '_') + ".mp3";
        m_server.route(path, row.answer);
        const QString target = file("1.mp3");
        write(target, m_old);
        // A stale part file must neither block the new transfer nor leak into its bytes. The
        // folder listing at the end of the round shows that it is gone after success and failure
        // alike.
        write(UrlDownloader::partPath(target), "left over from a crash");

        UrlDownloader downloader;
        const DownloadResult result = downloader.download(m_server.url(path), target, {},
                                                          row.minMp3Size < 0 ? DownloadCheck() : mp3Check(row.minMp3Size));
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.httpStatus, row.httpStatus);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(row.errorPart))) << result.error.toStdString();
        EXPECT_EQ(result.ok(), result.error.isEmpty());
        // A failure must leave the old bytes. The redirect row gets the body of real.mp3, since
        // its own answer only points there; other successes get the body of their row.
        const QByteArray expected = !result.ok() ? m_old : path == "redirect.mp3" ? real.body : row.answer.body;
        EXPECT_EQ(read(target), expected);
        EXPECT_EQ(entries(), QStringList{"1.mp3"});
    }
}

TEST_F(DownloadTest, ProgressRisesToTheTotalWhileOtherEventsRun)
{
    Answer a;
    a.body = mp3Body(40000);
    // 40000 bytes in pieces of 4000 make 10 pieces, 10 ms apart, so the transfer lasts roughly 100
    // ms. The 5 ms timer can then tick many times, but only if download() keeps the event loop
    // running while it waits.
    a.chunkSize = 4000;
    a.chunkIntervalMs = 10;
    m_server.route("1.mp3", a);

    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&ticks] { ++ticks; });
    other.start(5);

    QList<std::pair<qint64, qint64>> reports;
    UrlDownloader downloader;
    const DownloadResult result = downloader.download(m_server.url("1.mp3"), file("1.mp3"), [&](qint64 done, qint64 total) {
        EXPECT_TRUE(downloader.isBusy());
        reports.append({done, total});
        return DownloadAnswer::Continue;
    });
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_FALSE(downloader.isBusy());
    EXPECT_EQ(result.bytes, 40000);
    // Pieces may arrive merged, so fewer reports than the 10 pieces are accepted. Two neighbouring
    // reports may also carry the same count; it just must not fall.
    ASSERT_GE(reports.size(), 3);
    for (qsizetype i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].first, reports[i - 1].first);
    // A first report below the total shows that progress comes during the transfer and not just
    // once at its end.
    EXPECT_LT(reports.first().first, 40000);
    EXPECT_EQ(reports.last().first, 40000);
    for (const auto &report : reports)
        EXPECT_EQ(report.second, 40000);
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(read(file("1.mp3")), a.body);
}

TEST_F(DownloadTest, CancelLeavesNoFileAndTheOldTargetWhole)
{
    m_server.route("1.mp3", slowAnswer());
    const QString target = file("1.mp3");
    const QString part = UrlDownloader::partPath(target);
    // The three ways to stop are the callback's answer, abort() from a timer, and deleting the
    // downloader while its download() is still on the stack. Each is tried with and without an old
    // target, six rounds in all.
    enum class Way { FromProgress, Abort, Destroy };
    for (const Way way : {Way::FromProgress, Way::Abort, Way::Destroy}) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "way " << int(way) << (existing ? " over an old file" : " no old file"));
            QFile::remove(target);
            if (existing)
                write(target, m_old);

            auto downloader = std::make_unique<UrlDownloader>();
            // Both flags start at the value that fails the checks below, so a callback or timer
            // that never ran cannot pass unnoticed.
            bool partWhileRunning = false;
            bool partAfterCancel = true;
            DownloadProgress progress = [&](qint64 done, qint64) {
                partWhileRunning = QFile::exists(part);
                // With pieces of 1000 bytes sent every 20 ms, 3000 bytes are in after about 60 ms,
                // well before the 150 ms timer fires.
                return way == Way::FromProgress && done >= 3000 ? DownloadAnswer::Abort : DownloadAnswer::Continue;
            };
            // The lambda looks for the part file right after abort() or the destructor returns, so
            // the removal has to happen within that call and not on a later turn of the loop. It
            // holds references to this round's locals and must fire before they go.
            QTimer::singleShot(150, [&] {
                if (way == Way::Abort)
                    downloader->abort();
                else if (way == Way::Destroy)
                    downloader.reset();
                partAfterCancel = QFile::exists(part);
            });
            QElapsedTimer clock;
            clock.start();
            // In the Destroy round the downloader is gone before this call returns, yet a complete
            // Cancelled result is still expected from it.
            const DownloadResult result = downloader->download(m_server.url("1.mp3"), target, progress);
            EXPECT_LT(clock.elapsed(), 2000);
            EXPECT_EQ(result.status, DownloadStatus::Cancelled);
            EXPECT_EQ(result.error, QStringLiteral("下载已取消。"));
            EXPECT_TRUE(partWhileRunning);
            // A transfer cancelled from progress ends before the timer has fired, so
            // partAfterCancel still holds its starting value and says nothing yet.
            if (way != Way::FromProgress) {
                EXPECT_FALSE(partAfterCancel);
            }
            EXPECT_EQ(entries(), existing ? QStringList{"1.mp3"} : QStringList{});
            EXPECT_EQ(read(target), existing ? m_old : QByteArray());
            // The pointer is null after the Destroy round, hence the test before the call.
            EXPECT_EQ(downloader && downloader->isBusy(), false);
            QTest::qWait(200); // the timer of a transfer cancelled from progress goes by here
        }
    }
}

// Both refused calls are made from inside the progress callback of a running transfer. One reuses
// the busy downloader with a new target, the other uses a free downloader with the busy target, so
// the target must be guarded across objects.
TEST_F(DownloadTest, SecondTransferOfTheSameDownloaderOrTargetIsRefused)
{
    Answer a;
    a.body = mp3Body(30000);
    a.chunkSize = 5000;
    a.chunkIntervalMs = 10;
    m_server.route("1.mp3", a);
    m_server.route("2.mp3", a);

    UrlDownloader downloader;
    UrlDownloader other;
    DownloadResult again, sameTarget;
    bool asked = false;
    const DownloadResult result = downloader.download(m_server.url("1.mp3"), file("1.mp3"), [&](qint64, qint64) {
        // The callback runs several times; the flag makes the nested attempts happen once.
        if (!asked) {
            asked = true;
            again = downloader.download(m_server.url("2.mp3"), file("2.mp3"));
            sameTarget = other.download(m_server.url("2.mp3"), file("1.mp3"));
        }
        return DownloadAnswer::Continue;
    });
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(again.status, DownloadStatus::Busy);
    EXPECT_EQ(sameTarget.status, DownloadStatus::Busy);
    EXPECT_FALSE(again.error.isEmpty());
    // The single request shows that the refused calls were turned away before contacting the
    // server.
    EXPECT_EQ(m_server.requests(), QList<QByteArray>{"/download/1.mp3"});
    EXPECT_EQ(entries(), QStringList{"1.mp3"});

    // Once it has ended, the same downloader takes the next transfer.
    EXPECT_TRUE(downloader.download(m_server.url("2.mp3"), file("2.mp3")).ok());
    EXPECT_EQ(entries(), (QStringList{"1.mp3", "2.mp3"}));
}

TEST_F(DownloadTest, SilentServerTimesOut)
{
    Answer stalled = slowAnswer();
    // The stalled answer sends 3000 of 100000 announced bytes and keeps the connection open, so
    // silence in the middle of a body must time out too. The mute answer covers a server that
    // never replies at all.
    stalled.chunkSize = 0;
    stalled.body = mp3Body(3000);
    stalled.contentLength = 100000;
    stalled.closeAtEnd = false;
    Answer mute;
    mute.reply = false;
    m_server.route("stalled.mp3", stalled);
    m_server.route("mute.mp3", mute);
    for (const QByteArray path : {"stalled.mp3", "mute.mp3"}) {
        SCOPED_TRACE(path.constData());
        write(file("1.mp3"), m_old);
        UrlDownloader downloader;
        downloader.setTimeout(300);
        QElapsedTimer clock;
        clock.start();
        const DownloadResult result = downloader.download(m_server.url(path), file("1.mp3"));
        EXPECT_LT(clock.elapsed(), 3000);
        // The lower limit is 50 ms under the 300 ms timeout to allow for coarse timers; it proves
        // that the wait really took place and the call did not fail at once.
        EXPECT_GE(clock.elapsed(), 250);
        EXPECT_EQ(result.status, DownloadStatus::Timeout);
        EXPECT_TRUE(result.error.contains(QStringLiteral("超时"))) << result.error.toStdString();
        EXPECT_EQ(read(file("1.mp3")), m_old);
        EXPECT_EQ(entries(), QStringList{"1.mp3"});
    }
}

TEST_F(DownloadTest, ChineseAndBlankPathComponentsArriveEncoded)
{
    Answer a;
    a.body = mp3Body(12000);
    // The route is given in its encoded form, the blank as %20, because the request arrives at the
    // server in that form.
    m_server.route("%E6%96%B0%E6%A6%82%E5%BF%B5%20%E8%8B%B1%E8%AF%AD/12.mp3", a);
    QString error;
    const QUrl url = UrlDownloader::buildUrl(m_server.base(), {QStringLiteral("新概念 英语"), QStringLiteral("12.mp3")}, &error);
    ASSERT_TRUE(url.isValid()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const DownloadResult result = UrlDownloader().download(url, file("12.mp3"), {}, mp3Check(10000));
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(m_server.requests(), QList<QByteArray>{"/download/%E6%96%B0%E6%A6%82%E5%BF%B5%20%E8%8B%B1%E8%AF%AD/12.mp3"});
    EXPECT_EQ(read(file("12.mp3")), a.body);
}

TEST(DownloadUrl, OnlyHttpBasesAndPlainNamesMakeAnAddress)
{
    struct Row
    {
        const char *base;
        QStringList components;
        const char *expected; // empty: refused
    };
    // A base works with or without its final slash, blanks around it are dropped, and an existing
    // %20 is not encoded again. Components are literal names: "#" becomes %23 and "%41" becomes
    // %2541, so neither can change the address's structure. Other schemes, a missing host, "..",
    // an empty component and either kind of slash are refused.
    const Row rows[] = {
        {"http://mirror.example/download/", {"xgn1", "12.mp3"}, "http://mirror.example/download/xgn1/12.mp3"},
        {"https://mirror.example/download", {"xgn1", "1.mp3"}, "https://mirror.example/download/xgn1/1.mp3"},
        {" http://mirror.example:8080/a%20b/ ", {"x y"}, "http://mirror.example:8080/a%20b/x%20y"},
        {"http://mirror.example/download/", {"a#b?c", "%41.mp3"}, "http://mirror.example/download/a%23b%3Fc/%2541.mp3"},
        {"ftp://mirror.example/download/", {"xgn1"}, ""},
        {"file:///etc/", {"passwd"}, ""},
        {"mirror.example/download/", {"xgn1"}, ""},
        {"http:///download/", {"xgn1"}, ""},
        {"http://mirror.example/download/", {".."}, ""},
        {"http://mirror.example/download/", {"xgn1", ""}, ""},
        {"http://mirror.example/download/", {"a/b"}, ""},
        {"http://mirror.example/download/", {"a\\b"}, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.base);
        // Starts filled so that a successful build has to clear it.
        QString error = "stale";
        const QUrl url = UrlDownloader::buildUrl(QString::fromUtf8(row.base), row.components, &error);
        EXPECT_EQ(url.toEncoded(), QByteArray(row.expected));
        EXPECT_EQ(error.isEmpty(), url.isValid());
    }
}

TEST_F(DownloadTest, UnusableAddressOrFolderFailsBeforeAnyRequest)
{
    struct Row
    {
        const char *name;
        QUrl url;
        QString target;
        DownloadStatus status;
    };
    // The last row has a usable address, so an empty request list at the end means the target is
    // tried before the network. The empty folder listing shows that the missing folders are not
    // created either.
    const Row rows[] = {
        {"file address", QUrl("file:///etc/hostname"), file("1.mp3"), DownloadStatus::InvalidUrl},
        {"ftp address", QUrl("ftp://127.0.0.1/download/1.mp3"), file("1.mp3"), DownloadStatus::InvalidUrl},
        {"missing folder", m_server.url("1.mp3"), file("Sound/新概念/1.mp3"), DownloadStatus::CannotWrite},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DownloadResult result = UrlDownloader().download(row.url, row.target);
        EXPECT_EQ(result.status, row.status);
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_EQ(entries(), QStringList{});
}

TEST_F(DownloadTest, UnreachableServerReportsTheNetwork)
{
    // Listening and closing again yields a port that was free a moment ago, so that connecting to
    // it is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const DownloadResult result
        = UrlDownloader().download(QUrl(QStringLiteral("http://127.0.0.1:%1/download/1.mp3").arg(port)), file("1.mp3"));
    EXPECT_EQ(result.status, DownloadStatus::NoNetwork);
    EXPECT_TRUE(result.error.contains(QStringLiteral("网络"))) << result.error.toStdString();
    EXPECT_EQ(entries(), QStringList{});
}

TEST_F(DownloadTest, UntrustedCertificateIsRefused)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    TestServer server(true);
    Answer a;
    a.body = mp3Body(12000);
    server.route("1.mp3", a);
    const DownloadResult result = UrlDownloader().download(server.url("1.mp3"), file("1.mp3"));
    EXPECT_EQ(result.status, DownloadStatus::Failed);
    EXPECT_TRUE(result.error.contains(QStringLiteral("证书"))) << result.error.toStdString();
    // No request arrives, so the certificate is judged during the handshake, before the path is
    // sent.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(entries(), QStringList{});
}

TEST(Mp3Check, HeadMustBeAnId3TagOrAFrameHeader)
{
    struct Row
    {
        const char *name;
        QByteArray head;
        qint64 size;
        qint64 minSize;
        bool mp3;
    };
    // Heads with zero bytes are given an explicit length, as a plain literal would end at the
    // first zero. The size limit is inclusive: 10000 passes and 9999 does not. The four bad frame
    // rows each change one byte of the good FF FB 90 64: EB for the version, F9 for the layer, F0
    // for the bit rate, 9C for the sampling rate.
    const Row rows[] = {
        {"id3v2.3", QByteArray("ID3\x03\x00\x00\x00\x00\x10\x7F", 10), 20000, 10000, true},
        {"id3v2.4", QByteArray("ID3\x04\x00\x40\x00\x01\x02\x03", 10), 10000, 10000, true},
        {"id3 too small", QByteArray("ID3\x04\x00\x40\x00\x01\x02\x03", 10), 9999, 10000, false},
        {"id3 bad version", QByteArray("ID3\x09\x00\x00\x00\x00\x00\x00", 10), 20000, 0, false},
        {"id3 bad size byte", QByteArray("ID3\x03\x00\x00\x00\x80\x00\x00", 10), 20000, 0, false},
        {"id3 header cut", QByteArray("ID3\x03\x00", 5), 20000, 0, false},
        {"mpeg1 layer 3", QByteArray("\xFF\xFB\x90\x64", 4), 20000, 0, true},
        {"mpeg2 layer 3", QByteArray("\xFF\xF3\x48\xC4", 4), 20000, 0, true},
        {"mpeg2.5", QByteArray("\xFF\xE3\x18\xC4", 4), 20000, 0, true},
        {"reserved version", QByteArray("\xFF\xEB\x90\x64", 4), 20000, 0, false},
        {"reserved layer", QByteArray("\xFF\xF9\x90\x64", 4), 20000, 0, false},
        {"bad bit rate", QByteArray("\xFF\xFB\xF0\x64", 4), 20000, 0, false},
        {"reserved sampling rate", QByteArray("\xFF\xFB\x9C\x64", 4), 20000, 0, false},
        {"html", "<!DOCTYPE html><html>", 20000, 0, false},
        {"wave", "RIFF\x24\x00\x00\x00WAVEfmt ", 20000, 0, false},
        {"empty", "", 0, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(looksLikeMp3(row.head, row.size, row.minSize), row.mp3);
    }
    // The function mp3Check() returns gives an error text, empty when the file is accepted. These
    // lines reuse the first row's head, so that row must stay a valid one.
    EXPECT_TRUE(mp3Check(10000)(rows[0].head, 10000).isEmpty());
    EXPECT_EQ(mp3Check(10000)("<html>", 20000), QStringLiteral("下载的文件不是有效的 MP3 声音文件。"));
    EXPECT_FALSE(mp3Check(10000)(rows[0].head, 9999).isEmpty());
}

} // namespace
