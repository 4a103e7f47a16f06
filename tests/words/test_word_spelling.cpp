// Word browse over a copied demo program folder whose first lesson has new words marked:
// the spelling box typed into with real key events and clicks, its counters, the
// sentence row's word clicks with and without Ctrl, the dictionary box's way back, and
// the new-word display options with their stored values over a restart.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/rich_text_box.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "playback/playback.h"
#include "window/view_fonts.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "exercises/dictation_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Demo lesson 1, sentence 1 "Good morning! My name is Tom Baker." and sentence 3 "Nice to
// meet you, Lucy.": the new words marked in the lesson file (the blanks between words are
// tokens of their own).
constexpr MarkedWord ThreeWords[] = {{1, 3, "morning"}, {1, 7, "name"}, {3, 5, "meet"}};

class WordSpellingTest : public DictationForm
{
public: // the table rows of a test act through these
    // The demo folder with the three words marked new, the window started in word browse
    // on sentence 1, whose first new word "morning" is the current word.
    void open()
    {
        make();
        ASSERT_NO_FATAL_FAILURE(editLesson(1, [&](int n, const QString &record) {
            return withNewWords(n, record, ThreeWords);
        }));
        startInWordBrowse();
    }

    void startInWordBrowse()
    {
        form->Form_Load();
        form->show();
        form->playback().ReadTimer.setEnabled(false);
        form->playback().VoicePause();
        form->form2().AutoNextLesson->setChecked(false);
        form->setSentence(1);
        form->lesson().ShowCurrentSentence();
        form->setMode(StudyMode::WordBrowse);
        form->form2().modeSwitch().ModeSelect();
        form->playback().VoicePause();
        showWord();
    }

    // The word card of the panel showing the current word, as far as the spelling box
    // reads it: its headword, and the box emptied for the new showing.
    void showWord()
    {
        w().LoadTokenIndex = m().words().CurrentWriteIndex;
        w().LoadWordToken();
        m().Label1(142).setText(w().TokenHeadword);
        w().SpellBoxNewWord();
        box().setFocus();
    }

    Words &w() { return m().words(); }
    QLineEdit &box() { return *w().Text1_3.box(); }
    bool spelled() { return !m().Picture7(10).isHidden(); }
    void type(const QString &text) { QTest::keyClicks(&box(), text); }
    void key(Qt::Key k) { QTest::keyClick(&box(), k); }
    void clickBox() { QTest::mouseClick(&box(), Qt::LeftButton, {}, box().rect().center()); }

    // The three spelled-word counters.
    struct Counts
    {
        double all;
        double today;
        int sentence;
        bool operator==(const Counts &) const = default;
    };
    Counts counts()
    {
        return {m().exercises().WriteWordCount, m().exercises().TodayWordCount, m().lesson().show().CurrentWriteCount};
    }
    Counts plus(const Counts &c, int n) { return {c.all + n, c.today + n, c.sentence + n}; }
};

void PrintTo(const WordSpellingTest::Counts &c, std::ostream *os)
{
    *os << '{' << c.all << ", " << c.today << ", " << c.sentence << '}';
}

} // namespace

TEST_F(WordSpellingTest, TypedSpellingsAreCheckedAsTheyChange)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(m().Label1(142).text(), u8("morning"));
    struct Row
    {
        const char *typed;
        const char *text;     // what the box holds afterwards
        const char *selected; // the part selected as wrong
        bool spelled;
        int counted;
    };
    const Row rows[] = {
        {"morning", "morning", "", true, 1},
        {"MorNing", "MorNing", "", true, 1},     // letter case does not count
        {"mornimg ", "mornimg", "mg", false, 0}, // a wrong letter: from it to the end selected
        {"morningx ", "morningx", "x", false, 1}, // a letter too many, after the word was spelled
        {"mor ", "mor ", "", false, 0},          // shorter than the word: the blank stays
        {"morn!", "morn!", "", false, 0},
        // The mark is taken out: the shortened text and the check it interrupted count
        // once each, after the count of the word typed.
        {"morning,", "morning", "", true, 3},
        {"morning?", "morning", "", true, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        showWord();
        const Counts before = counts();
        type(u8(row.typed));
        EXPECT_EQ(box().text(), u8(row.text));
        EXPECT_EQ(box().selectedText(), u8(row.selected));
        EXPECT_EQ(spelled(), row.spelled);
        EXPECT_EQ(counts(), plus(before, row.counted));
    }
    // The banner names the way on.
    showWord();
    type(u8("morning"));
    EXPECT_EQ(m().Label1(148).text(), u8("拼写正确，请按空格继续，或按删除键重写"));
}

