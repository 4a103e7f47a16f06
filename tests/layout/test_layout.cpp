// Every study mode on the real main window over a copy of the demo program folder, entered
// as its tab enters it with a demo lesson open, at the resolution of the screen this test
// is built for: every visible control that draws text shows it whole (its real font
// against its place, wrapping and alignment as it draws them, its parents' edges), and no
// control, tool window or tip paints over another's text unless the panel lays them so on
// purpose.
#include "app/form1.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"

#include "layout_walk.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST_F(LayoutTest, EveryStudyModeShowsItsTextWholeAndNoTextOverAnother)
{
    Form1 &main = m();
    for (const QString &mode : modes()) {
        SCOPED_TRACE(mode.toStdString());
        enter(mode);
        if (HasFatalFailure())
            return;
        check(mode);
    }
    // The mini window, from the video lesson's sentence mode.
    clickTab(2);
    main.chrome().mini().EnterMiniMode();
    check(u"迷你模式"_s);
    main.chrome().mini().MiniClose();
}
