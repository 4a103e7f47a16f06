// The sentence fill-in over a copied demo program folder whose first lesson has new words
// marked: words typed into the real typing box with key events, the hints and fills that
// mark a word, the verdicts the test mode writes into the lesson file, the lesson score in
// the study list, and the prompts and refusals on the way.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/settings_file.h"
#include "data/setting_slots.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/fill_in_rules.h"
#include "exercises/typing_box_size.h"
#include "library/book_library.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/command_bar.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "wordcard/word_picture_form.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include "dictation_form.h"
#include "file_size_limit.h"
#include "book_tree_press.h"
#include "screen_press.h"
#include "typing_box_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <QDir>

#include <functional>
#include <span>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = QStringLiteral("日常口语入门");

// Demo lesson 1, sentence 1 "Good morning! My name is Tom Baker." and sentence 3 "Nice to
// meet you, Lucy.": the new words marked in the lesson file (the blanks between words are
// tokens of their own).
constexpr MarkedWord ThreeWords[] = {{1, 3, "morning"}, {1, 7, "name"}, {3, 5, "meet"}};

class FillInTest : public DictationForm
{
public: // the table rows of a test act through these
    // A fresh copy of the demo folder with `words` marked new, the window started on the
    // first marked word in the fill-in, in test or practice mode.
    void open(std::span<const MarkedWord> words, bool test,
              const std::function<QString(int, const QString &)> &alsoEdit = {})
    {
        ASSERT_NO_FATAL_FAILURE(startFresh([&] {
            ASSERT_NO_FATAL_FAILURE(editLesson(1, [&](int n, const QString &record) {
                const QString marked = withNewWords(n, record, words);
                return alsoEdit ? alsoEdit(n, marked) : marked;
            }));
        }));
        form->form2().AutoNextLesson->setChecked(false);
        form->form2().SetTheMode(test ? 1 : 0).trigger();
        // No hint line from the start.
        Form2 &menus = form->form2();
        for (QAction *option : {menus.CurrentWordChinese, menus.CurrentWordPron, menus.CurrentWordEnglish,
                                menus.CurrentWordFrist, menus.CurrentWordRead})
            if (option->isChecked())
                option->trigger();
        ASSERT_EQ(form->Slots.TM(Slot::FillInTestMode), test ? u8("1") : u8("0"));
        form->setSentence(1);
        form->lesson().ShowCurrentSentence();
        form->setMode(StudyMode::SentenceFillIn);
        form->form2().modeSwitch().ModeSelect();
        form->playback().VoicePause();
        box().setFocus();
    }

    // The window started over a fresh copy of the demo folder, `prepare` run on the copy
    // first. Nothing of an earlier run stays: no study list, no verdicts.
    void startFresh(const std::function<void()> &prepare)
    {
        closeBoxes();
        form.reset();
        ASSERT_TRUE(QDir(home).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        make();
        ASSERT_NO_FATAL_FAILURE(prepare());
        form->Form_Load();
        form->show();
        form->playback().ReadTimer.setEnabled(false);
        form->playback().VoicePause();
        ASSERT_EQ(form->CurrentBook, Book);
    }

    FillIn &fill() { return m().exercises().fillIn(); }
    QLineEdit &box() { return fill().CurrentWordWriteText(); }
    QString fillWord() { return m().lesson().panels().CurrentWordSenLabel(m().words().CurrentWriteIndex).text(); }
    bool complete() { return !m().Picture7(0).isHidden(); }
    QString prompt() { return m().Label1(46).text(); }
    // `box` on screen with a label showing `text` whole inside it, the box the widget the
    // window finds at its middle (nothing covers it).
    void expectShownWhole(QWidget &box, const QString &text)
    {
        ASSERT_TRUE(box.isVisible());
        const QLabel *label = nullptr;
        for (const QLabel *l : box.findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                label = l;
        ASSERT_TRUE(label) << "no label of the box shows " << text.toStdString();
        const QRect drawn(label->pos(), QSize(label->fontMetrics().horizontalAdvance(text), label->fontMetrics().height()));
        EXPECT_TRUE(box.rect().contains(drawn)) << text.toStdString() << " is clipped by its box";
        QWidget *found = m().childAt(box.mapTo(&m(), box.rect().center()));
        EXPECT_TRUE(found == &box || box.isAncestorOf(found)) << "the box is covered";
    }
    void type(const QString &text) { QTest::keyClicks(&box(), text); }
    // Keys as the learner types them: to the window, which gives them to its focus.
    void typeOnScreen(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(m().windowHandle(), c.toLatin1());
    }
    void keyOnScreen(Qt::Key k) { QTest::keyClick(m().windowHandle(), k); }
    void key(Qt::Key k) { QTest::keyClick(&box(), k); }

    // The spelling status of a word as the lesson file on disk holds it.
    QString storedStatus(const MarkedWord &w)
    {
        const QStringList records = lessonRecords();
        return w.sentence <= records.size() ? FillInRules::spellingStatus(records.at(w.sentence - 1), w.token)
                                            : u8("<no record>");
    }

    // The fill-in score history of lesson 1 as the study list on disk holds it.
    QString storedHistory()
    {
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        const int at = list.find(m().Label1(13).text());
        return at < 0 ? u8("<no record>") : RecordFields::field(list.record(at), StudyListRecord::FillInScores);
    }
};

// A wrong spelling is marked once it is as long as the word; one shorter than the word is
// no mistake yet, and the word typed right after it is judged right.
// A study-count badge as it stands on screen: "*", the count the word studies wrote and
// the mastered mark as that count left it, each whole inside the badge, the badge whole
// inside its panel and as wide as its figures, the figures drawn.
void expectStudyBadgeShown(Form1 &main, StudyMode mode, int badgeIndex, int markIndex, int countIndex, int tickIndex)
{
    QWidget &badge = main.Picture7(badgeIndex);
    ASSERT_TRUE(badge.isVisible()) << "the word is a new word";
    QWidget *panel = main.lesson().panels().modePanel(mode);
    EXPECT_EQ(badge.parentWidget(), panel);
    EXPECT_TRUE(panel->rect().contains(badge.geometry())) << "whole inside its panel";
    QLabel &mark = main.Label1(markIndex);
    QLabel &count = main.Label1(countIndex);
    QLabel &tick = main.Label1(tickIndex);
    EXPECT_EQ(mark.text(), u8("*"));
    EXPECT_EQ(count.text(), main.words().WordCardCount);
    EXPECT_FALSE(count.text().isEmpty());
    EXPECT_EQ(tick.text(), u8("√"));
    EXPECT_EQ(tick.isVisible(), main.words().MasteredMarkShown);
    for (QLabel *label : {&mark, &count, &tick}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->parentWidget(), &badge);
        EXPECT_TRUE(badge.rect().contains(label->geometry())) << "whole inside the badge";
        EXPECT_GT(label->width(), 0);
        EXPECT_GT(label->height(), 0);
    }
    EXPECT_TRUE(mark.isVisible());
    EXPECT_TRUE(count.isVisible());
    EXPECT_LT(mark.geometry().right(), count.x());
    const int t30 = main.tw(30 * main.DpiRatio);
    EXPECT_EQ(tick.x(), count.x() + count.width() + t30);
    EXPECT_EQ(badge.width(), tick.x() + tick.width() + main.tw(90 * main.DpiRatio));
    EXPECT_GE(badge.height(), count.y() + count.height());
    // The badge's text drawn: dark pixels over its background.
    const QImage image = badge.grab().toImage();
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(ink) << "the badge shows its figures";
}

// The study-count badge of a new word, in a panel made after the lesson was shown: "*",
// the count and, as the count left it, the mastered mark, each whole inside the badge,
// for the first word and the next one looked up in the panel shown.
TEST_F(FillInTest, TheStudyCountBadgeShowsItsMarkCountAndTick)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    for (const char *word : {"morning", "name"}) {
        SCOPED_TRACE(word);
        ASSERT_EQ(fillWord(), u8(word));
        expectStudyBadgeShown(m(), StudyMode::SentenceFillIn, 47, 159, 157, 158);
        // The next new word looked up in the panel shown.
        type(u8(word) + u8(" "));
    }
}

