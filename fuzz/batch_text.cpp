// Fuzz target: a text pasted into the batch add ("批量添加句子"): its lines, their pairing
// in either order, and each pair encoded into a sentence record. Whatever was pasted, each
// pair gives one record of seventeen fields that a lesson file keeps as one record.
#include "fuzz_support.h"

#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/sentence_split.h"
#include "selfbuilt/batch_text.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/word_dictionary.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const WordDictionaryText dictionary(
        QStringLiteral("$hello[həˈləʊ]int. 你好$world[wɜːld]n. 世界$look at[lʊk æt]看$go[ɡəʊ]v. 去$"));
    static const WordDictionaryText phrases(QStringLiteral("$look at[]$well-known[]$"));
    // Pasted text arrives as the box holds it: UTF-16, taken here from UTF-8.
    const QString pasted = QString::fromUtf8(Fuzz::bytes(data, size));
    if (!BatchText::hasLines(pasted))
        return 0;
    const QStringList lines = BatchText::lines(pasted);
    for (const QString &line : lines)
        FUZZ_CHECK(!line.isEmpty() && !line.contains(u'\n') && !line.contains(u'*'));

    for (const bool englishFirst : {true, false}) {
        const QList<SentenceEncoder::Texts> pairs = BatchText::pairs(lines, englishFirst, {});
        FUZZ_CHECK(pairs.size() == (lines.size() + 1) / 2);
        for (const SentenceEncoder::Texts &pair : pairs.mid(0, 24)) {
            const std::optional<QString> record = SentenceEncoder::record(pair, dictionary, phrases);
            if (!record)
                continue;
            FUZZ_CHECK(RecordFields::fieldCount(*record) == 17);
            FUZZ_CHECK(SentenceSplit::speaksWithVoice(*record) && !SentenceRecord::hasRecording(*record));
            const QStringList kept = LessonFile::split(LessonFile::join({*record}));
            FUZZ_CHECK(kept.size() == 1 && kept.constFirst() == SentenceRecord::normalised(*record));
        }
    }
    return 0;
}
