// The add-sentence dialog on a copy of the demo folder: opened by the lesson loader on an
// empty self-built lesson and by its menu item, its OK through the real boxes and button,
// the lesson file it writes and the main window it leaves on the new sentence, and typed
// contractions that open as one word.
#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/slot_names.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "selfbuilt/form10.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/selfbuilt.h"
#include "selfbuilt/sentence_encoder.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"
#include "fulltext/fulltext_labels.h"
#include "platform/file_io.h"
#include "screen_input.h"
#include "wordcard/word_picture_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QString Book = QStringLiteral("[自建]课本1");

// The message boxes on screen over `window`.
QStringList messagesOver(const QWidget *window)
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible() && box->parentWidget() == window)
            texts << box->text();
    return texts;
}

const QString BatchWarning = QStringLiteral("课文转换需要一定时间，请耐心等待，在此期间软件将会自动最小化，您可以进行其他工作，转换完成后自动恢复界面。");

// The main window's changes of window state, each with whether the lesson file was there
// when it came.
class StateWatch : public QObject
{
public:
    StateWatch(QWidget &window, QString file)
        : m_window(window)
        , m_file(std::move(file))
    {
        window.installEventFilter(this);
    }
    struct Change
    {
        bool minimised;
        bool fileThere;
    };
    QList<Change> changes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The program's own changes: the window system echoes each of them later.
        if (watched == &m_window && event->type() == QEvent::WindowStateChange && !event->spontaneous())
            changes.append({bool(m_window.windowState() & Qt::WindowMinimized), QFileInfo::exists(m_file)});
        return false;
    }

private:
    QWidget &m_window;
    QString m_file;
};

// A record's English, Chinese and times: what the dialog writes, before study marks.
std::string head(const QString &record)
{
    return record.section(u'#', 0, 3).toStdString();
}

class AddSentenceTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        // The self-built books start empty here: the demo's own lessons give way.
        ASSERT_TRUE(QDir(home + QStringLiteral("/Book/") + Book).removeRecursively());
        start({.show = true, .quiet = true});
        closeMessages();
    }

    QString lessonPath(int n = 1) const { return home + QStringLiteral("/Book/%1/%2.dat").arg(Book).arg(n); }

    // The self-built lesson opened as the tree opens it.
    void openSelfBuilt(int lesson)
    {
        m().CurrentBook = Book;
        m().LessonIndex = lesson;
        m().SavedSen = 1;
        m().lesson().msx();
    }

    Form8 &dialog()
    {
        Form8 *form = m().selfbuilt().form8();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    void type(const QString &english, const QString &chinese)
    {
        dialog().Text2->setFocus();
        QTest::keyClicks(dialog().Text2, english);
        dialog().Text3->insertPlainText(chinese); // Chinese comes from an input method, not keys
    }

    void clickOk() { QTest::mouseClick(dialog().Command1, Qt::LeftButton); }

    // The box the batch shows before it runs, read and closed as the learner closes it;
    // nothing has been added while it stands and the main window is still up.
    void confirmBatchWarning(Form10 *batch)
    {
        ASSERT_EQ(messagesOver(batch), QStringList{BatchWarning});
        EXPECT_FALSE(m().windowState() & Qt::WindowMinimized);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible() && box->text() == BatchWarning)
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    QString expectedRecord(const QString &english, const QString &chinese)
    {
        return *SentenceEncoder::record({english, chinese}, m().words().WordData,
                                        m().selfbuilt().phraseList());
    }
};

} // namespace

