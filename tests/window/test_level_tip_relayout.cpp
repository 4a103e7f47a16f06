// The word-level tag of the word-order dictation ("提示单词级别" ticked) through the window's
// re-layouts, over a copy of the demo folder on one screen of 1440 x 900 (at 144 dots per
// inch when built with QUORLEN_SCREEN_144DPI): once a sentence has been typed to its end
// (no typing box, the completion prompt up), "最大化" and "还原" pressed where they show, a
// size from outside, a minimise and restore, and the way out of the mode and back leave the
// tag off the panel and count no study of a word; so does a re-layout while the whole
// sentence shows as a hint; while a word is being typed, the same re-layouts keep the tag
// just above the typing box with the word's level in it.
#include "app/form1.h"
#include "data/setting_slots.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "data/study_tallies.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/form26.h"
#include "words/words.h"

#include "demo_screen_test.h"
#include "menu_press.h"
#include "exercises/panel_messages.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

#ifndef QUORLEN_SCREEN_144DPI
const bool screenConfigured = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/window/one_screen_96dpi.json");
    return true;
}();
#endif

std::string rectText(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

QRect onScreen(const QWidget &w)
{
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

class LevelTipRelayoutTest : public DemoScreenTest
{
protected:
    void SetUp() override
    {
#ifndef QUORLEN_SCREEN_144DPI
        ASSERT_TRUE(screenConfigured);
#endif
        DemoScreenTest::SetUp();
    }

    // The program started on the demo's first-start settings (the full text), its dictation
    // tab pressed where it shows, "单词顺序听写" chosen and "提示单词级别" ticked in its menu.
    // `order` is the sentence order's menu index in the settings ("0" lesson order).
    void openDictation(const char *order = "0")
    {
        QFile::remove(setFile());
        ASSERT_TRUE(QFile::copy(home + QStringLiteral("/SETTING/SetFileDefault.dat"), setFile()));
        SettingsText settings = SettingsText::readSetFile();
        settings.setField(SettingSlots::field(Slot::SentenceOrder), QString::fromLatin1(order));
        ASSERT_TRUE(settings.saveSetFile());
        Form1 &main = start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_NO_FATAL_FAILURE(pressDictationTab());
        const QPoint menuAt = m().mapToGlobal(QPoint(m().width() / 2, m().height() / 4));
        ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, QStringLiteral("单词顺序听写"), menuAt));
        closeMessages();
        ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
        if (!m().form2().WriteSetNum(0).isChecked())
            ASSERT_NO_FATAL_FAILURE(MenuPress::chooseItem(*m().form2().WriteSet, QStringLiteral("提示单词级别"), menuAt));
        ASSERT_EQ(m().Slots.TM(Slot::DictationWordLevel), QStringLiteral("1"));
        m().playback().VoicePause();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box().hasFocus(); }, 2000));
        ASSERT_TRUE(waitForTheTag());
    }
    void pressTab(int n)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(n);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(tab), tab)) << "tab " << n << " is covered";
    }
    void pressDictationTab()
    {
        const ModeTabs &tabs = m().form2().modeSwitch().tabs();
        ASSERT_NO_FATAL_FAILURE(pressTab(!tabs.TabImage(4)->isHidden() ? 4 : !tabs.TabImage(7)->isHidden() ? 7 : 11));
    }
    void press(QWidget *button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(button), button)) << button->objectName().toStdString();
    }

    WindowChrome &chrome() { return m().chrome(); }
    StudyPanels &p() { return m().lesson().panels(); }
    QLineEdit &box() { return *p().WriteWordText(); }
    Form26 *tag() { return m().words().levelStrip(); }
    bool ended() { return !m().Picture7(5).isHidden(); }
    // The tag's refresh, 50 ms after the box reached its word, has run.
    bool waitForTheTag()
    {
        return QTest::qWaitFor([&] { return !m().Timer25(48).enabled(); }, 2000);
    }
    // The window laid out at its size now, and nothing pending after it.
    bool laidOut()
    {
        const bool reached = QTest::qWaitFor([&] { return chrome().layout().LaidOutSize == m().size(); }, 3000);
        QTest::qWait(WindowChrome::SettleMs + 150);
        return reached && chrome().layout().LaidOutSize == m().size() && waitForTheTag();
    }

    // The word at the box typed key by key at a person's pace, closed by a blank.
    void typeWord()
    {
        const int at = m().exercises().WriteWordIndex;
        ASSERT_FALSE(box().isHidden());
        QTest::keyClicks(&box(), p().WriteWordLabel(at).text() + u' ', Qt::NoModifier, 25);
        ASSERT_TRUE(waitForTheTag());
    }
    void typeToTheEnd()
    {
        for (int guard = 0; !ended() && guard < 40; ++guard)
            ASSERT_NO_FATAL_FAILURE(typeWord());
        ASSERT_TRUE(ended());
        ASSERT_TRUE(box().isHidden());
    }

    // The tag's level and grade as it shows them.
    QString tagText()
    {
        Form26 *t = tag();
        return t ? (t->Label2->text() + t->Label1_274->text()).trimmed() : QString();
    }
    // The tag stands on screen over the dictation panel with a text.
    bool tagOverThePanel()
    {
        Form26 *t = tag();
        return t && t->isVisible() && !tagText().isEmpty()
            && onScreen(*t).intersects(onScreen(*p().WriteWordModePicture));
    }
    // The tag shows the word's level just above the typing box, inside the window.
    void expectTagAtTheBox()
    {
        Form26 *t = tag();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isVisible());
        EXPECT_FALSE(tagText().isEmpty());
        const QRect at = onScreen(*t);
        const QRect typing = onScreen(box());
        SCOPED_TRACE("tag " + rectText(at) + ", box " + rectText(typing));
        EXPECT_NEAR(at.bottom() + 1, typing.top(), 2);
        EXPECT_TRUE(onScreen(m()).contains(at));
    }

    struct Relayout
    {
        const char *what;
        std::function<void()> run;
    };
    // Each leaves the window laid out; the maximise is undone by the restore after it.
    std::vector<Relayout> relayouts()
    {
        return {
            {"\"最大化\" pressed",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(press(chrome().MaxCommand));
                 ASSERT_TRUE(laidOut());
                 ASSERT_EQ(m().geometry(), m().screen()->availableGeometry());
             }},
            {"\"还原\" pressed",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(press(chrome().NormalCommand));
                 ASSERT_TRUE(laidOut());
                 ASSERT_NE(m().geometry(), m().screen()->availableGeometry());
             }},
            {"a size from outside",
             [this] {
                 const QSize larger = m().size() + QSize(120, 60);
                 m().resize(larger);
                 ASSERT_TRUE(laidOut());
                 ASSERT_EQ(m().size(), larger);
             }},
            {"a minimise and restore",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(press(chrome().MiniCommand));
                 ASSERT_TRUE(QTest::qWaitFor([&] { return m().windowState() & Qt::WindowMinimized; }, 2000));
                 m().windowHandle()->setWindowStates(Qt::WindowNoState); // the desktop's restore
                 ASSERT_TRUE(QTest::qWaitFor([&] { return !(m().windowState() & Qt::WindowMinimized); }, 2000));
                 ASSERT_TRUE(laidOut());
             }},
            {"the full text and back",
             [this] {
                 ASSERT_NO_FATAL_FAILURE(pressTab(1));
                 ASSERT_EQ(m().mode(), StudyMode::FullText);
                 ASSERT_NO_FATAL_FAILURE(pressDictationTab());
                 closeMessages();
                 ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
                 ASSERT_TRUE(waitForTheTag());
             }},
        };
    }
    // The sentence typed to its end, its first word clicked, then `row`.
    void relayoutAfterTheEnd(const Relayout &row)
    {
        ASSERT_TRUE(tagOverThePanel()) << "the tag of the first word";
        ASSERT_NO_FATAL_FAILURE(typeToTheEnd());
        ASSERT_FALSE(tagOverThePanel()) << "at the sentence's end";
        QLabel &first = p().WriteWordLabel(1);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(&first), &first));
        ASSERT_TRUE(waitForTheTag());
        const int sentence = m().f;
        const QString studied = m().tallies.WordStudyData;
        const QString today = m().tallies.WordStudyData2;
        const QString last = m().words().LastStudyWord;
        ASSERT_FALSE(tagOverThePanel());

        ASSERT_NO_FATAL_FAILURE(row.run());
        EXPECT_TRUE(ended());
        EXPECT_TRUE(box().isHidden());
        EXPECT_EQ(m().f, sentence);
        EXPECT_FALSE(tagOverThePanel()) << "tag " << tagText().toStdString() << " at "
                                        << (tag() ? rectText(onScreen(*tag())) : std::string("-"));
        EXPECT_EQ(m().tallies.WordStudyData, studied);
        EXPECT_EQ(m().tallies.WordStudyData2, today);
        EXPECT_EQ(m().words().LastStudyWord, last);
    }
};

