// The title icons of the tool windows, through the running program over a copy of the demo
// folder: each window opened from the main window shows the program's icon at its design
// place on the title band, left of its title, and a left click there, on the widget found
// at that point, gives the help the window has for it: the key-sentence selector tells how
// its difficulty order is made; the others tell nothing.
#include "app/form1.h"
#include "notes/notes.h"
#include "platform/image_button.h"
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
#include <functional>

namespace {

class TitleIconTest : public DemoFormTest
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

    static QWidget *shownWindow(const QString &title)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    // The windows keep their pixel size at every resolution: a design twip is 1/15 pixel.
    static int pixels(double twips) { return int(std::lround(twips / 15)); }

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

TEST_F(TitleIconTest, EachToolWindowShowsItsIconAndItsHelp)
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
        row.open(m());
        QWidget *window = shownWindow(title);
        ASSERT_NE(window, nullptr);
        QTest::qWait(50); // the windows that fill their lists a moment after they show

        // The icon: 240 x 240 twips at its design place, left of the title, on the band.
        const QRect design(pixels(row.iconAt.x()), pixels(row.iconAt.y()), pixels(240), pixels(240));
        auto *icon = qobject_cast<QLabel *>(window->childAt(design.center()));
        ASSERT_NE(icon, nullptr) << "nothing stands at the icon's place";
        EXPECT_EQ(icon->geometry(), design);
        EXPECT_FALSE(icon->accessibleName().isEmpty());
        EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), logo);
        QLabel *caption = nullptr;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->parentWidget() == window && label->text() == title)
                caption = label;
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
