// The tips and floating boxes of the mouse handlers with the interface font "微软雅黑"
// installed, whose texts stand taller and move up in their boxes: the same cases, and the
// word card's study-count tip under the "*" that only this font shows.
#include "yahei_font.h"

#include "test_handler_tips.cpp"

TEST_F(HandlerTipsTest, TheCasesRunWithTheInterfaceFont)
{
    ASSERT_TRUE(YaHeiFont::installed());
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(m().WinOrder, 1);
}
