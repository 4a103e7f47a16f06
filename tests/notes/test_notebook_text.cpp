// Notebook records and texts: the record a copy makes, the duplicate tests, appending to a
// notebook text and the notebook number a setting names.
#include "notes/notebook_text.h"

#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The Chinese text is the same for every call, so two records made here differ only in their
// English words until a source is added.
QString sentence(const QStringList &words)
{
    return LessonBuilders::record(LessonBuilders::english(words), u"中文"_s);
}

} // namespace

// The source goes in as "#book~lesson#" after the sentence's own fields. A key mark counts only at
// the very end of the record, and is moved behind the source as a single "@#".
TEST(NotebookText, RecordNamesItsSourceAndKeepsTheKeyMarkLast)
{
    const QString plain = sentence({u"Good"_s, u"morning"_s});
    const struct
    {
        const char *what;
        QString sentence;
        // In the last row the "@#" is followed by "y#", so it is content and no mark is added. The
        // "##" there is the sentence's closing "#" followed by the opening one of the source.
        QString expected;
    } rows[] = {
        {"plain", plain, plain + u"#日常口语入门~3#"_s},
        {"key sentence", plain + u"@#"_s, plain + u"#日常口语入门~3#@#"_s},
        {"marked twice", plain + u"@#@#"_s, plain + u"#日常口语入门~3#@#"_s},
        {"@# inside stays", u"^a$a$$$$$^#x@#y#"_s, u"^a$a$$$$$^#x@#y##日常口语入门~3#"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(NotebookText::record(row.sentence, u"日常口语入门"_s, 3), row.expected);
    }
    // A notebook sentence imported again keeps its one source.
    const QString copied = NotebookText::record(plain + u"@#"_s, u"日常口语入门"_s, 3);
    EXPECT_EQ(NotebookText::reimported(copied), copied);
    // With `copied` already ending in "@#", this input carries two marks, which must come back as
    // one.
    EXPECT_EQ(NotebookText::reimported(copied + u"@#"_s), copied);
}

TEST(NotebookText, DuplicatesAreWholeEnglishFieldsAndWholeRecords)
{
    const QString shortOne = NotebookText::record(sentence({u"Nice"_s, u"to"_s, u"meet"_s, u"you"_s}), u"书"_s, 1);
    const QString longOne =
        NotebookText::record(sentence({u"Nice"_s, u"to"_s, u"meet"_s, u"you"_s, u"too"_s}), u"书"_s, 1);
    // The long sentence's English field holds the short one's words but is another field.
    const QString text = NotebookText::appended(u"*"_s, longOne);
    EXPECT_FALSE(NotebookText::holdsEnglish(text, shortOne));
    EXPECT_TRUE(NotebookText::holdsEnglish(text, longOne));
    // The same English field from another lesson is the same sentence.
    EXPECT_TRUE(NotebookText::holdsEnglish(text, NotebookText::record(sentence({u"Nice"_s, u"to"_s, u"meet"_s,
                                                                                u"you"_s, u"too"_s}),
                                                                       u"别的书"_s, 7)));
    EXPECT_FALSE(NotebookText::holdsEnglish(u"*"_s, shortOne));
    // This record starts with "#", so its English field is empty, and an empty field must match
    // nothing.
    EXPECT_FALSE(NotebookText::holdsEnglish(text, u"#空的英文#"_s));

    EXPECT_TRUE(NotebookText::holdsRecord(text, longOne));
    // Without its last "#" the record is still a substring of the text, so a plain substring
    // search would wrongly find it.
    EXPECT_FALSE(NotebookText::holdsRecord(text, longOne.chopped(1)));
    // The key mark is part of the whole-record comparison.
    EXPECT_FALSE(NotebookText::holdsRecord(text, longOne + u"@#"_s));
    EXPECT_EQ(NotebookText::records(NotebookText::appended(text, shortOne)), (QStringList{longOne, shortOne}));
}

TEST(NotebookText, AppendingKeepsWhatTheTextHeld)
{
    const struct
    {
        const char *what;
        // Each record stands between "*" separators, and a lone "*" holds none. A trailing line
        // break is dropped so that it does not become a record, and an unclosed "b" gets its own
        // "*" so that it does not merge with "r" into "br".
        QString text;
        QString expected;
    } rows[] = {
        {"empty notebook", u"*"_s, u"*r*"_s},
        {"no text", QString(), u"*r*"_s},
        {"one record", u"*a*"_s, u"*a*r*"_s},
        {"editor's line break", u"*a*\r\n"_s, u"*a*r*"_s},
        {"unclosed tail kept", u"*a*b"_s, u"*a*b*r*"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(NotebookText::appended(row.text, u"r"_s), row.expected);
    }
}

TEST(NotebookText, ASettingOutsideTheTwentyNamesNotebookOne)
{
    const struct
    {
        // A fraction is not rounded: 2.5 gives 1. NAN compares false with both bounds, so
        // rejecting only values below 1 or above 20 would let it through.
        double stored;
        int expected;
    } rows[] = {{1, 1}, {7, 7}, {20, 20}, {0, 1}, {21, 1}, {-3, 1}, {2.5, 1}, {NAN, 1}, {INFINITY, 1}};
    for (const auto &row : rows)
        EXPECT_EQ(NotebookText::validIndex(row.stored), row.expected) << row.stored;
}
