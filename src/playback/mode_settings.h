// The read count, pause code and option menus of each repeating study mode.
#pragma once

#include "modes/form2.h"
#include "playback/playback.h"

struct ModeSettings
{
    StudyMode mode;
    double Playback::*count;        // read count
    double Playback::*code;         // pause code
    MenuArray Form2::*countMenu;    // read-count items 0 to 7
    MenuArray Form2::*pauseMenu;    // pause items 0 to 13
};

// The settings of a mode with a read count and a pause (1, 2, 4, 6, 7, 8, 10, 11, 12);
// nullptr for the others.
const ModeSettings *modeSettings(StudyMode mode);