TEST_F(AddSentenceTest, AnEmptySelfBuiltLessonOpensTheDialogAndTwoAddsAppendInOrder)
{
    ASSERT_FALSE(QFileInfo::exists(lessonPath()));
    openSelfBuilt(1);
    Form8 &form = dialog();
    ASSERT_TRUE(form.isVisible());
    // The notice stands over the dialog it speaks of.
    const QStringList notices = messagesOver(&form);
    ASSERT_EQ(notices.size(), 1) << openMessages().join(u'|').toStdString();
    EXPECT_TRUE(notices.at(0).startsWith(QStringLiteral("当前“自建课本”中没有内容")));
    closeMessages();

    EXPECT_EQ(form.size(), QSize(m().tw(7950), m().tw(5505)));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("添加句子"));
    EXPECT_FALSE(form.IconImage24->pixmap().isNull()) << "the title's icon";
    EXPECT_EQ(form.IconImage24->size(), QSize(m().tw(240), m().tw(240)));
    ASSERT_EQ(form.Combo2->count(), 5) << "always the five slots, in slot order";
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(form.Combo2->itemText(k - 1), m().library.newBook(k));
    EXPECT_EQ(form.Combo2->currentText(), Book);
    EXPECT_EQ(form.Combo1->currentIndex(), 0);

    type(QStringLiteral("I like books."), QStringLiteral("我喜欢书。"));
    clickOk();
    const QString first = expectedRecord(QStringLiteral("I like books."), QStringLiteral("我喜欢书。"));
    // The file holds the record; playing it since has marked it studied.
    QStringList records = LessonFile::split(LessonFile::read(lessonPath()));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(head(records.at(0)), head(first));
    EXPECT_TRUE(first.endsWith(QStringLiteral("#我喜欢书。#0#0#############")));

    // The main window is on the new sentence in the full text; the dialog is ready again.
    EXPECT_EQ(m().mode(), StudyMode::FullText);
    EXPECT_EQ(m().CurrentBook, Book);
    EXPECT_EQ(m().LessonIndex, 1);
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(m().SenCountLabel, 1);
    EXPECT_TRUE(form.Text2->toPlainText().isEmpty());
    EXPECT_TRUE(form.Text3->toPlainText().isEmpty());
    EXPECT_EQ(form.Label1->text(), QStringLiteral("添加句子"));
    EXPECT_EQ(m().selfbuilt().InputLoad, 0);

    // A change made to the file meanwhile (another tool, an edit) stays: OK reads it again.
    QString edited = records.at(0);
    edited.replace(QStringLiteral("我喜欢书。"), QStringLiteral("我很喜欢书。"));
    ASSERT_TRUE(LessonFile::save(lessonPath(), u'*' + edited + u'*'));
    type(QStringLiteral("She looked at it."), QString());
    clickOk();
    const QString second = expectedRecord(QStringLiteral("She looked at it."), QString());
    EXPECT_TRUE(second.contains(QStringLiteral("#暂无中文#")));
    records = LessonFile::split(LessonFile::read(lessonPath()));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).section(u'#', 1, 1), QStringLiteral("我很喜欢书。"));
    EXPECT_EQ(head(records.at(1)), head(second));
    EXPECT_EQ(m().f, 2);
    EXPECT_EQ(m().SenCountLabel, 2);
    EXPECT_TRUE(openMessages().isEmpty()) << openMessages().join(u'|').toStdString();
}

