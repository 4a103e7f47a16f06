// OwnedWindow: a tool window that belongs to an owner window, as the desktop's owned windows
// do. It is on the screen only while its owner is: a window shown before its owner is up,
// or while the owner is hidden or minimised, waits and comes up with the owner; one that
// was up goes with the owner and comes back with it. It is mapped after its owner and
// transient for it, so that a window manager manages it as the owner's and minimises it
// with it, and it is raised again whenever the owner is activated or changes its state and
// after every press on the program's windows, so that it stays above the owner whatever
// the window manager restacks.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class OwnedWindow : public QObject
{
public:
    OwnedWindow(QWidget &window, QWidget &owner);
    ~OwnedWindow() override;

    // The owned window's setVisible: shows or hides it now, or, while the owner is off the
    // screen, keeps what was asked for until the owner is back. A window shown stands
    // below the modal windows that are up.
    void setVisible(bool visible);
    // What raises the window over its owner again (several owned windows that must keep
    // their order among themselves share one); by default the window alone, under the
    // modal windows.
    void setRaise(std::function<void()> raise) { m_raise = std::move(raise); }
    // Raises the window over its owner once the events at hand are handled (after a window
    // manager's own restacking that came with them).
    void raiseLater();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownerUp() const;
    void settle();
    void withdraw();
    void comeBack();

    QWidget &m_window;
    QWidget &m_owner;
    std::function<void()> m_raise;
    bool m_wanted = false;
    bool m_settling = false;
    bool m_raising = false;
};