TEST_F(WordSpellingTest, EachChangeToTheWordCountsAgain)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const Counts before = counts();
    type(u8("morning"));
    ASSERT_TRUE(spelled());
    // Deleting the last letter and typing it again, or emptying the box with Backspace
    // or the clear icon and spelling the word anew, counts each spelling.
    key(Qt::Key_Left);
    key(Qt::Key_Delete);
    EXPECT_EQ(box().text(), u8("mornin"));
    EXPECT_FALSE(spelled());
    EXPECT_EQ(counts(), plus(before, 1));
    type(u8("g"));
    EXPECT_TRUE(spelled());
    EXPECT_EQ(counts(), plus(before, 2));
    key(Qt::Key_Backspace);
    EXPECT_EQ(box().text(), QString()) << "Backspace after a right spelling empties the box";
    EXPECT_EQ(w().SpellHintCount, 0);
    type(u8("Morning"));
    EXPECT_TRUE(spelled());
    EXPECT_EQ(counts(), plus(before, 3));
    // The clear icon beside the box empties it too.
    QLabel &clear = m().lesson().opener().IconImage(32);
    QTest::mouseClick(&clear, Qt::LeftButton, {}, clear.rect().center());
    EXPECT_EQ(box().text(), QString());
    EXPECT_FALSE(spelled());
    type(u8("morning"));
    EXPECT_TRUE(spelled());
    EXPECT_EQ(counts(), plus(before, 4));
    // The next showing of the word counts as well.
    showWord();
    type(u8("morning"));
    EXPECT_EQ(counts(), plus(before, 5));
}

TEST_F(WordSpellingTest, LetterHintsRevealTheWordAndThenMoveOn)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const Counts before = counts();
    const QString word = u8("morning");
    for (int n = 1; n <= word.size(); ++n) {
        // Clicks and the backslash key both reveal one more letter; the backslash is not typed.
        if (n % 2)
            clickBox();
        else
            key(Qt::Key_Backslash);
        EXPECT_EQ(box().text(), word.left(n)) << n;
        EXPECT_EQ(w().SpellHintCount, n);
        EXPECT_EQ(box().cursorPosition(), n);
    }
    EXPECT_TRUE(spelled());
    EXPECT_EQ(counts(), plus(before, 1));
    // One click more moves on to the next new word.
    ASSERT_EQ(w().CurrentWordIndex, 1);
    clickBox();
    EXPECT_EQ(w().CurrentWordIndex, 2);
    EXPECT_EQ(m().words().CurrentWriteIndex, 7);
}

TEST_F(WordSpellingTest, SpaceMovesOnOnlyOnceTheWordIsSpelled)
{
    ASSERT_NO_FATAL_FAILURE(open());
    type(u8("morn "));
    EXPECT_EQ(box().text(), u8("morn "));
    EXPECT_EQ(w().CurrentWordIndex, 1);
    box().clear();
    type(u8("morning "));
    EXPECT_EQ(w().CurrentWordIndex, 2);
    EXPECT_EQ(box().text(), QString()) << "the next word's showing starts empty, without the space";
    // At the last word, without the next lesson ticked, it goes back to the first word.
    m().setSentence(3);
    m().lesson().ShowCurrentSentence();
    w().ChosenWordIndex = 5;
    w().GetWord();
    showWord();
    ASSERT_EQ(w().CurrentWordIndex, 3);
    type(u8("meet "));
    EXPECT_EQ(w().CurrentWordIndex, 1);
    EXPECT_EQ(m().f, 1);
}

