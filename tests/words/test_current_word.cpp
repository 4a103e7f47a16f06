// The current word of every panel over a copy of the demo program folder, with a lesson of
// our own whose marked words are never token 1: what the learner touches (the word list's
// rows and icons, the full text, the word steps of the word panels, typing in the
// word-order dictation) makes one word current, and the card, the reading, the study
// count, the meaning test's stored verdict and the phrase split all act on that word.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "wordlist/word_list.h"
#include "words/word_data.h"
#include "words/words.h"

#include "fulltext/fulltext_labels.h"
#include "lesson_builders.h"
#include "exercises/panel_messages.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString DefaultBook = QStringLiteral("日常口语入门");

QString rec(const char *english, const char *chinese)
{
    return LessonBuilders::record(u8(english), u8(chinese));
}

// The marked words stand at token 3 or later: "morning" (sentence 1), "went"/go and "home"
// (sentence 2), the phrase "looked after" (sentence 3). The word list's rows are morning,
// go, home, look after.
QStringList lesson()
{
    return {
        rec("^Good$good$$$$$^ ^morning$morning$◆$$$$^.^", "早上好。"),
        rec("^We$we$$$$$^ ^went$go$◆$$$$^ ^home$home$◆$$$$^.^", "我们回家了。"),
        rec("^She$she$$$$$^ ^looked after$look after$◆$$$$^ ^it$it$$$$$^.^", "她照看它。"),
    };
}

class CurrentWordTest : public DemoFolderTest
{
public:
    void SetUp() override { useDemo(DemoFolder::Sound::Link); }
    void TearDown() override
    {
        closeMessages();
        DemoFolderTest::TearDown();
    }

    Form1 &startIn(StudyMode mode)
    {
        editLesson(DefaultBook, 1, [](QString &text) { text = u'*' + lesson().join(u'*') + u'*'; });
        writeFile(QStringLiteral("SETTING/lib.dll"),
                  TextCodec::encodeCp936(u8("$good[ɡʊd]adj. 好的$morning[ˈmɔːnɪŋ]n. 早上$go[ɡəʊ]v. 去$"
                                            "home[həʊm]n. 家$look after[lʊk ˈɑːftə]照看$look[lʊk]v. 看$"
                                            "after[ˈɑːftə]prep. 在…之后$we[wiː]pron. 我们$she[ʃiː]pron. 她$"
                                            "it[ɪt]pron. 它$")));
        Form1 &main = start();
        main.resize(1000, 700);
        main.show();
        Form2 &menus = main.form2();
        menus.AutoNextLesson->setChecked(false);
        if (menus.CurrentWordRead->isChecked())
            menus.CurrentWordRead->trigger(); // no cue reads the word in the fill-in
        if (!menus.WriteReadWord->isChecked())
            menus.WriteReadWord->trigger(); // the dictation shows the card of a written word
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        if (mode == StudyMode::WordOrderDictation) {
            main.exercises().WriteMode = QStringLiteral("2");
            main.setMode(mode);
            menus.modeSwitch().ModeSelect();
        } else {
            menus.modeSwitch().TabImage_Click(int(mode));
        }
        quiet();
        main.StartCount = 5; // no beginner tips over the view
        return main;
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    Words &w() { return m().words(); }
    WordList &list() { return w().wordList(); }
    StudyPanels &panels() { return m().lesson().panels(); }
    RowLabel &token(int sentence, int k) { return *FullTextLabels::sentences(m()).at(sentence - 1).at(k - 1); }
    QString surface() { return panels().SenWordLabel(w().CurrentWriteIndex).text(); }
    int studies(const QString &word)
    {
        const std::optional<WordStudyRecords::Record> r = WordStudyRecords::find(m().tallies.WordStudyData, word);
        return r ? r->count : 0;
    }
    QStringList lessonFile() const
    {
        return LessonFile::split(LessonFile::read(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook)));
    }
    // The English field's tokens of record n of the lesson file.
    QStringList storedTokens(int n) const
    {
        return RecordFields::field(lessonFile().value(n - 1), SentenceRecord::English).split(u'^', Qt::SkipEmptyParts);
    }

