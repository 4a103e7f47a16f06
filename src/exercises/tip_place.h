// TipPlace: a tip window placed over a panel's row, kept clear of the labels of the panel's
// top line (the study count and the position counter), which it would cover; the
// lesson-end tip of the exercise panels over the panel's free space.
#pragma once

#include <QRect>

#include <initializer_list>

class Form1;
class QWidget;

namespace TipPlace {

// `place` (in the labels' parent's coordinates) moved right past each shown label it
// overlaps that starts left of it or has no room for it on its left, and left of each other
// label it overlaps, `gap` pixels off.
QRect clearOf(QRect place, std::initializer_list<const QWidget *> labels, int gap);

// The lesson-end tip `tip` ("点击这里或按Home键返回首句", a child of the panel's parent)
// put where it covers nothing of `panel`: `gap` pixels under the lowest of what shows in
// the panel's upper half (the sentence, its Chinese, the hint lines and prompts, the boxes
// floating over it), `left` pixels into the panel, and inside the panel. A tip off the
// window (its place while the end buttons do not lead to the next lesson) stays there.
void underContent(QWidget &tip, const QWidget &panel, int left, int gap);

// The lesson-end tip Picture7(17), shown over a dictation, fill-in or ordering panel, put
// under the panel's contents at the sentence's left (clear of the sentence, its chips and
// the ordering's position marker); false, and the tip left where it is, in the other study
// modes. Run each time the tip is shown, whatever shows it.
bool placeEndTip(Form1 &main);
// The hover of an exercise panel's lesson-end button: the tip shown for its while
// (Timer25(7)).
void showEndTip(Form1 &main);

} // namespace TipPlace
