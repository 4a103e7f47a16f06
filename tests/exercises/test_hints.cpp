// The hints of the word-order dictation through the real keys, buttons and menus over a
// copied demo program folder: the charge tiers, every letters hint charged, the hints of
// free spelling before the word-order panel is made, the hint orders of F6 and the end of
// a word, the box that only grows and stays inside the window, the automatic hints, the
// row images, the whole-word and next-letter fills, and the whole-sentence hints of write
// what you hear.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "exercises/hint_box.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "words/words.h"

#include "demo_form.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using LessonBuilders::record;

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = QStringLiteral("提示课本");

// "cat dog ..." with `n` words, the first "cat".
QStringList words(int n)
{
    static const char *const pool[] = {"cat", "dog", "run", "sun", "red", "big", "hot", "cup", "pen", "box", "map", "bus"};
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString::fromLatin1(pool[i % 12]);
    return list;
}

class HintsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), TextCodec::encodeCp936(u8("^第1课^")));
        m().form2().AutoNextLesson->setChecked(false);
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    HintBox &box() { return ex().hints(); }
    QLineEdit &input() { return *p().WriteWordText(); }
    QString label(const char *name) { return p().label(QString::fromLatin1(name))->text(); }
    QString score() { return label("SenFractionLabel"); }
    QString row(int n) { return box().CueLabel[n]->text(); }
    int twips(double t) { return m().tw(t * m().DpiRatio); }

    // The test book's lesson of the given sentences, opened at sentence 1 in `mode`.
    void open(const QStringList &records, bool test, StudyMode mode = StudyMode::WordOrderDictation)
    {
        writeFile(QStringLiteral("Book/%1/1.dat").arg(Book), TextCodec::encodeCp936(LessonFile::join(records)));
        ex().WriteTestMode = test ? 1 : 0;
        ex().SetFraction = -1000;
        ex().WriteMode = mode == StudyMode::WriteWhatYouHear        ? QStringLiteral("1")
                         : mode == StudyMode::FreeSentenceSpelling ? QStringLiteral("5")
                                                                   : QStringLiteral("2");
        openQuietly(mode, Book);
        ex().Timer20.setEnabled(false);
        closeNotices();
        ASSERT_EQ(m().mode(), mode);
    }
    // A sentence of `n` words, opened in the word-order dictation.
    void openWords(int n, bool test)
    {
        open({record(LessonBuilders::english(words(n)), u8("一句话。"))}, test);
    }

    void key(Qt::Key k) { QTest::keyClick(&input(), k); }
    void closeNotices()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *notice = qobject_cast<QMessageBox *>(w); notice && notice->isVisible())
                notice->close();
    }
    bool noticeShown(const QString &text)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *notice = qobject_cast<QMessageBox *>(w); notice && notice->isVisible() && notice->text() == text)
                return true;
        return false;
    }
    // The rows that no longer show their key captions, as digits.
    QString shownRows()
    {
        QString rows;
        for (int n = 1; n <= 5; ++n)
            if (!box().isReset(n))
                rows += QString::number(n);
        return rows;
    }
    bool insideWindow()
    {
        const QWidget &b = *box().WordCuePicture;
        return b.x() + b.width() <= m().width() - twips(180);
    }
};

// The charges of the hint keys by the sentence's length, read from the score holders.
TEST_F(HintsTest, HintKeysChargeTheSentenceScoreByItsLength)
{
    const struct {
        int slots;
        Qt::Key key;
        int presses;
        const char *score;
        const char *cues, *wordHints;
        const char *letters; // the letters row after the presses, "" for another key
    } rows[] = {
        {5, Qt::Key_F1, 1, "97", "1", "0", ""},
        {6, Qt::Key_F1, 1, "98", "1", "0", ""},
        {11, Qt::Key_F1, 1, "99", "1", "0", ""},
        {5, Qt::Key_F5, 1, "85", "0", "1", ""},
        {6, Qt::Key_F5, 1, "90", "0", "1", ""},
        {11, Qt::Key_F5, 1, "95", "0", "1", ""},
        {5, Qt::Key_F3, 2, "94", "2", "0", ""},
        // Every press of the letters hint is charged: three letters of "cat", then the
        // first again, cost four hints.
        {5, Qt::Key_F2, 4, "88", "4", "0", "c"},
        {5, Qt::Key_F2, 3, "91", "3", "0", "cat"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.slots << " slots, key " << r.key << " x" << r.presses);
        openWords(r.slots, true);
        for (int i = 0; i < r.presses; ++i)
            key(r.key);
        EXPECT_EQ(score(), u8(r.score));
        EXPECT_EQ(label("NextCueCountLabel"), u8(r.cues));
        EXPECT_EQ(label("WordCueCountLabel"), u8(r.wordHints));
        if (*r.letters) {
            EXPECT_EQ(row(2), u8(r.letters));
        }
        EXPECT_TRUE(ex().WordCueVisible);
    }
}

