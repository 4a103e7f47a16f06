// The word-level tag strip Form26, the new-word mark toggle and phrase splitting on the
// main window over a copy of the demo folder with level lists of our own.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/media_engine.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "wordlist/word_list.h"
#include "words/form26.h"
#include "words/words.h"

#include "file_size_limit.h"
#include "playback/repeat_loop_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QTest>

#include <utility>

// Failure messages show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString Book = QStringLiteral("日常口语入门");

// Sentence 1: "good" five stars and 初中, "morning" a marked three-star word without a
// grade, "tom" in no list, "ship" a marked word with only a grade, then a phrase.
const QString Sentence1 = QStringLiteral("^Good$good$$$$$^ ^morning$morning$◆$$$$^ ^Tom$tom$$$$$^ ^ship$ship$◆$$$$^ "
                                         "^look at$look at$$$$$^.^#早上好。#0.3#0.7#");
const QString Sentence2 = QStringLiteral("^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好。#1.0#1.4#");

class LevelStripTest : public DemoFolderTest
{
protected:
    void SetUp() override
    {
        DemoFolderTest::SetUp();
        writeFile(QStringLiteral("SETTING/Level/5.dat"), TextCodec::encodeCp936(QStringLiteral("$good$")));
        writeFile(QStringLiteral("SETTING/Level/3.dat"), TextCodec::encodeCp936(QStringLiteral("$morning$")));
        writeFile(QStringLiteral("SETTING/Level/S1.dat"), TextCodec::encodeCp936(QStringLiteral("$good$")));
        writeFile(QStringLiteral("SETTING/Level/S4.dat"), TextCodec::encodeCp936(QStringLiteral("$ship$")));
        editLesson(Book, 1, [](QString &text) { text = u'*' + Sentence1 + u'*' + Sentence2 + u'*'; });
    }

    Form1 &startOn(StudyMode mode)
    {
        Form1 &main = start();
        main.resize(1000, 700);
        main.show();
        main.setMode(mode);
        main.form2().modeSwitch().ModeSelect();
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        return main;
    }

    Form26 &strip() { return *m().words().levelStrip(); }
    int r(double twips) { return m().tw(twips * m().DpiRatio); }
    static int right(const QWidget &w) { return w.x() + w.width(); }

    // Word token k of sentence 1 made current and shown on the strip as the exercises do it.
    void showToken(int k)
    {
        Words &words = m().words();
        words.lookUpToken(k);
        words.SetWordLevel();
        words.WordStudyAdd();
        words.SetLevelPicture();
    }

    // The English field of each record of the lesson file (the study marks the save adds
    // to the other fields play no part here).
    QStringList lessonFile() const
    {
        QStringList english;
        for (const QString &record : LessonFile::split(LessonFile::read(QStringLiteral("%1/Book/%2/1.dat").arg(home, Book))))
            english << RecordFields::field(record, SentenceRecord::English);
        return english;
    }
    static QString englishOf(const QString &record) { return RecordFields::field(record, SentenceRecord::English); }

    static QMessageBox *shownMessage()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                return box;
        return nullptr;
    }
};

TEST_F(LevelStripTest, TheStripShowsLevelGradeAndCountOfTheWord)
{
    startOn(StudyMode::WordOrderDictation);
    m().words().WordPassNum = 10;
    const struct {
        int token;
        const char *level;
        const char *grade;
        bool counted; // the count box is open: the token carries the new-word mark
    } rows[] = {
        {1, "五星", "/初中", false},
        {3, "三星", "", true},
        {5, "", "无分级", false},
        {7, "", "六级", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.token);
        showToken(row.token);
        const Form26 &s = strip();
        EXPECT_EQ(s.Label2->text(), QString::fromUtf8(row.level));
        EXPECT_EQ(s.Label1_274->text(), QString::fromUtf8(row.grade));
        if (!*row.level)
            EXPECT_EQ(s.Picture7_66->x(), r(30)) << "without a level the grade starts 30 from the left";
        else if (!*row.grade)
            EXPECT_EQ(s.Picture7_66->width(), r(15)) << "a level without a grade: an empty grade box";
        else
            EXPECT_EQ(s.Picture7_66->x(), right(*s.Label2));
        if (row.counted) {
            EXPECT_EQ(s.Label1_163->text(), QStringLiteral("1"));
            EXPECT_TRUE(s.Label1_168->isHidden()) << "not mastered yet";
            EXPECT_EQ(s.Picture7_58->width(), right(*s.Label1_163) + r(60));
        } else {
            EXPECT_EQ(s.Picture7_58->width(), r(15)) << "a word without the mark shows no count";
        }
        EXPECT_EQ(s.width(), right(*s.Picture7_58) + r(30));
        EXPECT_EQ(s.Shape1->geometry(), s.rect());
    }
    // Each word counted once, in the records and today's list.
    EXPECT_EQ(m().tallies.WordStudyData2, QStringLiteral("*good*morning*tom*ship*"));
    EXPECT_TRUE(m().tallies.WordStudyData.contains(QStringLiteral("*ship$1$◆$")));
}