TEST_F(AddSentenceTest, TheMenuItemOpensItAndRefusalsKeepTheBoxesAndTheFile)
{
    m().form2().ytm(6).trigger(); // "全文模式设置" > "自建课本" > "添加句子"
    Form8 &form = dialog();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(m().form2().ytm(6).text(), QStringLiteral("添加句子"));

    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString english;
        QString message;
    };
    const Case cases[] = {
        {"empty English", [] {}, QString(), QStringLiteral("请输入英文！")},
        {"a lesson beyond the book's lessons", [this] { m().selfbuilt().PickIndex = QStringLiteral("999"); },
         QStringLiteral("Hello."), QStringLiteral("请在“添加至：”中选择一个自建课本中的课程。")},
        {"a book that is no slot", [this] { m().selfbuilt().PickBook = QStringLiteral("日常口语入门"); },
         QStringLiteral("Hello."), QStringLiteral("请在“添加至：”中选择一个自建课本中的课程。")},
        {"a lesson file that cannot be read",
         [this] {
             m().selfbuilt().PickBook = Book;
             m().selfbuilt().PickIndex = QStringLiteral("2");
             QDir().mkpath(lessonPath(2)); // a folder where the file should be
         },
         QStringLiteral("Hello."), QStringLiteral("无法读取课文文件：") + lessonPath(2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m().selfbuilt().PickBook = Book;
        m().selfbuilt().PickIndex = QStringLiteral("1");
        c.arrange();
        form.Text2->setPlainText(c.english);
        form.Text3->setPlainText(QStringLiteral("你好。"));
        clickOk();
        EXPECT_EQ(openMessages(), QStringList{c.message});
        closeMessages();
        EXPECT_EQ(form.Text2->toPlainText(), c.english);
        EXPECT_EQ(form.Text3->toPlainText(), QStringLiteral("你好。"));
        EXPECT_FALSE(QFileInfo(lessonPath(1)).isFile());
    }
}

TEST_F(AddSentenceTest, ChoosingABookTargetsItsFirstLesson)
{
    m().selfbuilt().showForm8();
    Form8 &form = dialog();
    form.Combo2->setCurrentIndex(1);
    Q_EMIT form.Combo2->activated(1);
    EXPECT_EQ(m().selfbuilt().PickBook, m().library.newBook(2));
    EXPECT_EQ(m().selfbuilt().PickIndex, QStringLiteral("1"));
    EXPECT_EQ(form.Combo1->count(), std::min(m().library.newBookLesson(2),
                                             int(BookList::titles(BookList::read(m().library.newBook(2))).size())));
    Q_EMIT form.Combo1->activated(2);
    EXPECT_EQ(m().selfbuilt().PickIndex, QStringLiteral("3"));
    type(QStringLiteral("Good night."), QStringLiteral("晚安。"));
    clickOk();
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/Book/%1/3.dat").arg(m().library.newBook(2))).isFile());
    EXPECT_EQ(m().CurrentBook, m().library.newBook(2));
    EXPECT_EQ(m().LessonIndex, 3);
}

TEST_F(AddSentenceTest, BatchAddPutsEveryPairThroughTheDialogAndOpensTheLessonOnce)
{
    m().selfbuilt().showForm8();
    dialog().Text2->setPlainText(QStringLiteral("kept"));
    QTest::mouseClick(dialog().Command2, Qt::LeftButton); // "批量添加"
    auto *batch = m().findChild<Form10 *>(QStringLiteral("Form10"));
    ASSERT_NE(batch, nullptr);
    ASSERT_TRUE(batch->isVisible());
    EXPECT_EQ(batch->size(), QSize(m().tw(12000), m().tw(9000)));
    EXPECT_EQ(m().selfbuilt().InputLoad, 1) << "nothing is spoken while the batch dialog is open";

    // No line break: refused, nothing changes.
    batch->Text1->setPlainText(QStringLiteral("Hello. 你好。"));
    QTest::mouseClick(batch->Command1, Qt::LeftButton);
    EXPECT_EQ(openMessages(), QStringList{QStringLiteral("格式不正确！")});
    closeMessages();
    EXPECT_FALSE(QFileInfo::exists(lessonPath()));

    // Chinese first, stored at once; empty lines between the pairs are passed over.
    QTest::mouseClick(batch->Option2, Qt::LeftButton);
    EXPECT_EQ(m().Slots.TM(Slot::BatchLayout), QStringLiteral("1"));
    EXPECT_EQ(batch->Label2->text(), QStringLiteral("文本格式：一行中文，一行英文，中文在上，英文在下"));
    batch->Text1->setPlainText(QStringLiteral("\n早上好。\nGood morning.\n\n\n晚安。\nGood night.\n谢谢。\nThank you.\n\n"));
    QTest::mouseClick(batch->Command1, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(lessonPath())) << "the batch waits for its warning to be closed";
    // The main window is minimised while the lesson is written, then back and laid out.
    StateWatch states(m(), lessonPath());
    const int layouts = m().chrome().layout().WinMaxRuns;
    ASSERT_NO_FATAL_FAILURE(confirmBatchWarning(batch));
    ASSERT_EQ(states.changes.size(), 2);
    EXPECT_TRUE(states.changes[0].minimised);
    EXPECT_FALSE(states.changes[0].fileThere);
    EXPECT_FALSE(states.changes[1].minimised);
    EXPECT_TRUE(states.changes[1].fileThere);
    EXPECT_FALSE(m().windowState() & Qt::WindowMinimized);
    EXPECT_GT(m().chrome().layout().WinMaxRuns, layouts);

    const QStringList records = LessonFile::split(LessonFile::read(lessonPath()));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(head(records.at(0)), head(expectedRecord(QStringLiteral("Good morning."), QStringLiteral("早上好。"))));
    EXPECT_EQ(head(records.at(2)), head(expectedRecord(QStringLiteral("Thank you."), QStringLiteral("谢谢。"))));
    // (The start-up lesson's sound download may report too: the test folder ships no sound.)
    EXPECT_TRUE(openMessages().contains(QStringLiteral("批量添加句子完成！"))) << openMessages().join(u'|').toStdString();
    closeMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m().findChild<Form10 *>(QStringLiteral("Form10")), nullptr);
    EXPECT_EQ(m().selfbuilt().form8(), nullptr) << "the batch closes the add-sentence dialog too";
    EXPECT_EQ(m().selfbuilt().InputLoad, 0);
    EXPECT_EQ(m().CurrentBook, Book);
    EXPECT_EQ(m().f, 3);
    EXPECT_EQ(m().mode(), StudyMode::FullText);
}

