// The main window on a desktop of 144 logical dots per inch that the toolkit does not scale
// (one offscreen screen of 1440 x 900 pixels): the resolution scale is 1440 / 144 / 15, every
// design length keeps the pixels it has at 96 dots per inch, the stored rectangle is in twips
// of this resolution (10 to the pixel), and the window stays on the screen.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "library/book_tree_view.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "video/video.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"

#include "demo_form.h"
#include "screen_144dpi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTreeWidgetItem>

#include <array>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QRect Screen(0, 0, 1440, 900);

// Pixels of a design length at 96 dots per inch, 15 twips to the pixel.
int designPixels(double twips)
{
    return int(std::lround(twips / 15));
}

} // namespace

class WindowDpiTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenAt144dpi());
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        writeState({"0", "0", "0", "0"});
    }

    // The normal state with the rectangle TM19..TM22 in twips, as the settings file.
    void writeState(const std::array<const char *, 4> &rect)
    {
        SettingsText text = SettingsText::read(setFile());
        text.setField(SettingsField::WindowsMode, u"0"_s);
        for (int i = 0; i < 4; ++i)
            text.setField(SettingsField::TM19 + i, QString::fromUtf8(rect[i]));
        QFile::remove(setFile());
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    }

    Form1 &start()
    {
        Form1 &main = DemoFormTest::start({.show = true});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        return main;
    }

    WindowChrome &chrome() { return form->chrome(); }
    QStringList slots() const
    {
        return {form->Slots.TM(Slot::WindowLeft), form->Slots.TM(Slot::WindowTop), form->Slots.TM(Slot::WindowWidth),
                form->Slots.TM(Slot::WindowHeight)};
    }
};

TEST_F(WindowDpiTest, TheScaleAndTheOneRuleFromTwipsToPixels)
{
    Form1 &main = start();
    EXPECT_EQ(main.DPI, 144);
    EXPECT_EQ(float(main.DpiRatio), float(1440.0 / 144 / 15));
    // Plain twips are real twips, 10 to the pixel; k·DpiRatio is k / 15 pixels.
    EXPECT_EQ(main.tw(500), 50);
    EXPECT_EQ(main.twips(43), 430);
    for (const double k : {15.0, 137.0, 645.0, 1830.0, 13890.0, 15090.0})
        EXPECT_EQ(main.tw(k * main.DpiRatio), designPixels(k)) << k;
    EXPECT_EQ(main.tw(QRectF(1500, 300, 3000, 465)), QRect(150, 30, 300, 47));
}

TEST_F(WindowDpiTest, FirstStartKeepsTheDesignPixelsCentredOnTheScreen)
{
    Form1 &main = start();
    // The minimum 15090 x 10440 design twips, centred; the defaults stored in twips of 144
    // dots per inch.
    const QSize least(designPixels(15090), designPixels(10440));
    EXPECT_EQ(main.geometry(), QRect(QPoint((1440 - least.width()) / 2, (900 - least.height()) / 2), least));
    EXPECT_EQ(slots(), (QStringList{u"2170"_s, u"1020"_s, u"9260"_s, u"5920"_s}));
    EXPECT_TRUE(Screen.contains(main.geometry()));

    // The frame at its design pixels, at the window's right edge.
    const struct
    {
        const char *what;
        const QWidget *control;
        QSize design;
    } frame[] = {
        {"exit button", chrome().ExitCommand, {645, 315}},
        {"maximise button", chrome().MaxCommand, {465, 315}},
        {"minimise button", chrome().MiniCommand, {465, 315}},
        {"corner grip", &chrome().Image9(1), {375, 465}},
        {"option strip", &main.Picture7(7), {1170, 360}},
    };
    for (const auto &row : frame) {
        EXPECT_EQ(row.control->size(), QSize(designPixels(row.design.width()), designPixels(row.design.height())))
            << row.what;
    }
    EXPECT_EQ(chrome().ExitCommand->geometry().right(), main.width() - 1);
    EXPECT_EQ(main.Label1(237).width(), designPixels(90));
    EXPECT_EQ(main.Label1(238).height(), designPixels(120));
    EXPECT_EQ(chrome().Image9(1).geometry().bottomRight(), QPoint(main.width() - 1, main.height() - 1));
    EXPECT_EQ(main.Picture7(7).geometry().right(), main.width() - designPixels(1830) - 1);

    // The text panel's scroll thumb stands at the top of its track, under the up button
    // of 255·DpiRatio, with the first sentence in view.
    const StudyPanels &panels = main.lesson().panels();
    EXPECT_EQ(panels.MoveImage->mapTo(panels.TextModePicture, QPoint(0, 0)).y(),
              panels.TextPicture->y() + designPixels(255));

    // The book tree and the study panel lie inside the window.
    const QRect inside(QPoint(0, 0), main.size());
    const QWidget *panel = main.lesson().panels().modePanel(main.mode());
    ASSERT_NE(panel, nullptr);
    for (const QWidget *part : {static_cast<const QWidget *>(main.TreeView1), panel}) {
        const QRect at(part->mapTo(&main, QPoint(0, 0)), part->size());
        EXPECT_TRUE(inside.contains(at)) << part->objectName().toStdString();
    }
}

