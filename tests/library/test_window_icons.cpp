// The icons of the tool windows, each window opened as a learner opens it (a menu item, a
// key, a press on the control that opens it) from the real main window over a copy of the
// demo folder: the title icon at the design's place and size, and the icon at the start of
// the bottom line where the window has one. On the window as drawn: the control found at
// the place is the icon, its picture shows there (the window looks different without it),
// and the title or explanation beside it stands whole, with nothing over its text; the
// title's letters stand out from the skin behind them.
#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "demo_screen_test.h"
#include "screen_press.h"
#include "video/video_book_node.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The tool windows keep their pixel size at every resolution: a design twip is 1/15 pixel.
int pixels(double twips)
{
    return int(std::lround(twips / 15));
}

QRect designPlace(QPoint twips)
{
    return QRect(pixels(twips.x()), pixels(twips.y()), pixels(240), pixels(240));
}

// The shown top-level window named `name`.
QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

// The image button of `window` captioned `caption`.
QWidget *buttonCaptioned(QWidget *window, const QString &caption)
{
    for (ImageButton *button : window->findChildren<ImageButton *>())
        if (button->caption() == caption)
            return button;
    return nullptr;
}

// "批量添加" pressed on "添加句子", opened from the self-built book's menu.
void openBatchAdd(Form1 &m)
{
    m.form2().ytm(6).trigger();
    QWidget *add = shownWindow(u8("Form8"));
    ASSERT_TRUE(add);
    QWidget *batch = buttonCaptioned(add, u8("批量添加"));
    ASSERT_TRUE(batch);
    ScreenPress::click(*batch);
}

// An icon and the text right of it on its line.
struct IconLine
{
    QPoint icon;      // design place of the icon, twips
    const char *text; // the title or explanation beside it
};

struct WindowCase
{
    const char *window; // the window's control name
    const char *opening;
    std::function<void(Form1 &)> open;
    IconLine title;
    std::optional<IconLine> bottom;
};

class WindowIconsTest : public DemoScreenTest
{
protected:
    void SetUp() override
    {
        DemoScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        start({.show = true, .quiet = true});
        m().StartCount = 5; // no beginner tips
        closeMessages();
    }

    // The study mode entered as its tab enters it, the play that starts stopped.
    void enter(StudyMode mode)
    {
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        closeMessages();
    }

