// A real X server for a test program that needs one: Xvfb on a display number no other
// server holds, and a window manager on it, both started by the test and ended with it
// however it ends.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QFileInfo>
#include <QString>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace XServer {

// libxkbcommon-x11 reads strings the address checker's strict string checks take for
// overflows: the test program runs itself again without those checks.
inline void runWithoutStrictStringChecks(char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QUORLEN_SCREEN_TEST_CHILD"))
        return;
    qputenv("QUORLEN_SCREEN_TEST_CHILD", "1");
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":strict_string_checks=0");
    execv("/proc/self/exe", argv);
}

// `program` with `args` started in a child that ends with the test, its output dropped
// when `quiet`; its process id. The child only execs: the arguments are made before the
// fork.
inline pid_t spawn(const char *program, QList<QByteArray> args, bool quiet = true)
{
    args.prepend(program);
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(program, argv.data());
        _exit(127);
    }
    return pid;
}

// Whether `program` with `args` runs to a zero exit status.
inline bool succeeds(const char *program, const QList<QByteArray> &args)
{
    const pid_t pid = spawn(program, args);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The process that holds the lock of display `n`, 0 when none does.
inline pid_t lockHolder(int n)
{
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
    return lock.open(QIODevice::ReadOnly) ? pid_t(lock.readAll().trimmed().toLongLong()) : 0;
}

// Xvfb with one screen `screen` ("WIDTHxHEIGHTxDEPTH") on a free display, its name in
// `display`; its process id, 0 when it did not come up.
inline pid_t startXvfb(QString *display, const char *screen = "1920x1200x24")
{
    for (int n = 90 + int(getpid() % 50); n < 200; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        const QByteArray name = ':' + QByteArray::number(n);
        const pid_t pid = spawn("Xvfb", {name, "-screen", "0", screen, "-nolisten", "tcp"}, false);
        for (int i = 0; i < 100; ++i) {
            // The display is ours once its lock names our server: another test that started
            // a server on the same number at the same moment has the socket too.
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && lockHolder(n) == pid) {
                *display = QString::fromLatin1(name);
                return pid;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                break;
            QThread::msleep(50);
        }
        stop(pid);
    }
    return 0;
}

// openbox on the display of DISPLAY, once it has taken the screen (it answers wmctrl's
// question for the window manager); its process id, 0 when it did not come up.
inline pid_t startOpenbox()
{
    const pid_t pid = spawn("openbox", {"--sm-disable"});
    for (int i = 0; i < 200; ++i) {
        if (succeeds("wmctrl", {"-m"}))
            return pid;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return 0;
        QThread::msleep(50);
    }
    stop(pid);
    return 0;
}

} // namespace XServer
