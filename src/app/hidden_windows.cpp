// The window the start-up loads and keeps out of sight: the study-count badge off screen.
// (The sentence-edit window is made off screen when it is first asked for.)
#include "app/form1.h"
#include "app/startup_steps.h"
#include "fulltext/form32.h"

void Startup::loadHiddenWindows(Form1 &main)
{
    Form32 &badge = main.form32();
    badge.move(badge.x(), main.tw(-2999));
    badge.show();
}
