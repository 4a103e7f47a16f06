// The lesson record tools: each change lands in its field by position, a record too short
// for its field stays, and a second run changes nothing.
#include "tools/record_tools.h"

#include "data/record_fields.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this function through the namespace of its argument. QString is in the global
// one, so the function must stay outside the unnamed namespace below. It makes a failed comparison
// show the text itself.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A record whose field k (2 to 30) holds "f<k>", so a change one field off shows.
QString numbered(const QString &english, const QStringList &set = {})
{
    // List position 0 holds field 1, the English, so field k lies at k - 1.
    QStringList fields = {english};
    for (int k = 2; k <= 30; ++k)
        fields.append(QStringLiteral("f%1").arg(k));
    // Each entry reads "k=text": "5=note" puts "note" into field 5. The text is all that follows
    // the first "=", so it may contain further ones. k has to be from 1 to 30, and a "#" in the
    // text would shift the fields behind it.
    for (const QString &s : set) {
        const int k = s.section(u'=', 0, 0).toInt();
        fields[k - 1] = s.section(u'=', 1);
    }
    return fields.join(u'#');
}

TEST(RecordTools, ClearToDataEmptiesFields14And15Only)
{
    const QString record = numbered(QStringLiteral("^Hi$hi$$$$$^"), {QStringLiteral("5=看■这里"), QStringLiteral("14=7"),
                                                                      QStringLiteral("15=■")});
    const RecordTools::Edit edit = RecordTools::clearedStudyData(record);
    EXPECT_FALSE(edit.tooShort);
    // All thirty fields are compared with the original record, so a change to any neighbour is
    // noticed as well.
    for (int k = 1; k <= 30; ++k) {
        const QString want = k == 14 || k == 15 ? QString() : RecordFields::field(record, k);
        EXPECT_EQ(RecordFields::field(edit.record, k), want) << "field " << k;
    }
    // The same "■" is emptied in field 15 and kept in field 5, which shows that clearing goes by
    // position and not by a search for the mark.
    EXPECT_EQ(RecordFields::field(edit.record, 5), QStringLiteral("看■这里")) << "a mark in the note stays";
    EXPECT_EQ(RecordTools::clearedStudyData(edit.record).record, edit.record) << "a second run changes nothing";

    // This record has 11 fields, with the "■" in field 9. Fields 14 and 15 do not exist, so it
    // must come back unchanged with tooShort set.
    const QString shortRecord = QStringLiteral("^Hi$hi$$$$$^#你好#1#2#####■##3");
    const RecordTools::Edit left = RecordTools::clearedStudyData(shortRecord);
    EXPECT_TRUE(left.tooShort);
    EXPECT_EQ(left.record, shortRecord);
}

TEST(RecordTools, MigrationMovesCoursewareMarksIntoField17)
{
    // The columns are the note in field 5, field 17 before the migration, and field 17 after it.
    // The mark leaves the note and ends up once in field 17, as "}" or as the double "}}".
    const struct {
        const char16_t *note;
        const char16_t *field17;
        const char16_t *want17;
    } cases[] = {
        {u"plain", u"", u""},        // no mark: unchanged
        {u"see }", u"}", u"}"},      // two "}": one, in field 17
        {u"a}}b", u"}", u"}}"},      // "}" and "}}": the double mark wins
        {u"x}}}", u"", u"}}"},       // "}}}"
        {u"old||", u"", u"}}"},      // a "||" is the double mark
        {u"", u"}}", u"}}"},         // already in place
    };
    for (const auto &c : cases) {
        const QString note = QString::fromUtf16(c.note);
        const QString record = numbered(QStringLiteral("^Hi$hi$$$$$^"),
                                        {QStringLiteral("5=") + note, QStringLiteral("17=") + QString::fromUtf16(c.field17)});
        const RecordTools::Edit edit = RecordTools::migrated(record);
        EXPECT_EQ(RecordFields::field(edit.record, 17), QString::fromUtf16(c.want17)) << note.toStdString();
        EXPECT_FALSE(RecordFields::field(edit.record, 5).contains(u'}')) << note.toStdString();
        EXPECT_FALSE(RecordFields::field(edit.record, 5).contains(QStringLiteral("||"))) << note.toStdString();
        // The fields on either side still hold their own numbers, so a mark written one position
        // off would show.
        EXPECT_EQ(RecordFields::field(edit.record, 16), QStringLiteral("f16"));
        EXPECT_EQ(RecordFields::field(edit.record, 18), QStringLiteral("f18"));
        EXPECT_EQ(RecordTools::migrated(edit.record).record, edit.record) << "second run: " << note.toStdString();
    }
}

TEST(RecordTools, MigrationWidensOnlyThreeFieldTokensOfTheEnglish)
{
    // The field counts named in these cases equal the number of "$" in a token: "^Good$good$$^"
    // has three and gets two more, which makes five. Tokens with five or six stay as they are, and
    // so a second run finds nothing to widen.
    const struct {
        const char16_t *english;
        const char16_t *want;
    } cases[] = {
        {u"^Good$good$$^ ^day$day$◆$^.^", u"^Good$good$$$$^ ^day$day$◆$$$^.^"},
        {u"^Good$good$$$$$^.^", u"^Good$good$$$$$^.^"},   // six fields: already wide
        {u"^Good$good$$$$^", u"^Good$good$$$$^"},         // five: widened before
        {u"^A$a$$^$$^", u"^A$a$$$$^$$^"},                 // a "$$" that is no token stays
    };
    for (const auto &c : cases) {
        // The note holds a "$$" of its own, which a replacement over the whole record would
        // wrongly widen.
        const QString record = numbered(QString::fromUtf16(c.english), {QStringLiteral("5=note $$ here")});
        const QString out = RecordTools::migrated(record).record;
        EXPECT_EQ(RecordFields::field(out, 1), QString::fromUtf16(c.want));
        EXPECT_EQ(RecordFields::field(out, 5), QStringLiteral("note $$ here")) << "only the English is widened";
        EXPECT_EQ(RecordTools::migrated(out).record, out);
    }
}

