// The link labels of the main window over a copied demo program folder: each link index
// has its effect (help texts with their caption and variant, covers and Chinese lines,
// the word-browse meaning, the engine change, the exam exit) and any other index none;
// the exam centre's "保存" rewrites fields 16 and 17 of the open lesson's study-list
// record only, and nothing when the record is missing or too short.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "speech/speech.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// What a modal message box showed before it was answered.
struct ShownBox
{
    // Stays false when no box came up, and the other fields then still hold their defaults, so
    // tests that need a box check this one first.
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The fields above keep just the last box because each answer overwrites them; this list
    // grows, so a test can look for a text among several boxes.
    QStringList texts; // of every box seen, in order
};

// Runs `action` and answers every modal message box it opens with `answer`; returns the
// last box seen. A box that never comes leaves `shown` false; none can block the test.
ShownBox answering(QMessageBox::StandardButton answer, const std::function<void()> &action)
{
    // Declared before the timer, whose handler writes to it by reference, so it outlives the
    // timer.
    ShownBox seen;
    QTimer poll;
    poll.setInterval(5);
    // A modal box runs its own event loop inside `action`, and this timer still fires there. That
    // is how a box can be answered while the call that opened it has not returned.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null both when nothing modal is open and when the modal window is no
        // message box; the handler then waits for the next tick.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Everything is read before the button is clicked, since the click ends the box and its
        // owner may then destroy it.
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.texts << seen.text;
        // A box without the wanted button is rejected instead, so `action` can return: an Ok box
        // met with the answer Yes still closes.
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    // The timer has to run before `action` starts, because `action` does not come back while a box
    // is open.
    poll.start();
    action();
    poll.stop();
    return seen;
}

// Blank lines count as lines: "a\r\n\r\nb" gives three entries. Even an empty text gives one
// entry, so the index of the last line is valid.
QStringList linesOf(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// Links are normally triggered by emitting the label array's click signal, so a test does not
// depend on the link's panel being on screen. Each test gets its own started window with a lesson
// open.
class LinkLabelsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // A failed assertion inside a helper leaves just that helper; the macro makes this method
        // return as well, so the window is not started on a missing demo folder.
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
    }

    StudyPanels &p() { return m().lesson().panels(); }
    // A click of Label1(index) as the array reports it.
    void click(int index) { Q_EMIT m().Label1Events.Click(index); }
    // The default answer suits the notices with a single Ok button; a test that meets the Yes/No
    // question passes its choice.
    ShownBox clickAnswering(int index, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        return answering(answer, [&] { click(index); });
    }

    // Worked out anew on each call from the current study-list book, so no path is kept that could
    // go stale.
    QString studyListPath()
    {
        return StudyList::location(m().StudyListBook).find().path;
    }
    // A file that cannot be opened gives the same empty result as an empty file, which is why the
    // saving tests first assert that the file exists.
    QByteArray studyListBytes()
    {
        QFile file(studyListPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// --- Help texts ---------------------------------------------------------------------------

struct HelpCase
{
    // The number of the clicked label; the two settings below are put in place before the click
    // because they can select the variant of the text.
    int index;
    double writeTestMode; // exercises().WriteTestMode
    const char *tm48;     // fill-in practice or test
    // Counted as linesOf splits the text, blank lines included.
    int lines;
    const char *first;
    const char *last;
};

// Each row sets both test settings, clicks the link and compares the box with the expected
// variant. The ASSERT on a missing box ends the whole test, while a wrong text lets the remaining
// rows run.
TEST_F(LinkLabelsTest, HelpLinksPauseTheVoiceAndShowTheirVariantTitledUsagePoints)
{
    // Labels 74 and 109 vary with WriteTestMode (19 or 13 lines, 18 or 15 lines), label 85 with
    // TM48 (10 or 4). The rows for 85 and 109 set the two values against each other, so a link
    // reading the wrong one would show the other count.
    const HelpCase cases[] = {
        {74, 0, "0", 19, "鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示", "Pause Break键：暂停朗读"},
        {74, 1, "0", 13, "鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。",
         "Pause Break键：暂停朗读"},
        {85, 1, "0", 10, "鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示",
         "“\\”键：逐字母填写单词"},
        {85, 0, "1", 4, "F9： 朗读句子", "PageDown或下方向键：下一词"},
        {109, 0, "1", 18, "鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口",
         "Pause Break键：暂停朗读"},
        {109, 2, "0", 15, "鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口",
         "Pause Break键：暂停朗读"},
        {155, 1, "1", 15, "鼠标点击隐藏状态的英文：显示英文句子", "Pause Break键：暂停朗读"},
        {267, 0, "0", 31, "【主要快捷键/操作方法】", "Ctrl键+鼠标点击生词列表中的单词：网络查词"},
        {416, 0, "0", 15, "【主要快捷键】", "Shift键+鼠标点击句子：将当前句子导入笔记本"},
    };
    for (const HelpCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "Label1(" << c.index << ") WriteTestMode " << c.writeTestMode
                                        << " TM48 " << c.tm48);
        m().exercises().WriteTestMode = c.writeTestMode;
        m().Slots.setTM(Slot::FillInTestMode, QString::fromUtf8(c.tm48));
        // Switched on again in every round, since the link of the round before has turned it off.
        m().Timer25(21).setEnabled(true); // the speaking clock runs while the voice plays
        const ShownBox box = clickAnswering(c.index);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.title, QStringLiteral("使用要点"));
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        const QStringList lines = linesOf(box.text);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.value(0), QString::fromUtf8(c.first));
        EXPECT_EQ(lines.value(lines.size() - 1), QString::fromUtf8(c.last));
        EXPECT_FALSE(m().Timer25(21).enabled()) << "the voice is paused before the text shows";
    }
}

