// SelectorShortcuts: the automatic choice of new words.
#include "tools/selector_shortcuts.h"

#include <algorithm>
#include <array>

namespace SelectorShortcuts {

QList<bool> autoChoice(const QStringList &lines, const QList<bool> &checked)
{
    QList<bool> chosen = checked;
    // Brings the checks to one per line, adding unchecked ones or cutting extras, so every index
    // used below is valid.
    chosen.resize(lines.size());
    int added = 0;
    const auto single = [](const QString &line) { return !line.contains(u'-') && !line.contains(u' '); };
    const auto pick = [&](qsizetype i) {
        // A line checked beforehand is not counted, so earlier choices use up none of the limits.
        if (!chosen[i]) {
            chosen[i] = true;
            ++added;
        }
    };

    static const std::array<QString, 5> rare = {QStringLiteral("[四级]"), QStringLiteral("[六级]"),
                                                QStringLiteral("[雅思]"), QStringLiteral("[托福]"),
                                                QStringLiteral("[GRE]")};
    for (qsizetype i = 0; i < lines.size() && added < 20; ++i) {
        const QString &line = lines[i];
        const bool tagged = std::any_of(rare.begin(), rare.end(), [&](const QString &t) { return line.startsWith(t); });
        // The length includes the tag: "[四级]" takes 4 characters, so its headword needs at least
        // 6, while "[GRE]" takes 5 and needs 5.
        if (tagged && single(line) && line.size() > 9)
            pick(i);
    }

    // Longer words first: over 13 characters, then exactly 13 down to 9.
    for (const QString &tag : {QStringLiteral("[高中]"), QStringLiteral("[初中]")}) {
        for (int length : {14, 13, 12, 11, 10, 9}) {
            // The count carries over from the first stage, so three picks there rule out these
            // passes. It is tested between passes only: a pass begun at 2 still takes every line
            // that fits.
            if (added >= 3)
                continue;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString &line = lines[i];
                const bool fits = length == 14 ? line.size() > 13 : line.size() == length;
                if (line.startsWith(tag) && single(line) && fits)
                    pick(i);
            }
        }
    }
    return chosen;
}

} // namespace SelectorShortcuts