    // A score window closed by a press on the drawn cross at the title band's right end,
    // 6435 twips from its left, the button named "关闭" for a screen reader.
    static void closedByItsCross(QWidget *window)
    {
        const QString name = window->objectName();
        auto *cross = window->findChild<ImageButton *>(QStringLiteral("ExitCommand"));
        ASSERT_TRUE(cross);
        EXPECT_EQ(cross->geometry(), QRect(pixels(6435), 0, pixels(645), pixels(315)));
        EXPECT_EQ(cross->accessibleName(), u8("关闭"));
        EXPECT_EQ(ScreenPress::click(*cross), cross);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shownWindow(name)) << "the window stays open";
    }

    // The label of `window` that shows `text`.
    static QLabel *labelShowing(QWidget *window, const QString &text)
    {
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible() && label->text() == text)
                return label;
        return nullptr;
    }

    // The icon as drawn at `place` in `window`: the widget found there is an image with a
    // picture, at the place and size the design gives, named for screen readers, and the
    // window's picture there changes when it is taken away.
    static ::testing::AssertionResult drawnAt(QWidget *window, const QRect &place)
    {
        auto *icon = qobject_cast<QLabel *>(window->childAt(place.center()));
        if (!icon)
            return ::testing::AssertionFailure() << "no image at the icon's place";
        if (icon->pixmap().isNull())
            return ::testing::AssertionFailure() << icon->objectName().toStdString() << " has no picture";
        const QRect shown(icon->mapTo(window, QPoint(0, 0)), icon->size());
        if (shown != place)
            return ::testing::AssertionFailure() << "the icon stands at " << shown.x() << "," << shown.y() << " "
                                                 << shown.width() << "x" << shown.height();
        for (QPoint corner : {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
            if (window->childAt(corner) != icon)
                return ::testing::AssertionFailure() << "another control covers the icon's corner";
        if (icon->accessibleName().isEmpty())
            return ::testing::AssertionFailure() << "the icon has no accessible name";
        const QImage with = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        icon->hide();
        const QImage without = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        icon->show();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                changed += with.pixel(x, y) != without.pixel(x, y);
        if (changed < with.width() * with.height() / 4)
            return ::testing::AssertionFailure() << "only " << changed << " pixels of the icon show";
        return ::testing::AssertionSuccess();
    }

    // The text of `label` whole, right of the icon at `icon` on the icon's line, and no
    // control in front of it: the window finds the label all along its text.
    static ::testing::AssertionResult clearBeside(QWidget *window, const QLabel *label, const QRect &icon)
    {
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        if (label->width() < advance)
            return ::testing::AssertionFailure() << "the text is clipped: " << label->width() << " of " << advance;
        const QRect text(label->mapTo(window, QPoint(0, 0)), QSize(advance, label->height()));
        if (!window->rect().contains(text))
            return ::testing::AssertionFailure() << "the text leaves the window";
        if (text.left() <= icon.right())
            return ::testing::AssertionFailure() << "the icon reaches into the text";
        if (icon.center().y() < text.top() || icon.center().y() > text.bottom())
            return ::testing::AssertionFailure() << "the text stands off the icon's line";
        for (int step = 0; step <= 4; ++step) {
            const QPoint at(text.left() + (advance - 1) * step / 4, text.center().y());
            if (QWidget *found = window->childAt(at); found != label)
                return ::testing::AssertionFailure()
                       << (found ? found->objectName().toStdString() : "nothing") << " over the text at " << at.x();
        }
        return ::testing::AssertionSuccess();
    }

    // The contrast of two colours as screens show them (1 for the same colour, 21 for
    // black on white).
    static double contrast(QColor a, QColor b)
    {
        const auto luminance = [](QColor c) {
            const auto channel = [](double v) {
                v /= 255.0;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
        };
        const double x = luminance(a), y = luminance(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    }

    // The title's letters stand out from what the window draws behind them: the colour
    // most of the place of the letters shows without the title (the skin there) against
    // the letters' own.
    static ::testing::AssertionResult readable(QWidget *window, QLabel *title)
    {
        const QRect box(title->mapTo(window, QPoint(0, 0)), title->size());
        const QImage with = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
        title->hide();
        const QImage without = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
        title->show();
        QRect letters;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    letters |= QRect(x, y, 1, 1);
        if (letters.isEmpty())
            return ::testing::AssertionFailure() << "the title draws nothing";
        QHash<QRgb, int> counts;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
            for (int x = letters.left(); x <= letters.right(); ++x)
                ++counts[without.pixel(x, y)];
        QRgb behind = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most)
                most = it.value(), behind = it.key();
        const QColor colour = title->palette().color(title->foregroundRole());
        const double ratio = contrast(colour, QColor(behind));
        if (ratio < 3.0)
            return ::testing::AssertionFailure() << "letters " << colour.name().toStdString() << " on "
                                                 << QColor(behind).name().toStdString() << ": contrast " << ratio;
        return ::testing::AssertionSuccess();
    }

    void checkLine(QWidget *window, const IconLine &line)
    {
        SCOPED_TRACE(line.text);
        const QRect place = designPlace(line.icon);
        EXPECT_TRUE(drawnAt(window, place));
        const QLabel *text = labelShowing(window, u8(line.text));
        ASSERT_TRUE(text) << "no label shows the text";
        EXPECT_TRUE(clearBeside(window, text, place));
    }
};

// Through the menus of the full text, the tabs' modes, a self-built book and the windows
// that open others.
const WindowCase Windows[] = {
    {"Form17", "语音选项 > 音量调节", [](Form1 &m) { m.form2().bjk(8).trigger(); }, {{90, 150}, "音量调节"}, {}},
    {"Form34", "打开收藏夹", [](Form1 &m) { m.form2().irk(3).trigger(); }, {{105, 150}, "课文收藏夹"},
     IconLine{{90, 5100}, "双击列表中的课程即可进入学习"}},
    {"Form30", "查看教材简介", [](Form1 &m) { m.form2().irk(15).trigger(); }, {{90, 120}, "教材简介"}, {}},
    {"Form29", "查看课文统计", [](Form1 &m) { m.form2().irk(14).trigger(); }, {{90, 135}, "课文统计"}, {}},
    {"Form20", "F2", [](Form1 &m) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, Qt::Key_F2); },
     {{135, 148}, "重点句选择器"}, {}},
    {"Form28", "查看/添加当前课程笔记", [](Form1 &m) { m.form2().irk(9).trigger(); }, {{90, 135}, "课文笔记"}, {}},
    {"Form7", "语音选项 > 电子语音引擎", [](Form1 &m) { m.form2().bjk(10).trigger(); }, {{105, 165}, "电子语音设置"}, {}},
    {"Form16", "语音选项 > 中文朗读设置", [](Form1 &m) { m.form2().bjk(3).trigger(); }, {{105, 150}, "中文朗读设置"}, {}},
    {"Form24", "课程复习", [](Form1 &m) { m.form2().LessonFace(2).trigger(); }, {{90, 135}, "课程复习"},
     IconLine{{120, 8580}, "需要复习的课程根据艾宾浩斯遗忘曲线设置，点击需要复习的课程列表即可进入该课进行复习"}},
    {"Form23", "学习统计 > 每日积分", [](Form1 &m) { m.form2().OpenWin(3).trigger(); }, {{120, 135}, "每日积分"}, {}},
    {"Form18", "添加生词", [](Form1 &m) { m.form2().ListAddWord->trigger(); }, {{135, 135}, "生词选择器"}, {}},
    {"Form5", "辅助功能 > 语法教程", [](Form1 &m) { m.form2().HelpTool(5).trigger(); }, {{120, 150}, "语法教程"}, {}},
    {"Form19", "辅助功能 > 音标教程", [](Form1 &m) { m.form2().HelpTool(4).trigger(); }, {{90, 105}, "音标教程"}, {}},
    {"Form12", "句子编辑 > 拆分句子", [](Form1 &m) { m.form2().SenEdit(1).trigger(); }, {{120, 150}, "句子拆分"}, {}},
    {"Form13", "词组设置 > 添加词组", [](Form1 &m) { m.form2().WordGroupSet(0).trigger(); }, {{120, 150}, "添加词组"}, {}},
};

