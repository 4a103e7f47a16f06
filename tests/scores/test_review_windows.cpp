// "课程复习", "复习进度", "每日积分" and "课文学习进度" through the running program over a copy
// of the demo folder whose study list the test dates from today.
#include "app/form1.h"
#include "app/startup_dates.h"
#include "data/book_list.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "lesson/lesson_view.h"
#include "library/book_tree_model.h"
#include "modes/form2.h"
#include "platform/after_first_paint.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "scores/daily_points_file.h"
#include "scores/daily_points_window.h"
#include "scores/list_scroll_bar.h"
#include "scores/progress_window.h"
#include "scores/progress_window_rows.h"
#include "scores/review_progress_window.h"
#include "scores/review_window.h"
#include "scores/scores.h"

#include "demo_form.h"
#include "modal_answer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

const QString Book = QStringLiteral("日常口语入门");
const QString OtherBook = QStringLiteral("生活情景对话");

QString day(int back)
{
    return StartupDates::dateText(QDate::currentDate().addDays(-back));
}

class ReviewWindowsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        ProgramFolder::setRoot(home);
        titles = BookList::titles(BookList::read(Book));
        ASSERT_EQ(titles.size(), 3);
        // Lesson 1 first studied four days ago and reviewed today; lesson 2 yesterday with
        // review 1 done; lesson 3 three days ago with reviews 1 and 2 done.
        QStringList records;
        records << withDate(titles[0], 4, QStringLiteral("⑴⑵⑶⑷⑤⑥⑦"), QStringLiteral("^"))
                << withDate(titles[1], 1, QStringLiteral("⑴②③④⑤⑥⑦"))
                << withDate(titles[2], 3, QStringLiteral("⑴⑵③④⑤⑥⑦"));
        writeList(records);
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().StudyListBook, Book);
        ASSERT_EQ(m().LastLessonIndex, 1);
    }

    static QString withDate(const QString &title, int back, const QString &marks, const QString &reviewed = {})
    {
        QString r = StudyListRecord::create(title);
        r = RecordFields::withField(r, StudyListRecord::FirstStudy, day(back));
        r = RecordFields::withField(r, StudyListRecord::ReviewedToday, reviewed);
        r = RecordFields::withField(r, StudyListRecord::DictationScores, QStringLiteral("$085$"));
        return RecordFields::withField(r, StudyListRecord::ReviewMarks, marks);
    }

    void writeList(const QStringList &records)
    {
        QString text = QStringLiteral("*");
        for (const QString &r : records)
            text += r + u'*';
        ASSERT_TRUE(StudyList::parse(text).saveForBook(Book));
    }

    StudyList onDisk(const QString &book = Book) const
    {
        return StudyList::read(home + QStringLiteral("/SETTING/studylist/") + book + QStringLiteral(".dat"));
    }

    static QStringList items(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    static void click(QListWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    static QStringList row(const ProgressRows *rows, int r)
    {
        QStringList out;
        for (int c = 0; c < rows->model()->columnCount(); ++c)
            out << rows->model()->index(r, c).data().toString();
        return out;
    }

    Form24 *openReview()
    {
        m().form2().LessonFace(2).trigger();
        return m().scores().form24();
    }

    QStringList titles;
};

} // namespace

