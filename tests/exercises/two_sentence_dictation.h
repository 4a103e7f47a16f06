// For the tests that type a scored dictation through by presses and keys: the main window
// over a copy of the demo program folder whose lesson 1 of the demo book is two short
// sentences, and the dictation's controls where the learner finds them (the one dictation
// tab the tab row shows, the settings menu of each dictation panel, the typing box of each
// scored one).
#pragma once

#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/study_mode.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"

#include "demo_screen_test.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QStringList>

namespace TwoSentenceDictation {

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

inline const QString Book = u8("日常口语入门");

// The two sentences, the first one's "Good" a new word (the exam asks for one).
inline const char *const Lesson = "*^Good$good$◆$$$$^ ^morning$morning$$$$$^.^#早上好#0.5#1.5#*"
                                  "^You$you$$$$$^ ^look$look$$$$$^ ^happy$happy$$$$$^.^#你看起来很开心#1.5#2.5#*";
inline const char *const Sentences[] = {"Good morning.", "You look happy."};
inline const QStringList SentenceWords[] = {{u8("Good"), u8("morning")}, {u8("You"), u8("look"), u8("happy")}};

// A learner's pace between the keys.
inline constexpr int KeyPace = 20;

} // namespace TwoSentenceDictation

class TwoSentenceDictationTest : public DemoScreenTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoScreenTest::SetUp());
        using namespace TwoSentenceDictation;
        ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(Lesson)));
    }

    StudyPanels &p() { return m().lesson().panels(); }
    // Where the tests pop the menus up.
    QPoint menuAt() { return m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4)); }

    // The settings menu of a dictation panel.
    QMenu &menuOf(StudyMode mode)
    {
        Form2 &menus = m().form2();
        return mode == StudyMode::WordOrderDictation ? *menus.WriteSet
               : mode == StudyMode::FreeSentenceSpelling ? *menus.BackSet
                                                         : *menus.PenModeSet;
    }

    // The one dictation tab the tab row shows.
    ImageButton *dictationTab()
    {
        ImageButton *shown = nullptr;
        for (StudyMode mode : {StudyMode::WordOrderDictation, StudyMode::WriteWhatYouHear, StudyMode::FreeSentenceSpelling})
            if (ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(mode)); tab && !tab->isHidden()) {
                EXPECT_EQ(shown, nullptr) << "a second dictation tab shows";
                shown = tab;
            }
        return shown;
    }

    // The typing box of a scored dictation.
    QWidget &typingBox(StudyMode mode)
    {
        return mode == StudyMode::WordOrderDictation ? static_cast<QWidget &>(*p().WriteWordText())
                                                     : m().exercises().freeSpelling().BackText();
    }
};
