// TokenTable: the fixed find-and-replace rules that lesson opening runs over the lesson
// text, turning punctuation and currency variants, doubled new-word marks, contractions
// stored as three tokens and wrong headwords into the tokens the study panels expect.
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace TokenTable {

// Where a rule applies. A rule whose find text is framed by "^" can only meet tokens; a
// rule that rewrites a bare symbol would also hit a Chinese translation or a note, so it
// is kept to the English field (field 1) of each record.
enum class Scope { WholeText, EnglishField };

struct Rule {
    QStringView find;
    QStringView replace;
    Scope scope;
};

// The rules in the order they run (TokenNormalisationTable).
std::span<const Rule> rules();

// The lesson text with every rule applied in order, each over the text the one before
// left. A rule replaces every occurrence, searching on after the end of each replaced
// one, so occurrences never overlap and a replacement is not searched again by the same
// rule; comparison is exact. An English-field rule works inside each record between two
// "*" up to its first "#" (the whole record when it has none); text outside the records
// gets the whole-text rules only.
QString apply(const QString &lessonText);

// One rule over the text, as apply() runs it.
QString applyRule(QString text, const Rule &rule);

} // namespace TokenTable