// The tier belongs to the sentence: written words do not make a long sentence short.
TEST_F(HintsTest, TheChargeTierStaysWithTheSentenceWhileItsWordsAreWritten)
{
    const struct {
        int slots;
        int written;       // words typed right and accepted before the charge
        Qt::Key key;       // the hint key, or Key_unknown to type a wrong word
        const char *score;
    } rows[] = {
        {11, 0, Qt::Key_F1, "99"},
        {11, 6, Qt::Key_F1, "99"},
        {11, 10, Qt::Key_F1, "99"},
        {11, 10, Qt::Key_F5, "95"},
        {11, 8, Qt::Key_unknown, "97"},
        {6, 5, Qt::Key_F1, "98"},
        {6, 5, Qt::Key_F5, "90"},
        {6, 4, Qt::Key_unknown, "95"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.slots << " slots, " << r.written << " written, key " << r.key);
        openWords(r.slots, true);
        const QStringList sentence = words(r.slots);
        for (int i = 0; i < r.written; ++i)
            QTest::keyClicks(&input(), sentence.at(i) + u' ');
        ASSERT_EQ(ex().WriteWordIndex, 2 * r.written + 1); // a blank between the words
        ASSERT_EQ(score(), u8("100"));
        if (r.key == Qt::Key_unknown)
            QTest::keyClicks(&input(), sentence.at(r.written).left(2) + u'q');
        else
            key(r.key);
        EXPECT_EQ(score(), u8(r.score));
    }
}

TEST_F(HintsTest, ScoreNeverGoesBelowZero)
{
    openWords(3, true);
    p().label(QStringLiteral("SenFractionLabel"))->setText(QStringLiteral("2"));
    key(Qt::Key_F1);
    EXPECT_EQ(score(), u8("0"));
}

// Free spelling charges its hints on the dictation's sentence score, which the word-order
// panel holds; that panel shows a sentence only when its own mode is shown. A charged hint
// keeps the row it filled and is charged once.
TEST_F(HintsTest, FreeSpellingHintsKeepTheirRowsWhileTheWordOrderPanelIsBehind)
{
    const struct {
        const char *what;
        Qt::Key key; // Key_unknown: a short click on the hint button "提示"
        const char *rows, *score, *cues, *wordHints;
    } cases[] = {
        {"F1", Qt::Key_F1, "1", "97", "1", "0"},
        {"F2", Qt::Key_F2, "2", "97", "1", "0"},
        {"F3", Qt::Key_F3, "3", "97", "1", "0"},
        {"F4", Qt::Key_F4, "4", "97", "1", "0"},
        {"F5", Qt::Key_F5, "5", "85", "0", "1"},
        // The step's meaning (charged in test mode) and the button's own charge.
        {"提示", Qt::Key_unknown, "1", "94", "2", "0"},
    };
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) {
            start({.show = true, .quiet = true});
            m().form2().AutoNextLesson->setChecked(false);
        }
        first = false;
        open({record(LessonBuilders::english(words(5)), u8("一句话。"))}, true, StudyMode::FreeSentenceSpelling);
        ASSERT_TRUE(p().steps().behind(StudyMode::WordOrderDictation)) << "the word-order panel has not shown the sentence";
        QLineEdit &typing = ex().freeSpelling().BackText();
        if (c.key == Qt::Key_unknown) {
            ImageButton &hint = p().button(u8("BackModeCommand(4)"));
            QTest::mouseClick(&hint, Qt::LeftButton);
        } else {
            QTest::keyClick(&typing, c.key);
        }
        EXPECT_EQ(shownRows(), u8(c.rows));
        EXPECT_TRUE(ex().WordCueVisible);
        EXPECT_EQ(score(), u8(c.score));
        EXPECT_EQ(label("NextCueCountLabel"), u8(c.cues));
        EXPECT_EQ(label("WordCueCountLabel"), u8(c.wordHints));
        if (c.key == Qt::Key_F2) {
            EXPECT_EQ(row(2), u8("c"));
        }
    }
}

