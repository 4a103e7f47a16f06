// The word-order dictation over a copied demo program folder and lessons of a test book:
// typed input through real key events on WriteWordText (right words, wrong letters with the
// wrong tail selected, early ends, the phrase guard, case, headwords, input methods and
// paste), the sentence score and the wrong words handed on, the completion prompts, the
// test-mode score stored in the lesson file and the lesson tally, the restart and word
// steps, the buttons and their holds, and the refusals of test mode.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/typing_box_size.h"
#include "exercises/word_order_dictation.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"
#include "lesson_builders.h"
#include "typing_box_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontMetrics>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

using LessonBuilders::record;

const QString Book = QStringLiteral("测试课本");

// "^cat$cat$$$$$^ ^...^.^" from surface/headword pairs.
QString tokens(const QList<std::pair<const char *, const char *>> &words, const char *close = ".")
{
    QString field = QStringLiteral("^");
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            field += QStringLiteral(" ^");
        field += u8(words.at(i).first) + u'$' + u8(words.at(i).second) + QStringLiteral("$$$$$^");
    }
    return field + u8(close) + u'^';
}

class WordOrderDictationTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), TextCodec::encodeCp936(u8("^第1课^第2课^")));
        m().form2().AutoNextLesson->setChecked(false);
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    WordOrderDictation &dictation() { return ex().wordOrder(); }
    QLineEdit &box() { return *p().WriteWordText(); }
    QString score() { return p().label(QStringLiteral("SenFractionLabel"))->text(); }
    QString prompt() { return m().Label1(72).text(); }
    bool complete() { return !m().Picture7(5).isHidden(); }

    // A lesson of the test book, opened in the word-order dictation at sentence 1.
    void open(const QStringList &records, bool test = false, double passMark = -1000)
    {
        writeFile(lessonPath(), TextCodec::encodeCp936(LessonFile::join(records)));
        ex().WriteTestMode = test ? 1 : 0;
        ex().SetFraction = passMark;
        ex().WriteMode = QStringLiteral("2");
        openQuietly(StudyMode::WordOrderDictation, Book);
        ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
        ASSERT_EQ(m().f, 1);
        takeNotice();
    }

    QString lessonPath() const { return QStringLiteral("Book/%1/1.dat").arg(Book); }
    // Field `k` of sentence n as the lesson file holds it.
    QString storedField(int n, int k)
    {
        const QStringList records = LessonFile::split(LessonFile::read(home + u'/' + lessonPath()));
        return n <= records.size() ? RecordFields::field(records.at(n - 1), k) : QStringLiteral("<none>");
    }

    void type(const QString &keys) { QTest::keyClicks(&box(), keys); }
    // Every word of the current sentence typed, each closed by a blank.
    void typeSentence()
    {
        for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
            if (i == ex().WriteWordIndex && !box().isHidden())
                type(p().WriteWordLabel(i).text() + u' ');
    }
    // The message box the panel opened last, closed; its text.
    // The text of the notice the panel showed (every open notice is closed). The test book
    // has no sound, so the notice that its download is off, which may come a moment after
    // the opening, is not the panel's.
    QString takeNotice()
    {
        QString text;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                if (!box->text().contains(u8("下载")))
                    text = box->text();
                box->close();
            }
        return text;
    }

    QStringList catSentences() const
    {
        return {
            record(tokens({{"The", "the"}, {"cat", "cat"}, {"sat", "sit"}}), u8("猫坐着。")),
            record(tokens({{"Cats", "cat"}, {"look at", "look at"}, {"me", "me"}}, "!"), u8("猫看着我！"), u8("2.5"),
                   u8("4")),
            record(tokens({{"Six", "six"}, {"words", "word"}, {"make", "make"}, {"this", "this"}, {"one", "one"},
                           {"longer", "long"}}),
                   u8("六个词。"), u8("4"), u8("5.5")),
        };
    }
};

// ---- typed input, letter by letter

