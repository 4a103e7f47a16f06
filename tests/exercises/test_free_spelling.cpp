// Free sentence spelling over a copied demo program folder: words typed into the real box
// BackText with key events choose their slot, are checked at a separator and accepted with
// Space; mistakes cost the sentence score by the slot tiers and reach the wrong-word list;
// a complete sentence shows the prompt for the input used and, in test mode, stores its
// score in the lesson file; restart, the fill keys and the test-mode refusals.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/dictation_prompts.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "exercises/wrong_words_text.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "words/words.h"
#include "window/window_layout.h"
#include "window/window_chrome.h"
#include "data/slot_names.h"

#include "demo_form.h"
#include "panel_messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Demo lesson 1: sentence 3 "Nice to meet you, Lucy." has 5 word slots, sentence 1 "Good
// morning! My name is Tom Baker." 7, sentence 6 "I was born in Shanghai, but now I live in
// Beijing." 11: one sentence per score tier.
constexpr int FiveWords = 3;
constexpr int SevenWords = 1;
constexpr int ElevenWords = 6;

class FreeSpellingTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
        m().form2().AutoNextLesson->setChecked(false);
        ex().WriteMode = QStringLiteral("5");
        m().setMode(StudyMode::FreeSentenceSpelling);
        m().form2().modeSwitch().ModeSelect();
        ASSERT_EQ(m().mode(), StudyMode::FreeSentenceSpelling);
    }

    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    FreeSpelling &fs() { return ex().freeSpelling(); }
    QLineEdit &box() { return fs().BackText(); }

    void setTestMode(bool test)
    {
        ex().WriteTestMode = test ? 1 : 0;
        m().form2().BackTestSet(0).setChecked(!test);
        m().form2().BackTestSet(1).setChecked(test);
    }

    void goTo(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        box().setFocus();
    }

    QString score() { return p().label(QStringLiteral("SenFractionLabel"))->text(); }
    QString wrongCount() { return p().label(QStringLiteral("WrongCountLabel"))->text(); }
    QString slot(int k) { return p().BackLabel(k).text(); }
    bool masked(int k) { return fs().isMasked(k); }
    bool complete() { return !m().Picture7(2).isHidden(); }
    bool wordRight() { return !m().Picture7(6).isHidden(); }
    QString prompt() { return m().Label1(64).text(); }

    // The word slots of the current sentence, in order.
    QList<int> wordSlots()
    {
        QList<int> slots;
        for (int k = 1; k <= fs().slotCount(); ++k)
            if (fs().isWordSlot(k))
                slots << k;
        return slots;
    }

    // Types `text` into the box with key events, as the learner does.
    void type(const QString &text) { QTest::keyClicks(&box(), text); }

    // Every word of the sentence typed and accepted with Space.
    void typeSentence()
    {
        for (int k : wordSlots())
            type(slot(k).toLower() + u' ');
    }

    // Field 6 of sentence n as the lesson file on disk holds it.
    QString storedScore(int n)
    {
        const QString path = LessonFile::location(m().CurrentBook, m().LessonIndex).path();
        const QStringList records = LessonFile::split(LessonFile::read(path));
        return n >= 1 && n <= records.size() ? RecordFields::field(records.at(n - 1), SentenceRecord::DictationScore)
                                             : u8("<no record>");
    }
};

