// Within the restore of the fonts of the full text: the fonts copied from the full text's
// fonts, and the marker under the current mode tab.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"
#include "window/fulltext_fonts.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

using FontCopy::Take;

void Startup::copyFullTextFonts(Form1 &main)
{
    // The stored full-text fonts on the full text's templates at the screen's scale, and
    // from them on the sentence list's rows and the word list; write what you hear takes
    // the sentence word font. Rows made later copy their templates.
    ViewFonts &fonts = main.fonts();
    LessonRows &rows = main.lesson().opener().rows();
    const PanelSteps::Run look(main.lesson().panels().steps(), PanelStep::Look);
    if (main.lesson().panels().fillsWindow()) {
        FontCopy::apply(rows.AllWordTextLabel(0), fonts.AllWordTextLabel0, main.DpiRatio);
        FontCopy::apply(rows.AllChineseLabel(0), fonts.AllChineseLabel0, main.DpiRatio);
    }
    FullTextFonts::copyFromTemplates(main);
}

void Startup::placeTabMarker(Form1 &main)
{
    // Every mode with a panel but the mini window has a tab; the mini window and no mode
    // leave the marker where it was.
    const StudyMode mode = main.mode();
    const bool hasTab = mode >= StudyMode::FullText && mode <= StudyMode::PointReading
                        && mode != StudyMode::MiniWindow;
    if (hasTab)
        main.chrome().TabMarkerMode = mode;
}
