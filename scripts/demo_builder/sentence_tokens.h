// The English field of a demo sentence record: word tokens and the text between them.
#pragma once

#include <QString>
#include <QVector>

class WordDictionary;

namespace SentenceTokens {

struct Token
{
    QString text;  // the surface form of a word, or the text between two words
    QString head;  // a word's head form; empty for the text between words
    bool word = false;
    bool newWord = false; // a word that carries the new-word mark
    QString sixth;        // a word's sixth field: its region on a picture page, L/T/W/H in twips
    QString seventh;      // its seventh: the underline X1/Y1/X2/Y2 on that page, when not under the region
};

// Cuts an English sentence the way the program's sentence encoder does: maximal runs of
// ASCII letters are words, the runs of everything else stand between them; each word gets
// its head form from the dictionary. A contraction written as letters, "'" and letters
// ("don't", "it's", "o'clock") is one word, as the program's lesson loader joins the common
// ones, and its head form is the dictionary's entry for it (else the contraction itself).
QVector<Token> cut(const QString &english, const WordDictionary &dictionary);

// The record's first field: "^" + each word as "<surface>$<head>$$$$$" + "^" (a new word as
// "<surface>$<head>$◆$$$$", as marking it in the program leaves it) with the text between
// words kept in place, so that the field starts and ends with "^".
QString englishField(const QVector<Token> &tokens);

// Marks the word that starts at character `at` of the sentence the tokens were cut from as a
// new word; false when no word starts there or it is not exactly `word`.
bool markNewWord(QVector<Token> *tokens, qsizetype at, const QString &word);

} // namespace SentenceTokens
