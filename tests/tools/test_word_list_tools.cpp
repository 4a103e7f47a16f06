// The developer window's list tools: bare word lists, the phrase list and the title lists.
#include "tools/word_list_tools.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it stands in QString's own namespace, not
// in the unnamed one below. Without it a failed comparison would print the string character by
// character.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

struct Case
{
    // Null-terminated, as fromUtf16 gets no length: a row cannot hold an embedded null.
    const char16_t *in;
    const char16_t *out;
};

TEST(WordListTools, EntryListsToBareWords)
{
    // Each entry is cut at its first "[", and the leading "$" is written even when there are no
    // entries.
    const Case bare[] = {
        {u"$ship[ʃɪp]n. 船$sea[siː]n. 海$", u"$ship$sea$"},
        {u"$ship[ʃɪp]n. 船$plain$", u"$ship$plain$"},  // an entry without "[" stays whole
        {u"xship[a]b$sea[c]d$tail", u"$ship$sea$"},     // any first character opens; the tail is no entry
        {u"", u"$"},
    };
    for (const Case &c : bare)
        EXPECT_EQ(WordListTools::bareWords(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));

    // The rows fit one rule: every "\r\n$" goes and one "$" is put in front. In the second row
    // that takes the separator too, so a and b join.
    const Case levelOne[] = {
        {u"$a$\r\n$b$", u"$$a$b$"},
        {u"$a\r\n$b\r\n$", u"$$ab"},
        {u"$a$b$", u"$$a$b$"},
    };
    for (const Case &c : levelOne)
        EXPECT_EQ(WordListTools::levelOneCleaned(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));

    // A line break parts entries just as "$" does, and an entry with neither number nor "[" passes
    // whole.
    const Case levelThree[] = {
        {u"$12.ship[ʃɪp]n. 船\r\nsea$", u"$ship$sea$"},
        {u"$3.a.b[x]y$", u"$a.b$"},  // cut after the first "." only
    };
    for (const Case &c : levelThree)
        EXPECT_EQ(WordListTools::levelThreeWords(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));

    // Only entries with a hyphen or a space before the "[" stay, their brackets emptied; with none
    // left the result is a lone "$".
    const Case phrases[] = {
        {u"$well-known[a]b$ship[c]d$look at[e]f$", u"$well-known[]$look at[]$"},
        {u"$ship[c]d$sea[e]f$", u"$"},
    };
    for (const Case &c : phrases)
        EXPECT_EQ(WordListTools::phraseList(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

TEST(WordListTools, TitleListFoldsLineBreakRuns)
{
    const QString a = QStringLiteral("a");
    const auto breaks = [](int n) { return QStringLiteral("\r\n").repeated(n); };
    // The results fit two passes over one "^" per break, three folded to one, then two to one:
    // five breaks give three marks, then two; six give two, then one.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {a + breaks(1) + QStringLiteral("b"), QStringLiteral("^a^b^")},
        {a + breaks(2) + QStringLiteral("b"), QStringLiteral("^a^b^")},
        {a + breaks(3) + QStringLiteral("b"), QStringLiteral("^a^b^")},
        {a + breaks(4) + QStringLiteral("b"), QStringLiteral("^a^b^")},
        {a + breaks(5) + QStringLiteral("b"), QStringLiteral("^a^^b^")},
        {a + breaks(6) + QStringLiteral("b"), QStringLiteral("^a^b^")},
        {a + breaks(1), QStringLiteral("^a^^")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordListTools::titleList(c.in), c.out) << c.in.toStdString();
}

TEST(WordListTools, TitlesReversedIntoTheOutputBox)
{
    const QStringList abc = WordListTools::titles(QStringLiteral("^a^b^c^"));
    EXPECT_EQ(abc, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(WordListTools::reversedInto(QString(), abc), QStringLiteral("^c^b^a^"));
    EXPECT_EQ(WordListTools::reversedInto(QStringLiteral("^c^b^a^"), abc), QStringLiteral("^^c^b^a^c^b^a^"))
        << "a second run appends and puts one more \"^\" in front";
    EXPECT_TRUE(WordListTools::titles(QStringLiteral("^")).isEmpty());
    EXPECT_TRUE(WordListTools::titles(QString()).isEmpty());
    // The opening "^" is written even without titles, and titles() reads that text back as an
    // empty list.
    EXPECT_EQ(WordListTools::reversedInto(QString(), {}), QStringLiteral("^"));
}

} // namespace
