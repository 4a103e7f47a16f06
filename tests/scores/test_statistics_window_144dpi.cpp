// "课文统计" on a desktop of 144 logical dots per inch that the toolkit does not scale: the
// scope options keep their design places and show their captions and indicators whole,
// though the option indicator is larger than at 96 dots per inch.
#include "app/form1.h"
#include "scores/statistics_window.h"

#include "demo_form.h"
#include "screen_144dpi.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

class StatisticsWindowDpiTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenAt144dpi());
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        start({.quiet = true});
        openQuietly(StudyMode::FullText, QStringLiteral("日常口语入门"));
    }
};

} // namespace

TEST_F(StatisticsWindowDpiTest, ScopeOptionsShowTheirCaptionsWholeAtTheirDesignPlaces)
{
    m().show();
    QTest::keyClick(&m(), Qt::Key_F5);
    Form29 *w = m().findChild<Form29 *>();
    ASSERT_TRUE(w);
    QDeadlineTimer deadline(3000);
    while (w->counting() && !deadline.hasExpired())
        QTest::qWait(5);
    ASSERT_TRUE(w->isVisible());

    // Design places in pixels of 96 dots per inch: (195, 600) and (1275, 600) twips, 255
    // twips high; an option taller for its indicator keeps the design's middle.
    const struct
    {
        QRadioButton *option;
        const char *caption;
        QPoint place;
    } rows[] = {
        {w->Option3, "本课", QPoint(13, 40)},
        {w->Option4, "本册", QPoint(85, 40)},
    };
    const int designHeight = 17;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.option->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(row.option->x(), row.place.x());
        EXPECT_NEAR(row.option->geometry().center().y(), row.place.y() + designHeight / 2, 1);
        // The indicator and the whole caption inside the option.
        EXPECT_GE(row.option->width(), row.option->sizeHint().width());
        EXPECT_GE(row.option->height(), row.option->sizeHint().height());
        EXPECT_TRUE(w->rect().contains(row.option->geometry()));
    }
    // "本课" ends before "本册" begins.
    EXPECT_LE(w->Option3->geometry().right(), w->Option4->x());
}