TEST_F(WordOrderDictationTest, TypedInputIsCheckedLetterByLetter)
{
    const struct {
        const char *what;
        int sentence;
        int slot;          // the slot the box starts on
        const char *keys;
        int slotAfter;     // where the box stands then
        const char *boxAfter;
        int selStart, selLength; // -1: no selection
        const char *scoreAfter;
        const char *wrongSlots;
        int wrongWords;    // words handed to the wrong-word list
    } rows[] = {
        {"right word and blank", 1, 1, "The ", 3, "", -1, 0, "100", "*", 0},
        {"case is ignored", 1, 1, "tHE,", 3, "", -1, 0, "100", "*", 0},
        {"wrong last letter: its tail selected", 1, 1, "Thx", 1, "Thx", 2, 1, "90", "*1*", 1},
        {"wrong first letter of three", 1, 1, "xhe", 1, "xhe", 0, 3, "90", "*1*", 1},
        {"early end with a comma stays a letter", 1, 1, "Th,", 1, "Th,", 2, 1, "90", "*1*", 1},
        {"early end with a blank stays a letter", 1, 1, "Th ", 1, "Th ", 2, 1, "90", "*1*", 1},
        {"a wrong text corrected over its tail", 1, 1, "Thxe ", 3, "", -1, 0, "90", "*1*", 1},
        {"a headword of the word's length is charged as typed and as ended, and completes the word",
         1, 5, "sit ", 5, "", -1, 0, "80", "*5*5*", 2},
        {"a plural's headword is accepted", 2, 1, "cat ", 3, "", -1, 0, "100", "*", 0},
        {"a plural wrong at full length", 2, 1, "catx", 1, "catx", 3, 1, "90", "*1*", 1},
        {"phrase: the inner blank stays", 2, 3, "look ", 3, "look ", -1, 0, "100", "*", 0},
        {"phrase: the whole phrase and a blank", 2, 3, "look at ", 5, "", -1, 0, "100", "*", 0},
        {"phrase without its inner blank", 2, 3, "lookat ", 3, "lookat ", 4, 3, "90", "*3*", 1},
        {"six slots cost 5 a letter", 3, 1, "Sax", 1, "Sax", 1, 2, "95", "*1*", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        open(catSentences());
        if (row.sentence != 1) {
            m().setSentence(row.sentence);
            m().lesson().ShowCurrentSentence();
        }
        // Earlier slots written first, so the box stands on the row's slot.
        while (ex().WriteWordIndex < row.slot)
            dictation().WritWordNext();
        ASSERT_EQ(ex().WriteWordIndex, row.slot);
        const int wrongBefore = ex().SpellErrorCount;
        type(u8(row.keys));
        EXPECT_EQ(ex().WriteWordIndex, row.slotAfter);
        EXPECT_EQ(box().text(), u8(row.boxAfter));
        if (row.selStart >= 0) {
            EXPECT_EQ(box().selectionStart(), row.selStart);
            EXPECT_EQ(box().selectedText().size(), row.selLength);
        } else {
            EXPECT_FALSE(box().hasSelectedText());
        }
        EXPECT_EQ(score(), u8(row.scoreAfter));
        EXPECT_EQ(m().Label1(89).text(), u8(row.wrongSlots));
        EXPECT_EQ(ex().SpellErrorCount - wrongBefore, row.wrongWords);
        // A written word is black with its underline gone; the box's slot is still hidden.
        if (row.slotAfter > row.slot) {
            EXPECT_TRUE(p().WriteWordLine(row.slot).isHidden());
            EXPECT_FALSE(p().WriteWordLine(row.slotAfter).isHidden());
        }
    }
}

TEST_F(WordOrderDictationTest, EveryCheckOfAWrongTextIsCharged)
{
    open(catSentences());
    QLabel *wrongCount = p().label(QStringLiteral("WrongCountLabel"));
    // The wrong text at full length: checked and charged once, its tail selected.
    type(u8("Thx"));
    EXPECT_EQ(score(), u8("90"));
    EXPECT_EQ(box().selectedText(), u8("x"));
    // The caret moved past the selected tail, then an end mark: the check after the mark is
    // removed, the check of the text that does not end the word, and the check of the text
    // as it stands then: three charges.
    QTest::keyClick(&box(), Qt::Key_End);
    type(u8(" "));
    EXPECT_EQ(box().text(), u8("Thx"));
    EXPECT_EQ(score(), u8("60"));
    EXPECT_EQ(m().Label1(89).text(), u8("*1*1*1*1*"));
    EXPECT_EQ(wrongCount->text(), u8("4"));
    // The same wrong letter typed over the selected tail again: once more.
    type(u8("x"));
    EXPECT_EQ(box().text(), u8("Thx"));
    EXPECT_EQ(score(), u8("50"));
    EXPECT_EQ(wrongCount->text(), u8("5"));
    // Typed over with the right letter: the word completes, nothing more is charged.
    type(u8("e"));
    EXPECT_EQ(score(), u8("50"));
    EXPECT_FALSE(m().Picture7(38).isHidden()) << "the continue prompt records the word complete";
}

// What is typed stays in sight: the box grows with a wrong word longer than its answer (it
// stayed one letter wide over "I") and shows a right one whole.
TEST_F(WordOrderDictationTest, TypedWordsStayInSightInTheBox)
{
    open({record(tokens({{"I", "i"}, {"am", "be"}, {"a", "a"}, {"teacher", "teacher"}}), u8("我是老师。"))});
    // Empty over "I", the box is a letter "A" wide, from the window's one-letter gauge.
    ASSERT_EQ(ex().WriteWordIndex, 1);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_GE(box().width(), QFontMetrics(box().font()).horizontalAdvance(u'A'));
    EXPECT_GT(box().width(), p().WriteWordLabel(1).width());
    const struct {
        int slot;
        const char *keys;
        bool right;
    } rows[] = {{1, "Ia", false}, {5, "an", false}, {7, "teachers", false}, {7, "teacher", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.keys);
        while (ex().WriteWordIndex < row.slot)
            dictation().WritWordNext();
        ASSERT_EQ(ex().WriteWordIndex, row.slot);
        box().clear();
        type(u8(row.keys));
        ASSERT_EQ(box().text(), u8(row.keys));
        EXPECT_EQ(!m().Picture7(38).isHidden(), row.right) << "the word is complete";
        EXPECT_TRUE(showsWholeText(box())) << "a box " << box().width() << " wide";
        EXPECT_GE(box().width(), p().WriteWordLabel(row.slot).width());
        EXPECT_GE(box().height(), box().sizeHint().height()) << "descenders in sight";
    }
}

// The typing box stands in the row over its word: the word typed whole ends where the
// word does, and the punctuation after it and the next blank's underline stay in sight on
// screen while the word is still in the box.
TEST_F(WordOrderDictationTest, TheBoxLeavesThePunctuationAndTheNextBlankInSight)
{
    open({record(tokens({{"Good", "good"}, {"morning", "morning"}}, "!"), u8("早上好！")),
          record(tokens({{"Nice", "nice"}, {"to", "to"}, {"meet", "meet"}}, "?"), u8("很高兴认识你？"))});
    const auto inkIn = [this](const QRect &place) {
        // Dark pixels of the panel as drawn, within `place` (panel coordinates).
        const QImage panel = p().WriteWordModePicture->grab().toImage();
        int dark = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (panel.rect().contains(x, y) && panel.pixelColor(x, y).lightness() < 100)
                    ++dark;
        return dark;
    };
    // The words left in the box are as long as their words and wrong in their last letter,
    // so no mark of a right word stands beside them.
    const struct {
        int sentence;
        const char *before; // the words accepted first
        const char *typed;  // the word left in the box
        int after;          // the label that must stay in sight: punctuation or a blank's line
        bool line;
    } rows[] = {
        {1, "Good ", "mornind", 4, false}, // "!"
        {2, "", "Nicd", 3, true},          // the underline of "to"
        {2, "Nice to ", "meed", 6, false}, // "?"
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        m().setSentence(row.sentence);
        m().lesson().ShowCurrentSentence();
        m().playback().VoicePause();
        box().setFocus();
        type(u8(row.before));
        const int slot = ex().WriteWordIndex;
        const QWidget &mark = row.line ? static_cast<const QWidget &>(p().WriteWordLine(row.after))
                                       : static_cast<const QWidget &>(p().WriteWordLabel(row.after));
        ASSERT_FALSE(mark.isHidden());
        const int shownBefore = inkIn(mark.geometry());
        ASSERT_GT(shownBefore, 0) << "the mark is drawn before the word is typed";
        type(u8(row.typed));
        ASSERT_EQ(ex().WriteWordIndex, slot);
        ASSERT_EQ(box().text(), u8(row.typed));
        EXPECT_TRUE(showsWholeText(box()));
        const QLabel &word = p().WriteWordLabel(slot);
        EXPECT_EQ(box().x() + TypingBoxSize::textLeft(box()), word.x()) << "the typed word stands where the word does";
        EXPECT_GE(inkIn(mark.geometry()), shownBefore) << "the mark stays drawn while the word is in the box";
    }
}

// At the last sentence, with "自动跳转下一课" ticked, the pointer on the lesson-end button
// shows its tip in the panel's free space: its text whole, inside the panel, over none of
// the sentence's blanks, its Chinese or the typing box.
TEST_F(WordOrderDictationTest, TheLessonEndTipCoversNothingOfTheSentence)
{
    open(catSentences());
    m().form2().AutoNextLesson->trigger();
    ASSERT_TRUE(m().form2().AutoNextLesson->isChecked());
    m().setSentence(3);
    m().lesson().ShowCurrentSentence();
    m().playback().VoicePause();
    ImageButton &end = p().button(QStringLiteral("WriteCommand(0)"));
    ASSERT_TRUE(end.isVisible()) << "the lesson-end button at the last sentence";
    QTest::mouseMove(m().windowHandle(), QPoint(2, 2));
    QTest::mouseMove(m().windowHandle(), end.mapTo(&m(), end.rect().center()));
    QWidget &tip = m().Picture7(17);
    ASSERT_TRUE(QTest::qWaitFor([&tip] { return tip.isVisible(); }, 2000));
    QString text;
    for (const QLabel *part : tip.findChildren<QLabel *>())
        if (part->isVisible())
            text += part->text();
    EXPECT_TRUE(text.contains(u8("点击")) && text.contains(u8("这里")) && text.contains(u8("或按Home键返回首句"))) << text.toStdString();
    const auto onWindow = [this](const QWidget &w) { return QRect(w.mapTo(&m(), QPoint(0, 0)), w.size()); };
    const QRect shown = onWindow(tip);
    EXPECT_TRUE(onWindow(*p().WriteWordModePicture).contains(shown));
    std::vector<const QWidget *> sentence{p().WriteWordChineseLabel(), &box()};
    for (int i = 1; i <= m().lesson().show().SenWordCount; ++i) {
        sentence.push_back(&p().WriteWordLabel(i));
        sentence.push_back(&p().WriteWordLine(i));
    }
    for (const QWidget *w : sentence)
        if (w->isVisible()) {
            EXPECT_FALSE(shown.intersects(onWindow(*w))) << w->objectName().toStdString();
        }
}

// A word typed right: the continue prompt beside it shows its text whole on its own back,
// over the next blank's underline (its words were drawn across it), and the word card that
// "拼写后读词" opens stands under the typing box.
TEST_F(WordOrderDictationTest, TheContinuePromptAndTheCardOfARightWord)
{
    m().form2().WriteReadWord->setChecked(true);
    open(catSentences());
    ASSERT_LT(m().StartCount, 3) << "the first-use prompt stands in view";
    type(u8("The"));
    QWidget &prompt = m().Picture7(38);
    ASSERT_TRUE(prompt.isVisible());
    const QLabel &text = m().Label1(82);
    EXPECT_EQ(text.parentWidget(), &prompt);
    EXPECT_EQ(text.text(), u8("请按空格键继续，或按删除键重写"));
    EXPECT_TRUE(text.isVisible());
    EXPECT_GE(text.width(), text.sizeHint().width());
    EXPECT_TRUE(prompt.rect().contains(text.geometry()));
    EXPECT_TRUE(prompt.autoFillBackground()) << "drawn on its own back";
    const QLabel &word = p().WriteWordLabel(1);
    EXPECT_LE(std::abs(prompt.geometry().center().y() - word.geometry().center().y()), p().px(15) + 1);
    // Where it meets the next blank's underline, the prompt is in front.
    const QFrame &line = p().WriteWordLine(3);
    const QRect overlap = prompt.geometry().intersected(line.geometry());
    if (!overlap.isEmpty()) {
        const QWidget *front = p().WriteWordModePicture->childAt(overlap.center());
        EXPECT_TRUE(front == &prompt || (front && front->parentWidget() == &prompt));
    }
    // The card under the box, from its left, 30 twips below it.
    QWidget &card = m().words().wordCard();
    ASSERT_TRUE(QTest::qWaitFor([&card] { return card.isVisible(); }, 1000));
    const QPoint under = box().mapToGlobal(QPoint(0, box().height() + p().px(30)));
    EXPECT_EQ(card.frameGeometry().topLeft(), under);
}

TEST_F(WordOrderDictationTest, ElevenSlotsAndFortyMistakesEndAtZero)
{
    QList<std::pair<const char *, const char *>> words;
    for (int i = 0; i < 11; ++i)
        words.append(std::pair<const char *, const char *>("ab", "ab"));
    open({record(tokens(words), u8("十一。"))});
    const char *letters = "cdefghijklmnopqrstuvwxyzcdefghijklmnopqr";
    for (int i = 0; i < 40; ++i) {
        box().clear();
        type(QString(QLatin1Char('a')) + QLatin1Char(letters[i]));
    }
    EXPECT_EQ(score(), u8("0"));
}

TEST_F(WordOrderDictationTest, InputMethodsAndPasteAreTyping)
{
    open(catSentences());
    // A pre-edit string is not yet text; the committed text is checked as typed.
    QInputMethodEvent preedit(u8("th"), {});
    QApplication::sendEvent(&box(), &preedit);
    EXPECT_EQ(ex().WriteWordIndex, 1);
    EXPECT_EQ(score(), u8("100"));
    QInputMethodEvent commit;
    commit.setCommitString(u8("The "));
    QApplication::sendEvent(&box(), &commit);
    EXPECT_EQ(ex().WriteWordIndex, 3);
    // Full-width letters and the ideographic end mark of a Chinese input mode.
    QInputMethodEvent wide;
    wide.setCommitString(u8("ｃａｔ。"));
    QApplication::sendEvent(&box(), &wide);
    EXPECT_EQ(ex().WriteWordIndex, 5);
    // Paste: the pasted text ends the word like typing.
    QApplication::clipboard()->setText(u8("sat "));
    box().setFocus();
    box().paste();
    EXPECT_TRUE(complete());
    EXPECT_EQ(score(), u8("100"));
}

// ---- sentence end, prompts and scores

TEST_F(WordOrderDictationTest, CompletionPromptFollowsTheLastInput)
{
    open(catSentences());
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("句子拼写完成，请按空格键进入下一句，或按F12键重做"));
    EXPECT_FALSE(box().isVisible());
    // The prompt stands in the panel under the Chinese line, its text in it; the mark of
    // the last right word went with the input box.
    const QWidget &banner = m().Picture7(5);
    QWidget *panel0 = p().WriteWordModePicture;
    ASSERT_EQ(banner.parentWidget(), panel0);
    const QRect inPanel(banner.pos(), banner.size());
    EXPECT_TRUE(panel0->rect().contains(inPanel)) << inPanel.x() << "," << inPanel.y() << " " << inPanel.width() << "x" << inPanel.height();
    const QLabel &chinese = *p().WriteWordChineseLabel();
    EXPECT_GT(banner.mapTo(&m(), QPoint(0, 0)).y(), chinese.mapTo(&m(), QPoint(0, 0)).y());
    EXPECT_TRUE(m().Label1(72).isVisibleTo(&banner));
    EXPECT_GE(banner.width(), m().Label1(72).width());
    EXPECT_FALSE(m().Picture7(37).isVisible());
    EXPECT_FALSE(p().button(QStringLiteral("WriteCommand(5)")).isOwnEnabled());
    // Practice mode stores nothing.
    EXPECT_TRUE(storedField(1, SentenceRecord::DictationScore).isEmpty());

    // The last sentence, finished with the Right arrow after one wrong letter, the next
    // lesson chosen as the step after it.
    m().form2().AutoNextLesson->setChecked(true);
    m().setSentence(3);
    m().lesson().ShowCurrentSentence();
    type(u8("Sxx"));
    box().clear();
    QWidget *panel = p().WriteWordModePicture;
    panel->setFocus();
    for (int i = 0; i < 20 && !complete(); ++i) {
        QTest::keyPress(panel, Qt::Key_Right);
        QTest::keyRelease(panel, Qt::Key_Right);
    }
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("句子填写完成，当前句为最后一句，继续按右方向键将进入下一课，按住左方向键可以重做，按W键重写错词"));
    // F12 starts it again without its mistakes.
    QTest::keyClick(panel, Qt::Key_F12);
    EXPECT_FALSE(complete());
    EXPECT_EQ(m().Label1(89).text(), u8("*"));
    EXPECT_EQ(score(), u8("100"));
    EXPECT_EQ(ex().WriteWordIndex, 1);
}

