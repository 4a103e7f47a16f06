// FillInRules: the rules of the sentence fill-in that need no widgets: when a typed word
// is complete or wrong, the completion prompts, the spelling verdict in a word token, the
// lesson score and the next step of the ordered hints.
#pragma once

#include <QString>
#include <QStringView>

namespace FillInRules {

// The spelling status of a word token (its fourth "$" field).
inline constexpr QStringView RightStatus = u"（拼写正确）";
inline constexpr QStringView MissStatus = u"（出错或查看提示）";
inline constexpr QStringView NotSpelled = u"（未拼写）"; // an empty status as the panel shows it

// The typed text completes the word when it equals, case aside, the sentence's form of the
// word or its headword.
bool isComplete(const QString &text, const QString &surface, const QString &headword);

// The first position (from 1) at which the text's letter differs, case aside, from the
// headword's letter at that position; a position past the headword's end differs. 0 when
// the text holds no such position.
int firstWrongPosition(const QString &text, const QString &headword);

// How the current word was last acted on (FillRoute); each route has its completion prompt.
enum Route : int {
    FillButton = 1,  // the fill button released
    Typed = 2,       // a key typed into the box
    HintButton = 3,
    RightArrow = 4,
    F6 = 5,
    BoxClick = 6,    // a click on the typing box, or the fill button held down
    F8 = 7,
    F5 = 8,
    F10 = 9,
    Backslash = 10,
    Equals = 11,
};

// The prompt of a completed word: `nextWord` while a further new word follows,
// `lessonHasNewWords` whether the lesson has any, `autoNextLesson` whether "自动跳转下一课"
// is checked (the end step then opens the next lesson).
QString completionPrompt(int route, bool nextWord, bool lessonHasNewWords, bool autoNextLesson);

// The sentence record with `status` as the spelling status of its token `token` (from 1).
// Only an empty status is written: a verdict stands for the rest of the pass. Nothing
// changes, and false is returned, for a token that is no word token or is judged already.
bool writeSpellingStatus(QString &record, int token, QStringView status);

// The spelling status of token `token` of a record, empty for none.
QString spellingStatus(QStringView record, int token);

// The lesson score of a pass: Int(right / judged × 100) as three digits ("075", "000",
// "100"); empty while nothing is judged.
QString lessonScore(int right, int judged);

// The ordered hint step (pmo) for the hint lines as they stand (0 word, 1 meaning,
// 2 phonetic, 3 letters, 4 sound): the first empty line in the order meaning (1),
// letters (2), sound (3), phonetic (4), word (5); 6 when every line is shown; 7 while the
// word is complete (its prompt shows), whatever the lines.
int orderedHintStep(const QString (&lines)[5], bool promptShown);

} // namespace FillInRules