TEST_F(LinkLabelsTest, EmptyHelpLinesAreTwoLineBreaksInARow)
{
    const ShownBox box = clickAnswering(416);
    ASSERT_TRUE(box.shown);
    // Heading, blank line, first point: the two breaks in a row are what linesOf turns into an
    // empty entry, so they are also part of the line counts in the table above.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("【主要快捷键】\r\n\r\n点击句子：选择并朗读句子\r\n")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("双击英文句子：显示中文句子\r\n\r\n【辅助快捷键】\r\n\r\n鼠标按住")));
}

TEST_F(LinkLabelsTest, WordTypeLinkExplainsTitledNoteWithoutPausingTheVoice)
{
    // Set running so that the last check can tell this link from the help links, which stop the
    // clock.
    m().Timer25(21).setEnabled(true);
    const ShownBox box = clickAnswering(150);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral("说明"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    const QStringList lines = linesOf(box.text);
    EXPECT_EQ(lines.value(0), QStringLiteral("“单词浏览”和“句子填空”界面中所选单词的类型："));
    EXPECT_EQ(lines.value(6), QStringLiteral("【用户指定】"));
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("显示方式：进入“单词浏览”或“句子填空”界面时自动显示。"));
    EXPECT_TRUE(m().Timer25(21).enabled());
}

