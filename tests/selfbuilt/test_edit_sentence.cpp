// The sentence-edit and add-phrase dialogs on a copy of the demo folder: opened from their
// menu items over the current sentence, their OK through the real boxes and buttons, and
// the lesson file they leave.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/sentence_record.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "selfbuilt/form13.h"
#include "selfbuilt/form6.h"
#include "selfbuilt/record_rebuild.h"
#include "selfbuilt/selfbuilt.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Starter = QStringLiteral("日常口语入门");
const QString SelfBook = QStringLiteral("[自建]课本2");

// The part of a record from its second "#": times, note, scores, counters and marks.
QString rest(const QString &record)
{
    return record.mid(record.indexOf(u'#', record.indexOf(u'#') + 1));
}

class EditSentenceTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        start({.show = true, .quiet = true});
        closeMessages();
    }

    QString lessonPath(const QString &book, int n = 1) const
    {
        return home + QStringLiteral("/Book/%1/%2.dat").arg(book).arg(n);
    }
    QStringList records(const QString &book, int n = 1) const
    {
        return LessonFile::split(LessonFile::read(lessonPath(book, n)));
    }

    void showSentence(int f)
    {
        m().setSentence(f);
        m().lesson().ShowCurrentSentence();
    }
    QString shownEnglish() { return m().lesson().panels().SenEnglishTextLabel()->text(); }

    QString editField(const QString &english)
    {
        return SentenceEncoder::englishField(english, SentenceEncoder::Variant::SentenceEdit, m().words().WordData,
                                             m().selfbuilt().phraseList());
    }

    Form6 &editor() { return m().form6(); }
    void clickOk() { QTest::mouseClick(editor().Command1, Qt::LeftButton); }
};

} // namespace

TEST_F(EditSentenceTest, TheMenuItemShowsTheCurrentSentenceAndOkReplacesOnlyItsTexts)
{
    openQuietly(StudyMode::FullText, Starter);
    showSentence(2);
    const QStringList lesson = records(Starter);
    const QString before = lesson.at(1);
    EXPECT_EQ(editor().Text2->toPlainText(), shownEnglish()) << "filled while still off screen";
    EXPECT_FALSE(editor().onScreen());

    m().form2().SenEdit(0).trigger(); // "辅助功能" > "句子编辑" > "修改句子"
    ASSERT_TRUE(editor().onScreen());
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(m().form2().SenEdit(0).text(), QStringLiteral("修改句子"));
    EXPECT_EQ(editor().size(), QSize(m().tw(6450), m().tw(4005)));
    EXPECT_EQ(editor().Title->text(), QStringLiteral("句子修改"));
    EXPECT_GT(editor().Text2->width(), editor().width() * 9 / 10);

    // Separators typed into either box are stored full-width, never splitting the record.
    editor().Text2->setPlainText(QStringLiteral("Good morning, Tom#."));
    editor().Text3->setPlainText(QStringLiteral("早上好*汤姆"));
    clickOk();
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("句子修改完毕")});
    closeMessages();

    const QStringList after = records(Starter);
    ASSERT_EQ(after.size(), lesson.size());
    EXPECT_EQ(after.at(1), editField(QStringLiteral("Good morning, Tom#.")) + QStringLiteral("#早上好＊汤姆") + rest(before));
    EXPECT_TRUE(after.at(1).startsWith(u"^Good$good$$$$$^"_s));
    EXPECT_TRUE(after.at(1).contains(u"＃"_s));
    EXPECT_EQ(after.at(0), lesson.at(0));

    // The lesson reopened on the same sentence, and the dialog gone off screen, refilled.
    EXPECT_EQ(m().f, 2);
    EXPECT_FALSE(editor().onScreen());
    EXPECT_EQ(editor().Text3->toPlainText(), QStringLiteral("早上好＊汤姆"));
    EXPECT_EQ(m().lesson().panels().SenChineseLabel()->text(), QStringLiteral("早上好＊汤姆"));
}

