// ChineseFonts: simplified Chinese asked of the font configuration.
#include "platform/chinese_fonts.h"

#include <QByteArray>
#include <QtGlobal>

namespace ChineseFonts {

void preferSimplified()
{
    if (qEnvironmentVariableIsEmpty("FC_LANG"))
        qputenv("FC_LANG", QByteArrayLiteral("zh-cn"));
}

} // namespace ChineseFonts