TEST_F(WordOrderDictationTest, TestModeStoresTheScoreInTheLessonFile)
{
    open(catSentences(), true);
    // One wrong letter, then the sentence typed through real keys.
    type(u8("Thx"));
    box().clear();
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_EQ(m().S4, u8("90"));
    EXPECT_EQ(storedField(1, SentenceRecord::DictationScore), u8("90"));
    EXPECT_EQ(storedField(1, SentenceRecord::Chinese), u8("猫坐着。"));
    EXPECT_EQ(prompt(), u8("您的本句得分为90分，您已完成本句听写，请按空格键进入下一句"));
    EXPECT_EQ(m().lesson().opener().WriteCountLabel, 1);
    EXPECT_EQ(m().Label1(306).text(), u8("090"));
    EXPECT_EQ(m().Label1(27).text(), u8("1 / 3"));
    EXPECT_TRUE(m().Label1(297).isHidden());

    // Space goes on; the other two sentences finish the lesson.
    QTest::keyClick(p().WriteWordModePicture, Qt::Key_Space);
    ASSERT_EQ(m().f, 2);
    typeSentence();
    EXPECT_EQ(storedField(2, SentenceRecord::DictationScore), u8("100"));
    QTest::keyClick(p().WriteWordModePicture, Qt::Key_Space);
    ASSERT_EQ(m().f, 3);
    typeSentence();
    EXPECT_EQ(storedField(3, SentenceRecord::DictationScore), u8("100"));
    EXPECT_EQ(prompt(), u8("您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"));
    EXPECT_EQ(m().Label1(306).text(), u8("096")); // 290 \ 3
    EXPECT_EQ(m().Label1(27).text(), u8("3 / 3"));
    EXPECT_FALSE(m().Label1(297).isHidden());
    // The lesson score's table opens, its title telling that Space closes it.
    ScoreWindow *table = m().scores().form25();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(table->Label1->text().endsWith(u8("（空格关闭）"))) << table->Label1->text().toStdString();

    // A scored sentence finished again moves on at once, unscored again.
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    typeSentence();
    EXPECT_EQ(m().f, 2);
    EXPECT_EQ(storedField(1, SentenceRecord::DictationScore), u8("90"));

    // The program's exit leaves the pass in the lesson file.
    takeNotice();
    m().close();
    form.reset();
    EXPECT_EQ(storedField(1, SentenceRecord::DictationScore), u8("90"));
    EXPECT_EQ(storedField(2, SentenceRecord::DictationScore), u8("100"));
    EXPECT_EQ(storedField(3, SentenceRecord::DictationScore), u8("100"));
    EXPECT_EQ(storedField(3, SentenceRecord::Chinese), u8("六个词。"));
}