// The badge of the first word in the fill-in and in word browse, their panels made by the
// first click on their tabs after the lesson was shown in the full text: the look-up on
// entering the mode decides the badge, and the panel made after it shows it. A word that
// is not new has none.
TEST_F(FillInTest, TheFirstWordsBadgeShowsInAPanelMadeByItsTab)
{
    const struct {
        StudyMode mode;
        bool marked; // the lesson's new words marked
        int badge, mark, count, tick;
    } rows[] = {{StudyMode::SentenceFillIn, true, 47, 159, 157, 158},
                {StudyMode::WordBrowse, true, 48, 160, 162, 161},
                {StudyMode::WordBrowse, false, 48, 160, 162, 161}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(row.mode) << (row.marked ? ", marked" : ", unmarked"));
        ASSERT_NO_FATAL_FAILURE(startFresh([&] {
            if (row.marked) {
                ASSERT_NO_FATAL_FAILURE(editLesson(1, [&](int n, const QString &record) {
                    return withNewWords(n, record, ThreeWords);
                }));
            }
        }));
        ModeSwitch &modes = m().form2().modeSwitch();
        QTest::mouseClick(modes.tabs().TabImage(int(StudyMode::FullText)), Qt::LeftButton);
        m().playback().VoicePause();
        ASSERT_EQ(m().mode(), StudyMode::FullText);
        ASSERT_FALSE(m().lesson().panels().built(row.mode)) << "the panel is made by the tab below";
        QTest::mouseClick(modes.tabs().TabImage(int(row.mode)), Qt::LeftButton);
        m().playback().VoicePause();
        ASSERT_EQ(m().mode(), row.mode);
        ASSERT_TRUE(m().lesson().panels().modePanel(row.mode)->isVisible());
        if (row.marked) {
            ASSERT_EQ(m().words().CurrentWord, u8("morning"));
            expectStudyBadgeShown(m(), row.mode, row.badge, row.mark, row.count, row.tick);
        } else {
            EXPECT_FALSE(m().words().CurrentWord.isEmpty());
            EXPECT_FALSE(m().Picture7(row.badge).isVisible()) << "no badge for a word that is not new";
        }
    }
}

TEST_F(FillInTest, AWrongSpellingIsMarkedOnlyAtTheWordsLength)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, true));
    const struct {
        const char *word;
        const char *wrong;    // typed, then cleared
        const char *selected; // the wrong part selected, empty when nothing is marked
        const char *verdict;  // once the word is typed right
    } rows[] = {
        {"morning", "mornng", "", "（拼写正确）"},
        {"name", "nam", "", "（拼写正确）"},
        {"meet", "meat", "at", "（出错或查看提示）"},
    };
    for (size_t n = 0; n < std::size(rows); ++n) {
        const auto &row = rows[n];
        SCOPED_TRACE(row.wrong);
        ASSERT_EQ(fillWord(), u8(row.word));
        type(u8(row.wrong));
        EXPECT_FALSE(complete());
        EXPECT_EQ(box().selectedText(), u8(row.selected));
        EXPECT_EQ(m().exercises().FillHintUsed, *row.selected != 0) << "the word marked missed";
        box().clear();
        type(u8(row.word));
        ASSERT_TRUE(complete());
        EXPECT_EQ(storedStatus(ThreeWords[n]), u8(row.verdict));
        key(Qt::Key_Space);
    }
}

TEST_F(FillInTest, AWholeLessonTypedInTestModeIsJudgedAndScored)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, true));
    ASSERT_EQ(m().words().WordCountLabel, 3);
    ASSERT_FALSE(box().isHidden());
    EXPECT_EQ(fillWord(), u8("morning"));
    EXPECT_EQ(m().Label1(49).text(), u8("1 / 3"));

    // Typed right at once: judged right.
    type(u8("morning"));
    EXPECT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("拼写正确，请按空格键进入下一词，或按删除键重写"));
    // The prompt in its frame: the text whole inside, the frame the prompt's size.
    {
        QWidget &banner = m().Picture7(0);
        const QLabel &text = m().Label1(46);
        EXPECT_GE(text.width(), text.fontMetrics().horizontalAdvance(text.text()));
        EXPECT_TRUE(banner.rect().contains(text.geometry()));
        const auto *frame = banner.findChild<QFrame *>(u8("ModeShape(11)"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry(), banner.rect());
        EXPECT_TRUE(frame->isVisible());
    }
    EXPECT_EQ(m().Label1(219).text(), u8("（拼写正确）"));
    EXPECT_EQ(storedStatus(ThreeWords[0]), u8("（拼写正确）"));
    EXPECT_EQ(m().Label1(299).text(), u8("1 / 3"));
    EXPECT_EQ(m().Label1(312).text(), u8("100%"));

    // Space goes on to the next new word of the sentence, the box empty again.
    key(Qt::Key_Space);
    EXPECT_EQ(fillWord(), u8("name"));
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_FALSE(complete());

    // Wrong at full length: the wrong part selected; the next keys replace it.
    type(u8("nane"));
    EXPECT_EQ(box().selectedText(), u8("ne"));
    EXPECT_EQ(m().exercises().wnp, 2);
    EXPECT_EQ(m().Label1(219).text(), u8("（未拼写）")) << "nothing is judged before the word is complete";
    type(u8("me"));
    EXPECT_EQ(box().text(), u8("name"));
    EXPECT_TRUE(complete());
    EXPECT_EQ(storedStatus(ThreeWords[1]), u8("（出错或查看提示）"));

    // The last word lies in another sentence; a hint step marks it.
    key(Qt::Key_Space);
    EXPECT_EQ(m().f, 3);
    EXPECT_EQ(fillWord(), u8("meet"));
    key(Qt::Key_F6);
    EXPECT_FALSE(fill().CurrentWordTextLabel(1).text().isEmpty()) << "the first step shows the meaning";
    type(u8("meet"));
    EXPECT_TRUE(complete());
    EXPECT_EQ(storedStatus(ThreeWords[2]), u8("（出错或查看提示）"));
    EXPECT_EQ(prompt(), u8("拼写正确，当前单词为最后一词，按空格键将返回首词，按删除键可以重写"));

    // The pass is complete: 1 of 3 right.
    EXPECT_EQ(m().Label1(314).text(), u8("3"));
    EXPECT_EQ(m().Label1(310).text(), u8("1"));
    EXPECT_EQ(m().Label1(312).text(), u8("33%"));
    EXPECT_EQ(fill().NewWordLesson, u8("033"));
    EXPECT_EQ(storedHistory(), u8("$033$"));
    EXPECT_FALSE(m().Label1(262).isHidden()) << "再次测试";

    // Space at the last word goes back to the first; rewriting a judged word keeps its verdict.
    key(Qt::Key_Space);
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(fillWord(), u8("morning"));
    type(u8("mornimg"));
    type(u8("ng"));
    EXPECT_TRUE(complete());
    EXPECT_EQ(storedStatus(ThreeWords[0]), u8("（拼写正确）"));
    EXPECT_EQ(storedHistory(), u8("$033$")) << "a judged pass scores once";
}

