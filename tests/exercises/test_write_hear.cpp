// Write what you hear in the main window over a copied demo program folder: typing into
// WriteText through real key events, the Enter check with its selection, mark and
// completion tip, the word and sentence tallies, the fill and delete steps through keys and
// the panel's buttons (held and clicked), and the answer row's mask.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/setting_slots.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/write_hear.h"
#include "exercises/write_hear_check.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "platform/rich_text_box.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const QString Hello = QStringLiteral("Hello, world!");

class WriteHearTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        QApplication::setActiveWindow(form.get());
        // Into write what you hear as the learner gets there: its row of the variant menu.
        m().form2().PenWriteModeSet(2).trigger();
        ASSERT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    QTextEdit &box() { return *p().WriteText(); }
    QWidget &tip() { return m().Picture7(31); }

    // The current sentence as the sentence display would have filled it.
    void useSentence(const QString &text)
    {
        p().SenEnglishTextLabel()->setText(text);
        ex().writeHear().showAnswerRow();
        ex().writeHear().resetCheck();
        ex().SetWriteSenLayout();
        box().clear();
        tip().hide();
    }

    // The completion tip as the learner sees it: in the typing box, the answer row's height
    // and 140 twips below its top, its message whole, over none of the panel's buttons.
    void expectTipPlaced()
    {
        QWidget &t = tip();
        ASSERT_TRUE(t.isVisible());
        EXPECT_EQ(t.y(), p().RichTextBox2()->height() + box().y() + p().px(140));
        EXPECT_TRUE(box().geometry().contains(t.geometry().topLeft()));
        const QLabel &message = m().Label1(92);
        EXPECT_GE(message.width(), message.sizeHint().width()) << message.text().toStdString();
        EXPECT_TRUE(t.rect().contains(message.geometry()));
        EXPECT_TRUE(p().WriteModePicture->rect().contains(t.geometry()));
        // The typing box itself inside the panel's frame (it reached past its right edge
        // and its foot).
        const QRect frame = m().chrome().layout().ModeShape(7, *p().WriteModePicture).geometry();
        EXPECT_TRUE(frame.contains(box().geometry()))
            << box().geometry().right() << "," << box().geometry().bottom() << " in " << frame.right() << ","
            << frame.bottom();
        for (const ImageButton *b : p().WriteModePicture->findChildren<ImageButton *>())
            if (b->isVisible()) {
                EXPECT_FALSE(b->geometry().intersects(t.geometry())) << b->objectName().toStdString();
            }
    }

    void type(const QString &text) { QTest::keyClicks(&box(), text); }
    void enter() { QTest::keyClick(&box(), Qt::Key_Return); }

    // The foreground and underline of character `at` of the answer row.
    QTextCharFormat rowFormat(int at)
    {
        QTextCursor cursor(p().RichTextBox2()->document());
        cursor.setPosition(at + 1);
        return cursor.charFormat();
    }
};

} // namespace

TEST_F(WriteHearTest, EnterChecksTypedLettersAndSelectsTheFirstWrongOne)
{
    struct Case
    {
        const char *input;
        bool right;
        QString selected;
        int selectionStart;
        int marked; // 0-based mark in the answer row, -1 none
    };
    const Case cases[] = {
        {"hello world", true, QString(), 11, -1},
        {"HELLO WORLD", true, QString(), 11, -1},
        {"helloworld", true, QString(), 10, -1},
        {"helo world", false, QStringLiteral("o"), 3, 3},
        {"hello", false, QString(), 5, 7},
        {"hello worlds", false, QStringLiteral("s"), 11, -1},
        {"", false, QString(), 0, 0},
    };
    ex().WriteEnglishCheck = 1; // the answer row shows the sentence and its mark
    for (const Case &c : cases) {
        useSentence(Hello);
        const double sentences = ex().WriteSenCount;
        type(QString::fromUtf8(c.input));
        enter();
        const QString label = QString::fromUtf8(c.input);
        // Enter never enters the box; the input stays as typed.
        EXPECT_EQ(box().toPlainText(), label);
        EXPECT_TRUE(ex().WriteChecked) << c.input;
        EXPECT_EQ(!tip().isHidden(), c.right) << c.input;
        EXPECT_EQ(ex().WriteSenCount, sentences + (c.right ? 1 : 0)) << c.input;
        EXPECT_EQ(box().textCursor().selectedText(), c.selected) << c.input;
        EXPECT_EQ(box().textCursor().selectionStart(), c.selectionStart) << c.input;
        for (int i = 0; i < Hello.size(); ++i) {
            const QTextCharFormat format = rowFormat(i);
            const bool marked = format.fontUnderline() && format.foreground().color() == QColor(255, 0, 0);
            EXPECT_EQ(marked, i == c.marked) << c.input << " at " << i;
        }
    }
}

