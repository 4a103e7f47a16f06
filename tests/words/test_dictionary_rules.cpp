// The rules of entry edits, the online query addresses and the cut of a built-in entry.
#include "words/builtin_entry.h"
#include "words/entry_edit_rules.h"
#include "words/online_lookup.h"
#include "words/word_dictionary.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

} // namespace

TEST(EntryEditRules, TypedTextKeepsTheDictionaryAndRecordFormatsWhole)
{
    struct Case
    {
        const char *typed;
        const char *meaning;    // typedMeaning
        const char *dictionary; // forDictionary (phonetic, headword)
    };
    const Case cases[] = {
        {"n. 苹果\r\n树", "n. 苹果 树", "n. 苹果 树"},
        {"a； b", "a；b", "a； b"},
        {"a；  b", "a； b", "a；  b"},   // only the blank right after the semicolon goes
        {"a; b", "a; b", "a; b"},         // an ASCII semicolon keeps its blank
        {"一\n二\r三", "一 二 三", "一 二 三"},
        {"$x[y]z#^", "＄x［y］z＃＾", "＄x［y］z＃＾"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EntryEditRules::typedMeaning(u8(c.typed)), u8(c.meaning)) << c.typed;
        EXPECT_EQ(EntryEditRules::forDictionary(u8(c.typed)), u8(c.dictionary)) << c.typed;
    }
}

TEST(EntryEditRules, EveryWholeEntryEqualToTheCardsChanges)
{
    struct Case
    {
        const char *before;
        const char *after;
        int changed;
    };
    // The card shows go[gəʊ]去; it becomes go[gəʊ]走.
    const Case cases[] = {
        {"$go[gəʊ]去$go[gəʊ]去$", "$go[gəʊ]走$go[gəʊ]走$", 2},        // neighbouring copies
        {"$go[gəʊ]去$run[]跑$go[gəʊ]去$", "$go[gəʊ]走$run[]跑$go[gəʊ]走$", 2},
        {"$Go[gəʊ]去$go[gəʊ]去了$", "$Go[gəʊ]去$go[gəʊ]去了$", 0},   // letter case and whole entries count
        {"$ago[gəʊ]去$", "$ago[gəʊ]去$", 0},
        {"$go[gəʊ]去", "$go[gəʊ]去", 0},                             // no closing "$": no entry
        {"", "", 0},
    };
    for (const Case &c : cases) {
        WordDictionaryText d(u8(c.before));
        d.find(QStringLiteral("run"));
        EXPECT_EQ(d.replaceEntries(u8("go[gəʊ]去"), u8("go[gəʊ]走")), c.changed) << c.before;
        EXPECT_EQ(d.text(), u8(c.after));
    }
    // The index follows the change.
    WordDictionaryText d(u8("$go[gəʊ]去$run[]跑$"));
    ASSERT_EQ(d.find(QStringLiteral("run")), 10);
    d.replaceEntries(u8("go[gəʊ]去"), u8("go[gəʊ]去了"));
    EXPECT_EQ(d.find(QStringLiteral("run")), 11);
}

TEST(EntryEditRules, AHeadwordChangeRelinksEveryTokenOfThatHeadwordOnly)
{
    const QString record = u8("^Go$go$^ $ $^went$go$◆^ $ $^gone$gone$^#去，去了#1.5#3##80#|");
    const QString relinked = EntryEditRules::relinkHeadword(record, QStringLiteral("go"), QStringLiteral("walk"));
    EXPECT_EQ(relinked, u8("^Go$walk$^ $ $^went$walk$◆^ $ $^gone$gone$^#去，去了#1.5#3##80#|"));
    // A heading that no token carries, or carries in another letter case, changes nothing.
    EXPECT_EQ(EntryEditRules::relinkHeadword(record, QStringLiteral("Go"), QStringLiteral("walk")), record);
    // The surface form and the Chinese are no headword.
    EXPECT_EQ(EntryEditRules::relinkHeadword(record, QStringLiteral("went"), QStringLiteral("walk")), record);
    EXPECT_EQ(EntryEditRules::relinkHeadword(record, u8("去，去了"), QStringLiteral("walk")), record);
}

TEST(OnlineLookup, TheWordIsOneEncodedPathSegmentOrQueryValue)
{
    struct Case
    {
        int dicIndex;
        const char *word;
        const char *address;
    };
    const Case cases[] = {
        {0, "go", "https://www.iciba.com/go"},
        {0, "", "https://www.iciba.com/"},
        {0, "你好", "https://www.iciba.com/%E4%BD%A0%E5%A5%BD"},
        {1, "take off", "https://dict.youdao.com/search?q=take%20off&keyfrom=dict.index"},
        {1, "R&D", "https://dict.youdao.com/search?q=R%26D&keyfrom=dict.index"},
        {2, "café", "https://dict.cn/caf%C3%A9"},
        {2, "a/b?c#d", "https://dict.cn/a%2Fb%3Fc%23d"},
        {2, "well-known", "https://dict.cn/well-known"},
        {3, "C# sharp", "https://cn.bing.com/dict/search?q=C%23%20sharp&go=&qs=bs&form=CM"},
        {3, "Go", "https://cn.bing.com/dict/search?q=Go&go=&qs=bs&form=CM"},
    };
    for (const Case &c : cases) {
        const QUrl url = OnlineLookup::address(c.dicIndex, u8(c.word));
        ASSERT_TRUE(url.isValid()) << c.word;
        EXPECT_EQ(url.toEncoded(), QByteArray(c.address)) << c.word;
        if (c.dicIndex == 1 || c.dicIndex == 3) {
            // The word comes back whole as the value of q; nothing of it became a key.
            EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), u8(c.word));
        } else {
            EXPECT_EQ(url.path(QUrl::FullyDecoded), u'/' + u8(c.word));
            EXPECT_FALSE(url.hasQuery() || url.hasFragment()) << c.word;
        }
    }
    for (int outside : {-1, 4, 9})
        EXPECT_FALSE(OnlineLookup::address(outside, QStringLiteral("go")).isValid());
}

TEST(BuiltinEntry, TheBlockIsFoundByItsExactHeadword)
{
    const QString file = u8("<单词块>\n<单词><![CDATA[look]]></单词>A\n</单词块>\n"
                            "<单词块>\n<单词><![CDATA[look after]]></单词>B\n</单词块>\n");
    struct Case
    {
        const char *word;
        const char *block;
    };
    const Case cases[] = {
        {"look after", "look after]]></单词>B\n"},
        {"look", "look]]></单词>A\n"},
        {"Look", "<单词块>\n<单词><![CDATA[look]]></单词>A\n"}, // case counts: the first block
        {"", "<单词块>\n<单词><![CDATA[look]]></单词>A\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BuiltinEntry::cut(file, u8(c.word)), u8(c.block)) << c.word;
    // Without a closing tag after the headword the whole text stays.
    const QString open = u8("<单词><![CDATA[go]]></单词>去");
    EXPECT_EQ(BuiltinEntry::cut(open, QStringLiteral("go")), open);
}