TEST_F(FillInTest, WhatMarksAWordDecidesItsVerdict)
{
    constexpr MarkedWord One[] = {{1, 3, "morning"}};
    struct Row
    {
        const char *what;
        bool test;
        std::function<void(FillInTest &)> act; // what the learner does before typing the word
        const char *status;
        const char *history;
    } rows[] = {
        {"typed right", true, [](FillInTest &) {}, "（拼写正确）", "$100$"},
        {"misspelled, cleared with F7, typed right", true,
         [](FillInTest &t) {
             t.type(u8("mornimg"));
             t.key(Qt::Key_F7);
             EXPECT_TRUE(t.box().text().isEmpty());
         },
         "（出错或查看提示）", "$000$"},
        {"a short wrong start, deleted", true,
         [](FillInTest &t) {
             t.type(u8("mx"));
             t.key(Qt::Key_Backspace);
             t.key(Qt::Key_Backspace);
         },
         "（拼写正确）", "$100$"},
        {"the letter hint F2", true, [](FillInTest &t) { t.key(Qt::Key_F2); }, "（出错或查看提示）", "$000$"},
        {"the word hint F5", true, [](FillInTest &t) { t.key(Qt::Key_F5); }, "（出错或查看提示）", "$000$"},
        {"a left click on \"提示\"", true,
         [](FillInTest &t) { QTest::mouseClick(&t.fill().button(u8("Command7(1)")), Qt::LeftButton); },
         "（出错或查看提示）", "$000$"},
        // The meaning, the sound and the phonetic keys do not mark, as their menu items do not.
        {"the meaning F1, the sound F3 and the phonetic F4", true,
         [](FillInTest &t) {
             for (Qt::Key k : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F4})
                 t.key(k);
             EXPECT_FALSE(t.fill().CurrentWordTextLabel(1).text().isEmpty());
             EXPECT_FALSE(t.fill().CurrentWordTextLabel(2).text().isEmpty());
             EXPECT_EQ(t.fill().CurrentWordTextLabel(4).text(), u8("复读"));
         },
         "（拼写正确）", "$100$"},
        {"the meaning from the hint menu", true,
         [](FillInTest &t) {
             t.fill().WordCueMenuSet_Click(0);
             EXPECT_FALSE(t.fill().CurrentWordTextLabel(1).text().isEmpty());
         },
         "（拼写正确）", "$100$"},
        {"\"=\" refused in test mode", true,
         [](FillInTest &t) {
             t.type(u8("="));
             EXPECT_TRUE(t.box().text().isEmpty());
             EXPECT_EQ(t.closeBoxes(), QStringList{u8("测试模式下请使用键盘进行输入")});
         },
         "（拼写正确）", "$100$"},
        {"practice mode judges nothing", false, [](FillInTest &) {}, "", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(open(One, row.test));
        ASSERT_EQ(fillWord(), u8("morning"));
        row.act(*this);
        type(u8("morning"));
        EXPECT_TRUE(complete());
        EXPECT_EQ(storedStatus(One[0]), u8(row.status));
        EXPECT_EQ(storedHistory(), u8(row.history));
    }
}

TEST_F(FillInTest, FillsAndTheOrderedHintInPracticeMode)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    // "\" fills one letter, "=" the whole word; the prompt names the route.
    type(u8("\\\\"));
    EXPECT_EQ(box().text(), u8("mo"));
    type(u8("="));
    EXPECT_EQ(box().text(), u8("morning"));
    EXPECT_EQ(prompt(), u8("填写完成，请继续按“=”键进入下一词，或按删除键重写"));
    // "=" again goes on.
    type(u8("="));
    EXPECT_EQ(fillWord(), u8("name"));

    // F6 walks the lines meaning, letters, sound, phonetic, word, then fills and goes on.
    const int order[] = {1, 3, 4, 2, 0};
    for (int line : order) {
        key(Qt::Key_F6);
        EXPECT_FALSE(fill().CurrentWordTextLabel(line).text().isEmpty()) << line;
    }
    EXPECT_EQ(fill().CurrentWordTextLabel(3).text(), u8("n   "));
    EXPECT_EQ(fill().CurrentWordTextLabel(4).text(), u8("复读"));
    key(Qt::Key_F6);
    EXPECT_EQ(box().text(), u8("name"));
    EXPECT_TRUE(complete());
    EXPECT_EQ(prompt(), u8("提示完成，请继续按F6键进入下一词，或按F7键重写"));
    key(Qt::Key_F6);
    EXPECT_EQ(fillWord(), u8("meet"));
    EXPECT_EQ(m().f, 3);
    EXPECT_EQ(storedStatus(ThreeWords[1]), QString()) << "practice mode writes no verdict";

    // A typed word counts as typed; a filled one does not.
    const int typedBefore = fill().TypedWordCount;
    type(u8("meet"));
    EXPECT_EQ(fill().TypedWordCount, typedBefore + 1);
}

