// SelectorShortcuts: the new-word selector's automatic choice of new words, the authoring
// tools' shortcut (C10) into it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace SelectorShortcuts {

// The checks of the selector's list lines (tag and headword) after the automatic choice;
// `checked` holds the checks made before, which stay. First, in list order, the lines
// tagged "[四级]", "[六级]", "[雅思]", "[托福]" or "[GRE]" longer than 9 characters, until
// 20 are added; then, each pass run only while fewer than 3 have been added, every "[高中]"
// line longer than 13 characters, then of exactly 13, 12, 11, 10 and 9, and the same six
// passes for "[初中]". A line holding "-" or a blank (a phrase) is never picked.
QList<bool> autoChoice(const QStringList &lines, const QList<bool> &checked);

} // namespace SelectorShortcuts