TEST_F(FreeSpellingTest, TypedInputIsCheckedAtASeparatorAndChargedByTheSlotTiers)
{
    const struct {
        const char *what;
        int sentence;
        bool test;
        const char *typed;     // %1 is the first word slot's word, %2 the same with its last letter wrong
        const char *box;       // what the box holds afterwards (%1, %2 as above)
        const char *selected;  // the selected part of the box
        const char *score;
        int mistakes;          // wrong-word list calls and WrongCountLabel
        bool wordRight;        // the word-correct prompt shows
        bool accepted;         // the first word slot is revealed
    } rows[] = {
        {"right word, Space accepts", FiveWords, true, "%1 ", "", "", "100", 0, false, true},
        {"wrong last letter, 5 words", FiveWords, true, "%2 ", "%2", "x", "90", 1, false, false},
        {"wrong last letter, 7 words", SevenWords, true, "%2 ", "%2", "x", "95", 1, false, false},
        {"wrong last letter, 11 words", ElevenWords, true, "%2 ", "%2", "x", "97", 1, false, false},
        {"wrong letter in practice costs no points", FiveWords, false, "%2 ", "%2", "x", "100", 1, false, false},
        {"early end: nothing checked", SevenWords, true, "go ", "go ", "", "100", 0, false, false},
        {"right word in capitals", FiveWords, true, "%U", "%U", "", "100", 0, true, false},
        {"right word and a full stop: one mistake, the word right again", FiveWords, true, "%1.", "%1", "", "90", 1,
         true, false},
        {"right word and a comma, then Space", FiveWords, true, "%1, ", "", "", "90", 1, false, true},
        {"right word, then a question mark and Space", SevenWords, true, "%1? ", "", "", "95", 1, false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        setTestMode(row.test);
        goTo(row.sentence);
        const int first = wordSlots().value(0);
        ASSERT_GT(first, 0);
        const QString word = slot(first).toLower();
        const QString wrong = word.chopped(1) + u'x';
        const auto fill = [&](const char *pattern) {
            return u8(pattern)
                .replace(QStringLiteral("%1"), word)
                .replace(QStringLiteral("%2"), wrong)
                .replace(QStringLiteral("%U"), word.toUpper());
        };
        QSignalSpy calls(&fs(), &FreeSpelling::wrongWordCounted);
        type(fill(row.typed));
        EXPECT_EQ(box().text(), fill(row.box));
        EXPECT_EQ(box().selectedText(), fill(row.selected));
        EXPECT_EQ(score(), u8(row.score));
        EXPECT_EQ(calls.count(), row.mistakes);
        EXPECT_EQ(wrongCount(), QString::number(row.mistakes));
        EXPECT_EQ(m().Label1(153).text(), row.mistakes ? QStringLiteral("*%1*").arg(first) : u8("*"));
        EXPECT_EQ(wordRight(), row.wordRight);
        EXPECT_EQ(!masked(first), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(ex().BackWordIndex, wordSlots().value(1)) << "the next masked slot is chosen";
        }
    }
}

// The panel as the learner sees it: the caption before the typing box whole (it was cut to
// one character under the box), the instructions and their "更多" on the panel's hint row
// inside its frame, and the word-level tip over the first slot clear of the study count.
TEST_F(FreeSpellingTest, TheCaptionInstructionsAndLevelTipStandWhole)
{
    goTo(SevenWords);
    const QLabel &caption = m().Label1(62);
    EXPECT_EQ(caption.text(), u8("在此输入听到的单词："));
    EXPECT_GE(caption.width(), caption.sizeHint().width());
    EXPECT_GT(box().x(), caption.x() + caption.width());
    const QLabel &line = m().Label1(70);
    const QLabel &more = m().Label1(109);
    const QRect frame = m().chrome().layout().ModeShape(13, *p().BackModePicture).geometry();
    for (const QLabel *label : {&line, &more}) {
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->parentWidget(), p().BackModePicture);
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_TRUE(frame.contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(more.text(), u8("更多"));
    EXPECT_GT(more.x(), line.x() + line.width());
    const QWidget &typing = m().Picture7(3);
    EXPECT_GT(line.y(), typing.y() + typing.height()) << "below the typing area, where the hint box opens";

    m().Slots.setTM(Slot::SpellingWordLevel, u8("1"));
    ex().BackWordIndex = wordSlots().first();
    fs().SetBackLevel();
    QWidget *tip = m().words().Form26;
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([tip] { return tip->isVisible(); }, 2000));
    const QLabel &count = *p().label(StudyMode::FreeSentenceSpelling, u8("StudyCount"));
    const QRect countOnScreen(count.mapToGlobal(QPoint(0, 0)), count.size());
    EXPECT_FALSE(tip->frameGeometry().intersects(countOnScreen)) << "the study count stays in sight";
}

TEST_F(FreeSpellingTest, TheTypedTextChoosesItsSlotExactMatchFirst)
{
    goTo(ElevenWords); // I was born in Shanghai, but now I live in Beijing.
    QList<int> is, ins;
    for (int k : wordSlots()) {
        if (slot(k) == u8("I"))
            is << k;
        if (slot(k) == u8("in"))
            ins << k;
    }
    ASSERT_EQ(is.size(), 2);
    ASSERT_EQ(ins.size(), 2);
    type(u8("i"));
    EXPECT_EQ(ex().BackWordIndex, is.value(0)) << "the exact match, the first of two";
    EXPECT_TRUE(wordRight());
    type(u8("n"));
    EXPECT_EQ(ex().BackWordIndex, ins.value(0)) << "then the longer word";
    type(u8(" "));
    EXPECT_FALSE(masked(ins.value(0)));
    // The second "in" is chosen by the same text once the first is written.
    type(u8("in"));
    EXPECT_EQ(ex().BackWordIndex, ins.value(1));
    // An emptied box chooses the first masked slot; text that fits no masked slot then
    // leaves the choice there.
    box().clear();
    EXPECT_EQ(ex().BackWordIndex, is.value(0));
    type(u8("zz"));
    EXPECT_EQ(ex().BackWordIndex, is.value(0));
}

TEST_F(FreeSpellingTest, EveryWrongWordCheckAndBackspaceIsCharged)
{
    setTestMode(true);
    goTo(FiveWords);
    const int first = wordSlots().value(0);
    const QString word = slot(first);
    const QString wrong = word.toLower().chopped(1) + u'x';
    QSignalSpy calls(&fs(), &FreeSpelling::wrongWordCounted);
    const auto wrongWords = [this] {
        return FileIo::readText(WrongWords::location(m().CurrentBook, m().LessonIndex).find().path);
    };
    const auto listed = [first](int times) {
        QString list = QStringLiteral("*");
        for (int n = 0; n < times; ++n)
            list += QString::number(first) + u'*';
        return list;
    };
    const struct {
        const char *what;
        const char *keys; // typed into the box; "<End>" and "<BS>" are those keys
        const char *box;
        const char *score;
        int counted;      // wrong-word list entries so far
        const char *wrongCount;
        int listedTimes;  // the slot in the wrong-slot list
    } steps[] = {
        {"the wrong word ended by a blank", "%W ", "%W", "90", 1, "1", 1},
        {"the same text ended again", "<End>!", "%W", "80", 2, "2", 2},
        {"a Backspace over the full-length text", "<End><BS>", "%w", "79", 3, "2", 3},
        {"the same wrong text typed again", "x ", "%W", "69", 4, "3", 4},
        {"the selected tail deleted, then another wrong text", "<BS>y.", "%Y", "58", 6, "4", 6},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        QString keys = u8(step.keys).replace(QStringLiteral("%W"), wrong);
        while (!keys.isEmpty()) {
            if (keys.startsWith(u8("<End>"))) {
                QTest::keyClick(&box(), Qt::Key_End);
                keys.remove(0, 5);
            } else if (keys.startsWith(u8("<BS>"))) {
                QTest::keyClick(&box(), Qt::Key_Backspace);
                keys.remove(0, 4);
            } else {
                QTest::keyClick(&box(), keys.front().toLatin1());
                keys.remove(0, 1);
            }
        }
        EXPECT_EQ(box().text(), u8(step.box)
                                    .replace(QStringLiteral("%W"), wrong)
                                    .replace(QStringLiteral("%w"), wrong.chopped(1))
                                    .replace(QStringLiteral("%Y"), wrong.chopped(1) + u'y'));
        EXPECT_EQ(score(), u8(step.score));
        EXPECT_EQ(calls.count(), step.counted);
        EXPECT_EQ(wrongCount(), u8(step.wrongCount));
        EXPECT_EQ(m().Label1(153).text(), listed(step.listedTimes));
        // The lesson's wrong-word file counts the slot's word (its headword, in any case).
        EXPECT_EQ(wrongWords().toLower(), QStringLiteral("$[%1]").arg(step.counted) + word.toLower() + u8("$"));
    }
    // A restart is a new attempt with a full score; its mistakes are charged as before.
    ex().BackToRest();
    type(wrong + u' ');
    EXPECT_EQ(calls.count(), 7);
    EXPECT_EQ(score(), u8("90"));
    // After the sentence is complete there is no slot to charge.
    box().clear();
    typeSentence();
    ASSERT_TRUE(complete());
    type(u8("abcdefgh "));
    QTest::keyClick(&box(), Qt::Key_Backspace);
    EXPECT_EQ(calls.count(), 7);
    EXPECT_EQ(wrongWords().toLower(), u8("$[7]") + word.toLower() + u8("$"));
}

TEST_F(FreeSpellingTest, TheHintButtonHeldShowsTheWholeSentence)
{
    setTestMode(true);
    goTo(FiveWords); // 5 word slots: the whole sentence costs 70, a hint use 3
    ImageButton &hint = p().button(u8("BackModeCommand(4)"));
    const QColor mask = backColor(m().Label1(220));
    QTest::mouseClick(&hint, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_EQ(p().label(u8("WordCueCountLabel"))->text(), u8("0")) << "a short press";
    const QString afterShortPress = score();
    EXPECT_LT(NumberText::val(afterShortPress), 100) << "the release gives a hint and charges its use";
    for (int k : wordSlots())
        EXPECT_EQ(p().BackLabel(k).palette().color(QPalette::WindowText), mask);

    QTest::mousePress(&hint, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_EQ(p().label(u8("WordCueCountLabel"))->text(), u8("1"));
    EXPECT_EQ(NumberText::val(score()), std::max(0.0, NumberText::val(afterShortPress) - 70));
    for (int k : wordSlots())
        EXPECT_EQ(p().BackLabel(k).palette().color(QPalette::WindowText), QColor(Qt::black)) << "slot " << k;
    QTest::mouseRelease(&hint, Qt::LeftButton);
    // A word accepted hides the others again.
    type(slot(wordSlots().value(0)).toLower() + u' ');
    for (int k : wordSlots().mid(1))
        EXPECT_EQ(p().BackLabel(k).palette().color(QPalette::WindowText), mask) << "slot " << k;
}

TEST_F(FreeSpellingTest, BackspaceInAnEmptyBoxCostsAPointButCountsNoWrongWord)
{
    setTestMode(true);
    goTo(FiveWords);
    QSignalSpy calls(&fs(), &FreeSpelling::wrongWordCounted);
    QTest::keyClick(&box(), Qt::Key_Backspace);
    EXPECT_EQ(score(), u8("99"));
    EXPECT_EQ(m().Label1(153).text(), QStringLiteral("*%1*").arg(wordSlots().value(0)));
    EXPECT_EQ(calls.count(), 0);
    // While the word-correct prompt shows, Backspace only clears the box.
    type(slot(wordSlots().value(0)));
    ASSERT_TRUE(wordRight());
    QTest::keyClick(&box(), Qt::Key_Backspace);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_EQ(score(), u8("99"));
}

TEST_F(FreeSpellingTest, ComposedAndPastedTextIsTypedLetterByLetter)
{
    setTestMode(true);
    goTo(FiveWords);
    const QList<int> words = wordSlots();
    const QString first = slot(words.value(0)).toLower();

    // A composition: the pre-edit string is no typed text; the committed word is.
    QInputMethodEvent preedit(first.left(2), {});
    QApplication::sendEvent(&box(), &preedit);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_TRUE(masked(words.value(0)));
    QInputMethodEvent commit;
    commit.setCommitString(first + u' ');
    QApplication::sendEvent(&box(), &commit);
    EXPECT_FALSE(masked(words.value(0))) << "the committed space accepted the word";
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_EQ(score(), u8("100"));

    // A paste of a wrong word and a separator is checked as typing it is.
    QSignalSpy calls(&fs(), &FreeSpelling::wrongWordCounted);
    const QString second = slot(words.value(1)).toLower();
    QApplication::clipboard()->setText(second.chopped(1) + u8("x "));
    QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box().text(), second.chopped(1) + u'x');
    EXPECT_EQ(box().selectedText(), u8("x"));
    EXPECT_EQ(calls.count(), 1);
    EXPECT_EQ(score(), u8("90"));
    // And a paste of the right word with a space accepts it.
    box().clear();
    QApplication::clipboard()->setText(second + u' ');
    QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(masked(words.value(1)));
}

TEST_F(FreeSpellingTest, CompletionPromptsFollowTheInputUsed)
{
    using DictationPrompts::Panel;
    const struct {
        Panel panel;
        int code;
        bool last;
        const char *text;
    } rows[] = {
        {Panel::FreeSpelling, 2, false, "句子拼写完成，请按空格键进入下一句，或按F12键重做"},
        {Panel::FreeSpelling, 0, true, "句子拼写完成，当前句为最后一句，按空格键将返回首句，按F12键可以重做"},
        {Panel::FreeSpelling, 1, false, "句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子"},
        {Panel::FreeSpelling, 3, true, "句子提示完成，当前句为最后一句，继续点击“提示”按钮将返回首句，点击“重置”按钮可以重做"},
        {Panel::FreeSpelling, 4, false, "句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子"},
        {Panel::FreeSpelling, 5, true, "句子提示完成，当前句为最后一句，继续按F6键将返回首句，按F12键可以重做"},
        {Panel::FreeSpelling, 6, false, "句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子"},
        {Panel::FreeSpelling, 7, true, "句子填写完成，当前句为最后一句，点击页面空白处将返回首句，点击“重置”按钮可以重做"},
        {Panel::FreeSpelling, 8, false, "句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子"},
        {Panel::FreeSpelling, 9, true, "句子提示完成，当前句为最后一句，点击页面空白处将返回首句，点击“重置”按钮可以重做"},
        {Panel::FreeSpelling, 10, false, "句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子"},
        {Panel::FreeSpelling, 11, true, "句子填写完成，当前句为最后一句，继续按“=”键将返回首句，按F12键可以重做"},
        {Panel::FreeSpelling, 12, false, "句子拼写完成，请按空格键进入下一句，或按F12键重做"},
        {Panel::WordOrder, 6, false, "句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子"},
        {Panel::WordOrder, 7, true, "句子填写完成，当前句为最后一句，继续按F8键将返回首句，按F12键可以重做"},
        {Panel::WordOrder, 5, false, "句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(DictationPrompts::completion(row.panel, row.code, row.last, u8("返回首句")), u8(row.text))
            << "code " << row.code << (row.last ? " last" : "");

    // Through the panel: the last sentence completed with "=" in practice mode, with a
    // mistake listed before.
    setTestMode(false);
    goTo(m().SenCountLabel);
    ASSERT_FALSE(m().playback().loop().SenNextCommand()->isEnabled());
    QTest::keyClick(&box(), Qt::Key_Backspace); // one mistake listed
    for (int k : wordSlots()) {
        QTest::keyClick(&box(), Qt::Key_Equal); // fills the word
        QTest::keyClick(&box(), Qt::Key_Equal); // accepts it
        EXPECT_FALSE(masked(k));
    }
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("句子填写完成，当前句为最后一句，继续按“=”键将返回首句，按F12键可以重做，按W键重写错词"));
    // Completed by typing while more sentences follow.
    goTo(FiveWords);
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("句子拼写完成，请按空格键进入下一句，或按F12键重做"));
}

// Completed with the fill button, the prompt names the buttons to go on and to restart by
// the captions the panel shows them with; the two do what the prompt says.
TEST_F(FreeSpellingTest, TheFillButtonsPromptNamesButtonsThePanelShows)
{
    setTestMode(false);
    goTo(FiveWords);
    const auto shownButton = [this](const QString &caption) -> ImageButton * {
        for (ImageButton *b : p().BackModePicture->findChildren<ImageButton *>())
            if (b->isVisible() && b->caption() == caption)
                return b;
        return nullptr;
    };
    ImageButton *fill = shownButton(u8("填写"));
    ASSERT_NE(fill, nullptr) << "a button \"填写\" on the panel";
    for (int k : wordSlots()) {
        QTest::mouseClick(fill, Qt::LeftButton); // the word into the box
        QTest::mouseClick(fill, Qt::LeftButton); // accepted
        EXPECT_FALSE(masked(k));
    }
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子"));
    ImageButton *again = shownButton(u8("重置"));
    ASSERT_NE(again, nullptr) << "a button \"重置\" on the panel";
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_FALSE(complete());
    for (int k : wordSlots())
        EXPECT_TRUE(masked(k)) << "slot " << k << " masked again";
    EXPECT_EQ(m().f, FiveWords);
}

TEST_F(FreeSpellingTest, TestModeCannotBePassedWithoutTyping)
{
    // Words filled in practice mode are masked again by the restart that starts the test.
    setTestMode(false);
    goTo(FiveWords);
    const QList<int> words = wordSlots();
    QTest::keyClick(&box(), Qt::Key_Backspace);
    QTest::keyClick(&box(), Qt::Key_Equal);
    QTest::keyClick(&box(), Qt::Key_Equal);
    ASSERT_FALSE(masked(words.value(0)));
    setTestMode(true);
    ex().BackToRest();
    for (int k : words)
        EXPECT_TRUE(masked(k)) << "slot " << k;
    EXPECT_EQ(score(), u8("100"));
    EXPECT_EQ(wrongCount(), u8("0"));
    EXPECT_NE(m().Label1(153).text(), u8("*")) << "the wrong-slot list survives the restart";

    // In test mode "=", "\", a left click in the box and the fill button are refused.
    const auto refused = [this](const char *what) {
        SCOPED_TRACE(what);
        bool told = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible()) {
                told = told || b->text() == u8("测试模式下请使用键盘进行输入");
                b->close();
            }
        QApplication::processEvents();
        EXPECT_TRUE(told);
        EXPECT_TRUE(box().text().isEmpty());
        EXPECT_TRUE(masked(wordSlots().value(0)));
    };
    QTest::keyClick(&box(), Qt::Key_Equal);
    refused("=");
    QTest::keyClick(&box(), Qt::Key_Backslash);
    refused("\\");
    QTest::mouseClick(&box(), Qt::LeftButton);
    refused("left click");
    ImageButton &fill = p().button(u8("BackModeCommand(7)"));
    QTest::mouseClick(&fill, Qt::LeftButton);
    refused("fill button");
    EXPECT_FALSE(complete());
    EXPECT_TRUE(storedScore(FiveWords).isEmpty());
}

TEST_F(FreeSpellingTest, TypingAWholeSentenceInTestModeStoresItsScore)
{
    setTestMode(true);
    ex().SetFraction = 60;
    goTo(FiveWords);
    ASSERT_TRUE(m().S4.isEmpty());
    const QList<int> words = wordSlots();
    const double sentencesBefore = ex().WriteSenCount;
    // The first word spelled wrong: its wrong tail is selected, and the right letter typed
    // over it makes the word right; then every word is typed and accepted with Space.
    const QString first = slot(words.value(0)).toLower();
    type(first.chopped(1) + u8("x "));
    ASSERT_EQ(box().selectedText(), u8("x"));
    type(first.right(1) + u' ');
    ASSERT_FALSE(masked(words.value(0)));
    for (int k : words.mid(1))
        type(slot(k).toLower() + u' ');
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("您的本句得分为90分，您已完成本句听写，请按空格键进入下一句"));
    EXPECT_EQ(storedScore(FiveWords), u8("90"));
    EXPECT_EQ(m().S4, u8("90"));
    EXPECT_TRUE(p().DoneBadge->isVisibleTo(p().DoneBadge->parentWidget()));
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("1 / %1").arg(m().SenCountLabel));
    EXPECT_EQ(m().Label1(306).text(), u8("090"));
    // The written-word and written-sentence tallies.
    EXPECT_EQ(ex().WriteSenCount, sentencesBefore + 1);

    // A stored score is not scored again: the restart and a new pass keep "90".
    ex().BackToRest();
    QSignalSpy calls(&fs(), &FreeSpelling::wrongWordCounted);
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("句子拼写完成，请按空格键进入下一句，或按F12键重做，按W键重写错词"))
        << "the restart keeps the wrong-slot list";
    EXPECT_EQ(storedScore(FiveWords), u8("90"));
    EXPECT_EQ(ex().WriteSenCount, sentencesBefore + 1) << "the sentence is counted once per showing";
    EXPECT_EQ(calls.count(), 0) << "right words are never charged";
    // Space goes on to the next sentence.
    QTest::keyClick(&box(), Qt::Key_Space);
    EXPECT_EQ(m().f, FiveWords + 1);

    // The program's exit leaves the score in the lesson file, and only there.
    const QString path = LessonFile::location(m().CurrentBook, m().LessonIndex).path();
    m().close();
    form.reset();
    const QStringList records = LessonFile::split(LessonFile::read(path));
    ASSERT_GT(records.size(), FiveWords);
    for (int n = 1; n <= records.size(); ++n)
        EXPECT_EQ(RecordFields::field(records.at(n - 1), SentenceRecord::DictationScore),
                  n == FiveWords ? u8("90") : QString())
            << n;
}

