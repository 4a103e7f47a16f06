// The interface pictures of the Bitmap folder, drawn here: flat, a few colours.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct InterfacePicture
{
    QString fileName;
    QByteArray bytes; // in the format its extension names (ico, gif, jpg, bmp)
};

QVector<InterfacePicture> makeInterfacePictures();
