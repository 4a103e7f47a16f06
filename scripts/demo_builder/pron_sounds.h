// The phonetic chart's sounds: each symbol spoken by espeak-ng from its phoneme input (it
// takes no IPA), checked against the symbol by espeak-ng's own IPA output, as MP3.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>


struct PronSound
{
    QString fileName; // a file of the folder \SETTING\Sound\pron
    QByteArray mp3;
};

// The 48 files of the chart, or false with a message naming the symbol that failed. Each
// is kept in `cacheFolder` under a name made from its phoneme input, so that a rebuild
// re-uses it.
bool makePronSounds(const QString &cacheFolder, QVector<PronSound> *out, QString *error);
