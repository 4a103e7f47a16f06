// PanelDesign: the design of the main window's study area and of each study panel, in
// twips at 96 dots per inch (multiplied by DpiRatio when placed). One table per panel
// holds every control the panel shows with its place and caption.
#pragma once

#include "data/study_mode.h"

#include <QColor>
#include <QRect>
#include <span>

namespace PanelDesign {

// The main window's areas.
inline constexpr QRect TreeArea{105, 1665, 2925, 7065};    // the book tree
inline constexpr QRect TabStrip{3125, 1245, 8985, 420};    // the mode tabs, above the panel
inline constexpr QRect PanelArea{3125, 1665, 8985, 7065};  // every study panel
inline constexpr QRect CommandStrip{3125, 8730, 8985, 385}; // the command buttons, below
// The position counter "n / m" ends this far short of its panel's right edge, clear of the
// settings icon in the corner.
inline constexpr double CounterRightGap = 700;

// Fonts of the sentence views (point sizes) and their families.
inline constexpr double EnglishPoints = 17;
inline constexpr double ChinesePoints = 13;
inline constexpr double SmallPoints = 10;
inline constexpr const char *EnglishFamily = "Arial";
inline constexpr const char *ChineseFamily = "Noto Sans CJK SC";
// The anchor of the word rows: token 1 starts at the right edge of element 0 (the
// start-up puts it at fwl twips) on its top.
inline constexpr int WordRowTop = 560;
// The hint row of a panel (the help lines and key legends), above its buttons.
inline constexpr int HintRowTop = 5950;
// The frame round a panel's contents ends this far above the panel's foot, over the
// buttons; the row above the buttons (the sentence panel's readings) and the hint row
// stand inside it, this far above its bottom line.
inline constexpr int FrameFoot = 960;
inline constexpr int FrameInset = 60;
// A box that reaches down to its panel's foot (the word browse's dictionary box) ends this
// far above it, inside the frame.
inline constexpr int ContentFoot = FrameFoot + FrameInset;
// Write what you hear starts its answer row and typing box this far right of the other
// panels' text, after their captions ("英文：", "A:"): its wrap width is that much less.
inline constexpr int AnswerIndent = 1250 - 390;
// The design background of the panels (the start-up gives them the stored one).
inline const QColor ViewBackground{255, 255, 255};
inline const QColor NoticeColor{90, 90, 90};

enum class Kind {
    Label,     // a one-line caption
    Chinese,   // a wrapped Chinese line
    Note,      // a multi-line note box
    Input,     // a one-line typing box
    Typing,    // a multi-line typing box
    Answer,    // the multi-line rich-text answer box
    Button,    // an image button of the panel
    Area,      // a plain sub-area (a bar, a picture area)
};

struct Item
{
    const char *name; // control name, also the widget's objectName
    Kind kind;
    QRect twips;      // place in the panel; a zero width sizes the control to its caption
    const char *caption;
    bool visible;     // at design
};

// The place of button slot `slot` on a panel's button row (slots 0 to 5).
QRect buttonSlot(int slot);
// The sentence panel's play button "朗读": above the row's free slot 2, which belongs to
// the lesson-end button "首句".
QRect senPlayPlace();

// The items of a study mode's panel, empty for a mode without one.
std::span<const Item> items(StudyMode mode);

} // namespace PanelDesign
