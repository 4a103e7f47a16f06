// RecallRules: variants, help lines, the show-all steps and the reveal covers.
#include "exercises/recall_rules.h"

namespace RecallRules {

// The match is on the exact text, so an empty string or "01" gives nullopt. The fallback is left
// to the caller; helpLine takes BySound.
std::optional<Variant> variant(const QString &tm27)
{
    if (tm27 == u"0")
        return Variant::BySound;
    if (tm27 == u"1")
        return Variant::ByCues;
    if (tm27 == u"2")
        return Variant::ListenTranslate;
    return std::nullopt;
}

QString helpLine(const QString &tm27)
{
    switch (variant(tm27).value_or(Variant::BySound)) {
    case Variant::ByCues: return QStringLiteral("单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示");
    case Variant::ListenTranslate: return QStringLiteral("听句子读音选择正确的译文");
    case Variant::BySound: break;
    }
    return QStringLiteral("鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词");
}

VariantItems itemsOf(Variant variant)
{
    const bool bySound = variant == Variant::BySound;
    const bool listen = variant == Variant::ListenTranslate;
    // The values fill the struct by position, so their order must follow the fields of
    // VariantItems. ByCues gives {false, true, false, false, true}.
    return VariantItems{bySound, !listen, listen, listen, !listen};
}

ShowAllStep showAllStep(bool anyMasked, bool chineseShown)
{
    // Masked words win whatever chineseShown says: with the translation already up, one click
    // reveals the words and the next advances.
    if (anyMasked)
        return ShowAllStep::RevealWords;
    return chineseShown ? ShowAllStep::Advance : ShowAllStep::ShowChinese;
}

QString showAllPrompt(ShowAllStep step, double clickChineseCheck)
{
    const QString next = QStringLiteral("继续点击“全显”按钮可以进入下一句");
    switch (step) {
    case ShowAllStep::RevealWords:
        return clickChineseCheck == 0 ? QStringLiteral("继续点击“全显”按钮可以显示中文") : next;
    case ShowAllStep::ShowChinese: return next;
    case ShowAllStep::Advance: break;
    }
    return QString();
}

QString allShownPrompt()
{
    return QStringLiteral("点击页面空白处可以进入下一句");
}

std::optional<Cover> cover(const QString &clickMode)
{
    if (clickMode == u"1")
        return Cover{false, true};
    if (clickMode == u"2")
        return Cover{true, false};
    if (clickMode == u"3")
        return Cover{true, true};
    return std::nullopt;
}

// Items and modes are numbered differently ("1", "2", "3" give 1, 0, 2), so the index can't be had
// by subtracting one.
int checkedCoverItem(const QString &clickMode)
{
    if (clickMode == u"1")
        return 1;
    if (clickMode == u"2")
        return 0;
    if (clickMode == u"3")
        return 2;
    return -1;
}

qint64 storedCoverColour(qint64 chosen)
{
    // The mask compares the low 24 bits alone, so 0xFF000000 also counts as black; other values
    // come back with their high bits untouched.
    return (chosen & 0xFFFFFF) == 0 ? 0x010101 : chosen;
}

bool hoverTakesFocus(int moves)
{
    return moves < 5;
}

} // namespace RecallRules
