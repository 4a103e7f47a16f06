// The layout test's walk over small windows built here, offscreen: what does not fit is
// found where it is cut, text over text, over a border and a face over a button's edge is
// found, and what a window lays out whole (a label inside its background, a scrolled row, a
// cover hiding a word whole, a tip's text on its own face) is not a finding; tool windows
// stand over one another as shown and raised.
#include "text_controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

using TextControls::TextControl;

// The parent owns the label through Qt's object tree, so callers never delete it. The size is set
// in pixels, not points, so the glyph heights the rows count on don't follow the screen's
// resolution. The label is still hidden on return when its parent is already visible; the tests
// show it later.
QLabel *label(QWidget *parent, const char *text, QRect place, int pixels = 14)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    QFont font = l->font();
    font.setPixelSize(pixels);
    l->setFont(font);
    l->setGeometry(place);
    return l;
}

// Entries with `line` set are passed over even when they belong to `w`. The result points into
// `controls`, so that vector must outlive it unchanged; null means no matching entry was
// collected.
const TextControl *find(const std::vector<TextControl> &controls, const QWidget *w)
{
    for (const TextControl &c : controls)
        if (c.widget == w && !c.line)
            return &c;
    return nullptr;
}

// A fresh top-level window for one row. Deleting it at the end of the row's scope deletes the
// children built in it, so nothing carries over to the next row.
struct Window
{
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    Window()
    {
        top->resize(400, 300);
        top->show();
        // EXPECT rather than ASSERT, because ASSERT's `return` cannot be used in a constructor: a
        // window that isn't exposed is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top.get()));
    }
};

} // namespace

