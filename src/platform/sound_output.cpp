// SoundOutput: what the players share about the desktop's sound output.
#include "platform/sound_output.h"

#include <QFileInfo>
#include <QMetaObject>

#include <cstdio>

SoundOutput &SoundOutput::instance()
{
    static SoundOutput output;
    return output;
}

void SoundOutput::keepServersFromStarting()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // libpulse never autospawns once a server is named. Where a server listens already
    // nothing would be started, and the user's own choice of server stays untouched;
    // otherwise the server named is the user's usual socket, so a connection fails at
    // once instead of starting a daemon.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return;
    QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (runtime.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse");
    const QString systemSocket = QStringLiteral("/run/pulse/native");
    const QString userSocket = runtime.isEmpty() ? QString() : runtime + QStringLiteral("/native");
    if (QFileInfo::exists(systemSocket) || (!userSocket.isEmpty() && QFileInfo::exists(userSocket)))
        return;
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1").arg(userSocket.isEmpty() ? systemSocket : userSocket).toLocal8Bit());
}

void SoundOutput::reportMissing()
{
    SoundOutput &output = instance();
    if (output.m_reported)
        return;
    output.m_reported = true;
    std::fprintf(stderr, "Quorlen: %s\n", missingMessage().toUtf8().constData());
    // Queued: a player reports from inside its own event handling.
    QMetaObject::invokeMethod(&output, [&output] { Q_EMIT output.missing(missingMessage()); }, Qt::QueuedConnection);
}

QString SoundOutput::missingMessage()
{
    return QStringLiteral("未找到可用的声音输出设备，程序将以静音方式继续播放。");
}
