// Keys typed at a learner's pace, one every 100 ms, through the window system into every
// typing box of the study modes and of the tool windows, on the shown main window over a
// copy of the demo folder with the lesson sound playing (on the null output) and the
// mode's timers running: each box holds the whole word afterwards.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "notes/form28.h"
#include "notes/notes.h"
#include "platform/rich_text_box.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "selfbuilt/form10.h"
#include "selfbuilt/form12.h"
#include "selfbuilt/form13.h"
#include "selfbuilt/form14.h"
#include "selfbuilt/form6.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/form9.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "speech/voice_dialog.h"
#include "video/video_book_node.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The 修改句子 Text2 row opens lesson 1 of this book, and the self-built dialog rows after it run with
// that lesson still open, as none of them opens another.
const QString SelfBuiltBook = u"[自建]课本1"_s;

// The three box classes share no common text accessor, so each is tried in turn; QPlainTextEdit
// does not derive from QTextEdit and needs a cast of its own. Any other widget reads as an empty
// string, which fails the final comparison because every row types something.
QString textOf(const QWidget &box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(&box))
        return line->text();
    if (const auto *text = qobject_cast<const QTextEdit *>(&box))
        return text->toPlainText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&box))
        return plain->toPlainText();
    return QString();
}

// Takes the same three classes as textOf; any other widget is left as it is.
void clearBox(QWidget &box)
{
    if (auto *line = qobject_cast<QLineEdit *>(&box))
        line->clear();
    else if (auto *text = qobject_cast<QTextEdit *>(&box))
        text->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(&box))
        plain->clear();
}

// Finds a dialog by its class among the application's top-level windows. A hidden one is skipped,
// so a window closed by an earlier row does not count, and the result is null when none is
// showing.
template <class Window>
Window *openWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// The helpers are public because the lambdas in the table call them through a TypingPaceTest
// reference from inside the class TEST_F derives, where protected members could not be reached
// that way.
class TypingPaceTest : public DemoFormTest
{
public:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // A fatal assertion inside a helper returns from that helper only; the wrapper carries the
        // failure on, so that SetUp stops before the window is started.
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        Form1 &main = start({.show = true});
        // Exposed first, then active: keys sent through the window system go to the focus widget
        // of an active window, so both waits must succeed before any row types.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        closeNotices();
    }

    // A missing tab makes ASSERT_NE return from here only, and the calling lambda runs on; the
    // loop in the test body looks for that failure afterwards.
    void clickTab(int n)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(n);
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    }

    // The visible dictation tab clicked, then the variant chosen from its menu.
    void dictation(int variant)
    {
        const ModeTabs &tabs = m().form2().modeSwitch().tabs();
        // Clicks the first of the three tabs that is visible and stops there. With none visible
        // nothing is clicked, and the variant below is triggered all the same.
        for (int n : {4, 7, 11})
            if (tabs.TabImage(n)->isVisible()) {
                clickTab(n);
                break;
            }
        // The action is triggered directly, without popping the menu up. The rows use 0 for
        // WriteWordText, 1 for BackText and 2 for WriteText.
        m().form2().PenWriteModeSet(variant).trigger();
    }

    // The sentence played as the mode plays it, so the sentence-end watch and the mode's
    // pause timer run while the learner types.
    void play()
    {
        m().playback().SenPlaySound();
        // qWait runs the event loop, so the playback and the timers it started are already being
        // served when the first key arrives.
        QTest::qWait(150);
    }

    // Notices a step opened (a missing recording, an empty lesson) answered, as a learner
    // closes them before typing.
    void closeNotices()
    {
        // Gives notices that are still queued time to appear, since only visible message boxes are
        // closed below.
        QTest::qWait(50);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                box->close();
    }
};

// Rows are filled by position, so the order of the fields matters; a row that stops after `typed`
// takes the defaults of the last two.
struct TypingBox
{
    const char *where;
    // Reaches the box as a learner does and returns it.
    std::function<QWidget *(TypingPaceTest &, Form1 &)> open;
    // Sent one character at a time through toLatin1, so it must stay within Latin-1: a Chinese
    // character would become a zero byte.
    const char *typed;
    // What the box holds after it (the typed text, when empty).
    const char *holds = "";
    // Whether the learner clicks into the box first; an exercise's box takes the keys as
    // the mode is entered.
    bool click = true;
};

} // namespace

