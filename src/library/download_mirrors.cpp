// The download mirrors' settings file.
#include "library/download_mirrors.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QStringList>

// Turns the settings text into two trimmed base addresses by line position; a missing line gives
// an empty address, so an empty text leaves on() false.
DownloadMirrors DownloadMirrors::parse(const QString &text)
{
    QString normalised = text;
    // CRLF must go first: replacing "\r" first would turn it into two breaks and push the second
    // address to a third line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');
    DownloadMirrors mirrors;
    mirrors.MirrorBase1 = lines.value(0).trimmed();
    mirrors.MirrorBase2 = lines.value(1).trimmed();
    return mirrors;
}

DownloadMirrors DownloadMirrors::read()
{
    return parse(FileIo::readText(ProgramFolder::path(u"\\SETTING\\DownloadServer.dat")));
}
