// Fuzz target: a notebook \Book\我的笔记本\<n>.dat: its records, the copy of a sentence into
// it with its source, and the look-ups that keep a sentence from being copied twice. A
// copied sentence names its source again, and adding it loses nothing the notebook held.
#include "fuzz_support.h"

#include "data/sentence_record.h"
#include "lesson/sentence_split.h"
#include "notes/notebook_text.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);
    const QStringList records = NotebookText::records(text);
    const QString book = QStringLiteral("日常口语入门");
    QString notebook = text;
    int added = 0;
    for (const QString &record : records.mid(0, 16)) {
        FUZZ_CHECK(NotebookText::holdsRecord(text, record) && NotebookText::holdsEnglish(text, record));
        const QString copied = NotebookText::record(record, book, 5);
        const std::optional<SentenceSplit::NotebookSource> source = SentenceSplit::notebookSource(copied);
        FUZZ_CHECK(source && source->book == book && source->lesson == QStringLiteral("5"));
        FUZZ_CHECK(SentenceRecord::isKeySentence(copied) == SentenceRecord::isKeySentence(record));
        const QString again = NotebookText::reimported(copied);
        FUZZ_CHECK(SentenceSplit::notebookSource(again) && SentenceRecord::isKeySentence(again) == SentenceRecord::isKeySentence(copied));

        const QStringList before = NotebookText::records(notebook);
        notebook = NotebookText::appended(notebook, copied);
        ++added;
        const QStringList after = NotebookText::records(notebook);
        FUZZ_CHECK(after.size() >= before.size() + 1 && after.constLast() == copied);
        FUZZ_CHECK(after.mid(0, before.size()) == before);
        FUZZ_CHECK(NotebookText::holdsRecord(notebook, copied));
    }
    return 0;
}
