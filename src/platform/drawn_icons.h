// DrawnIcons: the small icons the program paints itself instead of loading a picture.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace DrawnIcons {

// A green tick: a sentence or a lesson done.
QPixmap tick(int side);
// A blue arrow bent round to its head: write the word again.
QPixmap rewrite(int side);
// A magnifier: look at the scores.
QPixmap magnifier(int side);
// The word card's speaker of a phrase part, and its word-menu arrow right of the headword.
QPixmap speaker(int side);
QPixmap menu(int side);
// The volume picture of a player's bar, `size` wide and high: a speaker at its left and a
// rising ramp right of it, blue up to the knob that stands two thirds along, grey beyond.
QPixmap volume(QSize size);
// A sentence's note: a written page with a folded corner.
QPixmap note(int side);
// A key sentence's marker: a red pennant on its staff.
QPixmap keyMark(int side);
// A small light bulb: the mark of a help line or of a window's explanation line.
QPixmap hint(int side);
// A red balloon on its string, `width` by `height` pixels: a sentence's courseware.
QPixmap balloon(int width, int height);

// The glyphs of the window buttons.
enum class WindowGlyph { Close, Maximise, Restore, Minimise };
// A window button's picture of `size`: `background` (transparent lets the band under the
// button show) behind a white glyph.
QPixmap windowButton(QSize size, WindowGlyph glyph, const QColor &background);
// The three pictures of a window button standing on a title band: the band shows through
// the normal one; under the pointer and pressed a close button turns red, the others
// lighter and darker.
struct ButtonPictures
{
    QPixmap normal, hover, pressed;
};
ButtonPictures windowButtonOnBand(QSize size, WindowGlyph glyph);
// The round main button of a player's bar, `size` with the disc centred in it: a white
// play triangle, or the two bars of pause, on blue, lighter under the pointer and darker
// pressed.
ButtonPictures playerButton(QSize size, bool pause);

} // namespace DrawnIcons
