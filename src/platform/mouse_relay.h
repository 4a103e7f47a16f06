// MouseRelay: the mouse events of the elements of a control array, with the element's index.
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSet>

class QWidget;

// Watches widgets given with their index and reports their mouse events in the order the
// control-array handlers expect: press, move (also without a button held), release, then the
// click when the release is inside the widget; the second press of a double click raises
// DblClick instead of a press, and its release no click.
// Positions are in the widget's own pixels.
class MouseRelay : public QObject
{
    Q_OBJECT

public:
    explicit MouseRelay(QObject *parent = nullptr) : QObject(parent) {}

    // Reports the events of `widget` as element `index`; turns its mouse tracking on
    // unless `track` is false (a container whose moves should not reach its parent).
    void watch(QWidget *widget, int index, bool track = true);

Q_SIGNALS:
    void MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Click(int index);
    void DblClick(int index);
    void MouseEnter(int index);
    void MouseLeave(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Kept by the relay, not on the widget: one widget may be watched by several relays,
    // each with its own index.
    QHash<const QObject *, int> m_indexes;
    QSet<const QObject *> m_secondPress; // the release that ends a double click is coming
};
