// TipPlace: a tip window placed over a panel's row, kept clear of the labels of the panel's
// top line (the study count and the position counter), which it would cover.
#pragma once

#include <QRect>

#include <initializer_list>

class QWidget;

namespace TipPlace {

// `place` (in the labels' parent's coordinates) moved right past each shown label it
// overlaps that starts left of it, and left of each that starts right of it, `gap` pixels
// off.
QRect clearOf(QRect place, std::initializer_list<const QWidget *> labels, int gap);

} // namespace TipPlace