// In the self-built book: its menu's windows and the ones they open.
const WindowCase SelfBuiltWindows[] = {
    {"Form8", "自建课本 > 添加句子", [](Form1 &m) { m.form2().ytm(6).trigger(); }, {{120, 150}, "添加句子"}, {}},
    {"Form10", "添加句子 > 批量添加", openBatchAdd, {{90, 135}, "批量添加句子"}, {}},
    {"Form11", "批量添加句子 > 查看示例文本",
     [](Form1 &m) {
         openBatchAdd(m);
         QWidget *batch = shownWindow(u8("Form10"));
         ASSERT_TRUE(batch);
         QLabel *sample = nullptr;
         for (QLabel *label : batch->findChildren<QLabel *>())
             if (label->text() == u8("查看示例文本"))
                 sample = label;
         ASSERT_TRUE(sample);
         ScreenPress::click(*sample);
     },
     {{90, 150}, "示例文本"}, {}},
    {"Form14", "自建课本 > 课程编辑", [](Form1 &m) { m.form2().ytm(7).trigger(); }, {{105, 165}, "课程编辑"}, {}},
};

} // namespace

TEST_F(WindowIconsTest, EachToolWindowDrawsItsTitleAndBottomLineIcons)
{
    // `last` runs on the window before the walk closes what is left open.
    const auto walk = [this](const WindowCase &c, const std::function<void(QWidget *)> &last = {}) {
        SCOPED_TRACE(testing::Message() << c.window << " from " << c.opening);
        c.open(m());
        QApplication::processEvents();
        QWidget *window = shownWindow(u8(c.window));
        ASSERT_TRUE(window) << "the window does not show";
        QTest::qWait(50); // the windows that fill their lists a moment after they show
        checkLine(window, c.title);
        if (QLabel *title = labelShowing(window, u8(c.title.text)))
            EXPECT_TRUE(readable(window, title)) << "the title on the window's skin";
        // The title icon is the program's icon.
        const QRect title = designPlace(c.title.icon);
        if (auto *icon = qobject_cast<QLabel *>(window->childAt(title.center()))) {
            EXPECT_EQ(icon->pixmap().toImage(), ImageButton::bitmap(u8("logo.ico")).toImage());
        }
        if (c.bottom)
            checkLine(window, *c.bottom);
        if (last)
            last(window);
        closeMessages();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &m() && w->isWindow() && w->isVisible() && w->objectName().startsWith(u8("Form")))
                w->close();
        QApplication::processEvents();
    };

    enter(StudyMode::SentenceStudy);
    enter(StudyMode::FullText);
    for (const WindowCase &c : Windows)
        walk(c);

    // "考试成绩" from the exam centre's "查看成绩"; the centre closed by its own button after.
    const auto centreButton = [this](const char *name) -> QWidget & {
        QWidget *button = m().Picture7(84).findChild<QWidget *>(u8(name));
        return button ? *button : m().Picture7(84);
    };
    walk({"Form35", "考试中心 > 查看成绩",
          [&](Form1 &m) {
              m.form2().LessonFace(3).trigger();
              ScreenPress::click(centreButton("Command12(39)"));
          },
          {{90, 135}, "考试成绩"}, IconLine{{105, 8670}, "列表中的分数为本册每课和每次的考试得分"}},
         closedByItsCross);
    ScreenPress::click(centreButton("Command12(37)"));
    EXPECT_FALSE(m().Picture7(84).isVisible());

    // "单项测试成绩" from a press on the ordering's score icon, its panel made by the switch.
    enter(StudyMode::Ordering);
    walk({"Form25", "排序练习's score icon",
          [](Form1 &m) { ScreenPress::click(m.lesson().opener().IconImage(35)); },
          {{90, 120}, "单项测试成绩"}, IconLine{{105, 8910}, "列表中的分数为该课排序完成后句子平均正确率"}},
         closedByItsCross);
    // "错词统计" from the word-order dictation's menu.
    enter(StudyMode::WordOrderDictation);
    walk({"Form31", "逐词听写设置 > 错词统计", [](Form1 &m) { m.form2().WriteSetList(2).trigger(); },
          {{75, 150}, "错词统计"}, IconLine{{75, 6810}, "勾选错词后可以转为生词"}});

    enter(StudyMode::FullText);
    openBookLesson(m(), u8("[自建]课本1"), 1);
    m().playback().VoicePause();
    closeMessages();
    for (const WindowCase &c : SelfBuiltWindows)
        walk(c);
}
