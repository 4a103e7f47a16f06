// The download list of a lesson's missing sounds: its own sound file, then each headword
// whose word sound the store lacks, once, in the order of first occurrence.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace DownloadList {

struct List
{
    QString text;        // "|<n>.mp3|<word>.wav|…"
    QStringList unnamed; // pieces that cannot name a file (or hold a "|"), left out
};

// `hasSound(word)` tells whether \Word\<first character>\<word>.wav exists. The pieces are
// the texts between consecutive "$" of the lesson text (the first from its second
// character); a piece is a word when it starts with a letter a-z of either case. The text
// after the last "$" is not examined.
List build(const QString &lessonText, int lessonIndex, const std::function<bool(const QString &)> &hasSound);

// Whether the word-sound store of the program folder has the word's sound: each letter
// folder is read once, and names match without regard to letter case, as the program
// folder's paths do.
class Store
{
public:
    bool has(const QString &word);

private:
    QHash<QString, QSet<QString>> m_folders; // folded letter -> folded file names
};

} // namespace DownloadList