TEST_F(ReviewWindowsTest, ReviewListsTodaysLessonsAndAClickMarksOne)
{
    Form24 *w = openReview();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(800, 600));
    EXPECT_EQ(w->Label1_0->text(), QStringLiteral("本册今天需要复习的课程："));
    EXPECT_EQ(items(w->List1), QStringList{titles[1]});
    EXPECT_EQ(items(w->List2), QStringList{titles[0]});
    EXPECT_GT(w->List1->visualItemRect(w->List1->item(0)).height(), 8);
    // The note at the foot, its icon before it on its line.
    const QLabel &note = *w->Label1_2;
    const QLabel &icon = *w->IconImage65;
    EXPECT_TRUE(note.isVisible() && icon.isVisible());
    EXPECT_FALSE(icon.pixmap().isNull());
    EXPECT_LE(icon.x() + icon.width(), note.x());
    EXPECT_GE(icon.geometry().center().y(), note.y());
    EXPECT_LE(icon.geometry().center().y(), note.y() + note.height());
    EXPECT_TRUE(w->rect().contains(icon.geometry()));

    click(w->List1, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m().scores().form24());
    EXPECT_EQ(m().LastLessonIndex, 2);
    EXPECT_EQ(m().Label1(13).text(), titles[1]);
    const StudyList list = onDisk();
    EXPECT_EQ(list.field(1, StudyListRecord::ReviewMarks), QStringLiteral("⑴⑵③④⑤⑥⑦"));
    EXPECT_EQ(list.field(1, StudyListRecord::ReviewedToday), QStringLiteral("^"));
    EXPECT_EQ(list.field(1, StudyListRecord::DictationScores), QStringLiteral("$085$"));
    // The other lessons' records are as they were.
    EXPECT_EQ(list.field(2, StudyListRecord::ReviewMarks), QStringLiteral("⑴⑵③④⑤⑥⑦"));

    // Opened again: the lesson now stands among the reviewed ones.
    w = openReview();
    ASSERT_TRUE(w);
    EXPECT_TRUE(items(w->List1).isEmpty());
    EXPECT_EQ(items(w->List2), (QStringList{titles[0], titles[1]}));
}

