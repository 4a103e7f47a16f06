// WordProgressRules: lists, badge, lesson places and the replayed sentence.
#include "words/word_progress_rules.h"

#include "data/lesson_file.h"
#include "platform/number_text.h"
#include "words/word_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace WordProgressRules {

namespace {

// The floors must stay in ascending order, because badge keeps the last one reached, and each must
// match the legend at the same index.
constexpr std::array<int, BadgeRows> BadgeFloors = {0, 10, 50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000};
constexpr std::array<const char *, BadgeRows> BadgeLegends = {
    "<10", "10-49", "50-99", "100-199", "200-499", "500-999", "1000-1999", "2000-2999", "3000-4999", "5000-9999", ">=10000",
};

} // namespace

// Walks the records once. Each learned word goes into learned and into exactly one of mastered and
// notMastered, so those two sizes add up to the first.
Lists lists(const QString &tally, double passNum)
{
    Lists result;
    if (tally.size() <= 1)
        return result;
    result.counted = true;
    for (const QString &text : WordStudyRecords::recordTexts(tally)) {
        // Counted before the learned test, so records without the mark are included in all.
        ++result.all;
        if (!WordStudyRecords::isLearned(text))
            continue;
        // The word ends at the first "$" and the count lies between the first and second:
        // "apple$12$x" gives "apple" and 12. Without a second "$" the count is read from all that
        // follows; without any, it stays 0.
        const qsizetype first = text.indexOf(u'$');
        const QString word = first < 0 ? text : text.left(first);
        qint64 count = 0;
        if (first >= 0) {
            const qsizetype second = text.indexOf(u'$', first + 1);
            count = NumberText::valInt(QStringView(text).mid(first + 1, second < 0 ? -1 : second - first - 1));
        }
        result.learned << word;
        if (double(count) >= passNum) {
            result.mastered << word;
        } else {
            // The padding makes small counts sort properly as text: 7 becomes "07" and comes
            // before "12". Three digits still compare as text, so "[120] " precedes "[15] ".
            const QString shown = count < 10 && count >= 0 ? u'0' + NumberText::str(count) : NumberText::str(count);
            result.notMastered << u'[' + shown + QStringLiteral("] ") + word;
        }
    }
    // Sorted without regard to case, each item folded once.
    QList<std::pair<QString, QString>> sorted;
    sorted.reserve(result.notMastered.size());
    for (const QString &item : std::as_const(result.notMastered))
        sorted.append({item.toCaseFolded(), item});
    // Only the folded text is compared, and the stable sort keeps record order between items that
    // differ in case alone.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < sorted.size(); ++i)
        result.notMastered[i] = sorted[i].second;
    return result;
}

// "[07] apple" gives "apple". An item without "] " gives an empty word, for which sentenceOf finds
// nothing.
QString notMasteredWord(const QString &item)
{
    const qsizetype at = item.indexOf(QStringLiteral("] "));
    return at < 0 ? QString() : item.mid(at + 2);
}

// 120 reaches the floors 0, 10, 50 and 100, so the result is row 3. A negative count stays at row
// 0.
int badge(int mastered)
{
    int row = 0;
    for (int n = 0; n < BadgeRows; ++n)
        if (mastered >= BadgeFloors[n])
            row = n;
    return row;
}

QString badgeFile(int row)
{
    return QStringLiteral("w%1.jpg").arg(std::clamp(row, 0, BadgeRows - 1));
}

QString badgeLegend(int row)
{
    return QString::fromLatin1(BadgeLegends[std::clamp(row, 0, BadgeRows - 1)]);
}

// Splits at the first backslash: "B1\12" gives code "B1" and lesson 12. A second backslash stays
// in lessonText, which is then not all digits, so the lesson is 0.
Place placeOf(const QString &place)
{
    Place result;
    const qsizetype slash = place.indexOf(u'\\');
    if (slash < 0) {
        result.code = place;
        return result;
    }
    result.code = place.left(slash);
    result.lessonText = place.mid(slash + 1);
    const QString &n = result.lessonText;
    // At most nine digits keep toInt within a 32-bit int. Signs and spaces are refused too.
    const bool digits = !n.isEmpty() && n.size() <= 9
                        && std::all_of(n.begin(), n.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    result.lesson = digits ? n.toInt() : 0;
    return result;
}

std::optional<ProgramPath> lessonFile(const QString &title, const Place &place)
{
    if (title.isEmpty() || place.lesson < 1)
        return std::nullopt;
    return LessonFile::location(title, place.lesson);
}

// The "$" on both sides keeps longer headwords that contain the word untouched. The result is a
// new string, so removeClick can compare it with the original to see whether anything changed.
QString withoutMark(const QString &lessonText, const QString &word)
{
    return QString(lessonText).replace(u'$' + word + QStringLiteral("$◆"), u'$' + word + u'$');
}

std::optional<Sentence> sentenceOf(const QString &lessonText, const QString &word)
{
    if (word.isEmpty())
        return std::nullopt;
    const qsizetype at = lessonText.indexOf(u'$' + word + u'$');
    if (at < 0)
        return std::nullopt;
    // In the first record there is no "*" before the word, so before is -1 and the cut starts at
    // 0. A last record without a closing "*" runs to the end of the text.
    const qsizetype before = lessonText.lastIndexOf(u'*', at);
    qsizetype after = lessonText.indexOf(u'*', at);
    if (after < 0)
        after = lessonText.size();
    Sentence s;
    s.record = lessonText.mid(before + 1, after - before - 1);
    s.english = s.record.section(u'#', 0, 0);
    s.chinese = s.record.section(u'#', 1, 1);
    s.start = s.record.section(u'#', 2, 2);
    s.end = s.record.section(u'#', 3, 3);
    return s;
}

qint64 milliseconds(const QString &seconds)
{
    // "1.25" gives 1250; "0.0625" gives 62.5 and so 62.
    return qint64(std::nearbyint(NumberText::val(seconds) * 1000.0));
}

QString surfaceOf(const QString &english, const QString &word)
{
    const qsizetype at = english.indexOf(u'$' + word + u'$');
    if (at < 0)
        return {};
    // In "^went$go$^" the word "go" is found at the "$" after "went"; the nearest "^" to its left
    // is at 0, so the result is "went".
    const qsizetype caret = english.lastIndexOf(u'^', at);
    return english.mid(caret + 1, at - caret - 1);
}

// "^I$i$^went$go$^" splits into an empty piece, "I$i$", "went$go$" and another empty piece; the
// first and last pieces are skipped, leaving "I" and "went". Text before the first "^" or after
// the last is thereby dropped.
QStringList stripWords(const QString &english)
{
    QStringList pieces = english.split(u'^');
    QStringList words;
    // The tokens stand between one "^" and the next.
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i)
        words << pieces[i].section(u'$', 0, 0);
    return words;
}

bool mayWrap(const QString &word)
{
    return !word.isEmpty() && word.back() >= u'a' && word.back() <= u'z';
}

} // namespace WordProgressRules
