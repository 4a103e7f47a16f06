// The text controls that a study panel lays over one another on purpose, and the small
// panels of the main window that stand over the study panel as a dialog does. A name ending
// in "(*)" stands for every element of that control array; the mode "*" for every mode.
#pragma once

struct AllowedOverlap
{
    const char *mode;  // the mode's tab caption, as the layout test names it
    const char *over;  // the control drawn on top
    const char *under; // the control whose text it covers
    const char *reason;
};

inline constexpr AllowedOverlap AllowedOverlaps[] = {
    {"课文回想", "Text2(*)", "EnglishTextLabel(*)", "each row's box lies over its English line: what the learner sees and clicks"},
    {"句子学习", "NoneNotePicture", "SenNoteText", "the placeholder \"[点此添加注释]\" stands in the empty note box"},
    {"单词浏览", "Command7(4)", "VoiceModeCommand(5)",
     "at the first sentence's first word both stand-ins of the previous buttons show, the word's over the sentence's"},
    {"句子填空", "Command7(1)", "Command9", "in test mode \"提示\" moves into the place of \"填写\", over it"},
    // In test mode "提示" and "重置" move into the places of "删除" and "填写", and the test's
    // "填写" shows there too: the stacking leaves the row's first five places in sight.
    {"听写练习 单词顺序听写", "WriteCommand(7)", "WriteCommand(6)", "in test mode \"提示\" stands over \"删除\""},
    {"听写练习 单词顺序听写", "WriteCommand(8)", "WriteCommand(4)", "in test mode \"重置\" stands over both \"填写\""},
    {"听写练习 单词顺序听写", "WriteCommand(8)", "WriteCommand(5)", "in test mode \"重置\" stands over both \"填写\""},
    {"听写练习 单词顺序听写", "WriteCommand(4)", "WriteCommand(5)", "in test mode the test's \"填写\" stands over the practice one"},
};

// A panel of the main window that, while it shows, stands over the study panel until the
// learner closes it: its own text is walked, what it covers of the panel under it is not.
struct DialogPanel
{
    const char *name;
    const char *reason;
};

inline constexpr DialogPanel DialogPanels[] = {
    {"Picture7(23)", "the notebook's notice \"已将当前句子导入到笔记本…\" shows over the panel until \"关闭\""},
    {"Picture7(46)", "the study overview \"学习概况\" shows over the panel until its close button"},
    {"Picture7(84)", "the exam centre \"考试中心\" shows over the panel until it starts the exam or is closed"},
    {"Picture7(20)", "the sound adjustment \"语音调整\" shows over the panel until closed"},
};
