// The English-Chinese reveal's cover colours on the real main window over a copy of the
// demo folder: chosen in the real colour dialog from the menu "英汉互译设置", pure black kept
// as RGB(1, 1, 1), the Chinese colour on the placeholder bars and every row, the lesson
// covered again in the new colour, and a cancelled dialog that changes nothing.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/reveal.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"

#include "common_dialog.h"
#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QHoverEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class RevealColoursTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty());
        m().setMode(StudyMode::TextRecall);
        m().form2().modeSwitch().ModeSelect();
        m().form2().RSW(0).trigger(); // English covered
        quiet();
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QColorDialog *>(w))
                dialog->reject();
        DemoFormTest::TearDown();
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }
    LessonRows &rows() { return m().lesson().opener().rows(); }

    // The menu item "英汉互译设置 > 界面设置 > index" and the colour dialog it opens, where
    // `choose` picks a colour (or cancels with an invalid one).
    void pick(int index, const QColor &colour)
    {
        m().form2().FaceColor(index).trigger();
        std::function<void(QColorDialog &)> choose;
        if (colour.isValid())
            choose = [colour](QColorDialog &d) { d.setCurrentColor(colour); };
        ASSERT_TRUE(answerCommonDialog<QColorDialog>(m(), choose));
        quiet();
    }
};

TEST_F(RevealColoursTest, EnglishCoverColourTurnsPureBlackIntoNearBlackAndCoversTheRowsInIt)
{
    struct Case
    {
        QColor chosen, stored;
    };
    for (const Case &c : {Case{QColor(0, 128, 0), QColor(0, 128, 0)}, Case{QColor(0, 0, 0), QColor(1, 1, 1)}}) {
        SCOPED_TRACE(c.chosen.name().toStdString());
        pick(0, c.chosen);
        EXPECT_EQ(backColor(m().Label1(220)), c.stored);
        // The lesson opened again, its English boxes covered in the new colour.
        const QPalette box = rows().Text2(1).palette();
        EXPECT_EQ(box.color(QPalette::Base), c.stored);
        EXPECT_EQ(box.color(QPalette::Text), c.stored);
    }
    // The colour is saved with the settings and read back at the next start.
    m().SetDat();
    Form1 &again = start({.quiet = true});
    EXPECT_EQ(backColor(again.Label1(220)), QColor(1, 1, 1));
}

TEST_F(RevealColoursTest, ChineseCoverColourReachesThePlaceholderBarsAndEveryRow)
{
    const QColor english = backColor(m().Label1(220));
    const QColor chosen(200, 30, 160);
    pick(1, chosen);
    EXPECT_EQ(backColor(m().Label1(221)), chosen);
    for (const int bar : {114, 151, 115, 117, 119, 121, 122})
        EXPECT_EQ(m().Label1(bar).palette().color(QPalette::WindowText), chosen) << bar;
    for (int i = 0; i <= m().AllSenCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows().ChineseTextLabel(i).backColor(), chosen);
        EXPECT_EQ(rows().ChinesePointLabel(i).backColor(), chosen);
    }
    // A cancelled dialog changes nothing.
    pick(1, QColor());
    EXPECT_EQ(backColor(m().Label1(221)), chosen);
    pick(0, QColor());
    EXPECT_EQ(backColor(m().Label1(220)), english);
}

TEST_F(RevealColoursTest, PointerOverThePanelArmsTheCardTimerAndCountsItsMoves)
{
    QWidget *panel = m().lesson().panels().TextModePicture;
    QPoint free;
    for (int y = panel->height() - 2; y > 0 && free.isNull(); y -= 5)
        for (int x = 2; x < panel->width() && free.isNull(); x += 5)
            if (!panel->childAt(x, y))
                free = QPoint(x, y);
    ASSERT_FALSE(free.isNull());
    m().bookLibrary().TreeView1_MouseMove();
    m().Picture7(8).show();
    m().Timer25(26).setEnabled(false);
    for (int n = 1; n <= 3; ++n) {
        QHoverEvent hover(QEvent::HoverMove, QPointF(free), QPointF(panel->mapToGlobal(free)), QPointF(free));
        QApplication::sendEvent(panel, &hover);
    }
    EXPECT_EQ(m().bookLibrary().TextHoverCount, 3);
    EXPECT_TRUE(m().Picture7(8).isHidden());
    EXPECT_TRUE(m().Timer25(26).enabled());
}

} // namespace
