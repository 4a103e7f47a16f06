// WordTipLookup: what the floating word tip shows for a word of a word list: the
// dictionary's entry of the word, or of the first base form the suffix rules find.
#pragma once

#include <QString>

class WordDictionaryText;

namespace WordTipLookup {

struct Lines
{
    QString headword; // as the dictionary spells it, or the word itself when none is found
    QString phonetic; // "[" + phonetic + "]"; empty when nothing is found
    QString meaning;  // empty when nothing is found
    bool found = false;
};

// FindListWord: the word looked up ("$" + word + "[", letter case ignored); on a miss the
// candidates of the word's ending (Lemmatiser::candidates, the word lists' form) in order
// until one is found.
Lines find(const WordDictionaryText &dictionary, const QString &word);

} // namespace WordTipLookup
