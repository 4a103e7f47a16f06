// OwnedWindow: a tool window that belongs to an owner window, as the desktop's owned windows
// do. It is on the screen only while its owner is: a window shown before its owner is up,
// or while the owner is hidden or minimised, waits and comes up with the owner; one that
// was up goes with the owner and comes back with it. It is mapped after its owner and
// transient for it, so that a window manager manages it as the owner's and minimises it
// with it, and it is raised again whenever the owner is activated or changes its state,
// so that it stays above the owner whatever the window manager restacks.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

class OwnedWindow : public QObject
{
public:
    OwnedWindow(QWidget &window, QWidget &owner);

    // The owned window's setVisible: shows or hides it now, or, while the owner is off the
    // screen, keeps what was asked for until the owner is back. A window shown stands
    // below the modal windows that are up.
    void setVisible(bool visible);
    // Shown as the program asked, on the screen or waiting for the owner.
    bool wanted() const { return m_wanted; }
    // What raises the window over its owner again (several owned windows that must keep
    // their order among themselves share one); by default the window alone, under the
    // modal windows.
    void setRaise(std::function<void()> raise) { m_raise = std::move(raise); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownerUp() const;
    void settle();
    void withdraw();
    void comeBack();
    void raiseLater();
    void watchPresses();

    QWidget &m_window;
    QWidget &m_owner;
    QPointer<QWindow> m_ownerWindow;
    QList<QWindow *> m_ownWindows; // the window's own and its controls' native windows
    std::function<void()> m_raise;
    bool m_wanted = false;
    bool m_settling = false;
    bool m_raising = false;
};
