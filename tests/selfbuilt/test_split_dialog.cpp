// The sentence-split dialog opened from its menu item on a lesson of our own: the marks and
// cut time typed into its boxes, the two records it writes in place of one, and what it
// refuses.
#include "selfbuilt_lesson.h"

#include "selfbuilt/form12.h"
#include "selfbuilt/selfbuilt.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/words.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each test writes a lesson file, opens it at a sentence, triggers the split item and works the
// dialog with key strokes and clicks; the outcome is judged mainly by reading the lesson file
// back. A record is a row of fields parted by "#": English, Chinese, start, end, note. The dialog
// splits the main window's current sentence, so the lesson must be open at the right one first,
// and moving the main window while the dialog is up turns the split into a refusal.
const QString R1 = sentence(QStringLiteral("One"), QStringLiteral("一"), QStringLiteral("1"), QStringLiteral("2"));
// A key sentence with a note, and the same sentence again later in the lesson.
const QString Key = QStringLiteral("^Good$good$$$$$^ ^night$night$$$$$^.^#晚安，好梦#2#4.5#kept###############@#");
const QString R3 = sentence(QStringLiteral("Three"), QStringLiteral("三"), QStringLiteral("4.5"), QStringLiteral("6"));

class SplitDialogTest : public SelfBuiltLessonTest
{
protected:
    // Looked up afresh on each call, because form12() is null once the dialog has closed; a
    // reference kept by a test holds only until then. EXPECT stands here since an ASSERT can
    // return only from a void function.
    Form12 &dialog()
    {
        Form12 *form = m().selfbuilt().form12();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // "*" typed into a box after its first `at` characters.
    static void mark(QPlainTextEdit *box, int at)
    {
        // textCursor() hands out a copy, so the moved cursor has no effect until it is set back on
        // the box.
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(at);
        box->setTextCursor(cursor);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("*"));
    }

    void typeCut(const QString &cut)
    {
        // The box opens with "0". Selecting it first makes the typed time replace that text;
        // otherwise "3.25" would be joined to it.
        dialog().Text10->selectAll();
        QTest::keyClicks(dialog().Text10, cut);
    }
};

} // namespace

TEST_F(SplitDialogTest, AKeySentenceWithANoteSplitsIntoTwoInItsPlace)
{
    // Key stands at positions 2 and 4 with identical text, so a split that searched for the
    // record's text, and not its position, would show up in the fourth sentence.
    writeLesson(Book, 1, {R1, Key, R3, Key});
    openLesson(Book, 1, 2);
    m().form2().SenEdit(1).trigger();
    Form12 &form = dialog();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(m().tw(7950), m().tw(5490)));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("句子拆分"));
    EXPECT_EQ(form.Text7->toPlainText(), QStringLiteral("Good night."));
    EXPECT_EQ(form.Text9->toPlainText(), QStringLiteral("晚安，好梦"));
    EXPECT_EQ(form.Text10->text(), QStringLiteral("0"));

    // Position 5 in "Good night." lies after the space, giving "Good " and "night."; position 3 in
    // the Chinese lies after the comma, giving "晚安，" and "好梦".
    mark(form.Text7, 5);
    mark(form.Text9, 3);
    typeCut(QStringLiteral("3.25"));
    QTest::mouseClick(form.Command3, Qt::LeftButton);

    const QStringList records = fileRecords(Book, 1);
    // Four records become five. This is an ASSERT because the at() calls below must not run past
    // the end of a shorter list.
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(heads({records.at(0)}), heads({R1}));
    // Builds the expected English field with the encoder's own split variant and the running
    // program's word data and phrases, so the test needs no copy of the word markup. It checks
    // that the dialog encodes each half that way, not that the encoder is right.
    const auto field = [this](const char *english) {
        return SentenceEncoder::englishField(QString::fromUtf8(english), SentenceEncoder::Variant::SentenceSplit,
                                             m().words().WordData, m().selfbuilt().phraseList());
    };
    // The cut closes the first half and opens the second: 2 to 4.5 cut at 3.25 gives 2 to 3.25 and
    // 3.25 to 4.5. The note "kept" goes to both.
    EXPECT_TRUE(records.at(1).startsWith(field("Good ") + QStringLiteral("#晚安，#2#3.25#kept#")))
        << records.at(1).toStdString();
    EXPECT_TRUE(records.at(2).startsWith(field("night.") + QStringLiteral("#好梦#3.25#4.5#kept#")))
        << records.at(2).toStdString();
    for (int i : {1, 2})
        EXPECT_TRUE(records.at(i).endsWith(QStringLiteral("@#"))) << "both halves stay key sentences";
    EXPECT_EQ(heads({records.at(3)}), heads({R3}));
    EXPECT_EQ(heads({records.at(4)}), heads({Key})) << "the equal sentence later is not split";

    // The main window is on the first half; the dialog has gone.
    EXPECT_EQ(m().f, 2);
    EXPECT_EQ(m().lesson().SenChineseLabel()->text(), QStringLiteral("晚安，"));
    settle();
    EXPECT_EQ(m().selfbuilt().form12(), nullptr);
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("句子修改完毕")});
}

