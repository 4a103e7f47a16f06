// The word-token table over lesson texts, and lesson text loading from a program folder.
#include "data/lesson_file.h"
#include "lesson/lesson_text.h"
#include "lesson/token_table.h"

#include "data/data_folder_fixture.h"

#include <QFileInfo>
#include <QStringList>

#include <random>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The Chinese, times and note after an English field; they hold a yen sign and a doubled
// mark that the table must leave alone.
const char *const Tail = "#价格￥5◆◆#1.5#3#注释￥◆◆#";

// Builds a lesson of one record. Input and expected text both go through here, so a rule that
// reached past the first "#" would change the ￥ or the ◆◆ of the tail and fail the comparison. u8
// is a function call here, not the literal prefix, which has to touch the opening quote.
QString lessonOf(const QString &english)
{
    return QLatin1Char('*') + english + u8(Tail) + QLatin1Char('*');
}

// ---- the table

TEST(TokenTable, EachRuleRewritesItsTokensInsideASentence)
{
    struct Row {
        // Used only in the failure message. The test runs the complete table on each row, so an
        // expected text is the result of all rules together, not of this one alone.
        int rule;
        const char *english;
        const char *expected;
    };
    // The words Well and ok on both sides show that a rewrite leaves its neighbours and their "^"
    // in place. A contraction turns three tokens into one: isn, ' and t become isn't in both
    // caption and base form. "goin" followed by a lone ' also swallows the apostrophe token. The
    // misspelt "ltaly" and "lsland" begin with a small L. Rows 16 and 64 hold the same text, as do
    // 19 and 67, 20 and 68, 22 and 70, so these rows cannot tell which rule of a pair did the
    // work.
    const Row rows[] = {
        {1, "^Well$well$$$$$^？^ok$ok$$$$$^", "^Well$well$$$$$^?^ok$ok$$$$$^"},
        {2, "^Well$well$$$$$^。^ok$ok$$$$$^", "^Well$well$$$$$^.^ok$ok$$$$$^"},
        {3, "^Well$well$$$$$^￥^ok$ok$$$$$^", "^Well$well$$$$$^＄^ok$ok$$$$$^"},
        {4, "^Well$well$$$$$^ $^ok$ok$$$$$^", "^Well$well$$$$$^＄^ok$ok$$$$$^"},
        {5, "^Well$well$$$$$^$ ^ok$ok$$$$$^", "^Well$well$$$$$^^＄ok$ok$$$$$^"},
        {6, "^Well$well$$$$$^   ^ok$ok$$$$$^", "^Well$well$$$$$^, ^ok$ok$$$$$^"},
        {7, "^Well$well$$$$$^◆◆$$$$^ok$ok$$$$$^", "^Well$well$$$$$^◆$$$$^ok$ok$$$$$^"},
        {8, "^Well$well$$$$$^Lesson$lesson$◆$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Lesson$lesson$$$$$^ok$ok$$$$$^"},
        {9, "^Well$well$$$$$^Dialog$dialog$◆$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Dialog$dialog$$$$$^ok$ok$$$$$^"},
        {10, "^Well$well$$$$$^tried$tri$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^tried$try$$$$$^ok$ok$$$$$^"},
        {11, "^Well$well$$$$$^minutes$minutes$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^minutes$minute$$$$$^ok$ok$$$$$^"},
        {12, "^Well$well$$$$$^China$china$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^China$China$$$$$^ok$ok$$$$$^"},
        {13, "^Well$well$$$$$^hopping$hop$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^hopping$hope$$$$$^ok$ok$$$$$^"},
        {14, "^Well$well$$$$$^^riding$rid$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^riding$riding$$$$$^ok$ok$$$$$^"},
        {15, "^Well$well$$$$$^isn$isn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^isn't$isn't$$$$$^ok$ok$$$$$^"},
        {16, "^Well$well$$$$$^I$I$$$$$^'^ve$ve$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I've$I've$$$$$^ok$ok$$$$$^"},
        {17, "^Well$well$$$$$^haven$haven$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^haven't$haven't$$$$$^ok$ok$$$$$^"},
        {18, "^Well$well$$$$$^hadn$hadn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^hadn't$hadn't$$$$$^ok$ok$$$$$^"},
        {19, "^Well$well$$$$$^I$I$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I'll$I'll$$$$$^ok$ok$$$$$^"},
        {20, "^Well$well$$$$$^I$I$$$$$^'^d$d$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I'd$I'd$$$$$^ok$ok$$$$$^"},
        {21, "^Well$well$$$$$^wouldn$wouldn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^wouldn't$wouldn't$$$$$^ok$ok$$$$$^"},
        {22, "^Well$well$$$$$^I$I$$$$$^'^m$m$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I'm$I'm$$$$$^ok$ok$$$$$^"},
        {23, "^Well$well$$$$$^wasn$wasn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^wasn't$wasn't$$$$$^ok$ok$$$$$^"},
        {24, "^Well$well$$$$$^weren$weren$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^weren't$weren't$$$$$^ok$ok$$$$$^"},
        {25, "^Well$well$$$$$^didn$didn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^didn't$didn't$$$$$^ok$ok$$$$$^"},
        {26, "^Well$well$$$$$^doesn$doesn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^doesn't$doesn't$$$$$^ok$ok$$$$$^"},
        {27, "^Well$well$$$$$^you$you$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^you're$you're$$$$$^ok$ok$$$$$^"},
        {28, "^Well$well$$$$$^aren$aren$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^aren't$aren't$$$$$^ok$ok$$$$$^"},
        {29, "^Well$well$$$$$^mustn$mustn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^mustn't$mustn't$$$$$^ok$ok$$$$$^"},
        {30, "^Well$well$$$$$^don$don$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^don't$don't$$$$$^ok$ok$$$$$^"},
        {31, "^Well$well$$$$$^can$can$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^can't$can't$$$$$^ok$ok$$$$$^"},
        {32, "^Well$well$$$$$^they$they$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^they're$they're$$$$$^ok$ok$$$$$^"},
        {33, "^Well$well$$$$$^we$we$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^we're$we're$$$$$^ok$ok$$$$$^"},
        {34, "^Well$well$$$$$^there$there$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^there're$there're$$$$$^ok$ok$$$$$^"},
        {35, "^Well$well$$$$$^you$you$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^you'll$you'll$$$$$^ok$ok$$$$$^"},
        {36, "^Well$well$$$$$^you$you$$$$$^'^ve$ve$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^you've$you've$$$$$^ok$ok$$$$$^"},
        {37, "^Well$well$$$$$^you$you$$$$$^'^d$d$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^you'd$you'd$$$$$^ok$ok$$$$$^"},
        {38, "^Well$well$$$$$^we$we$$$$$^'^ve$ve$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^we've$we've$$$$$^ok$ok$$$$$^"},
        {39, "^Well$well$$$$$^we$we$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^we'll$we'll$$$$$^ok$ok$$$$$^"},
        {40, "^Well$well$$$$$^we$we$$$$$^'^d$d$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^we'd$we'd$$$$$^ok$ok$$$$$^"},
        {41, "^Well$well$$$$$^needn$needn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^needn't$needn't$$$$$^ok$ok$$$$$^"},
        {42, "^Well$well$$$$$^shouldn$shouldn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^shouldn't$shouldn't$$$$$^ok$ok$$$$$^"},
        {43, "^Well$well$$$$$^he$he$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^he'll$he'll$$$$$^ok$ok$$$$$^"},
        {44, "^Well$well$$$$$^she$she$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^she'll$she'll$$$$$^ok$ok$$$$$^"},
        {45, "^Well$well$$$$$^it$it$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^it'll$it'll$$$$$^ok$ok$$$$$^"},
        {46, "^Well$well$$$$$^they$they$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^they'll$they'll$$$$$^ok$ok$$$$$^"},
        {47, "^Well$well$$$$$^couldn$couldn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^couldn't$couldn't$$$$$^ok$ok$$$$$^"},
        {48, "^Well$well$$$$$^let$let$$$$$^'^s$s$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^let's$let's$$$$$^ok$ok$$$$$^"},
        {49, "^Well$well$$$$$^who$who$$$$$^'^s$s$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^who's$who's$$$$$^ok$ok$$$$$^"},
        {50, "^Well$well$$$$$^researchers$researchers$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^researchers$researcher$$$$$^ok$ok$$$$$^"},
        {51, "^Well$well$$$$$^pictures$PICTURES$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^pictures$picture$$$$$^ok$ok$$$$$^"},
        {52, "^Well$well$$$$$^families$familie$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^families$family$$$$$^ok$ok$$$$$^"},
        {53, "^Well$well$$$$$^OPENS$OPENS$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^opens$open$$$$$^ok$ok$$$$$^"},
        {54, "^Well$well$$$$$^ltaly$ltaly$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Italy$Italy$$$$$^ok$ok$$$$$^"},
        {55, "^Well$well$$$$$^lsland$lsland$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^island$island$$$$$^ok$ok$$$$$^"},
        {56, "^Well$well$$$$$^goin$goin$$$$$^'^ok$ok$$$$$^", "^Well$well$$$$$^going$going$$$$$^ok$ok$$$$$^"},
        {57, "^Well$well$$$$$^Lifebelts$lifebelts$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Lifebelts$lifebelt$$$$$^ok$ok$$$$$^"},
        {58, "^Well$well$$$$$^coworkers$coworkers$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^coworkers$coworker$$$$$^ok$ok$$$$$^"},
        {59, "^Well$well$$$$$^nothin$nothin$$$$$^'^ok$ok$$$$$^", "^Well$well$$$$$^nothing$nothing$$$$$^ok$ok$$$$$^"},
        {60, "^Well$well$$$$$^playin$playin$$$$$^'^ok$ok$$$$$^", "^Well$well$$$$$^playing$playing$$$$$^ok$ok$$$$$^"},
        {61, "^Well$well$$$$$^herbivores$herbivores$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^herbivores$herbivore$$$$$^ok$ok$$$$$^"},
        {62, "^Well$well$$$$$^kidding$kid$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^kidding$kidding$$$$$^ok$ok$$$$$^"},
        {63, "^Well$well$$$$$^Isn$isn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Isn't$isn't$$$$$^ok$ok$$$$$^"},
        {64, "^Well$well$$$$$^I$I$$$$$^'^ve$ve$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I've$I've$$$$$^ok$ok$$$$$^"},
        {65, "^Well$well$$$$$^Haven$haven$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Haven't$haven't$$$$$^ok$ok$$$$$^"},
        {66, "^Well$well$$$$$^Hadn$Hadn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Hadn't$hadn't$$$$$^ok$ok$$$$$^"},
        {67, "^Well$well$$$$$^I$I$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I'll$I'll$$$$$^ok$ok$$$$$^"},
        {68, "^Well$well$$$$$^I$I$$$$$^'^d$d$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I'd$I'd$$$$$^ok$ok$$$$$^"},
        {69, "^Well$well$$$$$^Wouldn$Wouldn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Wouldn't$wouldn't$$$$$^ok$ok$$$$$^"},
        {70, "^Well$well$$$$$^I$I$$$$$^'^m$m$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^I'm$I'm$$$$$^ok$ok$$$$$^"},
        {71, "^Well$well$$$$$^Wasn$Wasn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Wasn't$wasn't$$$$$^ok$ok$$$$$^"},
        {72, "^Well$well$$$$$^Weren$Weren$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Weren't$weren't$$$$$^ok$ok$$$$$^"},
        {73, "^Well$well$$$$$^Didn$Didn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Didn't$didn't$$$$$^ok$ok$$$$$^"},
        {74, "^Well$well$$$$$^Doesn$Desn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Doesn't$doesn't$$$$$^ok$ok$$$$$^"},
        {75, "^Well$well$$$$$^You$you$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^You're$you're$$$$$^ok$ok$$$$$^"},
        {76, "^Well$well$$$$$^Aren$Aren$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Aren't$aren't$$$$$^ok$ok$$$$$^"},
        {77, "^Well$well$$$$$^Mustn$Mustn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Mustn't$mustn't$$$$$^ok$ok$$$$$^"},
        {78, "^Well$well$$$$$^Don$don$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Don't$don't$$$$$^ok$ok$$$$$^"},
        {79, "^Well$well$$$$$^Can$can$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Can't$can't$$$$$^ok$ok$$$$$^"},
        {80, "^Well$well$$$$$^They$they$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^They're$they're$$$$$^ok$ok$$$$$^"},
        {81, "^Well$well$$$$$^We$we$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^We're$we're$$$$$^ok$ok$$$$$^"},
        {82, "^Well$well$$$$$^There$there$$$$$^'^re$re$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^There're$there're$$$$$^ok$ok$$$$$^"},
        {83, "^Well$well$$$$$^You$you$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^You'll$you'll$$$$$^ok$ok$$$$$^"},
        {84, "^Well$well$$$$$^You$you$$$$$^'^ve$ve$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^You've$you've$$$$$^ok$ok$$$$$^"},
        {85, "^Well$well$$$$$^You$you$$$$$^'^d$d$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^You'd$you'd$$$$$^ok$ok$$$$$^"},
        {86, "^Well$well$$$$$^We$we$$$$$^'^ve$ve$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^We've$we've$$$$$^ok$ok$$$$$^"},
        {87, "^Well$well$$$$$^We$we$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^We'll$we'll$$$$$^ok$ok$$$$$^"},
        {88, "^Well$well$$$$$^We$we$$$$$^'^d$d$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^We'd$we'd$$$$$^ok$ok$$$$$^"},
        {89, "^Well$well$$$$$^Needn$Needn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Needn't$needn't$$$$$^ok$ok$$$$$^"},
        {90, "^Well$well$$$$$^Shouldn$Shouldn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Shouldn't$shouldn't$$$$$^ok$ok$$$$$^"},
        {91, "^Well$well$$$$$^He$he$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^He'll$he'll$$$$$^ok$ok$$$$$^"},
        {92, "^Well$well$$$$$^She$she$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^She'll$she'll$$$$$^ok$ok$$$$$^"},
        {93, "^Well$well$$$$$^It$it$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^It'll$it'll$$$$$^ok$ok$$$$$^"},
        {94, "^Well$well$$$$$^They$they$$$$$^'^ll$ll$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^They'll$they'll$$$$$^ok$ok$$$$$^"},
        {95, "^Well$well$$$$$^Couldn$Couldn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Couldn't$couldn't$$$$$^ok$ok$$$$$^"},
        {96, "^Well$well$$$$$^Let$let$$$$$^'^s$s$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Let's$let's$$$$$^ok$ok$$$$$^"},
        {97, "^Well$well$$$$$^Who$who$$$$$^'^s$s$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Who's$who's$$$$$^ok$ok$$$$$^"},
        {98, "^Well$well$$$$$^Researchers$researchers$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Researchers$researcher$$$$$^ok$ok$$$$$^"},
        {99, "^Well$well$$$$$^Pictures$PICTURES$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Pictures$picture$$$$$^ok$ok$$$$$^"},
        {100, "^Well$well$$$$$^Families$familie$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Families$family$$$$$^ok$ok$$$$$^"},
        {101, "^Well$well$$$$$^opens$OPENS$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^opens$open$$$$$^ok$ok$$$$$^"},
        {102, "^Well$well$$$$$^Ltaly$ltaly$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Italy$Italy$$$$$^ok$ok$$$$$^"},
        {103, "^Well$well$$$$$^Lsland$lsland$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^island$island$$$$$^ok$ok$$$$$^"},
        {104, "^Well$well$$$$$^Goin$goin$$$$$^'^ok$ok$$$$$^", "^Well$well$$$$$^Going$going$$$$$^ok$ok$$$$$^"},
        {105, "^Well$well$$$$$^lifebelts$lifebelts$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^lifebelts$lifebelt$$$$$^ok$ok$$$$$^"},
        {106, "^Well$well$$$$$^Coworkers$coworkers$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Coworkers$coworker$$$$$^ok$ok$$$$$^"},
        {107, "^Well$well$$$$$^Nothin$nothin$$$$$^'^ok$ok$$$$$^", "^Well$well$$$$$^Nothing$nothing$$$$$^ok$ok$$$$$^"},
        {108, "^Well$well$$$$$^Playin$playin$$$$$^'^ok$ok$$$$$^", "^Well$well$$$$$^Playing$playing$$$$$^ok$ok$$$$$^"},
        {109, "^Well$well$$$$$^Herbivores$herbivores$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Herbivores$herbivore$$$$$^ok$ok$$$$$^"},
        {110, "^Well$well$$$$$^Kidding$kid$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Kidding$kidding$$$$$^ok$ok$$$$$^"},
        {111, "^Well$well$$$$$^windows$WINDOWS$^ok$ok$$$$$^", "^Well$well$$$$$^windows$window$^ok$ok$$$$$^"},
        {112, "^Well$well$$$$$^windows$WINDOWS$◆$$$$^ok$ok$$$$$^", "^Well$well$$$$$^windows$window$◆$$$$^ok$ok$$$$$^"},
        {113, "^Well$well$$$$$^Isn$Isn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Isn't$isn't$$$$$^ok$ok$$$$$^"},
        {114, "^Well$well$$$$$^Doesn$Doesn$$$$$^'^t$t$$$$$^ok$ok$$$$$^", "^Well$well$$$$$^Doesn't$doesn't$$$$$^ok$ok$$$$$^"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(TokenTable::apply(lessonOf(u8(r.english))), lessonOf(u8(r.expected))) << "rule " << r.rule;
}

TEST(TokenTable, RewritesOnATableOfSentences)
{
    struct Row {
        const char *what;
        // A complete lesson with its own stars and fields, unlike the English-only texts of the
        // test above.
        const char *lesson;
        const char *expected;
    };
    const Row rows[] = {
        {"symbols change in the English field only",
         "*^costs$cost$$$$$^ ^￥^5^#五元￥◆◆#0#0#记得带￥#*",
         "*^costs$cost$$$$$^ ^＄^5^#五元￥◆◆#0#0#记得带￥#*"},
        {"each record has its own English field",
         "*^￥^#￥#0#0#*^a$a$◆◆$$$$^#￥#0#0#￥*",
         "*^＄^#￥#0#0#*^a$a$◆$$$$^#￥#0#0#￥*"},
        {"a marked word stays split",
         "*^isn$isn$◆$$$$^'^t$t$$$$$^#不是#0#0*",
         "*^isn$isn$◆$$$$^'^t$t$$$$$^#不是#0#0*"},
        {"a word with a status field stays split",
         "*^don$don$$$1$$^'^t$t$$$$$^#不#0#0*",
         "*^don$don$$$1$$^'^t$t$$$$$^#不#0#0*"},
        {"two I've in a row: the repeated rule merges the second",
         "*^I$I$$$$$^'^ve$ve$$$$$^I$I$$$$$^'^ve$ve$$$$$^#x#0#0*",
         "*^I've$I've$$$$$^I've$I've$$$$$^#x#0#0*"},
        {"two don't in a row: the second stays split",
         "*^don$don$$$$$^'^t$t$$$$$^don$don$$$$$^'^t$t$$$$$^#x#0#0*",
         "*^don't$don't$$$$$^don$don$$$$$^'^t$t$$$$$^#x#0#0*"},
        {"a capital at the start of a sentence",
         "*^Isn$isn$$$$$^'^t$t$$$$$^ ^it$it$$$$$^?^#x#0#0*",
         "*^Isn't$isn't$$$$$^ ^it$it$$$$$^?^#x#0#0*"},
        {"three marks become two",
         "*^a$a$◆◆◆$$$$^#x#0#0*", "*^a$a$◆◆$$$$^#x#0#0*"},
        {"four marks become two",
         "*^a$a$◆◆◆◆$$$$^#x#0#0*", "*^a$a$◆◆$$$$^#x#0#0*"},
        {"another letter case is left alone",
         "*^ISN$ISN$$$$$^'^T$T$$$$$^^LESSON$lesson$◆$$$$^#x#0#0*",
         "*^ISN$ISN$$$$$^'^T$T$$$$$^^LESSON$lesson$◆$$$$^#x#0#0*"},
        {"a corrected word after another word keeps its separator",
         "*^in$in$$$$$^ltaly$ltaly$$$$$^#在意大利#0#0*",
         "*^in$in$$$$$^Italy$Italy$$$$$^#在意大利#0#0*"},
        {"Chinese question mark and full stop tokens",
         "*^Why$why$$$$$^？^No$no$$$$$^。^#为什么#0#0*",
         "*^Why$why$$$$$^?^No$no$$$$$^.^#为什么#0#0*"},
        {"a text without any find text passes unchanged",
         "*^The$the$$$$$^ ^cat$cat$◆$$$$^ ^sat$sit$$$$$^.^#猫坐着。#0.5#1.25#####|#####@#*",
         "*^The$the$$$$$^ ^cat$cat$◆$$$$^ ^sat$sit$$$$$^.^#猫坐着。#0.5#1.25#####|#####@#*"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(TokenTable::apply(u8(r.lesson)), u8(r.expected)) << r.what;
}

// Records that break the layout: every loop ends at the end of its field, record or text.
TEST(TokenTable, MalformedRecordsAndEmptyLessons)
{
    struct Row {
        const char *what;
        const char *lesson;
        const char *expected;
    };
    // Only text between two stars is a record, so a ￥ before the first star or after the last one
    // stays. Inside a record the English field runs to the first "#", or to the closing star if
    // there is none; that is why the ￥ at the end of the row without "#" changes. Rules for single
    // symbols and doubled marks work without any "^", while a contraction at the edge of a field
    // without its framing "^" is not merged.
    const Row rows[] = {
        {"empty text", "", ""},
        {"empty lesson", "*", "*"},
        {"empty sentence", "**", "**"},
        {"empty sentences among others", "*￥**￥*", "*＄**＄*"},
        {"no framing ^ at either end", "*isn$isn$$$$$^'^t$t$$$$$#x*", "*isn$isn$$$$$^'^t$t$$$$$#x*"},
        {"no leading ^", "*a$a$◆◆$$$$^#￥*", "*a$a$◆$$$$^#￥*"},
        {"no closing ^", "*^a$a$◆◆$$$$#￥*", "*^a$a$◆$$$$#￥*"},
        {"a record without # is all English field", "*^a$a$◆◆$$$$^￥*", "*^a$a$◆$$$$^＄*"},
        {"only ^", "*^*", "*^*"},
        {"only ^ and #", "*^#^#￥*", "*^#^#￥*"},
        {"only #", "*##*", "*##*"},
        {"an unclosed tail is no record", "*^￥^#x*￥◆◆", "*^＄^#x*￥◆◆"},
        {"text before the first * is no record", "￥*^￥^*", "￥*^＄^*"},
        {"a text without *", "^？^ ￥", "^?^ ￥"},
    };
    // The label is the only hint to the failing row when the texts are as short as "*" and "**".
    for (const Row &r : rows)
        EXPECT_EQ(TokenTable::apply(u8(r.lesson)), u8(r.expected)) << r.what;
}

// Every opening runs the table again over the text the last save wrote back.
TEST(TokenTable, ASecondOpeningChangesNothingMore)
{
    // Three records that together meet merges, a misspelling, Chinese punctuation, the yen sign,
    // the mark on Lesson, a corrected base form, three blanks and a doubled mark. The ￥ in their
    // Chinese and notes must survive both runs.
    const QString lesson = u8(
        "*^Well$well$$$$$^,^ ^I$I$$$$$^'^m$m$$$$$^ ^in$in$$$$$^ltaly$ltaly$$$$$^。^#好吧￥#0#1.5#######"
        "*^It$it$$$$$^ ^costs$cost$$$$$^ ^￥^5^？^#多少￥#1.5#3#笔记￥#*"
        "*^Lesson$lesson$◆$$$$^ ^tried$tri$$$$$^   ^a$a$◆◆$$$$^#第一课#3#4##*");
    const QString once = TokenTable::apply(lesson);
    // Without this check the next one would also pass for a lesson that meets no rule at all, and
    // would then prove nothing.
    EXPECT_NE(once, lesson);
    EXPECT_EQ(TokenTable::apply(once), once);
}

// The limit of the test above: a second run can still change a text that held more than two marks
// in a row. Each run replaces pairs once and does not look again at its own result, so four marks
// become two, then one. Code that compares a saved lesson with a newly opened one has to expect
// this.
TEST(TokenTable, ADoubledMarkLeftByOneOpeningCollapsesAtTheNext)
{
    const QString once = TokenTable::apply(u8("*^a$a$◆◆◆◆$$$$^#x*"));
    EXPECT_EQ(once, u8("*^a$a$◆◆$$$$^#x*"));
    EXPECT_EQ(TokenTable::apply(once), u8("*^a$a$◆$$$$^#x*"));
}

TEST(TokenTable, CutsIntoNormalisedRecordsAsALessonFilter)
{
    // split() takes the table as a function and returns records that are already rewritten. The
    // single star in the middle closes the first record and opens the second.
    const QStringList records = LessonFile::split(
        u8("*^I$I$$$$$^'^m$m$$$$$^ ^here$here$$$$$^#我在￥#0#1*^#x#0#0*"), TokenTable::apply);
    // Stops the test on a wrong count, because the lines below index both records and QStringList
    // does not allow an index past its end.
    ASSERT_EQ(records.size(), 2);
    // The input ends after the end time, with three "#"; split() appends the missing ones, so that
    // later fields can be read by position. The ￥ in the Chinese shows that the table keeps to the
    // English field here too.
    EXPECT_EQ(records[0], u8("^I'm$I'm$$$$$^ ^here$here$$$$$^#我在￥#0#1#############"));
    EXPECT_EQ(records[1], u8("^#x#0#0#############"));
    // A lone star and a null text both give an empty list, not a list with one empty record.
    EXPECT_TRUE(LessonFile::split(u8("*"), TokenTable::apply).isEmpty());
    EXPECT_TRUE(LessonFile::split(QString(), TokenTable::apply).isEmpty());
}

// Every rule run over the text, one after the other: what the table means, without
// passing over the rules a text cannot meet.
QString eachRuleInTurn(const QString &lessonText)
{
    // The result serves as the reference for apply(). It takes the rules as given and says nothing
    // about whether a find text is right; the fixed rows further up check that.
    QString text = lessonText;
    // The order of rules() is part of the result, since the output of one rule can be the find
    // text of a later one. Sorting or grouping the table may change lessons.
    for (const TokenTable::Rule &rule : TokenTable::rules())
        text = TokenTable::applyRule(std::move(text), rule);
    return text;
}

// Lessons pieced together from the rules' own find and replace texts, cut at random and
// mixed with tokens, fields and records, so that rules meet, follow and make each other's
// tokens (a merge that makes the next rule's token, a symbol rule that makes a "^").
TEST(TokenTable, PassingOverRulesChangesNoResult)
{
    // The basic set: a plain token, the separators of tokens, fields, records and parts of a word,
    // a tail with symbols that must stay, single symbols that can pair up by chance, and the first
    // and middle parts of a contraction. A random "#" or "*" moves the border of the English
    // field, so the same find text lands inside it in one lesson and outside in another.
    QStringList pieces = {u"^a$a$$$$$^"_qs, u"^"_qs, u"$"_qs, u"'"_qs, u" "_qs, u"#"_qs, u"*"_qs,
                          u8("#价格￥◆◆#0#1#"), u8("￥"), u8("◆"), u"^I$I$$$$$^"_qs, u"^'^"_qs};
    for (const TokenTable::Rule &rule : TokenTable::rules()) {
        // Replace texts go in as well, because the result of one rule may be just what another one
        // looks for.
        pieces << rule.find.toString() << rule.replace.toString();
        // Both halves are cut at the same index, so they join without gap or overlap for odd
        // lengths too: a text of 7 gives 3 and 4 characters. Drawn one after the other they form
        // the find text again; drawn apart they leave near misses that must not match.
        pieces << rule.find.left(rule.find.size() / 2).toString() << rule.find.mid(rule.find.size() / 2).toString();
        // A find text that an earlier rule makes: the doubled mark collapses into it.
        if (rule.find.contains(u8("◆")))
            pieces << rule.find.toString().replace(u8("◆"), u8("◆◆"));
    }
    // The fixed seed makes a failure repeatable with the same standard library. Another library
    // may draw other lessons, since the standard does not lay down how uniform_int_distribution
    // maps the numbers.
    std::mt19937 random(43);
    // Both bounds are inclusive, hence the minus one. The line has to follow the loop that fills
    // the list, or the later pieces would never be drawn.
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 40);
    // Counts the lessons the rules really changed; the check after the loop needs it.
    int changed = 0;
    for (int n = 0; n < 3000; ++n) {
        QString lesson = u"*"_qs;
        for (int k = length(random); k > 0; --k)
            lesson += pieces[piece(random)];
        // Closes the last record. Without it the text behind the last random star would be an
        // unclosed tail, which the table leaves alone.
        lesson += u'*';
        const QString expected = eachRuleInTurn(lesson);
        // The first mismatch ends the test and prints its lesson, which can then be copied into
        // one of the fixed tables. Going on could bury it under up to 3000 long messages.
        ASSERT_EQ(TokenTable::apply(lesson), expected) << qPrintable(lesson);
        // The comparison adds 1 or 0.
        changed += expected != lesson;
    }
    // More than a third of the lessons must have changed. If new pieces made matches rare, the
    // comparison above would pass on texts that no rule touches.
    EXPECT_GT(changed, 1000); // the lessons did meet the rules
}

// ---- loading

TEST(LessonText, ClosesTheTextAtItsLastStar)
{
    struct Row {
        const char *text;
        const char *closed;
    };
    // Cutting at the last star alone does not explain every row: "*a#b**\r" would keep both its
    // stars, yet the expected text has lost the last two characters. Always taking two characters
    // off would not do either: "*a#b*\n" would become "*a#b", where only the opening star is left
    // to cut at, and the record would be gone. A text without any star has no record and closes to
    // an empty text.
    const Row rows[] = {
        {"*a#b*", "*a#b*"},
        {"*a#b*\r\n", "*a#b*"},   // a plain-text save's line break: exactly two characters
        {"*a#b*\n", "*a#b*"},     // a single line break does not cost the last record
        {"*a#b**\r", "*a#b*"},    // the two characters go even when one is a "*"
        {"*a#b*xyz", "*a#b*"},    // a damaged ending loses only the unclosed tail
        {"*", "*"},
        {"*\r\n", "*"},
        {"", ""},
        {"x", ""},
        {"no records", ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(LessonText::closed(u8(r.text)), u8(r.closed)) << r.text;
}

// Adds nothing to the fixture and only gives these tests their own suite name. The helpers at(),
// root(), readBytes() and the write functions are inherited.
class LessonLoad : public DataFolderTest
{
};

TEST_F(LessonLoad, ReadsAPlainLessonAndCreatesItsWrongWordFile)
{
    writeCp936(u"Book/课本/3.dat"_qs, u8("*^I$I$$$$$^'^m$m$$$$$^#我￥#0#1*\r\n"));

    const LessonText::Loaded loaded = LessonText::load(u"课本"_qs, 3);
    EXPECT_TRUE(loaded.lessonRead);
    EXPECT_EQ(loaded.lastData, u8("*^I$I$$$$$^'^m$m$$$$$^#我￥#0#1*"));
    EXPECT_EQ(loaded.lessonData, u8("*^I'm$I'm$$$$$^#我￥#0#1*"));
    EXPECT_TRUE(loaded.wrongWordsOk);
    // There was no .wro file before the call. load() then reports success with "$" as the content
    // and has also written that to disk, so reading a lesson can create a file.
    EXPECT_EQ(loaded.wrongWords, u"$"_qs);
    EXPECT_EQ(readBytes(u"Book/课本/3.wro"_qs), QByteArray("$"));
}

// The counterpart of the test above: the lesson is written by LessonFile::save instead of as plain
// CP936 text, and the .wro file is already there. load() must accept both forms of lesson without
// being told which one it gets.
TEST_F(LessonLoad, ReadsAnRtfLessonAndAnExistingWrongWordFile)
{
    // The folder has to exist before the save below. Both steps are asserted, as a failed set-up
    // would otherwise look like a fault in load().
    ASSERT_TRUE(QDir().mkpath(at(u"Book/课本"_qs)));
    ASSERT_TRUE(LessonFile::save(at(u"Book/课本/1.dat"_qs), u8("*^a$a$◆◆$$$$^#甲◆◆#0#0*")));
    writeCp936(u"Book/课本/1.wro"_qs, u8("$apple$苹果"));

    const LessonText::Loaded loaded = LessonText::load(u"课本"_qs, 1);
    // The doubled mark in the English field is still in lastData and collapses only in lessonData,
    // while the one in the Chinese stays in both.
    EXPECT_EQ(loaded.lastData, u8("*^a$a$◆◆$$$$^#甲◆◆#0#0*"));
    EXPECT_EQ(loaded.lessonData, u8("*^a$a$◆$$$$^#甲◆◆#0#0*"));
    EXPECT_EQ(loaded.wrongWords, u8("$apple$苹果"));
    // Checks the bytes on disk as well as the returned text, since an existing word list must not
    // be replaced by the "$" of a new one.
    EXPECT_EQ(readBytes(u"Book/课本/1.wro"_qs), TextCodec::encodeCp936(u8("$apple$苹果")));
}

// lessonRead alone tells the two cases apart: an existing file of zero bytes counts as read, a
// missing one does not. The data is empty in both, so a caller that tests only the text cannot
// tell an empty lesson from a failed read.
TEST_F(LessonLoad, AnEmptyOrMissingLessonHasNoSentences)
{
    writeBytes(u"Book/课本/2.dat"_qs, QByteArray());
    const LessonText::Loaded empty = LessonText::load(u"课本"_qs, 2);
    EXPECT_TRUE(empty.lessonRead);
    EXPECT_TRUE(empty.lessonData.isEmpty());
    EXPECT_TRUE(LessonFile::split(empty.lessonData, TokenTable::apply).isEmpty());

    // Lesson 9 is never written, so there is no file to open.
    const LessonText::Loaded missing = LessonText::load(u"课本"_qs, 9);
    EXPECT_FALSE(missing.lessonRead);
    EXPECT_TRUE(missing.lessonData.isEmpty());
    EXPECT_TRUE(missing.lastData.isEmpty());
}

// The title is refused before the disk is used, and both results report failure, including the
// word file that load() creates for an accepted title.
TEST_F(LessonLoad, AnUnsafeBookTitleTouchesNothing)
{
    const LessonText::Loaded loaded = LessonText::load(u"../课本"_qs, 1);
    EXPECT_FALSE(loaded.lessonRead);
    EXPECT_FALSE(loaded.wrongWordsOk);
    // The root must still be empty, without even a Book folder. A file written through
    // "Book/../课本" would end up directly below the root and so appear in this listing. The check
    // relies on the fixture starting with an empty folder.
    EXPECT_TRUE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A notebook lesson without a file is no error: the buffer is then a lone star, which split()
// turns into no records. Unlike the word file in the tests above, the lesson file is not created
// by asking for it.
TEST_F(LessonLoad, NotebookBuffer)
{
    // Starts as false so that the first check proves the call set it. It is not reset before the
    // second call, so the last check only shows that this call did not set it to false.
    bool ok = false;
    EXPECT_EQ(LessonText::notebookBuffer(4, &ok), u"*"_qs);
    EXPECT_TRUE(ok);
    // Has to come before the write below, which creates this very file.
    EXPECT_FALSE(QFileInfo::exists(at(u8("Book/我的笔记本/4.dat"))));

    writeCp936(u8("Book/我的笔记本/4.dat"), u8("*^x^#笔记#0#0*"));
    // The stored text, already closed by its last star, comes back unchanged.
    EXPECT_EQ(LessonText::notebookBuffer(4, &ok), u8("*^x^#笔记#0#0*"));
    EXPECT_TRUE(ok);
}

} // namespace