// The sentence score starts at 100 for every sentence in every panel: a free-spelling
// sentence without words, complete as soon as it is shown, stores 100 in test mode
// however much the sentence before it cost.
TEST_F(HintsTest, FreeSpellingSentenceWithoutWordsStoresAFullScore)
{
    open({record(LessonBuilders::english(words(5)), u8("一句话。")),
          record(LessonBuilders::english({QStringLiteral("1990")}), u8("一九九零。"))},
         false, StudyMode::FreeSentenceSpelling);
    // Test mode from the panel's own menu.
    QAction &testRow = m().form2().BackTestSet(1);
    testRow.trigger();
    ASSERT_EQ(ex().WriteTestMode, 1);
    QLineEdit &typing = ex().freeSpelling().BackText();
    typing.setFocus();
    QTest::keyClicks(&typing, u8("cax "));
    ASSERT_EQ(score(), u8("90")) << "one wrong word in a sentence of five";
    QTest::keyClick(&typing, Qt::Key_PageDown);
    ASSERT_EQ(m().f, 2);
    EXPECT_EQ(score(), u8("100"));
    const QString path = LessonFile::location(Book, 1).path();
    const QStringList records = LessonFile::split(LessonFile::read(path));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(RecordFields::field(records.at(1), SentenceRecord::DictationScore), u8("100"));
    EXPECT_EQ(RecordFields::field(records.at(0), SentenceRecord::DictationScore), QString()) << "not completed";
}

// F6 shows the hints of the chosen order one by one; the step after the last finishes the
// word: on to the next word in practice, staying in test mode.
TEST_F(HintsTest, OrderedHintStepsFollowTheHintOrder)
{
    const struct {
        int order;
        bool test;
        const char *before; // keys F1..F5 taken first, as digits
        const char *steps;  // the row each F6 shows
        const char *score;  // after the five steps
    } rows[] = {
        {1, false, "", "12345", "85"},
        {2, false, "", "32415", "85"},
        {1, true, "", "12345", "73"},
        {2, true, "", "32415", "73"},
        {1, true, "1", "2345", "73"}, // F1 (3) then the rest: the meaning is skipped
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "order " << r.order << (r.test ? " test" : " practice") << " after "
                                        << r.before);
        openWords(4, r.test);
        m().form2().CueOrderNum(r.order - 1).trigger();
        EXPECT_EQ(ex().CueOrderMode, r.order);
        for (const char *k = r.before; *k; ++k)
            key(Qt::Key(Qt::Key_F1 + (*k - '1')));
        QString seen;
        for (const char *s = r.steps; *s; ++s) {
            const QString before = shownRows();
            key(Qt::Key_F6);
            for (QChar n : shownRows())
                if (!before.contains(n))
                    seen += n;
        }
        EXPECT_EQ(seen, u8(r.steps));
        EXPECT_EQ(score(), u8(r.score));
        // The rows stand top to bottom in the order.
        const QString order = r.order == 1 ? u8("12345") : u8("32415");
        for (int i = 0; i + 1 < 5; ++i)
            EXPECT_LT(box().CueOrderPicture[order.at(i).digitValue()]->y(),
                      box().CueOrderPicture[order.at(i + 1).digitValue()]->y());
        const int slot = ex().WriteWordIndex;
        key(Qt::Key_F6);
        EXPECT_EQ(score(), u8(r.score)) << "the finishing step is free";
        if (r.test) {
            EXPECT_EQ(ex().WriteWordIndex, slot) << "test mode: the word must be typed";
        } else {
            EXPECT_GT(ex().WriteWordIndex, slot) << "practice: on to the next word";
        }
    }
}