// A sentence typed to its end (in the maximised window for "还原"), its first word looked up
// by a click on it, so that a study of the last word would count again: each re-layout
// leaves the tag off the finished sentence and the word study records as they were.
TEST_F(LevelTipRelayoutTest, AfterTheSentenceEndsARelayoutLeavesTheTagHidden)
{
    const std::vector<Relayout> rows = relayouts();
    for (const Relayout &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(openDictation());
        const bool restore = &row == &rows.at(1); // "还原" wants the window maximised first
        if (restore) {
            ASSERT_NO_FATAL_FAILURE(rows.front().run());
        }
        EXPECT_NO_FATAL_FAILURE(relayoutAfterTheEnd(row));
    }
}

// In a sorted order (难度顺序) the re-layouts that keep the sentence as it stands (a size
// from outside, a minimise and restore) leave the finished sentence, its prompt and its
// hidden tag as they were, as in lesson order.
TEST_F(LevelTipRelayoutTest, InASortedOrderARelayoutAfterTheEndLeavesTheSentenceAndItsTag)
{
    const std::vector<Relayout> rows = relayouts();
    for (const Relayout *row : {&rows.at(2), &rows.at(3)}) {
        SCOPED_TRACE(row->what);
        ASSERT_NO_FATAL_FAILURE(openDictation("6"));
        ASSERT_GT(m().fulltext().om, 1) << "a sorted order";
        EXPECT_NO_FATAL_FAILURE(relayoutAfterTheEnd(*row));
    }
}

