// RTF writer: documents of the kind a rich-text box saves.
#pragma once

#include <QByteArray>
#include <QString>

namespace Rtf {

// An RTF document (\ansicpg936) whose plain text reads back exactly as the text: GBK
// characters as \'hh byte pairs, characters outside GBK as \uN with a "?" fallback.
QByteArray fromPlainText(const QString &text);

} // namespace Rtf