TEST_F(LinkLabelsTest, AMouseClickOnTheShownLinkOpensItsText)
{
    m().setMode(StudyMode::FullText);
    m().form2().modeSwitch().ModeSelect();
    QLabel &more = m().Label1(267);
    EXPECT_EQ(more.text(), QStringLiteral("更多"));
    EXPECT_EQ(more.cursor().shape(), Qt::PointingHandCursor);
    more.show();
    // A real mouse click goes through the label's own event handling, which the emitted signal of
    // the other tests skips; this ties the visible label to its link index.
    const ShownBox box = answering(QMessageBox::Ok, [&] { QTest::mouseClick(&more, Qt::LeftButton); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(linesOf(box.text).value(0), QStringLiteral("【主要快捷键/操作方法】"));
}

// --- Labels that are no links ---------------------------------------------------------------

TEST_F(LinkLabelsTest, OtherLabelsDoNothing)
{
    // Compared once after the whole loop, so a write to the study list by any of the indexes shows
    // up there.
    const QByteArray list = studyListBytes();
    const double mode = m().ModeIndex;
    // Many of these are direct neighbours of links, such as 73 and 75 around 74 or 380 and 382
    // around 381, where an index off by one would show. Others, such as 13, 376 and 383, hold
    // texts that the save tests use.
    for (int index : {0, 1, 2, 13, 73, 75, 113, 123, 126, 129, 133, 135, 145, 149, 152, 185, 226, 228, 233,
                      235, 261, 263, 293, 298, 371, 376, 380, 382, 383, 385, 387, 399, 415, 417, 424, 427}) {
        SCOPED_TRACE(index);
        m().Timer25(21).setEnabled(true);
        m().Picture7(89).show();
        // Answered with Yes so that an index wrongly tied to the exam exit would really leave the
        // exam, and the panel and mode checks below would notice.
        const ShownBox box = clickAnswering(index, QMessageBox::Yes);
        EXPECT_FALSE(box.shown);
        EXPECT_TRUE(m().Timer25(21).enabled());
        EXPECT_FALSE(m().Picture7(89).isHidden());
        EXPECT_EQ(m().ModeIndex, mode);
    }
    EXPECT_EQ(studyListBytes(), list);
}

// --- Covers and Chinese lines ----------------------------------------------------------------

TEST_F(LinkLabelsTest, CoversRevealTheChineseLineOfTheirPanel)
{
    const struct {
        int cover;
        QLabel *line;
    } cases[] = {
        {115, p().WriteWordChineseLabel()},
        {122, p().ClickWordChineseLabel()},
        {151, p().VoiceChineseTextLabel()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cover);
        // Both labels start in the opposite of the expected state, so the checks cannot pass on
        // what was there before the click.
        m().Label1(c.cover).show();
        c.line->hide();
        click(c.cover);
        // isHidden looks at the label's own flag and not at its parents, so the check works even
        // though the label's panel may not be the one on screen.
        EXPECT_TRUE(m().Label1(c.cover).isHidden());
        EXPECT_FALSE(c.line->isHidden());
    }
}

TEST_F(LinkLabelsTest, SentenceCoverAlsoShowsTheNoteAreaWithItsPlaceholderOnlyWhenEmpty)
{
    for (const QString &note : {QString(), QStringLiteral("a note")}) {
        SCOPED_TRACE(note.toStdString());
        m().Label1(114).show();
        p().SenChineseLabel()->hide();
        p().SenNoteText()->hide();
        p().SenNoteText()->setPlainText(note);
        // The placeholder starts in the wrong state for each note: hidden for the empty note,
        // where the click must show it, and shown for "a note", where the click must hide it.
        p().NoneNotePicture()->setVisible(note.isEmpty() ? false : true);
        click(114);
        EXPECT_TRUE(m().Label1(114).isHidden());
        EXPECT_FALSE(p().SenChineseLabel()->isHidden());
        EXPECT_FALSE(p().SenNoteText()->isHidden());
        EXPECT_EQ(p().NoneNotePicture()->isHidden(), !note.isEmpty());
    }
}

TEST_F(LinkLabelsTest, ChineseLineAndCoverSwapBothWays)
{
    // Each pair is the Chinese line and then its cover. Here the line is a link too: clicking the
    // cover shows the line, and clicking the line brings the cover back.
    for (const auto &[line, cover] : {std::pair{116, 117}, std::pair{118, 119}, std::pair{120, 121}}) {
        SCOPED_TRACE(line);
        m().Label1(line).hide();
        m().Label1(cover).show();
        click(cover);
        EXPECT_FALSE(m().Label1(line).isHidden());
        EXPECT_TRUE(m().Label1(cover).isHidden());
        click(line);
        EXPECT_TRUE(m().Label1(line).isHidden());
        EXPECT_FALSE(m().Label1(cover).isHidden());
    }
}

// --- Word browse, tips and panels --------------------------------------------------------------

TEST_F(LinkLabelsTest, MeaningClickedTwiceReturnsToTheMask)
{
    // One colour is put both on this label's background and on the meaning's text, which is the
    // masked state. The first click must turn the text black, and the second must bring this same
    // colour back.
    QLabel &hidingColour = m().Label1(221);
    QPalette background = hidingColour.palette();
    background.setColor(QPalette::Window, QColor(233, 238, 245));
    hidingColour.setPalette(background);
    QLabel &meaning = m().Label1(144);
    QPalette hidden = meaning.palette();
    hidden.setColor(QPalette::WindowText, QColor(233, 238, 245));
    meaning.setPalette(hidden);
    m().words().WordChineseText = QStringLiteral("你好");
    m().words().MeaningMask = QStringLiteral("■■");
    // Hidden at the start so that its showing proves the first click; RichTextBox5Visible must
    // follow it in both directions.
    m().Picture7(62).hide();

    click(144);
    EXPECT_EQ(meaning.text(), QStringLiteral("你好"));
    EXPECT_EQ(meaning.palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(m().Picture7(62).isHidden());
    EXPECT_TRUE(m().words().RichTextBox5Visible);

    click(144);
    EXPECT_EQ(meaning.text(), QStringLiteral("■■"));
    EXPECT_EQ(meaning.palette().color(QPalette::WindowText), QColor(233, 238, 245));
    EXPECT_TRUE(m().Picture7(62).isHidden());
    EXPECT_FALSE(m().words().RichTextBox5Visible);
}

TEST_F(LinkLabelsTest, BackToFirstSentenceOutsideTheWordPanels)
{
    // The test starts from sentence 2, so the lesson needs at least two sentences.
    ASSERT_GT(m().SenCountLabel, 1);
    for (int index : {127, 128}) {
        SCOPED_TRACE(index);
        m().setMode(StudyMode::SentenceStudy);
        m().setSentence(2);
        click(index);
        EXPECT_EQ(m().f, 1);
        EXPECT_TRUE(m().Timer25(27).enabled()) << "the first sentence is played shortly after";
        // Stopped so that the check for the second index cannot pass on the clock left running by
        // the first.
        m().Timer25(27).setEnabled(false);
    }
    // In word browse and fill-in the words go back to the first new word instead, which the
    // demo lesson has in a sentence after sentence 2.
    int firstWordSentence = 0;
    // Running from the last sentence down leaves the lowest match in the variable: with marks in
    // sentences 5 and 8 it is set to 8 and then to 5. Without a mark it stays 0, which the next
    // assertion rejects.
    for (int n = m().BasicLabel.count(); n >= 1; --n)
        if (m().BasicLabel.record(n).contains(QStringLiteral("◆")))
            firstWordSentence = n;
    // Above 2, the expected sentence differs both from staying at sentence 2 and from going back
    // to sentence 1.
    ASSERT_GT(firstWordSentence, 2);
    for (double mode : {6.0, 9.0}) {
        m().setMode(studyMode(mode));
        m().setSentence(2);
        click(128);
        EXPECT_EQ(m().f, firstWordSentence) << mode;
        EXPECT_TRUE(m().Label1(49).text().startsWith(QStringLiteral("1 / "))) << mode;
    }
}

TEST_F(LinkLabelsTest, SmallPanelAndWordListLinks)
{
    m().words().WordCardShown = true;
    m().Picture7(49).show();
    click(227);
    EXPECT_FALSE(m().words().WordCardShown);
    EXPECT_FALSE(m().Picture7(49).isHidden()) << "the tip's own text closes only the card";

    m().words().WordCardShown = true;
    // Unlike 227, this link closes the panel together with the card; the panel is still open from
    // the check before.
    click(134);
    EXPECT_FALSE(m().words().WordCardShown);
    EXPECT_TRUE(m().Picture7(49).isHidden());

    m().words().WordListHoverRow = 4;
    m().words().ModeShape29Visible = true;
    click(166);
    EXPECT_EQ(m().words().WordListHoverRow, 0);
    EXPECT_FALSE(m().words().ModeShape29Visible);

    // A width of 400 that must survive the click shows that the link changes the height alone. The
    // expected height scales with DpiRatio, so it is not a fixed pixel count.
    m().Picture7(20).resize(400, 50);
    click(234);
    EXPECT_EQ(m().Picture7(20).height(), m().tw(2300 * m().DpiRatio));
    EXPECT_EQ(m().Picture7(20).width(), 400);

    for (int index : {272, 273}) {
        // The level is taken from the label's text with its brackets. The two texts differ, so the
        // second check cannot pass on the level set by the first click.
        m().Label1(index).setText(index == 272 ? QStringLiteral("(四级)") : QStringLiteral("(GRE)"));
        click(index);
        EXPECT_EQ(m().words().CurrentWordLevel, m().Label1(index).text());
    }
}

TEST_F(LinkLabelsTest, NoNewWordsNoticeClosesOnlyOnceTheLessonHasNewWords)
{
    for (int index : {423, 426}) {
        SCOPED_TRACE(index);
        m().Picture7(99).show();
        m().Picture7(100).show();
        // Removes every mark in the lesson data, including the one that the round for 423
        // appended, so the round for 426 also begins without new words.
        m().lesson().LessonData.remove(QChar(u'◆'));
        click(index);
        EXPECT_FALSE(m().Picture7(99).isHidden());
        EXPECT_FALSE(m().Picture7(100).isHidden());

        // One record carrying the mark is enough to count as a lesson with new words; the same
        // click that did nothing before must now close both panels.
        m().lesson().LessonData += QStringLiteral("^word$word$◆$$$$^");
        click(index);
        EXPECT_TRUE(m().Picture7(99).isHidden());
        EXPECT_TRUE(m().Picture7(100).isHidden());
    }
}

TEST_F(LinkLabelsTest, EngineNoticeChangesToTheBackupEngine)
{
    Playback &playback = m().playback();
    ASSERT_NE(playback.Option4, nullptr);
    playback.Option4->setChecked(true);
    m().Picture7(30).show();
    // Asked before the click, because it depends on the machine whether the backup engine can
    // play; an empty text means no problem. The checks below then follow whichever case applies.
    const bool usable = playback.engineProblem(true).isEmpty();
    const ShownBox box = clickAnswering(94);
    EXPECT_TRUE(m().Picture7(30).isHidden());
    EXPECT_EQ(playback.backupEngine(), usable);
    // Where the backup engine cannot play, the engine switch says why instead.
    EXPECT_EQ(box.texts.contains(QStringLiteral("语音引擎更换完毕")), usable);
    if (usable) {
        EXPECT_EQ(box.title, QStringLiteral("提示"));
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(playback.PlayEngine, QStringLiteral("1"));
    }
    // The helper answers modal boxes while the click runs; a message that playback still holds
    // afterwards is closed here.
    if (QMessageBox *note = playback.lastMessage())
        note->close();
}

// --- Leaving the exam ------------------------------------------------------------------------

class LeaveExamTest : public LinkLabelsTest
{
protected:
    // Sets the marks of a running exam by hand, in a mode other than full text so that leaving can
    // be seen as a mode change. Tests with several cases call it in every round, since answering
    // Yes clears these marks.
    void startExam()
    {
        m().setMode(StudyMode::WordBrowse);
        m().form2().modeSwitch().ModeSelect();
        m().Picture7(89).show();
        m().scores().ExamBarVisible = true;
        m().scores().Image1Visible = true;
    }
};

// Checks each mark that startExam sets, so a refusal that had already undone part of the exam
// would fail.
TEST_F(LeaveExamTest, NoKeepsTheExamGoing)
{
    startExam();
    const ShownBox box = clickAnswering(386, QMessageBox::No);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral("提示"));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("退出考试后，再次考试需要重新开始，确定要退出吗？")));
    EXPECT_FALSE(m().Picture7(89).isHidden());
    EXPECT_TRUE(m().scores().ExamBarVisible);
    EXPECT_TRUE(m().scores().Image1Visible);
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);
}