TEST_F(FreeSpellingTest, ASentenceBelowThePassMarkIsNotStoredAndSpaceRestartsIt)
{
    setTestMode(true);
    ex().SetFraction = 80;
    goTo(FiveWords);
    p().label(u8("SenFractionLabel"))->setText(u8("75"));
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("您的本句得分为75分，低于设定的过关分数80分，您未能过关，请按空格键重做当前句子"));
    EXPECT_TRUE(storedScore(FiveWords).isEmpty());
    QTest::keyClick(&box(), Qt::Key_Space);
    EXPECT_EQ(m().f, FiveWords);
    EXPECT_EQ(score(), u8("100"));
    EXPECT_FALSE(complete());
    for (int k : wordSlots())
        EXPECT_TRUE(masked(k));
    // At the pass mark exactly it passes.
    p().label(u8("SenFractionLabel"))->setText(u8("80"));
    typeSentence();
    EXPECT_EQ(storedScore(FiveWords), u8("80"));
}

TEST_F(FreeSpellingTest, TheWKeyMasksOnlyTheMisspelledWordsAgain)
{
    setTestMode(false);
    goTo(SevenWords);
    const QList<int> words = wordSlots();
    ASSERT_GE(words.size(), 3);
    type(u8("w")); // a "w" before the end is typed
    EXPECT_EQ(box().text(), u8("w"));
    box().clear();
    // The first word spelled wrong once, then everything typed.
    type(slot(words.value(0)).toLower().chopped(1) + u8("x "));
    box().clear();
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_TRUE(prompt().endsWith(u8("，按W键重写错词")));
    type(u8("w"));
    EXPECT_FALSE(complete());
    EXPECT_TRUE(box().text().isEmpty()) << "the w is swallowed";
    for (int k : words)
        EXPECT_EQ(masked(k), k == words.value(0)) << "slot " << k;
    EXPECT_EQ(ex().BackWordIndex, words.value(0));
}