TEST_F(WriteHearTest, MaskedRowIsNeverMarkedAndTheKeyHandlerMasksTheFrameAgain)
{
    ex().WriteEnglishCheck = 0;
    useSentence(Hello);
    EXPECT_EQ(p().RichTextBox2()->toPlainText(), QStringLiteral("_____, _____!"));
    // The layout leaves the plain sentence in the frame; the first key masks it again.
    EXPECT_EQ(p().WriteSenEnglishLabel()->text(), Hello);
    type(QStringLiteral("helo"));
    EXPECT_EQ(p().WriteSenEnglishLabel()->text(), QStringLiteral("_____, _____!"));
    enter();
    EXPECT_EQ(ex().writeHear().WriteWrongPos, 4);
    EXPECT_FALSE(rowFormat(3).fontUnderline());
}

TEST_F(WriteHearTest, CompletionTipWordingAndEnterGoesOn)
{
    ASSERT_GT(m().AllSenCount, 1);
    const int before = m().f;
    useSentence(p().SenEnglishTextLabel()->text());
    const QString sentence = p().SenEnglishTextLabel()->text();
    type(sentence);
    enter();
    ASSERT_FALSE(tip().isHidden());
    EXPECT_EQ(m().Label1(92).text(), QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"));
    // Edited after the check, Enter still goes on: to the next sentence, the box empty.
    type(QStringLiteral("xyz"));
    enter();
    EXPECT_EQ(m().f, before + 1);
    EXPECT_TRUE(tip().isHidden());
    EXPECT_TRUE(box().toPlainText().isEmpty());

    // At the last sentence the message names the step after it.
    while (p().button(QStringLiteral("SenNextCommand")).isOwnEnabled())
        m().playback().loop().SenNextCommand_Click();
    m().playback().VoicePause();
    useSentence(p().SenEnglishTextLabel()->text());
    type(p().SenEnglishTextLabel()->text());
    enter();
    EXPECT_EQ(m().Label1(92).text(), QStringLiteral("句子拼写正确，当前句为最后一句，请继续按回车键")
                                         + m().bookLibrary().SenEndText + QStringLiteral("，或按F12键重做当前句子"));
    EXPECT_TRUE(m().bookLibrary().SenEndText == QStringLiteral("返回首句")
                || m().bookLibrary().SenEndText == QStringLiteral("进入下一课"));
}

TEST_F(WriteHearTest, SeparatorsCountWordsAndBackslashNeverEntersTheBox)
{
    useSentence(Hello);
    const double words = ex().WriteWordCount;
    const double today = ex().TodayWordCount;
    type(QStringLiteral("a b,c.d?e!f"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("a b,c.d?e!f"));
    // "\" is the fill step, never a character of the box: the wrong input is corrected
    // to the sentence's first letter.
    type(QStringLiteral("\\g"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("Hg"));
    EXPECT_EQ(ex().WriteWordCount, words + 5);
    EXPECT_EQ(ex().TodayWordCount, today + 5);
    EXPECT_EQ(m().lesson().show().CurrentWriteCount, 5);
}

TEST_F(WriteHearTest, InputMethodTextAndPastedLinesAreTypedText)
{
    useSentence(Hello);
    box().setFocus();
    // A pre-edit string, then its commit: the committed text is typed in the box.
    {
        QInputMethodEvent preedit(QStringLiteral("hel"), {});
        QApplication::sendEvent(&box(), &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("hello "));
        QApplication::sendEvent(&box(), &commit);
    }
    EXPECT_EQ(box().toPlainText(), QStringLiteral("hello "));
    // A pasted text with a line break stays one line.
    box().moveCursor(QTextCursor::End);
    box().insertPlainText(QStringLiteral("wor\nld"));
    EXPECT_EQ(box().toPlainText(), QStringLiteral("hello wor ld"));
    enter();
    EXPECT_FALSE(tip().isHidden());
}

TEST_F(WriteHearTest, FillAndDeleteStepsThroughKeysAndButtons)
{
    useSentence(Hello);
    // F8 and "\" fill, F7 deletes.
    QTest::keyClick(&box(), Qt::Key_F8);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("H"));
    QTest::keyClick(&box(), Qt::Key_Backslash);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("He"));
    type(QStringLiteral("xx"));
    QTest::keyClick(&box(), Qt::Key_F8);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("Hel"));
    QTest::keyClick(&box(), Qt::Key_F7);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("He"));

    // The buttons: a click of "填写" is one fill step, of "删除" one delete step.
    ImageButton &fill = p().button(QStringLiteral("WriteModeCommand(5)"));
    ImageButton &del = p().button(QStringLiteral("WriteModeCommand(4)"));
    box().setPlainText(QStringLiteral("hello wor"));
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("Hello, wor"));
    QTest::mouseClick(&del, Qt::LeftButton);
    EXPECT_EQ(box().toPlainText(), QStringLiteral("Hello, wo"));
    // With the caret inside, delete drops the character before it and the rest.
    QTextCursor cursor = box().textCursor();
    cursor.setPosition(2);
    box().setTextCursor(cursor);
    ex().WriteBackText();
    EXPECT_EQ(box().toPlainText(), QStringLiteral("H"));

    // Filled to the end, the tip shows, with no sentence counted.
    const double sentences = ex().WriteSenCount;
    for (int i = 0; i < 20; ++i)
        ex().WriteNextText();
    EXPECT_EQ(box().toPlainText(), Hello);
    ASSERT_NO_FATAL_FAILURE(expectTipPlaced()) << "never checked, the tip stands at its place";
    EXPECT_EQ(m().Label1(92).text(), QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做"))
        << "with its design message";
    EXPECT_EQ(ex().WriteSenCount, sentences);
    // The delete step hides the tip.
    QTest::mouseClick(&del, Qt::LeftButton);
    EXPECT_TRUE(tip().isHidden());

    // "重置" clears the box.
    QTest::mouseClick(&p().button(QStringLiteral("WriteModeCommand(1)")), Qt::LeftButton);
    EXPECT_TRUE(box().toPlainText().isEmpty());
}