// The sound cue's "复读" only records that the word was read: it takes no place on the cue
// line. A cue emptied for a new word keeps 15 twips, one emptied from the menu 15 twips at
// the display's scale, and the next cue closes up behind it.
TEST_F(FillInTest, TheSoundMarkStaysOutOfSightAndEmptiedCuesCloseUp)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    const auto d = [this](double twips) { return m().tw(twips * m().DpiRatio); };
    QLabel &word = fill().CurrentWordTextLabel(0);
    QLabel &meaning = fill().CurrentWordTextLabel(1);
    QLabel &letters = fill().CurrentWordTextLabel(3);
    QLabel &sound = fill().CurrentWordTextLabel(4);
    const QLabel &level = m().lesson().opener().IconImage(66);

    key(Qt::Key_F3);
    key(Qt::Key_F1);
    key(Qt::Key_F2);
    EXPECT_EQ(sound.text(), u8("复读"));
    EXPECT_FALSE(sound.isVisible());
    ASSERT_FALSE(meaning.text().isEmpty());
    EXPECT_TRUE(meaning.isVisible());
    EXPECT_EQ(meaning.width(), meaning.sizeHint().width());
    EXPECT_EQ(letters.x(), meaning.x() + meaning.width() + d(60));
    EXPECT_EQ(level.x(), word.x() + word.width() + d(30)) << "the level icon follows the last cue shown";

    // The next word with "提示字母" on: the meaning it has not been given stays narrow.
    m().form2().CurrentWordFrist->trigger();
    ASSERT_TRUE(m().form2().CurrentWordFrist->isChecked());
    type(u8("morning"));
    ASSERT_TRUE(complete());
    type(u8(" "));
    ASSERT_EQ(fillWord(), u8("name"));
    EXPECT_TRUE(meaning.text().isEmpty());
    EXPECT_EQ(meaning.width(), m().tw(15));
    EXPECT_EQ(letters.text(), u8("n   "));
    EXPECT_EQ(letters.x(), meaning.x() + m().tw(15) + d(60));
    EXPECT_TRUE(sound.text().isEmpty());

    // "提示词义" switched on and off again from the menu.
    QAction *meaningItem = m().form2().CurrentWordChinese;
    meaningItem->trigger();
    ASSERT_FALSE(meaning.text().isEmpty());
    EXPECT_GT(meaning.width(), d(15));
    meaningItem->trigger();
    EXPECT_TRUE(meaning.text().isEmpty());
    EXPECT_EQ(meaning.width(), d(15));
    EXPECT_EQ(letters.x(), meaning.x() + d(15) + d(60));
}

// The card that a click on a hint line opens stays up: the hide that the pointer's way
// over the panel armed is called off, and moves over the line arm none.
TEST_F(FillInTest, AClickOnAHintLineShowsTheWordCardAndItStays)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    key(Qt::Key_F1);
    QLabel &meaning = fill().CurrentWordTextLabel(1);
    ASSERT_FALSE(meaning.text().isEmpty());
    QWidget &panel = *m().lesson().panels().CurrentWordModePicture;
    QTest::mouseMove(&panel, QPoint(panel.width() / 2, panel.height() - 20));
    ASSERT_TRUE(m().Timer25(26).enabled()) << "a move over the panel arms the card's hide";

    QTest::mouseClick(&meaning, Qt::LeftButton, {}, QPoint(4, meaning.height() / 2));
    QTest::mouseMove(&meaning, QPoint(meaning.width() / 2, meaning.height() / 2));
    QTest::qWait(400);
    WordPictureForm &card = m().words().wordCard();
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(card.WordEnglishTextLabel->text(), u8("morning"));
    EXPECT_GT(card.width(), card.WordEnglishTextLabel->width());
    EXPECT_GT(card.height(), 2 * card.WordEnglishTextLabel->height());

    // Moving on over the panel hides it as before.
    QTest::mouseMove(&panel, QPoint(panel.width() / 2, panel.height() - 20));
    EXPECT_TRUE(QTest::qWaitFor([&card] { return !card.isVisible(); }, 1000));
}

// Opened for one word from the sentence panel, the fill-in shows its return prompt: a
// click on a hint line shows the word card and stays in the fill-in; only a click on the
// panel's own background goes back.
TEST_F(FillInTest, AClickOnAHintLineKeepsTheFillInOpenedForOneWord)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    ModeSwitch &modes = m().form2().modeSwitch();
    QTest::mouseClick(modes.tabs().TabImage(int(StudyMode::SentenceStudy)), Qt::LeftButton);
    m().playback().VoicePause();
    ASSERT_EQ(m().mode(), StudyMode::SentenceStudy);
    QLabel *morning = nullptr;
    StudyPanels &p = m().lesson().panels();
    for (int i = 1; i <= p.SenWordLabel.UBound(); ++i)
        if (QLabel *w = p.SenWordLabel.at(i); w && !w->isHidden() && w->text() == u8("morning"))
            morning = w;
    ASSERT_NE(morning, nullptr);
    QTest::mouseClick(morning, Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_TRUE(m().words().WordCardShown);
    m().form2().WordAction(3).trigger(); // the card's menu: into the fill-in
    m().playback().VoicePause();
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    QWidget &back = m().Picture7(59);
    ASSERT_TRUE(back.isVisible());
    ASSERT_EQ(modes.TabModeIndex, StudyMode::SentenceStudy);

    key(Qt::Key_F1);
    QLabel &meaning = fill().CurrentWordTextLabel(1);
    ASSERT_FALSE(meaning.text().isEmpty());
    QTest::mouseClick(&meaning, Qt::LeftButton, {}, QPoint(4, meaning.height() / 2));
    EXPECT_EQ(m().mode(), StudyMode::SentenceFillIn);
    EXPECT_TRUE(back.isVisible()) << "the return prompt stays";
    EXPECT_TRUE(m().words().wordCard().isVisible()) << "the line's click shows the card";

    QWidget &panel = *p.CurrentWordModePicture;
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(panel.width() - 20, panel.height() - 20));
    EXPECT_EQ(m().mode(), StudyMode::SentenceStudy) << "the background goes back";
}

// On the lesson's last new word, with "自动跳转下一课" ticked, the pointer on the end button
// shows its tip under the sentence, its Chinese and the hint lines, covering none of them.
TEST_F(FillInTest, TheEndButtonsTipCoversNothingOfTheSentence)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    key(Qt::Key_F1); // a hint line under the sentence
    m().form2().AutoNextLesson->trigger();
    ASSERT_TRUE(m().form2().AutoNextLesson->isChecked());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    ASSERT_EQ(fillWord(), u8("meet"));
    key(Qt::Key_F1);
    ImageButton &end = fill().button(u8("Command6"));
    ASSERT_TRUE(end.isVisible()) << "the end button at the last new word";
    QTest::mouseMove(m().windowHandle(), QPoint(2, 2));
    QTest::mouseMove(m().windowHandle(), end.mapTo(&m(), end.rect().center()));
    QWidget &tip = m().Picture7(17);
    ASSERT_TRUE(QTest::qWaitFor([&tip] { return tip.isVisible(); }, 2000));
    const auto onWindow = [this](const QWidget &w) { return QRect(w.mapTo(&m(), QPoint(0, 0)), w.size()); };
    const QRect shown = onWindow(tip);
    StudyPanels &p = m().lesson().panels();
    EXPECT_TRUE(onWindow(*p.CurrentWordModePicture).contains(shown));
    std::vector<const QWidget *> covered{&m().Label1(118), &m().Label1(119), &box()};
    for (int n = 0; n < 4; ++n)
        covered.push_back(&fill().CurrentWordTextLabel(n));
    for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
        if (const QLabel *word = p.CurrentWordSenLabel.at(i))
            covered.push_back(word);
    for (const QWidget *w : covered)
        if (w->isVisible()) {
            EXPECT_FALSE(shown.intersects(onWindow(*w))) << w->objectName().toStdString();
        }
}

