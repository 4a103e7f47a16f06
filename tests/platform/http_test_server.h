// A small HTTP (or HTTPS) server on 127.0.0.1 for download tests: canned answers by path,
// served on the test's thread by whatever event loop runs (the downloader's own).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace TestHttp {

// One canned answer of the test server.
struct Answer
{
    QByteArray status = "200 OK";
    QByteArray contentType = "audio/mpeg";
    QByteArray body;
    QByteArray extraHeaders;  // whole header lines, each ending in "\r\n"
    qint64 contentLength = -1; // -1: the body's size; larger: the body is cut off
    int chunkSize = 0;         // 0: the body at once; else chunks of this size ...
    int chunkIntervalMs = 0;   // ... this far apart
    bool reply = true;         // false: read the request and never answer
    bool closeAtEnd = true;    // false: keep the connection open after the last byte
};

inline QByteArray mp3Body(qsizetype size)
{
    QByteArray body("ID3\x04\x00\x00\x00\x00\x02\x01", 10);
    while (body.size() < size)
        body.append(char(body.size() % 251));
    return body.left(size);
}

inline QByteArray frameBody(qsizetype size)
{
    QByteArray body("\xFF\xFB\x90\x64", 4);
    body.append(QByteArray(size - body.size(), '\x55'));
    return body;
}

const QByteArray htmlPage = "<!DOCTYPE html><html><head><title>Not here</title></head><body>"
                            + QByteArray(20000, ' ') + "</body></html>";

// A self-signed certificate for 127.0.0.1, which a client checking certificates must refuse.
const char testKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgMHHzzvSRNH3rw54G
ISJdoV8C6b4TCf+WqIXHwk0M9YmhRANCAAR4YVk3h2ccklpXFEdq0U+2D3+CnW3E
pYRSy1Ugwc7swM1gL8tzlGKWYV6X6bwP26JY6ZMFIAuwiJ5EVBlQX2Z/
-----END PRIVATE KEY-----
)";
const char testCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUQCpgx1DLPCo31U+FC8PsdYKaBlcwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNTE5MDEwMVoYDzIxMjYxMTIx
MTkwMTAxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAR4YVk3h2ccklpXFEdq0U+2D3+CnW3EpYRSy1Ugwc7swM1gL8tzlGKW
YV6X6bwP26JY6ZMFIAuwiJ5EVBlQX2Z/o2QwYjAdBgNVHQ4EFgQUYFqulmFC4ao2
hFvVaajL7UV2o1wwHwYDVR0jBBgwFoAUYFqulmFC4ao2hFvVaajL7UV2o1wwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQDAi7mSOsR9iLkofoqfUmPF/rrBknstb58isbgHgBSXeAIgceCmDjhx5DnkKNOV
MbSDlv/ZwYSyKqfP6HBP6l5xmL4=
-----END CERTIFICATE-----
)";

// Serves canned answers by request path (as sent, percent-encoded); 404 for the rest.
// It runs on the test's thread and is served by the downloader's own event loop.
class TestServer
{
public:
    explicit TestServer(bool tls = false)
    {
        if (tls) {
            auto *server = new QSslServer;
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(QByteArray(testCertificate)));
            config.setPrivateKey(QSslKey(QByteArray(testKey), QSsl::Ec));
            server->setSslConfiguration(config);
            m_server.reset(server);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        m_server->listen(QHostAddress::LocalHost);
    }

    QString base() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/download/")
            .arg(qobject_cast<QSslServer *>(m_server.get()) ? "https" : "http")
            .arg(m_server->serverPort());
    }
    QUrl url(const QByteArray &path) const { return QUrl::fromEncoded(base().toLatin1() + path); }
    void route(const QByteArray &path, const Answer &answer) { m_answers.insert("/download/" + path, answer); }
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket)
    {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            if (request->contains("\r\n\r\n"))
                return;
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            const QByteArray path = request->left(request->indexOf("\r\n")).split(' ').value(1);
            m_requests.append(path);
            Answer notFound;
            notFound.status = "404 Not Found";
            notFound.contentType = "text/html";
            notFound.body = "<html><body>404 Not Found</body></html>";
            answer(socket, m_answers.value(path, notFound));
        });
    }

    static void answer(QTcpSocket *socket, const Answer &a)
    {
        if (!a.reply)
            return;
        const qint64 length = a.contentLength >= 0 ? a.contentLength : a.body.size();
        socket->write("HTTP/1.1 " + a.status + "\r\nContent-Type: " + a.contentType
                      + "\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n"
                      + a.extraHeaders + "\r\n");
        if (a.chunkSize <= 0) {
            socket->write(a.body);
            if (a.closeAtEnd)
                socket->disconnectFromHost();
            return;
        }
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, a] {
            socket->write(a.body.mid(*sent, a.chunkSize));
            *sent += a.chunkSize;
            if (*sent >= a.body.size()) {
                timer->stop();
                if (a.closeAtEnd)
                    socket->disconnectFromHost();
            }
        });
        timer->start(a.chunkIntervalMs);
    }

    std::unique_ptr<QTcpServer> m_server;
    QHash<QByteArray, Answer> m_answers;
    QList<QByteArray> m_requests;
};

} // namespace TestHttp
