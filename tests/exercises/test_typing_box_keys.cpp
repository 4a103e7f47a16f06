// The typing boxes of the exercises on the shown main window over a copy of the demo folder,
// each reached from the full text through its tab (its panel made then), keys pressed
// through the window as a learner presses them: Tab and Shift+Tab keep the focus in the box
// and type nothing, so the letters after them complete the word; "重置", pressed at its
// place on screen with the F4 hint box open, empties the box.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "words/words.h"

#include "demo_form.h"
#include "panel_messages.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString textOf(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *text = qobject_cast<const QTextEdit *>(box))
        return text->toPlainText();
    return u"<no box>"_s;
}

class TypingBoxKeysTest : public DemoFormTest
{
public:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        Form1 &main = start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        ASSERT_EQ(main.mode(), StudyMode::FullText);
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    void clickTab(int n)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(n);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(tab), tab)) << "the tab is covered";
    }
    // The dictation tab (the one of the variant chosen last shows), then the variant (0 word
    // order, 1 free spelling, 2 write what you hear) from its menu.
    void dictation(int variant)
    {
        const ModeTabs &tabs = m().form2().modeSwitch().tabs();
        const int shown = !tabs.TabImage(4)->isHidden() ? 4 : !tabs.TabImage(7)->isHidden() ? 7 : 11;
        ASSERT_NO_FATAL_FAILURE(clickTab(shown));
        m().form2().PenWriteModeSet(variant).trigger();
        closeMessages();
    }
    // Keys as the learner presses them: to the window, which hands them to its focus (the
    // window's focus widget: a tool window shown over it may hold the activation here).
    void typeOnScreen(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(m().windowHandle(), c.toLatin1());
    }
    void keyOnScreen(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(m().windowHandle(), key, modifiers);
    }

    StudyPanels &p() { return m().lesson().panels(); }
};

struct Box
{
    const char *where;
    // Reaches the box as a learner does; the box and the word it asks for.
    std::function<void(TypingBoxKeysTest &)> open;
    std::function<QWidget *(Form1 &)> box;
    std::function<QString(Form1 &)> word;
};

QString firstWord(Form1 &)
{
    return u"Good"_s;
}

const Box Boxes[] = {
    {"听写练习 单词顺序听写", [](TypingBoxKeysTest &t) { t.dictation(0); },
     [](Form1 &m) -> QWidget * { return m.lesson().panels().WriteWordText(); }, firstWord},
    {"听写练习 听出哪词写哪词", [](TypingBoxKeysTest &t) { t.dictation(1); },
     [](Form1 &m) -> QWidget * { return m.findChild<QLineEdit *>(u"BackText"_s); }, firstWord},
    {"听写练习 句子自由拼写", [](TypingBoxKeysTest &t) { t.dictation(2); },
     [](Form1 &m) -> QWidget * { return m.lesson().panels().WriteText(); }, firstWord},
    {"句子填空", [](TypingBoxKeysTest &t) { t.clickTab(9); },
     [](Form1 &m) -> QWidget * { return m.findChild<QLineEdit *>(u"CurrentWordWriteText"_s); },
     [](Form1 &m) { return m.lesson().panels().CurrentWordSenLabel(m.words().CurrentWriteIndex).text(); }},
    {"单词浏览", [](TypingBoxKeysTest &t) { t.clickTab(6); },
     [](Form1 &m) -> QWidget * { return m.findChild<QLineEdit *>(u"Text1(3)"_s); },
     [](Form1 &m) { return m.words().CardWord; }},
};

} // namespace

// Tab and Shift+Tab in the middle of a word: the box keeps the focus, holds no tab
// character, and the letters typed after each finish the word in it.
TEST_F(TypingBoxKeysTest, TabKeepsTheFocusInTheBoxAndTypesNothing)
{
    for (const Box &row : Boxes) {
        SCOPED_TRACE(row.where);
        ASSERT_NO_FATAL_FAILURE(clickTab(1));
        ASSERT_NO_FATAL_FAILURE(row.open(*this));
        QTest::qWait(100);
        QWidget *box = row.box(m());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        ASSERT_EQ(m().focusWidget(), box);
        const QString word = row.word(m());
        ASSERT_GE(word.size(), 4) << word.toStdString();

        typeOnScreen(word.left(2));
        ASSERT_EQ(textOf(box), word.left(2));
        const struct
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } tabs[] = {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "Tab" : "Shift+Tab");
            keyOnScreen(tabs[i].key, tabs[i].modifiers);
            QWidget *focus = m().focusWidget();
            EXPECT_EQ(focus, box) << "the focus went to "
                                  << (focus ? focus->objectName().toStdString() : std::string("nothing"));
            EXPECT_EQ(textOf(box), word.left(2 + i));
            typeOnScreen(word.mid(2 + i, 1));
            EXPECT_EQ(textOf(box), word.left(3 + i));
        }
        EXPECT_FALSE(textOf(box).contains(u'\t'));
        closeMessages();
    }
}

// "重置" with the F4 hint box open over the panel: pressed at its place, it empties the box,
// and the box keeps the keys that follow.
TEST_F(TypingBoxKeysTest, ResetEmptiesTheBoxWhileTheF4HintIsOpen)
{
    const struct
    {
        const char *where;
        int variant;
        const char *reset;
        bool hintBox; // F4 opens the hint box in this panel
    } rows[] = {
        {"单词顺序听写", 0, "WriteCommand(8)", true},
        {"听出哪词写哪词", 1, "BackModeCommand(5)", true},
        {"句子自由拼写", 2, "WriteModeCommand(1)", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.where);
        ASSERT_NO_FATAL_FAILURE(clickTab(1));
        ASSERT_NO_FATAL_FAILURE(dictation(row.variant));
        QTest::qWait(100);
        QWidget *box = Boxes[row.variant].box(m());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(m().focusWidget(), box);

        typeOnScreen(u"Goo"_s);
        keyOnScreen(Qt::Key_Tab);
        keyOnScreen(Qt::Key_F4);
        ASSERT_EQ(textOf(box), u"Goo"_s);
        if (row.hintBox) {
            // The hint box on screen with the word's phonetic in its fourth row.
            HintBox &hints = m().exercises().hints();
            QWidget *cue = hints.WordCuePicture;
            ASSERT_NE(cue, nullptr);
            ASSERT_TRUE(cue->isVisible());
            const QRect place(cue->mapTo(&m(), QPoint(0, 0)), cue->size());
            EXPECT_TRUE(m().rect().contains(place));
            QLabel *phonetic = hints.CueLabel[4];
            ASSERT_NE(phonetic, nullptr);
            EXPECT_TRUE(phonetic->isVisible());
            EXPECT_NE(phonetic->text(), HintBox::keyCaption(4));
            EXPECT_FALSE(phonetic->text().trimmed().isEmpty());
        }

        QWidget *reset = p().control(m().mode(), QString::fromLatin1(row.reset));
        ASSERT_NE(reset, nullptr);
        ASSERT_EQ(static_cast<ImageButton *>(reset)->caption(), u"重置"_s);
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(reset), reset)) << "重置 is covered";
        QTest::qWait(50);
        EXPECT_EQ(textOf(box), QString());
        EXPECT_EQ(m().focusWidget(), box);
        typeOnScreen(u"Go"_s);
        EXPECT_EQ(textOf(box), u"Go"_s);
        closeMessages();
    }
}
