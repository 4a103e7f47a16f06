// The study panels with the interface font "微软雅黑" installed (a face of that name given to
// the font configuration, tests/yahei_font.h): every case of the panels' catch-up, so that a
// panel made or shown after the start-up switched the font shows what it shows when every
// panel is filled at every step; and a panel reached late shows its buttons in that font,
// its "更多" links clear of their lines, the same after a re-layout.
#include "yahei_font.h"

#include "lesson/test_panel_catch_up.cpp"

#include "lesson/study_panels.h"
#include "window/window_layout.h"

using namespace Qt::StringLiterals;

namespace {

class InterfaceFontTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(YaHeiFont::installed()) << "the font configuration names a face 微软雅黑";
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
    }
    StudyPanels &p() { return m().lesson().panels(); }
    void tab(StudyMode mode)
    {
        m().form2().modeSwitch().TabImage_Click(int(mode));
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }
};

} // namespace

TEST_F(InterfaceFontTest, APanelReachedLateShowsItsButtonsAndLinksInTheInterfaceFont)
{
    ASSERT_EQ(m().WinOrder, 1);
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    ASSERT_FALSE(p().built(StudyMode::WordOrderDictation)) << "the dictation panel is made when first shown";
    tab(StudyMode::WordOrderDictation);
    QWidget &panel = *p().WriteWordModePicture;
    const auto check = [&](const char *what) {
        SCOPED_TRACE(what);
        const QList<ImageButton *> buttons = panel.findChildren<ImageButton *>();
        ASSERT_FALSE(buttons.isEmpty());
        for (const ImageButton *button : buttons) {
            EXPECT_EQ(button->font().family(), u"微软雅黑"_s) << button->objectName().toStdString();
            if (button->isVisible() && !button->caption().isEmpty()) {
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->caption()), button->width())
                    << button->caption().toStdString() << " whole";
            }
        }
        // "更多" after the key legend, 90 twips further with this font.
        const QLabel &legend = m().Label1(42);
        const QLabel &more = m().Label1(74);
        ASSERT_TRUE(legend.isVisible() && more.isVisible());
        EXPECT_EQ(more.text(), u"更多"_s);
        EXPECT_EQ(more.x(), legend.x() + legend.width() + p().px(120 + 90));
        EXPECT_EQ(more.y(), legend.y());
    };
    check("reached");
    m().chrome().MaxCommand_Click();
    check("maximised");
    m().chrome().NormalCommand_Click();
    check("restored");
}