TEST_F(ReviewWindowsTest, AClickAfterTheBookChangedOrDuringAnExamMarksNothing)
{
    Form24 *w = openReview();
    ASSERT_TRUE(w);
    // The review fields of every lesson: what a click would change.
    const auto reviewFields = [this] {
        QStringList out;
        const StudyList list = onDisk();
        for (int i = 0; i < list.count(); ++i)
            out << list.field(i, StudyListRecord::ReviewedToday) + list.field(i, StudyListRecord::ReviewMarks);
        return out;
    };
    const QStringList before = reviewFields();
    ASSERT_EQ(before.size(), 3);

    m().scores().setExamBar(true);
    QStringList texts = answering(QMessageBox::Ok, [&] { click(w->List1, 0); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）")});
    EXPECT_EQ(m().LastLessonIndex, 1);
    EXPECT_EQ(reviewFields(), before);
    m().scores().setExamBar(false);

    // The main window opens another book while the window stays open.
    const BookTreeModel &tree = m().bookTree();
    int node = 0;
    for (int n = 1; n <= tree.count() && !node; ++n)
        if (tree.text(n) == OtherBook)
            node = n + 1;
    ASSERT_GT(node, 0);
    m().NodeIndex = node;
    ASSERT_TRUE(m().bookTree().TreeToNum());
    m().LoadData();
    ASSERT_EQ(m().StudyListBook, OtherBook);

    texts = answering(QMessageBox::Ok, [&] { click(w->List1, 0); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("当前课本已更换，请重新打开“课程复习”。")});
    EXPECT_EQ(m().CurrentBook, OtherBook);
    EXPECT_EQ(reviewFields(), before);
}

TEST_F(ReviewWindowsTest, ProgressRecordsMissedReviewsAndShowsTheRate)
{
    Form24 *review = openReview();
    ASSERT_TRUE(review);
    QTest::mouseClick(reinterpret_cast<QWidget *>(review->Command2), Qt::LeftButton);
    Form33 *w = review->form33();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("复习进度"));
    EXPECT_EQ(w->size(), QSize(472, 600));

    // Missed reviews saved before anything shows; done marks stay.
    const StudyList list = onDisk();
    EXPECT_EQ(list.field(0, StudyListRecord::ReviewMarks), QStringLiteral("⑴⑵⑶⑷⑤⑥⑦"));
    EXPECT_EQ(list.field(1, StudyListRecord::ReviewMarks), QStringLiteral("⑴②③④⑤⑥⑦"));
    EXPECT_EQ(list.field(2, StudyListRecord::ReviewMarks), QStringLiteral("⑴⑵⒊④⑤⑥⑦"));
    EXPECT_EQ(m().StudyListText.field(2, StudyListRecord::ReviewMarks), QStringLiteral("⑴⑵⒊④⑤⑥⑦"));

    // Rows: title, seven cells, the lesson's rate (4 of 4, 1 of 2, 2 of 3).
    const ProgressRows *rows = w->Picture2;
    ASSERT_EQ(rows->model()->rowCount(), 3);
    const QString blank;
    EXPECT_EQ(row(rows, 0), (QStringList{titles[0], "√", "√", "√", "√", blank, blank, blank, "100%"}));
    EXPECT_EQ(row(rows, 1), (QStringList{titles[1], "√", "□", blank, blank, blank, blank, blank, "50%"}));
    EXPECT_EQ(row(rows, 2), (QStringList{titles[2], "√", "√", "×", blank, blank, blank, blank, "66%"}));
    EXPECT_EQ(w->Label12->text(), QStringLiteral("72%"));
    EXPECT_GT(w->Label12->width(), 10);
    EXPECT_EQ(rows->tipAt(rows->model()->index(0, 1), 0), QStringLiteral("第1次复习（初学后当天）"));
    EXPECT_EQ(rows->tipAt(rows->model()->index(2, 7), 300), QStringLiteral("第7次复习（初学后第30天）"));
    EXPECT_EQ(rows->tipAt(rows->model()->index(2, 0), 300), QString());
    // The current lesson's row carries the marker; the row is on screen, rows a readable height.
    EXPECT_EQ(w->markedRow(), 0);
    EXPECT_TRUE(rows->model()->index(0, 0).data(ProgressRows::MarkerRole).toBool());
    EXPECT_GE(rows->rowHeight(0), 15);
    EXPECT_FALSE(w->bar().shown());
    // The first row stands below the fixed column header (300 twips, 20 pixels).
    const QPoint first = rows->viewport()->mapTo(w->Picture5, rows->visualRect(rows->model()->index(0, 0)).topLeft());
    EXPECT_GE(first.y(), 20);

    // Space closes it.
    QTest::keyClick(w, Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(review->form33());
}

// Without a window manager to place it, "复习进度" opens centred on the review window and
// moves up by 180 twips a tenth of a second later.
TEST_F(ReviewWindowsTest, ProgressOpensCentredOnTheReviewWindowThenMovesUp)
{
    Form24 *review = openReview();
    ASSERT_TRUE(review);
    review->move(200, 150);
    QTest::mouseClick(reinterpret_cast<QWidget *>(review->Command2), Qt::LeftButton);
    Form33 *w = review->form33();
    ASSERT_TRUE(w);
    const QPoint centred = review->geometry().center() - w->rect().center();
    EXPECT_EQ(w->pos(), centred);
    EXPECT_NE(w->pos(), QPoint(0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(w->pos(), centred - QPoint(0, 12), 2000);
    QTest::qWait(250);
    EXPECT_EQ(w->pos(), centred - QPoint(0, 12)) << "it moves once";
}

TEST_F(ReviewWindowsTest, DailyPointsWriteTodayAndListTheDays)
{
    const QString file = home + QStringLiteral("/SETTING/DateStudy.dat");
    ASSERT_TRUE(FileIo::writeRtfText(file, QStringLiteral("*%1#1200####*").arg(day(3))));
    m().form2().OpenWin(3).trigger();
    Form23 *w = m().scores().form23();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(472, 600));
    const QString today = m().Label1(198).text();
    const QString text = FileIo::readText(file);
    EXPECT_EQ(text, QStringLiteral("*%1#1200####*%2#0####*%3#0####*%4#%5####*").arg(day(3), day(2), day(1), day(0), today));
    const ProgressRows *rows = w->Picture2;
    ASSERT_EQ(rows->model()->rowCount(), 4);
    EXPECT_EQ(row(rows, 0).mid(0, 2), (QStringList{day(3), "1200"}));
    EXPECT_EQ(rows->model()->index(0, 2).data(Qt::AccessibleTextRole).toString(), QStringLiteral("l1.jpg"));
    EXPECT_EQ(rows->model()->index(1, 2).data(Qt::AccessibleTextRole).toString(), QStringLiteral("l0.jpg"));
    EXPECT_EQ(rows->model()->index(0, 2).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(68, 12));
    EXPECT_EQ(row(rows, 3).mid(0, 2), (QStringList{day(0), today}));
    // The rating's tip by the pointer's place over the picture: zones of 240 twips after the
    // cell's 555-twip margin and 30 more (x pixels are 15·x twips).
    const QRect rating = rows->visualRect(rows->model()->index(0, 2));
    for (const auto &[x, tip] : {std::pair{40, ">=1000"}, {54, ">=1000"}, {55, ">=2000"}, {71, ">=3000"}, {90, ">=5000"}, {103, ">=10000"}}) {
        QHelpEvent help(QEvent::ToolTip, QPoint(rating.left() + x, rating.center().y()),
                        rows->viewport()->mapToGlobal(QPoint(rating.left() + x, rating.center().y())));
        QApplication::sendEvent(rows->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), QLatin1String(tip)) << x;
    }

    // The exit writes today's points also while the window is open.
    ASSERT_TRUE(QFile::remove(file));
    m().ExitCommand_Click();
    EXPECT_EQ(FileIo::readText(file), QStringLiteral("*%1#%2####*").arg(day(0), m().Label1(198).text()));
}

TEST_F(ReviewWindowsTest, AnUnreadableDailyPointsFileIsKept)
{
    const QString file = home + QStringLiteral("/SETTING/DateStudy.dat");
    writeFile(QStringLiteral("SETTING/DateStudy.dat"), "broken");
    const QStringList texts = answering(QMessageBox::Ok, [&] { m().scores().showForm23(); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("每日积分文件无法读取：\\setting\\DateStudy.dat")});
    Form23 *w = m().scores().form23();
    ASSERT_TRUE(w);
    // Today's row shows; the file is as it was, also after the exit.
    EXPECT_EQ(w->Picture2->model()->rowCount(), 1);
    m().ExitCommand_Click();
    EXPECT_EQ(FileIo::readWhole(file), QByteArray("broken"));
}

TEST_F(ReviewWindowsTest, ManyDaysOpenAtTheNewestAndScrollByTheBar)
{
    QString text = QStringLiteral("*");
    for (int back = 100; back >= 1; --back)
        text += QStringLiteral("%1#%2####*").arg(day(back)).arg(back * 100);
    ASSERT_TRUE(FileIo::writeRtfText(home + QStringLiteral("/SETTING/DateStudy.dat"), text));
    m().scores().showForm23();
    Form23 *w = m().scores().form23();
    ASSERT_TRUE(w);
    ListScrollBar &bar = w->bar();
    ASSERT_TRUE(bar.shown());
    EXPECT_TRUE(bar.Command32->isVisible());
    EXPECT_FALSE(bar.EnFaImage->isVisible());
    // At the end, the thumb at the foot of its track, the newest row inside the viewport.
    const double V = bar.V(), H = bar.H();
    EXPECT_DOUBLE_EQ(bar.T(), V - H);
    EXPECT_DOUBLE_EQ(bar.t(), 8100 - 555);
    const QRect last = w->Picture2->visualRect(w->Picture2->model()->index(100, 0));
    const QPoint lastInViewport = w->Picture2->viewport()->mapTo(w->Picture5, last.bottomLeft());
    EXPECT_LE(lastInViewport.y(), w->Picture5->height());
    EXPECT_GE(lastInViewport.y(), w->Picture5->height() - 40);

    // Up: within a step of the start it goes to the start.
    const struct {
        double from;
        double to;
    } ups[] = {{-499, 0}, {-500, 0}, {-501, -1}, {-1600, -1100}};
    for (const auto &u : ups) {
        bar.setT(u.from);
        QTest::mouseClick(reinterpret_cast<QWidget *>(bar.Command32), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(bar.T(), u.to) << u.from;
    }
    // Down: with less than a step left it aligns the end; with a step left it moves a step.
    const struct {
        double left;
        double to;
    } downs[] = {{499, V - H}, {500, V - H}, {501, V - H + 1}};
    for (const auto &d : downs) {
        bar.setT(V - H + d.left);
        QTest::mouseClick(reinterpret_cast<QWidget *>(bar.Command33), Qt::LeftButton);
        EXPECT_NEAR(bar.T(), d.to, 1e-6) << d.left;
    }
    // The thumb stands at a whole percent of its travel: 255 + k × W / 100.
    const double W = 8100 - 0 - 555 - 255;
    bar.setT(0);
    bar.Combo4_KeyDown(40);
    const double k = (bar.t() - 255) / W * 100;
    EXPECT_NEAR(k, std::round(k), 1e-9);
    EXPECT_DOUBLE_EQ(bar.T(), -500);
    bar.Combo4_KeyDown(38);
    EXPECT_DOUBLE_EQ(bar.T(), 0);
    EXPECT_DOUBLE_EQ(bar.t(), 255);

    // Dragging stops at the ends of the track; only the left button drags.
    bar.Image33_MouseDown({10, 100});
    bar.Image33_MouseMove(Qt::LeftButton, {10, -5000});
    EXPECT_DOUBLE_EQ(bar.t(), 255);
    EXPECT_DOUBLE_EQ(bar.T(), 0);
    bar.Image33_MouseMove(Qt::LeftButton, {10, 90000});
    EXPECT_DOUBLE_EQ(bar.t(), 8100 - 555);
    EXPECT_DOUBLE_EQ(bar.T(), V - H);
    bar.Image33_MouseMove(Qt::RightButton, {10, -5000});
    bar.Image33_MouseMove(Qt::LeftButton | Qt::RightButton, {10, -5000});
    EXPECT_DOUBLE_EQ(bar.t(), 8100 - 555);
    // A position between whole percents moves the list to the percent below it.
    bar.Image33_MouseDown({10, 0});
    bar.Image33_MouseMove(Qt::LeftButton, {10, -(8100 - 555 - 255) + W * 0.505});
    EXPECT_NEAR(bar.T(), 50 * (V - H) / 100, 1e-6);

    // A real key in the key box scrolls.
    bar.setT(0);
    bar.Combo4->setFocus();
    QTest::keyClick(bar.Combo4, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(bar.T(), -500);
}

TEST_F(ReviewWindowsTest, TheDemoWeekFitsAndKeysDoNothingWhileTheBarIsHidden)
{
    m().scores().showForm23();
    Form23 *w = m().scores().form23();
    ASSERT_TRUE(w);
    // The demo's week: all six ratings, then today.
    const ProgressRows *rows = w->Picture2;
    ASSERT_GE(rows->model()->rowCount(), 8);
    const char *const points[] = {"300", "1200", "2500", "3200", "5600", "0", "11000"};
    const char *const pictures[] = {"l0.jpg", "l1.jpg", "l2.jpg", "l3.jpg", "l4.jpg", "l0.jpg", "l5.jpg"};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(rows->model()->index(n, 1).data().toString(), QLatin1String(points[n]));
        EXPECT_EQ(rows->model()->index(n, 2).data(Qt::AccessibleTextRole).toString(), QLatin1String(pictures[n]));
    }
    EXPECT_EQ(rows->model()->index(rows->model()->rowCount() - 1, 0).data().toString(), day(0));
    ListScrollBar &bar = w->bar();
    EXPECT_FALSE(bar.shown());
    EXPECT_TRUE(bar.EnFaImage->isVisible());
    const double t = bar.t();
    for (int key : {40, 38, 65})
        bar.Combo4_KeyDown(key);
    EXPECT_DOUBLE_EQ(bar.T(), 0);
    EXPECT_DOUBLE_EQ(bar.t(), t);
}

TEST_F(ReviewWindowsTest, StudyProgressBringsTheLessonUpToDate)
{
    // Lesson 1 of the demo book as nine sentences with the study counts 0 0 0 1 1 2 3 0 4.
    QString lesson = QStringLiteral("*");
    const int counts[] = {0, 0, 0, 1, 1, 2, 3, 0, 4};
    for (int i = 0; i < 9; ++i) {
        QStringList fields(21);
        fields[0] = QStringLiteral("^Hello$hello$$$$$^");
        fields[1] = QStringLiteral("你好");
        fields[2] = QString::number(i);
        fields[3] = QString::number(i + 1);
        fields[13] = counts[i] ? QString::number(counts[i]) : QString();
        lesson += fields.join(u'#') + u'*';
    }
    const QString path = QStringLiteral("%1/Book/%2/1.dat").arg(home, Book);
    ASSERT_TRUE(FileIo::writePlainText(path, lesson));
    // No study list: the opening creates it.
    QFile::remove(home + QStringLiteral("/SETTING/studylist/") + Book + QStringLiteral(".dat"));
    start({.show = true, .quiet = true});
    // The start-up counts the sentence it shows once the window has painted; that count is
    // over, and the counts written again, before the lesson is opened for the test.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !AfterFirstPaint::pending(m()) && !m().Timer25(46).enabled(); }, 5000));
    ASSERT_TRUE(FileIo::writePlainText(path, lesson));
    openQuietly(StudyMode::FullText, Book);
    m().LoadData();
    // The count of the sentence shown waits in a deferred step; the test's counts stay.
    m().Timer25(46).setEnabled(false);
    ASSERT_EQ(m().SenCountLabel, 9);

    QTest::keyClick(&m(), Qt::Key_F7);
    Form3 *w = m().scores().form3();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->size(), QSize(800, 600));
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->Picture1->text(), QStringLiteral("正在读取课程列表，请稍候..."));
    QDeadlineTimer deadline(3000);
    while (!w->built() && !deadline.hasExpired())
        QTest::qWait(5);
    ASSERT_TRUE(w->built());
    EXPECT_FALSE(w->Picture1->isVisible());

    const StudyList list = onDisk();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.field(0, StudyListRecord::Percent), QStringLiteral("55.5555555555556"));
    EXPECT_EQ(list.field(0, StudyListRecord::Average), QStringLiteral("2.2"));
    EXPECT_EQ(list.field(0, StudyListRecord::ReviewMarks), QStringLiteral("①②③④⑤⑥⑦"));
    EXPECT_EQ(list.field(0, StudyListRecord::FirstStudy), day(0));

    ProgressRows *rows = w->Picture2;
    ASSERT_EQ(rows->model()->rowCount(), 3);
    EXPECT_EQ(rows->model()->index(0, 0).data().toString(), titles[0]);
    EXPECT_DOUBLE_EQ(rows->model()->index(0, 1).data(ProgressRows::BarRole).toDouble(), 55.5555555555556);
    EXPECT_EQ(rows->model()->index(0, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("55%"));
    EXPECT_EQ(rows->model()->index(0, 2).data(Qt::AccessibleTextRole).toString(), QStringLiteral("l2.jpg"));
    EXPECT_EQ(rows->model()->index(0, 3).data().toString(), QStringLiteral("2.2"));
    EXPECT_EQ(rows->model()->index(1, 2).data(Qt::AccessibleTextRole).toString(), QStringLiteral("l0.jpg"));
    EXPECT_EQ(rows->model()->index(1, 3).data().toString(), QStringLiteral("0"));
    EXPECT_TRUE(rows->model()->index(0, 0).data(ProgressRows::MarkerRole).toBool());
    // The bar's cell is painted grey for 55 % of 5260 twips (about 195 pixels).
    const QImage shot = rows->grab().toImage();
    const QRect cell = rows->visualRect(rows->model()->index(0, 1));
    const QPoint origin = rows->viewport()->mapTo(rows, cell.topLeft());
    const int y = origin.y() + cell.height() / 2;
    EXPECT_EQ(QColor(shot.pixel(origin.x() + 190, y)), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(QColor(shot.pixel(origin.x() + 200, y)), QColor(Qt::white));

    const QStringList texts = answering(QMessageBox::Ok, [&] { w->Image1_MouseUp(0); });
    EXPECT_EQ(texts, QStringList{QStringLiteral("平均每句学习2.2次")});
}

TEST(ProgressWindowRules, LevelPicturesAndTips)
{
    const struct {
        double average;
        const char *picture;
    } levels[] = {{0, "l0.jpg"}, {0.5, ""}, {1, "l1.jpg"}, {2.2, "l2.jpg"}, {4.9, "l3.jpg"}, {9.9, "l4.jpg"}, {10, "l5.jpg"}};
    for (const auto &l : levels)
        EXPECT_EQ(Form3::levelPicture(l.average), QLatin1String(l.picture)) << l.average;
    EXPECT_EQ(Form3::levelTip(0, 1), QStringLiteral("平均每句学习1次"));
    EXPECT_EQ(Form3::levelTip(480, 1), QStringLiteral("平均每句学习3次"));
    EXPECT_EQ(Form3::levelTip(959 * 0.8, 0.8), QStringLiteral("平均每句学习5次"));
    EXPECT_EQ(Form3::levelTip(960, 1), QStringLiteral("平均每句学习10次及以上"));
}
