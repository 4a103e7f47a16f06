// WordProgressRules: the word progress window without widgets: its three lists and
// counts from the word study records, the badge, where a record's lesson lies, the mark
// taken off a lesson text, and the sentence a word is replayed from.
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace WordProgressRules {

// LoadCurrentList: every record holding "◆" is learned; a learned word whose count has
// reached the pass mark is mastered, any other is listed as "[nn] word" (two digits at
// least) among the not-mastered words, which are sorted by text without regard to case.
struct Lists
{
    QStringList learned;     // List2, in record order
    QStringList mastered;    // List3, in record order
    QStringList notMastered; // List1, sorted
    int all = 0;             // every record (Label1)
    // Whether the tally held any record text at all (more than one character); when not,
    // the count labels keep what they show.
    bool counted = false;
};
Lists lists(const QString &tally, double passNum);

// The word of a not-mastered item "[n] word": the text after its first "] ".
QString notMasteredWord(const QString &item);

// The badge of a mastered count: 0 ("\Bitmap\w0.jpg", "<10") to 10 ("\Bitmap\w10.jpg",
// ">=10000"), the highest row whose lower bound the count reaches.
int badge(int mastered);
QString badgeFile(int row);   // "w<row>.jpg"
QString badgeLegend(int row); // "<10", "10-49", ... ">=10000"
inline constexpr int BadgeRows = 11;

// The lesson of a record's place "<book code>\<lesson>": the code and the lesson number,
// which must be digits (1 or more); lesson 0 when it is not, or when there is no "\".
struct Place
{
    QString code;
    QString lessonText; // as stored after "\"
    int lesson = 0;
};
Place placeOf(const QString &place);

// The lesson file of a place's lesson in the book of that title; nothing for an empty
// title or a lesson that is no number.
std::optional<ProgramPath> lessonFile(const QString &title, const Place &place);

// A lesson text with every "$" + word + "$◆" made "$" + word + "$" (exact case): the
// word's headword tokens lose their mark, a surface alone keeps it.
QString withoutMark(const QString &lessonText, const QString &word);

// The sentence a word is replayed from: the first record of the lesson text holding
// "$" + word + "$" (exact case), cut into its first four fields.
struct Sentence
{
    QString record;  // Text9
    QString english; // Text10
    QString chinese; // Text11
    QString start;   // Text12, seconds
    QString end;     // Text13, seconds
};
std::optional<Sentence> sentenceOf(const QString &lessonText, const QString &word);

// Seconds as text to whole milliseconds, rounded to the nearest (a half to the even
// neighbour); a text that does not start with a number is 0.
qint64 milliseconds(const QString &seconds);

// The surface of the first token of an English field whose headword is `word`: the text
// between the "^" before "$" + word + "$" and it; empty when there is none.
QString surfaceOf(const QString &english, const QString &word);

// The words of an English field as the sentence strip shows them: each token up to its
// first "$" (a token without "$" whole), in order.
QStringList stripWords(const QString &english);

// A word of the strip may start a new line only when it ends in "a" to "z".
bool mayWrap(const QString &word);

} // namespace WordProgressRules
