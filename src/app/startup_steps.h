// The steps of the main window's start-up, one group of stored options per file; the
// start-up sequence (startup_sequence.cpp) runs them in order.
#pragma once

#include <QString>

class Form1;

namespace Startup {

// The lesson player's core with the media library, and the save helper, started on their
// threads. The program calls it before it makes the window, so the library loads while
// the window is made; Form_Load calls it too (a call again starts nothing new).
void prepareLessonPlayer();

// Settings field n of the text read at start.
QString field(const Form1 &main, int n);

// startup_resources.cpp: icon, dates, film titles, tallies, start values, settings file
// and slots, sentence order, start counter, score-display menus, font search.
void loadResources(Form1 &main);          // steps 1 to 4
QString iconPath();                       // the window icon's file (step 2)
void setStartValues(Form1 &main);         // steps 5 to 12
void loadSettings(Form1 &main);           // step 13
void restoreSentenceOrder(Form1 &main);   // step 14
void countStart(Form1 &main);             // step 15
void restoreScoreDisplayMenus(Form1 &main); // step 16
void searchFonts(Form1 &main);            // step 18

// restore_books_and_fonts.cpp: self-built books, playback end, marks, view fonts.
void restoreSelfBuiltLessonCounts(Form1 &main); // step 17
void restoreBooksMarksAndFonts(Form1 &main);    // step 19

// restore_font_copies.cpp: the copies of the stored view fonts within step 19.
void placeFirstWordLabels(Form1 &main);
// The stored sentence fonts on the sentence panel's masters and their copies in the
// other panels, for the panels the step running fills.
void copyPanelFonts(Form1 &main);
void copyFillInLabelFonts(Form1 &main);
void copyMiniMeasureFont(Form1 &main);
void copyMeasureFonts(Form1 &main);
void copyChineseLineFonts(Form1 &main);

// restore_view_copies.cpp: the word font and the Chinese mask colour spread over the
// other views (step 20).
void copyViewFontsAndColours(Form1 &main);
// Its copies onto the panels' controls, for the panels the step running fills.
void copyViewLooks(Form1 &main);

// restore_panel_copies.cpp: within step 22, the background shared by the panels and the
// fonts copied from the full text's fonts; the marker under the current mode tab.
void copyFullTextFonts(Form1 &main);
void placeTabMarker(Form1 &main);

// hidden_windows.cpp: the windows step 18 loads and never shows.
void loadHiddenWindows(Form1 &main);

// restore_read_counts.cpp: read counts, pause codes, mini loop, notebook, hints (step 21).
void restoreReadCounts(Form1 &main);

// restore_display_switches.cpp: display switches, next-sentence mode, subtitles,
// new-word colour, fill-in hints, engine, full-text options (step 22, first half).
void restoreDisplaySwitches(Form1 &main);

// restore_counters_position.cpp: study counters and the day roll-over, colours, the
// full text's fonts, the stored position and the exercise menus (step 22, second half).
void restoreCountersAndPosition(Form1 &main);

// restore_mode_panels.cpp: the mode panels, mode menus and counters.
void restoreBeforeTree(Form1 &main);   // step 23
void restoreBeforeLesson(Form1 &main); // step 25
void restoreAfterLesson(Form1 &main);  // step 27
void restoreLast(Form1 &main);         // step 29
void placeEnginePanel(Form1 &main);    // its last statement

// reopen_lesson.cpp: the book tree and the last lesson.
void buildTree(Form1 &main);          // step 24
void reopenLesson(Form1 &main);       // step 26
void countBookLessons(Form1 &main);   // step 28

} // namespace Startup
