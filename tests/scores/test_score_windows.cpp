// "单项测试成绩" and "考试成绩": opened from their places, their rows, tabs, display modes
// and bars, closing, and the redraw after a recording.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "data/study_mode.h"
#include "lesson/lesson_view.h"
#include "library/book_library.h"
#include "playback/playback.h"
#include "modes/form2.h"
#include "modes/link_labels.h"
#include "modes/menu_array.h"
#include "scores/score_bar_delegate.h"
#include "scores/score_table_model.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "words/form4.h"

#include "demo_form.h"
#include "modal_answer.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Each test starts the whole program on a fresh demo. The helpers look everything up anew at each
// call: record() goes by the title now in Label1(13), and f25() and f35() ask scores() for the
// current window. So an index or pointer kept in a local goes stale once the lesson changes or the
// window is deleted.
class ScoreWindows : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // The demo folder must stand before start(); if it cannot be made, the macro ends SetUp()
        // before the program runs without its data.
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        ASSERT_GE(record(), 0) << "the demo's first lesson has its study-list record";
    }

    int record() { return m().StudyListText.find(m().Label1(13).text()); }
    // Changes only the list in memory. The file that storedList() reads keeps its old content
    // until a recording saves the list.
    void setHistory(int field, const char *history)
    {
        m().StudyListText.setField(record(), field, u8(history));
    }
    ScoreWindow *f25() { return m().scores().form25(); }
    ScoreWindow *f35() { return m().scores().form35(); }
    // Deletes at once instead of calling close(), so the next opening builds a new window. Both
    // pointers are taken before the first delete, and either may be null.
    void closeWindows()
    {
        for (ScoreWindow *w : {f25(), f35()})
            if (w)
                delete w;
    }
    // Asks the model, not the view, so it also answers for a hidden column or while the bars cover
    // the table.
    QString cell(ScoreWindow *w, int row, int column)
    {
        return w->table->model()->index(row, column).data().toString();
    }
    // Parses the file from disk again at each call, which tells a score that was saved from one
    // that is only in StudyListText.
    StudyList storedList()
    {
        return StudyList::read(StudyList::location(m().StudyListBook).path());
    }
};

TEST_F(ScoreWindows, OpensFromEveryPlaceOnTheSubjectOfTheStudyMode)
{
    // The pass counters, the score icons and the free spelling's notice panel are pressed
    // where they stand in test_pass_counters.
    Form2 &menus = m().form2();
    const struct {
        const char *place;
        StudyMode mode;
        const char *tab; // the tab then chosen
        std::function<void()> open;
    } places[] = {
        {"跟读对比 查看成绩", StudyMode::WordBrowse, "词义选择", [&] { menus.SelectPlayMode(3).trigger(); }},
        {"句子排序设置 查看成绩", StudyMode::Ordering, "排序练习", [&] { menus.OrderRightSet(3).trigger(); }},
        {"句子回想设置 查看成绩", StudyMode::ListeningRecall, "听译练习", [&] { menus.CurrentClickMode(2).trigger(); }},
        {"单词填空设置 查看成绩", StudyMode::SentenceFillIn, "句子填空", [&] { menus.SetTheWord(5).trigger(); }},
        {"逆向听写设置 查看听写成绩", StudyMode::FreeSentenceSpelling, "听写测试", [&] { menus.SetBackPass(3).trigger(); }},
        {"听写测试设置 查看听写成绩", StudyMode::WordOrderDictation, "听写测试", [&] { menus.WriteSetList(1).trigger(); }},
        // Outside the five subjects the ordering is shown, not a table of "0".
        {"write-what-you-hear", StudyMode::WriteWhatYouHear, "排序练习", [&] { m().scores().ShowResults(); }},
    };
    for (const auto &p : places) {
        SCOPED_TRACE(p.place);
        // A window that is still open keeps its own subject, as the end of this test shows, so
        // each place needs a new one for its study mode to decide the tab.
        closeWindows();
        m().setMode(p.mode);
        // The opening runs inside answering(), so a message box that comes up on the way gets its
        // Ok and does not hold the test.
        answering(QMessageBox::Ok, p.open);
        ScoreWindow *w = f25();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), u8("单项测试成绩"));
        // The design size is in twips and goes through the form's own tw() and DpiRatio, so the
        // check is not tied to one pixel count.
        EXPECT_EQ(w->size(), QSize(m().tw(7080 * m().DpiRatio), m().tw(9225 * m().DpiRatio)));
        EXPECT_EQ(w->Image3->tabText(w->Image3->currentIndex()), u8(p.tab));
        EXPECT_TRUE(w->Label8->text().startsWith(u8("列表中的分数为该课")));
        EXPECT_GT(w->Label8->width(), 0);
    }
    // Shown again it keeps the subject chosen in it.
    ScoreWindow *w = f25();
    // The argument is not the tab's position: 1 picks subject 6, which the next test reaches by
    // clicking tab 0. The study mode is then set to the ordering, so a window that followed it
    // again would lose the 6.
    w->Image3_Click(1);
    m().setMode(StudyMode::Ordering);
    m().scores().ShowResults();
    EXPECT_EQ(f25(), w);
    EXPECT_EQ(w->SubjectMode, 6);
}