TEST_F(EditSentenceTest, InTheKeyViewTheEditLandsInItsOwnRecordAmongEqualOnes)
{
    // Three self-built sentences without recording: the first and the last share their
    // Chinese and times; only the last is a key sentence.
    const QString plain = QStringLiteral("^Hello$hello$$$$$^#你好#0#0#############");
    const QString key = QStringLiteral("^Hi$hi$$$$$^#你好#0#0#############@#");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lessonPath(SelfBook)).path()));
    ASSERT_TRUE(LessonFile::save(lessonPath(SelfBook),
                                 u'*' + plain + u'*' + QStringLiteral("^Bye$bye$$$$$^#再见#0#0#############") + u'*' + key + u'*'));
    openQuietly(StudyMode::FullText, SelfBook);
    m().form2().ShowTextMode(1).trigger(); // only key sentences
    ASSERT_TRUE(m().BasicLabel.isFiltered());
    ASSERT_EQ(m().BasicLabel.count(), 1);
    showSentence(1);

    m().form2().SenEdit(0).trigger();
    editor().Text2->setPlainText(QStringLiteral("Hi there."));
    clickOk();
    closeMessages();
    const QStringList after = records(SelfBook);
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(RecordRebuild::texts(after.at(0)), RecordRebuild::texts(plain));
    EXPECT_EQ(RecordRebuild::texts(after.at(2)), editField(QStringLiteral("Hi there.")) + QStringLiteral("#你好"));
    EXPECT_TRUE(SentenceRecord::isKeySentence(after.at(2)));
}

TEST_F(EditSentenceTest, TypingKeptWhileTheSentenceMovesOnGoesToItsSentenceAndAFailedSaveChangesNothing)
{
    openQuietly(StudyMode::FullText, Starter);
    showSentence(1);
    const QStringList before = records(Starter);
    m().form2().SenEdit(0).trigger();
    editor().Text2->setPlainText(QStringLiteral("Typed for sentence one."));

    // Playback moves on: the typing stays, and OK puts it into the sentence it was typed for.
    showSentence(2);
    EXPECT_EQ(editor().Text2->toPlainText(), QStringLiteral("Typed for sentence one."));
    clickOk();
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("句子修改完毕")});
    closeMessages();
    QStringList after = records(Starter);
    EXPECT_TRUE(after.at(0).startsWith(editField(QStringLiteral("Typed for sentence one.")) + u'#'));
    EXPECT_EQ(rest(after.at(0)), rest(before.at(0)));
    EXPECT_EQ(RecordRebuild::texts(after.at(1)), RecordRebuild::texts(before.at(1))) << "shown since: only its study marks changed";
    EXPECT_EQ(m().f, 2);

    // Typing, then "取消": dropped, the boxes follow the current sentence again.
    m().form2().SenEdit(0).trigger();
    editor().Text2->setPlainText(QStringLiteral("Dropped."));
    // "取消" drops the typing; the boxes follow the current sentence again.
    QTest::mouseClick(editor().Command2, Qt::LeftButton);
    EXPECT_FALSE(editor().onScreen());
    EXPECT_EQ(editor().Text2->toPlainText(), shownEnglish());

    EXPECT_EQ(records(Starter), after);

    // The lesson file replaced by a folder: the save fails, memory and file stay as they were.
    m().form2().SenEdit(0).trigger();
    editor().Text3->setPlainText(QStringLiteral("不会保存"));
    ASSERT_TRUE(QFile::rename(lessonPath(Starter), lessonPath(Starter) + u".bak"_s));
    ASSERT_TRUE(QDir().mkpath(lessonPath(Starter)));
    clickOk();
    const QString told = openMessages().join(u'|');
    EXPECT_TRUE(told.contains(QStringLiteral("句子没有修改"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("句子修改完毕")));
    closeMessages();
    EXPECT_EQ(m().BasicLabel.record(2), after.at(1));
    EXPECT_TRUE(editor().onScreen());
    EXPECT_EQ(editor().Text3->toPlainText(), QStringLiteral("不会保存"));
}

namespace {

class AddPhraseTest : public EditSentenceTest
{
protected:
    Form13 *dialog() { return m().selfbuilt().form13(); }
};

} // namespace

