// The query addresses of the four online dictionaries (DicIndex 0 to 3).
#pragma once

#include <QString>
#include <QUrl>

namespace OnlineLookup {

inline constexpr int DictionaryCount = 4; // 词霸, 有道, 海词, 必应

// The query address of dictionary `dicIndex` for `word`: the dictionary's web address
// and the word as a path segment (0, 2) or as the value of the query key q (1, 3). The
// word keeps its spelling, case and inner blanks; it is percent-encoded as UTF-8, so a
// blank, "&", "#", "/" or "?" in it stays part of the word and cannot end it or add a
// query key. An invalid address (nothing to open) for an index outside 0 to 3.
QUrl address(int dicIndex, const QString &word);

} // namespace OnlineLookup