TEST_F(ScoreWindows, RowsOfTheBookWithTheCurrentLessonInView)
{
    // Scores are stored as three digits between "$" signs. The table drops one leading zero, so
    // 085 reads "85" and 007 reads "07", while 000 reads "0". The sixth score is not looked at
    // below.
    setHistory(StudyListRecord::DictationScores, "$085$100$000$007$050$060$");
    m().setMode(StudyMode::WordOrderDictation);
    m().scores().ShowResults();
    ScoreWindow *w = f25();
    ASSERT_TRUE(w);
    QTableView *table = w->table;
    EXPECT_EQ(table->model()->rowCount(), m().lesson().BookLessonCountLabel);
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), u8("课程名称"));
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), u8("第1遍"));
    // LessonIndex counts from 1 and the model's rows from 0, so lesson 1 is row 0.
    const int row = m().LessonIndex - 1;
    EXPECT_EQ(cell(w, row, 0), m().Label1(13).text());
    const char *attempts[] = {"85", "100", "0", "07", "50"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(cell(w, row, 1 + k), u8(attempts[k])) << k;
        EXPECT_FALSE(table->isColumnHidden(1 + k));
        EXPECT_GT(table->columnWidth(1 + k), 20);
    }
    EXPECT_TRUE(table->isColumnHidden(ScoreTableModel::Latest));
    EXPECT_TRUE(table->selectionModel()->isRowSelected(row, {}));
    // A selected row may still lie outside the scrolled area; its rectangle has to meet the
    // viewport for the learner to see it.
    EXPECT_TRUE(table->visualRect(table->model()->index(row, 0)).intersects(table->viewport()->rect()));
    EXPECT_EQ(w->Label15->text(), u8("显示模式1"));
    EXPECT_EQ(w->Label8->text(), u8("列表中的分数为该课听写完成后句子平均得分"));

    // The tabs by a real click: the meaning choice shows its own field.
    setHistory(StudyListRecord::ChoiceScores, "$070$");
    QTabBar *tabs = w->Image3;
    int choice = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == u8("词义选择"))
            choice = i;
    ASSERT_EQ(choice, 0) << "the meaning choice is the first tab on the screen";
    // The click goes through the tab bar's own handling, so the link from the bar to the window is
    // tested too, which a direct call of Image3_Click() would pass by.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(choice).center());
    EXPECT_EQ(w->SubjectMode, 6);
    EXPECT_EQ(cell(w, row, 1), u8("70"));
    // The dictation history had 100 in this column. The choice history has a single score, so the
    // cell must be blank and not keep the other subject's value.
    EXPECT_EQ(cell(w, row, 2), QString());
    EXPECT_EQ(w->Label8->text(), u8("列表中的分数为该课词义选择正确率"));
}