// The book tree keeps its 96-dpi width here, so its steps keep their 96-dpi width too: the
// titles of books and lessons three steps deep still fit beside their icons, as at 96.
TEST_F(WindowDpiTest, BookTreeTitlesFitTheirRows)
{
    Form1 &main = start();
    BookTreeView &tree = *main.TreeView1;
    EXPECT_EQ(tree.iconSize(), QSize(16, 16));
    for (const QString &title : {u"情景英语视频教程"_s, u"走进英语情景对话"_s, u"第1课 问候与介绍"_s, u"第2课 在商店购物"_s}) {
        SCOPED_TRACE(title.toStdString());
        const QList<QTreeWidgetItem *> found = tree.findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        QTreeWidgetItem *item = found.first();
        for (QTreeWidgetItem *above = item->parent(); above; above = above->parent())
            above->setExpanded(true);
        tree.scrollToItem(item);
        const QRect row = tree.visualItemRect(item);
        ASSERT_TRUE(row.isValid());
        // The icon, the style's margins (a few pixels) and the whole title inside the view.
        EXPECT_LE(row.left() + 16 + 12 + tree.fontMetrics().horizontalAdvance(title), tree.viewport()->width())
            << "row starts at " << row.left();
        EXPECT_GT(row.left(), tree.visualItemRect(item->parent()).left()) << "a step in from its book or group";
    }
}

TEST_F(WindowDpiTest, StoredRectangleIsRealTwipsAndStaysOnTheScreen)
{
    const struct
    {
        const char *what;
        std::array<const char *, 4> stored;
        QRect geometry;
    } rows[] = {
        {"stored at this resolution", {"1000", "800", "11000", "7500"}, QRect(100, 80, 1100, 750)},
        // 16500 x 11250 twips are 1650 x 1125 pixels here: brought onto the screen.
        {"larger than the screen", {"1500", "1200", "16500", "11250"}, Screen},
        {"off the right edge", {"30000", "800", "11000", "7500"}, QRect(340, 80, 1100, 750)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        writeState(row.stored);
        Form1 &main = start();
        EXPECT_EQ(main.geometry(), row.geometry);
        EXPECT_TRUE(Screen.contains(main.geometry()));
    }
}

TEST_F(WindowDpiTest, GripAndDragStoreTwipsOfThisResolution)
{
    writeState({"1000", "800", "11000", "7500"});
    Form1 &main = start();
    QLabel &grip = chrome().Image9(1);
    QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&grip, QPoint(45, 25));
    QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(45, 25));
    EXPECT_EQ(main.size(), QSize(1145, 775)); // W + X, H + Y
    EXPECT_EQ(slots().mid(2), (QStringList{u"11450"_s, u"7750"_s}));

    QLabel &title = chrome().FaceImage(0);
    QTest::mousePress(&title, Qt::LeftButton, {}, QPoint(200, 10));
    QTest::mouseMove(&title, QPoint(230, 30));
    EXPECT_EQ(main.pos(), QPoint(130, 100));
    EXPECT_EQ(slots().mid(0, 2), (QStringList{u"1300"_s, u"1000"_s}));
    QTest::mouseRelease(&title, Qt::LeftButton, {}, QPoint(230, 30));
}

TEST_F(WindowDpiTest, MiniStripKeepsItsDesignPixels)
{
    Form1 &main = start();
    main.setMode(StudyMode::SentenceStudy);
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    MiniMode &mini = chrome().mini();
    mini.EnterMiniMode();
    MiniWindow &strip = mini.window();
    EXPECT_EQ(main.y(), designPixels(90)) << "the layout never moves the top";
    EXPECT_EQ(strip.IconImage17->geometry(), QRect(designPixels(30), designPixels(60), designPixels(240), designPixels(240)));
    EXPECT_EQ(mini.LineLimit, Screen.width() - designPixels(150));
    ASSERT_TRUE(strip.MiniEnglishTextLabel.exists(1));
    EXPECT_EQ(strip.MiniEnglishTextLabel(1).x(), designPixels(137));
    EXPECT_GE(main.width(), designPixels(2990));
    EXPECT_TRUE(Screen.contains(main.geometry()));
    // The window buttons at their design pixels, the name whole on the 23-pixel strip.
    ImageButton *close = main.form2().commandBar().button(2);
    ImageButton *minimise = main.form2().commandBar().button(3);
    ASSERT_TRUE(close && minimise);
    EXPECT_EQ(close->geometry(), QRect(main.width() - 1 - 43, -1, 43, 21));
    EXPECT_EQ(minimise->geometry(), QRect(close->x() - 31, -1, 31, 21));
    EXPECT_LE(strip.Label1_77->geometry().bottom(), 22);
    EXPECT_GE(strip.Label1_77->y(), 0);
    mini.MiniClose();
}