TEST_F(LevelStripTest, TheLevelPictureShowsWhereverTheWordIsGraded)
{
    Form1 &main = startOn(StudyMode::WordBrowse);
    auto *browse = qobject_cast<QLabel *>(main.lesson().panels().control(StudyMode::WordBrowse, QStringLiteral("IconImage(64)")));
    ASSERT_NE(browse, nullptr);
    const QLabel *pictures[] = {browse, &main.lesson().opener().IconImage(66), main.exercises().hints().IconImage68,
                                strip().IconImage68};
    showToken(1); // "good", five stars
    for (const QLabel *picture : pictures) {
        SCOPED_TRACE(picture->objectName().toStdString());
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_EQ(picture->size(), picture->pixmap().size());
    }
    EXPECT_FALSE(browse->isHidden());
    EXPECT_EQ(main.lesson().opener().IconImage(66).parentWidget(), main.lesson().panels().CurrentWordModePicture)
        << "the fill-in's picture stands in its own panel";
    showToken(5); // "tom", in no list
    for (const QLabel *picture : pictures)
        EXPECT_TRUE(picture->pixmap().isNull()) << picture->objectName().toStdString();
    EXPECT_TRUE(browse->isHidden());
}

// The star strip word browse shows explains the five levels when pressed, pausing the
// sentence, and names the word's level in a tip under it when the pointer is over it.
TEST_F(LevelStripTest, TheWordBrowseStarsExplainAndNameTheLevel)
{
    Form1 &main = startOn(StudyMode::WordBrowse);
    auto *star = qobject_cast<QLabel *>(main.lesson().panels().control(StudyMode::WordBrowse, QStringLiteral("IconImage(64)")));
    ASSERT_NE(star, nullptr);
    showToken(1); // "good", five stars
    ASSERT_TRUE(star->isVisible());
    EXPECT_EQ(star->cursor().shape(), Qt::PointingHandCursor);

    // Hover: the tip under the strip, in the panel, with the level's whole name in it.
    QTest::mouseMove(star, star->rect().center());
    QWidget &tip = main.Picture7(60);
    QLabel &name = main.Label1(265);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.parentWidget(), main.lesson().panels().VoiceModePicture);
    EXPECT_EQ(name.text(), QStringLiteral("五星级高频词"));
    EXPECT_EQ(name.parentWidget(), &tip);
    EXPECT_GE(name.width(), name.fontMetrics().horizontalAdvance(name.text()));
    EXPECT_TRUE(tip.rect().contains(name.geometry())) << "the name stands whole in its tip";
    EXPECT_EQ(tip.x(), star->x());
    EXPECT_EQ(tip.y(), star->y() + star->height() + r(30));

    // Press: the card goes, the sentence pauses and the five levels are explained.
    main.playback().SenPlaySound();
    QTest::mousePress(star, Qt::LeftButton, {}, star->rect().center());
    QMessageBox *box = shownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_EQ(box->text(), QStringLiteral("软件根据权威的墨岚英语词典高频词汇和分级方法，科学选取英语常用词汇14000余个，按词频分级排列为五级，"
                                          "其中五星级、四星级、三星级高频和中频词（共3000余个）需重点记忆。"));
    EXPECT_NE(main.playback().lessonPlayer().playState(), MediaEngine::PlayState::Playing);
    EXPECT_FALSE(main.words().WordCardShown);
    box->close();
    QTest::mouseRelease(star, Qt::LeftButton, {}, star->rect().center());
}

// The word list's frequency tag holds the level's stars, and pressing them explains the
// five levels as the other star strips do.
TEST_F(LevelStripTest, TheWordListLevelTagShowsTheStarsAndExplainsThem)
{
    Form1 &main = startOn(StudyMode::SentenceStudy);
    main.form2().modeSwitch().TabImage_Click(1);
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    WordList &list = main.words().wordList();
    ASSERT_GE(list.WordListCount, 1);
    ASSERT_EQ(list.WordEnglishLabel(1).caption(), QStringLiteral("morning"));
    RowLabel &row = list.EnglishClickLabel(1);
    QTest::mousePress(&row, Qt::LeftButton, {}, row.rect().center());
    QTest::mouseRelease(&row, Qt::LeftButton, {}, row.rect().center());
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();

    // "morning" has three stars: the tag names the level and shows its stars after it.
    QWidget &tag = main.Picture7(61);
    QLabel &level = main.Label1(270);
    QLabel &stars = main.lesson().opener().IconImage(67);
    ASSERT_TRUE(tag.isVisible());
    EXPECT_EQ(level.text(), QStringLiteral("三星级中频词"));
    EXPECT_EQ(stars.parentWidget(), &tag);
    ASSERT_TRUE(stars.isVisible());
    EXPECT_FALSE(stars.pixmap().isNull());
    EXPECT_GE(stars.x(), level.x() + level.width()) << "the stars stand after the name";
    EXPECT_TRUE(tag.rect().contains(stars.geometry())) << "and inside the tag";
    EXPECT_TRUE(tag.rect().contains(level.geometry()));

    QTest::mousePress(&stars, Qt::LeftButton, {}, stars.rect().center());
    QMessageBox *box = shownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("软件根据权威的墨岚英语词典高频词汇和分级方法")));
    box->close();
    QTest::mouseRelease(&stars, Qt::LeftButton, {}, stars.rect().center());
}