TEST_F(FreeSpellingTest, ArrowsAndClicksChooseAMaskedSlot)
{
    setTestMode(false);
    goTo(SevenWords);
    const QList<int> words = wordSlots();
    // A click on a masked slot chooses it; typing then does not move the choice.
    QTest::mouseClick(&p().BackLabel(words.value(2)), Qt::LeftButton);
    EXPECT_EQ(ex().BackWordIndex, words.value(2));
    EXPECT_TRUE(fs().BackIndexChosen);
    EXPECT_EQ(m().Label1(62).text(), u8("在此输入指定的单词："));
    type(slot(words.value(0)).toLower());
    EXPECT_EQ(ex().BackWordIndex, words.value(2));
    EXPECT_FALSE(wordRight());
    // Left goes to the masked slot before, and stops at the first one.
    QTest::keyClick(&box(), Qt::Key_Left);
    EXPECT_EQ(ex().BackWordIndex, words.value(1));
    QTest::keyClick(&box(), Qt::Key_Left);
    QTest::keyClick(&box(), Qt::Key_Left);
    EXPECT_EQ(ex().BackWordIndex, words.value(0));
    // A right click masks a revealed word again.
    type(slot(words.value(0)).toLower() + u' ');
    ASSERT_FALSE(masked(words.value(0)));
    EXPECT_EQ(m().Label1(62).text(), u8("在此输入听到的单词："));
    QTest::mouseClick(&p().BackLabel(words.value(0)), Qt::RightButton);
    EXPECT_TRUE(masked(words.value(0)));
}

} // namespace