TEST(RecordTools, BlankFirstTokenRoleNamesAndParagraphMark)
{
    EXPECT_EQ(RecordTools::withoutBlankFirstToken(QStringLiteral("^ ^Hi$hi$$$$$^#x")), QStringLiteral("^Hi$hi$$$$$^#x"));
    // Since each call takes away one blank token, a second call can change the record again,
    // unlike the edits above. A blank token further back is left alone.
    EXPECT_EQ(RecordTools::withoutBlankFirstToken(QStringLiteral("^ ^ ^Hi$hi$$$$$^#x")), QStringLiteral("^ ^Hi$hi$$$$$^#x"))
        << "one blank a run";
    EXPECT_EQ(RecordTools::withoutBlankFirstToken(QStringLiteral("^Hi$hi$$$$$^ ^#x")), QStringLiteral("^Hi$hi$$$$$^ ^#x"));

    const QString record = numbered(QStringLiteral("^Hi$hi$$$$$^"));
    const QString role = RecordTools::withRole(record, QStringLiteral("Tom#1")).record;
    // The "#" is replaced by its full-width form "＃", so the record keeps its number of fields.
    EXPECT_EQ(RecordFields::field(role, 12), QStringLiteral("Tom＃1")) << "a \"#\" in a name cannot split the record";
    EXPECT_EQ(RecordFields::field(role, 13), QStringLiteral("f13"));
    EXPECT_EQ(RecordFields::fieldCount(role), RecordFields::fieldCount(record));

    const QString mark = RecordTools::withParagraphMark(record).record;
    EXPECT_EQ(RecordFields::field(mark, 7), QStringLiteral("|"));
    EXPECT_EQ(RecordFields::field(mark, 6), QStringLiteral("f6"));
    EXPECT_EQ(RecordFields::field(mark, 8), QStringLiteral("f8"));
    // Three fields are too few for the mark, which belongs in field 7.
    EXPECT_TRUE(RecordTools::withParagraphMark(QStringLiteral("^Hi$hi$$$$$^#a#b")).tooShort);
}

TEST(RecordTools, RoleNamesRepeatTheListInTurn)
{
    // The counts come from 31 copies of the list, cut at each "*". "Tom*Ann*" has two marks a copy
    // and gives 62 names. "Tom*Ann" has one and gives 31, and the last "Ann", with no "*" behind
    // it, is dropped. Without any "*" there is no name.
    const struct {
        const char16_t *list;
        QStringList first;
        int count;
    } cases[] = {
        {u"Tom*Ann*", {QStringLiteral("Tom"), QStringLiteral("Ann"), QStringLiteral("Tom")}, 62},
        // The last name without its "*" runs into the next copy's first.
        {u"Tom*Ann", {QStringLiteral("Tom"), QStringLiteral("AnnTom"), QStringLiteral("AnnTom")}, 31},
        {u"Tom", {}, 0},
        {u"", {}, 0},
    };
    for (const auto &c : cases) {
        const QStringList names = RecordTools::roleNames(QString::fromUtf16(c.list));
        EXPECT_EQ(names.size(), c.count) << QString::fromUtf16(c.list).toStdString();
        // The start of the list is enough to show how the copies join; the count covers the rest.
        EXPECT_EQ(names.mid(0, c.first.size()), c.first);
    }
}

TEST(RecordTools, WordChecks)
{
    // A contraction counts as cut when "'" and "s" follow "it" as a token of their own, anywhere
    // in the sentence. The tokens have to match in full, so a mark inside one or additional "$"
    // signs make the answer false.
    const struct {
        const char16_t *english;
        bool cut;
    } contractions[] = {
        {u"^It$it$$$$$^'^s$s$$$$$^ ^fine$fine$$$$$^", true},
        {u"^so$so$$$$$^ ^it$it$$$$$^'^s$s$$$$$^", true},
        {u"^it$it$◆$$$$^'^s$s$$$$$^", false},      // "it" marked new
        {u"^it$it$$$$$$$^'^s$s$$$$$$$^", false},   // widened tokens
        {u"^it's$it's$$$$$^", false},
    };
    for (const auto &c : contractions)
        EXPECT_EQ(RecordTools::hasCutContraction(numbered(QString::fromUtf16(c.english))), c.cut)
            << QString::fromUtf16(c.english).toStdString();

    const QStringList records = {
        numbered(QStringLiteral("^A$a$$$$$^ ^well-known$well-known$$$$$^ ^'tis$'tis$$$$$^")),
        numbered(QStringLiteral("^look at that$look at that$$$$$^ ^3-D$3-d$$$$$^ ^plain$plain$$$$$^")),
        numbered(QStringLiteral("^well-known$well-known$$$$$^")),
    };
    // The number in front is not the record's position, since the third record also reports 1. The
    // repeated "well-known" is listed again and not merged, while "'tis" and "3-D" are left out
    // despite their apostrophe and hyphen.
    EXPECT_EQ(RecordTools::phraseReports(records),
              (QStringList{QStringLiteral("1 well-known"), QStringLiteral("2 look at that"), QStringLiteral("1 well-known")}));
}

} // namespace
