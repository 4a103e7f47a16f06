// Start-up time: from the process's start to the first sentence shown, on a copy of the
// demo program folder, offscreen.
//
//     bench_startup [program folder]     (default: $QUORLEN_HOME)
//
// Each round starts this program again as a child on a fresh copy of the folder, so every
// start is a first start of the day on the same data; the child prints its own figures.
#include "bench_figures.h"
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Rounds = 7;

// Milliseconds since this process started, from its start time in /proc (clock ticks
// after boot) and the boot clock now; -1 when /proc cannot tell.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name is in parentheses and may hold blanks: count fields after it.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 22 of the line is the start time; fields after the name start at field 3.
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields[19].toDouble();
    timespec now = {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

int measure(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Form1 window;
    window.Form_Load();
    window.show();
    // Shown once the window is exposed with the panel of the stored study mode, which
    // holds the sentence (every panel is filled at each sentence show).
    const auto panelShown = [&window] {
        const QWidget *panel = window.lesson().panels().modePanel(int(window.ModeIndex));
        return panel && panel->isVisible();
    };
    while (!window.isVisible() || !panelShown())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double main = sinceMain.nsecsElapsed() / 1e6;
    const double process = msSinceProcessStart();
    const bool shown = !window.lesson().SenEnglishTextLabel()->text().isEmpty();
    std::printf("%.1f %.1f %d\n", process, main, shown ? 1 : 0);
    return 0;
}

using BenchFigures::copyFolder;
using BenchFigures::median;

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--measure") == 0)
        return measure(argc, argv);

    QCoreApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("QUORLEN_HOME");
    const QString folder = given.isEmpty() ? QString() : QFileInfo(given).absoluteFilePath();
    if (folder.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("/SETTING"))) {
        std::fprintf(stderr, "usage: bench_startup <program folder> (or QUORLEN_HOME)\n");
        return 2;
    }

    std::vector<double> process;
    std::vector<double> sinceMain;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir copy;
        if (!copy.isValid() || !copyFolder(folder, copy.path())) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(folder));
            return 1;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORLEN_HOME"), copy.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "the measuring run failed: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3 || figures[2] != "1") {
            std::fprintf(stderr, "no sentence was shown: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        process.push_back(figures[0].toDouble());
        sinceMain.push_back(figures[1].toDouble());
    }
    std::printf("start-up to the first sentence shown, %d runs on %s:\n", Rounds, qPrintable(folder));
    std::printf("  from process start: median %.1f ms, worst %.1f ms (10 ms clock)\n", median(process),
                *std::max_element(process.begin(), process.end()));
    std::printf("  from main:          median %.1f ms, worst %.1f ms\n", median(sinceMain),
                *std::max_element(sinceMain.begin(), sinceMain.end()));
    return 0;
}
