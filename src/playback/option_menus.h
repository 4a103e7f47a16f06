// OptionMenus: the playback options of the study modes' settings menus on Form2: read
// counts, pauses, playback speed and the word-repeat options.
#pragma once

#include "data/study_mode.h"

class Form1;
class MenuArray;

class OptionMenus
{
public:
    explicit OptionMenus(Form1 &main) : main(main) {}

    // A read-count item (0 to 7) of the menu of study mode `mode` (1, 2, 4, 6, 7, 8, 10,
    // 11, 12): stores its count in the mode's member and leaves exactly it checked.
    // Nothing is played, stopped or re-timed.
    void ReadCountSet_Click(StudyMode mode, int index);
    // A pause item (0 to 13): gives the mode's pause timer the item's interval (for the
    // sentence-length items from the sentence on screen), stores its code and leaves
    // exactly it checked. Whether the timer runs stays as it was.
    void ReadTimeSet_Click(StudyMode mode, int index);

    // A speed item (0 "常速", 1 "慢速") of any of the thirteen speed menus, `menu` the one
    // clicked: RateIndex and SetRateMenu.
    void SpeedSet_Click(MenuArray &menu, int index);
    // Applies RateIndex: every speed menu shows it, the lesson player takes rate 1.0 or
    // 0.5 and the current sentence starts again. The backup engine has no speed: a
    // message says so and nothing changes.
    void SetRateMenu();

    // Word browse: readings per word, the pause between them; listening recall: the pause
    // between the repeats of a word (WordSoundLen, its item index in TM37).
    void WordReadNumSet_Click(int index);
    void WordIntTimeSet_Click(int index);
    void CueReadInt_Click(int index);

    // The thirteen speed menus.
    static constexpr int SpeedMenuCount = 13;
    static MenuArray *speedMenu(Form1 &main, int n);

    // Leaves exactly item `index` of an option group checked.
    static void checkOnly(MenuArray &menu, int index);

private:
    Form1 &main;
};
