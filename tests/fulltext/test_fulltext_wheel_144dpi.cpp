// The wheel over the full text and the text-recall list on a desktop of 144 logical dots
// per inch that the toolkit does not scale: the same cases, each turn one step of 500
// twips at this resolution.
#include "screen_144dpi.h"

#include "test_fulltext_wheel.cpp"

TEST_F(FullTextWheelTest, AStepIsFiveHundredTwipsAtThisResolution)
{
    ASSERT_TRUE(screenAt144dpi());
    begin();
    ASSERT_NEAR(m().DpiRatio, 1440.0 / 144 / 15, 1e-6);
    // 500 twips times two thirds, at ten twips to the pixel: as many pixels as at 96 dpi.
    EXPECT_EQ(step(), 33);
    QWidget &content = *p().AllWordMainPicture;
    turnDown(place(*wordInView()));
    EXPECT_EQ(content.y(), -33);
}