// While a word is being typed, every re-layout keeps the tag just above the box.
TEST_F(LevelTipRelayoutTest, WhileTypingARelayoutKeepsTheTagAtTheBox)
{
    ASSERT_NO_FATAL_FAILURE(openDictation());
    ASSERT_NO_FATAL_FAILURE(typeWord());
    ASSERT_FALSE(ended());
    ASSERT_NO_FATAL_FAILURE(expectTagAtTheBox());
    for (const Relayout &row : relayouts()) {
        SCOPED_TRACE(row.what);
        const int word = m().exercises().WriteWordIndex;
        ASSERT_NO_FATAL_FAILURE(row.run());
        ASSERT_FALSE(ended());
        EXPECT_EQ(m().exercises().WriteWordIndex, word);
        expectTagAtTheBox();
    }
    // And the sentence still goes on to its end from there.
    ASSERT_NO_FATAL_FAILURE(typeToTheEnd());
    EXPECT_FALSE(tagOverThePanel());
}

// The whole sentence shown as a hint (F10) takes the box and its tag away: a re-layout
// leaves the tag hidden, and the next key, back at the box, brings it back beside it.
TEST_F(LevelTipRelayoutTest, TheWholeSentenceHintKeepsTheTagHiddenThroughARelayout)
{
    ASSERT_NO_FATAL_FAILURE(openDictation());
    ASSERT_NO_FATAL_FAILURE(typeWord());
    QTest::keyClick(&box(), Qt::Key_F10);
    QWidget *answer = p().control(QStringLiteral("Text1(2)"));
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(answer->isVisible());
    ASSERT_TRUE(box().isHidden());
    ASSERT_FALSE(tagOverThePanel());
    ASSERT_NO_FATAL_FAILURE(relayouts().at(2).run()); // a size from outside
    EXPECT_TRUE(answer->isVisible());
    EXPECT_FALSE(tagOverThePanel()) << "tag " << tagText().toStdString();

    QTest::keyClick(answer, Qt::Key_A);
    ASSERT_FALSE(box().isHidden());
    ASSERT_TRUE(answer->isHidden());
    expectTagAtTheBox();
}

} // namespace
