// Lemmatiser: the suffix rules that find the headword of an inflected word.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class WordDictionaryText;

namespace Lemmatiser {

// The word card (FindWinWord) tries the "ed" row as X-2, X-2+"e", ...; the sentence
// encoder, the new-word selector, the word progress and lesson statistics windows try it
// as, ... (so hoped gives hop on the card and hope elsewhere).
enum class Form { WordCard, Others };

// The candidates of the one row whose ending the word has (letter case counts), in the
// order they are tried; none when no row applies. A candidate that would cut more than
// the word has is left out; one that cuts the whole word is the empty candidate.
QStringList candidates(const QString &word, Form form);

// The other users' form: the headword as stored of the word itself when held, else of the
// first held candidate, else the word unchanged. held gives the stored headword of a
// candidate, or nothing when there is none.
QString headwordOf(const QString &word, const std::function<std::optional<QString>(const QString &)> &held);

// The same over the dictionary text with its look-up rule.
QString headwordOf(const WordDictionaryText &dictionary, const QString &word);

} // namespace Lemmatiser