// With "0" saved, the text is put together from the current values: 3 from RecallVariant, 2 from
// ViewIndex and the two 1s from the fill-in and writing test modes, each followed by "^". The
// saved text "1^1^0^0^" differs from these in every field, so it can come from the slot alone.
TEST_F(LeaveExamTest, YesEndsInFullTextWithTheSavedOrCurrentSettings)
{
    const struct {
        const char *tm56;
        const char *expected; // Label1(387)
    } cases[] = {
        {"0", "3^2^1^1^"},          // nothing saved: the current values
        {"1^1^0^0^", "1^1^0^0^"}, // the settings saved when the exam began
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tm56);
        startExam();
        m().Slots.setTM(Slot::ExamSavedOptions, QString::fromUtf8(c.tm56));
        m().Slots.setTM(Slot::RecallVariant, QStringLiteral("3"));
        m().speech().ViewIndex = QStringLiteral("2");
        m().Slots.setTM(Slot::FillInTestMode, QStringLiteral("1"));
        m().exercises().WriteTestMode = 1;
        const ShownBox box = clickAnswering(386, QMessageBox::Yes);
        ASSERT_TRUE(box.shown);
        EXPECT_TRUE(m().Picture7(89).isHidden());
        EXPECT_FALSE(m().scores().ExamBarVisible);
        EXPECT_FALSE(m().scores().Image1Visible);
        EXPECT_EQ(m().mode(), StudyMode::FullText);
        // Mode number and panels are checked separately: the full-text panel has to replace the
        // word-browse panel, not just the number change.
        EXPECT_FALSE(p().AllWordModePicture->isHidden());
        EXPECT_TRUE(p().VoiceModePicture->isHidden());
        EXPECT_EQ(m().Label1(387).text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(LeaveExamTest, FullTextFilterComesBackWithTheHighlightItemByKeySentenceDisplay)
{
    // The filter is restored when TM58 is "0" and the exam covered the key sentences; the last two
    // rows break one condition each. The highlight items also need TM25 to be "1", so in those two
    // rows they stay hidden although TM25 is "1".
    const struct {
        const char *tm58;
        bool keySentences; // Option1(1) "重点句"
        const char *tm25;
        bool restored;
        bool highlightItem;
    } cases[] = {
        {"0", true, "1", true, true},
        {"0", true, "0", true, false},
        {"0", true, "2", true, false},
        {"1", true, "1", false, false},  // the key sentences were shown already
        {"0", false, "1", false, false}, // the exam covered the whole text
    };
    Form2 &menus = m().form2();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "TM58 " << c.tm58 << " key " << c.keySentences << " TM25 " << c.tm25);
        startExam();
        m().Slots.setTM(Slot::ExamFullTextView, QString::fromUtf8(c.tm58));
        m().Slots.setTM(Slot::KeySentenceDisplay, QString::fromUtf8(c.tm25));
        m().scores().Option1_1 = c.keySentences;
        // Starts at 1 with the menu marks below to match, so a restored view shows as a change to
        // 0 and an unrestored one as no change.
        m().notes().ShowLessonMode = 1;
        // The key-sentence view, marked as the program marks it: the radio marks are not
        // exclusive, each one is set and cleared.
        menus.ShowTextMode(0).setChecked(false);
        menus.ShowTextMode(1).setChecked(true);
        for (int i = 0; i <= 4; ++i)
            menus.KeySenMode(i).setVisible(false);

        clickAnswering(386, QMessageBox::Yes);
        EXPECT_EQ(m().notes().ShowLessonMode, c.restored ? 0 : 1);
        EXPECT_EQ(menus.ShowTextMode(0).isChecked(), c.restored);
        EXPECT_EQ(menus.ShowTextMode(1).isChecked(), !c.restored);
        // Items 0 to 2 come back with the filter itself, while items 3 and 4 depend on TM25 as
        // well.
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(menus.KeySenMode(i).isVisible(), c.restored) << i;
        EXPECT_EQ(menus.KeySenMode(3).isVisible(), c.highlightItem);
        EXPECT_EQ(menus.KeySenMode(4).isVisible(), c.highlightItem);
    }
}

