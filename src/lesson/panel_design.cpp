// PanelDesign: the design tables of the study panels.
#include "lesson/panel_design.h"

namespace PanelDesign {

namespace {

// The row of sentence buttons at the foot of a panel.
constexpr int ButtonTop = 6420;
constexpr int ButtonHeight = 450;
constexpr int ButtonWidth = 1200;
constexpr QRect button(int slot, int width = ButtonWidth)
{
    return QRect(390 + slot * 1310, ButtonTop, width, ButtonHeight);
}
// A place in the row above the foot row, over slot `slot`: inside the panel's frame,
// which ends between the two rows.
constexpr int AboveRowTop = PanelArea.height() - FrameFoot - FrameInset - ButtonHeight;
constexpr QRect aboveButton(int slot)
{
    return button(slot).translated(0, AboveRowTop - ButtonTop);
}
// The free spelling's replay, next-word, hint and restart buttons are narrower, so the
// row fits the panel with 15 twips between its buttons.
constexpr int BackRowWidth = 1050;
// The recall panel's four buttons after its navigation buttons, 90 twips apart.
constexpr int RecallRowWidth = 1050;
// The top line of a panel: the study count on the left, the position on the right (its
// Left follows its caption).
constexpr QRect StudyCountPlace{390, 150, 0, 300};
constexpr QRect PositionPlace{0, 150, 0, 300};
// A Chinese line placed under the word rows at every sentence.
constexpr QRect ChinesePlace{390, 1800, 8000, 400};
// The hint row above a panel's buttons; the re-layout keeps it on the panel's foot.
constexpr QRect HintRowPlace{390, HintRowTop, 0, 0};
// The hint keys of the word-order dictation and the fill-in.
constexpr const char *HintKeysLegend = "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示";

constexpr Item FullText[] = {
    {"AllWordTextPicture", Kind::Area, {60, 60, 8865, 6945}, "", true},
    // The panel's mouse hint and its help link, on the foot row beside the Chinese switch.
    {"Label1(266)", Kind::Label, {0, 0, 0, 0}, "点击句子朗读，右键点击查词", true},
    {"Label1(267)", Kind::Label, {0, 0, 0, 0}, "更多", true},
};

constexpr Item Sentence[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Label1(9)", Kind::Label, PositionPlace, "", true},
    // The sentence panel's own hint, on its top line (its foot holds the note and the
    // play button).
    {"Label1(38)", Kind::Label, {1500, 150, 0, 300}, "点击句中单词可以查词并朗读", true},
    {"SenEnglishTextLabel", Kind::Label, {390, WordRowTop, 0, 0}, "", false},
    {"SenChineseLabel", Kind::Chinese, ChinesePlace, "", true},
    {"Label1(114)", Kind::Chinese, ChinesePlace, "", false},
    {"Label1(2)", Kind::Label, {390, 2600, 0, 0}, "注释：", true},
    {"SenNoteText", Kind::Note, {1250, 2600, 7335, 1800}, "", true},
    {"NoneNotePicture", Kind::Label, {1250, 2600, 0, 0}, "[点此添加注释]", false},
    // The show-Chinese check box and its caption, on the button row right of the buttons;
    // the re-layout keeps them 1200 twips from the panel's right edge.
    {"SenChineseCheckImage", Kind::Label, {7785, 6532, 225, 225}, "", true},
    {"SenShowChineseLabel", Kind::Label, {8095, 6500, 0, 0}, "中文", true},
    {"SenBackCommand", Kind::Button, button(0), "上一句", true},
    {"Command2", Kind::Button, button(0), "上一句", false},
    {"SenNextCommand", Kind::Button, button(1), "下一句", true},
    {"SenBegainCommand", Kind::Button, button(2), "首句", false},
    // The course's reading, over the learner's recording buttons.
    {"VoiceModeCommand(3)", Kind::Button, aboveButton(4), "标准读音", true},
    {"RecordCommand", Kind::Button, button(4), "录音", true},
    {"RecordStopCommand", Kind::Button, button(4), "停止", false},
    {"UserVoiceCommand", Kind::Button, button(5), "您的读音", true},
};

constexpr Item TextList[] = {
    {"TextPicture", Kind::Area, {60, 60, 8565, 6945}, "", true},
};

constexpr Item WordDictation[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Label1(71)", Kind::Label, {7700, 150, 0, 300}, "", true},
    {"WriteWordChineseLabel", Kind::Chinese, ChinesePlace, "", true},
    {"Label1(115)", Kind::Chinese, ChinesePlace, "", false},
    {"WriteWordText", Kind::Input, {390, WordRowTop, 1500, 420}, "", true},
    {"Picture7(5)", Kind::Label, {390, 3600, 0, 0}, "", false},
    // The typing tips: they stand under the sentence, the right-word mark beside its word.
    {"Picture7(33)", Kind::Label, {390, 3600, 0, 0}, "点击当前单词可提示，连续点击顺序提示", false},
    {"Picture7(34)", Kind::Label, {390, 3600, 0, 0}, "拼写错误，按F2可以查看输错字母（可连按），F5显示单词", false},
    // The box of the rewrite icon IconImage(23), which the dictation puts into it.
    {"Picture7(37)", Kind::Area, {0, 0, 225, 225}, "", false},
    {"Picture7(38)", Kind::Label, {0, 0, 0, 0}, "继续点击进入下一词", false},
    {"Text1(2)", Kind::Input, {0, 0, 0, 0}, "", false},
    {"Label1(42)", Kind::Label, HintRowPlace, HintKeysLegend, true},
    {"Label1(74)", Kind::Label, HintRowPlace, "更多", true},
    // Opens the dictation's settings menu; the re-layout keeps it 820 twips from the right.
    {"WriteSetLabel", Kind::Label, {8165, HintRowTop, 0, 0}, "设置", true},
    {"WriteCommand(1)", Kind::Button, button(0), "上一句", true},
    {"WriteCommand(9)", Kind::Button, button(0), "上一句", false},
    {"WriteCommand(2)", Kind::Button, button(1), "下一句", true},
    {"WriteCommand(0)", Kind::Button, button(2), "首句", false},
    {"WriteCommand(4)", Kind::Button, button(3), "填写", false},
    {"WriteCommand(6)", Kind::Button, button(4), "删除", true},
    {"WriteCommand(5)", Kind::Button, button(5), "填写", true},
    // The replay, hint and restart buttons; the dictation rows' layout gives every button
    // of the row its Left and width.
    {"WriteCommand(3)", Kind::Button, button(2), "朗读", true},
    {"WriteCommand(7)", Kind::Button, button(5), "提示", true},
    {"WriteCommand(8)", Kind::Button, button(5), "重置", true},
};

constexpr Item Video[] = {
    {"Picture8", Kind::Area, {75, 365, 8835, 5600}, "", true},
    {"Picture4", Kind::Area, {0, 6300, 8985, 765}, "", true},
    {"VideoBackCommand", Kind::Button, {390, 6420, 1200, 450}, "上一句", true},
};

// The word-browse button row along the top of its panel (height 375), 90 twips down and
// 75 right so that it stands clear of the panel's frame (45 twips in) and the tab row above.
constexpr int BrowseRowTop = 90;
constexpr int BrowseRowShift = 75;
constexpr QRect browseButton(int left, int width)
{
    return QRect(BrowseRowShift + left, BrowseRowTop, width, 375);
}

constexpr Item WordBrowse[] = {
    // The button row: previous word (its inert stand-in in front while there is none),
    // next word (the end button in front at the last new word), read word, read sentence.
    {"VoiceModeCommand(1)", Kind::Button, browseButton(15, 1245), "上一词", true},
    {"Command7(4)", Kind::Button, browseButton(15, 1245), "上一词", false},
    {"VoiceModeCommand(2)", Kind::Button, browseButton(1275, 1260), "下一词", true},
    {"VoiceModeCommand(0)", Kind::Button, browseButton(1275, 1260), "首词", false},
    {"VoiceModeCommand(4)", Kind::Button, browseButton(2550, 1200), "读词", true},
    {"VoiceModeCommand(6)", Kind::Button, browseButton(3765, 1200), "读句", true},
    // An element of the row kept out of sight, behind the row's own previous-word buttons
    // (word browse puts it at the back); its click only gives the focus back.
    {"VoiceModeCommand(5)", Kind::Button, browseButton(15, 1245), "上一词", false},
    // Under the row's first button, 45 twips below it.
    {"Picture7(19)", Kind::Label, {BrowseRowShift + 15, BrowseRowTop + 375 + 45, 0, 0}, "当前已是第1词", false},
    // Right of the row: the study count, the word's origin and its ordinal.
    {"StudyCount", Kind::Label, {5100, BrowseRowTop + 75, 0, 300}, "", true},
    // "当前单词：" and the word's origin after it (the re-layout puts the origin there),
    // clear of the study count's widest caption.
    {"Label1(11)", Kind::Label, {6000, BrowseRowTop + 75, 0, 300}, "当前单词：", true},
    {"Label1(150)", Kind::Label, {6900, BrowseRowTop + 75, 0, 300}, "", true},
    {"Label1(147)", Kind::Label, {7800, BrowseRowTop + 75, 0, 300}, "", true},
    // The headword, its phonetic under it (the start-up stacks them at the word font).
    {"Label1(142)", Kind::Label, {390, 480, 0, 0}, "", true},
    {"Label1(143)", Kind::Label, {390, 1000, 0, 0}, "", true},
    {"VoiceEnglishTextLabel", Kind::Label, {390, WordRowTop, 0, 0}, "", false},
    {"VoiceChineseTextLabel", Kind::Chinese, ChinesePlace, "", true},
    {"Label1(151)", Kind::Chinese, ChinesePlace, "", false},
    // The current word's tag row and the rows under it; the word-browse layout moves
    // them below the meaning line as their contents change.
    {"Label1(144)", Kind::Label, {390, 900, 0, 0}, "", true},
    {"IconImage(64)", Kind::Area, {2400, 560, 900, 240}, "", false},
    {"Picture7(64)", Kind::Area, {3375, 545, 600, 270}, "", false},
    {"Picture7(48)", Kind::Area, {3975, 530, 700, 300}, "", false},
    {"Picture7(63)", Kind::Label, {4700, 470, 0, 0}, "请点击页面空白处或按回车键返回", false},
    {"Picture7(11)", Kind::Area, {390, 1300, 4500, 400}, "拼写单词：", true},
    {"Picture7(62)", Kind::Area, {390, 3500, 8460, 60}, "", true},
    {"IconImage(70)", Kind::Area, {4230, 0, 4230, 60}, "", true},
    {"RichTextBox5", Kind::Answer, {390, 3530, 8475, 2700}, "", true},
};

constexpr Item WriteHear[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Label1(10)", Kind::Label, PositionPlace, "", true},
    {"Label1(3)", Kind::Label, {390, 640, 0, 0}, "英文：", true},
    {"WriteSenEnglishLabel", Kind::Label, {1250, 560, 0, 0}, "", false},
    {"RichTextBox2", Kind::Answer, {1250, 560, 7335, 420}, "", true},
    {"Label1(4)", Kind::Label, {390, 1400, 0, 0}, "中文：", true},
    {"WriteSenChineseLabel", Kind::Chinese, {1250, 1400, 7335, 400}, "", true},
    // The typing box's caption in the captions' column, its mark in the check pictures'.
    {"Label1(5)", Kind::Label, {390, 2200, 0, 0}, "拼写：", true},
    {"Label1(6)", Kind::Label, {120, 2200, 0, 0}, "A:", true},
    {"WriteText", Kind::Typing, {1250, 2200, 7335, 2400}, "", true},
    // The completion tip holds its message Label1(92); the check sizes and places it.
    {"Picture7(31)", Kind::Area, {1250, 4800, 0, 0}, "", false},
    // The panel's keys and its help link, on the hint row.
    {"Label1(14)", Kind::Label, HintRowPlace, "F9复读，F10英文提示，F11中文提示，回车检查", true},
    {"Label1(155)", Kind::Label, HintRowPlace, "更多", true},
    {"ChineseCheckImage", Kind::Label, {120, 1420, 225, 225}, "", true},
    {"EnglishCheckImage", Kind::Label, {120, 580, 225, 225}, "", true},
    // The whole-sentence hints (also F10 and F11), on the top line between the study
    // count and the position.
    {"CueEnglishCommand", Kind::Button, {4000, 90, 1100, 390}, "英文提示", true},
    {"CueChineseCommand", Kind::Button, {5200, 90, 1100, 390}, "中文提示", true},
    {"WriteSenBackCommand", Kind::Button, button(0), "上一句", true},
    {"WriteModeCommand(2)", Kind::Button, button(0), "上一句", false},
    {"WriteSenNextCommand", Kind::Button, button(1), "下一句", true},
    {"WriteModeCommand(3)", Kind::Button, button(2), "首句", false},
    // Replay, reset, and the delete and fill steps that repeat while held.
    {"WriteModeCommand(0)", Kind::Button, button(3), "朗读", true},
    {"WriteModeCommand(1)", Kind::Button, button(4), "重置", true},
    {"WriteModeCommand(4)", Kind::Button, {390 + 5 * 1310, ButtonTop, 590, ButtonHeight}, "删除", true},
    {"WriteModeCommand(5)", Kind::Button, {390 + 5 * 1310 + 610, ButtonTop, 590, ButtonHeight}, "填写", true},
};

constexpr Item ListenRecall[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Label1(43)", Kind::Label, PositionPlace, "", true},
    {"ClickWordChineseLabel", Kind::Chinese, ChinesePlace, "", true},
    {"Label1(122)", Kind::Chinese, ChinesePlace, "", false},
    {"SoundChineseModePicture", Kind::Area, {0, 1800, 8985, 4000}, "", false},
    // The prompt box under the sentence; the recall panel puts its label Label1(261) in it.
    {"Picture7(57)", Kind::Label, {390, 3000, 0, 0}, "", false},
    {"Label1(41)", Kind::Label, HintRowPlace, "", true},
    {"WordBackCommand", Kind::Button, button(0), "上一句", true},
    {"ClickWordModeCommand(1)", Kind::Button, button(0), "上一句", false},
    {"WordNextCommand", Kind::Button, button(1), "下一句", true},
    {"WordBegainCommand", Kind::Button, button(2), "首句", false},
    // Read, show all, Chinese and reset, narrower so that the row fits the panel.
    {"ClickWordModeCommand(0)", Kind::Button, {390 + 3 * 1310, ButtonTop, RecallRowWidth, ButtonHeight}, "朗读", true},
    {"ClickWordModeCommand(2)", Kind::Button, {390 + 3 * 1310 + 1140, ButtonTop, RecallRowWidth, ButtonHeight}, "全显", true},
    {"ClickWordModeCommand(3)", Kind::Button, {390 + 3 * 1310 + 2 * 1140, ButtonTop, RecallRowWidth, ButtonHeight}, "中文", true},
    {"ClickWordModeCommand(4)", Kind::Button, {390 + 3 * 1310 + 3 * 1140, ButtonTop, RecallRowWidth, ButtonHeight}, "重置", true},
};

constexpr Item FillIn[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Picture7(65)", Kind::Area, {4500, 545, 600, 270}, "", false},
    // The current word's study-count badge after its grade tag ("*", the count and "√").
    {"Picture7(47)", Kind::Area, {5070, 530, 700, 300}, "", false},
    {"Label1(118)", Kind::Chinese, ChinesePlace, "", false},
    {"Label1(119)", Kind::Chinese, ChinesePlace, "", false},
    {"Label1(48)", Kind::Label, HintRowPlace, HintKeysLegend, true},
    {"Label1(85)", Kind::Label, HintRowPlace, "更多", true},
};

constexpr Item Ordering[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Label1(20)", Kind::Label, {7700, 150, 0, 300}, "", true},
    {"Label1(120)", Kind::Chinese, ChinesePlace, "", false},
    {"Label1(121)", Kind::Chinese, ChinesePlace, "", false},
    {"OrderModeCommand(1)", Kind::Button, button(0), "上一句", true},
    {"OrderModeCommand(5)", Kind::Button, button(0), "上一句", false},
    {"OrderModeCommand(2)", Kind::Button, button(1), "下一句", true},
    {"OrderModeCommand(0)", Kind::Button, button(2), "首句", false},
    {"OrderModeCommand(3)", Kind::Button, button(3), "朗读", true},
    {"OrderModeCommand(4)", Kind::Button, button(4), "重置", true},
    {"OrderModeCommand(6)", Kind::Button, button(5), "提示", true},
};

constexpr Item FreeSpelling[] = {
    {"StudyCount", Kind::Label, StudyCountPlace, "", true},
    {"Label1(83)", Kind::Label, PositionPlace, "", true},
    {"Label1(116)", Kind::Chinese, ChinesePlace, "", false},
    {"Label1(117)", Kind::Chinese, ChinesePlace, "", false},
    {"Label1(69)", Kind::Chinese, ChinesePlace, "", false},
    {"Picture7(3)", Kind::Area, {390, 2600, 8200, 500}, "", true},
    {"BackModeCommand(1)", Kind::Button, button(0), "上一句", true},
    {"BackModeCommand(6)", Kind::Button, button(0), "上一句", false},
    {"BackModeCommand(2)", Kind::Button, button(1), "下一句", true},
    {"BackModeCommand(0)", Kind::Button, button(2), "首句", false},
    // The replay button keeps this place; the fill, hint and restart buttons follow it,
    // placed by the dictation rows' layout.
    {"BackModeCommand(3)", Kind::Button, button(3, BackRowWidth), "复读", true},
    {"BackModeCommand(7)", Kind::Button, button(4, BackRowWidth), "填写", true},
    {"BackModeCommand(4)", Kind::Button, button(4, BackRowWidth), "提示", true},
    {"BackModeCommand(5)", Kind::Button, button(5, BackRowWidth), "重置", true},
};

constexpr Item Mini[] = {
    {"MiniEnglishTextLabel", Kind::Chinese, {390, WordRowTop, 8200, 500}, "", true},
    {"MiniChineseTextLabel", Kind::Chinese, {390, 1800, 8200, 400}, "", true},
};

constexpr Item Picture[] = {
    {"Picture2", Kind::Area, {0, 0, 8985, 7065}, "", true},
};

} // namespace

QRect buttonSlot(int slot)
{
    return button(slot);
}

QRect senPlayPlace()
{
    return aboveButton(2);
}

std::span<const Item> items(StudyMode mode)
{
    switch (mode) {
    case StudyMode::FullText: return FullText;
    case StudyMode::SentenceStudy: return Sentence;
    case StudyMode::TextRecall: return TextList;
    case StudyMode::WordOrderDictation: return WordDictation;
    case StudyMode::VideoPlay: return Video;
    case StudyMode::WordBrowse: return WordBrowse;
    case StudyMode::WriteWhatYouHear: return WriteHear;
    case StudyMode::ListeningRecall: return ListenRecall;
    case StudyMode::SentenceFillIn: return FillIn;
    case StudyMode::Ordering: return Ordering;
    case StudyMode::FreeSentenceSpelling: return FreeSpelling;
    case StudyMode::MiniWindow: return Mini;
    case StudyMode::PointReading: return Picture;
    default: return {};
    }
}

} // namespace PanelDesign