// All rows share one main window and run in order, and several build on what the row before left
// open. 单词卡片 Text1(4) uses the word picked for Text1(6), and 添加句子 Text3 uses the Form8 its
// predecessor showed, so rows cannot be reordered or removed singly.
TEST_F(TypingPaceTest, KeysTypedOneEvery100msArriveWhole)
{
    Form1 &main = m();
    const TypingBox boxes[] = {
        {"听写练习 单词顺序听写 WriteWordText", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.dictation(0);
             t.play();
             return m.lesson().panels().WriteWordText();
         }, "Good", "", false},
        // The box moves on to each next word as the one before is typed right: it holds the
        // last word alone.
        {"听写练习 单词顺序听写 WriteWordText, word after word", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             // Tab 2 is clicked first so that dictation is entered afresh after the row above,
             // which left it with "Good" typed.
             t.clickTab(2);
             t.dictation(0);
             t.play();
             return m.lesson().panels().WriteWordText();
         }, "Good morning My", "My", false},
        {"听写练习 听出哪词写哪词 BackText", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.dictation(1);
             t.play();
             return m.findChild<QLineEdit *>(u"BackText"_s);
         }, "morning", "", false},
        {"听写练习 句子自由拼写 WriteText", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.dictation(2);
             t.play();
             return m.lesson().panels().WriteText();
         }, "Good morning", "", false},
        {"句子填空 CurrentWordWriteText", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.clickTab(9);
             t.play();
             return m.findChild<QLineEdit *>(u"CurrentWordWriteText"_s);
         }, "mornin", "", false},
        {"单词浏览 Text1(3)", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.clickTab(6);
             t.play();
             return m.findChild<QLineEdit *>(u"Text1(3)"_s);
         }, "mornin", "", false},
        {"句子学习 SenNoteText", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.clickTab(2);
             t.play();
             // When the placeholder is showing, it is clicked before the note box is handed back;
             // the loop reports the box if it is still hidden.
             QWidget *placeholder = m.lesson().panels().NoneNotePicture();
             if (placeholder && placeholder->isVisible())
                 QTest::mouseClick(placeholder, Qt::LeftButton, {}, placeholder->rect().center());
             return m.lesson().panels().SenNoteText();
         }, "Good note", "", false},
        {"电子语音设置 Text1", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.clickTab(2);
             t.play();
             m.form2().bjk(10).trigger();
             t.closeNotices();
             auto *dialog = m.findChild<VoiceDialog *>(u"Form7"_s);
             return dialog ? dialog->Text1 : nullptr;
         }, "Good morning"},
        {"课文笔记 RichTextBox1", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.clickTab(1);
             t.play();
             m.notes().wsv();
             Form28 *notes = m.notes().form28();
             return notes ? notes->RichTextBox1 : nullptr;
         }, "Good note"},
        {"单词卡片 Text1(6)", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             t.clickTab(2);
             t.play();
             // Entry 1 of the labels is clicked to choose the word, and the 200 ms wait lets the
             // click take effect before the card is asked for.
             QLabel *word = m.lesson().panels().SenWordLabel.at(1);
             if (!word)
                 return nullptr;
             QTest::mouseClick(word, Qt::LeftButton, {}, word->rect().center());
             QTest::qWait(200);
             m.words().EditWordChinese();
             return m.words().wordCard().Text1_6;
         }, "good"},
        {"单词卡片 Text1(4)", [](TypingPaceTest &, Form1 &m) -> QWidget * {
             m.words().EditWordPron();
             return m.words().wordCard().Text1_4;
         }, "gud"},
        {"修改句子 Text2", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             openBookLesson(m, SelfBuiltBook, 1);
             t.closeNotices();
             t.clickTab(2);
             t.play();
             m.selfbuilt().showForm6();
             return m.form6().Text2;
         }, "Good morning"},
        {"修改句子 Text3", [](TypingPaceTest &, Form1 &m) -> QWidget * { return m.form6().Text3; }, "zaoshang"},
        {"添加句子 Text2", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             m.selfbuilt().showForm8();
             t.closeNotices();
             Form8 *dialog = m.selfbuilt().form8();
             return dialog ? dialog->Text2 : nullptr;
         }, "Good morning"},
        {"添加句子 Text3", [](TypingPaceTest &, Form1 &m) -> QWidget * {
             // Shows nothing itself: Form8 is still open from the row above.
             Form8 *dialog = m.selfbuilt().form8();
             return dialog ? dialog->Text3 : nullptr;
         }, "zaoshang"},
        {"批量添加句子 Text1", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             m.selfbuilt().showForm10();
             t.closeNotices();
             Form10 *dialog = openWindow<Form10>();
             return dialog ? dialog->Text1 : nullptr;
         }, "Good morning"},
        {"添加词组 Text4", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             // Closes the two dialogs that the rows above left open before showing the next one;
             // the later dialog rows do the same with their predecessor.
             if (Form10 *batch = openWindow<Form10>())
                 batch->close();
             if (Form8 *add = m.selfbuilt().form8())
                 add->close();
             m.selfbuilt().showForm13();
             t.closeNotices();
             Form13 *dialog = m.selfbuilt().form13();
             return dialog ? dialog->Text4 : nullptr;
         }, "good morning"},
        {"句子拆分 Text7", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             if (Form13 *phrase = m.selfbuilt().form13())
                 phrase->close();
             m.selfbuilt().showForm12();
             t.closeNotices();
             Form12 *dialog = m.selfbuilt().form12();
             return dialog ? dialog->Text7 : nullptr;
         }, "Good morning"},
        {"句子拆分 Text10", [](TypingPaceTest &, Form1 &m) -> QWidget * {
             Form12 *dialog = m.selfbuilt().form12();
             return dialog ? dialog->Text10 : nullptr;
         }, "1.5"},
        {"课程编辑 Text1", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             if (Form12 *split = m.selfbuilt().form12())
                 split->close();
             m.selfbuilt().showForm14();
             t.closeNotices();
             Form14 *dialog = m.selfbuilt().form14();
             return dialog ? dialog->Text1 : nullptr;
         }, "Lesson"},
        {"语音制作 Text3", [](TypingPaceTest &t, Form1 &m) -> QWidget * {
             if (Form14 *course = m.selfbuilt().form14())
                 course->close();
             m.selfbuilt().showForm9();
             t.closeNotices();
             Form9 *dialog = m.selfbuilt().form9();
             return dialog ? dialog->Text3 : nullptr;
         }, "1.25"},
    };
    for (const TypingBox &row : boxes) {
        SCOPED_TRACE(row.where);
        QWidget *box = row.open(*this, main);
        // Catches a fatal failure from a helper called by the lambda, such as a missing tab in
        // clickTab, and ends the whole test, since later rows depend on the state.
        if (HasFatalFailure())
            return;
        // A box that is absent or hidden fails its own row only, and the remaining rows still run.
        if (!box || !box->isVisible()) {
            ADD_FAILURE() << row.where << ": the box is not shown";
            continue;
        }
        // The learner clicks into the box and types; a box that holds text already is
        // emptied first, so the check reads the typed word alone.
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window())) << row.where;
        if (row.click) {
            // In a scroll area the viewport is the widget that receives the mouse, so text boxes
            // are clicked there and line edits directly.
            QWidget *target = qobject_cast<QAbstractScrollArea *>(box) ? static_cast<QAbstractScrollArea *>(box)->viewport() : box;
            // Near the left edge at half height: a target 24 px high is clicked at (4, 12).
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
            // Rows with `click` false are not emptied, so their box must already be empty when the
            // mode is entered.
            clearBox(*box);
        }
        // Keys go to the native window, not to the box, so they land wherever the focus is; a
        // timer that steals the focus midway shows up as missing letters.
        QWindow *window = box->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QString typed = QString::fromUtf8(row.typed);
        for (const QChar c : typed) {
            QTest::keyClick(window, c.toLatin1());
            // Timers and playback events run between keys here. "Good morning My" is 15 keys, so
            // its typing spans at least 1.5 s.
            QTest::qWait(100);
        }
        QTest::qWait(200);
        // For the word-after-word row this gives "My", although "Good morning My" was typed.
        const QString holds = *row.holds ? QString::fromUtf8(row.holds) : typed;
        // The message names the widget holding the focus, which tells keys that went elsewhere
        // from keys the box itself lost.
        EXPECT_EQ(textOf(*box).toStdString(), holds.toStdString())
            << row.where << ", focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}
