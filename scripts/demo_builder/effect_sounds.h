// The effect sounds of SETTING\Sound: short, soft tones and clicks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct EffectSound
{
    QString fileName;
    QByteArray wav;
};

// Every effect sound the program plays, synthesised as 16-bit mono WAV at 44.1 kHz.
QVector<EffectSound> makeEffectSounds();
