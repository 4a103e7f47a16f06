// boxCaption: a caption label of a results or statistics box, which is the box's own to the
// pointer.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// A label with `text` in `box`. A press on it goes on to the box, as on any plain label; so
// does a move without a button, which the toolkit passes on only from a widget that tracks
// the mouse (it drops the move at one that does not): the box's hover steps run over the
// caption as over its blank space.
inline QLabel *boxCaption(const QString &text, QWidget &box)
{
    auto *label = new QLabel(text, &box);
    label->setMouseTracking(true);
    return label;
}
