// Editing the word card's meaning, phonetic and headword on the main window over a copy of
// the demo folder with a dictionary of our own: the edits through the word menu's items,
// the dictionary and the lesson on disk afterwards.
#include "demo_form.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/sentence_split.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "playback/deferred_timers.h"
#include "words/words.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

class EntryEditTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        writeFile(QStringLiteral("SETTING/lib.dll"),
                  TextCodec::encodeCp936(u8(Dictionary)));
        start({.quiet = true});
        // The lesson's current word, looked up as the lesson opened, joins a dictionary
        // that lacks it.
        added = w().WordData.text().mid(u8(Dictionary).size());
        // The card's editors as the word card gives them.
        w().WordPictureFormEditors = {&phonetic, &headword, &meaning, &keypad};
        for (QWidget *box : {static_cast<QWidget *>(&phonetic), static_cast<QWidget *>(&headword),
                             static_cast<QWidget *>(&meaning), &keypad})
            box->hide();
        card.show();
    }

    Words &w() { return m().words(); }
    QString onDisk() const { return FileIo::readText(home + QStringLiteral("/SETTING/lib.dll")); }

    void lookUp(const QString &word)
    {
        w().setCurrentWord(word);
        w().FindCurrentWord();
    }

    // The visible "提示" box whose text holds `part`, closed with its button.
    bool closeNotice(const QString &part)
    {
        for (QMessageBox *box : m().findChildren<QMessageBox *>()) {
            if (box->isVisible() && box->text().contains(part) && !box->buttons().isEmpty()) {
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    static constexpr const char *Dictionary = "$Apple[ˈæpəl]n. 苹果$go[gəʊ]去$run[rʌn]跑$go[gəʊ]去$";
    QString added;
    QWidget card;
    QLineEdit phonetic{&card};
    QLineEdit headword{&card};
    QPlainTextEdit meaning{&card};
    QWidget keypad{&card};
};

} // namespace

TEST_F(EntryEditTest, AMeaningEditRewritesEveryCopyOfTheEntryInTheFile)
{
    lookUp(QStringLiteral("GO"));
    ASSERT_EQ(w().CardWord, QStringLiteral("go"));
    m().form2().EditSet(0).trigger();
    EXPECT_TRUE(m().playback().deferred().WordEditMode);
    ASSERT_TRUE(meaning.isVisible());
    EXPECT_EQ(meaning.toPlainText(), u8("去"));
    EXPECT_EQ(meaning.textCursor().selectedText(), u8("去")) << "the whole meaning is selected";

    // Typed over the selection: two lines, a blank after a full-width semicolon, a "$".
    meaning.insertPlainText(u8("走； 行"));
    QTest::keyClick(&meaning, Qt::Key_Return);
    QTest::keyClicks(&meaning, QStringLiteral("v. $1"));
    w().LostFocus6();
    EXPECT_FALSE(meaning.isVisible());
    EXPECT_EQ(w().WordChineseText, u8("走；行 v. ＄1"));
    EXPECT_EQ(onDisk(), u8("$Apple[ˈæpəl]n. 苹果$go[gəʊ]走；行 v. ＄1$run[rʌn]跑$go[gəʊ]走；行 v. ＄1$") + added);

    // The next edit starts from the committed meaning; an emptied box stores no meaning.
    m().form2().EditSet(0).trigger();
    EXPECT_EQ(meaning.toPlainText(), u8("走；行 v. ＄1"));
    meaning.clear();
    w().LostFocus6();
    EXPECT_EQ(onDisk(), u8("$Apple[ˈæpəl]n. 苹果$go[gəʊ]$run[rʌn]跑$go[gəʊ]$") + added);
    // The edited entry is what the next look-up finds.
    lookUp(QStringLiteral("run"));
    lookUp(QStringLiteral("go"));
    EXPECT_TRUE(w().WordChineseText.isEmpty());
}

TEST_F(EntryEditTest, APhoneticEditIsStoredAsTypedAndShownWithItsKeypadClosed)
{
    lookUp(QStringLiteral("apple"));
    m().form2().EditSet(1).trigger();
    ASSERT_TRUE(phonetic.isVisible());
    EXPECT_TRUE(keypad.isVisible());
    EXPECT_EQ(phonetic.text(), u8("ˈæpəl"));
    EXPECT_EQ(phonetic.selectedText(), u8("ˈæpəl"));
    phonetic.insert(u8("ˈæp(ə)l]")); // typed over the selection
    w().LostFocus4();
    EXPECT_FALSE(phonetic.isVisible());
    EXPECT_FALSE(keypad.isVisible());
    EXPECT_EQ(w().WordPronText, u8("ˈæp(ə)l］"));
    EXPECT_EQ(onDisk(), u8("$Apple[ˈæp(ə)l］]n. 苹果$go[gəʊ]去$run[rʌn]跑$go[gəʊ]去$") + added);
    lookUp(QStringLiteral("run"));
    lookUp(QStringLiteral("Apple"));
    EXPECT_EQ(w().WordPronText, u8("ˈæp(ə)l］"));
    EXPECT_EQ(w().WordChineseText, u8("n. 苹果"));
}

TEST_F(EntryEditTest, AnUnchangedCommitStillWritesTheDictionary)
{
    lookUp(QStringLiteral("run"));
    // The file on disk differs from the dictionary in memory until a commit writes it.
    writeFile(QStringLiteral("SETTING/lib.dll"), QByteArray("$x[]y$"));
    m().form2().EditSet(0).trigger();
    w().LostFocus6();
    EXPECT_EQ(onDisk(), u8("$Apple[ˈæpəl]n. 苹果$go[gəʊ]去$run[rʌn]跑$go[gəʊ]去$") + added);
}

TEST_F(EntryEditTest, AHeadwordEditRelinksTheSentencesWordsAndSavesTheLesson)
{
    const int f = m().f;
    ASSERT_GE(f, 1);
    const QString before = m().BasicLabel.record(f);
    QString heading;
    for (const QString &token : SentenceSplit::tokens(RecordFields::field(before, SentenceRecord::English))) {
        if (SentenceSplit::isWord(SentenceSplit::tokenCaption(token))) {
            heading = token.section(u'$', 1, 1);
            break;
        }
    }
    ASSERT_FALSE(heading.isEmpty());
    w().CardWord = heading;
    const QString lessonPath = QStringLiteral("%1/Book/%2/%3.dat").arg(home, m().CurrentBook).arg(m().LessonIndex);

    // The note comes first; the editor opens with the card's headword once it is closed.
    m().form2().EditSet(2).trigger();
    EXPECT_FALSE(headword.isVisible());
    ASSERT_TRUE(closeNotice(u8("此处修改的是查词窗口中的单词")));
    ASSERT_TRUE(headword.isVisible());
    EXPECT_EQ(headword.selectedText(), heading);

    // An emptied box commits nothing: the record and the lesson file stay.
    const QString fileBefore = FileIo::readText(lessonPath);
    headword.clear();
    w().LostFocus5();
    EXPECT_FALSE(headword.isVisible());
    EXPECT_EQ(m().BasicLabel.record(f), before);
    EXPECT_EQ(FileIo::readText(lessonPath), fileBefore);

    m().form2().EditSet(2).trigger();
    ASSERT_TRUE(closeNotice(u8("此处修改的是查词窗口中的单词")));
    QTest::keyClicks(&headword, QStringLiteral("relinked^"));
    w().LostFocus5();
    const QString after = m().BasicLabel.record(m().f);
    EXPECT_EQ(m().f, f);
    EXPECT_TRUE(after.contains(u8("$relinked＾$"))) << after.toStdString();
    EXPECT_FALSE(after.contains(u'$' + heading + u'$'));
    // The sentence reads as before; the lesson on disk holds the new link.
    EXPECT_EQ(SentenceSplit::tokens(RecordFields::field(after, SentenceRecord::English)).size(),
              SentenceSplit::tokens(RecordFields::field(before, SentenceRecord::English)).size());
    EXPECT_TRUE(LessonFile::read(lessonPath).contains(u8("$relinked＾$")));
}

// Saves that fail: the file is a folder, so nothing can replace it.
TEST_F(EntryEditTest, EditsThatCannotBeSavedAreToldEachTime)
{
    // The dictionary: each meaning edit tells that the file was not written; the card and
    // the dictionary in memory keep what was typed.
    lookUp(QStringLiteral("run"));
    const QString dictionary = home + QStringLiteral("/SETTING/lib.dll");
    ASSERT_TRUE(QFile::remove(dictionary));
    ASSERT_TRUE(QDir().mkpath(dictionary));
    for (const char *typed : {"奔跑", "跑步"}) {
        SCOPED_TRACE(typed);
        m().form2().EditSet(0).trigger();
        meaning.setPlainText(u8(typed));
        w().LostFocus6();
        EXPECT_TRUE(closeNotice(u8("无法保存词典")));
        EXPECT_EQ(w().WordChineseText, u8(typed));
        EXPECT_TRUE(w().WordData.text().contains(u8("run[rʌn]") + u8(typed) + u'$'));
    }

    // The headword: the lesson keeps the old link, is not reopened, and the typed headword
    // stays in its editor.
    const int f = m().f;
    const QString before = m().BasicLabel.record(f);
    QString heading;
    for (const QString &token : SentenceSplit::tokens(RecordFields::field(before, SentenceRecord::English)))
        if (SentenceSplit::isWord(SentenceSplit::tokenCaption(token)) && heading.isEmpty())
            heading = token.section(u'$', 1, 1);
    ASSERT_FALSE(heading.isEmpty());
    w().CardWord = heading;
    const QString lessonPath = QStringLiteral("%1/Book/%2/%3.dat").arg(home, m().CurrentBook).arg(m().LessonIndex);
    ASSERT_TRUE(QFile::remove(lessonPath));
    ASSERT_TRUE(QDir().mkpath(lessonPath));
    m().form2().EditSet(2).trigger();
    ASSERT_TRUE(closeNotice(u8("此处修改的是查词窗口中的单词")));
    headword.setText(QStringLiteral("relinked"));
    w().LostFocus5();
    EXPECT_TRUE(closeNotice(u8("单词没有改为“relinked”")));
    EXPECT_EQ(m().BasicLabel.record(f), before);
    EXPECT_TRUE(m().lesson().LessonData.contains(u'$' + heading + u'$'));
    EXPECT_FALSE(m().lesson().LessonData.contains(QStringLiteral("$relinked$")));
    EXPECT_TRUE(headword.isVisible());
    EXPECT_EQ(headword.text(), QStringLiteral("relinked"));
    EXPECT_TRUE(QFileInfo(lessonPath).isDir());
}
