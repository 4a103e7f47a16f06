// The windows the start-up loads and keeps out of sight: the study-count badge off
// screen and the sentence-edit window hidden off screen.
#include "app/form1.h"
#include "app/startup_steps.h"
#include "fulltext/form32.h"
#include "selfbuilt/form6.h"

void Startup::loadHiddenWindows(Form1 &main)
{
    Form32 &badge = main.form32();
    badge.move(badge.x(), main.tw(-2999));
    badge.show();
    // The sentence-edit dialog waits hidden off screen; each sentence shown fills it.
    Form6 &edit = main.form6();
    edit.hide();
    edit.move(edit.x(), main.tw(-8560));
}