TEST_F(WordSpellingTest, EnterGoesBackToTheChosenMode)
{
    ASSERT_NO_FATAL_FAILURE(open());
    m().form2().modeSwitch().TabModeIndex = StudyMode::SentenceStudy;
    type(u8("mor"));
    key(Qt::Key_Return);
    EXPECT_EQ(m().mode(), StudyMode::SentenceStudy);
    EXPECT_FALSE(m().lesson().panels().SenModePicture->isHidden());
    EXPECT_EQ(box().text(), u8("mor"));

    // Chosen through its own tab, word browse shows its word again: the box starts empty,
    // with the same word to spell.
    m().form2().modeSwitch().TabImage_Click(6);
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    const QString word = m().Label1(142).text();
    type(u8("mor"));
    key(Qt::Key_Return);
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);
    EXPECT_EQ(m().Label1(142).text(), word);
    EXPECT_EQ(box().text(), QString());
    EXPECT_EQ(w().SpellHintCount, 0);
}

TEST_F(WordSpellingTest, ALessonWithoutNewWordsAsksForSome)
{
    make();
    startInWordBrowse();
    ASSERT_EQ(w().WordCountLabel, 0);
    const QString head = m().Label1(142).text();
    ASSERT_FALSE(head.isEmpty());
    const int f = m().f;
    const int at = m().words().CurrentWriteIndex;
    type(head);
    ASSERT_TRUE(spelled());
    EXPECT_EQ(m().Label1(148).text(), u8("拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"));
    // Both ways on are closed: the word stays.
    key(Qt::Key_Space);
    EXPECT_EQ(m().f, f);
    EXPECT_EQ(m().words().CurrentWriteIndex, at);
}

TEST_F(WordSpellingTest, TheBoxGrowsWithItsText)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int narrow = box().width();
    QWidget &banner = m().Picture7(10);
    type(u8("morning"));
    EXPECT_GT(banner.x(), box().x() + box().width());
    const int bannerLeft = banner.x();
    box().setText(QString(60, u'a'));
    EXPECT_GT(box().width(), narrow);
    EXPECT_EQ(m().Picture7(40).width(), box().width());
    box().clear();
    EXPECT_EQ(box().width(), narrow);
    type(u8("morning"));
    EXPECT_EQ(banner.x(), bannerLeft);
}

