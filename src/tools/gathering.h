// The word-sound and dictionary gathering of one sentence: for each word its sound and
// entry text copied into the program's stores where missing (a phrase's parts: over what
// the stores hold), its dictionary entry (and those of a phrase's parts) added to the
// extract, and a report line when the dictionary has no meaning for it.
#pragma once

#include "words/word_dictionary.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace Gathering {

// What the dictionary says of a word: the card's word (the dictionary's spelling when
// found), phonetic and meaning ("暂无解释" when not found).
struct Card
{
    bool found = false;
    QString word;
    QString phonetic;
    QString meaning;
};
Card lookUp(const WordDictionaryText &dictionary, const QString &headword);

// The headwords of the word tokens of a record's English field whose surface starts with
// a letter a-z of either case, in order.
QStringList sentenceHeadwords(const QString &record);

// The extract file's entries and the report's words as a run finds them.
struct Known
{
    QSet<QString> extract; // headwords already in the extract (letter case counts)
    QSet<QString> report;  // words that open a line of the report
};
Known known(const QString &extractText, const QString &reportText);

// What a run did.
struct Run
{
    QString extractAdded; // entries "<word>[<phonetic>]<meaning>$" to append
    QString reportAdded;  // lines to append, each ended by CR LF
    int copied = 0;       // sounds and entry texts copied
    int existing = 0;     // left because the store had them
    QStringList unspoken; // words with no recording whose sound could not be made
    QStringList unnamed;  // words that cannot name a file
};

// One sentence's words. `speak(word)` makes \Word\<c>\<word>.wav with the voice; false when
// it could not. `where` is "<lesson title>第<n>句" for the report.
Run gather(const QStringList &headwords, const WordDictionaryText &dictionary, Known &known, const QString &where,
           const std::function<bool(const QString &)> &speak);

} // namespace Gathering
