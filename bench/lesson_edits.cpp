// Lesson edits: merging, deleting and splitting a sentence of a long lesson (each writes the
// lesson file and reopens it), beside a plain reopening of the same lesson; the voice-making
// window's store; and the tree rebuilt after a lesson count change with five long slots.
//
//     bench_lesson_edits [program folder] [sentences] [rounds]   (defaults: $QUORLEN_HOME, 500, 7)
//
// Works on a copy of the folder, offscreen. The open lesson is made `sentences` long; before
// each measured edit it is written back to that length, untimed.
#include "bench_figures.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "lesson/lesson_view.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "playback/playback.h"
#include "selfbuilt/form12.h"
#include "selfbuilt/form9.h"
#include "selfbuilt/selfbuilt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

void dropMessages(Form1 &window)
{
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        delete box;
}

// Distinct sentences, so that no two records of the lesson are equal.
QStringList longLesson(const QStringList &records, int sentences)
{
    QStringList out;
    for (int k = 0; k < sentences; ++k)
        out << QStringLiteral("^s%1^").arg(k) + records.at(k % records.size()).mid(1);
    return out;
}

void restore(Form1 &window, const QStringList &lesson, int at)
{
    LessonFile::save(LessonFile::location(window.CurrentBook, window.LessonIndex).path(), LessonFile::join(lesson));
    window.SavedSen = at;
    window.LoadData();
    window.playback().VoicePause();
    dropMessages(window);
}

void print(const char *what, const BenchFigures::Timings &t, double baseline = 0)
{
    if (baseline > 0)
        std::printf("%-44s median %7.1f ms   worst %7.1f ms   %.2f x the reopening\n", what, t.median(), t.worst(),
                    t.median() / baseline);
    else
        std::printf("%-44s median %7.1f ms   worst %7.1f ms\n", what, t.median(), t.worst());
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    qputenv("QUORLEN_MEDIA_OUTPUT", "null");
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int sentences = BenchFigures::countArgument(argc, argv, 2, 500);
    const int rounds = BenchFigures::countArgument(argc, argv, 3, 7);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_lesson_edits <program folder> [sentences] [rounds]"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    dropMessages(window);
    if (window.BasicLabel.wholeLesson().isEmpty()) {
        std::fprintf(stderr, "the lesson has no sentences\n");
        return 1;
    }
    const QStringList lesson = longLesson(window.BasicLabel.wholeLesson(), sentences);
    const int middle = sentences / 2;
    restore(window, lesson, middle);
    std::printf("%s, lesson %d of %d sentences, %d rounds:\n", qPrintable(window.CurrentBook), window.LessonIndex,
                window.SenCountLabel, rounds);

    SelfBuilt &self = window.selfbuilt();
    BenchFigures::Timings reopen, merge, remove, split, store;
    for (int round = 0; round < rounds; ++round) {
        restore(window, lesson, middle);
        reopen.measure([&] { window.LoadData(); });
        window.playback().VoicePause();

        restore(window, lesson, middle);
        merge.measure([&] { self.NextSaveAdd(); });

        restore(window, lesson, middle);
        remove.measure([&] { self.SenDel(); });

        restore(window, lesson, middle);
        self.showForm12();
        Form12 *form = self.form12();
        const QString record = window.BasicLabel.record(window.f);
        const double start = RecordFields::field(record, 3).toDouble();
        const double end = RecordFields::field(record, 4).toDouble();
        form->Text7->setPlainText(QStringLiteral("first half * second half"));
        form->Text9->setPlainText(QStringLiteral("前半*后半"));
        form->Text10->setText(QString::number((start + end) / 2));
        split.measure([&] { form->Command3_Click(); });
        dropMessages(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    restore(window, lesson, middle);
    self.showForm9();
    Form9 *voice = self.form9();
    for (int round = 0; round < rounds; ++round) {
        voice->Text3->setText(QString::number(1 + round));
        voice->Text4->setText(QString::number(2 + round));
        store.measure([&] { self.SavePickSound(); });
    }
    voice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dropMessages(window);

    print("plain reopening (baseline)", reopen);
    print("merge with the next sentence", merge, reopen.median());
    print("sentence deletion", remove, reopen.median());
    print("split", split, reopen.median());
    print("voice-making store (aim < 10 ms)", store);

    // Five self-built books of 500 lessons each: the tree built anew as a count change does.
    for (int k = 1; k <= 5; ++k)
        window.library.newBookLesson(k) = 500;
    BenchFigures::Timings rebuild;
    for (int round = 0; round < rounds; ++round)
        rebuild.measure([&] {
            window.bkw();
            window.bookTree().LoadPickNode();
            window.TreeView1->selectNode(window.NodeIndex);
        });
    std::printf("tree of %d nodes\n", window.bookTree().count());
    print("tree rebuilt after a count change (aim < 200 ms)", rebuild);
    return 0;
}
