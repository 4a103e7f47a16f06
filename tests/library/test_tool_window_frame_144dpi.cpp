// The tool windows' frame and title icons on a desktop of 144 logical dots per inch that
// the toolkit does not scale: the same cases, the windows keeping their pixel size.
#include "screen_144dpi.h"

#include "test_tool_window_frame.cpp"

TEST_F(ToolWindowFrameTest, TheScreenIsAt144Dpi)
{
    ASSERT_TRUE(screenAt144dpi());
    EXPECT_NEAR(m().DpiRatio, 1440.0 / 144 / 15, 1e-6);
}
