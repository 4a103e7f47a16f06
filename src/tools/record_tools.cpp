// The lesson record tools, by field position.
#include "tools/record_tools.h"

#include "data/record_fields.h"
#include "data/separator_text.h"
#include "data/sentence_record.h"
#include "platform/number_text.h"

namespace RecordTools {

namespace {

// Callers ask this before writing a field, so a record with too few separators is returned with
// tooShort set instead of being given a field it lacks.
bool hasField(const QString &record, int k)
{
    // Field k is closed by the k-th "#".
    return RecordFields::separatorPosition(record, k) >= 0;
}

} // namespace

bool startsWithLetter(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0).toLower();
    return c >= u'a' && c <= u'z';
}

Edit clearedStudyData(const QString &record)
{
    // Testing the later field is enough: a record with a 15th "#" also has the 14th, which closes
    // the study count.
    if (!hasField(record, SentenceRecord::Studied))
        return {record, true};
    QString out = RecordFields::withField(record, SentenceRecord::StudyCount, QString());
    out = RecordFields::withField(out, SentenceRecord::Studied, QString());
    return {out, false};
}

QString widenedTokens(const QString &record)
{
    // Only the text before the first "#" is split into tokens; the rest is put back untouched, "#"
    // included. Without a "#", the whole record counts as field 1.
    const qsizetype end = record.indexOf(RecordFields::Separator);
    QString english = end < 0 ? record : record.left(end);
    QStringList tokens = english.split(u'^');
    bool changed = false;
    for (QString &token : tokens) {
        // "cat$cat$n$" becomes "cat$cat$n$$$". It then holds five "$", so a second run passes it
        // by.
        if (token.count(u'$') == 3 && token.endsWith(u'$')) {
            token += QStringLiteral("$$");
            changed = true;
        }
    }
    if (!changed)
        return record;
    return tokens.join(u'^') + (end < 0 ? QString() : record.mid(end));
}

Edit migrated(const QString &record)
{
    QString out = widenedTokens(record);
    // The widened tokens are returned even here; tooShort is raised only when a mark is waiting
    // that has no field to go to.
    if (!hasField(out, SentenceRecord::Courseware))
        return {out, out.contains(u'}') || out.contains(QStringLiteral("||"))};
    // Pairs are set aside as "||" first, so a "}" still left is a single mark. Removing "}"
    // straight away would lose the pairs.
    out.replace(QStringLiteral("}}"), QStringLiteral("||"));
    if (out.contains(u'}')) {
        out.remove(u'}');
        out = RecordFields::withField(out, SentenceRecord::Courseware, QStringLiteral("}"));
    }
    // Runs after the single mark, so a record holding both kinds ends with "}}" in the field. A
    // "}}" already there takes the same way out and back, which keeps a second run harmless.
    if (out.contains(QStringLiteral("||"))) {
        out.remove(QStringLiteral("||"));
        out = RecordFields::withField(out, SentenceRecord::Courseware, QStringLiteral("}}"));
    }
    return {out, false};
}

QString withoutBlankFirstToken(const QString &record)
{
    // Drops the first "^" and the blank: "^ ^cat$…" becomes "^cat$…", still opened by its "^".
    if (record.startsWith(QStringLiteral("^ ^")))
        return record.mid(2);
    return record;
}

Edit withParagraphMark(const QString &record)
{
    if (!hasField(record, SentenceRecord::Paragraph))
        return {record, true};
    return {RecordFields::withField(record, SentenceRecord::Paragraph, QStringLiteral("|")), false};
}

Edit withRole(const QString &record, const QString &name)
{
    if (!hasField(record, SentenceRecord::Speaker))
        return {record, true};
    return {RecordFields::withField(record, SentenceRecord::Speaker, SeparatorText::forRecord(name)), false};
}

QStringList roleNames(const QString &list)
{
    // The copies are joined with nothing between them, so the list needs its own closing "*":
    // "a*b*" gives a, b, a, b and so on, 62 names, while "a*b" would give "ba" at each joint. An
    // empty list gives no names.
    const QString text = u'*' + list.repeated(31);
    QStringList parts = text.split(u'*');
    // The text after the last "*" is no item: it is not closed.
    parts.removeFirst();
    if (!parts.isEmpty())
        parts.removeLast();
    return parts;
}

bool hasCutContraction(const QString &record)
{
    return record.contains(QStringLiteral("it$it$$$$$^'^s$s$$$$$"))
        || record.contains(QStringLiteral("It$it$$$$$^'^s$s$$$$$"));
}

// Each occurrence gets its own line, so a phrase used in two sentences is reported twice, both
// times with the same record number.
QStringList phraseReports(const QStringList &records)
{
    QStringList reports;
    for (const QString &record : records) {
        const QString english = RecordFields::field(record, SentenceRecord::English);
        for (const QString &token : english.split(u'^', Qt::SkipEmptyParts)) {
            const QString surface = token.section(u'$', 0, 0);
            if (!startsWithLetter(surface) || !(surface.contains(u'-') || surface.contains(u' ')))
                continue;
            qsizetype n = 0;
            // Searches whole records for the bare text, so the number may point to an earlier
            // record that holds the phrase in another field or inside a longer word.
            while (n < records.size() && !records.at(n).contains(surface))
                ++n;
            reports.append(NumberText::str(qint64(n + 1)) + u' ' + surface);
        }
    }
    return reports;
}

} // namespace RecordTools
