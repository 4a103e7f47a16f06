// The frame the tool windows share, seen through the running program over a copy of the
// demo folder: the title stands whole on the skin's band with its line's middle where the
// design font had it, the title icon shows, and the close button is the white cross on the
// band (the band shows through it), red under the pointer.
#include "app/form1.h"
#include "library/book_library.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "reference/reference.h"
#include "scores/scores.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

class ToolWindowFrameTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        start({.show = true, .quiet = true});
    }

    // The top-level window titled `title`, once it shows.
    static QWidget *shownWindow(const QString &title)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    // Two colours of the skin, alike but for its picture's compression (which blurs the
    // band's last row into the sheet below).
    static bool alike(QRgb a, QRgb b, int by = 12)
    {
        return std::abs(qRed(a) - qRed(b)) <= by && std::abs(qGreen(a) - qGreen(b)) <= by
            && std::abs(qBlue(a) - qBlue(b)) <= by;
    }

    // Rows of the window's own background from its top that have the colour of its
    // top-left pixel: the skin's band.
    static int bandHeight(const QImage &image)
    {
        const QRgb band = image.pixel(2, 2);
        int y = 0;
        while (y < image.height() && alike(image.pixel(2, y), band, 40))
            ++y;
        return y;
    }

    static int pixels(double twips) { return int(std::lround(twips / 15)); }
};

} // namespace

TEST_F(ToolWindowFrameTest, TitleAndCloseButtonStandOnTheBand)
{
    const struct
    {
        const char *title;
        std::function<void(Form1 &)> open;
        QPointF titleAt;  // design place of the title label, twips
        double exitLeft;  // design Left of the close button
    } rows[] = {
        {"教材简介", [](Form1 &m) { m.reference().wsf(); }, {390, 135}, 7290},
        {"课文收藏夹", [](Form1 &m) { m.bookLibrary().showFavourites(); }, {405, 165}, 7305},
        {"课文统计", [](Form1 &m) { m.scores().showForm29(); }, {390, 165}, 5775},
        {"课程复习", [](Form1 &m) { m.scores().showForm24(); }, {390, 150}, 11350},
        {"课文笔记", [](Form1 &m) { m.notes().wsv(); }, {390, 150}, 11355},
    };
    for (const auto &row : rows) {
        const QString title = QString::fromUtf8(row.title);
        SCOPED_TRACE(row.title);
        row.open(m());
        QWidget *window = shownWindow(title);
        ASSERT_NE(window, nullptr);
        const QImage image = window->grab().toImage();
        const int band = bandHeight(image);
        ASSERT_GE(band, 21) << "the skin has its band";

        // The title: its text whole on the band, its middle on the design line's (top + 90
        // twips), whatever the height of the font that stands in for "新宋体".
        QLabel *caption = nullptr;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->parentWidget() == window && label->text() == title)
                caption = label;
        ASSERT_NE(caption, nullptr);
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(title));
        EXPECT_EQ(caption->x(), pixels(row.titleAt.x()));
        EXPECT_NEAR(caption->geometry().center().y() + 0.5, (row.titleAt.y() + 90) / 15, 1);
        EXPECT_GE(caption->y(), 0);
        EXPECT_LE(caption->geometry().bottom(), band - 1);

        // The close button: the design's 645 x 315 twips at the top right, no caption, its
        // picture the band's colour at its edge and the white cross in its middle.
        auto *exit = window->findChild<ImageButton *>(QStringLiteral("ExitCommand"));
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->geometry(), QRect(pixels(row.exitLeft), 0, 43, 21));
        EXPECT_TRUE(exit->caption().isEmpty());
        EXPECT_EQ(exit->accessibleName(), QStringLiteral("关闭"));
        EXPECT_TRUE(alike(image.pixel(exit->x() + 2, 2), image.pixel(2, 2))) << "the band shows through";
        EXPECT_EQ(QColor(image.pixel(exit->geometry().center())), QColor(Qt::white));

        // The title icon left of the title, on the band.
        bool iconShown = false;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->parentWidget() == window && !label->pixmap().isNull() && label->geometry().bottom() < band
                && label->x() < caption->x())
                iconShown = true;
        EXPECT_TRUE(iconShown);

        // Under the pointer the close button turns red.
        QTest::mouseMove(exit, exit->rect().center());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), exit->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(exit, &enter);
        const QColor hover(exit->grab().toImage().pixel(2, 2));
        EXPECT_GT(hover.red(), 200);
        EXPECT_LT(hover.green(), 60);
        window->close();
        QApplication::processEvents();
    }
}
