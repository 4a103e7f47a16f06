// WrittenMarks: what a sentence prints between its words (punctuation, quotes, hyphens,
// apostrophes of a contraction kept in pieces, digits and the blanks), as a learner meets
// it who types the sentence as it stands. A mark typed right after a complete word, where
// the sentence prints it, ends that word as a blank does; it, the rest of what the
// sentence prints before the next word and one blank after a mark then type nothing into
// the next word's box. Which characters those are follows from the sentence's own
// tokens, never from a fixed list.
#pragma once

#include <QString>
#include <QStringView>

#include <utility>

namespace WrittenMarks {

// The text sentence `record` prints after its token `word` (from 1; 0 for the start of
// the sentence) up to its next word token: the captions of the tokens between them, joined.
QString after(QStringView record, int word);

// Whether `c`, typed right after a word, is the sentence's own mark there: the first of
// the characters the sentence prints after the word (`printed`), and no blank.
bool isOwnMark(QChar c, QStringView printed);

// What is left to type as written before the next word: set from what the sentence
// prints there, worn down by the word's end and by each character typed.
class Gap
{
public:
    Gap() = default;
    explicit Gap(QString printed) : m_rest(std::move(printed)) {}

    // The word before the gap was ended by `ender`: a blank or a mark where the sentence
    // prints one takes that character; a blank where it prints marks first passes over
    // them (the sentence typed without them); a mark takes the blank after it along.
    void wordEndedBy(QChar ender);
    // The box's whole text after a change. True when it is the one character still to
    // come as written (or the blank after a mark): the box is to be emptied and the gap
    // goes on after it. Any other text ends the gap; an empty box leaves it as it is.
    bool swallow(QStringView typed);

    // The sentence ended with the word before the gap and the next one is shown: what
    // that one prints before its first word (`opening`) comes after what is left here, so
    // the marks still to come of the sentence that ended, the one blank after its last
    // mark and the next sentence's own opening marks all type nothing into its first box.
    void thenSentence(QString opening)
    {
        m_next = std::move(opening);
        m_sentenceBefore = true;
    }
    // Whether `c`, typed alone, is taken as what the sentence that ended still prints
    // after its last word (or the blank after its last mark): no typing of the sentence
    // shown now.
    bool leftBySentenceBefore(QChar c) const;

    // The text still to come, for tests and for a step that shows it.
    QString rest() const { return m_rest + m_next; }

private:
    // `c` typed alone begins the next sentence's opening: the sentence before is done.
    bool opensNext(QChar c) const;

    QString m_rest;
    QString m_next; // the next sentence's opening, while nothing of it is typed
    bool m_blankAfterMark = false;
    bool m_sentenceBefore = false; // what is left is the end of the sentence before
};

} // namespace WrittenMarks
