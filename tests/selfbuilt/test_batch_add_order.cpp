// "批量添加句子" in a sorted sentence order, through the real dialogs over a copy of the demo
// folder: the order chosen in the full text's menu, the add-sentence dialog opened by its
// menu item, the batch dialog by its button, 150 pairs pasted into its box and its OK and
// the boxes' buttons pressed where they stand. The lesson comes back in the chosen order on
// the new sentence, every row below the one before, the word list after the last row, the
// end of the text reached by the wheel; a batch the add-sentence dialog refuses leaves the
// sorted lesson and its sentence as they were. Built for 96 dots per inch and for 144
// (QUORLEN_SCREEN_144DPI).
#ifndef QUORLEN_SCREEN_144DPI
#include <QByteArray>
#include <QString>
#include <QtGlobal>
namespace {
// A screen the whole window fits on, so that a press finds the control it aims at.
const bool screenChosen = [] {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("configfile")))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/layout/screen_96dpi.json");
    return true;
}();
} // namespace
#endif

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_model.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "selfbuilt/form10.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/selfbuilt.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "demo_screen_test.h"
#include "fulltext/fulltext_labels.h"
#include "lesson_builders.h"
#include "menu_press.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

namespace {

const QString Book = QStringLiteral("[自建]课本1");
constexpr int Pairs = 150;
const QString BatchWarning =
    QStringLiteral("课文转换需要一定时间，请耐心等待，在此期间软件将会自动最小化，您可以进行其他工作，转换完成后自动恢复界面。");
const QString BatchDone = QStringLiteral("批量添加句子完成！");

// The English of pair n of the pasted text: three to eleven words.
QString englishOf(int n)
{
    return LessonBuilders::mixedWords(n, 3 + (n * 5) % 9).join(u' ') + u'.';
}

QString pastedText()
{
    QString text;
    for (int n = 1; n <= Pairs; ++n)
        text += englishOf(n) + QStringLiteral("\n第%1句。\n").arg(n);
    return text;
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

class BatchAddOrderTest : public DemoScreenTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoScreenTest::SetUp());
        start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        closeMessages();
#ifndef QUORLEN_SCREEN_144DPI
        ASSERT_TRUE(screenChosen);
        ASSERT_EQ(m().DpiRatio, 1.0);
#endif
        ASSERT_TRUE(m().screen()->geometry().contains(m().frameGeometry())) << "the whole window on the screen";
    }

    StudyPanels &p() { return m().lesson().panels(); }
    LessonRows &rows() { return m().lesson().opener().rows(); }
    WordList &wordList() { return m().words().wordList(); }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // Lesson 1 of the self-built book opened in the full text, as its tree node opens it.
    void openSelfBuiltLesson()
    {
        BookTreeModel &tree = m().bookTree();
        int node = 0;
        for (int n = 1; n <= tree.count() && !node; ++n)
            if (tree.text(n) == Book && BookTreeModel::isBookKind(tree.node(n).kind))
                node = n;
        ASSERT_NE(node, 0);
        m().NodeIndex = node + 1;
        ASSERT_TRUE(tree.TreeToNum());
        m().SavedSen = 1;
        m().setMode(StudyMode::FullText);
        m().form2().modeSwitch().ModeSelect();
        m().LoadData();
        quiet();
        closeMessages();
        ASSERT_EQ(m().CurrentBook, Book);
        ASSERT_EQ(m().LessonIndex, 1);
    }

    // The order `caption` chosen in "全文模式设置" > "句子排序".
    void chooseOrder(const QString &caption)
    {
        ASSERT_NO_FATAL_FAILURE(MenuPress::choose(*m().form2().AllModeSet, QStringLiteral("句子排序"), caption,
                                                  m().mapToGlobal(QPoint(200, 120))));
        quiet();
        settle();
    }

    // "全文模式设置" > "自建课本" > "添加句子", then its "批量添加" pressed where it stands.
    Form10 *openBatch()
    {
        [this] {
            ASSERT_NO_FATAL_FAILURE(MenuPress::choose(*m().form2().AllModeSet, QStringLiteral("自建课本"),
                                                      QStringLiteral("添加句子"), m().mapToGlobal(QPoint(200, 120))));
        }();
        Form8 *adder = m().selfbuilt().form8();
        if (!adder || !QTest::qWaitForWindowExposed(adder))
            return nullptr;
        settle();
        EXPECT_EQ(ScreenPress::click(*adder->Command2), adder->Command2);
        auto *batch = m().findChild<Form10 *>(QStringLiteral("Form10"));
        if (!batch || !QTest::qWaitForWindowExposed(batch))
            return nullptr;
        settle();
        return batch;
    }

    // `text` pasted into the batch box as the learner pastes it: a click into the box, then
    // Ctrl+V.
    void paste(Form10 &batch, const QString &text)
    {
        ASSERT_EQ(ScreenPress::click(*batch.Text1->viewport()), batch.Text1->viewport());
        QApplication::clipboard()->setText(text);
        QTest::keyClick(batch.Text1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(batch.Text1->toPlainText(), text);
    }

    // The open message box that says `text`, its OK pressed where it stands.
    void pressOk(const QString &text)
    {
        QMessageBox *box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible() && b->text() == text)
                    box = b;
            return box != nullptr;
        })) << text.toStdString() << " | open: " << openMessages().join(u'|').toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        ASSERT_EQ(ScreenPress::click(*ok), ok);
        settle();
    }

    // `text` pasted into the batch dialog and its "确定" pressed, the box that the batch takes
    // time closed and then the box that says `told`; nothing playing after.
    void runBatch(Form10 &batch, const QString &text, const QString &told)
    {
        ASSERT_NO_FATAL_FAILURE(paste(batch, text));
        ASSERT_EQ(ScreenPress::click(*batch.Command1), batch.Command1);
        ASSERT_NO_FATAL_FAILURE(pressOk(BatchWarning));
        ASSERT_NO_FATAL_FAILURE(pressOk(told));
        quiet();
        settle();
    }

    QList<int> order()
    {
        QList<int> out;
        for (const QString &row : m().fulltext().List4)
            out.append(SentenceOrder::sentenceOfRow(row));
        return out;
    }

    // Whether sentence s's first word shows in the full text's view, found there on screen.
    bool wordInView(int s)
    {
        const QList<QList<RowLabel *>> labels = FullTextLabels::sentences(m());
        if (s < 1 || s > labels.size() || labels.at(s - 1).isEmpty())
            return false;
        RowLabel &word = *labels.at(s - 1).first();
        const QRect view(p().AllWordTextPicture->mapToGlobal(QPoint()), p().AllWordTextPicture->size());
        const QPoint middle = word.mapToGlobal(word.rect().center());
        QWidget *found = QApplication::widgetAt(middle);
        return view.contains(middle) && found == &word;
    }

    // The full text laid out in the order in force: each row's words and Chinese line below
    // the row above, the row numbers beside their rows, the word list after the last row
    // and inside the content, which the view scrolls through.
    void expectLaidOutInOrder()
    {
        const QList<int> rowsInOrder = order();
        ASSERT_EQ(rowsInOrder.size(), m().AllSenCount);
        const QList<QList<RowLabel *>> labels = FullTextLabels::sentences(m());
        ASSERT_EQ(labels.size(), m().AllSenCount);
        const auto top = [&](int s) {
            int y = INT_MAX;
            for (const RowLabel *label : labels.at(s - 1))
                y = std::min(y, label->y());
            return y;
        };
        const auto foot = [&](int s) {
            int y = bottomOf(rows().AllChineseLabel(s));
            for (const RowLabel *label : labels.at(s - 1))
                y = std::max(y, bottomOf(*label));
            return y;
        };
        int lowest = 0;
        for (int j = 0; j < rowsInOrder.size(); ++j) {
            const int s = rowsInOrder.at(j);
            if (j > 0) {
                EXPECT_GE(top(s), foot(rowsInOrder.at(j - 1))) << "row " << j << ": sentence " << s;
            }
            EXPECT_EQ(rows().SenNumLabel(j + 1).y(), rows().AllVoiceImage(s).y() - p().px(15)) << "row " << j;
            lowest = std::max(lowest, foot(s));
        }
        EXPECT_EQ(lowest, foot(rowsInOrder.last())) << "the last row ends the text";
        QWidget &list = *wordList().WordListPicture;
        ASSERT_TRUE(list.isVisible());
        EXPECT_GE(list.y(), lowest) << "the word list after the last row of the order";
        EXPECT_GT(p().AllWordMainPicture->height(), list.y()) << "the word list inside the content";
    }

    // One turn of the wheel down over the middle of the full text, as the system delivers it.
    void turnDown()
    {
        QWidget &view = *p().AllWordTextPicture;
        const QPoint pos = m().mapFromGlobal(view.mapToGlobal(view.rect().center()));
        QWheelEvent event(QPointF(pos), QPointF(m().mapToGlobal(pos)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(m().windowHandle(), &event);
    }

    // The full text turned down to its end: the last row of the order shows, found on screen
    // at its words, and the word list's top under it.
    void expectEndReached()
    {
        QWidget &content = *p().AllWordMainPicture;
        for (int turns = 0; turns < 400; ++turns) {
            const int before = content.y();
            turnDown();
            settle();
            if (content.y() == before)
                break;
        }
        const int viewHeight = p().AllWordTextPicture->height();
        EXPECT_LE(content.y() + content.height(), viewHeight + p().px(15)) << "turned to the end of the content";
        EXPECT_TRUE(wordInView(order().last())) << "the last row of the order in view: sentence " << order().last();
        const QWidget &list = *wordList().WordListPicture;
        EXPECT_LT(content.y() + list.y(), viewHeight) << "the word list's top in view under the last row";
    }
};

TEST_F(BatchAddOrderTest, ABatchInASortedOrderKeepsTheOrderAndShowsTheNewSentence)
{
    const struct
    {
        const char *caption;
        int om;
    } cases[] = {{"难度顺序", 5}, {"长度顺序", 3}};
    int lessonSize = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_NO_FATAL_FAILURE(openSelfBuiltLesson());
        ASSERT_NO_FATAL_FAILURE(chooseOrder(QString::fromUtf8(c.caption)));
        ASSERT_EQ(m().fulltext().om, c.om);
        const int before = m().AllSenCount;
        ASSERT_GT(before, 0);
        if (lessonSize) {
            ASSERT_EQ(before, lessonSize);
        }

        Form10 *batch = openBatch();
        ASSERT_NE(batch, nullptr);
        ASSERT_TRUE(batch->Option1->isChecked()) << "English line first";
        ASSERT_NO_FATAL_FAILURE(runBatch(*batch, pastedText(), BatchDone));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m().findChild<Form10 *>(QStringLiteral("Form10")), nullptr);
        EXPECT_FALSE(m().windowState() & Qt::WindowMinimized);

        // The lesson in the chosen order, on the new sentence, which the text shows.
        lessonSize = before + Pairs;
        ASSERT_EQ(m().AllSenCount, lessonSize);
        EXPECT_EQ(m().fulltext().om, c.om);
        EXPECT_EQ(m().f, lessonSize) << "the sentence added last";
        EXPECT_EQ(SentenceOrder::sentenceOfRow(m().fulltext().List4.value(m().fulltext().List4Index)), m().f);
        EXPECT_NE(order().first(), 1) << "the order mixes the lesson up";
        ASSERT_NO_FATAL_FAILURE(expectLaidOutInOrder());
        EXPECT_TRUE(wordInView(m().f)) << "scrolled to the new sentence";
        ASSERT_NO_FATAL_FAILURE(expectEndReached());
    }
}