TEST_F(AddPhraseTest, TheWordCardItemOpensItAndOkMakesThePhraseOneTokenKeepingTheOtherFields)
{
    openQuietly(StudyMode::FullText, Starter);
    showSentence(1);
    const QString before = records(Starter).at(0);
    m().words().EditSet_Click(5); // the word card's "编辑当前单词" > "添加词组"
    ASSERT_NE(dialog(), nullptr);
    Form13 &form = *dialog();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(m().tw(5685), m().tw(3165)));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("添加词组"));
    EXPECT_EQ(form.Text4->toPlainText(), shownEnglish());

    // The first two words of the sentence marked as a phrase.
    const QString english = shownEnglish();
    const qsizetype second = english.indexOf(u' ', english.indexOf(u' ') + 1);
    ASSERT_GT(second, 0);
    const QString phrase = english.left(second);
    form.Text4->setPlainText(u'[' + phrase + u']' + english.mid(second));
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    EXPECT_EQ(openMessages().size(), 1);
    EXPECT_TRUE(openMessages().value(0).startsWith(QStringLiteral("词组添加完毕")));
    closeMessages();

    const QString after = records(Starter).at(0);
    const QString token = phrase + u'$' + phrase + QStringLiteral("$$$$$");
    EXPECT_TRUE(after.startsWith(u'^' + token + u'^')) << after.toStdString();
    EXPECT_EQ(after.mid(after.indexOf(u'#')), before.mid(before.indexOf(u'#'))) << "Chinese and every later field kept";
    QTest::qWait(10);
    EXPECT_EQ(dialog(), nullptr) << "closed once its message is read";
}

TEST_F(AddPhraseTest, RefusalsKeepTheDialogAndItsText)
{
    openQuietly(StudyMode::FullText, Starter);
    showSentence(1);
    const QStringList before = records(Starter);
    m().form2().WordGroupSet(0).trigger(); // "辅助功能" > "词组设置" > "添加词组"
    ASSERT_NE(dialog(), nullptr);
    Form13 &form = *dialog();
    const struct
    {
        QString text;
        QString message;
    } cases[] = {
        {u"I look forward to it."_s, u"请在需要添加的词组前面输入“[”"_s},
        {u"I [look forward to it."_s, u"请在需要添加的词组后面输入“]”"_s},
        {u"I ]look[ forward to it."_s, u"请先在词组前面输入“[”，再在词组后面输入“]”"_s},
        {u"I [ look] forward."_s, u"“[”之后不能有空格"_s},
        {u"I [look ] forward."_s, u"“]”之前不能有空格"_s},
        {u"I [look forward to it]."_s, u"添加词组中的单词不能大于3个"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        form.Text4->setPlainText(c.text);
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        EXPECT_EQ(openMessages(), QStringList{c.message});
        closeMessages();
        EXPECT_EQ(form.Text4->toPlainText(), c.text);
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_EQ(records(Starter), before);

    // The sentence's English changed through "句子修改" while this dialog was open: the
    // phrase would undo that edit, so it is refused.
    m().form2().SenEdit(0).trigger();
    editor().Text2->setPlainText(u"Changed meanwhile."_s);
    clickOk();
    closeMessages();
    const QStringList edited = records(Starter);
    ASSERT_NE(edited, before);
    form.Text4->setPlainText(u"[Good] day."_s);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    EXPECT_EQ(openMessages(), QStringList{u"当前句子已改变，请重新打开此窗口"_s});
    closeMessages();
    EXPECT_EQ(records(Starter), edited);
}

TEST_F(EditSentenceTest, TheDemoSelfBuiltLessonsHoldTheEncodersRecords)
{
    const QString book = QStringLiteral("[自建]课本1");
    const auto encoded = [this](const char *english, const char *chinese) {
        return *SentenceEncoder::record({QString::fromUtf8(english), QString::fromUtf8(chinese)}, m().words().WordData,
                                        m().selfbuilt().phraseList());
    };
    const QStringList first = records(book, 1);
    ASSERT_EQ(first.size(), 5);
    // (read as a lesson load reads them, with their empty fields made up)
    EXPECT_EQ(first.at(1), SentenceRecord::normalised(encoded("I'm a teacher in Beijing.", "我是北京的一名老师。")));
    EXPECT_EQ(first.at(3), SentenceRecord::normalised(encoded("Yesterday I visited the post office.", "昨天我去了邮局。")));
    EXPECT_TRUE(first.at(3).contains(u"^visited$visit$"_s)) << "the inflected word under its head form";
    const QStringList second = records(book, 2);
    ASSERT_EQ(second.size(), 5);
    for (const QString &record : first + second)
        EXPECT_EQ(record.section(u'#', 2, 3), u"0#0"_s) << "no times: the electronic voice speaks it";
    // Lesson 2 has a recording of its own, still to be timed.
    EXPECT_TRUE(QFileInfo(DemoFolder::dir() + u"/Sound/"_s + book + u"/2.mp3"_s).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(DemoFolder::dir() + u"/Sound/"_s + book + u"/1.mp3"_s));
}
