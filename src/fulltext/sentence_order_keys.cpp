// The sentence orders' keys and the sorting of the order list.
#include "fulltext/sentence_order_keys.h"

#include "words/level_lookup.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace SentenceOrder {

namespace {

// A piece counts as marked when this mark stands anywhere in it, inside or outside its "$" pair.
constexpr QStringView NewWordMark = u"◆";

// Menu item, om: items 2 and 5 of the order menu are separators.
constexpr std::pair<int, int> Items[] = {{0, 1}, {1, 2}, {3, 3}, {4, 4}, {6, 5}, {7, 6}};

// The pieces between consecutive "^" of a text, from its first "^" to its last.
QList<QStringView> pieces(QStringView text)
{
    // Each closing "^" also opens the next piece: "^a^b^" gives "a" and "b", and "^^" gives an
    // empty piece. The views point into the caller's text, which must outlive them.
    QList<QStringView> out;
    qsizetype from = text.indexOf(u'^');
    while (from >= 0) {
        const qsizetype to = text.indexOf(u'^', from + 1);
        if (to < 0)
            break;
        out.append(text.mid(from + 1, to - from - 1));
        from = to;
    }
    return out;
}

// The headword of a word token: the text between its first and second "$".
QStringView headwordOf(QStringView token)
{
    // With no "$" the first index is -1, so the second search starts at 0, finds nothing, and the
    // whole token is returned. With a single "$" everything after it is the headword.
    const qsizetype first = token.indexOf(u'$');
    const qsizetype second = token.indexOf(u'$', first + 1);
    return second < 0 ? token.mid(first + 1) : token.mid(first + 1, second - first - 1);
}

} // namespace

std::optional<int> orderOfCode(QStringView code)
{
    // The code must match exactly: "6" gives order 5, while "06" or " 6" gives none.
    for (const auto &[item, om] : Items)
        if (code == QString::number(item))
            return om;
    return std::nullopt;
}

int menuItemOfOrder(int om)
{
    for (const auto &[item, order] : Items)
        if (order == om)
            return item;
    return -1;
}

std::optional<int> orderOfMenuItem(int item)
{
    for (const auto &[menuItem, om] : Items)
        if (menuItem == item)
            return om;
    return std::nullopt;
}

QString padded(int value)
{
    // Rows are compared as text, so the zeros make text order agree with number order up to 999:
    // "007" sorts before "012", where a bare "7" would sort after "12".
    const QString digits = QString::number(value);
    if (value < 10)
        return QStringLiteral("00") + digits;
    if (value < 100)
        return u'0' + digits;
    return digits;
}

QString textRow(int om, const QString &english, int n)
{
    const QString number = u'*' + QString::number(n);
    if (om == Alphabetical)
        return english + number;
    const int length = int(english.trimmed().size());
    // A text of 30 characters gets 970 and one of 12 gets 988, so the ascending sort puts the
    // longer first. Equal lengths are then ordered by the English text after the bracket.
    const int value = om == ByLengthReversed ? 1000 - length : length;
    return u'[' + padded(value) + u']' + english + number;
}

QStringList textRows(int om, const QStringList &englishTexts)
{
    QStringList rows;
    rows.reserve(englishTexts.size());
    for (int n = 1; n <= englishTexts.size(); ++n)
        rows.append(textRow(om, englishTexts.at(n - 1), n));
    sortRows(rows);
    return rows;
}

void sortRows(QStringList &rows)
{
    // The sentence number is part of the compared text, so rows that differ only in it sort by its
    // digits: "Hi.*10" comes before "Hi.*2".
    std::stable_sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

int sentenceOfRow(QStringView row)
{
    const qsizetype star = row.indexOf(u'*');
    // Sentences count from 1, so 0 can stand for "no sentence"; FullText::orderListUsable rejects
    // a list that holds such a row.
    if (star < 0)
        return 0;
    // The leading digits after the star, blanks skipped.
    const QStringView rest = row.mid(star + 1).trimmed();
    qsizetype digits = 0;
    // isDigit also accepts the digits of other scripts; the limit of 128 keeps the run to 0 to 9.
    while (digits < rest.size() && rest.at(digits).isDigit() && rest.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const int n = rest.left(digits).toInt(&ok);
    return ok ? n : 0;
}

int DifficultyRows::gradePoints(const QString &headword) const
{
    // Indexed by grade minus 1: grades 3 and 4 both score 3, and grades 5 to 7 score 4. The table
    // ends at grade 7, so a higher grade would read past it.
    static constexpr int Points[] = {1, 2, 3, 3, 4, 4, 4};
    const int grade = grades.grade(headword);
    return grade >= 1 ? Points[grade - 1] : 1; // 1: "[其他]"
}

QStringList DifficultyRows::rows(const QString &lessonText, const QStringList &records, bool hardestFirst) const
{
    // The headwords of the lesson, exact with case: their points, with 10 more when the
    // first occurrence carries the new-word mark.
    QHash<QString, int> points;
    for (const QStringView piece : pieces(lessonText)) {
        if (!piece.contains(u'$'))
            continue;
        const QString headword = headwordOf(piece).toString();
        // The first occurrence decides: a mark on a later one adds nothing. A marked headword of
        // grade 3 is stored as 3 + 10 = 13.
        if (points.contains(headword))
            continue;
        points.insert(headword, gradePoints(headword) + (piece.contains(NewWordMark) ? 10 : 0));
    }

    QStringList rows;
    rows.reserve(records.size());
    for (int n = 1; n <= records.size(); ++n) {
        const QString &record = records.at(n - 1);
        // What follows the first "#" of a record is neither scored nor shown in the row.
        const qsizetype hash = record.indexOf(u'#');
        const QStringView english = hash < 0 ? QStringView(record) : QStringView(record).left(hash);
        int score = 0;
        QString text;
        for (const QStringView token : pieces(english)) {
            const qsizetype dollar = token.indexOf(u'$');
            if (dollar < 0) {
                text += token;
                continue;
            }
            const QString headword = headwordOf(token).toString();
            const auto found = points.constFind(headword);
            // A headword repeated within the sentence scores each time. One that the lesson text
            // does not hold in the same case gets its grade points without the 10.
            score += found != points.constEnd() ? *found : gradePoints(headword);
            text += token.left(dollar);
        }
        // The cap must come before the reversal, or a score of 130 would turn into -30. A score of
        // 27 becomes 73, written "073".
        score = std::min(score, 100);
        if (hardestFirst)
            score = 100 - score;
        rows.append(padded(score) + u':' + text + u'*' + QString::number(n));
    }
    sortRows(rows);
    return rows;
}

} // namespace SentenceOrder