// --- Saving the exam state --------------------------------------------------------------------

class ExamSaveTest : public LinkLabelsTest
{
protected:
    void SetUp() override
    {
        LinkLabelsTest::SetUp();
        // An assertion that fails in the base SetUp returns from that method alone, so without
        // this check the lines below would use a window without a lesson.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m().StudyListWritable);
        // The record is looked up by the lesson title that Label1(13) shows; a negative result
        // means the title is not in the list.
        record = m().StudyListText.find(m().Label1(13).text());
        ASSERT_GE(record, 0);
        ASSERT_GT(m().StudyListText.count(), 1) << "the other lessons' records must stay as they are";
        ASSERT_TRUE(QFileInfo::exists(studyListPath()));
    }

    // Reads the file afresh on each call, so the checks see what was really saved and not the list
    // the program holds in memory.
    StudyList onDisk() { return StudyList::read(studyListPath()); }

    int record = -1;
};

TEST_F(ExamSaveTest, RewritesFieldsSixteenAndSeventeenOfTheLessonRecordOnly)
{
    const StudyList before = onDisk();
    // The record index was found in the list in memory; equal counts let the test use it for the
    // list on disk too.
    ASSERT_EQ(before.count(), m().StudyListText.count());
    m().Label1(376).setText(QStringLiteral("已完成"));
    // "#" separates the fields of a record, so this score would add a field if written as it is.
    // It has to be stored with the full-width "＃", which keeps the field count unchanged.
    m().Label1(383).setText(QStringLiteral("95#"));
    click(381);

    const StudyList after = onDisk();
    ASSERT_EQ(after.count(), before.count());
    for (int i = 0; i < before.count(); ++i) {
        SCOPED_TRACE(i);
        if (i != record) {
            EXPECT_EQ(after.record(i), before.record(i));
            continue;
        }
        const QString old = before.record(i);
        const QString now = after.record(i);
        EXPECT_EQ(RecordFields::fieldCount(now), RecordFields::fieldCount(old));
        // Field numbers start at 1, so the loop runs up to and including the count; every field
        // other than the two exam fields must be equal before and after.
        for (int k = 1; k <= RecordFields::fieldCount(old); ++k) {
            if (k == StudyListRecord::ExamCompletion)
                EXPECT_EQ(RecordFields::field(now, k), QStringLiteral("已完成"));
            else if (k == StudyListRecord::ExamScore)
                EXPECT_EQ(RecordFields::field(now, k), QStringLiteral("95＃")) << "a \"#\" cannot cut the record";
            else
                EXPECT_EQ(RecordFields::field(now, k), RecordFields::field(old, k)) << k;
        }
    }

    // The next opening of the lesson reads the state back.
    m().Label1(376).setText(QString());
    // Both labels are emptied first, so the texts checked after LoadData can only have come from
    // the stored record. The score comes back with the full-width sign.
    m().Label1(383).setText(QString());
    m().LoadData();
    EXPECT_EQ(m().Label1(376).text(), QStringLiteral("已完成"));
    EXPECT_EQ(m().Label1(383).text(), QStringLiteral("95＃"));
}

