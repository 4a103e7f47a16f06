// The full text under the toolkit's own scaling (1.5 device pixels to the pixel, as on a
// 144 dpi desktop): the current sentence's underline is drawn, a whole device row of its
// colour under each word.
#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// The scale, set before the application starts.
const bool scaleConfigured = [] {
    qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();

class FullTextScaledTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scaleConfigured);
        ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
        DemoFormTest::SetUp();
        useDemo();
    }
};

} // namespace

TEST_F(FullTextScaledTest, TheCurrentSentencesUnderlineShows)
{
    Form1 &main = start({.show = true, .quiet = true});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.setMode(StudyMode::FullText);
    main.lesson().panels().showMode(StudyMode::FullText);
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();

    LessonRows &rows = main.lesson().opener().rows();
    int checked = 0;
    for (int k = 1; k <= main.lesson().opener().AllWordCount; ++k) {
        const RowLine *line = rows.AllWordLine.at(k);
        if (!line || line->isHidden() || line->width() < 4)
            continue;
        SCOPED_TRACE(k);
        ++checked;
        // The line's place and a device row either side, as drawn in its container.
        QWidget *content = line->parentWidget();
        const QRect around = line->geometry().adjusted(0, -1, 0, 1);
        const QImage image = content->grab(around).toImage();
        ASSERT_FALSE(image.isNull());
        const QColor ink = line->palette().color(QPalette::WindowText);
        int best = 0;
        for (int y = 0; y < image.height(); ++y) {
            int inked = 0;
            for (int x = 0; x < image.width(); ++x)
                inked += QColor(image.pixel(x, y)) == ink;
            best = std::max(best, inked);
        }
        EXPECT_GE(best, int(image.width() * 0.9)) << "device row with the most of the line's colour";
    }
    EXPECT_GE(checked, 3) << "the first sentence's words are underlined";
}
