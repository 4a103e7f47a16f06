// RTF and formatted text documents: what the rich-text box shows and saves.
#pragma once

#include <QByteArray>
#include <QString>

class QFont;
class QTextDocument;

namespace Rtf {

// Replaces the document's content by the RTF document's text with its formatting: bold,
// italic, underline, font, size, colour, alignment and bulleted paragraphs. Paragraphs
// are blocks; the text of the blocks joined by "\r\n" is Rtf::toPlainText's text.
void toDocument(const QByteArray &rtf, QTextDocument &document);

// The document as RTF (\ansicpg936, text escaped as Rtf::fromPlainText does): the
// formatting above, fonts and sizes not set on a run written as the document's default
// font. Its plain text is the blocks' text joined by "\r\n".
QByteArray fromDocument(const QTextDocument &document);

// Unformatted text in one font, in the same form.
QByteArray fromText(const QString &text, const QFont &font);

} // namespace Rtf