TEST_F(ScoreWindows, RowsBeyondTheListsRecordsShowZero)
{
    // The study list holds the first lesson's record only; the book has more lessons.
    setHistory(StudyListRecord::DictationScores, "$085$");
    // Wraps the one record in "*" separators and parses that as the whole list. The record moves
    // to index 0, and the loop below expects it in row 0, which fits because the demo opens on the
    // first lesson.
    m().StudyListText = StudyList::parse(u8("*") + m().StudyListText.record(record()) + u8("*"));
    // With a single lesson the loop over the later rows would run zero times and prove nothing.
    ASSERT_GT(m().lesson().BookLessonCountLabel, 1);
    m().setMode(StudyMode::WordOrderDictation);
    m().scores().ShowResults();
    m().scores().showForm35();
    for (ScoreWindow *w : {f25(), f35()}) {
        ASSERT_TRUE(w);
        SCOPED_TRACE(w->windowTitle().toStdString());
        QTableView *table = w->table;
        ASSERT_EQ(table->model()->rowCount(), m().lesson().BookLessonCountLabel);
        // Row 0 has a record, so a missing exam score is blank there. The rows below have no
        // record at all and show "0" in the first attempt column, with a blank title.
        EXPECT_EQ(cell(w, 0, 1), w == f25() ? u8("85") : QString());
        for (int row = 1; row < table->model()->rowCount(); ++row) {
            EXPECT_EQ(cell(w, row, 0), QString()) << row;
            EXPECT_EQ(cell(w, row, 1), u8("0")) << row;
            EXPECT_EQ(cell(w, row, 2), QString()) << row;
        }
        const QRect first = table->visualRect(table->model()->index(1, 1));
        EXPECT_GT(first.width(), table->fontMetrics().horizontalAdvance(u8("0")));
    }
}

TEST_F(ScoreWindows, DisplayModesFromTheLinkMenuAndTheirBars)
{
    setHistory(StudyListRecord::OrderingScores, "$085$100$070$");
    m().setMode(StudyMode::Ordering);
    m().scores().ShowResults();
    ScoreWindow *w = f25();
    ASSERT_TRUE(w);
    Form4 &form4 = m().form4();

    // The link pops its menu; mode 2 shows the latest score of each lesson as a bar.
    QTest::mouseClick(w->Label15, Qt::LeftButton);
    // The menu may come up only after some turns of the event loop, so the check is repeated until
    // it is visible.
    QTRY_VERIFY(form4.ModeWin->isVisible());
    form4.StudyWin(1).trigger();
    // trigger() runs the action without a click in the menu, so the popup stays open and has to be
    // hidden by hand.
    form4.ModeWin->hide();
    EXPECT_EQ(w->Label15->text(), u8("显示模式2"));
    // The slot counts from 0 while the link's text counts from 1: "显示模式2" is stored as "1".
    EXPECT_EQ(m().Slots.TM(Slot::ScoreTableDisplay), u8("1"));
    EXPECT_TRUE(form4.StudyWin(1).isChecked());
    const int row = m().LessonIndex - 1;
    QTableView *table = w->table;
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(table->isColumnHidden(k));
    EXPECT_FALSE(table->isColumnHidden(ScoreTableModel::Latest));
    EXPECT_EQ(table->model()->headerData(ScoreTableModel::Latest, Qt::Horizontal).toString(), u8("成绩"));
    // The latest score is the last one in the history, not the best: "$085$100$070$" gives 70.
    EXPECT_EQ(cell(w, row, ScoreTableModel::Latest), u8("70"));
    const QRect barCell = table->visualRect(table->model()->index(row, ScoreTableModel::Latest));
    EXPECT_GT(barCell.width(), 100);

    // Mode 3: one bar per attempt of the current lesson, under its title.
    form4.StudyWin(2).trigger();
    EXPECT_EQ(w->Label15->text(), u8("显示模式3"));
    EXPECT_TRUE(w->bars->isVisible());
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(w->Label4_8->text(), m().Label1(1).text() + u8(" -- 每次成绩"));
    QAbstractItemModel *bars = w->bars->model();
    // The bar list has 30 rows however many attempts there are; with three scores, rows 3 to 29
    // have none.
    EXPECT_EQ(bars->rowCount(), 30);
    EXPECT_EQ(bars->index(0, 0).data().toString(), u8("01"));
    EXPECT_EQ(bars->index(1, 1).data().toString(), u8("100"));
    EXPECT_EQ(bars->index(2, 1).data(ScoreTable::BarRole).toInt(), 70);
    // A missing attempt is -1 in BarRole, which keeps it apart from a real score of 0.
    EXPECT_EQ(bars->index(3, 1).data(ScoreTable::BarRole).toInt(), -1);
    EXPECT_EQ(ScoreBarDelegate::barWidth(100, 300), 300);
    // The bar takes the score as a percentage of the full width: 70 of 300 pixels is 300 * 70 /
    // 100 = 210.
    EXPECT_EQ(ScoreBarDelegate::barWidth(70, 300), 210);
    EXPECT_EQ(ScoreBarDelegate::barWidth(0, 300), 0);

    // The mode outlives the window: opened again it starts in mode 3; an odd slot is the list.
    delete w;
    m().scores().ShowResults();
    ASSERT_TRUE(f25());
    EXPECT_EQ(f25()->shownMode(), ScoreDisplay::LessonBars);
    delete f25();
    // Only "0", "1" and "2" stand for modes. Another value such as "7" falls back to the list, so
    // a damaged setting still opens a usable window.
    m().Slots.setTM(Slot::ScoreTableDisplay, u8("7"));
    m().scores().ShowResults();
    EXPECT_EQ(f25()->shownMode(), ScoreDisplay::List);
    EXPECT_EQ(f25()->Label15->text(), u8("显示模式1"));
}

