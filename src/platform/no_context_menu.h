// noContextMenu: takes the standard context menu away from a typing box.
#pragma once

#include <QWidget>

// The box then shows no menu of its own on a right click; its owner may handle the click.
inline void noContextMenu(QWidget *box)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
}
