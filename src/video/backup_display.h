// BackupDisplay: the backup engine's video displays: Picture9 inside the video picture in
// the video mode, the floating box Picture13 with its display Picture12 in the other modes.
#pragma once

class Form1;

namespace BackupDisplay {

// The floating box in twips at 96 dots per inch: its size and the title strip along its
// top, which holds the close button Command12(1); the display fills the rest.
constexpr int BoxWidth = 3120;
constexpr int BoxHeight = 2355;
constexpr int StripHeight = 315;

// Shows the display for the engine, book and mode, and gives it to the backup lesson player;
// under the default engine both are hidden. The floating box is placed where a layout of
// the window puts it when it is made, and otherwise stays where it is.
void apply(Form1 &main);
// The window's layout: the floating box at the window's right, below the title bar.
void place(Form1 &main);
// Picture9 centred in the video picture, 60 twips below its middle (each size halved to a
// whole pixel), when it is made.
void centre(Form1 &main);

} // namespace BackupDisplay