namespace {

// The sentence row and the dictionary box of the same panel.
class WordBrowseRowTest : public WordSpellingTest
{
public:
    QLabel &rowWord(int k) { return m().lesson().panels().RecordWordLabel(k); }
    RichTextBox &dictionary()
    {
        auto *box = qobject_cast<RichTextBox *>(
            m().lesson().panels().control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5")));
        EXPECT_NE(box, nullptr);
        return *box;
    }
    void click(QWidget &w, Qt::MouseButton button)
    {
        const QPoint at = w.rect().center();
        QTest::mousePress(&w, button, {}, at);
        QTest::mouseRelease(&w, button, {}, at);
    }
    // A modifier held down while `act` runs, as the window's key handler sees it.
    void withKey(Qt::Key key, const std::function<void()> &act)
    {
        if (key != Qt::Key_unknown)
            QTest::keyPress(&box(), key);
        act();
        if (key != Qt::Key_unknown)
            QTest::keyRelease(&box(), key);
    }
    static QString mark(const QString &record, int token)
    {
        return RecordFields::field(record, SentenceRecord::English).split(u'^').value(token).split(u'$').value(2);
    }
};

} // namespace

TEST_F(WordBrowseRowTest, AClickedWordBecomesCurrentAndCtrlMarksIt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    struct Row
    {
        Qt::Key held;
        Qt::MouseButton button;
        int token;
        const char *word;
        bool newWordToggled;
        bool keySentenceToggled;
    };
    // Sentence 1: 1 Good, 3 morning (new), 5 My, 7 name (new), 9 is.
    const Row rows[] = {
        {Qt::Key_unknown, Qt::LeftButton, 9, "is", false, false},
        {Qt::Key_unknown, Qt::RightButton, 5, "my", false, false}, // no Ctrl: a plain click
        {Qt::Key_Control, Qt::RightButton, 5, "my", true, false},
        {Qt::Key_Control, Qt::RightButton, 7, "name", true, false},
        {Qt::Key_Control, Qt::LeftButton, 1, "good", false, true},
        {Qt::Key_Shift, Qt::RightButton, 9, "is", false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.word);
        const QString before = lessonRecords().value(0);
        withKey(row.held, [&] { click(rowWord(row.token), row.button); });
        const QString after = lessonRecords().value(0);
        EXPECT_EQ(m().words().CurrentWriteIndex, row.token);
        EXPECT_EQ(w().CurrentWord, u8(row.word));
        EXPECT_EQ(mark(after, row.token) != mark(before, row.token), row.newWordToggled);
        EXPECT_EQ(SentenceRecord::isKeySentence(after) != SentenceRecord::isKeySentence(before), row.keySentenceToggled);
        EXPECT_FALSE(m().SenSetWord) << "the key's release clears the held-key flags";
    }
    // The marks toggled above are in the lesson: My marked, name no longer.
    const QString record = lessonRecords().value(0);
    EXPECT_EQ(mark(record, 5), u8("◆"));
    EXPECT_EQ(mark(record, 7), QString());
    EXPECT_TRUE(SentenceRecord::isKeySentence(record));

    // A click on punctuation does nothing.
    const int before = m().words().CurrentWriteIndex;
    ASSERT_NE(m().lesson().panels().SenWordLabel(4).cursor().shape(), Qt::PointingHandCursor);
    click(rowWord(4), Qt::LeftButton);
    EXPECT_EQ(m().words().CurrentWriteIndex, before);
}

TEST_F(WordBrowseRowTest, ShiftClickCopiesTheSentenceIntoTheNotebook)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QString notebook = home + QStringLiteral("/Book/我的笔记本/1.dat");
    const auto copies = [&] {
        const QStringList records = LessonFile::split(LessonFile::read(notebook));
        return int(std::count_if(records.begin(), records.end(), [](const QString &r) {
            return RecordFields::field(r, SentenceRecord::English).contains(QStringLiteral("^Tom$"));
        }));
    };
    // The right button copies nothing, Shift or not.
    withKey(Qt::Key_Shift, [&] { click(rowWord(9), Qt::RightButton); });
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(m().Picture7(23).isHidden());

    withKey(Qt::Key_Shift, [&] { click(rowWord(9), Qt::LeftButton); });
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(w().CurrentWord, u8("is")) << "the word becomes current all the same";
    QWidget &panel = m().Picture7(23);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(m().Label1(110).text(), u8("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"));
    EXPECT_TRUE(m().Label1(110).isVisible());
    EXPECT_GE(panel.width(), m().Label1(110).width());
    EXPECT_TRUE(m().rect().contains(panel.geometry()));

    // A plain click copies nothing more.
    click(rowWord(1), Qt::LeftButton);
    EXPECT_EQ(copies(), 1);
}

TEST_F(WordBrowseRowTest, CtrlClickInTheKeySentencesOnlyViewMarksNoSentence)
{
    ASSERT_NO_FATAL_FAILURE(open());
    m().notes().ShowLessonMode = 1;
    const QString before = lessonRecords().value(0);
    withKey(Qt::Key_Control, [&] { click(rowWord(1), Qt::LeftButton); });
    EXPECT_EQ(SentenceRecord::isKeySentence(lessonRecords().value(0)), SentenceRecord::isKeySentence(before));
    EXPECT_EQ(w().CurrentWord, u8("good"));
}

