// The sentence views' fonts on a desktop of 144 logical dots per inch that the toolkit does
// not scale: the same cases, with every size at the screen's resolution (a step of 2 points,
// the dialogs in 96-dpi points, the row starts at 390 twips of this resolution).
#include "screen_144dpi.h"

#include "test_sentence_fonts.cpp"

TEST_F(SentenceFontsTest, StepIsTwoPointsAtThisResolution)
{
    ASSERT_NEAR(m().DpiRatio, 1440.0 / 144 / 15, 1e-6);
    const double before = p().SenChineseLabel()->font().pointSizeF();
    m().fonts().SenSetFontBig();
    EXPECT_NEAR(p().SenChineseLabel()->font().pointSizeF() - before, 2, 1e-4);
    EXPECT_NEAR(before, 11 * m().DpiRatio, 1e-4) << "the stored 11 points at this resolution";
}
