// SentenceEncoder: an English sentence as typed, made into the English field of a sentence
// record (word tokens with their head forms, known phrases merged into one token), and for
// a new sentence the whole record with its Chinese.
#pragma once

#include <QString>

#include <optional>

class WordDictionaryText;

namespace SentenceEncoder {

// The four dialogs that encode a sentence. Only the add-sentence dialog cleans up the typed
// texts and makes a whole record; the add-phrase and split dialogs look phrases up in the
// word dictionary, the other two in the phrase list (\SETTING\wg.dll).
enum class Variant { AddSentence, SentenceEdit, AddPhrase, SentenceSplit };

// The add-sentence dialog's clean-up of its two boxes: line breaks (CR LF) taken out, "^？"
// → "?", "。" → ".", "￥" and "$" → "＄", an empty Chinese → "暂无中文"; then every other
// separator of the record formats typed into either box becomes its full-width form and
// any line break left a blank, so that a typed character never splits a record.
struct Texts
{
    QString english;
    QString chinese;
};
Texts cleanUp(Texts typed);

// The English field of `english`: "^" + the word tokens "surface$head$$$$$" and the text
// between them, joined by "^" + "^". Separators typed into the text are stored full-width
// first (the add-sentence variant expects its text cleaned up already). A contraction's
// ending typed in lower case keeps that spelling as its head form where the dictionary
// holds it in capitals (the letter "S" for the "s" of let's).
QString englishField(const QString &english, Variant variant, const WordDictionaryText &dictionary,
                     const WordDictionaryText &phrases);

// The add-sentence dialog's record of the two typed boxes: the cleaned English field,
// "#", the cleaned Chinese and "#0#0#" with the empty fields up to the 17th (no times, so
// the English voice speaks it). Nothing when the English is empty as typed.
std::optional<QString> record(const Texts &typed, const WordDictionaryText &dictionary,
                              const WordDictionaryText &phrases);

// The head form of one word or merged phrase: the dictionary's own headword of the word,
// else of its first held suffix candidate, else the word as typed.
QString FindHeadForm(const QString &word, const WordDictionaryText &dictionary);

} // namespace SentenceEncoder
