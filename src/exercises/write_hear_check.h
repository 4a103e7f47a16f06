// WriteHearCheck: the text rules of write what you hear: the letter mask of the sentence,
// the letter-by-letter check of the typed text, the fill and delete steps and the word
// runs of the answer row's layout. Only ASCII letters count; everything else is free.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace WriteHearCheck {

// One of the 52 ASCII letters.
bool isLetter(QChar c);

// The sentence with every letter replaced by "_", every other character kept.
QString mask(const QString &sentence);

// What a walk of the typed text against the sentence found.
struct Walk
{
    int inputStop = 1; // 1-based input position of the first wrong letter; input length + 1 when none
    int wrongPos = 1;  // 1-based sentence position of the letter expected there (WriteWrongPos);
                       // sentence length + 1 when every sentence letter was typed
    bool right = false; // the sentence's letters, and no others, in order
};
Walk walk(const QString &sentence, const QString &input);

// The fill step: the input kept up to its first wrong letter, then as many characters of
// the sentence as that part holds plus one (never more than the whole sentence).
QString filled(const QString &sentence, const QString &input);

// The delete step: the input cut before the character ahead of the caret (0-based).
QString deleted(const QString &input, int caret);

// A run of the answer row: letters and hyphens (a word run) or anything else (a gap run).
struct Run
{
    QString text;
    bool word = false;
};
QList<Run> runs(const QString &sentence);

// The runs placed one after another from `left`, a word run that ends with a letter moved
// to a new line when its right edge would pass `wrapWidth`; gives the size of the box
// they fill, measured from the first run's left and top.
struct RunBox
{
    int width = 0;
    int height = 0;
    int lines = 0;
};
RunBox placeRuns(const QList<Run> &runs, const std::function<int(const QString &)> &widthOf, int lineHeight,
                 int left, int wrapWidth);

} // namespace WriteHearCheck
