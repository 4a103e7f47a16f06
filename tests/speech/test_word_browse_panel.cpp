// The word-browse panel's background on the running main window over a copy of the demo
// folder: after a quick press on the word card's menu icon, which holds the word reading
// back, the pointer moving over the panel or a release on it lets F3 read the word again.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <functional>

namespace {

class WordBrowsePanelTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        start({.show = true, .quiet = true});
        openQuietly(StudyMode::WordBrowse, QStringLiteral("日常口语入门"));
        m().words().WordView();
    }

    // A point of the panel where none of its controls lies.
    QPoint background() const
    {
        QWidget *panel = form->lesson().panels().VoiceModePicture;
        for (int y = panel->height() - 5; y > 0; y -= 7)
            for (int x = 5; x < panel->width(); x += 7)
                if (!panel->childAt(x, y))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }

    // A quick press on the card's menu icon: the press holds the reading back, the release
    // comes before the hold's 300 ms.
    void quickPressOnTheCardMenu()
    {
        Words &words = m().words();
        words.WordCardShown = true;
        QLabel *icon = words.wordCard().WordMoreImage;
        ASSERT_TRUE(icon->isVisible());
        QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(m().playback().deferred().ski);
        words.WordCardShown = false;
    }

    // Whether F3 asks for the word's reading.
    bool f3Reads()
    {
        m().Timer25(6).setEnabled(false);
        QTest::keyClick(&m(), Qt::Key_F3);
        const bool reads = m().Timer25(6).enabled();
        m().Timer25(6).setEnabled(false);
        m().playback().VoicePause();
        return reads;
    }
};

} // namespace

TEST_F(WordBrowsePanelTest, ThePanelLetsAHeldBackReadingGo)
{
    QWidget *panel = m().lesson().panels().VoiceModePicture;
    const QPoint bare = background();
    ASSERT_GE(bare.x(), 0);
    const struct
    {
        const char *what;
        std::function<void()> gesture;
    } gestures[] = {
        {"the pointer moves over the panel",
         [&] {
             QMouseEvent move(QEvent::MouseMove, QPointF(bare), panel->mapToGlobal(QPointF(bare)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(panel, &move);
         }},
        {"a click on the panel", [&] { QTest::mouseClick(panel, Qt::LeftButton, {}, bare); }},
    };
    for (const auto &g : gestures) {
        SCOPED_TRACE(g.what);
        ASSERT_NO_FATAL_FAILURE(quickPressOnTheCardMenu());
        g.gesture();
        EXPECT_FALSE(m().playback().deferred().ski);
        EXPECT_TRUE(f3Reads());
    }
}
