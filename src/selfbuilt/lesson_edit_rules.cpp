// LessonEditRules: merged, shortened and split sentence lists.
#include "selfbuilt/lesson_edit_rules.h"

#include "data/record_fields.h"
#include "data/separator_text.h"
#include "lesson/sentence_split.h"
#include "platform/number_text.h"

#include <cmath>

namespace LessonEditRules {

// The list is taken by value, so the caller's records stay untouched if the result is never saved.
// With three records, f = 2 joins indexes 1 and 2 and leaves two records, while f = 3 gives
// nothing.
std::optional<QStringList> mergedWithNext(QStringList records, int f)
{
    if (f < 1 || f + 1 > records.size())
        return std::nullopt;
    records[f - 1] = SentenceSplit::mergedRecord(records.at(f - 1), records.at(f));
    // Removed only after the merge has read it; the records behind it move down one place.
    records.removeAt(f);
    return records;
}

std::optional<QStringList> without(QStringList records, int f)
{
    if (f < 1 || f > records.size())
        return std::nullopt;
    records.removeAt(f - 1);
    return records;
}

QString timeText(double seconds)
{
    return NumberText::str(seconds);
}

QString timeTextOfMilliseconds(qint64 milliseconds)
{
    return timeText(double(milliseconds) / 1000.0);
}

// A minus sign passes, so range checks are left to the callers.
std::optional<double> readTime(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The first failed check sets the refusal and returns, so the parts are complete only when no
// refusal was set.
SplitCheck checkSplit(const SplitInput &input)
{
    SplitCheck check;
    const qsizetype englishCut = input.english.indexOf(u'*');
    if (englishCut < 0) {
        check.refusal = QStringLiteral("请在英文句子中输入分隔符！");
        return check;
    }
    const qsizetype chineseCut = input.chinese.indexOf(u'*');
    if (chineseCut < 0) {
        check.refusal = QStringLiteral("请在中文句子中输入分隔符！");
        return check;
    }
    SplitParts &p = check.parts;
    p.start = RecordFields::field(input.record, 3);
    p.end = RecordFields::field(input.record, 4);
    const bool unrecorded = p.start == u"0" && p.end == u"0";
    if (unrecorded) {
        p.cut = QStringLiteral("0");
    } else {
        if (input.cut == u"0") {
            check.refusal = QStringLiteral("请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮");
            return check;
        }
        const std::optional<double> cut = readTime(input.cut);
        const std::optional<double> start = readTime(p.start);
        const std::optional<double> end = readTime(p.end);
        // Both bounds are excluded: for a sentence from 3.2 to 7.5, a cut of 3.2 or 7.5 is refused
        // and 5 passes. A stored start or end that is no number is refused here too.
        if (!cut || !start || !end || *cut <= *start || *cut >= *end) {
            check.refusal = QStringLiteral("拆分时间必须是介于本句开始点（%1）与结束点（%2）之间的数字。")
                                .arg(p.start, p.end);
            return check;
        }
        p.cut = input.cut.trimmed();
    }
    p.english1 = input.english.left(englishCut);
    p.english2 = input.english.mid(englishCut + 1);
    p.chinese1 = input.chinese.left(chineseCut);
    p.chinese2 = input.chinese.mid(chineseCut + 1);
    // The tail keeps the note, the study fields and a key sentence's "@#".
    qsizetype hash = -1;
    // Starting from -1 makes the first search begin at 0. The break is needed because a failed
    // search also gives -1, and the next round would start over from the front. "e#c#1#2#n" ends
    // at its fourth "#", so the tail is "#n".
    for (int i = 0; i < 4; ++i) {
        hash = input.record.indexOf(u'#', hash + 1);
        if (hash < 0)
            break;
    }
    p.tail = hash < 0 ? QString() : input.record.mid(hash);
    return check;
}

// The tail brings its own leading "#", so none is added before it. Times 1, 2 and 3 with the tail
// "#n" end the records in "#1#2#n" and "#2#3#n".
QStringList splitRecords(const SplitParts &parts, const QString &englishField1, const QString &englishField2)
{
    const QString a = englishField1 + u'#' + SeparatorText::forRecord(parts.chinese1) + u'#' + parts.start + u'#'
                      + parts.cut + parts.tail;
    const QString b = englishField2 + u'#' + SeparatorText::forRecord(parts.chinese2) + u'#' + parts.cut + u'#'
                      + parts.end + parts.tail;
    return {a, b};
}

} // namespace LessonEditRules
