// The main window sized from outside on a desktop of 144 logical dots per inch that the
// toolkit does not scale: the same cases, every length at the screen's resolution.
#include "screen_144dpi.h"

#define OUTSIDE_RESIZE_SCREEN "one_screen_144dpi.json"
#include "test_outside_resize.cpp"

TEST_F(OutsideResizeTest, TheScreenIsAt144dpi)
{
    ASSERT_TRUE(screenAt144dpi());
    EXPECT_NEAR(m().DpiRatio, 1440.0 / 144 / 15, 1e-6);
}
