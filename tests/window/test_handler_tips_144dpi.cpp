// The tips and floating boxes of the mouse handlers on a desktop of 144 logical dots per inch
// that the toolkit does not scale: the same cases, every size at the screen's resolution.
#include "screen_144dpi.h"

#include "test_handler_tips.cpp"

TEST_F(HandlerTipsTest, TheCasesRunOnTheScreenOf144Dpi)
{
    ASSERT_TRUE(screenAt144dpi());
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NEAR(m().DpiRatio, 1440.0 / 144 / 15, 1e-6);
}
