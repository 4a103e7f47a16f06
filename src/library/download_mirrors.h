// The two download mirrors of the lesson sounds, a setting of the installation:
// \SETTING\DownloadServer.dat holds the first mirror's base address on its first line and
// the second mirror's on its second (http or https addresses of a folder). A missing or
// empty file turns the downloads off.
#pragma once

#include <QString>

struct DownloadMirrors
{
    QString MirrorBase1; // empty when not set
    QString MirrorBase2;

    bool on() const { return !MirrorBase1.isEmpty() || !MirrorBase2.isEmpty(); }

    // Reads \SETTING\DownloadServer.dat of the program folder.
    static DownloadMirrors read();
    // The same from the text of such a file: blanks around a line are dropped.
    static DownloadMirrors parse(const QString &text);
};
