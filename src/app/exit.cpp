// Exit: settings and tallies written, the window gone, the program ended.
#include "app/exit.h"

#include "app/form1.h"
#include "library/book_library.h"
#include "notes/notes.h"
#include "speech/speech.h"

#include <QCloseEvent>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

void Form1::ExitCommand_Click()
{
    if (m_exited)
        return;
    m_exited = true;
    // A window that never started has read nothing, so it has nothing to write back.
    if (m_loaded) {
        bookLibrary().flushBookIntro();
        notes().saveLessonNote();
        SetDat();
        SaveWordLib();
        speech().saveRecorderSettings();
    }
    hide();
    Q_EMIT ended();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The window manager's close ends the program as the exit button does. The exit has
    // hidden the window; a close taken here would destroy its native window, and with it
    // the backup engine's video displays, while the engine still draws into them.
    ExitCommand_Click();
    event->ignore();
}

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(Form1 &main)
    : QObject(&main)
    , m_main(main)
{
    if (signalPipe[0] >= 0 || ::pipe(signalPipe) != 0)
        return;
    for (const int fd : signalPipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_installed = ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return; // another one holds the pipe
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    while (::read(signalPipe[0], &byte, 1) > 0) {
    }
    m_main.ExitCommand_Click();
}
