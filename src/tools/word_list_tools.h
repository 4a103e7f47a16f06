// The word-list tools of the developer window: entry lists to bare word lists and the
// phrase list, the level-1 list cleaned, and a typed title list to a book's title list
// and back to front.
#pragma once

#include <QString>
#include <QStringList>

namespace WordListTools {

// The entries of a "$"-separated text: the first character stands for the opening
// separator whatever it is; the text after the last "$" is no entry.
QStringList entries(const QString &text);

// Command2: each entry up to its first "[" (a "$" list of bare words).
QString bareWords(const QString &entryList);
// Command3: every CR LF + "$" taken out, a "$" in front.
QString levelOneCleaned(const QString &levelList);
// Command4: line breaks as "$", each entry cut at "[" and then after its first ".".
QString levelThreeWords(const QString &levelList);
// Command5: the headwords holding "-" or a blank, each as "<phrase>[]$", behind a "$".
QString phraseList(const QString &dictionary);

// Command6: one title a line to "^t1^t2^…^" (runs of line breaks fold as the tool always
// folded them: three to one, then two to one).
QString titleList(const QString &lines);
// Command7: the titles between the "^" of a title list (N = the "^" less one).
QStringList titles(const QString &list);
// The text Command7 leaves in the output box: "^" + what it held + each title from the
// last to the first, each followed by "^".
QString reversedInto(const QString &before, const QStringList &titles);

} // namespace WordListTools
