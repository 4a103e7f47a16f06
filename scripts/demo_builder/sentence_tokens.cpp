// The English field of a demo sentence record: word tokens and the text between them.
#include "sentence_tokens.h"

#include "word_dictionary.h"

#include "words/new_word_mark.h"

namespace {

// Splits an English sentence into word and in-between tokens and writes them out as a record's
// first field. The tokens' texts, put together in order, give back the sentence, and the marking
// of a new word relies on this to find a word by its character position. Marking changes a token
// in place, so it has to come after the cut and before the field is written.
bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

} // namespace

namespace SentenceTokens {

QVector<Token> cut(const QString &english, const WordDictionary &dictionary)
{
    QVector<Token> runs;
    qsizetype start = 0;
    while (start < english.size()) {
        const bool letters = isLetter(english[start]);
        qsizetype end = start + 1;
        while (end < english.size() && isLetter(english[end]) == letters)
            ++end;
        runs.append(Token{english.mid(start, end - start), QString(), letters, false, {}, {}});
        start = end;
    }

    QVector<Token> tokens;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // Runs alternate between letters and other text, so "don't" arrives as "don", "'", "t".
        // The middle run must be a lone "'". Joining goes from the left and takes three runs at a
        // time: "rock'n'roll" becomes "rock'n", "'", "roll".
        if (runs[i].word && i + 2 < runs.size() && runs[i + 1].text == u"'" && runs[i + 2].word) {
            const QString contraction = runs[i].text + u'\'' + runs[i + 2].text;
            tokens.append(Token{contraction, dictionary.lookUp(contraction).value_or(contraction), true, false, {}, {}});
            i += 2;
        } else if (runs[i].word) {
            tokens.append(Token{runs[i].text, dictionary.findHeadForm(runs[i].text), true, false, {}, {}});
        } else {
            tokens.append(runs[i]);
        }
    }
    return tokens;
}

QString englishField(const QVector<Token> &tokens)
{
    QString field;
    for (const Token &t : tokens)
        field += t.word ? u'^' + t.text + u'$' + t.head + u'$' + (t.newWord ? QString(NewWordMark::Mark) : QString())
                              + QStringLiteral("$$$") + t.sixth + u'$'
                              + (t.seventh.isEmpty() ? QString() : t.seventh + u'$') + u'^'
                        : t.text;
    // A sentence that opens or closes with plain text gets its "^" here: a final "." becomes ".^".
    // With no tokens the field is a single "^", since the second test then finds the first one's
    // mark.
    if (!field.startsWith(u'^'))
        field.prepend(u'^');
    if (!field.endsWith(u'^'))
        field.append(u'^');
    return field;
}

bool markNewWord(QVector<Token> *tokens, qsizetype at, const QString &word)
{
    qsizetype start = 0;
    for (Token &t : *tokens) {
        if (start == at) {
            if (!t.word || t.text != word)
                return false;
            t.newWord = true;
            return true;
        }
        start += t.text.size();
    }
    return false;
}

} // namespace SentenceTokens