// The typing box shows the whole word, typed or filled, and the word it covers: the demo's
// long new word "reservation" lost its first letter to the box's frame.
TEST_F(FillInTest, TheTypingBoxShowsTheWholeWord)
{
    ASSERT_NO_FATAL_FAILURE(startFresh([] {}));
    m().form2().SetTheMode(0).trigger();
    openQuietly(StudyMode::SentenceFillIn, u8("生活情景对话"));
    box().setFocus();
    ASSERT_EQ(fillWord(), u8("reservation"));
    const int k = m().words().CurrentWriteIndex;
    const QLabel &word = m().lesson().panels().CurrentWordSenLabel(k);
    const QLabel &mark = m().lesson().panels().CurrentWordSenLabel(k + 1);
    ASSERT_EQ(mark.text(), u8("?"));
    // Its text starts where the word's does; the empty box ends where the word does.
    EXPECT_EQ(box().x() + TypingBoxSize::textLeft(box()), word.x());
    EXPECT_EQ(box().geometry().right(), word.geometry().right()) << "the empty box leaves the question mark in sight";
    EXPECT_LE(box().geometry().right(), mark.x());
    // As high as a line of its font needs (the descenders were cut), its foot on the word's.
    EXPECT_GE(box().height(), box().sizeHint().height());
    EXPECT_EQ(box().geometry().bottom(), word.geometry().bottom());

    for (const char *typed : {"reserva", "reservation"}) {
        key(Qt::Key_F7);
        type(u8(typed));
        EXPECT_TRUE(showsWholeText(box())) << typed << " in a box " << box().width() << " wide";
    }
    ASSERT_TRUE(complete());
    key(Qt::Key_F7);
    type(u8("=")); // the whole word filled in
    ASSERT_EQ(box().text(), u8("reservation"));
    EXPECT_TRUE(showsWholeText(box()));
    // A re-layout keeps the box over its word at that width.
    const int width = box().width();
    m().resize(m().width() + 40, m().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(box().width(), width);
    EXPECT_TRUE(showsWholeText(box()));
}

// The button row stands along the panel's top inside its frame, above the sentence, with
// the study count and the word ordinal beside it; neither covers a button or the settings
// icon, in practice and in test mode.
TEST_F(FillInTest, TheButtonRowStandsAlongThePanelsTopInsideItsFrame)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    QWidget &panel = *m().lesson().panels().CurrentWordModePicture;
    const QRect frame = m().chrome().layout().ModeShape(0, panel).geometry();
    const auto d = [this](double twips) { return m().tw(twips * m().DpiRatio); };
    const char *const names[] = {"Command5", "Command7(3)", "Command1", "Command6", "Command7(2)",
                                 "Command9", "Command7(1)", "Command7(0)", "Command8"};
    QLabel &count = *m().lesson().panels().label(StudyMode::SentenceFillIn, u8("StudyCount"));
    QLabel &ordinal = m().Label1(49);
    const ImageButton &settings = *m().form2().commandBar().settingsIcon(7);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        m().form2().SetTheMode(mode).trigger();
        closeBoxes();
        QList<QRect> shown;
        for (const char *name : names) {
            const ImageButton &b = fill().button(u8(name));
            if (b.isHidden())
                continue;
            if (mode == 1 && u8(name) == u8("Command9"))
                continue; // under the hint button in test mode
            EXPECT_TRUE(frame.contains(b.geometry())) << name;
            EXPECT_EQ(b.y(), d(30)) << name;
            EXPECT_LT(b.geometry().bottom(), m().lesson().panels().CurrentWordSenLabel(1).y()) << name;
            shown << b.geometry();
        }
        ASSERT_EQ(shown.size(), mode == 0 ? 7 : 6);
        for (const QLabel *label : {&count, &ordinal}) {
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(label->text().isEmpty());
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_FALSE(label->geometry().intersects(settings.geometry())) << label->text().toStdString();
            for (const QRect &b : shown)
                EXPECT_FALSE(label->geometry().intersects(b)) << label->text().toStdString();
        }
        EXPECT_EQ(ordinal.text(), u8("1 / 3"));
        EXPECT_LT(count.geometry().right(), ordinal.x());
    }
    // "上一词" at the first word: its notice under the row, whole.
    QTest::mouseClick(&fill().button(u8("Command7(3)")), Qt::LeftButton);
    QWidget &first = m().Picture7(28);
    EXPECT_TRUE(first.isVisible());
    EXPECT_GT(first.y(), fill().button(u8("Command7(3)")).geometry().bottom());
    const QLabel *notice = first.findChild<QLabel *>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), u8("当前已是第1词"));
    EXPECT_TRUE(first.rect().contains(notice->geometry()));
}

// Return in the fill-in chosen on the tabs has no view to go back to: it keeps the typed
// letters and says why nothing moved. Home at the lesson's first new word keeps them too
// (it only set the same word up again, emptying the box); from a later word it goes there.
TEST_F(FillInTest, ReturnAndHomeKeepWhatWasTyped)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    // Chosen on its tab, as the learner does.
    QTest::mouseClick(m().form2().modeSwitch().tabs().TabImage(int(StudyMode::SentenceFillIn)), Qt::LeftButton);
    m().playback().VoicePause();
    box().setFocus();
    ASSERT_EQ(m().form2().modeSwitch().TabModeIndex, StudyMode::SentenceFillIn);
    ASSERT_EQ(fillWord(), u8("morning"));
    const struct {
        const char *typed;
        const char *message;
    } rows[] = {{"morn", "单词拼写不正确，请修改后继续输入（F2提示字母，F5提示单词）"}, {"", "请在输入框中输入单词"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        key(Qt::Key_F7);
        type(u8(row.typed));
        key(Qt::Key_Return);
        EXPECT_EQ(closeBoxes(), QStringList{u8(row.message)});
        EXPECT_EQ(m().mode(), StudyMode::SentenceFillIn);
        EXPECT_EQ(fillWord(), u8("morning"));
        EXPECT_EQ(box().text(), u8(row.typed));
        EXPECT_TRUE(box().isVisible());
    }
    type(u8("morning"));
    ASSERT_TRUE(complete());
    key(Qt::Key_Return);
    EXPECT_EQ(closeBoxes(), QStringList()) << "a complete word needs no word";
    EXPECT_TRUE(complete());

    key(Qt::Key_F7);
    type(u8("morn"));
    key(Qt::Key_Home);
    EXPECT_EQ(fillWord(), u8("morning"));
    EXPECT_EQ(box().text(), u8("morn"));
    EXPECT_EQ(box().cursorPosition(), 0) << "the box's own Home";

    key(Qt::Key_Down); // the next new word
    ASSERT_EQ(fillWord(), u8("name"));
    type(u8("na"));
    key(Qt::Key_Home);
    EXPECT_EQ(fillWord(), u8("morning")) << "Home goes to the lesson's first new word";
    EXPECT_TRUE(box().text().isEmpty());
}

TEST_F(FillInTest, TestModeHidesTheWordLineAndMovesTheHintButton)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    QAction *english = m().form2().CurrentWordEnglish;
    english->trigger(); // "提示单词" on
    ASSERT_TRUE(english->isChecked());
    EXPECT_EQ(fill().CurrentWordTextLabel(0).text(), u8("morning  "));
    const int practiceLeft = fill().button(u8("Command7(1)")).x();

    m().form2().SetTheMode(1).trigger();
    EXPECT_TRUE(fill().CurrentWordTextLabel(0).text().isEmpty());
    EXPECT_FALSE(english->isEnabled());
    EXPECT_EQ(fill().button(u8("Command7(1)")).x(), fill().button(u8("Command9")).x())
        << "the hint button covers the fill button";
    EXPECT_LT(fill().button(u8("Command7(1)")).x(), practiceLeft);
    EXPECT_FALSE(m().Picture7(72).isHidden()) << "the results box";

    m().form2().SetTheMode(0).trigger();
    EXPECT_EQ(fill().CurrentWordTextLabel(0).text(), u8("morning  "));
    EXPECT_TRUE(english->isEnabled());
    EXPECT_TRUE(m().Picture7(72).isHidden());
}

} // namespace