TEST_F(LevelStripTest, WithYaHeiTheLabelsButTheStarSitHigher)
{
    Form1 &main = startOn(StudyMode::WordOrderDictation);
    main.WinOrder = 0;
    const Form26 designed(main);
    main.WinOrder = 1;
    const Form26 yahei(main);
    const int up = r(30);
    const std::pair<const QLabel *, const QLabel *> labels[] = {{designed.Label2, yahei.Label2},
                                                                {designed.Label1_274, yahei.Label1_274},
                                                                {designed.Label1_163, yahei.Label1_163},
                                                                {designed.Label1_168, yahei.Label1_168}};
    for (const auto &[plain, moved] : labels) {
        EXPECT_EQ(moved->y(), plain->y() - up) << plain->objectName().toStdString();
        EXPECT_EQ(moved->font().family(), QStringLiteral("微软雅黑"));
    }
    EXPECT_EQ(yahei.Label1_169->y(), designed.Label1_169->y()) << "the \"*\" keeps its place";
}

TEST_F(LevelStripTest, AMasteredNewWordShowsTheTick)
{
    startOn(StudyMode::WordOrderDictation);
    Words &words = m().words();
    words.WordPassNum = 2;
    showToken(3);
    showToken(1);
    showToken(3); // the second study of "morning"
    EXPECT_EQ(strip().Label1_163->text(), QStringLiteral("2"));
    EXPECT_FALSE(strip().Label1_168->isHidden());
    EXPECT_EQ(strip().Picture7_58->width(), right(*strip().Label1_168) + r(60));
    EXPECT_TRUE(words.MasteredMarkShown);
    EXPECT_EQ(words.WordCardCount, QStringLiteral("2"));
}

TEST_F(LevelStripTest, TheDictationShowsTheStripAndAClickHidesIt)
{
    startOn(StudyMode::WordOrderDictation);
    Exercises &ex = m().exercises();
    m().Slots.setTM(Slot::DictationWordLevel, QStringLiteral("1"));
    m().form2().modeSwitch().ModeSelect(); // entering the dictation arms the tip of its first word
    ASSERT_TRUE(waitFor([&] { return strip().isVisible(); }, 2000));
    EXPECT_TRUE(ex.Form26Shown);
    EXPECT_EQ(strip().Label2->text(), QStringLiteral("五星")) << "the first word, \"Good\"";
    EXPECT_EQ(strip().Label1_274->text(), QStringLiteral("/初中"));
    // It stands just above the typing box and leaves the box clear; over the first word it
    // moves right past the study count on the panel's top line, which it covered.
    const QLineEdit &box = *m().lesson().panels().WriteWordText();
    const QRect boxOnScreen(box.mapToGlobal(QPoint(0, 0)), box.size());
    const QLabel &count = *m().lesson().panels().label(StudyMode::WordOrderDictation, QStringLiteral("StudyCount"));
    ASSERT_TRUE(count.isVisible());
    const QRect countOnScreen(count.mapToGlobal(QPoint(0, 0)), count.size());
    EXPECT_EQ(strip().frameGeometry().bottom() + 1, boxOnScreen.top());
    EXPECT_GE(strip().x(), boxOnScreen.left());
    EXPECT_FALSE(strip().frameGeometry().intersects(boxOnScreen));
    EXPECT_FALSE(strip().frameGeometry().intersects(countOnScreen)) << "the study count stays in sight";

    QTest::mouseClick(strip().Label1_274, Qt::LeftButton);
    EXPECT_FALSE(strip().isVisible());
    EXPECT_FALSE(ex.Form26Shown) << "the flag reads the window";

    // A mode switch hides it as well.
    ex.Form26Shown = true;
    EXPECT_TRUE(strip().isVisible());
    m().setMode(StudyMode::SentenceStudy);
    m().form2().modeSwitch().ModeSelect();
    EXPECT_FALSE(strip().isVisible());
}

