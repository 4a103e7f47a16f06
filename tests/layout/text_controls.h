// The controls of a window that draw text, as the screen shows them: where each one draws
// its text in its real font, how much of it its parents leave in view, and what of the
// text does not fit; and the pairs of them whose texts lie over one another.
#pragma once

#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

class QWidget;

namespace TextControls {

struct TextControl
{
    const QWidget *widget = nullptr;
    // What a reader finds in the code: the object name (a control array's "Name(index)"),
    // or the class inside the nearest named ancestor.
    QString identity;
    QString text;    // the text shown, as one line
    QRect box;       // the control, in the window's coordinates
    QRect visible;   // the part of the box its ancestors leave in view
    QRectF ink;      // where the glyphs are drawn (a typing box: where typed text goes)
    bool opaque = false; // paints a face over whatever lies under it
    bool cover = false;  // draws no text: a picture or a plain face (ink: where it paints)
    bool line = false;   // a cover that is a drawn line
    bool tool = false;   // in a tool window or tip shown over the main window
    bool button = false; // a button: its whole face is to be seen, not only its caption
    double baseline = std::nan(""); // of the text's last line, when known
    QStringList misfits; // what does not fit, one short phrase each
};

// Every visible control of `window` and of the windows shown over it (every other top-level
// widget but those that own it) that draws text, and every picture and plain face that may
// lie over text, in the window's stacking order from the bottom up.
std::vector<TextControl> collect(const QWidget &window);

// From here on, tool windows stand over one another in the order they were last shown or
// raised (and a window kept on top over the others), as on a screen without a window
// manager; before, in the order the application lists them.
void watchWindows();
// Whether top-level window `a` stands over `b`.
bool windowOver(const QWidget &a, const QWidget &b);

struct Overlap
{
    const TextControl *over = nullptr;  // the one drawn on top
    const TextControl *under = nullptr; // the one whose text it covers
    QRect where;
    bool whole = false; // the text under it is hidden whole
};

// The pairs of which one paints over the other's text (its glyphs, its picture, or its face
// when it is opaque), leaving out a control and its own children and borders.
std::vector<Overlap> overlaps(const std::vector<TextControl> &controls);

// Short forms for messages.
QString rectText(const QRectF &r);

} // namespace TextControls
