// Notes: the bulk key-sentence items of the full-text menu.
#include "notes/notes.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "words/new_word_mark.h"

// Sets or clears the key-sentence mark on the lesson's records that pass a test. AutoWordSen,
// AutoNoteSen and AutoDelSen differ only in the test and the direction they hand to
// bulkKeySentences. It changes records only while ShowLessonMode is 0, and it reloads the lesson
// even when none changed.
void Notes::bulkKeySentences(const std::function<bool(int i, const QString &record)> &test, bool mark)
{
    Form1 &main = m_main;
    bool changed = false;
    for (int i = 1; i <= main.BasicLabel.count() && ShowLessonMode == 0; ++i) {
        const QString record = main.BasicLabel.record(i);
        if (!test(i, record))
            continue;
        main.BasicLabel.setRecord(i, mark ? SentenceRecord::withKeyMark(record) : SentenceRecord::withoutKeyMark(record));
        changed = true;
    }
    // One save for the whole lesson, then every view is rebuilt from the records.
    if (changed)
        main.SaveData();
    main.LoadData();
}

void Notes::AutoWordSen()
{
    bulkKeySentences([](int, const QString &record) {
        // Sentences already marked fail the test, so a second run changes nothing and saves
        // nothing.
        return !SentenceRecord::isKeySentence(record) && record.contains(NewWordMark::Mark);
    }, true);
}

void Notes::AutoNoteSen()
{
    LessonRows &rows = m_main.lesson().opener().rows();
    bulkKeySentences([&rows](int i, const QString &record) {
        // The row's icon decides, not the record's text, so row i must belong to record i; a
        // missing or hidden icon means no note.
        const RowLabel *icon = rows.NoteImage.at(i);
        return !SentenceRecord::isKeySentence(record) && icon && !icon->isHidden();
    }, true);
}

void Notes::AutoDelSen()
{
    bulkKeySentences([](int, const QString &record) { return SentenceRecord::isKeySentence(record); }, false);
}