TEST_F(BatchAddOrderTest, ARefusedBatchInASortedOrderLeavesTheLessonAndItsSentence)
{
    // A long sorted lesson first, by a batch.
    ASSERT_NO_FATAL_FAILURE(openSelfBuiltLesson());
    ASSERT_NO_FATAL_FAILURE(chooseOrder(QStringLiteral("难度顺序")));
    Form10 *batch = openBatch();
    ASSERT_NE(batch, nullptr);
    ASSERT_NO_FATAL_FAILURE(runBatch(*batch, pastedText(), BatchDone));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A sentence in the middle of the order made current, then a batch of one Chinese line
    // alone, which has no English to add.
    const int row = m().AllSenCount / 2;
    const int current = order().at(row);
    FullTextLabels::showSentence(m(), current);
    quiet();
    const int count = m().AllSenCount;
    batch = openBatch();
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(ScreenPress::click(*batch->Option2), batch->Option2) << "Chinese line first";
    ASSERT_NO_FATAL_FAILURE(runBatch(*batch, QStringLiteral("晚安。\n"), QStringLiteral("请输入英文！")));
    EXPECT_TRUE(batch->isVisible()) << "the batch stays open with its text";
    EXPECT_FALSE(m().windowState() & Qt::WindowMinimized);
    // "取消", then the add-sentence dialog's close button: the main window shows whole again.
    ImageButton *cancel = batch->Command2;
    ASSERT_EQ(ScreenPress::click(*cancel), cancel);
    settle();
    Form8 *adder = m().selfbuilt().form8();
    ASSERT_NE(adder, nullptr);
    ImageButton *close = adder->ExitCommand;
    ASSERT_EQ(ScreenPress::click(*close), close);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m().findChild<Form10 *>(QStringLiteral("Form10")), nullptr);
    ASSERT_EQ(m().selfbuilt().form8(), nullptr);

    EXPECT_EQ(m().AllSenCount, count);
    EXPECT_EQ(m().fulltext().om, 5);
    EXPECT_EQ(m().f, current);
    EXPECT_EQ(m().fulltext().List4Index, row);
    ASSERT_NO_FATAL_FAILURE(expectLaidOutInOrder());
    EXPECT_TRUE(wordInView(current)) << "the text at its sentence";
    ASSERT_NO_FATAL_FAILURE(expectEndReached());
}

} // namespace
