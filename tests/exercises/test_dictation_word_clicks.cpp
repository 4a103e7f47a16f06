// Clicks with Ctrl on the words of the dictation panels and of the mini window, through real
// key and mouse events over a lesson of the test's own: Ctrl with the right button sets or
// clears the word's new-word mark "◆" in the lesson file, Ctrl with the left button on a
// revealed word the sentence's key mark; without Ctrl the word is only looked up; a word
// still to be written stays a secret. Moving over a word arms the card's hiding.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "dictation_form.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = QStringLiteral("点词课本");

// "Good morning, Tom." and a second sentence: the word labels 1, 3 and 5 are the words.
const QStringList Sentences = {
    LessonBuilders::record(u8("^Good$good$$$$$^ ^morning$morning$$$$$^, ^Tom$tom$$$$$^.^"), u8("早上好，汤姆。")),
    LessonBuilders::record(LessonBuilders::english({u8("See"), u8("you")}), u8("再见。"), u8("3"), u8("5")),
};

class DictationWordClicksTest : public DictationForm
{
protected:
    void SetUp() override
    {
        DictationForm::SetUp();
        start({.show = true, .quiet = true});
        QApplication::setActiveWindow(form.get());
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), TextCodec::encodeCp936(u8("^第1课^")));
        writeFile(lessonPath(), TextCodec::encodeCp936(LessonFile::join(Sentences)));
        m().form2().AutoNextLesson->setChecked(false);
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    QString lessonPath() const { return QStringLiteral("Book/%1/1.dat").arg(Book); }

    // The lesson opened at sentence 1 in `mode` (a dictation variant by its WriteMode).
    void open(StudyMode mode, const char *writeMode)
    {
        ex().WriteTestMode = 0;
        ex().WriteMode = QString::fromLatin1(writeMode);
        openQuietly(mode, Book);
        closeBoxes(); // the test book has no sound: its notice would hold the window's input
        ASSERT_EQ(m().mode(), mode);
        ASSERT_EQ(m().f, 1);
    }

    // The English field of sentence 1 as the lesson file holds it, and its key mark.
    QString storedEnglish() { return RecordFields::field(lessonRecords().value(0), SentenceRecord::English); }
    bool storedKeySentence() { return SentenceRecord::isKeySentence(lessonRecords().value(0)); }

    // A click of `button` at `pos` on `target`, with Ctrl held from a key press before it
    // to its release after it when `ctrl`.
    void click(QWidget *target, Qt::MouseButton button, bool ctrl, QPoint pos = QPoint(2, 2))
    {
        closeBoxes();
        if (ctrl)
            QTest::keyPress(&m(), Qt::Key_Control);
        QTest::mouseClick(target, button, ctrl ? Qt::ControlModifier : Qt::KeyboardModifiers(), pos);
        if (ctrl)
            QTest::keyRelease(&m(), Qt::Key_Control);
    }

    // The pointer moved onto `target` without a button held, delivered at once (a move of
    // the test cursor may reach the window only with a later event).
    void move(QWidget *target, QPoint pos)
    {
        closeBoxes();
        QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // The new-word mark round trip on one word: a plain right click looks it up and leaves
    // the file as it is, Ctrl with it marks the token, a second one restores the text.
    void expectMarkToggles(QWidget *target, const QString &token, QPoint pos = QPoint(2, 2))
    {
        const QString before = storedEnglish();
        ASSERT_TRUE(before.contains(u'^' + token + QStringLiteral("$$$$$^"))) << before.toStdString();
        m().words().WordCardShown = false;
        click(target, Qt::RightButton, false, pos);
        EXPECT_EQ(storedEnglish(), before);
        EXPECT_TRUE(m().words().WordCardShown) << "the word is looked up";
        click(target, Qt::RightButton, true, pos);
        EXPECT_TRUE(storedEnglish().contains(u'^' + token + u8("$◆$$$$^"))) << storedEnglish().toStdString();
        EXPECT_EQ(storedEnglish().count(u8("◆")), 1);
        click(target, Qt::RightButton, true, pos);
        EXPECT_EQ(storedEnglish(), before);
    }
};

} // namespace

