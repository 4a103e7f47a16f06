// RecallRules: the rules of the listening-recall panel (study mode 8) and of the
// English-Chinese reveal (study mode 3) that need no widgets: the variant of TM27 and what
// it shows, the help line, the steps of the show-all button, the covers of each reveal
// mode and the stored form of a chosen cover colour.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace RecallRules {

// The variant of the recall panel, the setting slot TM27.
enum class Variant {
    BySound = 0,         // "0": hover reads a word, a click shows it, another its meaning
    ByCues = 1,          // "1": clicks toggle words, a double click the sentence, hints
    ListenTranslate = 2, // "2": the four translations of the listen-translate choice
};

// The variant TM27 names; none for any other text.
std::optional<Variant> variant(const QString &tm27);

// The help line Label1(41) for TM27; any value other than "1" and "2" reads as "0".
QString helpLine(const QString &tm27);

// What a variant shows of the settings menu "句子回想设置" and of the panel.
struct VariantItems
{
    bool wordLoop;         // "循环复读单词" and "复读间隔"
    bool levelAndChinese;  // "提示单词级别" and "显示中文"
    bool scores;           // "查看成绩"
    bool listenPanel;      // the listen-translate panel SoundChineseModePicture
    bool resetButton;      // ClickWordModeCommand(4) "重置"
};
VariantItems itemsOf(Variant variant);

// One click on "全显": what it does, by whether a word is still masked and whether the
// translation is shown.
enum class ShowAllStep {
    RevealWords, // every word shown; the translation waits for the next click
    ShowChinese, // the translation shown
    Advance,     // on to the next sentence
};
ShowAllStep showAllStep(bool anyMasked, bool chineseShown);

// The prompt of the box Picture7(57) after the step; ClickChineseCheck 0 is the translation
// hidden by default. Empty for Advance (the next sentence resets the panel).
QString showAllPrompt(ShowAllStep step, double clickChineseCheck);

// The prompt once every word is shown by clicks or by the whole-sentence toggle.
QString allShownPrompt();

// --- English-Chinese reveal -----------------------------------------------------------------

// Which lines of every row a reveal mode (ClickMode) covers.
struct Cover
{
    bool english;
    bool chinese;
};
// "1" Chinese, "2" English, "3" both; none for any other value (no row changes).
std::optional<Cover> cover(const QString &clickMode);

// The item of the menu "英汉互译设置" checked for ClickMode: RSW(1) for "1", RSW(0) for
// "2", RSW(2) for "3"; -1 for any other value.
int checkedCoverItem(const QString &clickMode);

// A chosen cover colour (0xBBGGRR) as it is stored: pure black becomes RGB(1, 1, 1), so a
// covered item never reads as black text.
qint64 storedCoverColour(qint64 chosen);

// Whether the n-th mouse move over the text-recall panel since the pointer was over the
// book tree gives the focus back to the panel (the first four do).
bool hoverTakesFocus(int moves);

} // namespace RecallRules
