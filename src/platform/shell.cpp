// Shell: the desktop's "open" of an address, through QDesktopServices.
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace Shell {

bool openUrl(const QUrl &url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace Shell
