// BatchText: a pasted text of the batch add cut into its English and Chinese pairs.
#pragma once

#include "selfbuilt/sentence_encoder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace BatchText {

// False when the text has no line break (CR LF) and no "*": the format the batch refuses.
bool hasLines(const QString &pasted);

// The lines of the text: spaces taken off both ends of the whole text, every line break
// (CR LF, or LF alone) and "*" a separator, and any run of empty lines one separator. A
// line of spaces is a line; a CR without LF stays inside its line.
QStringList lines(const QString &pasted);

// The lines paired in order, English first when `englishFirst`. An odd last line comes
// alone: the box of the other language then holds `otherBox` when no pair came before
// it, else nothing.
QList<SentenceEncoder::Texts> pairs(const QStringList &lines, bool englishFirst,
                                    const SentenceEncoder::Texts &otherBox);

} // namespace BatchText
