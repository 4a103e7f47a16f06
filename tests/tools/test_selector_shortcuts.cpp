// The automatic new-word choice over list lines: which lines each pass picks, the limits
// of 20 and 3, and the checks made before it.
#include "tools/selector_shortcuts.h"

#include <gtest/gtest.h>

namespace {

// The lines picked, by their text.
QStringList picked(const QStringList &lines, const QList<bool> &before = {})
{
    QList<bool> checked = before;
    // Padding with false lets a case give earlier checks for just the first lines or, as in the
    // table below, none at all.
    checked.resize(lines.size());
    const QList<bool> after = SelectorShortcuts::autoChoice(lines, checked);
    QStringList out;
    // value() gives false past the end, so a result shorter than the list reads as not picked and
    // the comparison fails without a crash.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (after.value(i))
            out << lines[i];
    return out;
}

} // namespace

TEST(SelectorShortcuts, RareGradesFirstThenLongSeniorAndJuniorWords)
{
    // The length counted includes the tag: "[四级]abcdef" has 4 + 6 = 10 characters and passes the
    // limit of nine, "[四级]abcde" has 9 and fails, "[GRE]abcde" has 5 + 5 = 10 and passes. A space
    // or a hyphen rules a line out, and 其他 is not among the rare grades.
    const struct {
        const char *what;
        QStringList lines;
        QStringList picked;
    } cases[] = {
        {"rare grades over 9 characters, no phrase",
         {"[四级]abcdef", "[四级]abcde", "[GRE]abcde", "[GRE]abcd", "[六级]ab-cdef", "[雅思]ab cdef", "[托福]abcdefg",
          "[其他]abcdefghijk"},
         {"[四级]abcdef", "[GRE]abcde", "[托福]abcdefg"}},
        {"senior words from the longest until three are added",
         {"[高中]abcdefghij", "[高中]abcdefghi", "[高中]abcdefgh", "[高中]abcdefg", "[高中]abcdef", "[高中]abcde",
          "[初中]abcdefghij"},
         {"[高中]abcdefghij", "[高中]abcdefghi", "[高中]abcdefgh"}},
        {"a pass picks every line it matches, past three",
         {"[高中]abcdefg", "[高中]hijklmn", "[高中]opqrstu", "[高中]vwxyzab", "[高中]abcdef"},
         {"[高中]abcdefg", "[高中]hijklmn", "[高中]opqrstu", "[高中]vwxyzab"}},
        {"junior words when the senior ones are too few",
         {"[高中]abcdefghij", "[初中]abcdefghi", "[初中]abcde", "[初中]abcd"},
         {"[高中]abcdefghij", "[初中]abcdefghi", "[初中]abcde"}},
        {"three rare words: no senior or junior pass",
         {"[四级]abcdef", "[六级]abcdef", "[GRE]abcdefg", "[高中]abcdefghij", "[初中]abcdefghij"},
         {"[四级]abcdef", "[六级]abcdef", "[GRE]abcdefg"}},
        {"phrases are never picked", {"[高中]look after", "[初中]well-known"}, {}},
        {"no lines", {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(picked(c.lines), c.picked) << c.what;
}

TEST(SelectorShortcuts, TheRarePassStopsAtTwentyAndEarlierChecksStayUncounted)
{
    QStringList rare;
    // Each line is 4 + 6 = 10 characters, just long enough for the rare pass, so it is the limit
    // of twenty and not the length that drops the last five. Lines are taken in list order, which
    // makes rare[19] the last one picked.
    for (int i = 0; i < 25; ++i)
        rare << QStringLiteral("[四级]word%1x").arg(QChar(u'a' + i));
    EXPECT_EQ(picked(rare).size(), 20);
    EXPECT_EQ(picked(rare).last(), rare[19]);

    // Checked before: kept, whatever its tag, and not counted towards the three, so the
    // senior passes still add three.
    const QStringList lines = {"[其他]kept", "[四级]abcdef", "[六级]abcdef", "[高中]abcdefghij", "[高中]abcdefghi",
                               "[高中]abcde", "[高中]abc"};
    // The two rare lines are already checked and add nothing to the count. The senior words then
    // go in by length, 14, 13 and 9 characters, until three are added, which leaves out "[高中]abc".
    // Had the earlier checks counted, no senior word would be added.
    EXPECT_EQ(picked(lines, {true, true, true, false, false, false, false}), lines.mid(0, 6));
}