TEST_F(AddSentenceTest, ABatchThatAddsNothingStaysOpenWithItsTextUnderTheRefusal)
{
    const QString unsaved = home + QStringLiteral("/nowhere/1.dat");
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        QString pasted;
        QString message; // the start of the refusal
        bool warned = true; // the text passes the format check: the batch warns and runs
    };
    const Case cases[] = {
        {"a target that is no lesson of a slot", [this] { m().selfbuilt().PickIndex = QStringLiteral("999"); },
         QStringLiteral("Good morning.\n早上好。"), QStringLiteral("请在“添加至：”中选择一个自建课本中的课程。")},
        {"a lesson file that cannot be read", [this] { QDir().mkpath(lessonPath(1)); },
         QStringLiteral("Good morning.\n早上好。"), QStringLiteral("无法读取课文文件：")},
        {"a lesson file that cannot be written",
         [&] {
             // A link to a folder that does not exist: nothing to read, and the save fails.
             QDir().mkpath(QFileInfo(lessonPath(1)).path());
             QFile::link(unsaved, lessonPath(1));
         },
         QStringLiteral("Good morning.\n早上好。"), QStringLiteral("课文文件无法保存：")},
        {"empty lines only", [] {}, QStringLiteral("\n\n\n"), QStringLiteral("格式不正确！"), false},
        {"Chinese first and one line alone", [this] { m().Slots.setTM(Slot::BatchLayout, QStringLiteral("1")); },
         QStringLiteral("只有中文。\n"), QStringLiteral("请输入英文！")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m().Slots.setTM(Slot::BatchLayout, QStringLiteral("0"));
        m().selfbuilt().PickBook = Book;
        m().selfbuilt().PickIndex = QStringLiteral("1");
        c.arrange();
        m().selfbuilt().showForm8();
        m().selfbuilt().showForm10();
        auto *batch = m().findChild<Form10 *>(QStringLiteral("Form10"));
        ASSERT_NE(batch, nullptr);
        batch->Text1->setPlainText(c.pasted);
        QTest::mouseClick(batch->Command1, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (c.warned) {
            ASSERT_NO_FATAL_FAILURE(confirmBatchWarning(batch));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(m().windowState() & Qt::WindowMinimized) << "the main window is back";

        // The refusal stands over the batch, which stays open with what was pasted.
        ASSERT_EQ(m().findChild<Form10 *>(QStringLiteral("Form10")), batch);
        EXPECT_TRUE(batch->isVisible());
        const QStringList told = messagesOver(batch);
        ASSERT_EQ(told.size(), 1) << openMessages().join(u'|').toStdString();
        EXPECT_TRUE(told.at(0).startsWith(c.message)) << told.at(0).toStdString();
        EXPECT_FALSE(openMessages().contains(QStringLiteral("批量添加句子完成！")));
        EXPECT_EQ(batch->Text1->toPlainText(), c.pasted);
        ASSERT_NE(m().selfbuilt().form8(), nullptr);
        EXPECT_TRUE(m().selfbuilt().form8()->isVisible());
        EXPECT_FALSE(QFileInfo(lessonPath(1)).isFile());
        EXPECT_NE(m().CurrentBook, Book) << "no lesson was opened";

        closeMessages();
        batch->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(lessonPath(1));
        QDir(lessonPath(1)).removeRecursively();
    }
}

TEST_F(AddSentenceTest, ABatchWithAPairWithoutEnglishAddsTheRestAndSaysBothOverTheMainWindow)
{
    m().selfbuilt().showForm8();
    m().selfbuilt().showForm10();
    auto *batch = m().findChild<Form10 *>(QStringLiteral("Form10"));
    ASSERT_NE(batch, nullptr);
    QTest::mouseClick(batch->Option2, Qt::LeftButton); // Chinese first
    batch->Text1->setPlainText(QStringLiteral("早上好。\nGood morning.\n晚安。"));
    QTest::mouseClick(batch->Command1, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(confirmBatchWarning(batch));

    EXPECT_EQ(LessonFile::split(LessonFile::read(lessonPath())).size(), 1);
    const QStringList told = messagesOver(&m());
    EXPECT_TRUE(told.contains(QStringLiteral("批量添加句子完成！"))) << told.join(u'|').toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("请输入英文！"))) << told.join(u'|').toStdString();
    closeMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m().findChild<Form10 *>(QStringLiteral("Form10")), nullptr);
    EXPECT_EQ(m().selfbuilt().form8(), nullptr);
}

