// The key-sentence view through the real main window over a copy of the demo program
// folder: "只显示重点句" renders the key sentences alone, edits made there are saved into
// the right record of the whole lesson file (by position, also where two records share
// their Chinese and times), "显示全文" brings every sentence back, the view survives a
// restart, a lesson without key sentences keeps all sentences, and the markers and the
// highlight follow the display menu.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/sentence_record.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"

#include "fulltext_labels.h"
#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString record(const QStringList &words, const char *chinese, const char *start, const char *end, bool key = false)
{
    const QString r = LessonBuilders::record(LessonBuilders::english(words), u8(chinese), QString::fromLatin1(start),
                                             QString::fromLatin1(end));
    return key ? SentenceRecord::withKeyMark(r) : r;
}

// Sentences 3 and 4 are key sentences; 4 has the Chinese, start and end of sentence 2.
QStringList lesson(bool keys = true)
{
    return {
        record({u8("Where"), u8("are"), u8("you"), u8("from")}, "你从哪里来？", "0.300", "0.700"),
        record({u8("Hi")}, "你好。", "1.000", "1.400"),
        record({u8("I"), u8("am"), u8("from"), u8("London")}, "我来自伦敦。", "1.700", "2.100", keys),
        record({u8("Hello")}, "你好。", "1.000", "1.400", keys),
        record({u8("Good"), u8("morning")}, "早上好。", "3.000", "3.400"),
    };
}

class KeySentenceFilterTest : public DemoFolderTest
{
protected:
    void writeLesson(const QStringList &records)
    {
        editLesson(DefaultBook, 1, [&](QString &text) { text = u'*' + records.join(u'*') + u'*'; });
    }

    void storeSetting(int field, const QString &value)
    {
        SettingsText settings = SettingsText::read(setFile());
        settings.setField(field, value);
        ASSERT_TRUE(settings.save(setFile()));
    }

    // The lesson file's records as the next opening reads them.
    QStringList lessonFile() const
    {
        return LessonFile::split(LessonFile::read(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook)));
    }

    // The English of each sentence of the full text, from its word labels.
    QStringList fullTextSentences()
    {
        QStringList out;
        for (const QList<RowLabel *> &labels : FullTextLabels::sentences(m())) {
            out.append(QString());
            for (const RowLabel *label : labels)
                out.last() += label->caption();
        }
        return out;
    }

    static QString english(const QString &record) { return LessonView::englishText(record); }
};

TEST_F(KeySentenceFilterTest, KeyViewShowsKeySentencesAndEditsLandInTheirOwnRecord)
{
    writeLesson(lesson());
    Form1 &main = start();
    Form2 &menus = main.form2();
    ASSERT_EQ(main.SenCountLabel, 5);
    const QStringList before = lessonFile();
    ASSERT_EQ(before.size(), 5);
    ASSERT_FALSE(SentenceRecord::isStudied(before.at(1)));
    ASSERT_FALSE(SentenceRecord::isStudied(before.at(3)));

    menus.ShowTextMode(1).trigger(); // "只显示重点句"
    EXPECT_EQ(main.notes().ShowLessonMode, 1);
    ASSERT_EQ(main.SenCountLabel, 2);
    EXPECT_EQ(main.AllSenCount, 2);
    EXPECT_EQ(main.BasicLabel.wholeNumber(1), 3);
    EXPECT_EQ(main.BasicLabel.wholeNumber(2), 4);
    EXPECT_EQ(fullTextSentences(), (QStringList{english(before.at(2)), english(before.at(3))}));
    EXPECT_TRUE(menus.ShowTextMode(1).isChecked());
    EXPECT_FALSE(menus.ShowTextMode(0).isChecked());
    EXPECT_FALSE(menus.SetKeySen->isVisible());
    EXPECT_FALSE(menus.WordSetSen->isEnabled());

    // The second key sentence shown is marked studied and saved: into sentence 4 of the
    // lesson, not sentence 2, which has the same Chinese, start and end.
    main.playback().loop().SenNextCommand_Click();
    main.playback().VoicePause();
    ASSERT_EQ(main.f, 2);
    const QStringList saved = lessonFile();
    ASSERT_EQ(saved.size(), 5);
    EXPECT_TRUE(SentenceRecord::isStudied(saved.at(3)));
    EXPECT_FALSE(SentenceRecord::isStudied(saved.at(1)));
    EXPECT_EQ(saved.at(1), before.at(1));
    EXPECT_EQ(english(saved.at(3)), english(before.at(3)));
    EXPECT_TRUE(SentenceRecord::isKeySentence(saved.at(3)));

    // Asked again before the next load, the view stays as it is.
    main.fulltext().ShowKeySen();
    EXPECT_EQ(main.SenCountLabel, 2);
    EXPECT_EQ(main.f, 2);

    menus.ShowTextMode(0).trigger(); // "显示全文"
    main.playback().VoicePause();
    EXPECT_EQ(main.notes().ShowLessonMode, 0);
    ASSERT_EQ(main.SenCountLabel, 5);
    EXPECT_FALSE(main.BasicLabel.isFiltered());
    EXPECT_EQ(fullTextSentences().size(), 5);
    EXPECT_TRUE(SentenceRecord::isStudied(main.BasicLabel.record(4)));
    EXPECT_EQ(english(main.BasicLabel.record(2)), english(before.at(1)));
    EXPECT_TRUE(menus.SetKeySen->isVisible());
    EXPECT_TRUE(menus.WordSetSen->isEnabled());
}

