// The Chinese tip of 课文点读 over the pages of the demo picture book, on one offscreen screen
// of 96 dots per inch, or of 144 when the test program is built with QUORLEN_SCREEN_144DPI:
// a double click on a word of the page where it stands shows its sentence's Chinese under
// the sentence, as large as its text; "上一页" and "下一页" pressed where they stand and
// another lesson's row of the book tree clicked open a page without the tip of the page
// before; and a double click on that page shows its own sentence's Chinese.
#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/study_panels.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "book_tree_press.h"
#include "demo_screen_test.h"
#include "reference/page_words.h"
#include "screen_input.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString PictureBook = u"小学英语看图说话"_s;

// How the next page is reached.
enum class PageChange { Back, Next, Tree };

class PictureTipTest : public DemoScreenTest
{
protected:
    StudyPanels &p() { return m().lesson().panels(); }
    LessonRows &rows() { return m().lesson().opener().rows(); }
    QWidget &tip() { return m().Picture7(97); }
    QLabel &chinese() { return m().Label1(411); }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // The row of lesson `lesson` of the picture book clicked where the tree shows it.
    void openFromTree(int lesson)
    {
        const BookTreeModel &tree = m().bookTree();
        int book = 0;
        for (int n = 1; n <= tree.count() && !book; ++n)
            if (tree.text(n) == PictureBook)
                book = n;
        ASSERT_NE(book, 0) << "the picture book is in the tree";
        ASSERT_NO_FATAL_FAILURE(BookTreePress::click(*m().TreeView1, book + lesson));
        quiet();
    }

    // The page button `index` (52 "上一页", 53 "下一页") pressed where it stands.
    void pressPageButton(int index, const QString &caption)
    {
        ImageButton *button = m().form2().commandBar().button(index);
        ASSERT_TRUE(button);
        ASSERT_EQ(button->caption(), caption);
        ASSERT_TRUE(button->isVisible());
        ASSERT_EQ(ScreenPress::click(*button), button) << "the button is the widget at its place";
        quiet();
    }

    void changePage(PageChange how, int lesson)
    {
        switch (how) {
        case PageChange::Back: pressPageButton(52, u"上一页"_s); break;
        case PageChange::Next: pressPageButton(53, u"下一页"_s); break;
        case PageChange::Tree: openFromTree(lesson); break;
        }
    }

    // The page's region over the word `surface` of sentence n.
    RowLabel &region(int n, const QString &surface)
    {
        const int k = PageWords::label(m(), n, surface);
        EXPECT_NE(k, 0) << "no word " << surface.toStdString() << " in sentence " << n;
        return rows().PictureClickLabel(std::max(k, 1));
    }

    // A double click where the word stands, as the window system gives it to the window:
    // press, release, double click, release.
    void doubleClick(const RowLabel &word)
    {
        ASSERT_TRUE(word.isVisible());
        QWidget *window = word.window();
        const QPoint at = ScreenPress::placeOf(word);
        ASSERT_EQ(window->childAt(at), &word) << "the word's region is the widget at its place";
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        quiet();
    }

    // The tip as the window shows it: the sentence's Chinese on one line in a white box
    // 150 by 90 twips larger than its text, under the sentence's word, inside the page, and
    // the widget found where its text stands, with the text's ink drawn there.
    void expectTip(const QString &text, const RowLabel &word)
    {
        ASSERT_TRUE(tip().isVisible()) << "no tip";
        EXPECT_EQ(chinese().text(), text);
        const QFontMetrics metrics(chinese().font());
        EXPECT_GE(chinese().width(), metrics.horizontalAdvance(text)) << "the text fits its label";
        EXPECT_GE(chinese().height(), metrics.height());
        EXPECT_EQ(tip().size(), chinese().size() + QSize(p().px(150), p().px(90)));
        EXPECT_EQ(tip().parentWidget(), p().Picture2);
        EXPECT_GE(tip().y(), word.y() + word.height()) << "under the sentence";
        EXPECT_LE(tip().x() + tip().width(), p().Picture2->width()) << "inside the page";
        EXPECT_TRUE(ScreenInput::isOrInside(ScreenPress::widgetAt(chinese()), &tip())) << "the tip is on top";
        const QImage shown = m().grab().toImage();
        const QRect place(chinese().mapTo(&m(), QPoint(0, 0)), chinese().size());
        int ink = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                ink += qGray(shown.pixel(x, y)) < 128;
        EXPECT_GT(ink, 20) << "the Chinese drawn in the tip";
        m_lastTip = QRect(tip().mapTo(&m(), QPoint(0, 0)), tip().size());
    }

    // No tip on screen: hidden, and where the last one stood the window finds the page.
    void expectNoTip()
    {
        EXPECT_FALSE(tip().isVisible()) << "the tip of the page before: \"" << chinese().text().toStdString() << '"';
        ASSERT_TRUE(m_lastTip.isValid());
        const QWidget *found = m().childAt(m_lastTip.center());
        EXPECT_FALSE(ScreenInput::isOrInside(found, &tip())) << "the tip's place shows something else";
    }

    QRect m_lastTip;
};

TEST_F(PictureTipTest, APageChangeTakesTheTipAwayAndTheNextPageShowsItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(startShown());
    ASSERT_NO_FATAL_FAILURE(openFromTree(2));
    ASSERT_EQ(m().CurrentBook, PictureBook);
    ASSERT_EQ(m().mode(), StudyMode::PointReading) << "opened from the full text after another book";
    ASSERT_EQ(m().LessonIndex, 2);

    RowLabel &birds = region(3, u"birds"_s);
    ASSERT_NO_FATAL_FAILURE(doubleClick(birds));
    EXPECT_EQ(m().f, 3);
    ASSERT_NO_FATAL_FAILURE(expectTip(u"能，我看见树上有两只小鸟。"_s, birds));

    // Each page change, then a double click on a word of the new page.
    const struct {
        const char *what;
        PageChange how;
        int lesson;
        int sentence;
        const char *word;
        const char *chinese;
    } steps[] = {
        {"上一页", PageChange::Back, 1, 3, "white", "它是黑白相间的。"},
        {"下一页", PageChange::Next, 2, 1, "park", "今天我们在公园里。"},
        {"the tree's row of lesson 3", PageChange::Tree, 3, 2, "milk", "准备好了！我喜欢鸡蛋和牛奶。"},
        {"the tree's row of lesson 1", PageChange::Tree, 1, 4, "little", "它是一只小猫吗？"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(changePage(step.how, step.lesson));
        ASSERT_EQ(m().LessonIndex, step.lesson);
        ASSERT_EQ(m().mode(), StudyMode::PointReading);
        ASSERT_FALSE(p().Picture2->pixmap().isNull()) << "the lesson's page";
        expectNoTip();

        RowLabel &word = region(step.sentence, QString::fromUtf8(step.word));
        ASSERT_NO_FATAL_FAILURE(doubleClick(word));
        EXPECT_EQ(m().f, step.sentence);
        ASSERT_NO_FATAL_FAILURE(expectTip(QString::fromUtf8(step.chinese), word));
    }
}

} // namespace
