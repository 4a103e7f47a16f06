// RTF reader: the plain text of any RTF document.
#pragma once

#include <QByteArray>
#include <QString>

namespace Rtf {

// Plain text of an RTF document: control words, groups, \'hh bytes in the document's code
// page, \uN with \ucN, skipped destinations; \par and \line as line breaks ("\r\n", as a
// rich-text box gives them); no line break added at the end.
QString toPlainText(const QByteArray &rtf);

} // namespace Rtf
