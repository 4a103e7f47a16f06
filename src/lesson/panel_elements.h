// PanelElements: the elements of the window's control arrays (Label1, Picture7 and the
// lesson opener's IconImage) that stand in a study panel: those of the panels' designs and
// those the panels' own parts put into them when they are made. Reaching such an element
// makes its panel, and a step fills it with its panel.
#pragma once

#include "data/study_mode.h"

#include <QLatin1StringView>
#include <QString>

namespace PanelElements {

enum class Array { Label1, Picture7, IconImage };

// The panel element `index` of `array` stands in, StudyMode::None for one of no panel.
StudyMode panelOf(Array array, int index);
// Whether the panel's design places it (the others are put there by the panel's parts).
bool designed(Array array, int index);

// The index in a design name of the array's form: "Label1(114)" gives 114 for "Label1";
// -1 for other names.
int indexIn(const QString &name, QLatin1StringView array);

} // namespace PanelElements