namespace {

TEST_F(FillInTest, AClickedWordWithoutTheMarkIsFilledButNotJudged)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, true));
    QLabel &good = m().lesson().panels().CurrentWordSenLabel(1);
    ASSERT_EQ(good.text(), u8("Good"));
    QTest::mouseClick(&good, Qt::LeftButton);
    EXPECT_EQ(fillWord(), u8("Good"));
    EXPECT_TRUE(good.isHidden()) << "the blank replaces the word";
    EXPECT_FALSE(m().Picture7(75).isHidden()) << "the notice of a word that is not tested";
    type(u8("good"));
    EXPECT_TRUE(complete());
    const MarkedWord clicked{1, 1, "Good"};
    EXPECT_EQ(storedStatus(clicked), QString());
    EXPECT_EQ(m().Label1(314).text(), u8("0"));
    EXPECT_EQ(m().Label1(219).text(), u8("（未拼写）"));
}

TEST_F(FillInTest, TheExamGoesOnToTheListeningTranslation)
{
    constexpr MarkedWord One[] = {{1, 3, "morning"}};
    ASSERT_NO_FATAL_FAILURE(open(One, true));
    m().scores().ExamBarVisible = true;
    m().scores().TestNum = u8("20");
    m().form2().ReadAfterWrite->setChecked(true);
    type(u8("morning"));
    EXPECT_FALSE(m().form2().ReadAfterWrite->isChecked());
    EXPECT_EQ(storedHistory(), u8("$100$"));
    EXPECT_EQ(closeBoxes(), QStringList{u8("句子填空得分：100分，请点击确定或按回车继续\r\n下一考试科目：听译练习")});
    QTest::qWait(50);
    EXPECT_EQ(m().scores().TestNum, u8("30"));
    EXPECT_EQ(m().mode(), StudyMode::ListeningRecall);
    EXPECT_TRUE(m().form2().ClickModeNum(2).isChecked());
    EXPECT_EQ(m().Slots.TM(Slot::RecallVariant), u8("2"));
}

// A status text of a word token, and a note that holds the fill-in's verdicts as words of
// its own: the note is the learner's and is neither counted nor wiped.
QString withChoiceStatus(const QString &record, int token, const QString &status)
{
    QStringList tokens = RecordFields::field(record, SentenceRecord::English).split(u'^');
    QStringList fields = tokens.value(token).split(u'$');
    if (fields.size() > 4)
        fields[4] = status;
    tokens[token] = fields.join(u'$');
    return RecordFields::withField(record, SentenceRecord::English, tokens.join(u'^'));
}

const char *const VerdictNote = "复习（拼写正确）（出错或查看提示）";

TEST_F(FillInTest, AgainWipesTheSpellingVerdictsOnlyAndStartsAtTheFirstWord)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, true, [](int n, const QString &record) {
        if (n == 1) // "morning" was answered in the meaning choice
            return withChoiceStatus(record, 3, u8("（选择正确）"));
        if (n == 2)
            return RecordFields::withField(record, SentenceRecord::Note, u8(VerdictNote));
        return record;
    }));
    // The note's words are no verdicts: nothing is judged yet, one meaning is chosen.
    EXPECT_EQ(m().Label1(299).text(), u8("0 / 3"));
    EXPECT_EQ(m().Label1(334).text(), u8("1 / 3"));
    EXPECT_TRUE(m().Label1(262).isHidden());

    // A pass: right, a hint, right.
    type(u8("morning"));
    key(Qt::Key_Space);
    key(Qt::Key_F6);
    type(u8("name"));
    key(Qt::Key_Space);
    type(u8("meet"));
    ASSERT_EQ(storedHistory(), u8("$066$"));
    ASSERT_FALSE(m().Label1(262).isHidden());
    EXPECT_EQ(m().Label1(303).text(), u8("[第1遍]")) << "the label names the pass just completed";
    closeBoxes();

    // Ctrl with "再次测试" showing starts the second pass.
    QTest::keyPress(&box(), Qt::Key_Control);
    QTest::keyRelease(&box(), Qt::Key_Control);
    EXPECT_EQ(m().Label1(303).text(), u8("[第2遍]"));
    EXPECT_TRUE(m().Label1(262).isHidden());
    EXPECT_EQ(m().Label1(299).text(), u8("0 / 3"));
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(fillWord(), u8("morning"));
    for (const MarkedWord &w : ThreeWords)
        EXPECT_EQ(storedStatus(w), QString()) << w.word;
    const QStringList records = lessonRecords();
    EXPECT_EQ(RecordFields::field(records.at(1), SentenceRecord::Note), u8(VerdictNote));
    EXPECT_TRUE(RecordFields::field(records.at(0), SentenceRecord::English).contains(u8("$morning$◆$$（选择正确）$")))
        << "the meaning choice keeps its verdict";
    EXPECT_EQ(m().Label1(334).text(), u8("1 / 3"));
    EXPECT_EQ(storedHistory(), u8("$066$")) << "the history stays";

    // The new pass is judged again from the start.
    type(u8("morning"));
    EXPECT_EQ(storedStatus(ThreeWords[0]), u8("（拼写正确）"));
    EXPECT_EQ(m().Label1(299).text(), u8("1 / 3"));
}

// "再次测试" on a lesson whose file cannot be written: the learner is told, and the new pass
// starts from the records in memory; read back from the old file, the verdicts of the pass
// before came back under the new pass's label.
TEST_F(FillInTest, AgainOnALessonThatCannotBeSavedStartsFromMemoryAndTellsWhy)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, true));
    type(u8("morning"));
    key(Qt::Key_Space);
    type(u8("name"));
    key(Qt::Key_Space);
    type(u8("meet"));
    ASSERT_EQ(storedHistory(), u8("$100$"));
    ASSERT_FALSE(m().Label1(262).isHidden());
    closeBoxes();
    QStringList told;
    {
        const FileSizeLimit full(256); // the disk is full for the lesson file's size
        ASSERT_TRUE(full.set());
        QTest::keyPress(&box(), Qt::Key_Control);
        QTest::keyRelease(&box(), Qt::Key_Control);
        told = closeBoxes();
    }
    EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                            [](const QString &t) { return t.startsWith(u8("无法保存“Book\\日常口语入门\\1.dat”")); }))
        << told.join(u'|').toStdString();
    EXPECT_EQ(storedStatus(ThreeWords[0]), u8("（拼写正确）")) << "the file keeps the pass before";
    EXPECT_EQ(m().Label1(303).text(), u8("[第2遍]"));
    EXPECT_EQ(m().Label1(299).text(), u8("0 / 3"));
    EXPECT_TRUE(m().Label1(262).isHidden());
    EXPECT_EQ(m().LastLessonIndex, 1);
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(fillWord(), u8("morning"));
    for (const MarkedWord &w : ThreeWords)
        EXPECT_EQ(FillInRules::spellingStatus(m().BasicLabel.record(w.sentence), w.token), QString()) << w.word;
}

