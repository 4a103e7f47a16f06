// Shell: the desktop's "open" of an address, through QDesktopServices.
#include "platform/shell.h"

#include "platform/program_folder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Shell {

bool openUrl(const QUrl &url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool openProgramFile(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return false;
    const QString root = QDir(ProgramFolder::root()).canonicalPath();
    const QString canonical = file.canonicalFilePath();
    // Both paths are canonical, so links and ".." are resolved before comparing; the added slash
    // keeps /opt/app-old/x from matching a root of /opt/app.
    if (root.isEmpty() || !canonical.startsWith(root + u'/'))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(canonical));
}

} // namespace Shell
