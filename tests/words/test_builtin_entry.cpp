// The built-in dictionary entry renderer on a small entry of our own.
#include "words/builtin_entry.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

// The block of "look after" as FindDic cuts it out of its file: from the headword on.
QString lookAfter()
{
    // The block opens in the middle of a tag because the cut starts at the headword. The entry
    // also carries inline markers such as &I{her} and &D, and two empty strings that make a run of
    // blank lines before the idiom section.
    const QStringList lines = {
        u8("look after]]></单词>"),
        u8("<单词原型><![CDATA[look after]]></单词原型>"),
        u8("<单词音标>"),
        u8("<词典音标><![CDATA[lʊk ˈɑːftə]]></词典音标>"),
        u8("</单词音标>"),
        u8("<单词解释块>"),
        u8("<单词项>"),
        u8("<单词词性><![CDATA[v.]]></单词词性>"),
        u8("<基本词义>"),
        u8("<解释项><![CDATA[照顾]]></解释项>"),
        u8("<解释项><![CDATA[看]]></解释项>"),
        u8("</基本词义>"),
        u8("<例句>"),
        u8("<例句原型><![CDATA[She looks after (&I{her}) mother&D.]]></例句原型>"),
        u8("<例句解释><![CDATA[她照顾&B母亲[&X{妈妈}]。]]></例句解释>"),
        u8("</例句>"),
        u8("</单词项>"),
        u8("</单词解释块>"),
        QString(),
        QString(),
        u8("<习惯用语>"),
        u8("<预解释><![CDATA[look after oneself]]></预解释>"),
        u8("</习惯用语>"),
    };
    return lines.join(u'\n');
}

// The look of the character at `at`, none for the box's own.
std::optional<BuiltinEntry::Style> lookAt(const BuiltinEntry::Rendered &r, qsizetype at)
{
    for (const BuiltinEntry::Run &run : r.runs) {
        // The range is half open: a run with start 1 and length 10 covers positions 1 to 10, and
        // position 11 belongs to the next run or to none. The first run that covers the position
        // decides.
        if (at >= run.start && at < run.start + run.length)
            return r.styles.at(run.style);
    }
    return std::nullopt;
}

// The look of all of `text` (its first occurrence), which must be one look.
std::optional<BuiltinEntry::Style> lookOf(const BuiltinEntry::Rendered &r, const QString &text)
{
    const qsizetype at = r.text.indexOf(text);
    // ASSERT_GE would not compile here, since it returns without a value. After a failed search
    // `at` is -1 and the rest still runs.
    EXPECT_GE(at, 0) << text.toStdString();
    const std::optional<BuiltinEntry::Style> first = lookAt(r, at);
    // A gap inside the text or a second style fails at its own index. Text with no look at all
    // passes the loop and yields none.
    for (qsizetype i = at; i < at + text.size(); ++i)
        EXPECT_EQ(lookAt(r, i), first) << text.toStdString() << " at " << i;
    return first;
}

BuiltinEntry::Style style(const char *font, double size, bool bold, bool italic, unsigned color)
{
    // The values are filled in by position, so exchanging bold and italic would still compile.
    return {u8(font), size, bold, italic, color};
}

} // namespace

TEST(BuiltinEntry, AnEntryShowsItsFieldsInTheirLooksWithoutTags)
{
    // Paragraphs are numbered from 0, and the leading line feed makes paragraph 0 empty. The title
    // is therefore 1, the phonetic 3, "v." 5 and the definitions 7 and 8.
    const BuiltinEntry::Rendered r = BuiltinEntry::render(lookAfter(), {});
    // The head goes up to the line feed before the title; tags and markers go; runs of
    // empty lines close up to one empty line.
    EXPECT_EQ(r.text, u8("\nlook after\n\n[lʊk ˈɑːftə]\n\nv.\n\n照顾\n看\n\n"
                         "She looks after （her） mother.\n她照顾母亲[妈妈]。\n\n<习惯用语>\nlook after oneself\n"));
    EXPECT_EQ(lookOf(r, u8("look after")), style("Arial", 10.5, true, false, 0));
    EXPECT_EQ(lookOf(r, u8("lʊk ˈɑːftə")), style("Phonetic Plain", 9, false, false, 0));
    // The source value has no brackets. They are added around it in the text, and its run must
    // start and end inside them.
    EXPECT_EQ(lookAt(r, r.text.indexOf(u'[')), std::nullopt) << "the brackets keep the box's own font";
    EXPECT_EQ(lookAt(r, r.text.indexOf(u']')), std::nullopt);
    EXPECT_EQ(lookOf(r, u8("v.")), style("", 9, false, true, 0));
    EXPECT_EQ(lookOf(r, u8("照顾")), style("", 9, true, false, 0));
    EXPECT_EQ(lookOf(r, u8("看")), style("", 9, true, false, 0));
    // One look over the whole sentence shows that the run was measured after the markers went and
    // the parentheses round "her" became full-width.
    EXPECT_EQ(lookOf(r, u8("She looks after （her） mother.")), style("Arial", 10.5, false, false, 0x636363));
    EXPECT_EQ(lookOf(r, u8("她照顾母亲[妈妈]。")), style("", 10.5, false, false, 0x636363));
    EXPECT_EQ(lookOf(r, u8("<习惯用语>")), style("仿宋", 9, true, true, 0x3c3c3c));
    EXPECT_EQ(lookOf(r, u8("look after oneself")), style("", 9, true, false, 0));
    // The position found is the line feed right after the translation, so this checks that the
    // grey run ends with the sentence.
    EXPECT_EQ(lookAt(r, r.text.indexOf(u8("\n\n<习惯用语>"))), std::nullopt);
    // The title and both one-character definitions are bulleted paragraphs.
    EXPECT_EQ(r.bulletParagraphs, (QList<int>{1, 7, 8}));
}