// The box widens to fit its hints, never narrows for the same word, stays 180 twips inside
// the window, and is narrow again for the next word.
// The letters hint after typing: from the first letter on a word begun right, from the
// letters up to the mistake after a wrong-word check, back to one letter once the whole
// word was shown.
TEST_F(HintsTest, LettersHintGoesOnFromTheRightLettersTyped)
{
    const struct {
        const char *what;
        StudyMode mode;
        const char *typed; // after "I want " is written
        const char *first, *second;
    } cases[] = {
        {"word order: a word begun right", StudyMode::WordOrderDictation, "to be ti", "t", "ti"},
        {"word order: the second letter of \"to\" wrong", StudyMode::WordOrderDictation, "ti", "to", "t"},
        {"word order: the fourth letter wrong", StudyMode::WordOrderDictation, "to be tirxd", "tire", "tired"},
        {"free spelling: a word begun right", StudyMode::FreeSentenceSpelling, "to be ti", "t", "ti"},
        {"free spelling: the fourth letter wrong, then a blank", StudyMode::FreeSentenceSpelling, "to be tirxd ",
         "tire", "tired"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        start({.show = true, .quiet = true});
        m().form2().AutoNextLesson->setChecked(false);
        open({record(LessonBuilders::english({u8("I"), u8("want"), u8("to"), u8("be"), u8("tired")}), u8("我想累。"))},
             false, c.mode);
        QLineEdit &typing = c.mode == StudyMode::FreeSentenceSpelling ? ex().freeSpelling().BackText() : input();
        QTest::keyClicks(&typing, u8("i want "));
        QTest::keyClicks(&typing, u8(c.typed));
        QTest::keyClick(&typing, Qt::Key_F2);
        EXPECT_EQ(row(2), u8(c.first));
        QTest::keyClick(&typing, Qt::Key_F2);
        EXPECT_EQ(row(2), u8(c.second));
    }
}

TEST_F(HintsTest, HintBoxOnlyGrowsAndStaysInsideTheWindow)
{
    open({record(LessonBuilders::english({u8("Incomprehensibilities"), u8("cat")}), u8("一句话。"))}, false);
    const int narrow = box().WordCuePicture->width();
    EXPECT_EQ(narrow, twips(1935));
    key(Qt::Key_F5);
    const int wide = box().WordCuePicture->width();
    const QLabel &word = *box().CueLabel[5];
    EXPECT_GT(wide, narrow);
    EXPECT_GE(box().CueOrderPicture[5]->width(), word.x() + word.width());
    EXPECT_TRUE(insideWindow());
    key(Qt::Key_F2);
    EXPECT_EQ(box().WordCuePicture->width(), wide) << "a shorter hint keeps the width";
    // A narrow window: the box is moved left to stay inside it.
    m().resize(box().WordCuePicture->x() + wide / 2, m().height());
    key(Qt::Key_F1);
    EXPECT_TRUE(insideWindow());

    QTest::keyClicks(&input(), u8("Incomprehensibilities "));
    ASSERT_EQ(ex().WriteWordIndex, 3);
    EXPECT_EQ(box().WordCuePicture->width(), narrow);
    EXPECT_EQ(shownRows(), QString()) << "the next word's rows start reset";
}

// With automatic hints switched on, each word of the practice dictation gets the checked
// kinds filled, free of charge, shortly after the dictation arrives at it.
TEST_F(HintsTest, AutomaticHintsFillTheCheckedKindsForEachWord)
{
    openWords(3, false);
    Form2 &menus = m().form2();
    for (QAction *kind : {menus.CueChinese, menus.CueFrist, menus.CuePron, menus.CueWord})
        kind->setChecked(true);
    menus.CueRead->setChecked(false);
    ASSERT_EQ(menus.OpenAutoCue->text(), u8("开启自动提示"));
    menus.OpenAutoCue->trigger();
    EXPECT_EQ(menus.OpenAutoCue->text(), u8("关闭自动提示"));
    EXPECT_EQ(ex().AutoCueMode, u8("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(2) == u8("c"); }, 2000));
    EXPECT_EQ(shownRows(), u8("1245"));
    EXPECT_EQ(row(5), u8("cat"));
    EXPECT_TRUE(ex().WordCueVisible);
    EXPECT_EQ(score(), u8("100"));
    EXPECT_EQ(label("NextCueCountLabel"), u8("0"));

    // The next word gets its own, the letters row from one letter again.
    QTest::keyClicks(&input(), u8("cat "));
    ASSERT_EQ(ex().WriteWordIndex, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(2) == u8("d"); }, 2000));
    EXPECT_EQ(row(5), u8("dog"));

    // Unchecking a kind puts its key caption back; checking it shows one letter more.
    menus.CueFrist->trigger();
    EXPECT_EQ(row(2), u8("(F2)"));
    menus.CueFrist->trigger();
    EXPECT_EQ(row(2), u8("do"));

    // Switched off: the box goes at once and no request fills anything.
    menus.OpenAutoCue->trigger();
    EXPECT_FALSE(ex().WordCueVisible);
    ex().SetCueStart();
    ex().Timer20.setEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(shownRows(), QString());
}

TEST_F(HintsTest, AutomaticHintsDoNothingInTestMode)
{
    openWords(3, true);
    m().form2().CueChinese->setChecked(true);
    m().form2().OpenAutoCue->setText(u8("关闭自动提示"));
    ex().Timer20.setEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(shownRows(), QString());
    EXPECT_FALSE(ex().WordCueVisible);
    EXPECT_EQ(score(), u8("100"));
}

// The row images: a release gives the row's hint; the word row's second left release
// fills the word in (practice) or changes nothing (test, charged once).
TEST_F(HintsTest, RowImagesGiveHintsAndTheWordRowFillsTheWord)
{
    for (bool test : {false, true}) {
        SCOPED_TRACE(test ? "test" : "practice");
        openWords(8, test);
        key(Qt::Key_F1); // the box opens under the word
        const QString afterF1 = score();
        QLabel &meaning = *box().WordCueImage[1];
        QTest::mouseClick(&meaning, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_EQ(score(), test ? u8("96") : afterF1) << "the right button gives the meaning too";
        QLabel &phonetic = *box().WordCueImage[4];
        QTest::mouseClick(&phonetic, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_TRUE(box().isReset(4)) << "the right button opens the chart instead";

        QLabel &word = *box().WordCueImage[5];
        const int slot = ex().WriteWordIndex;
        const QString before = score();
        QTest::mouseClick(&word, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(row(5), u8("cat"));
        EXPECT_EQ(score(), test ? u8("86") : before);
        QTest::mouseClick(&word, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(score(), test ? u8("86") : before);
        if (test) {
            EXPECT_EQ(ex().WriteWordIndex, slot);
        } else {
            EXPECT_GT(ex().WriteWordIndex, slot);
        }
    }
}

TEST_F(HintsTest, HintOrderMenusOfBothDictationsAgree)
{
    openWords(3, false);
    Form2 &menus = m().form2();
    menus.BackOrderNum(1).trigger();
    EXPECT_EQ(ex().CueOrderMode, 2);
    EXPECT_TRUE(menus.CueOrderNum(1).isChecked());
    EXPECT_FALSE(menus.CueOrderNum(0).isChecked());
    EXPECT_LT(box().CueOrderPicture[3]->y(), box().CueOrderPicture[1]->y()) << "the read row on top";
    menus.CueOrderNum(0).trigger();
    EXPECT_TRUE(menus.BackOrderNum(0).isChecked());
    EXPECT_LT(box().CueOrderPicture[1]->y(), box().CueOrderPicture[3]->y());
}

// The next-word button fills one letter more per release (letter fill) and accepts the
// complete word; "=" fills the whole word and accepts it on the next press.
TEST_F(HintsTest, LetterAndWordFillsOfTheDictation)
{
    openWords(3, false);
    ex().FillModeIndex = 0;
    ImageButton &fill = p().button(QStringLiteral("WriteCommand(5)"));
    QTest::keyClicks(&input(), u8("x"));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(&fill, Qt::LeftButton);
        seen << input().text();
    }
    EXPECT_EQ(seen, QStringList({u8("c"), u8("ca"), u8("cat")})) << "typed letters give way to the fill's";
    EXPECT_EQ(ex().WriteWordIndex, 1);
    QTest::mouseClick(&fill, Qt::LeftButton);
    EXPECT_EQ(ex().WriteWordIndex, 3);
    EXPECT_EQ(input().text(), QString());

    key(Qt::Key_Equal);
    EXPECT_EQ(input().text(), u8("dog"));
    key(Qt::Key_Equal);
    EXPECT_EQ(ex().WriteWordIndex, 5);

    ex().WriteTestMode = 1;
    ex().LetterFill();
    EXPECT_TRUE(noticeShown(u8("测试模式下请使用键盘进行输入")));
    closeNotices();
    EXPECT_EQ(input().text(), QString());
}

// F10 uncovers the English of write what you hear for 10 points each time, F11 the
// Chinese for nothing.
TEST_F(HintsTest, WholeSentenceHintsOfWriteWhatYouHear)
{
    open({record(LessonBuilders::english({u8("Good"), u8("morning")}), u8("早上好。"))}, false,
         StudyMode::WriteWhatYouHear);
    ex().WriteEnglishCheck = 0;
    ex().SetWriteSenEnglishLabel();
    QTextEdit &answer = *p().RichTextBox2();
    ASSERT_NE(answer.toPlainText(), u8("Good morning."));
    QWidget *to = p().WriteText();
    QTest::keyClick(to, Qt::Key_F11);
    EXPECT_EQ(p().WriteSenChineseLabel()->text(), u8("早上好。"));
    EXPECT_EQ(score(), u8("100"));
    QTest::keyClick(to, Qt::Key_F10);
    EXPECT_EQ(answer.toPlainText(), u8("Good morning."));
    EXPECT_EQ(score(), u8("90"));
    QTest::keyClick(to, Qt::Key_F10);
    EXPECT_EQ(score(), u8("80"));
    EXPECT_EQ(label("WordCueCountLabel"), u8("2"));

    // The panel's two hint buttons do what the keys do, and stand on the panel in view.
    ImageButton &englishHint = p().button(QStringLiteral("CueEnglishCommand"));
    ImageButton &chineseHint = p().button(QStringLiteral("CueChineseCommand"));
    for (ImageButton *button : {&englishHint, &chineseHint}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_TRUE(p().WriteModePicture->rect().contains(button->geometry())) << button->objectName().toStdString();
        EXPECT_GT(button->width(), 10);
    }
    ex().SetWriteSenEnglishLabel();
    p().WriteSenChineseLabel()->setText(m().Label1(114).text());
    QTest::mouseClick(&chineseHint, Qt::LeftButton);
    EXPECT_EQ(p().WriteSenChineseLabel()->text(), u8("早上好。"));
    EXPECT_EQ(score(), u8("80"));
    QTest::mouseClick(&englishHint, Qt::LeftButton);
    EXPECT_EQ(answer.toPlainText(), u8("Good morning."));
    EXPECT_EQ(score(), u8("70"));
    EXPECT_EQ(label("WordCueCountLabel"), u8("3"));

    // The English switch: on shows the sentence and charges the hint, off masks it free.
    QLabel *english = p().label(QStringLiteral("EnglishCheckImage"));
    ASSERT_NE(english, nullptr);
    const auto shows = [english, this](const char *picture) {
        const QImage file(home + u8(picture));
        return !file.isNull() && english->pixmap().toImage() == file.convertToFormat(english->pixmap().toImage().format());
    };
    QTest::mouseClick(english, Qt::LeftButton);
    EXPECT_EQ(ex().WriteEnglishCheck, 1);
    EXPECT_EQ(ex().EnglishCheckImage, u8("\\Bitmap\\check_1.jpg"));
    EXPECT_TRUE(shows("/Bitmap/check_1.jpg"));
    EXPECT_EQ(m().form2().SetEnglishText->text(), u8("隐藏英文"));
    EXPECT_EQ(score(), u8("60"));
    QTest::mouseClick(english, Qt::LeftButton);
    EXPECT_EQ(ex().WriteEnglishCheck, 0);
    EXPECT_TRUE(shows("/Bitmap/check_0.jpg"));
    EXPECT_EQ(m().form2().SetEnglishText->text(), u8("显示英文"));
    EXPECT_NE(answer.toPlainText(), u8("Good morning."));
    EXPECT_EQ(score(), u8("60"));

    // The menu item switches the picture too, and charges nothing.
    m().form2().SetEnglishText->trigger();
    EXPECT_EQ(ex().WriteEnglishCheck, 1);
    EXPECT_TRUE(shows("/Bitmap/check_1.jpg"));
    EXPECT_EQ(m().form2().SetEnglishText->text(), u8("隐藏英文"));
    EXPECT_EQ(score(), u8("60"));
    m().form2().SetEnglishText->trigger();
    EXPECT_EQ(ex().WriteEnglishCheck, 0);
    EXPECT_TRUE(shows("/Bitmap/check_0.jpg"));
    EXPECT_EQ(m().form2().SetEnglishText->text(), u8("显示英文"));
}

// A press in the whole-sentence box: the right button opens the panel's menu (not the
// editor's), the left one pauses the lesson sound; both hide the word card.
TEST_F(HintsTest, PressesInTheSentenceBoxOfWriteWhatYouHear)
{
    open({record(LessonBuilders::english({u8("Good"), u8("morning")}), u8("早上好。"))}, false,
         StudyMode::WriteWhatYouHear);
    QWidget *box = p().WriteText()->viewport();
    QMenu *menu = m().form2().PenModeSet;
    m().words().WordCardShown = true;
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->title(), u8("自由拼写设置"));
    EXPECT_FALSE(m().words().WordCardShown);
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(5, 5));
    menu->hide();
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && qobject_cast<QMenu *>(w) && w != menu) << "no editor menu";

    m().Timer25(21).setEnabled(true); // a timed step of the playing sentence
    m().words().WordCardShown = true;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(m().words().WordCardShown);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(m().Timer25(21).enabled()) << "the lesson sound is paused";
}

} // namespace