TEST_F(DictationWordClicksTest, WordOrderDictationWrittenWords)
{
    ASSERT_NO_FATAL_FAILURE(open(StudyMode::WordOrderDictation, "2"));
    QLineEdit &box = *p().WriteWordText();
    QTest::keyClicks(&box, u8("Good "));
    ASSERT_EQ(ex().WriteWordIndex, 3);
    QLabel &written = p().WriteWordLabel(1);
    expectMarkToggles(&written, u8("Good$good"));

    // Ctrl with the left button: the sentence becomes a key sentence, and back.
    ASSERT_FALSE(storedKeySentence());
    click(&written, Qt::LeftButton, true);
    EXPECT_TRUE(storedKeySentence());
    click(&written, Qt::LeftButton, true);
    EXPECT_FALSE(storedKeySentence());

    // A word still to be written (not the current one, under the typing box) is neither
    // looked up nor marked.
    const QString before = storedEnglish();
    m().words().WordCardShown = false;
    click(&p().WriteWordLabel(5), Qt::RightButton, true);
    EXPECT_EQ(storedEnglish(), before);
    EXPECT_FALSE(m().words().WordCardShown);

    // Moving onto a word arms the card's hiding, onto the same word again it does not; a
    // held card is not hidden.
    m().Timer25(26).setEnabled(false);
    ex().HoverLabelIndex = 0;
    move(&p().WriteWordLabel(5), QPoint(3, 3));
    EXPECT_TRUE(m().Timer25(26).enabled());
    EXPECT_EQ(ex().HoverLabelIndex, 5);
    m().Timer25(26).setEnabled(false);
    move(&p().WriteWordLabel(5), QPoint(4, 4));
    EXPECT_FALSE(m().Timer25(26).enabled());
    m().chrome().mouse().WordCardHold() = true;
    move(&p().WriteWordLabel(1), QPoint(3, 3));
    EXPECT_FALSE(m().Timer25(26).enabled());
    EXPECT_EQ(ex().HoverLabelIndex, 1);
}

TEST_F(DictationWordClicksTest, WriteWhatYouHearRevealedWords)
{
    // The slot-picking panel: a word typed and accepted is revealed.
    ASSERT_NO_FATAL_FAILURE(open(StudyMode::FreeSentenceSpelling, "5"));
    FreeSpelling &panel = ex().freeSpelling();
    QTest::keyClicks(&panel.BackText(), u8("morning "));
    ASSERT_FALSE(panel.isMasked(3));
    QLabel &revealed = p().BackLabel(3);

    // Ctrl with the left button on the revealed word: the key mark, and the word is read.
    m().words().WordCardShown = false;
    click(&revealed, Qt::LeftButton, true);
    EXPECT_TRUE(storedKeySentence());
    EXPECT_TRUE(m().words().WordCardShown);
    click(&revealed, Qt::LeftButton, true);
    EXPECT_FALSE(storedKeySentence());

    // Ctrl with the right button marks the word, and the word is masked again as any right
    // click masks it.
    const QString before = storedEnglish();
    click(&revealed, Qt::RightButton, true);
    EXPECT_TRUE(storedEnglish().contains(u8("^morning$morning$◆$$$$^")));
    EXPECT_TRUE(panel.isMasked(3));
    click(&revealed, Qt::RightButton, true);
    EXPECT_EQ(storedEnglish(), before);
    click(&revealed, Qt::RightButton, false);
    EXPECT_EQ(storedEnglish(), before);
}

TEST_F(DictationWordClicksTest, FreeSentenceSpellingAnswerRow)
{
    // The whole-sentence box: the answer row shows the sentence after a left click on it.
    ASSERT_NO_FATAL_FAILURE(open(StudyMode::WriteWhatYouHear, "1"));
    QTextEdit &row = *p().RichTextBox2();
    click(row.viewport(), Qt::LeftButton, false, QPoint(3, 3));
    const QString text = row.toPlainText();
    ASSERT_EQ(text, u8("Good morning, Tom."));
    QTextCursor at(row.document());
    at.setPosition(int(text.indexOf(u8("Tom"))) + 1);
    const QPoint onTom = row.cursorRect(at).center();
    expectMarkToggles(row.viewport(), u8("Tom$tom"), onTom);

    // On the masked row there is no word to mark.
    click(row.viewport(), Qt::LeftButton, false, QPoint(3, 3));
    ASSERT_NE(row.toPlainText(), text);
    const QString before = storedEnglish();
    click(row.viewport(), Qt::RightButton, true, onTom);
    EXPECT_EQ(storedEnglish(), before);
}

TEST_F(DictationWordClicksTest, MiniWindowWords)
{
    ASSERT_NO_FATAL_FAILURE(open(StudyMode::SentenceStudy, "2"));
    MiniMode &mini = m().chrome().mini();
    mini.EnterMiniMode();
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    expectMarkToggles(&mini.window().MiniEnglishTextLabel(3), u8("morning$morning"));
    mini.MiniClose();
}
