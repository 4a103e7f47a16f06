// The rules of listening recall and of the English-Chinese reveal on tables: the variant of
// TM27 with its help line and what it shows, the steps and prompts of "全显", the covers of
// each reveal mode with their menu item, and the stored form of a cover colour.
#include "exercises/recall_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace RecallRules;

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(RecallRules, VariantHelpLineAndShownItems)
{
    struct Case
    {
        const char *tm27;
        std::optional<Variant> variant;
        const char *help;
    };
    const char *bySound = "鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词";
    const Case cases[] = {
        {"0", Variant::BySound, bySound},
        {"1", Variant::ByCues, "单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"},
        {"2", Variant::ListenTranslate, "听句子读音选择正确的译文"},
        // A damaged or empty setting: no variant for the menus, the "0" help line.
        {"", std::nullopt, bySound},
        {"3", std::nullopt, bySound},
        {" 1", std::nullopt, bySound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tm27);
        EXPECT_EQ(variant(u8(c.tm27)), c.variant);
        EXPECT_EQ(helpLine(u8(c.tm27)), u8(c.help));
    }

    struct Items
    {
        Variant variant;
        bool wordLoop, levelAndChinese, scores, listenPanel, resetButton;
    };
    const Items items[] = {
        {Variant::BySound, true, true, false, false, true},
        {Variant::ByCues, false, true, false, false, true},
        {Variant::ListenTranslate, false, false, true, true, false},
    };
    for (const Items &row : items) {
        SCOPED_TRACE(int(row.variant));
        const VariantItems shown = itemsOf(row.variant);
        EXPECT_EQ(shown.wordLoop, row.wordLoop);
        EXPECT_EQ(shown.levelAndChinese, row.levelAndChinese);
        EXPECT_EQ(shown.scores, row.scores);
        EXPECT_EQ(shown.listenPanel, row.listenPanel);
        EXPECT_EQ(shown.resetButton, row.resetButton);
    }
}

TEST(RecallRules, ShowAllStepsAndTheirPrompts)
{
    struct Case
    {
        bool anyMasked;
        bool chineseShown;
        double clickChineseCheck;
        ShowAllStep step;
        const char *prompt;
    };
    const Case cases[] = {
        // Words first, whatever the translation does; the prompt tells what comes next.
        {true, false, 0, ShowAllStep::RevealWords, "继续点击“全显”按钮可以显示中文"},
        {true, true, 1, ShowAllStep::RevealWords, "继续点击“全显”按钮可以进入下一句"},
        {true, true, 0, ShowAllStep::RevealWords, "继续点击“全显”按钮可以显示中文"},
        {false, false, 0, ShowAllStep::ShowChinese, "继续点击“全显”按钮可以进入下一句"},
        {false, false, 1, ShowAllStep::ShowChinese, "继续点击“全显”按钮可以进入下一句"},
        {false, true, 0, ShowAllStep::Advance, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.anyMasked << c.chineseShown << c.clickChineseCheck);
        const ShowAllStep step = showAllStep(c.anyMasked, c.chineseShown);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(showAllPrompt(step, c.clickChineseCheck), u8(c.prompt));
    }
    EXPECT_EQ(allShownPrompt(), u8("点击页面空白处可以进入下一句"));
}

TEST(RecallRules, RevealCoversAndTheirMenuItem)
{
    struct Case
    {
        const char *clickMode;
        std::optional<std::pair<bool, bool>> cover; // English, Chinese
        int item;                                   // RSW index checked
    };
    const Case cases[] = {
        {"1", std::pair{false, true}, 1},
        {"2", std::pair{true, false}, 0},
        {"3", std::pair{true, true}, 2},
        {"0", std::nullopt, -1},
        {"", std::nullopt, -1},
        {"12", std::nullopt, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clickMode);
        const std::optional<Cover> got = cover(u8(c.clickMode));
        ASSERT_EQ(got.has_value(), c.cover.has_value());
        if (got) {
            EXPECT_EQ(got->english, c.cover->first);
            EXPECT_EQ(got->chinese, c.cover->second);
        }
        EXPECT_EQ(checkedCoverItem(u8(c.clickMode)), c.item);
    }
}

TEST(RecallRules, StoredCoverColour)
{
    // Colours are 0xBBGGRR: only pure black changes.
    const std::pair<qint64, qint64> colours[] = {
        {0x000000, 0x010101}, {0x010101, 0x010101}, {0xFF0000, 0xFF0000}, {0x0000FF, 0x0000FF}, {0xFFFFFF, 0xFFFFFF}};
    for (const auto &[chosen, stored] : colours)
        EXPECT_EQ(storedCoverColour(chosen), stored) << std::hex << chosen;
}

} // namespace
