// Typing at a person's pace into the typing boxes of the word panels and the word card, on
// a shown window over a fresh copy of the demo folder with the lesson playing: each key
// goes through the window to whatever has the focus, one every 100 ms, and every key
// arrives in the box it was typed into.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

namespace {

class TypingPace : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        start({.show = true});
        m().resize(1000, 700);
        m().StartCount = 5; // no beginner tips
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordBrowse));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
        ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    // `text` typed key by key through the window that has `box`, 100 ms apart, the box
    // given the focus first as a click on it gives it.
    static void typeAtPace(QWidget &box, const QString &text)
    {
        QWidget *top = box.window();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        box.setFocus(Qt::MouseFocusReason);
        for (const QChar c : text) {
            QWindow *window = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : top->windowHandle();
            QTest::keyClick(window, c.toLatin1(), Qt::NoModifier, 100);
        }
        QTest::qWait(100);
    }
    static QString textOf(const QWidget &box)
    {
        if (const auto *line = qobject_cast<const QLineEdit *>(&box))
            return line->text();
        if (const auto *rich = qobject_cast<const QTextEdit *>(&box))
            return rich->toPlainText();
        return {};
    }
};

} // namespace

TEST_F(TypingPace, EveryKeyArrivesInTheSpellingBox)
{
    QLineEdit *box = m().words().Text1_3.box();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    // The word all but its last letter, so that no correct spelling moves on.
    const QString word = m().Label1(142).text();
    ASSERT_GE(word.size(), 3);
    const QString typed = word.chopped(1);
    ASSERT_NO_FATAL_FAILURE(typeAtPace(*box, typed));
    EXPECT_EQ(box->text(), typed);
}

TEST_F(TypingPace, EveryKeyArrivesInTheCardsEditors)
{
    Words &w = m().words();
    WordPictureForm &card = w.wordCard();
    struct Editor
    {
        const char *what;
        int item;         // Form2.EditSet(item), "编辑当前单词"
        QWidget *box;
        const char *text;
    };
    const Editor editors[] = {
        {"meaning", 0, card.Text1_6, "a bc de"},
        {"phonetic", 1, card.Text1_4, "abcdef"},
        {"headword", 2, card.Text1_5, "abcdef"},
    };
    for (const Editor &e : editors) {
        SCOPED_TRACE(e.what);
        ASSERT_NE(e.box, nullptr);
        w.WordPictureSet();
        w.WordCardShown = true;
        m().form2().EditSet(e.item).trigger();
        for (QMessageBox *note : m().findChildren<QMessageBox *>()) // the headword's note first
            if (note->isVisible() && !note->buttons().isEmpty())
                QTest::mouseClick(note->buttons().constFirst(), Qt::LeftButton);
        ASSERT_TRUE(e.box->isVisible());
        // Typed over the selected text, as the editor opens with it.
        ASSERT_NO_FATAL_FAILURE(typeAtPace(*e.box, QString::fromLatin1(e.text)));
        EXPECT_EQ(textOf(*e.box), QString::fromLatin1(e.text));
    }
}