TEST_F(FillInTest, AgainDuringTheExamSavesButStaysOnTheWord)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, true));
    type(u8("morning"));
    key(Qt::Key_Space);
    ASSERT_EQ(fillWord(), u8("name"));
    ASSERT_EQ(storedStatus(ThreeWords[0]), u8("（拼写正确）"));

    m().scores().ExamBarVisible = true;
    // Mid-pass the link is hidden: the exam's start runs the restart.
    ASSERT_TRUE(m().Label1(262).isHidden());
    m().scores().WordReturn();
    m().scores().ExamBarVisible = false;
    EXPECT_EQ(storedStatus(ThreeWords[0]), QString());
    EXPECT_EQ(m().Label1(303).text(), u8("[第1遍]")) << "no score was recorded for the pass";
    EXPECT_EQ(fillWord(), u8("name")) << "the lesson is not opened again";
}

TEST_F(FillInTest, TheStepButtonsFollowTheFillWord)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    // Which of each pair shows: "下一词" or the end button, "上一词" or its stand-in.
    const auto shown = [this](const char *name) { return !fill().button(u8(name)).isHidden(); };
    struct Step
    {
        const char *word;
        bool next, previous;
    } steps[] = {{"morning", true, false}, {"name", true, true}, {"meet", false, true}};
    for (const Step &step : steps) {
        ASSERT_EQ(fillWord(), u8(step.word));
        EXPECT_EQ(shown("Command1"), step.next) << step.word;
        EXPECT_EQ(shown("Command6"), !step.next) << step.word;
        EXPECT_EQ(shown("Command5"), step.previous) << step.word;
        EXPECT_EQ(shown("Command7(3)"), !step.previous) << step.word;
        if (step.next)
            key(Qt::Key_Down); // "下一词"
    }
    // Back from the last word with "上一词".
    key(Qt::Key_Up);
    EXPECT_EQ(fillWord(), u8("name"));
    EXPECT_TRUE(shown("Command1"));
    EXPECT_FALSE(shown("Command6"));
}

// "上一词" at the first word shows "当前已是第1词" for a second. A word typed whole while it
// shows keeps its verdict when the notice goes, also when word browse, hidden, is behind
// the lesson opened meanwhile: the notice's end leaves that panel's notices to the panel,
// which catches up when it is next shown.
TEST_F(FillInTest, TheFirstWordNoticeGoesAndLeavesTheWordTyped)
{
    ASSERT_NO_FATAL_FAILURE(startFresh([] {}));
    form->form2().AutoNextLesson->setChecked(false);
    QApplication::setActiveWindow(form.get());
    ImageButton *fillInTab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::SentenceFillIn));
    ASSERT_TRUE(fillInTab);
    ASSERT_EQ(ScreenPress::click(*fillInTab), fillInTab);
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    // Lesson 2 opened from the tree while the fill-in shows.
    const int lessonOne = m().NodeIndex;
    ASSERT_NO_FATAL_FAILURE(BookTreePress::click(*m().TreeView1, lessonOne + 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().LessonIndex == 2; }, 3000));
    m().playback().VoicePause();
    const QString word = fillWord(); // the first sentence's word
    ASSERT_FALSE(word.isEmpty());
    ASSERT_TRUE(m().lesson().panels().steps().behind(StudyMode::WordBrowse)) << "word browse is behind the lesson";

    ImageButton &previous = fill().button(u8("Command7(3)"));
    ASSERT_TRUE(previous.isVisible());
    ASSERT_EQ(ScreenPress::click(previous), &previous) << "上一词 pressed where it stands";
    QWidget &notice = m().Picture7(28);
    ASSERT_TRUE(notice.isVisible());
    expectShownWhole(notice, u8("当前已是第1词"));
    typeOnScreen(word);
    ASSERT_EQ(box().text(), word);
    ASSERT_TRUE(complete()) << "the word is complete";
    const QString verdict = prompt();
    ASSERT_FALSE(verdict.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.isHidden(); }, 3000)) << "the notice goes after a second";
    QTest::qWait(50);
    EXPECT_TRUE(complete()) << "the word's verdict went with the notice";
    expectShownWhole(m().Picture7(0), verdict);
    EXPECT_EQ(box().text(), word);

    // Word browse, shown by its tab, has caught up with lesson 2 and shows no notice.
    ImageButton *browseTab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordBrowse));
    ASSERT_TRUE(browseTab);
    ASSERT_EQ(ScreenPress::click(*browseTab), browseTab);
    ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
    EXPECT_FALSE(m().lesson().panels().steps().behind(StudyMode::WordBrowse));
    EXPECT_TRUE(m().Picture7(19).isHidden());
}

TEST_F(FillInTest, TheResultsBoxOfTestModeCoversNoButton)
{
    ASSERT_NO_FATAL_FAILURE(open(ThreeWords, false));
    const char *const names[] = {"Command5", "Command7(3)", "Command1", "Command6", "Command7(2)",
                                 "Command9", "Command7(1)", "Command7(0)", "Command8"};
    const auto covered = [&] {
        QStringList under;
        const QRect results = m().Picture7(72).geometry();
        for (const char *name : names) {
            const ImageButton &b = fill().button(u8(name));
            if (!b.isHidden() && !m().Picture7(72).isHidden() && b.geometry().intersects(results))
                under << u8(name);
        }
        return under;
    };
    const int practiceTop = fill().button(u8("Command1")).y();

    m().form2().SetTheMode(1).trigger();
    ASSERT_FALSE(m().Picture7(72).isHidden());
    EXPECT_EQ(covered(), QStringList());
    // A complete word moves the box further down; the row goes with it.
    type(u8("morning"));
    ASSERT_TRUE(complete());
    EXPECT_EQ(covered(), QStringList());
    closeBoxes();

    m().form2().SetTheMode(0).trigger();
    EXPECT_EQ(fill().button(u8("Command1")).y(), practiceTop) << "practice mode keeps its row";
}

TEST_F(FillInTest, TheResultsBoxShowsThePassAndTheAgainLinkWhole)
{
    constexpr MarkedWord One[] = {{1, 3, "morning"}};
    ASSERT_NO_FATAL_FAILURE(open(One, true));
    type(u8("morning"));
    closeBoxes();
    QWidget &box = m().Picture7(72);
    ASSERT_FALSE(box.isHidden());
    // A font the window chooses later leaves no caption of the exercises' pass labels cut.
    QFont font = m().font();
    font.setPointSizeF(font.pointSizeF() * 2);
    m().setFont(font);
    QCoreApplication::processEvents();
    for (int n : {262, 294, 296, 303, 322, 348})
        EXPECT_GE(m().Label1(n).width(), m().Label1(n).sizeHint().width()) << n;
    m().setFont(QFont());
    QCoreApplication::processEvents();
    for (QWidget *w : {static_cast<QWidget *>(&m().Label1(303)), static_cast<QWidget *>(&m().Label1(262)),
                       static_cast<QWidget *>(&m().lesson().opener().IconImage(34))}) {
        ASSERT_EQ(w->parentWidget(), &box);
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_TRUE(box.rect().contains(w->geometry()))
            << w->objectName().toStdString() << " " << w->geometry().x() << "," << w->geometry().y() << " "
            << w->geometry().width() << "x" << w->geometry().height() << " in " << box.width() << "x" << box.height();
    }
}

} // namespace