TEST_F(WordOrderDictationTest, BelowThePassMarkNothingIsStored)
{
    open(catSentences(), true, 91);
    type(u8("Thx"));
    box().clear();
    typeSentence();
    ASSERT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("您的本句得分为90分，低于设定的过关分数91分，您未能过关，请按空格键重做当前句子"));
    EXPECT_TRUE(storedField(1, SentenceRecord::DictationScore).isEmpty());
    EXPECT_TRUE(m().S4.isEmpty());
    // Space restarts it; a clean pass at the mark is stored.
    QTest::keyClick(p().WriteWordModePicture, Qt::Key_Space);
    EXPECT_EQ(m().f, 1);
    EXPECT_FALSE(complete());
    EXPECT_EQ(score(), u8("100"));
    typeSentence();
    EXPECT_EQ(storedField(1, SentenceRecord::DictationScore), u8("100"));
}

TEST_F(WordOrderDictationTest, SentenceWithoutBlanksEndsAtOnceOnlyInItsMode)
{
    const QStringList records = {
        record(u8("^123^.^"), u8("一二三。")),
        record(tokens({{"Go", "go"}}), u8("走。"), u8("2.5"), u8("4")),
    };
    open(records, true);
    // Shown in the panel's mode, a sentence without blanks is complete and scored 100.
    EXPECT_TRUE(complete());
    EXPECT_EQ(storedField(1, SentenceRecord::DictationScore), u8("100"));

    // Scored, shown again in another mode: it neither scores nor moves on by itself.
    m().setMode(StudyMode::SentenceStudy);
    m().form2().modeSwitch().ModeSelect();
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    QTest::qWait(20);
    EXPECT_EQ(m().f, 1);
}