TEST_F(LevelStripTest, CtrlRightClickTogglesTheMarkOfThatOccurrence)
{
    Form1 &main = startOn(StudyMode::SentenceStudy);
    QLabel &good = main.lesson().panels().SenWordLabel(1);
    ASSERT_EQ(good.text(), QStringLiteral("Good"));
    const QColor plain = main.lesson().panels().SenWordLabel(0).palette().color(QPalette::WindowText);
    const QStringList before = lessonFile();

    const auto ctrlRightClick = [&] {
        QTest::keyPress(&main, Qt::Key_Control);
        QTest::mousePress(&good, Qt::RightButton, {}, good.rect().center());
        QTest::mouseRelease(&good, Qt::RightButton, {}, good.rect().center());
        QTest::keyRelease(&main, Qt::Key_Control);
    };
    ctrlRightClick();
    EXPECT_EQ(lessonFile().value(0), englishOf(Sentence1).replace(QStringLiteral("^Good$good$$"), QStringLiteral("^Good$good$◆$")));
    EXPECT_EQ(lessonFile().value(1), englishOf(Sentence2)) << "the same word in another sentence keeps its state";
    EXPECT_NE(good.palette().color(QPalette::WindowText), plain);

    // Without Ctrl nothing changes; with it again the file is as it was.
    QTest::mousePress(&good, Qt::RightButton, {}, good.rect().center());
    QTest::mouseRelease(&good, Qt::RightButton, {}, good.rect().center());
    EXPECT_NE(lessonFile(), before);
    ctrlRightClick();
    EXPECT_EQ(lessonFile(), before);
    EXPECT_EQ(good.palette().color(QPalette::WindowText), plain);
}

// A mark that cannot be saved is not made: the lesson, its file and the word's colour
// stay as they were, and the learner is told why.
TEST_F(LevelStripTest, AMarkThatCannotBeSavedIsNotMade)
{
    Form1 &main = startOn(StudyMode::SentenceStudy);
    QLabel &good = main.lesson().panels().SenWordLabel(1);
    const QColor plain = good.palette().color(QPalette::WindowText);
    const QStringList before = lessonFile();
    const QString english = englishOf(main.BasicLabel.record(1));
    QStringList told;
    {
        const FileSizeLimit full(64);
        ASSERT_TRUE(full.set());
        QTest::keyPress(&main, Qt::Key_Control);
        QTest::mousePress(&good, Qt::RightButton, {}, good.rect().center());
        QTest::mouseRelease(&good, Qt::RightButton, {}, good.rect().center());
        QTest::keyRelease(&main, Qt::Key_Control);
        QTest::qWait(20);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                told << box->text();
                box->close();
            }
    }
    EXPECT_EQ(lessonFile(), before);
    EXPECT_EQ(englishOf(main.BasicLabel.record(1)), english) << "no mark in memory either";
    EXPECT_EQ(good.palette().color(QPalette::WindowText), plain);
    EXPECT_TRUE(told.contains(QStringLiteral("课文文件无法保存，“Good”没有标为生词：Book\\%1\\1.dat").arg(Book)))
        << told.join(u'|').toStdString();
}

TEST_F(LevelStripTest, SplittingAPhraseFromTheWordMenu)
{
    Form1 &main = startOn(StudyMode::SentenceStudy);
    Words &words = main.words();
    const int phrase = 9;
    ASSERT_EQ(main.lesson().panels().SenWordLabel(phrase).text(), QStringLiteral("look at"));
    words.lookUpToken(phrase);
    words.setCurrentWord(phrase);
    words.CardPart[0] = QStringLiteral("look");
    words.CardPart[1] = QStringLiteral("at");
    main.form2().CutThisWord->trigger();

    EXPECT_EQ(lessonFile().value(0), englishOf(Sentence1).replace(QStringLiteral("^look at$look at$$$$$^"),
                                                                 QStringLiteral("^look$look$$$$$^ ^at$at$$$$$^")));
    QMessageBox *box = shownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("词组拆分完毕"));
    box->close();
    EXPECT_EQ(words.WordCutPos1, 5);
    EXPECT_EQ(words.WordCutPos2, 0);
}

TEST_F(LevelStripTest, GradeAndStarMessages)
{
    Form1 &main = startOn(StudyMode::SentenceStudy);
    Words &words = main.words();
    words.CurrentWordLevel = QStringLiteral("雅思");
    words.msl();
    QMessageBox *box = shownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("当前单词为雅思词汇（词汇量7000-8000）"));
    box->close();

    words.CurrentWordLevel.clear(); // a grade tag without a grade
    words.msl();
    EXPECT_EQ(shownMessage(), nullptr);

    main.playback().SenPlaySound();
    words.skl();
    box = shownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("软件根据权威的墨岚英语词典")));
    EXPECT_NE(main.playback().lessonPlayer().playState(), MediaEngine::PlayState::Playing)
        << "the sentence does not go on behind the message";
    box->close();
}

} // namespace
