// Phrase splitting: a phrase token of a sentence record ("look at", "well-known") replaced
// by one word token per part, with the separator as a token of its own between them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace PhraseSplit {

// Where a surface form splits: the separator (a hyphen when the surface holds one, else a
// blank) and its first two positions from 1 (pos2 0 when there is no second).
struct Cut
{
    QChar separator;
    qsizetype pos1 = 0;
    qsizetype pos2 = 0;
    QString a; // before the first separator
    QString b; // between the first and the second (to the end without a second)
    QString c; // after the second, further separators included; empty without a second
};

// The cut of a surface form; empty when it holds neither a blank nor a hyphen.
std::optional<Cut> cut(const QString &surface);

// The record with every token "<surface>$<head>$$$$$" of its English field replaced by the
// part tokens, each "<part>$<head of the part>$$$$$" (heads from `partHeads`, one per part;
// a missing one is empty). When no token is the unmarked phrase, the marked one
// ("<surface>$<head>$◆$$$$") is taken instead; the parts are unmarked either way. A
// surface that does not split, or a record holding neither token, comes back unchanged.
QString split(const QString &record, const QString &surface, const QString &head, const QStringList &partHeads);

} // namespace PhraseSplit