// ---- steps, hints and buttons

TEST_F(WordOrderDictationTest, WordStepsForwardAndBack)
{
    open(catSentences());
    ImageButton &fill = p().button(QStringLiteral("WriteCommand(5)"));
    ImageButton &back = p().button(QStringLiteral("WriteCommand(6)"));
    ex().FillModeIndex = 2; // 填写 writes the whole word
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(ex().WriteWordIndex, 3);
    EXPECT_TRUE(back.isOwnEnabled());
    // A typed letter is cleared first; the empty box steps back a word.
    type(u8("c"));
    QTest::mouseClick(&back, Qt::LeftButton);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_EQ(ex().WriteWordIndex, 3);
    QTest::mouseClick(&back, Qt::LeftButton);
    EXPECT_EQ(ex().WriteWordIndex, 1);
    EXPECT_FALSE(p().WriteWordLine(1).isHidden());
    EXPECT_FALSE(back.isOwnEnabled());

    // From a complete sentence the back step reopens its last word.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&fill, Qt::LeftButton);
    ASSERT_TRUE(complete());
    EXPECT_FALSE(p().button(QStringLiteral("WriteCommand(4)")).isHidden());
    QTest::mouseClick(&back, Qt::LeftButton);
    EXPECT_FALSE(complete());
    EXPECT_EQ(ex().WriteWordIndex, 5);
    EXPECT_TRUE(fill.isOwnEnabled());
    EXPECT_TRUE(p().button(QStringLiteral("WriteCommand(4)")).isHidden());
}

