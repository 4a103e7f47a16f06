// The key-sentence selector and the bulk key-sentence items on a real main window over a
// copy of the demo program folder, on a lesson the test writes: both orders (two
// sentences of the same text among them), the stored order, "确定" and "取消", the
// selector closing with its lesson; the three bulk items on a small table of sentences.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/form20.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "words/new_word_mark.h"

#include "notes_fixture.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString DefaultBook = u"日常口语入门"_s;

QString token(const QString &surface, bool isNew = false)
{
    return surface + u'$' + surface.toLower() + u'$' + (isNew ? u"◆"_s : QString()) + u"$$$$"_s;
}

QString sentence(const QStringList &tokens, const QString &note = QString(), bool key = false)
{
    const QString english = u"^"_s + tokens.join(u"^ ^"_s) + u"^.^"_s;
    const QString r = LessonBuilders::record(english, u"中文"_s, u"0.5"_s, u"1.5"_s, {note});
    return key ? r + u"@#"_s : r;
}

class KeySentenceTest : public NotesTest
{
protected:

    QString lessonPath() const { return home + u"/Book/"_s + DefaultBook + u"/1.dat"_s; }
    void writeLesson(const QStringList &records)
    {
        ASSERT_TRUE(LessonFile::savePlain(lessonPath(), LessonFile::join(records)));
    }
    QList<bool> keysOnDisk() const
    {
        QList<bool> keys;
        for (const QString &r : LessonFile::split(LessonFile::read(lessonPath())))
            keys << SentenceRecord::isKeySentence(r);
        return keys;
    }

    Form20 *selector() { return m().notes().form20(); }
    QListWidget *shownList()
    {
        Form20 *w = selector();
        if (!w)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->List1->isVisible() || w->List3->isVisible(); }, 2000));
        return w->List1->isVisible() ? w->List1 : w->List3;
    }
    // The rows of the shown list: sentence, text and check.
    struct Row
    {
        int sentence;
        QString text;
        bool checked;
        bool operator==(const Row &) const = default;
    };
    QList<Row> rows()
    {
        QList<Row> out;
        QListWidget *list = shownList();
        for (int k = 0; list && k < list->count(); ++k)
            out.append({list->item(k)->data(Qt::UserRole).toInt(), list->item(k)->text(),
                        list->item(k)->checkState() == Qt::Checked});
        return out;
    }
    void setChecked(int sentence, bool on)
    {
        QListWidget *list = shownList();
        for (int k = 0; k < list->count(); ++k)
            if (list->item(k)->data(Qt::UserRole).toInt() == sentence)
                list->item(k)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void pressF2() { QTest::keyClick(m().lesson().panels().AllWordMainPicture, Qt::Key_F2); }
    void waitClosed() { EXPECT_TRUE(QTest::qWaitFor([this] { return selector() == nullptr; }, 2000)); }
};

} // namespace

