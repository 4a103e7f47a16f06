// The frame the tool windows share, seen through the running program over a copy of the
// demo folder: the title stands whole on the skin's band with its line's middle where the
// design font had it, the title icon shows, and the close button is the white cross on the
// band (the band shows through it), red under the pointer. The title icons: the program's
// icon at the design place, and a left click there, on the widget found at that point,
// gives the help the window has for it (the key-sentence selector tells how its difficulty
// order is made; the others tell nothing).
#include "app/form1.h"
#include "library/book_library.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "speech/speech.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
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
        m().StartCount = 5; // no beginner tips
        closeMessages();
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    // The top-level window titled `title`, once it shows.
    static QWidget *shownWindow(const QString &title)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    // The window titled `title` that `opening` brings up from the main window.
    QWidget *open(const std::function<void(Form1 &)> &opening, const QString &title)
    {
        opening(m());
        return shownWindow(title);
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

    // The windows keep their pixel size at every resolution: a design twip is 1/15 pixel.
    static int pixels(double twips) { return int(std::lround(twips / 15)); }

    // The window's title label: its own label that shows `title`.
    static QLabel *titleLabel(QWidget *window, const QString &title)
    {
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->parentWidget() == window && label->text() == title)
                return label;
        return nullptr;
    }

    // The message boxes shown over `window` (the start-up's own notices stand over the main
    // window).
    static QList<QMessageBox *> shownMessages(QWidget *window)
    {
        QList<QMessageBox *> boxes;
        for (QMessageBox *box : window->findChildren<QMessageBox *>())
            if (box->isVisible())
                boxes << box;
        return boxes;
    }
};

const QString DifficultyHelp =
    QStringLiteral("句中包含的单词数量和生词数量越多，单词级别（比如四级、雅思等）越高，句子难度则越高，反之则越低。");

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
        QWidget *window = open(row.open, title);
        ASSERT_NE(window, nullptr);
        const QImage image = window->grab().toImage();
        const int band = bandHeight(image);
        ASSERT_GE(band, 21) << "the skin has its band";

        // The title: its text whole on the band, its middle on the design line's (top + 90
        // twips), whatever the height of the font that stands in for "新宋体".
        QLabel *caption = titleLabel(window, title);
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

// The title icons of the windows whose design gives one: the picture at its place, and what
// a left click on it tells.
TEST_F(ToolWindowFrameTest, EachToolWindowShowsItsIconAndItsHelp)
{
    const struct
    {
        const char *title;
        std::function<void(Form1 &)> open;
        QPoint iconAt; // design place of IconImage(24), twips
        QString help;  // what a click on it tells
    } rows[] = {
        {"重点句选择器", [](Form1 &m) { m.notes().showForm20(); }, {135, 148}, DifficultyHelp},
        {"课文笔记", [](Form1 &m) { m.notes().wsv(); }, {90, 135}, {}},
        {"电子语音设置", [](Form1 &m) { m.speech().showForm7(); }, {105, 165}, {}},
        {"中文朗读设置", [](Form1 &m) { m.speech().showForm16(); }, {105, 150}, {}},
        {"课程复习", [](Form1 &m) { m.scores().showForm24(); }, {90, 135}, {}},
        {"每日积分", [](Form1 &m) { m.scores().showForm23(); }, {120, 135}, {}},
        {"课文学习进度", [](Form1 &m) { m.scores().showForm3(); }, {90, 135}, {}},
    };
    const QImage logo = ImageButton::bitmap(QStringLiteral("logo.ico")).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(logo.isNull());
    for (const auto &row : rows) {
        const QString title = QString::fromUtf8(row.title);
        SCOPED_TRACE(row.title);
        QWidget *window = open(row.open, title);
        ASSERT_NE(window, nullptr);
        QTest::qWait(50); // the windows that fill their lists a moment after they show

        // The icon: 240 x 240 twips at its design place, left of the title, on the band.
        const QRect design(pixels(row.iconAt.x()), pixels(row.iconAt.y()), pixels(240), pixels(240));
        auto *icon = qobject_cast<QLabel *>(window->childAt(design.center()));
        ASSERT_NE(icon, nullptr) << "nothing stands at the icon's place";
        EXPECT_EQ(icon->geometry(), design);
        EXPECT_FALSE(icon->accessibleName().isEmpty());
        EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), logo);
        const QLabel *caption = titleLabel(window, title);
        ASSERT_NE(caption, nullptr);
        EXPECT_LT(icon->geometry().right(), caption->x());
        // On screen: the window's picture there is the icon's, not the band.
        const QImage shown = window->grab(design).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint middle(logo.width() / 2, logo.height() / 2);
        ASSERT_EQ(qAlpha(logo.pixel(middle)), 255);
        EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)),
                  QColor(logo.scaled(shown.size()).pixel(shown.width() / 2, shown.height() / 2)));

        // A left click at the icon's place.
        QTest::mouseClick(icon, Qt::LeftButton, {}, icon->mapFrom(window, design.center()));
        QTest::qWait(20);
        const QList<QMessageBox *> told = shownMessages(window);
        if (row.help.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << "the icon tells nothing";
        } else {
            ASSERT_EQ(told.size(), 1);
            QMessageBox *box = told.first();
            EXPECT_EQ(box->text(), row.help);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            const QLabel *text = nullptr;
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (label->text() == row.help)
                    text = label;
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->isVisible());
            EXPECT_TRUE(box->rect().contains(QRect(text->mapTo(box, QPoint(0, 0)), text->size())));
        }
        EXPECT_TRUE(window->isVisible()) << "the window stays open";
        closeMessages();
        window->close();
        QApplication::processEvents();
    }
}
