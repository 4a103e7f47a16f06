// RecordRebuild and PhraseMarks: the record rebuilt around an edited English field.
#include "selfbuilt/record_rebuild.h"

#include "data/separator_text.h"

namespace RecordRebuild {

// Replaces everything before the second "#" and keeps the rest, including that "#": "a#b#1#2" with
// x and y becomes "x#y#1#2". The English field is inserted as given, so it must already be
// encoded; only the Chinese is converted here.
std::optional<QString> withTexts(const QString &record, const QString &englishField, const QString &chinese)
{
    const qsizetype first = record.indexOf(u'#');
    const qsizetype second = first < 0 ? -1 : record.indexOf(u'#', first + 1);
    if (second < 0)
        return std::nullopt;
    return englishField + u'#' + SeparatorText::forRecord(chinese) + record.mid(second);
}

// Keeps everything from the first "#" on, so the Chinese and the times stay as stored. A record
// without a second "#" is refused, as in withTexts.
std::optional<QString> withEnglish(const QString &record, const QString &englishField)
{
    const qsizetype first = record.indexOf(u'#');
    if (first < 0 || record.indexOf(u'#', first + 1) < 0)
        return std::nullopt;
    return englishField + record.mid(first);
}

// "a#b#1#2" gives "a#b"; a record with fewer than two "#" comes back whole.
QString texts(const QString &record)
{
    const qsizetype first = record.indexOf(u'#');
    const qsizetype second = first < 0 ? -1 : record.indexOf(u'#', first + 1);
    return second < 0 ? record : record.left(second);
}

} // namespace RecordRebuild

namespace PhraseMarks {

// Uses the first "[" and the first "]". "I [look after] him" has them at 2 and 13, which gives "I
// ", "look after" and " him"; the spaces outside the brackets stay with the outer parts.
Result cut(const QString &marked)
{
    const qsizetype open = marked.indexOf(u'[');
    if (open < 0)
        return {std::nullopt, QStringLiteral("请在需要添加的词组前面输入“[”")};
    const qsizetype close = marked.indexOf(u']');
    if (close < 0)
        return {std::nullopt, QStringLiteral("请在需要添加的词组后面输入“]”")};
    if (close < open)
        return {std::nullopt, QStringLiteral("请先在词组前面输入“[”，再在词组后面输入“]”")};
    const QString phrase = marked.mid(open + 1, close - open - 1);
    if (phrase.startsWith(u' '))
        return {std::nullopt, QStringLiteral("“[”之后不能有空格")};
    if (phrase.endsWith(u' '))
        return {std::nullopt, QStringLiteral("“]”之前不能有空格")};
    // Words are counted by their spaces: two spaces make three words and pass, a third is refused.
    if (phrase.count(u' ') > 2)
        return {std::nullopt, QStringLiteral("添加词组中的单词不能大于3个")};
    return {Cut{marked.left(open), phrase, marked.mid(close + 1)}, QString()};
}

// The phrase fills the first two "$" fields and five empty ones follow: "look up" becomes "look
// up$look up$$$$$".
QString token(const QString &phrase)
{
    const QString stored = SeparatorText::forRecord(phrase);
    return stored + u'$' + stored + QStringLiteral("$$$$$");
}

} // namespace PhraseMarks
