// The word card's text rules: how a phrase is cut into its parts and which name the
// inflection row gives the form a word was met in.
#include "wordcard/card_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(CardRules, PhrasesAreCutAtTheirSeparatorIntoTwoOrThreeParts)
{
    struct Case
    {
        QString headword;
        QString separator; // as the card chooses it
        QStringList parts;
        int pos1, pos2;
    };
    const Case cases[] = {
        {u"look after"_s, u" "_s, {u"look"_s, u"after"_s}, 5, 0},
        {u"well-known fact"_s, u"-"_s, {u"well"_s, u"known fact"_s}, 5, 0}, // a dash wins over a blank
        {u"a b c d"_s, u" "_s, {u"a"_s, u"b"_s, u"c d"_s}, 2, 4},
        {u"good"_s, QString(), {}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.headword.toStdString());
        EXPECT_EQ(CardRules::cutChar(c.headword), c.separator);
        int pos1 = -1, pos2 = -1;
        EXPECT_EQ(CardRules::cutPhrase(c.headword, c.separator, &pos1, &pos2), c.parts);
        EXPECT_EQ(pos1, c.pos1);
        EXPECT_EQ(pos2, c.pos2);
    }
    // A separator kept from an earlier phrase does not make a single word a phrase.
    EXPECT_TRUE(CardRules::cutPhrase(u"good"_s, u"-"_s).isEmpty());
}

TEST(CardRules, TheInflectionNameFollowsTheSuffixTestsInTheirOrder)
{
    struct Case
    {
        QString surface, meaning, name;
    };
    const Case cases[] = {
        {u"Played"_s, u"v.玩"_s, u"过去式/过去式分词"_s},
        {u"PLAYED"_s, u"v.玩"_s, QString()}, // the suffix tests are case-sensitive
        {u"uses"_s, u"v.使用；n.用途"_s, u"第三人称单数/复数"_s},
        {u"uses"_s, u"n.用途"_s, u"复数"_s},
        {u"uses"_s, u"adv.n.用"_s, u"复数/第三人称单数"_s}, // "adv." holds a "v"
        {u"plays"_s, u"v.玩"_s, u"第三人称单数"_s},
        {u"bigger"_s, u"adj.大的"_s, u"比较级"_s},
        {u"biggest"_s, u"adj.大的"_s, u"最高级"_s},
        {u"singing"_s, u"v.唱"_s, u"现在分词"_s},
        {u"leader"_s, u"v.领导"_s, u"比较级"_s},
        {u"went"_s, u"v.去"_s, QString()},
        {u"played games"_s, u"v.玩"_s, u"第三人称单数"_s}, // "d " applies, then the final "s"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.surface.toStdString());
        EXPECT_EQ(CardRules::inflectionName(c.surface, c.meaning), c.name);
    }
}

} // namespace
