// No sound device, even on a machine that has one: no PipeWire or PulseAudio socket in the
// runtime folder, an ALSA configuration without devices, no sound server named and no
// session bus. The players then take the program's own fallback, the null output in real
// time, as on a machine without sound.
#pragma once

#include <QDir>
#include <QFile>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace Soundless {

struct Environment
{
    QStringList removed;
    QList<QPair<QString, QString>> set;
};

// The environment for that, its runtime folder and ALSA configuration made inside `dir`;
// empty when they cannot be made.
inline Environment environment(const QString &dir)
{
    const QString runtime = dir + QStringLiteral("/runtime");
    const QString alsaConfig = dir + QStringLiteral("/asound.conf");
    QFile empty(alsaConfig);
    if (!QDir().mkpath(runtime) || !empty.open(QIODevice::WriteOnly))
        return {};
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("PULSE_SERVER"),
             QStringLiteral("PULSE_RUNTIME_PATH"), QStringLiteral("PIPEWIRE_REMOTE"),
             QStringLiteral("PIPEWIRE_RUNTIME_DIR")},
            {{QStringLiteral("XDG_RUNTIME_DIR"), runtime}, {QStringLiteral("ALSA_CONFIG_PATH"), alsaConfig}}};
}

// For a program started by the test.
inline void apply(const Environment &environment, QProcessEnvironment &env)
{
    for (const QString &name : environment.removed)
        env.remove(name);
    for (const auto &[name, value] : environment.set)
        env.insert(name, value);
}

// For this process, before its first player is made.
inline void applyHere(const Environment &environment)
{
    for (const QString &name : environment.removed)
        qunsetenv(name.toLatin1().constData());
    for (const auto &[name, value] : environment.set)
        qputenv(name.toLatin1().constData(), value.toLocal8Bit());
}

} // namespace Soundless
