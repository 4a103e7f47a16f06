// Study-list records: creation and the rules of the fields that the main window writes.
#include "data/study_list_record.h"

#include "data/record_fields.h"
#include "platform/number_text.h"
#include "scores/score_history.h"

using RecordFields::field;
using RecordFields::withField;

namespace StudyListRecord {

QString titleKey(const QString &title)
{
    QString key = title;
    // Has to run before the loop, which replaces single characters: "A\r\nB" becomes "A B" here,
    // while the loop alone would leave two blanks.
    key.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : key) {
        if (c == u'#')
            c = QChar(0xFF03);
        else if (c == u'*')
            c = QChar(0xFF0A);
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return key;
}

QString create(const QString &title)
{
    // The 11 separators close the title and the empty fields 2 to 11, which puts the marks into
    // field 12. The other 9 close fields 12 to 20 and leave field 21 empty after the last "#": 20
    // separators, 21 fields.
    return titleKey(title) + QString(11, u'#') + NewReviewMarks.toString() + QString(9, u'#');
}

QString withProgress(const QString &record, const QString &percent, const QString &average)
{
    return withField(withField(record, Percent, percent), Average, average);
}

QString withFirstStudy(const QString &record, const QString &date)
{
    // Makes repeated calls harmless: the earliest date stays, whatever date a later opening
    // passes.
    if (!field(record, FirstStudy).isEmpty())
        return record;
    return withField(record, FirstStudy, date);
}

QString withoutReviewedToday(const QString &record)
{
    const QString reviewed = field(record, ReviewedToday);
    if (!reviewed.contains(ReviewedTodayMark))
        return record;
    return withField(record, ReviewedToday, QString(reviewed).remove(ReviewedTodayMark.toString()));
}

QString withCompletedPass(const QString &record, bool *added)
{
    QString out = record;
    // Field 10 acts as the latch: a second call on the returned record finds "▲" and adds no
    // further "□". The next pass can be counted only after field 10 has been changed.
    const bool add = field(record, PassComplete) != PassCompleteMark;
    if (add)
        out = withField(out, PassMarks, field(out, PassMarks) + PassMark.toString());
    if (added)
        *added = add;
    return withField(out, PassComplete, PassCompleteMark.toString());
}

int scoreCount(QStringView scoreHistory)
{
    // Each score is closed by a "$" and one more opens the history: "$085$100$" has three, and
    // without the last character two remain, the number of scores. chopped() must not be asked for
    // more than the text holds, hence 0 for an empty history.
    return int(scoreHistory.chopped(scoreHistory.isEmpty() ? 0 : 1).count(u'$'));
}

int scoreCount(QStringView record, ScoredExercise exercise)
{
    return scoreCount(field(record, int(exercise)));
}

int passCount(QStringView record)
{
    return int(QStringView(field(record, PassMarks)).count(PassMark));
}

int passNumber(int count, bool completionShown)
{
    // With 3 completed passes the result is 4 while the sign is hidden, and 3 while it is shown,
    // since the pass just finished is already in the count.
    return completionShown ? count : count + 1;
}

QString passLabel(int passNumber)
{
    return QStringLiteral("[第") + NumberText::str(passNumber) + QStringLiteral("遍]");
}

QString nextExam(QStringView record)
{
    const QString n = field(record, NextExam);
    return n.isEmpty() ? QStringLiteral("1") : n;
}

bool holdsScores(QStringView record, ScoredExercise exercise)
{
    // A record made by create() closes fields 1 to 20, so it passes for each of these exercises.
    return RecordFields::separatorPosition(record, int(exercise)) >= 0;
}

QString withScore(const QString &record, ScoredExercise exercise, const QString &score)
{
    return RecordFields::withField(record, int(exercise), ScoreHistory::appended(field(record, int(exercise)), score));
}

} // namespace StudyListRecord