TEST_F(WriteHearTest, HeldFillButtonRepeatsAndAShortClickOnTheTipGoesOn)
{
    useSentence(Hello);
    ImageButton &fill = p().button(QStringLiteral("WriteModeCommand(5)"));
    QTest::mousePress(&fill, Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_TRUE(box().toPlainText().isEmpty()); // nothing during the delay
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(box().toPlainText().size() >= 3, 5000);
    QTest::mouseRelease(&fill, Qt::LeftButton);
    const QString held = box().toPlainText();
    EXPECT_TRUE(Hello.startsWith(held)) << held.toStdString();
    EXPECT_FALSE(m().Timer25(15).enabled());
    EXPECT_FALSE(m().playback().deferred().HoldRepeatDone);

    // A short click while the tip is shown goes to the next sentence.
    const int before = m().f;
    box().setPlainText(Hello);
    tip().show();
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(m().f, before + 1);
}

TEST_F(WriteHearTest, DemoSentenceTypedEndToEnd)
{
    // The demo's first sentence as the lesson shows it, typed key by key in lower case
    // without its punctuation.
    const QString sentence = p().SenEnglishTextLabel()->text();
    ASSERT_FALSE(sentence.isEmpty());
    EXPECT_EQ(p().RichTextBox2()->toPlainText(), WriteHearCheck::mask(sentence));
    QString typed;
    for (QChar c : sentence)
        if (WriteHearCheck::isLetter(c) || c == u' ')
            typed += c.toLower();
    const double sentences = ex().WriteSenCount;
    const double today = ex().TodaySenCount;
    box().setFocus();
    QTest::keyClicks(&box(), typed.left(3));
    enter();
    EXPECT_TRUE(tip().isHidden());
    QTest::keyClicks(&box(), typed.mid(3));
    enter();
    ASSERT_NO_FATAL_FAILURE(expectTipPlaced());
    EXPECT_EQ(ex().WriteSenCount, sentences + 1);
    EXPECT_EQ(ex().TodaySenCount, today + 1);
    // F12 brings the sentence back to typing; a right check counts it again.
    QTest::keyClick(&box(), Qt::Key_F12);
    EXPECT_TRUE(tip().isHidden());
    EXPECT_TRUE(box().toPlainText().isEmpty());
    QTest::keyClicks(&box(), typed);
    enter();
    EXPECT_EQ(ex().WriteSenCount, sentences + 2);

    // The program's exit writes both tallies into the settings file; the lesson file,
    // which this exercise does not score, keeps no dictation score.
    const QString lesson = LessonFile::location(m().CurrentBook, m().LessonIndex).path();
    m().close();
    form.reset();
    const SettingsText stored = SettingsText::readSetFile();
    EXPECT_EQ(NumberText::val(stored.field(SettingSlots::field(Slot::WriteSenCount))), sentences + 2);
    EXPECT_EQ(NumberText::val(stored.field(SettingSlots::field(Slot::TodaySenCount))), today + 2);
    const QStringList records = LessonFile::split(LessonFile::read(lesson));
    ASSERT_FALSE(records.isEmpty());
    EXPECT_EQ(RecordFields::field(records.at(0), SentenceRecord::DictationScore), QString());
}