    static void click(QWidget &w, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = w.rect().center();
        QTest::mousePress(&w, button, {}, at);
        QTest::mouseRelease(&w, button, {}, at);
    }
    static void hover(QWidget &w)
    {
        const QPointF at(w.rect().center());
        QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }
    // A word read out: the reading step has run (Timer25(6) fired and went off).
    bool readOut() { return waitFor([this] { return !m().Timer25(6).enabled(); }, 2000); }
    using DemoFolderTest::m;
    using DemoFolderTest::waitFor;
};

struct Case
{
    const char *what;
    StudyMode mode;
    std::function<void(CurrentWordTest &)> act;
    int sentence;
    const char *word;    // the current word, the card's word and the word read
    const char *surface; // its label in the sentence row
    bool read;           // the action reads the word (and so counts it)
    bool tags;           // the word list's count tag beside the row names the word's count
    bool card = false;   // the word card shows the word
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.what;
}

const Case Cases[] = {
    {"全文浏览: the speaker icon of the row home", StudyMode::FullText,
     [](CurrentWordTest &t) { CurrentWordTest::click(t.list().WordReadImage(3)); }, 2, "home", "home", true, false},
    {"全文浏览: a click on the row go", StudyMode::FullText,
     [](CurrentWordTest &t) { CurrentWordTest::click(t.list().EnglishClickLabel(2)); }, 2, "go", "went", false, true},
    {"全文浏览: the hover read-out of 听发音点出单词和词义", StudyMode::FullText,
     [](CurrentWordTest &t) {
         t.m().form2().WordPoint(3).trigger();
         CurrentWordTest::hover(t.list().EnglishClickLabel(4));
         ASSERT_TRUE(CurrentWordTest::waitFor([&t] { return t.m().f == 3; }, 2000)) << "the hover read-out ran";
     },
     3, "look after", "looked after", true, false},
    {"全文浏览: a right click on a word of the text", StudyMode::FullText,
     [](CurrentWordTest &t) { CurrentWordTest::click(t.token(2, 5), Qt::RightButton); }, 2, "home", "home", true, false,
     true},
    {"单词浏览: 下一词", StudyMode::WordBrowse,
     [](CurrentWordTest &t) { CurrentWordTest::click(t.panels().button(QStringLiteral("VoiceModeCommand(2)"))); }, 2,
     "go", "went", true, false},
    {"句子填空: 下一词", StudyMode::SentenceFillIn,
     [](CurrentWordTest &t) { CurrentWordTest::click(t.m().exercises().fillIn().button(QStringLiteral("Command1"))); },
     2, "go", "went", false, false},
    {"单词听写: typing Good morning", StudyMode::WordOrderDictation,
     [](CurrentWordTest &t) { QTest::keyClicks(t.panels().WriteWordText(), QStringLiteral("Good morning")); }, 1,
     "morning", "morning", true, false, true},
};

class CurrentWordAction : public CurrentWordTest, public ::testing::WithParamInterface<Case>
{
};

} // namespace