TEST(TextControls, WhatDoesNotFitIsFoundWhereItIsCut)
{
    const struct
    {
        const char *what;
        std::function<QWidget *(QWidget &)> build; // returns the control to look at
        // Compared as a prefix of the first misfit only, so rows needn't spell out the details
        // that follow it.
        const char *finding;                     // the start of its misfit, "" for none
    } rows[] = {
        {"a label narrower than its text", [](QWidget &w) { return label(&w, "在此输入听到的单词", {10, 10, 30, 20}); },
         "text wider than the label"},
        {"a label that fits", [](QWidget &w) { return label(&w, "学习", {10, 10, 60, 24}); }, ""},
        {"descenders under a label's bottom edge",
         [](QWidget &w) {
             QLabel *l = label(&w, "Lucy gyp", {10, 10, 120, 10}, 16);
             // Aligned to the top, the 16-pixel text overflows the 10-pixel label at the bottom
             // only, where the tails of "y", "g" and "p" are. Centred, the overflow would be
             // shared with the top edge.
             l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             return l;
         },
         "glyphs cut by its own edge"},
        {"a label its panel cuts",
         [](QWidget &w) {
             auto *panel = new QWidget(&w);
             // The panel ends at y = 30 and the label spans 20 to 40, so the label is tall enough
             // for its text but its lower half is clipped by the parent.
             panel->setGeometry(0, 0, 200, 30);
             return label(panel, "Good morning", {10, 20, 150, 20});
         },
         "glyphs cut by"},
        {"a wrapped label short of its lines",
         [](QWidget &w) {
             QLabel *l = label(&w, "one two three four five six seven eight", {10, 10, 60, 20});
             // With wrapping on, the text needs several lines at 60 pixels wide, while 20 pixels
             // of height hold one. Without it the misfit would be one of width.
             l->setWordWrap(true);
             return l;
         },
         "wrapped text taller than the label"},
        {"a row of a scrolled pane, past the pane's edge",
         [](QWidget &w) {
             auto *pane = new QWidget(&w);
             // The label spans y = 40 to 60 and the pane ends at 50, a cut much like the panel's
             // above. Here a content widget of 400 pixels stands between them, taller than its
             // 50-pixel pane, and that makes it a scrolled row and not a misfit.
             pane->setGeometry(0, 0, 200, 50);
             auto *content = new QWidget(pane);
             content->setGeometry(0, 0, 200, 400);
             return label(content, "the next sentence", {10, 40, 150, 20});
         },
         ""},
        {"a typing box too low for a typed word",
         [](QWidget &w) {
             // The box is left empty: the finding has to come from its 20-pixel font against its
             // 16-pixel height, not from any text in it.
             auto *box = new QLineEdit(&w);
             QFont font = box->font();
             font.setPixelSize(20);
             box->setFont(font);
             box->setGeometry(10, 10, 100, 16);
             return box;
         },
         "a typed word cut"},
        {"a choice box lower than its choice",
         [](QWidget &w) {
             auto *box = new QComboBox(&w);
             QFont font = box->font();
             font.setPixelSize(20);
             box->setFont(font);
             // The first item added to an empty combo box becomes the current one, so there is a
             // choice for the low field to cut.
             box->addItem(QStringLiteral("100"));
             box->setGeometry(10, 10, 80, 14);
             return box;
         },
         "the choice cut by its field"},
        {"a choice box as high as its choice",
         [](QWidget &w) {
             auto *box = new QComboBox(&w);
             box->addItem(QStringLiteral("100"));
             // The height is asked of the box itself, after its item is added, so the row holds
             // whatever the style and default font are.
             box->setGeometry(10, 10, 80, box->sizeHint().height());
             return box;
         },
         ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Window window;
        QWidget *control = row.build(*window.top);
        // Children added to a window already on screen stay hidden until shown. The search is
        // recursive, so labels inside panels are shown too.
        for (QWidget *w : window.top->findChildren<QWidget *>())
            w->show();
        const std::vector<TextControl> controls = TextControls::collect(*window.top);
        const TextControl *c = find(controls, control);
        // An ASSERT that fails here leaves the whole test, so the rows after it are not run.
        ASSERT_NE(c, nullptr);
        const QString expected = QString::fromUtf8(row.finding);
        if (expected.isEmpty()) {
            EXPECT_TRUE(c->misfits.isEmpty()) << c->misfits.join(u"; ").toStdString();
        } else {
            // Must come before `first()`, which needs a non-empty list.
            ASSERT_FALSE(c->misfits.isEmpty());
            EXPECT_TRUE(c->misfits.first().startsWith(expected)) << c->misfits.join(u"; ").toStdString();
        }
    }
}

TEST(TextControls, TextOverTextAndOverABorderIsFoundABackgroundIsNot)
{
    struct Case
    {
        const char *what;
        // Builds the window; returns the control expected on top and the one under it, or
        // nullptrs when no overlap is expected.
        std::function<std::pair<QWidget *, QWidget *>(QWidget &)> build;
        bool whole = false; // the one under is hidden whole
    };
    const Case rows[] = {
        {"a help line over a sentence",
         [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             QLabel *under = label(&w, "Good morning! My name is Tom.", {10, 10, 250, 20});
             // Siblings stack in the order they are created, so the later label lies on top. The
             // same holds for the rows below that expect an overlap.
             QLabel *over = label(&w, "点击遮挡的中文可显示或隐藏", {6, 12, 250, 20});
             return {over, under};
         }},
        {"labels side by side", [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             label(&w, "上一句", {10, 10, 60, 20});
             label(&w, "下一句", {75, 10, 60, 20});
             return {nullptr, nullptr};
         }},
        {"a label inside its panel's face", [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             auto *panel = new QWidget(&w);
             panel->setGeometry(0, 0, 300, 100);
             panel->setAutoFillBackground(true);
             label(panel, "句子学习", {10, 10, 80, 20});
             return {nullptr, nullptr};
         }},
        {"a legend across its frame's bottom border",
         [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             auto *frame = new QFrame(&w);
             frame->setGeometry(5, 5, 300, 100);
             // A `QFrame` selector also matches QLabel, which derives from it, and a style sheet
             // reaches a widget's descendants. The legend is therefore the frame's sibling: as its
             // child it would get a border of its own.
             frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #b8c8dc; background: transparent; }"));
             // The frame's bottom border is at y = 104, and the legend spans 95 to 115 across it
             // with no filled face between.
             QLabel *legend = label(&w, "F1词义，F2字母，F3读词", {10, 95, 250, 20});
             return {legend, frame};
         }},
        {"a cover hiding a word whole",
         [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             QLabel *word = label(&w, "morning", {10, 10, 80, 20});
             auto *cover = new QLabel(&w);
             // The cover spans 5 to 105 by 5 to 35, around the word's 10 to 90 by 10 to 30, so
             // this overlap is expected with `whole` set.
             cover->setGeometry(5, 5, 100, 30);
             cover->setStyleSheet(QStringLiteral("background: #e6e6e6;"));
             return {cover, word};
         },
         true},
        {"a cover cutting into a word's descenders",
         [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             QLabel *word = label(&w, "Lucy", {10, 10, 80, 20}, 16);
             auto *cover = new QLabel(&w);
             // Starting at y = 24, the cover takes only the last 6 pixels of a label that ends at
             // 30, so `whole` stays false.
             cover->setGeometry(5, 24, 100, 30);
             cover->setStyleSheet(QStringLiteral("background: #e6e6e6;"));
             return {cover, word};
         }},
        {"a panel's face over the top of a button, clear of its caption",
         [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             auto *button = new QPushButton(QStringLiteral("上一句"), &w);
             button->setGeometry(10, 60, 80, 30);
             auto *panel = new QWidget(&w);
             // The panel ends at y = 66 and the button starts at 60: 6 pixels of its edge are
             // covered, well above the centred caption.
             panel->setGeometry(0, 0, 300, 66);
             panel->setAutoFillBackground(true);
             return {panel, button};
         }},
        {"a tip's text on its own face, the tip across a frame's border",
         [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             auto *frame = new QFrame(&w);
             frame->setGeometry(5, 5, 300, 100);
             frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #b8c8dc; background: transparent; }"));
             auto *tip = new QWidget(&w);
             // The tip spans y = 94 to 118, over the border at 104. Its text crosses that height
             // as well, but the tip's filled face lies between the two, unlike the legend's row
             // above.
             tip->setGeometry(20, 94, 200, 24);
             tip->setAutoFillBackground(true);
             label(tip, "连续点击顺序提示", {3, 3, 190, 18});
             return {nullptr, nullptr};
         }},
        {"a label with a border of its own", [](QWidget &w) -> std::pair<QWidget *, QWidget *> {
             label(&w, "morning", {10, 10, 80, 24})->setStyleSheet(QStringLiteral("border: 1px solid #c08040;"));
             return {nullptr, nullptr};
         }},
    };
    for (const Case &row : rows) {
        SCOPED_TRACE(row.what);
        Window window;
        const auto [over, under] = row.build(*window.top);
        // Showing a child doesn't raise it, so the stacking order set while building is kept.
        for (QWidget *w : window.top->findChildren<QWidget *>())
            w->show();
        const std::vector<TextControl> controls = TextControls::collect(*window.top);
        const std::vector<TextControls::Overlap> found = TextControls::overlaps(controls);
        if (!over) {
            // The streamed message is evaluated only when the expectation fails, that is when
            // `found` has a front to read.
            EXPECT_TRUE(found.empty()) << found.front().over->identity.toStdString() << " over "
                                       << found.front().under->identity.toStdString();
            continue;
        }
        ASSERT_FALSE(found.empty());
        // Only the first overlap is compared; a row may yield more without failing.
        EXPECT_EQ(found.front().over->widget, over);
        EXPECT_EQ(found.front().under->widget, under);
        EXPECT_EQ(found.front().whole, row.whole);
    }
}

// Tool windows stand over one another in the order they were shown or raised last, a window
// kept on top over them all.
TEST(TextControls, TheWindowShownOrRaisedLastStandsOverTheOthers)
{
    // Called before any window of this test is shown, since the order under test is made of shows
    // and raises.
    TextControls::watchWindows();
    Window window;
    const auto tool = [&window](Qt::WindowFlags flags) {
        auto *w = new QWidget(window.top.get(), Qt::Tool | Qt::FramelessWindowHint | flags);
        // Each tool window gets the same 360 by 260 place, so they cover one another fully and
        // only their order tells them apart. The main window is their parent and deletes them.
        w->setGeometry(window.top->geometry().adjusted(20, 20, -20, -20));
        w->show();
        return w;
    };
    // Shown first on purpose: by order of showing alone it would be the lowest, so its place over
    // `second` can only come from the stay-on-top flag.
    QWidget *onTop = tool(Qt::WindowStaysOnTopHint);
    QWidget *first = tool({});
    QWidget *second = tool({});
    EXPECT_TRUE(TextControls::windowOver(*second, *first));
    EXPECT_TRUE(TextControls::windowOver(*onTop, *second));
    // Reverses the pair just checked, with no window shown again.
    first->raise();
    EXPECT_TRUE(TextControls::windowOver(*first, *second));
    EXPECT_TRUE(TextControls::windowOver(*onTop, *first));
    // The same pair asked the other way round, which an answer of true for every pair would fail.
    EXPECT_FALSE(TextControls::windowOver(*first, *onTop));
}
