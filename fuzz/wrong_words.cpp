// Fuzz target: a lesson's wrong-word file <n>.wro ("$[count]word$..."): its entries, an
// error counted, the list sorted by count, and the new-word marks the wrong-word window
// puts into the lesson's records. A counted word has its entry, with a count of 1 to 9,
// and the other entries stay.
#include "fuzz_support.h"

#include "data/lesson_file.h"
#include "exercises/wrong_words_text.h"
#include "platform/text_codec.h"
#include "lesson/lesson_text.h"
#include "platform/number_text.h"

#include <algorithm>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fuzz::Split input = Fuzz::splitFirstLine(Fuzz::bytes(data, size));
    QString word = QString::fromUtf8(input.head).left(40);
    word.remove(u'\r');
    const QString text = TextCodec::decodeFileText(input.rest);

    const QStringList entries = WrongWords::entries(text);
    QStringList sorted = WrongWords::byCount(entries);
    QStringList a = entries, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    FUZZ_CHECK(a == b);
    for (const QString &entry : entries)
        (void)WrongWords::headword(entry);

    const QString counted = WrongWords::counted(text, word);
    const QStringList after = WrongWords::entries(counted);
    const bool usable = !word.isEmpty() && !word.contains(u'$') && !word.contains(u'[') && !word.contains(u']');
    if (!usable) {
        FUZZ_CHECK(counted == (text.isEmpty() ? QStringLiteral("$") : text));
    } else if (!text.isEmpty() && !text.endsWith(u'$')) {
        // A new entry after a last one that lost its closing "$" runs into it: the text is
        // kept as it stands and the entry follows it, unless the word's entry was counted.
        bool countedInPlace = false;
        for (const QString &entry : after)
            countedInPlace = countedInPlace || (entry.startsWith(u'[') && WrongWords::headword(entry) == word);
        FUZZ_CHECK(counted == text + QStringLiteral("[1]") + word + u'$' || countedInPlace);
    } else {
        FUZZ_CHECK(after.size() == entries.size() || after.size() == entries.size() + 1);
        // Other words' entries stay (one whose headword holds a bracket the format never
        // writes can be taken for the word's).
        for (const QString &entry : entries) {
            const QString other = WrongWords::headword(entry);
            if (other != word && !other.contains(u']') && !other.contains(u'['))
                FUZZ_CHECK(after.contains(entry));
        }
        bool found = false;
        for (const QString &entry : after) {
            if (WrongWords::headword(entry) != word || !entry.startsWith(u'['))
                continue;
            const qint64 count = NumberText::valInt(QStringView(entry).mid(1));
            if (count >= 1 && count <= WrongWords::MaxCount)
                found = true;
        }
        FUZZ_CHECK(found);
    }

    // The same text as a lesson: the word marked new in its records and unmarked again.
    for (const QString &record : LessonFile::split(LessonText::closed(text)).mid(0, 16)) {
        bool marked = false;
        const QString withMark = WrongWords::withNewWord(record, word, &marked);
        if (marked)
            FUZZ_CHECK(WrongWords::isNewWordIn(u'*' + withMark + u'*', word));
        (void)WrongWords::withoutNewWord(withMark, word);
    }
    return 0;
}