// The stored view is rebuilt when the program starts and after every lesson load.
TEST_F(KeySentenceFilterTest, StoredKeyViewIsRebuiltAtStartAndAfterEachLoad)
{
    writeLesson(lesson());
    storeSetting(SettingsField::ShowLessonMode, QStringLiteral("1"));
    Form1 &main = start();
    EXPECT_EQ(main.notes().ShowLessonMode, 1);
    EXPECT_EQ(main.SenCountLabel, 2);
    main.LoadData();
    main.playback().VoicePause();
    EXPECT_EQ(main.SenCountLabel, 2);
    EXPECT_EQ(main.BasicLabel.wholeCount(), 5);
    main.SetDat();
    EXPECT_EQ(savedSettings().field(SettingsField::ShowLessonMode), u8("1"));
}

// A sorted order orders the key sentences of the view, numbered 1 to K.
TEST_F(KeySentenceFilterTest, SortedOrderOrdersTheKeySentences)
{
    writeLesson(lesson());
    storeSetting(SettingsField::ShowLessonMode, QStringLiteral("1"));
    storeSetting(SettingsField::TM57, QStringLiteral("1")); // "字母顺序"
    Form1 &main = start();
    ASSERT_EQ(main.SenCountLabel, 2);
    const QStringList &list = main.fulltext().List4;
    ASSERT_EQ(list.size(), 2);
    // "Hello." (the view's sentence 2) before "I am from London." (its sentence 1).
    EXPECT_TRUE(list.at(0).endsWith(u8("*2"))) << list.at(0).toStdString();
    EXPECT_TRUE(list.at(1).endsWith(u8("*1"))) << list.at(1).toStdString();
    main.playback().loop().SenFrist();
    EXPECT_EQ(main.f, 2);
    main.playback().loop().SenNextCommand_Click();
    EXPECT_EQ(main.f, 1);
    EXPECT_EQ(main.BasicLabel.wholeNumber(main.f), 3);
    main.playback().VoicePause();
}

// Without key sentences the view stays on all sentences and the menus come back.
// A lesson without key sentences, and one whose only "@" is an address in a note (only a
// record's trailing mark makes a key sentence).
class KeylessLessonTest : public KeySentenceFilterTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(KeylessLessonTest, KeepsAllSentences)
{
    QStringList records = lesson(false);
    if (GetParam()) {
        const QString end = QStringLiteral("#1.400#");
        ASSERT_TRUE(records[1].contains(end + u'#'));
        records[1].replace(end, end + QStringLiteral("tom@example.com"));
    }
    writeLesson(records);
    Form1 &main = start();
    Form2 &menus = main.form2();
    menus.ShowTextMode(1).trigger();
    EXPECT_EQ(main.notes().ShowLessonMode, 0);
    EXPECT_EQ(main.SenCountLabel, 5);
    EXPECT_FALSE(main.BasicLabel.isFiltered());
    QMessageBox *notice = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->text().startsWith(u8("当前课文中没有重点句")))
            notice = box;
    ASSERT_NE(notice, nullptr);
    notice->close();
    ASSERT_TRUE(waitFor([&] { return menus.ShowTextMode(0).isChecked(); }, 2000));
    EXPECT_FALSE(menus.ShowTextMode(1).isChecked());
    EXPECT_TRUE(menus.SetKeySen->isVisible());
    main.playback().VoicePause();
}
INSTANTIATE_TEST_SUITE_P(Lessons, KeylessLessonTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "AddressInANote" : "NoMarks"; });

// Marker, highlight or nothing, as the display menu says, in the all-sentences view.
TEST_F(KeySentenceFilterTest, DisplayMenuShowsMarkersOrHighlight)
{
    writeLesson(lesson());
    Form1 &main = start();
    Form2 &menus = main.form2();
    LessonOpener &opener = main.lesson().opener();
    LessonRows &r = opener.rows();
    // The first word label of sentence 3 (sentences 1 and 2 have 7 and 2 labels with
    // their closing labels).
    const auto firstWordOf3 = [&]() -> RowLabel & {
        int closing = 0;
        for (int k = 1; k <= opener.AllWordCount; ++k)
            if (r.AllWordTextLabel(k).caption().startsWith(u'#') && ++closing == 2)
                return r.AllWordTextLabel(k + 1);
        return r.AllWordTextLabel(0);
    };

    menus.KeySenMode(0).trigger(); // "重点句加标记符"
    EXPECT_EQ(main.Slots.TM(Slot::KeySentenceDisplay), u8("0"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(!r.KeyImage(i).isHidden(), i == 3 || i == 4) << i;
    EXPECT_FALSE(menus.KeySenMode(4).isVisible());

    menus.KeySenMode(1).trigger(); // "重点句高亮显示"
    EXPECT_EQ(main.Slots.TM(Slot::KeySentenceDisplay), u8("1"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(r.KeyImage(i).isHidden()) << i;
    EXPECT_TRUE(firstWordOf3().opaque());
    EXPECT_EQ(firstWordOf3().backColor(), opener.senColor());
    EXPECT_TRUE(menus.KeySenMode(4).isVisible());

    menus.KeySenMode(2).trigger(); // "不显示重点句"
    EXPECT_EQ(firstWordOf3().backColor(), opener.fullTextBackColor());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(r.KeyImage(i).isHidden()) << i;
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(menus.KeySenMode(i).isChecked(), i == 2) << i;

    // No marker in the key view, whatever the display.
    menus.KeySenMode(0).trigger();
    menus.ShowTextMode(1).trigger();
    for (int i = 1; i <= main.AllSenCount; ++i)
        EXPECT_TRUE(r.KeyImage(i).isHidden()) << i;
    main.playback().VoicePause();
}

} // namespace
