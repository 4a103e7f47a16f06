// Notebook texts and records.
#include "notes/notebook_text.h"

#include "data/book_kinds.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"

#include <cmath>

namespace NotebookText {

namespace {

constexpr QChar Star = u'*';

// Calls `each` with every record of the text until it returns true.
template<typename F>
bool anyRecord(QStringView text, F each)
{
    // Each star closes one record and opens the next: "*a*b*" has stars at 0, 2 and 4 and gives
    // "a", then "b". Text after the last star is not a record, and two stars in a row give an
    // empty one.
    qsizetype from = text.indexOf(Star);
    while (from >= 0) {
        const qsizetype to = text.indexOf(Star, from + 1);
        if (to < 0)
            return false;
        if (each(text.mid(from + 1, to - from - 1)))
            return true;
        from = to;
    }
    return false;
}

QStringView englishField(QStringView record)
{
    const qsizetype hash = record.indexOf(RecordFields::Separator);
    // A record without a separator is all English.
    return hash < 0 ? record : record.left(hash);
}

} // namespace

int validIndex(double n)
{
    // NaN, infinities, 2.5, 0 and 21 all read as 1; past this test the conversion to int is exact.
    if (!std::isfinite(n) || n != std::floor(n) || n < 1 || n > Count)
        return 1;
    return int(n);
}

ProgramPath location(int n)
{
    return LessonFile::location(BookKinds::Notebook.toString(), n);
}

QString record(const QString &sentence, const QString &book, int lesson)
{
    // Read before the mark is removed, since the new record carries it behind the source. An
    // unmarked "Hi#x#" from lesson 3 of book B becomes "Hi#x##B~3#"; a marked one ends in "#@#".
    const bool key = SentenceRecord::isKeySentence(sentence);
    return SentenceRecord::withoutKeyMark(sentence) + u'#' + book + u'~' + QString::number(lesson)
        + (key ? QStringLiteral("#@#") : QStringLiteral("#"));
}

QString reimported(const QString &notebookRecord)
{
    const bool key = SentenceRecord::isKeySentence(notebookRecord);
    const QString plain = SentenceRecord::withoutKeyMark(notebookRecord);
    return key ? plain + SentenceRecord::KeySentenceMark.toString() : plain;
}

QStringList records(QStringView text)
{
    QStringList out;
    anyRecord(text, [&out](QStringView r) {
        out.append(r.toString());
        // False keeps the walk going to the last record.
        return false;
    });
    return out;
}

bool holdsEnglish(QStringView text, QStringView record)
{
    const QStringView english = englishField(record);
    return anyRecord(text, [english](QStringView r) { return englishField(r) == english; });
}

bool holdsRecord(QStringView text, QStringView record)
{
    return anyRecord(text, [record](QStringView r) { return r == record; });
}

QString appended(QString text, const QString &record)
{
    // "*a*" followed by a line break is cut back to "*a*", and adding "b" gives "*a*b*". An
    // unclosed "*a*b" is not cut but gets its missing star, so "b" stays a record; an empty text
    // becomes "*b*".
    const qsizetype last = text.lastIndexOf(Star);
    if (last >= 0 && text.mid(last + 1).trimmed().isEmpty())
        text.truncate(last + 1);
    if (!text.endsWith(Star))
        text += Star;
    return text + record + Star;
}

} // namespace NotebookText