TEST_F(WordOrderDictationTest, HoldingDeleteStepsBackToTheFirstWord)
{
    open(catSentences());
    for (int i = 0; i < 2; ++i)
        dictation().WritWordNext();
    ImageButton &back = p().button(QStringLiteral("WriteCommand(6)"));
    ASSERT_EQ(ex().WriteWordIndex, 5);
    QTest::mousePress(&back, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!back.isOwnEnabled(), 3000);
    EXPECT_EQ(ex().WriteWordIndex, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!dictation().Timer17.enabled(), 1000);
    QTest::mouseRelease(&back, Qt::LeftButton);
    EXPECT_EQ(ex().WriteWordIndex, 1);
}

TEST_F(WordOrderDictationTest, HoldingHintShowsTheSentenceAndCharges)
{
    open(catSentences());
    ImageButton &hint = p().button(QStringLiteral("WriteCommand(7)"));
    QWidget *answer = p().control(QStringLiteral("Text1(2)"));
    // A short click never shows the whole sentence.
    QTest::mouseClick(&hint, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_TRUE(answer->isHidden());
    const int afterClick = score().toInt();
    // A hold of 300 ms shows it for 70 points (three slots); the release hides it.
    QTest::mousePress(&hint, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!answer->isHidden(), 2000);
    EXPECT_EQ(score().toInt(), std::max(0, afterClick - 70));
    EXPECT_TRUE(box().isHidden());
    QTest::mouseRelease(&hint, Qt::LeftButton);
    EXPECT_TRUE(answer->isHidden());
    EXPECT_FALSE(box().isHidden());
}

TEST_F(WordOrderDictationTest, F10ChargesByTheSentencesSlots)
{
    open(catSentences());
    QWidget *panel = p().WriteWordModePicture;
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_F10);
    EXPECT_EQ(score(), u8("30"));
    QTest::keyClick(panel, Qt::Key_F10);
    EXPECT_EQ(score(), u8("0"));
    m().setSentence(3);
    m().lesson().ShowCurrentSentence();
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_F10);
    EXPECT_EQ(score(), u8("50"));
}