TEST(BuiltinEntry, WithYaHeiDefinitionsAndTranslationsTakeItAtTheScale)
{
    const BuiltinEntry::Rendered r = BuiltinEntry::render(lookAfter(), {0.8, 1});
    // Definitions change their base size from 9 to 10.5 along with the font, giving 8.4 at scale
    // 0.8. The word class below keeps its font and base size, giving 7.2.
    EXPECT_EQ(lookOf(r, u8("照顾")), style("微软雅黑", 10.5 * 0.8, true, false, 0));
    EXPECT_EQ(lookOf(r, u8("她照顾母亲[妈妈]。")), style("微软雅黑", 10.5 * 0.8, false, false, 0x636363));
    EXPECT_EQ(lookOf(r, u8("v.")), style("", 9 * 0.8, false, true, 0));
}

TEST(BuiltinEntry, AnExampleWithoutTranslationLeavesTheNextOneToItsTurn)
{
    const QString entry = u8("<单词原型><![CDATA[go]]></单词原型>\n"
                             "<例句原型><![CDATA[one]]></例句原型>\n"
                             "<例句原型><![CDATA[two]]></例句原型>\n"
                             "<例句解释><![CDATA[二]]></例句解释>\n"
                             "<解释项><![CDATA[去]]></解释项>");
    const BuiltinEntry::Rendered r = BuiltinEntry::render(entry, {});
    EXPECT_EQ(r.text, u8("go\none\ntwo\n二\n去"));
    const BuiltinEntry::Style grey = style("Arial", 10.5, false, false, 0x636363);
    EXPECT_EQ(lookOf(r, u8("one")), grey);
    // "one" is paired with the next translation found, 二, and the search resumes behind it. "two"
    // lies before that point, so it loses its tags but gets no look.
    EXPECT_EQ(lookAt(r, r.text.indexOf(u8("two"))), std::nullopt) << "the scan went on after 二";
    EXPECT_EQ(lookOf(r, u8("二")), style("", 10.5, false, false, 0x636363));
    EXPECT_EQ(r.bulletParagraphs, (QList<int>{0, 4}));
}

TEST(BuiltinEntry, ALongEntryIsCutBackToItsLastWholeWordItem)
{
    // A title line and one definition item per line: `lineFeeds` line feeds in all.
    const auto entry = [](int lineFeeds) {
        // The title line adds no line feed of its own; each item adds the one before it, so item
        // d%1 follows line feed number %1 + 1.
        QStringList lines{u8("<单词原型><![CDATA[go]]></单词原型>")};
        for (int i = 0; i < lineFeeds; ++i)
            lines << u8("<单词项><解释项><![CDATA[d%1]]></解释项></单词项>").arg(i);
        return lines.join(u'\n');
    };
    const BuiltinEntry::Rendered whole = BuiltinEntry::render(entry(101), {});
    EXPECT_TRUE(whole.text.endsWith(u8("\nd100")));
    // With 101 line feeds the entry stays whole up to d100. One more drops both d101 and d100,
    // leaving 100 line feeds.
    const BuiltinEntry::Rendered cut = BuiltinEntry::render(entry(102), {});
    EXPECT_TRUE(cut.text.endsWith(u8("\nd99"))) << cut.text.right(20).toStdString();
    EXPECT_FALSE(cut.text.contains(u8("d100")));
    EXPECT_EQ(lookOf(cut, u8("d99")), style("", 9, true, false, 0));
}

TEST(BuiltinEntry, AValueWithoutItsClosingMarkerStaysAsItIs)
{
    const QString entry = u8("<单词原型><![CDATA[go]]></单词原型>\n<解释项><![CDATA[去\n<未知>x</未知>");
    const BuiltinEntry::Rendered r = BuiltinEntry::render(entry, {});
    // The opening tag and marker of the unclosed value still go, and only its look is withheld.
    // The unknown tag stays in the text, unlike the known ones.
    EXPECT_EQ(r.text, u8("go\n去\n<未知>x</未知>"));
    EXPECT_EQ(lookAt(r, r.text.indexOf(u8("去"))), std::nullopt);
    EXPECT_EQ(lookAt(r, r.text.indexOf(u8("<未知>"))), std::nullopt);
}