TEST_F(WordBrowseRowTest, TheDictionaryBoxLeadsBackUnlessTextIsSelected)
{
    ASSERT_NO_FATAL_FAILURE(open());
    m().form2().modeSwitch().TabModeIndex = StudyMode::FullText;
    QWidget &notice = m().Picture7(63);
    RichTextBox &box = dictionary();
    box.setPlainText(QStringLiteral("morning n. 早晨"));

    // A selection ends: the notice goes, the panel stays, and a plain click no longer returns.
    notice.show();
    QTextCursor all = box.textCursor();
    all.select(QTextCursor::Document);
    box.setTextCursor(all);
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, box.viewport()->rect().center());
    EXPECT_TRUE(notice.isHidden());
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);
    box.setTextCursor(QTextCursor(box.document()));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, box.viewport()->rect().center());
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);

    // With the notice shown a plain click goes back.
    notice.show();
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, box.viewport()->rect().center());
    EXPECT_EQ(m().mode(), StudyMode::FullText);
}

TEST_F(WordBrowseRowTest, TheDictionaryBoxTakesTheFocusAndHidesTheCard)
{
    ASSERT_NO_FATAL_FAILURE(open());
    w().WordCardShown = true;
    ASSERT_TRUE(w().WordCardShown);
    RichTextBox &box = dictionary();
    QMouseEvent move(QEvent::MouseMove, QPointF(box.viewport()->rect().center()),
                     box.viewport()->mapToGlobal(QPointF(box.viewport()->rect().center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    EXPECT_FALSE(w().WordCardShown);
    EXPECT_EQ(m().focusWidget(), &box);
    EXPECT_EQ(box.cursorWidth(), 0);

    // While a dictation notice waits for its key the focus stays where that key goes; the
    // card is hidden all the same.
    this->box().setFocus();
    ASSERT_EQ(m().focusWidget(), &this->box());
    m().chrome().mouse().WordCardHold() = true; // KeyPromptShown
    w().WordCardShown = true;
    QApplication::sendEvent(box.viewport(), &move);
    EXPECT_FALSE(w().WordCardShown);
    EXPECT_EQ(m().focusWidget(), &this->box());
}

namespace {

class NewWordDisplayTest : public WordSpellingTest
{
public:
    RowLabel &fullTextWord(int k) { return m().lesson().opener().rows().AllWordTextLabel(k); }
    RowLabel &shape(int k) { return m().lesson().opener().rows().WordShape(k); }
    QAction &item(int i) { return m().form2().nlf(i); }
    // The highlight colour chosen in the colour dialog the menu opens.
    void chooseColour(const QColor &colour)
    {
        item(7).trigger();
        auto *dialog = m().findChild<QColorDialog *>(QStringLiteral("CommonDialog1"));
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(colour);
        dialog->accept();
    }
};

} // namespace

// Full-text labels of sentence 1: 3 "morning" and 7 "name" are new, 1 "Good" is not.
TEST_F(NewWordDisplayTest, MarkerHighlightAndHiddenDisplay)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QColor plain = fullTextWord(1).foreColor();
    const QColor red(255, 0, 0);
    const QColor nearBlack(2, 2, 2);
    item(4).trigger();
    ASSERT_NO_FATAL_FAILURE(chooseColour(red));
    EXPECT_EQ(fullTextWord(3).foreColor(), red);
    EXPECT_EQ(m().lesson().panels().SenWordLabel(7).palette().color(QPalette::WindowText), red);

    struct Row
    {
        int item;
        const char *mode;
        QColor colour;
        bool shapes;
    };
    const Row rows[] = {
        {3, "1", nearBlack, true},
        {3, "1", nearBlack, true}, // the same item twice stays checked
        {4, "2", red, false},      // the highlight comes back in its colour
        {5, "3", nearBlack, false},
        {4, "2", red, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        item(row.item).trigger();
        EXPECT_EQ(w().ShowKeyMode, u8(row.mode));
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(item(i).isChecked(), i == row.item) << i;
        EXPECT_EQ(item(7).isVisible(), row.item == 4);
        for (int k : {3, 7}) {
            EXPECT_EQ(fullTextWord(k).foreColor(), row.colour) << k;
            EXPECT_EQ(shape(k).isVisibleTo(shape(k).parentWidget()), row.shapes) << k;
        }
        EXPECT_EQ(fullTextWord(1).foreColor(), plain);
        EXPECT_EQ(ViewFonts::colour(qint64(w().WordColor)), row.colour);
        // The word list still finds every new word.
        w().LoadWordList();
        EXPECT_EQ(w().wordList().WordListCount, 3);
    }
    EXPECT_EQ(w().LastWordColor, QStringLiteral("255"));

    // Pure black as the highlight stays apart from plain text.
    ASSERT_NO_FATAL_FAILURE(chooseColour(Qt::black));
    EXPECT_EQ(fullTextWord(3).foreColor(), QColor(1, 1, 1));
    EXPECT_EQ(w().WordColor, 1 + 256 + 65536);
    EXPECT_NE(fullTextWord(3).foreColor(), plain);
}

TEST_F(NewWordDisplayTest, TheChoiceIsRestoredAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(open());
    item(4).trigger();
    ASSERT_NO_FATAL_FAILURE(chooseColour(QColor(0, 128, 0)));
    item(5).trigger();
    m().SetDat();
    make();
    startInWordBrowse();
    EXPECT_EQ(w().ShowKeyMode, QStringLiteral("3"));
    EXPECT_TRUE(item(5).isChecked());
    EXPECT_FALSE(item(4).isChecked());
    EXPECT_FALSE(item(7).isVisible());
    EXPECT_EQ(fullTextWord(3).foreColor(), QColor(2, 2, 2));
    EXPECT_TRUE(shape(3).isHidden());
    // The highlight colour comes back with the highlight.
    item(4).trigger();
    EXPECT_EQ(fullTextWord(3).foreColor(), QColor(0, 128, 0));

    // A display stored as "True" starts as highlight.
    w().ShowKeyMode = QStringLiteral("True");
    m().SetDat();
    make();
    startInWordBrowse();
    EXPECT_EQ(w().ShowKeyMode, QStringLiteral("2"));
    EXPECT_TRUE(item(4).isChecked());
    EXPECT_EQ(fullTextWord(3).foreColor(), QColor(0, 128, 0));
}

TEST_F(NewWordDisplayTest, TheHelpItemExplainsAndStaysUnchecked)
{
    ASSERT_NO_FATAL_FAILURE(open());
    item(0).trigger();
    EXPECT_FALSE(item(0).isChecked());
    const QStringList shown = closeBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).startsWith(u8("添加生词方法：鼠标右键点击句中单词")));
}

TEST_F(WordBrowseRowTest, PassingOverTheRowHidesTheEndTipOnceItsTimeIsUp)
{
    ASSERT_NO_FATAL_FAILURE(open());
    QWidget &tip = m().Picture7(17);
    const auto pass = [&] {
        QLabel &word = rowWord(3);
        QMouseEvent move(QEvent::MouseMove, QPointF(word.rect().center()), word.mapToGlobal(QPointF(word.rect().center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&word, &move);
    };
    tip.show();
    m().Timer25(7).setEnabled(true);
    pass();
    EXPECT_FALSE(tip.isHidden()) << "the tip stays while its timer runs";
    m().Timer25(7).setEnabled(false);
    pass();
    EXPECT_TRUE(tip.isHidden());
}
