// Number reading and writing on tables of cases.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace {

struct ValCase
{
    // Must end in a null: QStringView and QString::fromUtf16 get no length here and scan for the
    // terminator.
    const char16_t *text;
    double expected;
};

// Reading stops at the first character that cannot extend the number, so "1.2.3" gives 1.2; text
// with no leading number gives 0.
TEST(NumberText, ValReadsTheLeadingNumericPart)
{
    const ValCase cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"90", 90},
        {u"  42", 42},
        {u"10.5", 10.5},
        {u"-3", -3},
        {u"+7", 7},
        {u".25", 0.25},
        {u"12abc", 12},
        {u"1.2.3", 1.2},
        {u"1 2 3", 123},          // blanks inside are skipped
        {u"\t1\r\n5", 15},
        {u"16777215", 16777215},
        {u"1e3", 1000},
        {u"2.5D2", 250},
        {u"3e", 3},               // an exponent without digits is not read
        {u"&H1F", 31},
        {u"&O17", 15},
        {u"-", 0},
        {u"True", 0},
        {u"0.35#1.7#", 0.35},
        {u"１２", 0},              // full-width digits are not digits
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NumberText::val(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(NumberText, ValIntTruncatesAndSaturates)
{
    EXPECT_EQ(NumberText::valInt(u"3.9"), 3);
    // Truncation goes toward zero; rounding down would give -4.
    EXPECT_EQ(NumberText::valInt(u"-3.9"), -3);
    // 1e30 is far above the qint64 maximum of about 9.22e18, where a plain cast from double is
    // undefined.
    EXPECT_EQ(NumberText::valInt(u"1e30"), std::numeric_limits<qint64>::max());
}

TEST(NumberText, StrWritesWithoutExponentOrTrailingZeros)
{
    const std::pair<double, const char *> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {90, "90"},
        {10.5, "10.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},             // 15 significant digits hide the binary error
        {1.0 / 3, "0.333333333333333"},
        {16777215, "16777215"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789.125, "123456789.125"},
        {2.675, "2.675"},
    };
    // Converting to std::string makes EXPECT_EQ compare characters with the const char pointer,
    // not addresses.
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(NumberText::str(value).toStdString(), expected) << value;
}

// These values have at most 8 significant digits, so the 15 that str keeps lose nothing. 1.0 / 3
// would come back about 6 units in the last place off, beyond the 4 that EXPECT_DOUBLE_EQ allows.
TEST(NumberText, StrAndValRoundTrip)
{
    for (double v : {0.001, 1.25, 3.4, 12.345, 99.999, 1234.5678, -17.75})
        EXPECT_DOUBLE_EQ(NumberText::val(NumberText::str(v)), v);
}

TEST(NumberText, TheCLocaleDoesNotChangeTheForm)
{
    // Qt takes the C locale from the environment; a comma locale must not matter.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"}) {
        // A null result means the locale is not installed and the current one stays in force, so
        // that name is skipped.
        if (!std::setlocale(LC_NUMERIC, name))
            continue;
        EXPECT_EQ(NumberText::str(10.5), QStringLiteral("10.5")) << name;
        EXPECT_DOUBLE_EQ(NumberText::val(u"10.5"), 10.5) << name;
    }
    // Restores from a std::string copy, because later setlocale calls may overwrite the text the
    // first call returned. The EXPECT checks above do not return early, so this line is reached
    // even when they fail.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
