// Fuzz target: a lesson file as a lesson opening reads it (either storage form, the
// unclosed tail cut off, the token table run over it), its sentence records cut out and
// completed, and what the sentence show takes from each record: fields by position,
// times, pauses, tokens, a notebook source, the merge with the sentence before. A record's
// fields joined again give the record, the token table keeps every record in its place,
// and a lesson saved and read again holds its records as the save stored them.
#include "fuzz_support.h"

#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/separator_text.h"
#include "lesson/lesson_text.h"
#include "lesson/sentence_segments.h"
#include "lesson/sentence_split.h"
#include "lesson/token_table.h"
#include "platform/rtf_writer.h"
#include "platform/text_codec.h"

#include <QStringList>

namespace {

// The records after the lesson was saved (as RTF or as plain text) and its file read and
// cut again. The token table is left out: it is checked on its own below.
QStringList reopened(const QStringList &records, bool plain)
{
    const QString text = LessonFile::join(records);
    const QByteArray saved = plain ? TextCodec::encodeCp936(text) : Rtf::fromPlainText(text);
    return LessonFile::split(LessonText::closed(TextCodec::decodeFileText(saved)));
}

// The token table rule by rule, without the filter that passes over the rules a text
// cannot meet: the filter must never change the outcome.
QString everyRule(QString text)
{
    for (const TokenTable::Rule &rule : TokenTable::rules())
        text = TokenTable::applyRule(std::move(text), rule);
    return text;
}

// The first fields of a record, each as field() gives it, are the texts between its "#",
// and putting a field back unchanged gives the record.
void checkFields(const QString &record)
{
    const QStringList parts = record.split(RecordFields::Separator);
    FUZZ_CHECK(RecordFields::fieldCount(record) == parts.size());
    // The fields the program reads, and a few it writes.
    const int checked = int(std::min<qsizetype>(parts.size(), 17));
    for (int k = 1; k <= checked; ++k)
        FUZZ_CHECK(RecordFields::field(record, k) == parts[k - 1]);
    for (const int k : {1, 4, 14, 15})
        if (k <= parts.size())
            FUZZ_CHECK(RecordFields::withField(record, k, parts[k - 1]) == record);
    FUZZ_CHECK(RecordFields::field(record, int(parts.size()) + 1).isEmpty());
}

void checkTokens(const QString &english)
{
    const QStringList tokens = SentenceSplit::tokens(english);
    const QStringList segments = SentenceSegments::of(english);
    // A field framed by "^" is its tokens joined.
    if (english.size() >= 2 && english.startsWith(u'^') && english.endsWith(u'^'))
        FUZZ_CHECK(u'^' + tokens.join(u'^') + u'^' == english);
    for (const QString &token : tokens) {
        const QString caption = SentenceSplit::tokenCaption(token);
        FUZZ_CHECK(token.startsWith(caption));
        (void)SentenceSplit::isWord(caption);
        (void)SentenceSplit::isNewWord(token);
        (void)SentenceSplit::endsInLetter(caption);
    }
    for (const QString &segment : segments)
        (void)SentenceSegments::surface(segment);
    (void)SentenceSegments::englishLine(english);
}

void checkShow(const QString &record)
{
    const SentenceSplit::Fields fields = SentenceSplit::split(record);
    FUZZ_CHECK(fields.english == RecordFields::field(record, SentenceRecord::English));
    checkTokens(fields.english);
    for (const bool backup : {false, true}) {
        (void)SentenceSplit::times(record, backup);
        const std::optional<double> length = SentenceSplit::readInterval(fields.start, fields.end, backup);
        if (length) {
            FUZZ_CHECK(*length <= 20000);
            for (const double code : {10.0, 60000.0, 70000.0, 90000.0, 110000.0})
                if (const std::optional<int> pause = SentenceSplit::pauseInterval(code, *length))
                    FUZZ_CHECK(*pause >= 10);
        }
    }
    (void)SentenceSplit::speaksWithVoice(record);
    if (const auto source = SentenceSplit::notebookSource(record)) {
        FUZZ_CHECK(!source->lesson.isEmpty());
        FUZZ_CHECK(!source->book.contains(u'/') && !source->book.contains(u'\\'));
    }
    (void)SentenceSplit::maskedChinese(fields.chinese);
    (void)SentenceRecord::studyCount(record);
    (void)SentenceRecord::tokenSubfields(record, SentenceRecord::SpellingStatus);

    FUZZ_CHECK(SentenceRecord::isStudied(SentenceRecord::markedStudied(record)));
    const QString counted = SentenceRecord::withStudyCount(record, 7);
    FUZZ_CHECK(SentenceRecord::studyCount(counted) == 7);
    const QString marked = SentenceRecord::withKeyMark(record);
    FUZZ_CHECK(SentenceRecord::isKeySentence(marked));
    FUZZ_CHECK(!SentenceRecord::isKeySentence(SentenceRecord::withoutKeyMark(marked)));
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fileText = Fuzz::fileText(data, size);
    const QString closed = LessonText::closed(fileText);
    FUZZ_CHECK(closed.isEmpty() || closed.endsWith(u'*'));
    FUZZ_CHECK(fileText.startsWith(closed));
    const QString lessonData = TokenTable::apply(closed);
    FUZZ_CHECK(lessonData == everyRule(closed));
    FUZZ_CHECK(LessonFile::recordCount(lessonData) == LessonFile::recordCount(closed));
    const QStringList records = LessonFile::split(lessonData);
    FUZZ_CHECK(records.size() == LessonFile::recordCount(lessonData));

    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString &record = records[i];
        FUZZ_CHECK(record.count(RecordFields::Separator) >= 13);
        FUZZ_CHECK(!record.contains(u'*'));
        if (i >= 32)
            continue; // enough sentences of one lesson to see the rules at work
        checkFields(record);
        checkShow(record);
        if (i > 0)
            checkFields(SentenceSplit::mergedRecord(records[i - 1], record));
    }

    // Saved as the RTF document the program writes and as the plain text a few tools write,
    // and read again: each record as the save stores it (a line break inside it a blank),
    // completed once more where the first opening left it short.
    const QStringList once = reopened(records, false);
    FUZZ_CHECK(once.size() == records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        FUZZ_CHECK(once[i] == SentenceRecord::normalised(SeparatorText::forStarList(records[i])));
    FUZZ_CHECK(reopened(records, true) == once);
    return 0;
}
