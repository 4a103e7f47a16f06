// The text controls that a study panel lays over one another on purpose. A name ending in
// "(*)" stands for every element of that control array; the mode "*" for every mode.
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
};
