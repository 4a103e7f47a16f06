// The colour themes of the text areas: the three presets and a custom colour of the menu
// "设置背景颜色", and the start-up's return to the stored text background.
#pragma once

#include <QtGlobal>

class Form1;

namespace FullTextTheme {

constexpr qint64 White = 0xFFFFFF; // the design text background, and that of "默认"

// "默认" (0), "护眼色（浅灰）" (1), "护眼色（标准）" (2): the preset's text background, word
// list header and cover colours, and the lesson opened again; "自定义" (4): the colour
// dialog CommonDialog1 opens, and a chosen colour becomes the text background alone. A
// cancelled dialog changes nothing.
void BackColorSet_Click(Form1 &main, int Index);

// The start-up: `background` as the text background, the preset it matches checked with
// its header colour (none checked with no match), the surfaces that share it coloured.
void restore(Form1 &main, qint64 background);

} // namespace FullTextTheme
