// DictationPrompts: the wording of the sentence-complete prompts.
#include "exercises/dictation_prompts.h"

namespace DictationPrompts {

namespace {

// Chooses and assembles the prompt shown when a dictation sentence is complete. An input code and
// the panel select one Wording through wording(); completion() then returns its full text for a
// further sentence, or joins head, action and tail for the last one. rewriteSuffix() is separate,
// and its text starts with a comma so that it can follow a finished prompt directly.
struct Wording
{
    const char16_t *more; // more sentences follow
    const char16_t *head; // last sentence: head, the action, tail
    const char16_t *tail;
};

// Serves both as the entry for code 2 and as the fallback for codes outside the table.
constexpr Wording Typed{u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
                        u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"};

// Codes 1 to 11 of the free spelling; the word-order dictation words 6 and 7 differently.
constexpr Wording FreeSpelling[] = {
    {u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
    Typed,
    {u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
    {u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
     u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
    {u"句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击拼写框将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
    {u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
    {u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
};

// Same text as code 9 of the free spelling, whose own code 6 names the spelling box instead.
constexpr Wording WordOrder6{u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
                             u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"};
constexpr Wording WordOrder7{u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子",
                             u"句子填写完成，当前句为最后一句，继续按F8键将", u"，按F12键可以重做"};

// The two word-order cases must be tested before the table, because 6 and 7 also lie in its range.
// The reference returned stays valid, as every Wording here is a constant at namespace scope.
const Wording &wording(Panel panel, int code)
{
    if (panel == Panel::WordOrder && code == 6)
        return WordOrder6;
    if (panel == Panel::WordOrder && code == 7)
        return WordOrder7;
    // Codes start at 1 and the array at 0, so the order of the entries is the numbering: code 11
    // reads index 10, while 0 or 12 falls through to Typed.
    if (code >= 1 && code <= 11)
        return FreeSpelling[code - 1];
    return Typed;
}

} // namespace

QString completion(Panel panel, int code, bool lastSentence, const QString &lastSenAction)
{
    const Wording &w = wording(panel, code);
    if (!lastSentence)
        return QString::fromUtf16(w.more);
    // With code 2 and "返回首句" the end reads "按空格键将返回首句，按F12键可以重做".
    return QString::fromUtf16(w.head) + lastSenAction + QString::fromUtf16(w.tail);
}

QString rewriteSuffix(const QString &wrongSlots)
{
    // The whole string is compared: a lone "*" gives no suffix, any other text does.
    return wrongSlots == QLatin1String("*") ? QString() : QStringLiteral("，按W键重写错词");
}

} // namespace DictationPrompts