// The texts whose size the window's code sets keep the pixel size they have at 96 dots per
// inch: the tips of the full text and the panels, the title-bar links, the score strip's
// badge and link, the version label. Each tip is as high as its line and its margins.
TEST_F(WindowDpiTest, TipsAndLinksKeepTheirDesignPixelSize)
{
    Form1 &main = start();
    StudyPanels &p = main.lesson().panels();
    for (StudyMode mode : {StudyMode::WordOrderDictation, StudyMode::FreeSentenceSpelling, StudyMode::VideoPlay})
        p.ready(mode);
    main.video().wirePanel(); // the video bar and its lesson-end tip
    const auto firstLine = [](QWidget &tip) { return tip.findChildren<QLabel *>(Qt::FindDirectChildrenOnly).value(0); };
    const int small = qRound(10 * 96 / 72.0);    // the panels' small text, 10 points
    const int interface = qRound(9 * 96 / 72.0); // the window's own text, 9 points
    const struct
    {
        const char *what;
        QWidget *tip; // nullptr for a text that is no tip
        QLabel *text;
        const char *caption;
        int pixels;
    } rows[] = {
        {"right click", &main.Picture7(41), firstLine(main.Picture7(41)), "右键点击句中单词可以查词，右键点击空白处可弹出功能菜单", small},
        {"engine", &main.Picture7(30), &main.Label1(93), "如果不能朗读请点击", small},
        {"first sentence", &main.Picture7(17), &main.Label1(127), "点击", small},
        {"already first", &main.Picture7(29), &main.Label1(95), "当前已是第1句", small},
        {"order hints", &main.Picture7(32), &main.Label1(91), "连续点击顺序提示，提示完成后进入下一词", small},
        {"lesson end", &main.Picture7(15), &main.Label1(131), "继续点击将进入下一课，点击“■”返回首句", small},
        {"scored badge", nullptr, main.Picture7(42).findChild<QLabel *>(), nullptr, small},
        {"mini link", nullptr, &chrome().mouse().MiniLabel(), "迷你", interface},
        {"voice link", nullptr, &chrome().mouse().RegLabel(), nullptr, interface},
        {"retest link", nullptr, &main.Label1(297), "再次测试", interface},
        {"done badge", nullptr, main.Picture7(35).findChild<QLabel *>(), "（完成）", interface},
        {"version", nullptr, &main.Label1(52), "版本： 1.0", interface},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.text, nullptr);
        if (row.caption) {
            EXPECT_EQ(row.text->text(), QString::fromUtf8(row.caption));
        }
        EXPECT_EQ(QFontInfo(row.text->font()).pixelSize(), row.pixels);
        if (row.tip) {
            row.tip->show();
            const int margin = row.text->y();
            EXPECT_EQ(row.tip->height(), row.text->height() + 2 * margin);
            // One line of the 13-pixel text: a line of the unscaled 20 pixels is taller.
            EXPECT_LE(row.text->height(), int(std::ceil(1.6 * row.pixels)));
        }
    }
}

// The title-bar links at their design places, (270, 90) and (720, 90) twips lowered by 30
// without "微软雅黑", each as wide as its text and clear of the other, inside their strip.
TEST_F(WindowDpiTest, TitleLinksShowTheirTextWholeAndApart)
{
    Form1 &main = start();
    QTest::qWait(0);
    QLabel &mini = chrome().mouse().MiniLabel();
    QLabel &more = chrome().mouse().RegLabel();
    const QWidget &strip = main.Picture7(7);
    ASSERT_EQ(main.WinOrder, 0);
    EXPECT_EQ(mini.text(), u"迷你"_s);
    const struct
    {
        QLabel *link;
        double left;
    } rows[] = {{&mini, 270}, {&more, 720}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.link->text().toStdString());
        EXPECT_EQ(row.link->pos(), QPoint(designPixels(row.left), designPixels(90 + 30)));
        EXPECT_GE(row.link->width(), row.link->sizeHint().width());
        EXPECT_TRUE(strip.rect().contains(row.link->geometry()));
    }
    EXPECT_LT(mini.geometry().right(), more.x());
}
