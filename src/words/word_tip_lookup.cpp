// WordTipLookup: the word tip's dictionary look-up.
#include "words/word_tip_lookup.h"

#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

namespace WordTipLookup {

namespace {

// On a miss `lines` stays untouched, which lets find reuse it for the next candidate. Positions
// count from 1, so 0 means no entry.
bool lookUp(const WordDictionaryText &dictionary, const QString &word, Lines &lines)
{
    if (word.isEmpty())
        return false;
    const qsizetype pos = dictionary.find(word);
    if (pos == 0)
        return false;
    const WordDictionaryText::Parts parts = WordDictionaryText::split(dictionary.mid(pos, dictionary.closingAfter(pos)));
    lines.headword = parts.headword;
    // An entry with no phonetic gives "[]", whereas a miss leaves the text empty.
    lines.phonetic = u'[' + parts.phonetic + u']';
    lines.meaning = parts.meaning;
    lines.found = true;
    return true;
}

} // namespace

Lines find(const WordDictionaryText &dictionary, const QString &word)
{
    Lines lines;
    // The exact word goes first, so an inflected form with its own entry is not reduced.
    if (lookUp(dictionary, word, lines))
        return lines;
    for (const QString &candidate : Lemmatiser::candidates(word, Lemmatiser::Form::Others))
        if (lookUp(dictionary, candidate, lines))
            return lines;
    // `found` is still false here; only the word itself is shown.
    lines.headword = word;
    return lines;
}

} // namespace WordTipLookup