TEST_F(WordOrderDictationTest, TestModeRefusesTheMouseAndTheFillKeys)
{
    open(catSentences(), true);
    type(u8("Th"));
    for (const char *key : {"=", "\\"}) {
        SCOPED_TRACE(key);
        type(u8(key));
        EXPECT_EQ(takeNotice(), u8("测试模式下请使用键盘进行输入"));
        EXPECT_EQ(box().text(), u8("Th"));
    }
    QTest::mouseClick(&box(), Qt::LeftButton);
    EXPECT_EQ(takeNotice(), u8("测试模式下请使用键盘进行输入"));
    EXPECT_EQ(box().text(), u8("Th"));
    // The fill button by the fill setting: the letter fill refuses too; the whole-word fill
    // fills the word and, clicked again, accepts it, as in practice.
    ImageButton &fill = p().button(QStringLiteral("WriteCommand(5)"));
    ex().FillModeIndex = 0;
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(takeNotice(), u8("测试模式下请使用键盘进行输入"));
    EXPECT_EQ(box().text(), u8("Th"));
    EXPECT_EQ(ex().WriteWordIndex, 1);
    EXPECT_TRUE(p().WriteWordLine(1).isVisibleTo(p().WriteWordModePicture));
    ex().FillModeIndex = 1;
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(takeNotice(), QString());
    EXPECT_EQ(box().text(), u8("The"));
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(ex().WriteWordIndex, 3);
    EXPECT_FALSE(p().WriteWordLine(1).isVisibleTo(p().WriteWordModePicture)) << "the word is written";
    EXPECT_EQ(score(), u8("100")) << "a filled word costs nothing";
    ex().FillModeIndex = 0;

    // In practice mode "\" puts the word's letters in one by one, then accepts it.
    ex().WriteTestMode = 0;
    box().clear();
    type(u8("\\\\\\"));
    EXPECT_EQ(box().text(), u8("cat"));
    type(u8("\\"));
    EXPECT_EQ(ex().WriteWordIndex, 5);
}

