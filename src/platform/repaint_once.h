// RepaintOnce: the repaint that thousands of widgets shown in one step ask for, made one
// repaint of each window instead.
#pragma once

#include <QPointer>
#include <QWidget>

namespace RepaintOnce {

// Drops the pending "repaint later" requests that showing a widget leaves for the next turn
// of the event loop, and marks every window on screen to be drawn again whole instead, opaque
// panels included. Each dropped request would put its widget on the window's repaint list
// on its own, and the window measures each listed widget against every sibling stacked
// above it: after a long lesson's thousands of word labels were shown, that is quadratic
// in the labels. One whole repaint draws the same.
void collapsePendingUpdates();

// Draws `window` whole on screen now, opaque panels included, in the state its widgets
// have: for a notice shown before a long step that does not return to the event loop.
// Drawing only what is marked to be drawn would show parts the step left half done (a
// list scrolled inside the window's buffer, the place of a menu just closed).
void drawWholeNow(QWidget &window);

// Keeps a view's content hidden while a step rebuilds or re-lays it, when it is on screen:
// moving, hiding and showing each of its thousands of labels in sight repaints each on its
// own, measured against every sibling above it, and announces each; out of sight none, and
// the content is drawn once when it shows again. A content holding the focus (a box being
// typed in) is left as it is, so the focus stays where it is.
class OutOfSight
{
public:
    explicit OutOfSight(QWidget *content);
    ~OutOfSight();
    OutOfSight(const OutOfSight &) = delete;
    OutOfSight &operator=(const OutOfSight &) = delete;

private:
    QPointer<QWidget> m_content;
};

} // namespace RepaintOnce
