// The main window over a copy of the demo program folder with its lesson sound, for tests
// that press controls where they stand: on one offscreen screen of 96 dots per inch, or of
// 144 when the test program is built with QUORLEN_SCREEN_144DPI; the message boxes a
// test left open are closed after it.
#pragma once

#include "demo_form.h"
#include "exercises/panel_messages.h"
#ifdef QUORLEN_SCREEN_144DPI
#include "screen_144dpi.h"
#endif

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

class DemoScreenTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
#ifdef QUORLEN_SCREEN_144DPI
        ASSERT_TRUE(screenAt144dpi());
#endif
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    // The window started over the folder as the program starts it (again, after a test
    // closed it), shown, active and exposed.
    void startExposed()
    {
        start({.show = true, .quiet = true});
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // The window started over the folder and shown as the learner finds it: active and
    // exposed, in the full text, without beginner tips, and staying in its lesson after the
    // last sentence.
    void startShown()
    {
        ASSERT_NO_FATAL_FAILURE(startExposed());
        m().StartCount = 5;
        m().form2().AutoNextLesson->setChecked(false);
        ASSERT_EQ(m().mode(), StudyMode::FullText);
    }
};