TEST_F(ScoreWindows, SpaceClosesWhicheverControlHasTheFocus)
{
    m().setMode(StudyMode::Ordering);
    m().scores().ShowResults();
    // A QPointer turns null when its object is destroyed, so the wait below proves that the window
    // is deleted and not just hidden.
    QPointer<ScoreWindow> w = f25();
    ASSERT_TRUE(w);
    // The key goes straight to the table, a view that has its own use for Space in selecting. The
    // window has to get hold of the key first.
    QTest::keyClick(w->table, Qt::Key_Space);
    QTRY_VERIFY(!w);
    m().scores().showForm35();
    QPointer<ScoreWindow> exam = f35();
    ASSERT_TRUE(exam);
    QTest::keyClick(exam->Label15, Qt::Key_Space);
    QTRY_VERIFY(!exam);
}

TEST_F(ScoreWindows, RecordingLandsInTheCurrentLessonWhateverTheWindowShows)
{
    // The window shows the ordering while a dictation score is recorded.
    m().setMode(StudyMode::Ordering);
    m().scores().ShowResults();
    ScoreWindow *w = f25();
    ASSERT_TRUE(w);
    m().Label1(306).setText(u8("090"));
    // wd2() takes the score from Label1(306), adds it to the current lesson's dictation field and
    // saves the list. The field was empty, so both the file and the memory now hold exactly
    // "$090$".
    m().scores().wd2();
    EXPECT_EQ(storedList().field(record(), StudyListRecord::DictationScores), u8("$090$"));
    EXPECT_EQ(m().StudyListText.field(record(), StudyListRecord::DictationScores), u8("$090$"));
    // Recording a dictation score must not switch the open window: it stays on subject 10, with
    // which it opened.
    EXPECT_EQ(w->SubjectMode, 10);
    // Its dictation tab then reads the new score; so does a second recording at once.
    w->Image3_Click(3);
    const int row = m().LessonIndex - 1;
    EXPECT_EQ(cell(w, row, 1), u8("90"));
    m().Label1(306).setText(u8("100"));
    m().scores().wd2();
    // No tab is clicked after this recording, so the cell can only be right if wd2() redraws the
    // open window itself.
    EXPECT_EQ(cell(w, row, 2), u8("100"));

    // The main window moves to the next lesson: the open window follows it.
    const QString before = m().Label1(13).text();
    answering(QMessageBox::Ok, [&] { m().bookLibrary().IntoNextLesson(); });
    // Stops the reading timer and the voice, so that playback in the new lesson cannot go on
    // during the checks.
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    // record() goes by this title. If the lesson had not changed, the checks below would look at
    // the old record.
    ASSERT_NE(m().Label1(13).text(), before);
    m().Label1(306).setText(u8("077"));
    m().scores().wd2();
    EXPECT_EQ(storedList().field(record(), StudyListRecord::DictationScores), u8("$077$"));
    EXPECT_EQ(cell(w, m().LessonIndex - 1, 1), u8("77"));
    EXPECT_TRUE(w->table->selectionModel()->isRowSelected(m().LessonIndex - 1, {}));
}

TEST_F(ScoreWindows, ShortRecordStaysAndTheLearnerIsTold)
{
    // The record cut after its seventh field: the score has nowhere to go.
    const QString title = m().StudyListText.field(record(), 1);
    // The title stays in front so that record() still finds the lesson; only the fields that would
    // take the score are gone.
    m().StudyListText.setRecord(record(), title + u8("#1#2#3#4#5"));
    m().Label1(306).setText(u8("090"));
    m().scores().wd2();
    EXPECT_EQ(m().StudyListText.record(record()), title + u8("#1#2#3#4#5"));
    EXPECT_FALSE(storedList().record(record()).contains(u8("$090$")));
    // wd2() has already returned here, so the notice does not hold up the recording. The empty
    // action just gives waiting boxes their turn and collects their texts.
    const QStringList boxes = answering(QMessageBox::Ok, [] {});
    EXPECT_TRUE(boxes.contains(u8("本课在学习记录中的记录不完整，成绩090未保存。"))) << boxes.join(u'|').toStdString();
}