TEST_F(ExamSaveTest, ALaterRecordWithTheSameTextIsNotTouched)
{
    // A later record that reads exactly like the lesson's: only the lesson's own record,
    // the first with its title, changes.
    StudyList &list = m().StudyListText;
    if (record + 1 >= list.count())
        GTEST_SKIP() << "the lesson opened at start has no record after it";
    const int other = record + 1;
    // The copy goes into the program's own list and is saved at once, so memory and file agree
    // before the click and a later difference is due to the click.
    list.setRecord(other, list.record(record));
    ASSERT_TRUE(list.saveForBook(m().StudyListBook));
    const QString otherBefore = onDisk().record(other);
    m().Label1(376).setText(QStringLiteral("已完成"));
    click(381);
    EXPECT_EQ(onDisk().record(other), otherBefore);
    // Shows that the save did take place; without it, the check on the later record would also
    // pass if the click had done nothing.
    EXPECT_EQ(onDisk().field(record, StudyListRecord::ExamCompletion), QStringLiteral("已完成"));
}

TEST_F(ExamSaveTest, NothingHappensWithoutARecordThatReachesFieldSeventeen)
{
    const struct {
        const char *name;
        // Receives the main window and the index of the lesson's record, and changes one of them
        // so that the save finds no complete record.
        std::function<void(Form1 &, int)> damage;
    } cases[] = {
        {"lesson not in the list", [](Form1 &main, int) { main.Label1(13).setText(QStringLiteral("不在列表中的课文")); }},
        {"record of 17 fields, without a 17th \"#\"",
         [](Form1 &main, int i) {
             const QString rec = main.StudyListText.record(i);
             // Cuts the record just before its 17th "#": the text of field 17 is still there but
             // its closing separator is not, which already counts as too short.
             main.StudyListText.setRecord(i, rec.left(RecordFields::separatorPosition(rec, 17)));
         }},
        {"record of 5 fields",
         [](Form1 &main, int i) {
             const QString rec = main.StudyListText.record(i);
             main.StudyListText.setRecord(i, rec.left(RecordFields::separatorPosition(rec, 5)));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m().LoadData();
        // Looked up again in each round, as the list has just been loaded anew.
        record = m().StudyListText.find(m().Label1(13).text());
        ASSERT_GE(record, 0);
        c.damage(m(), record);
        // The damage is written to the file before the snapshots are taken, so file and memory
        // start equal and any difference afterwards comes from the click.
        ASSERT_TRUE(m().StudyListText.saveForBook(m().StudyListBook));
        const QByteArray before = studyListBytes();
        // A copy, not a reference: the click must leave the list in memory as unchanged as the
        // file, and both are compared.
        const StudyList memory = m().StudyListText;
        m().Label1(376).setText(QStringLiteral("已完成"));
        m().Label1(383).setText(QStringLiteral("88"));
        const ShownBox box = clickAnswering(381);
        EXPECT_FALSE(box.shown);
        EXPECT_EQ(studyListBytes(), before);
        EXPECT_EQ(m().StudyListText.toText(), memory.toText());
        // Back to the undamaged list for the next case.
        m().Label1(13).setText(QString());
        // With the damaged file gone, the LoadData at the top of the next round cannot read it
        // back, and the lookup there must find a whole record again.
        QFile::remove(studyListPath());
    }
}

} // namespace