TEST_F(SplitDialogTest, RefusalsKeepTheDialogAndTheFile)
{
    writeLesson(Book, 1, {R1, Key, R3});
    openLesson(Book, 1, 2);
    const QStringList before = heads(fileRecords(Book, 1));
    m().form2().SenEdit(1).trigger();
    Form12 &form = dialog();
    struct Step
    {
        const char *name;
        std::function<void()> edit;
        QString message;
    };
    // The steps build on each other and their order matters: each edit cures the complaint before
    // it, so the next check gets its turn. At the third step the cut box still holds its opening
    // "0", which brings the request to listen and cut; 5 then lies outside 2 to 4.5.
    const Step steps[] = {
        {"no mark yet", [] {}, QStringLiteral("请在英文句子中输入分隔符！")},
        {"the English marked", [&] { mark(form.Text7, 4); }, QStringLiteral("请在中文句子中输入分隔符！")},
        {"the Chinese marked", [&] { mark(form.Text9, 2); }, QStringLiteral("请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮")},
        {"a cut past the end", [&] { typeCut(QStringLiteral("5")); },
         QStringLiteral("拆分时间必须是介于本句开始点（2）与结束点（4.5）之间的数字。")},
    };
    for (const Step &step : steps) {
        step.edit();
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        EXPECT_EQ(openMessages(), QStringList{step.message}) << step.name;
        // Without this the next step would find two messages open and its one-item comparison
        // would fail.
        closeMessages();
        EXPECT_TRUE(form.isVisible()) << step.name;
        EXPECT_EQ(heads(fileRecords(Book, 1)), before) << step.name;
    }

    // Once the main window shows another sentence, the dialog no longer splits.
    typeCut(QStringLiteral("3"));
    // The cut was just set to 3, which lies between 2 and 4.5, and both marks are in place, so the
    // changed sentence is the only reason left to refuse.
    m().setSentence(3);
    m().lesson().ShowCurrentSentence();
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("当前句子已改变，请关闭本窗口后重新打开“拆分句子”。")});
    closeMessages();
    EXPECT_EQ(heads(fileRecords(Book, 1)), before);

    // "取消" closes it, the file as it was.
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    settle();
    EXPECT_EQ(m().selfbuilt().form12(), nullptr);
    EXPECT_EQ(heads(fileRecords(Book, 1)), before);
}

TEST_F(SplitDialogTest, ASentenceWithoutRecordingSplitsAsText)
{
    // Start and end of 0 stand for a sentence with no recording. No cut time is typed below, and
    // the split still goes through.
    const QString unrecorded = sentence(QStringLiteral("Hello"), QStringLiteral("你好呀"), QStringLiteral("0"), QStringLiteral("0"));
    writeLesson(Book, 1, {unrecorded});
    openLesson(Book, 1, 1);
    m().form2().SenEdit(1).trigger();
    mark(dialog().Text7, 5);
    mark(dialog().Text9, 2);
    QTest::mouseClick(dialog().Command3, Qt::LeftButton);
    const QStringList records = fileRecords(Book, 1);
    ASSERT_EQ(records.size(), 2);
    // Sections 1 to 3 are Chinese, start and end: "你好呀" marked after two characters gives "你好" and
    // "呀", and both halves keep the times 0 and 0.
    EXPECT_EQ(records.at(0).section(u'#', 1, 3), QStringLiteral("你好#0#0"));
    EXPECT_EQ(records.at(1).section(u'#', 1, 3), QStringLiteral("呀#0#0"));
}
