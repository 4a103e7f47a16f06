// Progress windows: the time from opening to filled of "课文学习进度" and "复习进度" over a
// book of 1,000 lessons and of "每日积分" over 3,650 days, each painted once. On a copy of a
// program folder, offscreen.
//
//     bench_progress_windows [program folder] [rounds]   (default: $QUORLEN_HOME, 10)
#include "bench_figures.h"
#include "app/form1.h"
#include "app/startup_dates.h"
#include "data/book_list.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "lesson/lesson_view.h"
#include "platform/file_io.h"
#include "playback/playback.h"
#include "scores/daily_points_file.h"
#include "scores/daily_points_window.h"
#include "scores/progress_window.h"
#include "scores/progress_window_rows.h"
#include "scores/review_progress_window.h"
#include "scores/scores.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <vector>

namespace {

// Record 1 is the open lesson's own; the loop below makes numbers 2 to 1,000.
constexpr int Lessons = 1000;
constexpr int Days = 3650;

void print(const char *what, const BenchFigures::Timings &t)
{
    std::printf("  %-46s %4zu runs, median %7.2f ms, worst %7.2f ms\n", what, t.ms.size(), t.median(), t.worst());
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int rounds = BenchFigures::countArgument(argc, argv, 2, 10);
    // Declared before the window, so the folder is deleted only after the window has been
    // destroyed.
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_progress_windows <program folder> [rounds] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    // Reading and sound are halted because the event loop is run inside and between the
    // measurements below; their work would otherwise get into the figures.
    window.playback().ReadTimer.setEnabled(false);
    window.playback().VoicePause();

    // The open lesson's book given 1,000 lessons, every one studied on some day of the
    // last 45 with a few reviews done; the open lesson keeps its record (the first).
    const QDate today = window.CurrentTime;
    // A reference to the window's own list: assigning to `list` further down changes what the main
    // window holds.
    StudyList &list = window.StudyListText;
    const QString current = list.record(list.find(window.Label1(13).text()));
    // The study list and the book list are built side by side, with the same titles in the same
    // order. A "*" closes each record and opens the next; the book list uses "^" in the same way.
    QString text = QStringLiteral("*") + current + QStringLiteral("*");
    QString bookList = QStringLiteral("^") + RecordFields::field(current, StudyListRecord::Title) + QStringLiteral("^");
    for (int k = 2; k <= Lessons; ++k) {
        const QString title = QStringLiteral("第%1课 练习").arg(k);
        QString r = StudyListRecord::create(title);
        // k % 46 gives 0 to 45 days back: lesson 46 was first studied today, lesson 91 45 days
        // ago.
        r = RecordFields::withField(r, StudyListRecord::FirstStudy, StartupDates::dateText(today.addDays(-(k % 46))));
        r = RecordFields::withField(r, StudyListRecord::ReviewMarks, QStringLiteral("⑴⑵③④⑤⑥⑦"));
        r = RecordFields::withField(r, StudyListRecord::Percent, QString::number(k % 101));
        // Averages run from 0 to 11.9; dividing by 10.0 keeps the fraction, so lesson 125 gets
        // 0.5.
        r = RecordFields::withField(r, StudyListRecord::Average, QString::number((k % 120) / 10.0));
        text += r + QStringLiteral("*");
        bookList += title + QStringLiteral("^");
    }
    const QString bookListPath = copy.path() + QStringLiteral("/SETTING/BookList/") + window.StudyListBook + QStringLiteral(".dat");
    if (!FileIo::writePlainText(bookListPath, bookList)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(bookListPath));
        return 1;
    }
    // Parsed once and kept as the master copy, from which the window's list is reset before each
    // study-list window is opened.
    const StudyList book = StudyList::parse(text);
    window.lesson().BookLessonCountLabel = Lessons;

    // 3,650 days of points, the last one yesterday.
    QString days = QStringLiteral("*");
    // Counts down so that the oldest day comes first. The points vary with the day: 3,650 days
    // back gives 135050 % 12000 = 3050, yesterday gives 37.
    for (int back = Days; back >= 1; --back)
        days += StartupDates::dateText(today.addDays(-back)) + QStringLiteral("#%1####*").arg((back * 37) % 12000);
    const QString daysPath = copy.path() + QStringLiteral("/SETTING/DateStudy.dat");

    BenchFigures::Timings progress, review, points, listSave, pointsFile;
    for (int round = 0; round < rounds; ++round) {
        list = book;
        // The window is not full when showForm3 returns, so the event loop is run until built() is
        // true. repaint() then paints at once instead of queueing, which keeps the painting inside
        // the figure.
        progress.measure([&] {
            window.scores().showForm3();
            Form3 *w = window.scores().form3();
            while (!w->built())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            w->repaint();
        });
        // Deleted outside the measured step, so that tearing the window down is not counted.
        delete window.scores().form3();

        list = book;
        review.measure([&] {
            // Made directly, as a child of the main window; that parent is what lets findChildren
            // find it for deletion below. Nothing is awaited here: showing and one repaint are the
            // whole measurement.
            Form33 *w = new Form33(window, &window);
            w->show();
            w->repaint();
        });
        for (Form33 *w : window.findChildren<Form33 *>())
            delete w;

        // Written anew and untimed in each round, because the file work at the end of the round
        // adds today to this file. Every opening thus starts from the same 3,650 days, ending
        // yesterday.
        FileIo::writeRtfText(daysPath, days);
        points.measure([&] {
            window.scores().showForm23();
            window.scores().form23()->repaint();
        });
        delete window.scores().form23();
        // Handles events still pending from the deleted windows now, so that they do not fall into
        // a later measurement.
        QCoreApplication::processEvents();

        // The file work alone, for comparison: the disk's part of the openings.
        listSave.measure([&] { book.saveForBook(window.StudyListBook); });
        pointsFile.measure([&] {
            // One full cycle: the file is read, today's entry is updated with 10 points and the
            // whole text is written back as RTF.
            FileIo::writeRtfText(daysPath, DailyPoints::update(FileIo::readText(daysPath), today, QStringLiteral("10")));
        });
    }
    std::printf("progress windows, %d rounds (%s):\n", rounds, qPrintable(BenchFigures::programFolder(given)));
    print("\"课文学习进度\", 1,000 lessons, opened to filled", progress);
    print("\"复习进度\", 1,000 lessons, opened to filled", review);
    print("\"每日积分\", 3,650 days, opened to filled", points);
    // The two indented rows come from separate runs of the file work, not from timers inside the
    // openings, so they only indicate the disk's share.
    print("  of which the save of the 1,000-lesson list", listSave);
    print("  of which reading and writing the 3,650 days", pointsFile);
    ProgramFolder::setRoot(QString());
    return 0;
}