TEST_F(AddSentenceTest, CancellingTheBatchAddsNothingAndKeepsTheDialog)
{
    m().selfbuilt().showForm8();
    dialog().Text2->setPlainText(QStringLiteral("kept"));
    m().selfbuilt().showForm10();
    auto *batch = m().findChild<Form10 *>(QStringLiteral("Form10"));
    ASSERT_NE(batch, nullptr);
    batch->Text1->setPlainText(QStringLiteral("A.\r\n甲。"));
    QTest::mouseClick(batch->Command2, Qt::LeftButton); // "取消"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m().findChild<Form10 *>(QStringLiteral("Form10")), nullptr);
    EXPECT_EQ(m().selfbuilt().InputLoad, 0);
    ASSERT_NE(m().selfbuilt().form8(), nullptr);
    EXPECT_EQ(dialog().Text2->toPlainText(), QStringLiteral("kept"));
    EXPECT_FALSE(QFileInfo::exists(lessonPath()));
}

// The letters and the abbreviation that the shipped dictionary holds as headwords and that
// a contraction's ending meets (the "s" of let's, the "m" of I'm, the "ll" of we'll).
const QString LetterEntries = QStringLiteral("S[es]标量，服务员，符号$M[em]尾数，主要，媒体$T[tiː]表，终端，测试$"
                                             "D[diː]数据，十进制，数位$LL[ˌeˈlel]低电瓶逻辑$");

