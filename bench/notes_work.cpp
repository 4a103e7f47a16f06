// Key sentences and notebooks: the key-sentence selector's difficulty list and a bulk
// key-sentence item on a long lesson, and a copy into a long notebook, on a copy of a
// program folder, offscreen.
//
//     bench_notes_work [program folder] [sentences] [notebook sentences]
//                                        (default: $QUORLEN_HOME, 500, 2000)
#include "bench_figures.h"
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/slot_names.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "notes/form20.h"
#include "notes/notebook_text.h"
#include "notes/notes.h"
#include "platform/effect_sound.h"
#include "platform/program_folder.h"
#include "playback/playback.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 10;

double timed(const std::function<void()> &step, std::vector<double> &ms)
{
    QElapsedTimer timer;
    timer.start();
    step();
    ms.push_back(timer.nsecsElapsed() / 1e6);
    return ms.back();
}

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("  %s: median %.2f ms (worst %.2f)\n", what, BenchFigures::median(ms), BenchFigures::largest(ms));
}

// Record `record` with a text of its own in front of its English field, so that no two
// records of a long lesson or notebook are the same sentence.
QString distinct(const QString &record, int k)
{
    return QStringLiteral("^s%1^").arg(k) + record.mid(1);
}

// Closes the message boxes a step left.
void dropMessages(Form1 &window)
{
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        delete box;
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int sentences = BenchFigures::countArgument(argc, argv, 2, 500);
    const int notebookSentences = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 2000;
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_notes_work <program folder> [sentences] [notebook sentences]"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    dropMessages(window);
    const QStringList demo = window.BasicLabel.wholeLesson();
    if (demo.isEmpty()) {
        std::fprintf(stderr, "the lesson has no sentences\n");
        return 1;
    }
    QStringList records;
    for (int k = 0; k < sentences; ++k)
        records << distinct(demo.at(k % demo.size()), k);
    const QString lessonPath = LessonFile::location(window.CurrentBook, window.LessonIndex).path();
    if (!LessonFile::save(lessonPath, LessonFile::join(records))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(lessonPath));
        return 1;
    }
    window.LoadData();
    window.playback().VoicePause();
    std::printf("key sentences and notebooks, lesson of %d sentences, %d rounds:\n", window.SenCountLabel, Rounds);

    // The selector's difficulty list: scores, order and the rows with their checks.
    window.Slots.setTM(Slot::SelectorOrder, QStringLiteral("1"));
    window.notes().showForm20();
    Form20 *selector = window.notes().form20();
    std::vector<double> difficulty;
    for (int round = 0; round < Rounds; ++round)
        timed([&] { selector->Timer3_Timer(); }, difficulty);
    selector->close();
    print("selector's difficulty list", difficulty);

    // A bulk item: every sentence made a key sentence, then every mark cancelled; the
    // lesson saved once and opened again each time. The lesson's one save is timed alone.
    std::vector<double> bulk, reload, save;
    for (int round = 0; round < Rounds; ++round) {
        timed([&] { window.LoadData(); }, reload);
        timed([&] { window.SaveData(); }, save);
        timed([&] { round % 2 ? window.notes().AutoDelSen() : window.notes().AutoWordSen(); }, bulk);
    }
    window.playback().VoicePause();
    print("bulk item, with the lesson's reopening", bulk);
    print("the lesson's reopening alone", reload);
    print("the lesson's one save alone", save);

    // A copy into a notebook of notebookSentences sentences: duplicate test, append, save.
    QStringList notebook;
    for (int k = 0; k < notebookSentences; ++k)
        notebook << NotebookText::record(distinct(demo.at(k % demo.size()), sentences + k), window.CurrentBook, 1);
    const QString notebookPath = NotebookText::location(1).prepare().path;
    window.notes().NoteBookIndex = 1;
    std::vector<double> copies;
    for (int round = 0; round < Rounds; ++round) {
        if (!LessonFile::save(notebookPath, LessonFile::join(notebook))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(notebookPath));
            return 1;
        }
        window.notes().chooseNotebook(0);
        window.setSentence(1 + round);
        timed([&] { window.notes().SetNote(); }, copies);
    }
    const int stored = int(NotebookText::records(window.lesson().opener().NotebookText).size());
    std::vector<double> writes;
    const QString text = window.lesson().opener().NotebookText;
    for (int round = 0; round < Rounds; ++round)
        timed([&] { LessonFile::save(notebookPath, text); }, writes);
    std::printf("copy into a notebook of %d sentences (now %d):\n", notebookSentences, stored);
    print("SetNote", copies);
    print("the notebook file's write alone", writes);
    std::vector<double> sounds;
    const QString bell = ProgramPath(u"\\SETTING\\Sound\\Reg.wav").path();
    for (int round = 0; round < Rounds; ++round)
        timed([&] { EffectSound::shared().play(bell); }, sounds);
    print("the copy's sound started alone", sounds);
    dropMessages(window);
    ProgramFolder::setRoot(QString());
    return stored == notebookSentences + 1 ? 0 : 1;
}
