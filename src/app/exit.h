// The end of the program: the exit button's work, and SIGTERM and SIGINT handled the same
// way.
#pragma once

#include <QObject>

class Form1;
class QSocketNotifier;

// While it exists, SIGTERM and SIGINT end the program as its exit button does (settings
// and tallies written). The signal handler only writes to a pipe; the exit runs on the
// GUI thread when the pipe is read. One may exist at a time.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(Form1 &main);
    ~TerminationSignals() override;

    // False when the pipe or the handlers could not be set up.
    bool installed() const { return m_installed; }

private:
    void readSignal();

    Form1 &m_main;
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