// Sentences 1 and 3 have the same text; 2 is the hardest (new words of high grades).
TEST_F(KeySentenceTest, SelectorInBothOrders)
{
    writeLesson({sentence({token(u"Good"_s), token(u"morning"_s)}),
                 sentence({token(u"Travel"_s, true), token(u"company"_s, true), token(u"visit"_s, true)}),
                 sentence({token(u"Good"_s), token(u"morning"_s)}, {}, true),
                 sentence({token(u"Hm"_s)})});
    Form1 &main = startFullText();
    main.Slots.setTM(Slot::SelectorOrder, u"0"_s);

    // F2: the lesson order, every sentence's text with its key mark.
    pressF2();
    ASSERT_NE(selector(), nullptr);
    EXPECT_TRUE(selector()->isVisible());
    EXPECT_EQ(selector()->size(), QSize(main.tw(12000), main.tw(9000)));
    EXPECT_EQ(selector()->windowTitle(), u"重点句选择器"_s);
    EXPECT_TRUE(selector()->Option1->isChecked());
    const QList<Row> lessonOrder = {{1, u"Good morning."_s, false},
                                    {2, u"Travel company visit."_s, false},
                                    {3, u"Good morning."_s, true},
                                    {4, u"Hm."_s, false}};
    EXPECT_EQ(rows(), lessonOrder);
    setChecked(1, true);
    setChecked(3, false);
    click(selector()->Command2);
    waitClosed();
    EXPECT_EQ(keysOnDisk(), (QList<bool>{true, false, false, false}));
    EXPECT_TRUE(SentenceRecord::isKeySentence(main.BasicLabel.record(1)));

    // The menu item, then "难度": the order is stored at once; the twin sentences keep
    // their own rows and marks.
    main.form2().ymk(0).trigger();
    ASSERT_NE(selector(), nullptr);
    click(selector()->Option2);
    EXPECT_EQ(main.Slots.TM(Slot::SelectorOrder), u"1"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return selector()->List3->isVisible() && selector()->List3->count() == 4; }, 2000));
    const QList<Row> byDifficulty = rows();
    ASSERT_EQ(byDifficulty.size(), 4);
    EXPECT_EQ(byDifficulty.at(0).sentence, 2);
    EXPECT_EQ(byDifficulty.at(1), (Row{1, u"Good morning."_s, true}));
    EXPECT_EQ(byDifficulty.at(2), (Row{3, u"Good morning."_s, false}));
    EXPECT_EQ(byDifficulty.at(3).sentence, 4);
    setChecked(1, false);
    setChecked(3, true);
    click(selector()->Command2);
    waitClosed();
    EXPECT_EQ(keysOnDisk(), (QList<bool>{false, false, true, false}));

    // "取消" writes nothing; the next opening starts in the stored order.
    pressF2();
    ASSERT_NE(selector(), nullptr);
    EXPECT_TRUE(selector()->Option2->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([this] { return selector()->List3->count() == 4; }, 2000));
    setChecked(4, true);
    click(selector()->Command1);
    waitClosed();
    EXPECT_EQ(keysOnDisk(), (QList<bool>{false, false, true, false}));
    main.SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(151), u"1"_s);

    // The help icon tells how the order is made.
    pressF2();
    click(selector()->IconImage2);
    const QStringList told = takeMessages(*selector());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).startsWith(u"句中包含的单词数量和生词数量越多"_s));

    // Another lesson opened: the selector of the one before closes unwritten.
    main.bookLibrary().IntoNextLesson();
    ASSERT_EQ(main.LessonIndex, 2);
    waitClosed();
    EXPECT_EQ(selector(), nullptr);
    EXPECT_EQ(keysOnDisk(), (QList<bool>{false, false, true, false}));
}

// The bulk items, each from the same small lesson: new words, notes (a blank one is none),
// cancel all; "@#" inside a note is not a mark; in the key-sentence view nothing changes.
TEST_F(KeySentenceTest, BulkItems)
{
    const QStringList lesson = {
        sentence({token(u"Coat"_s, true)}),                   // 1 new word
        sentence({token(u"Tea"_s)}, u"note"_s),               // 2 note
        sentence({token(u"Size"_s, true)}, u"n"_s, true),     // 3 key, new word and note
        sentence({token(u"Blue"_s)}, u"   "_s),               // 4 blank note
        sentence({token(u"Green"_s)}),                        // 5 plain
    };
    const struct
    {
        const char *what;
        int item; // of ymk
        QList<bool> keys;
    } rows[] = {
        {"with new words", 2, {true, false, true, false, false}},
        {"with notes", 3, {false, true, true, false, false}},
        {"cancel all", 4, {false, false, false, false, false}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        form.reset();
        writeLesson(lesson);
        Form1 &main = startFullText();
        main.form2().ymk(row.item).trigger();
        EXPECT_EQ(keysOnDisk(), row.keys);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(SentenceRecord::isKeySentence(main.BasicLabel.record(i)), row.keys.at(i - 1)) << i;
        // The words and notes stay as they were.
        const QStringList onDisk = LessonFile::split(LessonFile::read(lessonPath()));
        ASSERT_EQ(onDisk.size(), 5);
        for (int i = 0; i < 5; ++i)
            for (const int field : {1, 2, 5})
                EXPECT_EQ(RecordFields::field(onDisk.at(i), field), RecordFields::field(lesson.at(i), field)) << i;
    }

    // Only key sentences shown: the records stay as they are.
    form.reset();
    writeLesson(lesson);
    Form1 &main = startFullText();
    main.notes().ShowLessonMode = 1;
    main.form2().ymk(2).trigger();
    EXPECT_EQ(keysOnDisk(), (QList<bool>{false, false, true, false, false}));
}
