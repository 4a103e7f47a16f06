// Figures shared by the benchmark programs.
#pragma once

#include "data/lesson_file.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

#include <algorithm>
#include <functional>
#include <vector>

namespace BenchFigures {

// Benches draw their windows offscreen unless a platform is chosen; called before the
// application object is made.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Command-line argument `index` as a count of at least 1, else `fallback`.
inline int countArgument(int argc, char **argv, int index, int fallback)
{
    return argc > index ? std::max(1, QString::fromLocal8Bit(argv[index]).toInt()) : fallback;
}

// The middle value (the upper one of an even count); 0 for no values.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The largest value; 0 for no values.
inline double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// One turn of the program's event loop, as a click in the window runs it: `step`, then the
// events it posted (layout requests, the repaint) until the loop is idle. The whole turn
// goes to `turn` and the step alone to `alone`, in milliseconds.
inline void timeTurn(const std::function<void()> &step, std::vector<double> &turn, std::vector<double> &alone)
{
    QElapsedTimer timer;
    timer.start();
    step();
    alone.push_back(timer.nsecsElapsed() / 1e6);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    turn.push_back(timer.nsecsElapsed() / 1e6);
}

// The times of one operation measured again and again, in milliseconds.
struct Timings
{
    std::vector<double> ms;

    void measure(const std::function<void()> &op)
    {
        QElapsedTimer timer;
        timer.start();
        op();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    double median() const { return BenchFigures::median(ms); }
    double worst() const { return BenchFigures::largest(ms); }
};

// Copies the program folder `from` into `to`, leaving out its hidden files; false when a
// file cannot be copied.
inline bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative.startsWith(QLatin1String(".")))
            continue;
        const QString target = to + u'/' + relative;
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

// The program folder a bench is given (`given`, else $QUORLEN_HOME), as an absolute path;
// empty when it names no program folder.
inline QString programFolder(const QString &given)
{
    const QString folder = given.isEmpty() ? qEnvironmentVariable("QUORLEN_HOME") : given;
    if (folder.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("/SETTING")))
        return QString();
    return QFileInfo(folder).absoluteFilePath();
}

// Copies the program folder `given` (else $QUORLEN_HOME) into `copy`, so a bench never
// changes the folder it measures on. Prints `usage` or the failure and returns false.
inline bool copyProgramFolder(const QString &given, const QTemporaryDir &copy, const char *usage)
{
    const QString folder = programFolder(given);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    if (!copy.isValid() || !copyFolder(folder, copy.path())) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(folder));
        return false;
    }
    return true;
}

// Copies the program folder as copyProgramFolder does and makes the copy the program
// folder of the run.
inline bool useProgramCopy(const QString &given, const QTemporaryDir &copy, const char *usage)
{
    if (!copyProgramFolder(given, copy, usage))
        return false;
    ProgramFolder::setRoot(copy.path());
    return true;
}

// Loads, shows and settles the main window of a bench.
template <typename Window>
void startWindow(Window &window)
{
    window.Form_Load();
    window.show();
    QCoreApplication::processEvents();
}

// Makes the open lesson of `window` `sentences` long by repeating its records, saves it
// and loads it again. Prints the failure and returns false.
template <typename Window>
bool makeLessonLong(Window &window, int sentences)
{
    const QStringList records = window.BasicLabel.wholeLesson();
    if (records.isEmpty()) {
        std::fprintf(stderr, "the lesson has no sentences\n");
        return false;
    }
    QStringList longLesson;
    for (int i = 0; i < sentences; ++i)
        longLesson.append(records.at(i % records.size()));
    const QString path = LessonFile::location(window.CurrentBook, window.LessonIndex).path();
    if (!LessonFile::save(path, LessonFile::join(longLesson))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    window.LoadData();
    return true;
}

} // namespace BenchFigures