TEST_F(ScoreWindows, ScoreWithNowhereToGoIsTold)
{
    const QString title = m().StudyListText.field(record(), 1);
    // The cases run in one program and their damage adds up. In the second the title is still
    // changed, yet the expected message is the one about the unread list, so that reason goes
    // before the missing record.
    const struct {
        const char *why;
        std::function<void()> damage;
        const char *message;
    } cases[] = {
        // The lesson's record is gone from the list (its title changed by hand).
        {"no record", [&] { m().StudyListText.setField(record(), 1, title + u8("（旧）")); },
         "本课在学习记录中没有记录，成绩090未保存。"},
        // The list could not be read when the lesson opened.
        {"list unread", [&] { m().StudyListWritable = false; },
         "学习记录“setting\\studylist\\日常口语入门.dat”无法读取，成绩090未保存。"},
    };
    answering(QMessageBox::Ok, [] {}); // what the start-up said
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        c.damage();
        m().Label1(306).setText(u8("090"));
        m().scores().wd2();
        // A start-up notice that comes late (the download server's) may be among them.
        const QStringList boxes = answering(QMessageBox::Ok, [] {});
        EXPECT_EQ(boxes.filter(u8("未保存")), QStringList{u8(c.message)}) << boxes.join(u'|').toStdString();
        // The whole text is searched because the changed title leaves record() with no match for
        // the lesson.
        EXPECT_FALSE(storedList().toText().contains(u8("$090$")));
    }
}

TEST_F(ScoreWindows, FailedSaveIsToldAndTheListKeepsTheScore)
{
    // A folder where the study list's file should be: no file can replace it.
    const QString path = StudyList::location(m().StudyListBook).find().path;
    // mkpath() cannot make a folder where a file of that name stands, so the file has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    m().Label1(306).setText(u8("090"));
    m().scores().wd2();
    const QStringList boxes = answering(QMessageBox::Ok, [] {});
    EXPECT_EQ(boxes.filter(u8("成绩090未保存")).size(), 1) << boxes.join(u'|').toStdString();
    // The main window keeps it, so its next save of the list has it.
    EXPECT_EQ(m().StudyListText.field(record(), StudyListRecord::DictationScores), u8("$090$"));
}

TEST_F(ScoreWindows, ExamWindowListsTheExamHistory)
{
    setHistory(StudyListRecord::ExamScores, "$085$100$");
    // The slot is read when the window opens. An empty one gives the same table as "0" but has its
    // own explanation; "2" turns to page 1, the bars.
    const struct {
        const char *slot;
        const char *link;
        const char *explanation;
        int page;
    } modes[] = {
        {"", "显示模式1", "列表中的分数为该课全部科目考试完成后的平均得分", 0},
        {"0", "显示模式1", "列表中的分数为本册每课和每次的考试得分", 0},
        {"1", "显示模式2", "列表中的分数为本册每课最近一次的考试得分", 0},
        {"2", "显示模式3", "列表中的分数为当前课每次考试得分", 1},
    };
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.slot);
        closeWindows();
        m().Slots.setTM(Slot::ExamTableDisplay, u8(mode.slot));
        // Opened from the exam centre's "查看成绩".
        m().scores().openExamCentre();
        QWidget *button = m().Picture7(84).findChild<QWidget *>(u8("Command12(39)"));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        ScoreWindow *w = f35();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), u8("考试成绩"));
        EXPECT_EQ(w->height(), m().tw(9000 * m().DpiRatio));
        EXPECT_EQ(w->Label15->text(), u8(mode.link));
        EXPECT_EQ(w->Label8->text(), u8(mode.explanation));
        EXPECT_EQ(w->bars->isVisible(), mode.page == 1);
        const int row = m().LessonIndex - 1;
        EXPECT_EQ(w->table->model()->headerData(1, Qt::Horizontal).toString(), u8("第1次"));
        // Both models are filled in every mode, so the scores and the bar for 100 are checked even
        // while their page is covered.
        EXPECT_EQ(cell(w, row, 1), u8("85"));
        EXPECT_EQ(cell(w, row, 2), u8("100"));
        EXPECT_EQ(w->bars->model()->index(1, 1).data(ScoreTable::BarRole).toInt(), 100);
    }
}

} // namespace