namespace {

// Two sentences whose new words the learner marked in the full text, as the lesson file
// holds them before any pass: no verdict anywhere, the short records of a new lesson.
const char *const MarkedLesson = "*^I$I$$$$$^ ^am$am$$$$$^ ^fine$fine$◆$$$$^.^#我很好#0#1#*"
                                 "^You$you$$$$$^ ^look$look$$$$$^ ^happy$happy$◆$$$$^.^#你看起来很开心#1#2#*";

TEST_F(FillInTest, AFreshLessonTypedToItsEndKeepsItsPassAfterTheExit)
{
    // A fresh program folder whose lesson 1 is the lesson above.
    ASSERT_NO_FATAL_FAILURE(startFresh([] {
        ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(MarkedLesson)));
    }));
    ASSERT_EQ(form->LessonIndex, 1);
    form->form2().AutoNextLesson->setChecked(true);
    // The fill-in's tab, then "测试模式" from its settings menu.
    ImageButton *tab = form->form2().modeSwitch().tabs().TabImage(int(StudyMode::SentenceFillIn));
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    ASSERT_EQ(form->mode(), StudyMode::SentenceFillIn);
    form->form2().SetTheMode(1).trigger();
    form->playback().VoicePause();
    m().activateWindow();
    ASSERT_EQ(m().words().WordCountLabel, 2);
    ASSERT_EQ(fillWord(), u8("fine"));
    const QString title = m().Label1(13).text();

    typeOnScreen(u8("fine"));
    EXPECT_EQ(prompt(), u8("拼写正确，请按空格键进入下一词，或按删除键重写"));
    keyOnScreen(Qt::Key_Space);
    ASSERT_EQ(m().f, 2);
    ASSERT_EQ(fillWord(), u8("happy"));
    typeOnScreen(u8("happy"));
    // The last word ends the pass: its score table opens and, a moment later, the prompt
    // gives way to the pass's completion notice.
    const QString done = u8("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键");
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompt() == done; }, 2000)) << prompt().toStdString();
    ASSERT_NE(m().scores().form25(), nullptr) << "单项测试成绩";
    EXPECT_TRUE(m().scores().form25()->Label1->text().endsWith(u8("（空格关闭）")));
    EXPECT_EQ(m().Label1(303).text(), u8("[第1遍]"));
    closeBoxes();
    keyOnScreen(Qt::Key_Space);
    EXPECT_EQ(m().LessonIndex, 2) << "the last word goes on to the next lesson";
    closeBoxes();

    // The program's exit; what is on disk then.
    m().close();
    form.reset();
    const QStringList records = LessonFile::split(LessonFile::read(LessonFile::location(Book, 1).path()));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(FillInRules::spellingStatus(records.at(0), 5), u8("（拼写正确）"));
    EXPECT_EQ(FillInRules::spellingStatus(records.at(1), 5), u8("（拼写正确）"));
    const StudyList list = StudyList::read(StudyList::location(Book).path());
    const int at = list.find(title);
    ASSERT_GE(at, 0);
    EXPECT_EQ(RecordFields::field(list.record(at), StudyListRecord::FillInScores), u8("$100$"));

    // Opened again, the lesson shows the pass it finished, not one beyond.
    start({.show = true, .quiet = true});
    m().bookLibrary().IntoBackLesson();
    ASSERT_EQ(m().LessonIndex, 1);
    EXPECT_EQ(m().Label1(299).text(), u8("2 / 2"));
    EXPECT_FALSE(m().Label1(262).isHidden()) << "再次测试";
    EXPECT_EQ(m().Label1(303).text(), u8("[第1遍]"));
}


// The program started in the fill-in (the stored mode): the word panels keep the word the
// lesson's opening chose, the first new word, in place of the sentence's first token.
TEST_F(FillInTest, StartedInTheFillInATestPassOfTheNewWordsLeavesItsVerdictsInTheirTokens)
{
    const auto storeMode = [](const char *mode) {
        SettingsText text = SettingsText::readSetFile();
        text.setField(SettingsField::ModeIndex, u8(mode));
        text.setField(SettingSlots::field(Slot::FillInTestMode), u8("1"));
        ASSERT_TRUE(text.saveSetFile());
    };
    ASSERT_NO_FATAL_FAILURE(startFresh([&] {
        ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(MarkedLesson)));
        storeMode("9");
    }));
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    m().activateWindow();
    // The start-up's deferred focus puts the keys into the typing box.
    ASSERT_TRUE(QTest::qWaitFor([this] { return box().hasFocus(); }, 2000));
    ASSERT_EQ(fillWord(), u8("fine")) << "the first new word, not \"I\"";
    QLabel &fine = m().lesson().panels().CurrentWordSenLabel(5);
    EXPECT_TRUE(fine.isHidden());
    EXPECT_EQ(box().x() + TypingBoxSize::textLeft(box()), fine.x()) << "the typing box lies on the blank";
    EXPECT_EQ(box().geometry().bottom(), fine.geometry().bottom());
    EXPECT_FALSE(m().lesson().panels().CurrentWordSenLabel(1).isHidden()) << "\"I\" stays shown";

    // Typed right; then "happy" misspelled at full length and mended.
    typeOnScreen(u8("fine"));
    ASSERT_TRUE(complete());
    keyOnScreen(Qt::Key_Space);
    ASSERT_EQ(fillWord(), u8("happy"));
    typeOnScreen(u8("happx"));
    EXPECT_EQ(box().selectedText(), u8("x"));
    typeOnScreen(u8("y"));
    ASSERT_TRUE(complete());
    closeBoxes();
    EXPECT_EQ(storedHistory(), u8("$050$"));

    m().close();
    form.reset();
    const QStringList records = LessonFile::split(LessonFile::read(LessonFile::location(Book, 1).path()));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(FillInRules::spellingStatus(records.at(0), 5), u8("（拼写正确）"));
    EXPECT_EQ(FillInRules::spellingStatus(records.at(1), 5), u8("（出错或查看提示）"));
    EXPECT_EQ(FillInRules::spellingStatus(records.at(0), 1), QString()) << "\"I\" is no fill word";

    // Started again in word browse, at the sentence last studied: its word is that
    // sentence's new word too.
    ASSERT_NO_FATAL_FAILURE(storeMode("6"));
    start({.show = true, .quiet = true});
    ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
    ASSERT_EQ(m().f, 2);
    EXPECT_EQ(m().words().CurrentWriteIndex, 5);
    EXPECT_EQ(m().Label1(142).text(), u8("happy"));
}

} // namespace

