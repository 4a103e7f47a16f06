// Full-width replacement of separators in user text bound for the settings and record formats.
#include "data/separator_text.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *input; // UTF-8
    const char *settings;
    const char *record;
    const char *starList; // a whole record in a "*" list
    const char *note;     // a sentence's note
};

const Case cases[] = {
    {"", "", "", "", ""},
    {"Times New Roman", "Times New Roman", "Times New Roman", "Times New Roman", "Times New Roman"},
    {"A/B", "A／B", "A/B", "A/B", "A/B"},
    {"//", "／／", "//", "//", "//"},
    {"[自建]课本1", "[自建]课本1", "[自建]课本1", "[自建]课本1", "[自建]课本1"},
    {"a#b*c^d$e@f~g", "a#b*c^d$e@f~g", "a＃b＊c＾d＄e＠f～g", "a#b＊c^d$e@f~g", "a＃b＊c＾d＄e＠f～g"},
    {"line1\r\nline2", "line1 line2", "line1 line2", "line1 line2", "line1\u2028line2"},
    {"a\rb\nc", "a b c", "a b c", "a b c", "a\u2028b\u2028c"},
    {"a\r\n\r\nb", "a  b", "a  b", "a  b", "a\u2028\u2028b"},
    // A note's stored line break stays in a "*" list; every other line break goes.
    {"a\u2028b\u2029c", "a b c", "a b c", "a\u2028b c", "a\u2028b\u2028c"},
    {"\n", " ", " ", " ", "\u2028"},
    {"1/2#3", "1／2#3", "1/2＃3", "1/2#3", "1/2＃3"},
    {"／＃", "／＃", "／＃", "／＃", "／＃"},
};

TEST(SeparatorText, ReplacesSeparatorsAndLineBreaksOnATable)
{
    for (const Case &c : cases) {
        const QString in = QString::fromUtf8(c.input);
        EXPECT_EQ(SeparatorText::forSettings(in), QString::fromUtf8(c.settings)) << c.input;
        EXPECT_EQ(SeparatorText::forRecord(in), QString::fromUtf8(c.record)) << c.input;
        EXPECT_EQ(SeparatorText::forStarList(in), QString::fromUtf8(c.starList)) << c.input;
        EXPECT_EQ(SeparatorText::forNote(in), QString::fromUtf8(c.note)) << c.input;
    }
}

// A note typed on several lines comes back from its record and from the lesson file's
// list with its lines, and stays one field of one record.
TEST(SeparatorText, ANoteKeepsItsLinesThroughItsRecordAndTheLessonList)
{
    const QString typed = QStringLiteral("first line\nsecond #2\n\nlast");
    const QString stored = SeparatorText::forNote(typed);
    EXPECT_FALSE(stored.contains(u'\n'));
    EXPECT_FALSE(stored.contains(u'#'));
    const QString record = QStringLiteral("^Hi$hi$$$$$^#你好#0.5#1.5#") + stored + QStringLiteral("#80#");
    EXPECT_EQ(record.count(u'#'), 6);
    EXPECT_EQ(SeparatorText::forStarList(record), record);
    EXPECT_EQ(SeparatorText::noteLines(stored), QStringLiteral("first line\nsecond ＃2\n\nlast"));
}

TEST(SeparatorText, ResultsHoldNoSeparatorOfTheirFormat)
{
    QString all;
    for (char16_t u = 1; u < 0x3000; ++u)
        all += QChar(u);
    const QString settings = SeparatorText::forSettings(all);
    EXPECT_FALSE(settings.contains(QLatin1Char('/')));
    EXPECT_FALSE(settings.contains(QLatin1Char('\r')));
    EXPECT_FALSE(settings.contains(QLatin1Char('\n')));
    const QString record = SeparatorText::forRecord(all);
    for (char c : {'#', '*', '^', '$', '@', '~', '\r', '\n'})
        EXPECT_FALSE(record.contains(QLatin1Char(c))) << c;
}

} // namespace