TEST_F(AddSentenceTest, TypedContractionsOpenAsOneWordWhenTheDictionaryHoldsTheirLetters)
{
    const QString lib = home + QStringLiteral("/SETTING/lib.dll");
    const QString dictionary = FileIo::readText(lib);
    ASSERT_TRUE(dictionary.endsWith(u'$') && dictionary.contains(QStringLiteral("$I'm[aɪm]I am 的缩写$")));
    ASSERT_TRUE(FileIo::writePlainText(lib, dictionary + LetterEntries));
    start({.show = true, .quiet = true});
    closeMessages();
    ASSERT_TRUE(m().words().WordData.text().contains(QStringLiteral("$S[es]")));
    openSelfBuilt(1); // an empty self-built lesson: the dialog opens by itself
    closeMessages();
    Form8 &form = dialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Each sentence typed key by key, its Chinese from the input method, and OK pressed;
    // the lesson then opens in the full text with the sentence's words as they show.
    struct Case
    {
        QString english;
        QString chinese;
        QStringList shown; // the full text's labels of the sentence, blanks left out
    };
    const Case cases[] = {
        {QStringLiteral("I'm fine, I'd say."), QStringLiteral("我很好，我想。"),
         {"I'm", "fine", ",", "I'd", "say", "."}},
        {QStringLiteral("Let's go, don't wait."), QStringLiteral("走吧，别等了。"),
         {"Let's", "go", ",", "don't", "wait", "."}},
        {QStringLiteral("We'll see."), QStringLiteral("再说吧。"), {"We'll", "see", "."}},
        // contractions that the loader does not join stay three tokens
        {QStringLiteral("It's one o'clock."), QStringLiteral("一点了。"),
         {"It", "'", "s", "one", "o", "'", "clock", "."}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        ++n;
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(form.Text2), form.Text2));
        ASSERT_EQ(form.focusWidget(), form.Text2);
        ScreenInput::type(form, c.english);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(form.Text3), form.Text3));
        ScreenInput::commit(form, c.chinese);
        ASSERT_EQ(form.Text2->toPlainText(), c.english) << "every key arrived";
        ASSERT_EQ(form.Text3->toPlainText(), c.chinese);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(form.Command1), form.Command1));
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        closeMessages();

        ASSERT_EQ(LessonFile::split(LessonFile::read(lessonPath())).size(), n);
        ASSERT_EQ(m().mode(), StudyMode::FullText);
        ASSERT_EQ(m().f, n);
        const QList<QList<RowLabel *>> sentences = FullTextLabels::sentences(m());
        ASSERT_EQ(sentences.size(), n);
        QStringList shown;
        for (RowLabel *label : sentences.at(n - 1))
            if (!label->text().trimmed().isEmpty())
                shown << label->text().trimmed();
        EXPECT_EQ(shown.join(u'|').toStdString(), c.shown.join(u'|').toStdString());
    }

    // "I'm" stands whole on screen in the full text, and a right press on it shows its card.
    RowLabel *im = FullTextLabels::sentences(m()).at(0).at(0);
    ASSERT_EQ(im->text(), QStringLiteral("I'm"));
    ASSERT_TRUE(im->isVisible());
    EXPECT_GE(im->width(), im->fontMetrics().horizontalAdvance(im->text()));
    const QRect inWindow(im->mapTo(&m(), QPoint(0, 0)), im->size());
    EXPECT_TRUE(m().rect().contains(inWindow)) << "inside the main window";
    ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::widgetOver(im), im)) << "nothing covers it";
    ScreenInput::click(im, Qt::RightButton);
    WordPictureForm &card = m().words().wordCard();
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(card.WordEnglishTextLabel->text(), QStringLiteral("I'm"));
    EXPECT_TRUE(card.WordEnglishTextLabel->isVisible());
    EXPECT_GE(card.WordEnglishTextLabel->width(),
              card.WordEnglishTextLabel->fontMetrics().horizontalAdvance(QStringLiteral("I'm")));
    EXPECT_EQ(card.WordPronTextLabel->text(), QStringLiteral("aɪm"));
    EXPECT_EQ(card.WordChineseTextLabel->text(), QStringLiteral("I am 的缩写"));
    EXPECT_TRUE(card.Label5(1).isVisible());
}
