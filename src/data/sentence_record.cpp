// Sentence records: creation, load-time normalisation, key-sentence and study marks.
#include "data/sentence_record.h"

#include "data/record_fields.h"
#include "platform/number_text.h"

#include <QStringList>

#include <limits>

namespace SentenceRecord {

namespace {

// Builds and edits lesson sentences held as one "#"-separated text, each change returning a new
// text. The key mark sits outside the numbered fields as a trailing "@#", so it is tested at the
// end of the text, while the study marks and counts go through RecordFields by number. Word
// statuses lie two levels deeper: field 1 is cut at "^" into tokens and each token at "$".
const QString ThirteenHashes(13, u'#');
const QString FourteenHashes(14, u'#');

} // namespace

QString create(const QString &english, const QString &chinese)
{
    // The last "0" is followed by 13 "#", one short of the run that normalised looks for, so a new
    // record still gets its extra fields there.
    return english + u'#' + chinese + QStringLiteral("#0#0") + ThirteenHashes;
}

QString normalised(const QString &record)
{
    if (record.contains(FourteenHashes))
        return record;
    if (isKeySentence(record)) {
        // Drop the mark's "@" and keep its "#": with the 13 new ones that is a run of 14,
        // which the next load recognises.
        QString out = record;
        // For "e#c#0#0@#" this leaves "e#c#0#0#"; the 13 added "#" make the run 14 long, and "@#"
        // goes back on the end.
        out.remove(out.size() - KeySentenceMark.size(), 1);
        return out + ThirteenHashes + KeySentenceMark.toString();
    }
    return record + ThirteenHashes;
}

bool isKeySentence(QStringView record)
{
    return record.endsWith(KeySentenceMark);
}

QString withKeyMark(const QString &record)
{
    return isKeySentence(record) ? record : record + KeySentenceMark.toString();
}

QString withoutKeyMark(QString record)
{
    // A loop, since a record may end in "@#@#"; one pass would leave it a key sentence.
    while (isKeySentence(record))
        record.chop(KeySentenceMark.size());
    return record;
}

bool isStudied(QStringView record)
{
    return RecordFields::field(record, Studied) == StudiedMark;
}

QString markedStudied(const QString &record)
{
    return RecordFields::withField(record, Studied, StudiedMark.toString());
}

int studyCount(QStringView record)
{
    const qint64 n = NumberText::valInt(RecordFields::field(record, StudyCount));
    // Negative counts become 0, and the upper limit stays one below the int maximum so that adding
    // 1 to the result cannot overflow.
    return int(qBound<qint64>(0, n, qint64(std::numeric_limits<int>::max() - 1)));
}

QString withStudyCount(const QString &record, int count)
{
    return RecordFields::withField(record, StudyCount, NumberText::str(count));
}

bool hasRecording(QStringView record)
{
    // The times are compared as text, so "0.0" is not taken for "0".
    return !(RecordFields::field(record, Start) == u"0" && RecordFields::field(record, End) == u"0");
}

QString withoutTokenMarks(const QString &record, int subfield, std::initializer_list<QStringView> marks)
{
    const QString english = RecordFields::field(record, English);
    QStringList tokens = english.split(u'^');
    bool changed = false;
    for (QString &token : tokens) {
        // A token too short to reach the subfield holds no status.
        if (RecordFields::fieldCount(token, u'$') <= subfield)
            continue;
        QString status = RecordFields::field(token, subfield, u'$');
        const qsizetype before = status.size();
        for (QStringView mark : marks)
            if (!mark.isEmpty())
                status.remove(mark.toString());
        // Removal can only shorten the status, so an equal length means that nothing was removed
        // and the token stays untouched.
        if (status.size() != before) {
            token = RecordFields::withField(token, subfield, status, u'$');
            changed = true;
        }
    }
    return changed ? RecordFields::withField(record, English, tokens.join(u'^')) : record;
}

QString tokenSubfields(QStringView record, int subfield)
{
    QStringList statuses;
    // The views cut from this text point into it, so it must outlive the loop.
    const QString english = RecordFields::field(record, English);
    // Short tokens add no entry, so positions in the result need not match token positions.
    for (QStringView token : QStringView(english).split(u'^'))
        if (RecordFields::fieldCount(token, u'$') > subfield)
            statuses.append(RecordFields::field(token, subfield, u'$'));
    return statuses.join(u'^');
}

} // namespace SentenceRecord