TEST_P(CurrentWordAction, MakesItsWordCurrentForTheCardTheReadingAndTheCount)
{
    const Case &c = GetParam();
    Form1 &main = startIn(c.mode);
    ASSERT_NO_FATAL_FAILURE(c.act(*this));
    if (c.read) {
        EXPECT_TRUE(readOut());
    }
    quiet();
    EXPECT_EQ(main.f, c.sentence);
    EXPECT_EQ(w().CurrentWord, u8(c.word));
    EXPECT_EQ(surface(), u8(c.surface));
    EXPECT_EQ(w().CardWord, u8(c.word)) << "the word the card shows and the reading speaks";
    if (c.read || c.tags) {
        EXPECT_GE(studies(u8(c.word)), 1) << "counted";
    }
    if (c.tags) {
        EXPECT_EQ(main.Label1(170).text(), QString::number(studies(u8(c.word))));
        EXPECT_TRUE(main.Picture7(71).isVisible());
    }
    if (c.card) {
        ASSERT_TRUE(w().WordCardShown);
        WordPictureForm &card = w().wordCard();
        EXPECT_EQ(card.WordEnglishTextLabel->text(), u8(c.word));
        // The inflection row names the form met in this sentence, or is hidden.
        if (u8(c.surface).compare(u8(c.word), Qt::CaseInsensitive) == 0) {
            EXPECT_TRUE(card.Picture7(47).isHidden()) << card.Label1(169).text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, CurrentWordAction, ::testing::ValuesIn(Cases));

TEST_F(CurrentWordTest, TheCardCountsTheShownWordAndItsTipSaysSo)
{
    Form1 &main = startIn(StudyMode::FullText);
    // "morning" counted twice, then "home" once: the card shows home's own count.
    for (RowLabel *word : {&token(1, 3), &token(1, 1), &token(1, 3), &token(2, 5)}) {
        click(*word, Qt::RightButton);
        ASSERT_TRUE(readOut());
    }
    ASSERT_EQ(studies(QStringLiteral("morning")), 2);
    quiet();
    WordPictureForm &card = w().wordCard();
    ASSERT_TRUE(card.isVisible());
    ASSERT_EQ(card.WordEnglishTextLabel->text(), QStringLiteral("home"));
    const int count = studies(QStringLiteral("home"));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(card.Label6->text(), QString::number(count));
    EXPECT_GT(card.Picture1->width(), card.Label6->x() + card.Label6->width()) << "the strip holds the count";

    hover(*card.Label2); // the "*" of the card
    EXPECT_EQ(card.Label1(17).text(), u8("生词/已学习%1次").arg(count));
    EXPECT_GT(card.Label1(17).width(), 0);
    EXPECT_TRUE(card.Picture7(5).isVisible());
    EXPECT_GE(card.Picture7(5).width(), card.Label1(17).width());
    (void)main;
}

TEST_F(CurrentWordTest, TheMeaningChoiceStoresItsVerdictInTheAnsweredWordsToken)
{
    Form1 &main = startIn(StudyMode::WordBrowse);
    main.form2().WordLate(2).trigger(); // "词义选择"
    MeaningChoice &choice = main.exercises().meaningChoice();
    const auto answerRight = [&] {
        for (int k = 1; k <= 4; ++k)
            if (choice.Label5(k).isVisible() && choice.Label5(k).text() == main.Label1(144).text()) {
                QTest::mouseClick(&choice.Label5(k), Qt::LeftButton, {}, QPoint(2, 2));
                return true;
            }
        return false;
    };
    ImageButton &next = panels().button(QStringLiteral("VoiceModeCommand(2)"));
    ImageButton &previous = panels().button(QStringLiteral("VoiceModeCommand(1)"));

    click(next); // from "morning" to "go" (token 3 of sentence 2)
    quiet();
    ASSERT_EQ(w().CurrentWord, QStringLiteral("go"));
    EXPECT_EQ(main.Label1(329).text(), u8("（未测试）"));
    ASSERT_TRUE(answerRight());
    EXPECT_EQ(main.Label1(329).text(), u8("（选择正确）"));
    const QStringList stored = storedTokens(2);
    ASSERT_EQ(stored.size(), 6);
    EXPECT_EQ(stored.at(0), QStringLiteral("We$we$$$$$")) << "token 1 untouched";
    EXPECT_EQ(stored.at(2), u8("went$go$◆$$（选择正确）$$"));
    EXPECT_EQ(stored.at(4), u8("home$home$◆$$$$"));
    closeMessages();

    click(next); // "home", not answered
    quiet();
    ASSERT_EQ(w().CurrentWord, QStringLiteral("home"));
    EXPECT_EQ(main.Label1(329).text(), u8("（未测试）"));
    click(previous); // back on "go": its verdict stands
    quiet();
    ASSERT_EQ(w().CurrentWord, QStringLiteral("go"));
    EXPECT_EQ(main.Label1(329).text(), u8("（选择正确）"));
}

TEST_F(CurrentWordTest, SplittingSplitsTheCurrentPhraseAndSaysWhenItCannot)
{
    Form1 &main = startIn(StudyMode::FullText);
    Form2 &menus = main.form2();

    // A word that is no phrase: nothing is written, and the message says why.
    click(token(2, 5), Qt::RightButton); // "home"
    quiet();
    const QStringList before = lessonFile();
    w().WordMoreSet();
    menus.WordMenu->hide();
    EXPECT_FALSE(menus.CutThisWord->isVisible());
    menus.CutThisWord->trigger();
    EXPECT_EQ(lessonFile(), before);
    const QStringList refused = openMessages();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_NE(refused.at(0), u8("词组拆分完毕"));
    EXPECT_TRUE(refused.at(0).contains(QStringLiteral("home"))) << refused.at(0).toStdString();
    closeMessages();

    // A left click on the phrase makes it current; its card's menu splits it.
    click(token(3, 3), Qt::RightButton);
    quiet();
    click(token(1, 3)); // a left click elsewhere moves the current word away ...
    quiet();
    click(token(3, 3)); // ... and a left click on the phrase brings it back
    quiet();
    ASSERT_EQ(w().CurrentWord, QStringLiteral("look after"));
    w().WordMoreSet();
    menus.WordMenu->hide();
    menus.CutThisWord->trigger();
    EXPECT_EQ(openMessages(), QStringList{u8("词组拆分完毕")});
    EXPECT_EQ(storedTokens(3).mid(2, 3), (QStringList{"looked$look$$$$$", " ", "after$after$$$$$"}));
    EXPECT_EQ(storedTokens(2), (QStringList{"We$we$$$$$", " ", u8("went$go$◆$$$$"), " ", u8("home$home$◆$$$$"), "."}));
}

TEST_F(CurrentWordTest, ASplitWhoseSaveFailsChangesNothingAndSaysSo)
{
    Form1 &main = startIn(StudyMode::FullText);
    Form2 &menus = main.form2();
    click(token(3, 3)); // "looked after"
    quiet();
    ASSERT_EQ(w().CurrentWord, QStringLiteral("look after"));
    const QString record = main.BasicLabel.record(3);
    // A folder where the lesson file was: the lesson cannot be written.
    const QString path = QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));

    w().WordMoreSet();
    menus.WordMenu->hide();
    menus.CutThisWord->trigger();
    const QStringList told = openMessages();
    EXPECT_FALSE(told.contains(u8("词组拆分完毕")));
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const QString &t) {
        return t.contains(u8("没有拆分")) && t.contains(QStringLiteral("looked after"));
    })) << told.join(u'|').toStdString();
    // The lesson stays as it was, open as it was: the phrase is one token and the current word.
    EXPECT_EQ(main.BasicLabel.record(3), record);
    EXPECT_EQ(main.lesson().LessonData.count(QStringLiteral("looked after$look after$")), 1);
    EXPECT_EQ(w().CurrentWord, QStringLiteral("look after"));
    EXPECT_EQ(token(3, 3).text(), QStringLiteral("looked after"));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(CurrentWordTest, TheListMenuActsOnThePressedRowsWord)
{
    Form1 &main = startIn(StudyMode::FullText);
    Form2 &menus = main.form2();
    WordList &l = list();
    // The row's menu icon: a right press and release pops "单词列表" for the row's word.
    QTest::mousePress(&l.WordAddImage(4), Qt::RightButton, {}, l.WordAddImage(4).rect().center());
    QTest::mouseRelease(&l.WordAddImage(4), Qt::RightButton, {}, l.WordAddImage(4).rect().center());
    quiet();
    menus.WordListSet->hide();
    ASSERT_EQ(w().CurrentWord, QStringLiteral("look after"));
    EXPECT_EQ(surface(), QStringLiteral("looked after"));
    EXPECT_TRUE(menus.LookWordFind->isVisible());
    EXPECT_EQ(main.Label1(142).text(), QStringLiteral("look after")) << "the word 网络查词 looks up";
    menus.LookWordFind->trigger(); // "词组单词解释"
    quiet();
    WordPictureForm &card = w().wordCard();
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(card.WordEnglishTextLabel->text(), QStringLiteral("look after"));
    EXPECT_EQ(card.Label1(153).text(), QStringLiteral("look"));
    EXPECT_EQ(card.Label1(158).text(), QStringLiteral("after"));
}

TEST_F(CurrentWordTest, AFailedDictionaryWriteIsTold)
{
    startIn(StudyMode::FullText);
    closeMessages();
    // The dictionary's place is taken by a folder: the write cannot replace it.
    const QString lib = home + QStringLiteral("/SETTING/lib.dll");
    ASSERT_TRUE(QFile::remove(lib));
    ASSERT_TRUE(QDir().mkpath(lib + QStringLiteral("/x")));
    w().SaveWordData();
    const QStringList told = openMessages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).contains(QStringLiteral("lib.dll"))) << told.at(0).toStdString();
    closeMessages();
    w().SaveWordData(); // still failing: told once
    EXPECT_TRUE(openMessages().isEmpty());
    ASSERT_TRUE(QDir(lib).removeRecursively());
    w().SaveWordData();
    EXPECT_TRUE(QFileInfo(lib).isFile());
    EXPECT_TRUE(openMessages().isEmpty());
}
