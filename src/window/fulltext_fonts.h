// The full-text fonts: the English font of AllWordTextLabel(0) and the Chinese font of
// AllChineseLabel(0) with the controls that copy them (the sentence list's lines and the
// lesson word list's columns), the font dialog of "全文模式字体设置", the page laid out
// again in place, and the size steps.
#pragma once

#include "window/view_fonts.h"

class Form1;

namespace FullTextFonts {

// The design fonts in 96-dpi points, which "恢复默认" restores and a stored size or name
// that is no size or name leaves: "Times New Roman" 14.25, and "新宋体" 10.5 ("微软雅黑"
// where that face is installed).
StoredFont designEnglish();
StoredFont designChinese(const Form1 &main);

// "英文字体" (0) and "中文字体" (1): the font dialog CommonDialog1 opens on the font in 96-dpi
// points; a chosen font goes on its carriers at the screen's scale and the lesson opens
// again. "恢复默认" (3): the design fonts. A cancelled dialog changes nothing.
void AllFontSize_Click(Form1 &main, int Index);

// The start-up's copies from the two full-text templates onto their companions.
void copyFromTemplates(Form1 &main);

// The sentence list's anchor ChineseTextLabel(0), placed from a fixed base by the height
// of its font, so choosing a font again does not walk it.
void placeAnchor(Form1 &main);

// The full text and the sentence list laid out again in place after their fonts changed,
// without reopening the lesson; the reveal exercise reset and the focus given back.
void RebuildAllText(Form1 &main);

// One step smaller or bigger: 3 x DpiRatio points on every carrier of the two fonts, 2 x
// DpiRatio on the word list's phonetic column; the pages laid out again, no label made.
void AllSetFontSmall(Form1 &main);
void AllSetFontBig(Form1 &main);

} // namespace FullTextFonts
