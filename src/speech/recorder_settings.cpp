// RecorderSettings: reading, checking and writing the recorder's format.
#include "speech/recorder_settings.h"

#include <QFile>
#include <QSettings>

namespace {

constexpr const char *Application = "AudioRecorder";

QSettings store()
{
    return QSettings(QStringLiteral("Quorlen"), QString::fromLatin1(Application));
}

// A whole number from a stored text, or `fallback` when it is none or outside [low, high].
int number(const QSettings &settings, const char *key, int fallback, int low, int high, bool *changed)
{
    const QVariant value = settings.value(QString::fromLatin1(key));
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    if (!value.isValid())
        *changed = true;
    else if (!ok || n < low || n > high)
        *changed = true;
    else
        return n;
    return fallback;
}

} // namespace

bool RecorderSettings::usable(const WaveFormat &format)
{
    return format.sampleRate >= 6000 && format.sampleRate <= 48000 && (format.channels == 1 || format.channels == 2)
        && (format.bitsPerSample == 8 || format.bitsPerSample == 16);
}

RecorderSettings RecorderSettings::read()
{
    const RecorderSettings defaults;
    RecorderSettings values;
    bool changed = false;
    {
        QSettings settings = store();
        settings.beginGroup(QStringLiteral("StartUp"));
        values.Rate = number(settings, "Rate", defaults.Rate, 6000, 48000, &changed);
        values.Channels = number(settings, "Channels", defaults.Channels, 1, 2, &changed);
        values.Resolution = number(settings, "Resolution", defaults.Resolution, 8, 16, &changed);
        if (values.Resolution != 8 && values.Resolution != 16) {
            values.Resolution = defaults.Resolution;
            changed = true;
        }
        const QVariant name = settings.value(QStringLiteral("WaveFileName"));
        if (name.isValid())
            values.WaveFileName = name.toString();
        else
            changed = true;
        const QString save = settings.value(QStringLiteral("WaveAutomaticSave")).toString();
        if (save.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            values.WaveAutomaticSave = true;
        else if (save.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            values.WaveAutomaticSave = false;
        else
            changed = true;
    }
    if (changed)
        values.write();
    return values;
}

void RecorderSettings::write() const
{
    QSettings settings = store();
    settings.beginGroup(QStringLiteral("StartUp"));
    settings.setValue(QStringLiteral("Rate"), QString::number(Rate));
    settings.setValue(QStringLiteral("Channels"), QString::number(Channels));
    settings.setValue(QStringLiteral("Resolution"), QString::number(Resolution));
    settings.setValue(QStringLiteral("WaveFileName"), WaveFileName);
    settings.setValue(QStringLiteral("WaveAutomaticSave"), WaveAutomaticSave ? QStringLiteral("True") : QStringLiteral("False"));
    settings.sync();
}

WaveFormat RecorderSettings::engine1Format(const QString &path)
{
    QFile file(path);
    WaveFormat format;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly) && WavePcm::readFormat(file.read(4096), &format)
        && usable(format))
        return format;
    return RecorderSettings().format();
}
