// BackupDisplay: the backup engine's video displays: Picture9 inside the video picture in
// the video mode, the floating box Picture13 with its display Picture12 in the other modes.
#pragma once

class Form1;

namespace BackupDisplay {

// Shows the display for the engine, book and mode, and gives it to the backup lesson player;
// under the default engine both are hidden.
void apply(Form1 &main);

} // namespace BackupDisplay
