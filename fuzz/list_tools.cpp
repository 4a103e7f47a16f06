// Fuzz target: the authoring tools' list inputs (the vocabulary and level lists, the
// dictionary, a typed title list) through the word-list tools, and a lesson's records
// through the record tools. A title list reads the same through the tools and through the
// book tree's reader, and a record tool that finds a record too short leaves it whole.
#include "fuzz_support.h"

#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "lesson/lesson_text.h"
#include "tools/record_tools.h"
#include "tools/word_list_tools.h"

#include <algorithm>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);

    const QStringList entries = WordListTools::entries(text);
    FUZZ_CHECK(entries.size() == (text.isEmpty() ? 0 : text.mid(1).count(u'$')));
    FUZZ_CHECK(WordListTools::entries(WordListTools::bareWords(text)).size() == entries.size());
    FUZZ_CHECK(WordListTools::levelOneCleaned(text).startsWith(u'$'));
    (void)WordListTools::levelThreeWords(text);
    const QString phrases = WordListTools::phraseList(text);
    FUZZ_CHECK(WordListTools::entries(phrases).size() <= entries.size());

    const QString list = WordListTools::titleList(text);
    const QStringList titles = WordListTools::titles(list);
    FUZZ_CHECK(BookList::titles(list) == titles);
    QStringList reversed = titles;
    std::reverse(reversed.begin(), reversed.end());
    FUZZ_CHECK(WordListTools::titles(WordListTools::reversedInto(QString(), titles)) == reversed);

    (void)RecordTools::roleNames(text.left(200));
    const QStringList records = LessonFile::split(LessonText::closed(text));
    for (const QString &record : records) {
        for (const RecordTools::Edit &edit : {RecordTools::clearedStudyData(record), RecordTools::withParagraphMark(record),
                                              RecordTools::withRole(record, QStringLiteral("Tom"))}) {
            if (edit.tooShort)
                FUZZ_CHECK(edit.record == record);
        }
        // The migration widens the tokens of any record; one too short for its courseware
        // field keeps its marks where they are.
        const RecordTools::Edit migrated = RecordTools::migrated(record);
        if (migrated.tooShort)
            FUZZ_CHECK(migrated.record == RecordTools::widenedTokens(record));
        FUZZ_CHECK(RecordTools::migrated(migrated.record).record == migrated.record);
        (void)RecordTools::withoutBlankFirstToken(record);
        (void)RecordTools::hasCutContraction(record);
    }
    (void)RecordTools::phraseReports(records);
    return 0;
}
