// Sentence records: creation, load-time normalisation, key-sentence and study marks.
#include "data/sentence_record.h"

#include "data/record_fields.h"
#include "platform/number_text.h"

#include <limits>

namespace SentenceRecord {

namespace {

const QString ThirteenHashes(13, u'#');
const QString FourteenHashes(14, u'#');

} // namespace

QString create(const QString &english, const QString &chinese)
{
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
    return int(qBound<qint64>(0, n, qint64(std::numeric_limits<int>::max() - 1)));
}

QString withStudyCount(const QString &record, int count)
{
    return RecordFields::withField(record, StudyCount, NumberText::str(count));
}

bool hasRecording(QStringView record)
{
    return !(RecordFields::field(record, Start) == u"0" && RecordFields::field(record, End) == u"0");
}

} // namespace SentenceRecord