// W redoes the misspelled words of a complete sentence: the fill button, grey since the
// sentence ended, fills the first of them again.
TEST_F(WordOrderDictationTest, AfterWTheFillButtonFillsTheMisspelledWord)
{
    open(catSentences());
    ex().FillModeIndex = 0;
    type(u8("The "));
    type(u8("cax")); // one wrong letter in "cat"
    box().clear();
    typeSentence();
    ASSERT_TRUE(complete());
    ImageButton &fill = p().button(QStringLiteral("WriteCommand(5)"));
    ASSERT_FALSE(fill.isEnabled()) << "grey at the sentence end";
    QTest::keyClick(p().WriteWordModePicture, Qt::Key_W);
    ASSERT_FALSE(complete());
    ASSERT_EQ(ex().WriteWordIndex, 3) << "the box on the misspelled word";
    EXPECT_TRUE(fill.isEnabled());
    EXPECT_FALSE(p().button(QStringLiteral("WriteCommand(6)")).isEnabled());
    // Drawn as an enabled button: some of its caption dark, not all grey.
    const QImage face = fill.grab().toImage();
    bool dark = false;
    for (int y = 0; y < face.height() && !dark; ++y)
        for (int x = 0; x < face.width() && !dark; ++x)
            dark = face.pixelColor(x, y).lightness() < 80;
    EXPECT_TRUE(dark) << "the caption is drawn dark";
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(box().text(), u8("c"));
    QTest::mouseClick(&fill, Qt::LeftButton);
    QTest::mouseClick(&fill, Qt::LeftButton);
    QTest::mouseClick(&fill, Qt::LeftButton); // "cat" accepted
    EXPECT_TRUE(complete()) << "the only misspelled word written again";
}

TEST_F(WordOrderDictationTest, ASentenceIsTalliedOncePerShowing)
{
    open(catSentences());
    const double before = ex().WriteSenCount;
    const double words = ex().WriteWordCount;
    typeSentence();
    EXPECT_EQ(ex().WriteWordCount - words, 3);
    EXPECT_EQ(ex().WriteSenCount - before, 1);
    // Back into the sentence and more keys: still one.
    dictation().WritWordBack();
    type(u8("sa"));
    EXPECT_EQ(ex().WriteSenCount - before, 1);
}

TEST_F(WordOrderDictationTest, AClickOnThePanelGoesOnFromACompleteSentence)
{
    open(catSentences());
    typeSentence();
    ASSERT_TRUE(complete());
    QWidget *panel = p().WriteWordModePicture;
    // A click on a written word looks it up and stays; one on the Chinese line covers it.
    QTest::mouseClick(&p().WriteWordLabel(3), Qt::LeftButton);
    EXPECT_EQ(m().f, 1);
    EXPECT_TRUE(m().words().WordCardShown);
    ex().WordChineseCheck = 1;
    p().WriteWordChineseLabel()->show();
    QTest::mouseClick(p().WriteWordChineseLabel(), Qt::LeftButton);
    EXPECT_TRUE(p().WriteWordChineseLabel()->isHidden());
    EXPECT_FALSE(m().Label1(115).isHidden());
    EXPECT_EQ(m().f, 1);
    // With the card closed, the empty area goes on.
    m().words().WordCardShown = false;
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 5, panel->height() / 2));
    EXPECT_EQ(m().f, 2);
    EXPECT_FALSE(complete());
    EXPECT_EQ(ex().WriteWordIndex, 1);
}

} // namespace

namespace {

// The demo opened as a user finds it (full text), its dictation tab pressed and the first
// sentence typed: the completion prompt stands in the panel with its text.
class WordOrderFromTheTabTest : public DemoFormTest
{
};

TEST_F(WordOrderFromTheTabTest, ThePromptOfACompletedSentenceStandsInThePanel)
{
    ASSERT_NO_FATAL_FAILURE(useDemo());
    start({.show = true, .quiet = true});
    Form1 &main = *form;
    main.form2().modeSwitch().TabImage_Click(4);
    ASSERT_EQ(main.mode(), StudyMode::WordOrderDictation);
    StudyPanels &panels = main.lesson().panels();
    QLineEdit &box = *panels.WriteWordText();
    // Typed as a user does: lower case, blanks between the words, none after the last.
    const int count = main.lesson().show().SenWordCount;
    for (int i = 1; i <= count; ++i)
        if (i == main.exercises().WriteWordIndex && !box.isHidden())
            QTest::keyClicks(&box, panels.WriteWordLabel(i).text().toLower() + QString(i < count ? QStringLiteral(" ") : QString()));
    QTest::qWait(300);
    QWidget &banner = main.Picture7(5);
    EXPECT_FALSE(main.Picture7(37).isVisible());
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.parentWidget(), panels.WriteWordModePicture);
    EXPECT_EQ(main.Label1(72).parentWidget(), &banner);
    EXPECT_FALSE(main.Label1(72).text().isEmpty());
    // The typing tips are placed in the panel's pixels, so they stand in it.
    for (int tip : {33, 34, 37, 38})
        EXPECT_EQ(main.Picture7(tip).parentWidget(), panels.WriteWordModePicture) << tip;
}

} // namespace
