// RTF writer: documents of the kind a rich-text box saves.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Rtf {

// An RTF document (\ansicpg936) whose plain text reads back exactly as the text: GBK
// characters as \'hh byte pairs, characters outside GBK as \uN with a "?" fallback.
QByteArray fromPlainText(const QString &text);

// The body form of text, as fromPlainText writes it between header and trailer: escapes,
// \'hh pairs for GBK, \uN with a "?" fallback (\uc1), line breaks as \par.
void appendText(QByteArray &out, QStringView text);

} // namespace Rtf
