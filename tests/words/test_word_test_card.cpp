// The word test card of word browse over a copy of the demo program folder, with two words
// of the first lesson marked as new words: the card's fields in each view chosen from the
// settings menu, the hidden meaning uncovered by a click, the meaning question, the view
// kept across a restart, and the button row and the translation line clicked with the mouse.
#include "demo_form.h"

#include "data/lesson_file.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "platform/vb_timer.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTest>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = u8("日常口语入门");

class WordTestCardTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // With the lesson sound, so that no notice of a missing sound stands open.
        useDemo(DemoFolder::Sound::Link);
        // Lesson 1 without the demo's own marks: the tests mark their words.
        DemoFolder::unmarkLesson(Book, 1);
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w))
                box->close();
        DemoFormTest::TearDown();
    }

    // Lesson 1 with `from` replaced by `to` in its text, before the window starts.
    void editLesson(const char *from, const char *to)
    {
        ProgramFolder::setRoot(home);
        const QString path = LessonFile::location(Book, 1).path();
        bool ok = false;
        QString text = LessonFile::read(path, &ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(text.contains(u8(from))) << from;
        text.replace(text.indexOf(u8(from)), u8(from).size(), u8(to));
        ASSERT_TRUE(LessonFile::save(path, text));
    }

    // "Good" of sentence 1 and "teacher" of sentence 8 are the lesson's new words.
    void markTwoWords(const char *good = "^Good$good$◆$")
    {
        ASSERT_NO_FATAL_FAILURE(editLesson("^Good$good$$", good));
        ASSERT_NO_FATAL_FAILURE(editLesson("^teacher$teacher$$", "^teacher$teacher$◆$"));
    }

    // The window started in word browse on sentence `f`, its first new word presented.
    void startInWordBrowse(int f = 1)
    {
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().CurrentBook, Book);
        m().setMode(StudyMode::WordBrowse);
        m().form2().modeSwitch().ModeSelect();
        present(f);
    }

    void present(int f)
    {
        m().setSentence(f);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        w().ChosenWordIndex = 0;
        w().GetWord();
        w().WordView();
    }

    void chooseView(int item) { m().form2().WordLate(item).trigger(); }

    Words &w() { return m().words(); }
    StudyPanels &panels() { return m().lesson().panels(); }
    MeaningChoice &mc() { return m().exercises().meaningChoice(); }
    QLabel &label(int n) { return m().Label1(n); }
    QWidget &box() { return *panels().control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5")); }
    QLabel &translation() { return *panels().VoiceChineseTextLabel(); }
    ImageButton &button(const char *name) { return panels().button(QString::fromLatin1(name)); }
    static QColor textColour(const QLabel &l) { return l.palette().color(QPalette::WindowText); }
    void click(QWidget &widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(3, 3)); }
};

TEST_F(WordTestCardTest, TheCardShowsTheWordInEachView)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    const QString meaning = u8("adj. 好的");
    QWidget &choicePanel = mc().SelectModePicture();

    chooseView(0);
    w().WordView();
    EXPECT_EQ(m().speech().ViewIndex, QStringLiteral("1"));
    EXPECT_EQ(label(142).text(), QStringLiteral("good"));
    EXPECT_EQ(label(320).text(), QStringLiteral("good"));
    EXPECT_EQ(label(143).text(), u8("[ɡʊd]"));
    EXPECT_EQ(label(144).text(), meaning);
    EXPECT_EQ(textColour(label(144)), QColor(Qt::black));
    EXPECT_EQ(label(147).text(), QStringLiteral("1 / 2"));
    EXPECT_EQ(label(150).text(), u8("生词"));
    EXPECT_TRUE(label(142).isVisible());
    EXPECT_TRUE(box().isVisible());
    EXPECT_TRUE(translation().isVisible());
    EXPECT_FALSE(label(151).isVisible());
    EXPECT_FALSE(choicePanel.isVisible());
    // The read-word icon stands right of the headword.
    const QLabel &read = m().lesson().opener().IconImage(33);
    EXPECT_TRUE(read.isVisible());
    EXPECT_GT(read.x(), label(142).x() + label(142).width());

    // "点出词义": as many marks as the meaning has characters, in the cover colour.
    chooseView(1);
    w().WordView();
    EXPECT_EQ(m().speech().ViewIndex, QStringLiteral("2"));
    EXPECT_EQ(label(144).text(), QString(meaning.size(), u'■'));
    EXPECT_EQ(w().MeaningMask, label(144).text());
    EXPECT_EQ(textColour(label(144)), label(221).palette().color(QPalette::Window));
    EXPECT_FALSE(box().isVisible());
    EXPECT_FALSE(translation().isVisible());
    EXPECT_TRUE(label(151).isVisible());
    EXPECT_FALSE(choicePanel.isVisible());
    // A click uncovers the meaning and the dictionary entry, a second covers them again.
    click(label(144));
    EXPECT_EQ(label(144).text(), meaning);
    EXPECT_EQ(textColour(label(144)), QColor(Qt::black));
    EXPECT_TRUE(box().isVisible());
    click(label(144));
    EXPECT_EQ(label(144).text(), w().MeaningMask);
    EXPECT_FALSE(box().isVisible());

    // "词义选择": the question over the card, the meaning left as the card wrote it.
    chooseView(2);
    w().WordView();
    EXPECT_EQ(m().speech().ViewIndex, QStringLiteral("3"));
    EXPECT_TRUE(choicePanel.isVisible());
    EXPECT_TRUE(w().SelectModePictureVisible);
    EXPECT_EQ(label(144).text(), meaning);
    // The question covers the meaning, so the answer cannot be read beside the options.
    EXPECT_TRUE(choicePanel.geometry().contains(label(144).geometry()));
    EXPECT_TRUE(choicePanel.autoFillBackground());
    EXPECT_FALSE(m().Picture7(82).isVisible()) << "a new word is a test word";
}

TEST_F(WordTestCardTest, AWordThatIsNoNewWordIsTheProgramsOrTheLearnersPick)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse(2));
    chooseView(2);
    // Sentence 2 has no new word: the program picks its widest word.
    w().WordView();
    EXPECT_EQ(label(150).text(), u8("系统指定"));
    EXPECT_TRUE(m().Picture7(82).isVisible()) << "the banner of a word that is not tested";
    // A word the learner clicked.
    w().ChosenWordIndex = 1;
    w().GetWord();
    w().WordView();
    EXPECT_EQ(label(142).text(), QStringLiteral("good"));
    EXPECT_EQ(label(150).text(), u8("用户指定"));
}

TEST_F(WordTestCardTest, TheRightOptionComesFromTheLookUpThatGivesTheAnswer)
{
    // The token's headword differs in letter case from the dictionary's "good".
    ASSERT_NO_FATAL_FAILURE(markTwoWords("^Good$Good$◆$"));
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    chooseView(2);
    w().WordView();
    EXPECT_EQ(label(144).text(), u8("adj. 好的"));
    int right = 0;
    QSet<QString> texts;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(mc().Label5(k).isVisible()) << k;
        texts << mc().Label5(k).text();
        if (mc().Label5(k).text() == label(144).text())
            right = k;
    }
    EXPECT_EQ(texts.size(), 4);
    ASSERT_EQ(right, 1);
    click(mc().Label5(right));
    EXPECT_EQ(label(329).text(), u8("（选择正确）"));
}

TEST_F(WordTestCardTest, WithFewerEntriesThanOptionsTheMissingOptionsAreHidden)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    writeFile(QStringLiteral("SETTING/lib.dll"),
              TextCodec::encodeCp936(u8("$good[ɡʊd]adj. 好的$morning[ˈmɔːnɪŋ]n. 早晨$")));
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    chooseView(2);
    w().WordView();
    EXPECT_EQ(mc().Label5(1).text(), u8("adj. 好的"));
    EXPECT_EQ(mc().Label5(2).text(), u8("n. 早晨"));
    for (int k : {1, 2}) {
        EXPECT_TRUE(mc().Label5(k).isVisible()) << k;
        EXPECT_TRUE(mc().Image4(k).isVisible()) << k;
    }
    for (int k : {3, 4}) {
        EXPECT_FALSE(mc().Label5(k).isVisible()) << k;
        EXPECT_FALSE(mc().Image4(k).isVisible()) << k;
    }
}

TEST_F(WordTestCardTest, TheViewIsKeptAcrossARestartAndTrimsTheSettingsMenu)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    struct Case
    {
        int item;
        bool choice;
    };
    for (const Case c : {Case{2, true}, Case{1, false}, Case{0, false}}) {
        ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
        chooseView(c.item);
        m().SetDat();
        start({.show = true, .quiet = true});
        Form2 &menus = m().form2();
        EXPECT_EQ(m().speech().ViewIndex, QString::number(c.item + 1)) << c.item;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menus.WordLate(i).isChecked(), i == c.item) << c.item << " " << i;
        EXPECT_EQ(bool(w().SelectModePictureVisible), c.choice) << c.item;
        EXPECT_EQ(menus.SelectPlayMode(3).isVisible(), c.choice) << c.item;
        for (QAction *item : {menus.RecordModeRead, menus.RecordPlayRate, menus.WordToolColor, &menus.SelectPlayMode(1)})
            EXPECT_EQ(item->isVisible(), !c.choice) << c.item << " " << item->text().toStdString();
        EXPECT_TRUE(menus.WordReadNum->isVisible());
    }
}

TEST_F(WordTestCardTest, BackToTheBrowseViewFromTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    chooseView(2);
    w().WordFindView();
    Form2 &menus = m().form2();
    EXPECT_EQ(m().speech().ViewIndex, QStringLiteral("1"));
    EXPECT_TRUE(menus.WordLate(0).isChecked());
    EXPECT_FALSE(menus.WordLate(2).isChecked());
    EXPECT_FALSE(w().SelectModePictureVisible);
    EXPECT_FALSE(menus.SelectPlayMode(3).isVisible());
    EXPECT_TRUE(menus.RecordModeRead->isVisible());
    EXPECT_EQ(label(144).text(), w().WordChineseText);
    EXPECT_TRUE(translation().isVisible());
}

TEST_F(WordTestCardTest, TheButtonRowStepsReadsAndPlays)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    chooseView(0);
    ImageButton &previous = button("VoiceModeCommand(1)");
    ImageButton &next = button("VoiceModeCommand(2)");
    ImageButton &end = button("VoiceModeCommand(0)");
    ImageButton &inert = button("Command7(4)");
    for (ImageButton *b : {&previous, &next, &end, &inert, &button("VoiceModeCommand(4)"), &button("VoiceModeCommand(6)")})
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    w().SetCurrentNext();
    // The row stays along the top of the panel when the window grows.
    m().resize(m().width() + 200, m().height() + 300);
    m().chrome().layout().WinMax();
    EXPECT_LT(next.y() + next.height(), label(142).y());

    // At the first new word "上一词" gives way to its inert stand-in, which says so.
    EXPECT_FALSE(previous.isVisible());
    ASSERT_TRUE(inert.isVisible());
    click(inert);
    EXPECT_TRUE(m().Picture7(19).isVisible());
    EXPECT_TRUE(m().Timer25(4).enabled());

    // "下一词" goes to "teacher" of sentence 8, the last new word, where the end button
    // stands in front of it.
    ASSERT_TRUE(next.isVisible() && next.isEnabled());
    click(next);
    EXPECT_EQ(m().f, 8);
    EXPECT_EQ(w().TokenHeadword, QStringLiteral("teacher"));
    EXPECT_EQ(m().Label1(49).text(), QStringLiteral("2 / 2"));
    EXPECT_FALSE(next.isEnabled());
    EXPECT_TRUE(end.isVisible());
    EXPECT_TRUE(previous.isVisible() && previous.isEnabled());

    // "上一词" goes back and refreshes the card.
    click(previous);
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(label(142).text(), QStringLiteral("good"));
    EXPECT_EQ(label(147).text(), QStringLiteral("1 / 2"));

    // "读词" asks for the word to be spoken, "读句" plays the sentence on request.
    m().Timer25(6).setEnabled(false);
    click(button("VoiceModeCommand(4)"));
    EXPECT_TRUE(m().Timer25(6).enabled());
    m().NoteReadSen = false;
    click(button("VoiceModeCommand(6)"));
    EXPECT_TRUE(m().NoteReadSen);
    EXPECT_TRUE(m().playback().PickReadSen);
    EXPECT_TRUE(m().playback().ReadTimer.enabled());
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
}

TEST_F(WordTestCardTest, TheTranslationAndItsPlaceholderSwapOnClicks)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    chooseView(0);
    w().WordView();
    ASSERT_TRUE(translation().isVisible());
    click(translation());
    EXPECT_FALSE(translation().isVisible());
    EXPECT_TRUE(label(151).isVisible());
    click(label(151));
    EXPECT_TRUE(translation().isVisible());
    EXPECT_FALSE(label(151).isVisible());
    // The next word in "点出词义" hides it again.
    chooseView(1);
    w().WordView();
    EXPECT_FALSE(translation().isVisible());
    EXPECT_TRUE(label(151).isVisible());
}

} // namespace

namespace {

TEST_F(WordTestCardTest, AutomaticSteppingWarnsWhereTheCoveredMeaningCannotBeUncovered)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    Form2 &menus = m().form2();
    const QString tooQuick = u8("自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间");
    const QString noSentence = u8("自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次");
    // The texts of the boxes on screen (in no particular order), the boxes closed.
    const auto messages = [] {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                texts << box->text();
                box->close();
            }
        texts.sort();
        return texts;
    };
    menus.WordReadNumSet(0).trigger();   // "1次"
    menus.WordIntTimeSet(0).trigger();   // "无间隔"
    menus.RecordModeReadSet(0).trigger(); // "不朗读"
    messages();

    // In the browse view nothing is covered: no warning.
    chooseView(0);
    menus.RecordModeSet(1).trigger();
    EXPECT_TRUE(w().WordAutoMode);
    EXPECT_TRUE(menus.RecordModeSet(1).isChecked());
    EXPECT_FALSE(menus.RecordModeSet(0).isChecked());
    EXPECT_EQ(messages(), QStringList{});

    // "点出词义" chosen while stepping by itself, and stepping by itself chosen in it.
    chooseView(1);
    QStringList both{tooQuick, noSentence};
    both.sort();
    EXPECT_EQ(messages(), both);
    menus.RecordModeSet(0).trigger();
    EXPECT_FALSE(w().WordAutoMode);
    EXPECT_TRUE(menus.RecordModeSet(0).isChecked());
    EXPECT_EQ(messages(), QStringList{});
    menus.RecordModeReadSet(1).trigger(); // "1次": the sentence is read
    messages();
    menus.RecordModeSet(1).trigger();
    EXPECT_TRUE(w().WordAutoMode);
    EXPECT_EQ(messages(), QStringList{tooQuick});
}

} // namespace

namespace {

TEST_F(WordTestCardTest, OutsideWordBrowseTheCardIsFilledButNotReadNorItsEntryReloaded)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    m().setMode(StudyMode::SentenceFillIn);
    m().form2().modeSwitch().ModeSelect();
    present(8);
    m().Timer25(6).setEnabled(false);
    w().CurrentDic = QStringLiteral("earlier");
    w().WordView();
    EXPECT_EQ(label(142).text(), QStringLiteral("teacher"));
    EXPECT_EQ(label(144).text(), u8("n. 老师"));
    EXPECT_FALSE(m().Timer25(6).enabled());
    EXPECT_EQ(w().CurrentDic, QStringLiteral("earlier"));
}

} // namespace

namespace {

// Automatic browse in "点出词义": once the word's readings are done and the sentence plays,
// the meaning, the dictionary box and the sentence's translation come out from under
// their covers.
TEST_F(WordTestCardTest, AutomaticBrowseUncoversTheMeaningAfterTheReadings)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    Form2 &menus = m().form2();
    const auto closeBoxes = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w))
                box->close();
    };
    menus.WordReadNumSet(0).trigger();    // "1次"
    menus.WordIntTimeSet(0).trigger();    // "无间隔"
    menus.RecordModeReadSet(1).trigger(); // the sentence read once
    chooseView(1);                        // "点出词义"
    menus.RecordModeSet(1).trigger();     // "自动进入下一词"
    closeBoxes();
    ASSERT_TRUE(w().WordAutoMode);
    w().WordView();
    ASSERT_EQ(label(144).text(), w().MeaningMask);
    ASSERT_FALSE(box().isVisible());
    ASSERT_FALSE(translation().isVisible());
    ASSERT_TRUE(label(151).isVisible());

    // The word-repeat step that the end of the word's sound arms.
    m().Timer25(11).setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !label(151).isVisible(); }, 3000));
    const QString meaning = u8("adj. 好的");
    EXPECT_EQ(label(144).text(), meaning);
    EXPECT_EQ(textColour(label(144)), QColor(Qt::black));
    EXPECT_GE(label(144).width(), label(144).sizeHint().width()) << "the whole meaning shows";
    EXPECT_TRUE(box().isVisible());
    EXPECT_GT(box().height(), 0);
    EXPECT_TRUE(m().Picture7(62).isVisible());
    EXPECT_TRUE(translation().isVisible());
    EXPECT_FALSE(translation().text().isEmpty());
    EXPECT_GT(translation().width(), 0);
    EXPECT_TRUE(m().playback().ReadTimer.enabled()) << "the sentence plays";
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    closeBoxes();
}

// "标准读音" on the sentence-study panel plays the sentence and, with the right button,
// offers the speed menu; the word panel's out-of-sight element reads "上一词".
TEST_F(WordTestCardTest, TheSentencePanelsStandardReadingPlaysTheSentence)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    start({.show = true, .quiet = true});
    m().form2().modeSwitch().TabImage_Click(2);
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    QWidget *panel = panels().SenModePicture;
    ImageButton &standard = button("VoiceModeCommand(3)");
    EXPECT_EQ(standard.parentWidget(), panel);
    EXPECT_EQ(standard.caption(), u8("标准读音"));
    EXPECT_EQ(standard.accessibleName(), u8("标准读音"));
    ASSERT_TRUE(standard.isVisible());
    EXPECT_TRUE(panel->rect().contains(standard.geometry()));
    for (auto *other : panel->findChildren<ImageButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != &standard && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(standard.geometry())) << other->objectName().toStdString();
        }

    click(standard);
    EXPECT_TRUE(m().playback().ReadTimer.enabled()) << "the sentence plays";
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();

    if (!m().playback().backupEngine()) {
        QMenu *speed = m().form2().RightMenu;
        ASSERT_NE(speed, nullptr);
        QTest::mousePress(&standard, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_TRUE(QTest::qWaitFor([speed] { return speed->isVisible(); }, 3000));
        QTest::mouseRelease(&standard, Qt::RightButton, {}, QPoint(3, 3));
        speed->close();
    }

    ImageButton &outOfSight = button("VoiceModeCommand(5)");
    EXPECT_EQ(outOfSight.caption(), u8("上一词"));
    EXPECT_EQ(outOfSight.accessibleName(), u8("上一词"));
    EXPECT_EQ(outOfSight.parentWidget(), panels().VoiceModePicture);
    EXPECT_FALSE(outOfSight.isVisible());
}

} // namespace

// A left press on the panel's background steps on only once the covered meaning was
// uncovered; a right press opens "跟读对比" and hides the return prompt.
TEST_F(WordTestCardTest, APressOnThePanelStepsOnOnceTheMeaningWasUncovered)
{
    ASSERT_NO_FATAL_FAILURE(markTwoWords());
    ASSERT_NO_FATAL_FAILURE(startInWordBrowse());
    chooseView(1); // "点出词义"
    w().WordView();
    QWidget *panel = panels().VoiceModePicture;
    QPoint background(-1, -1);
    for (int y = panel->height() - 5; y > 0 && background.x() < 0; y -= 7)
        for (int x = 5; x < panel->width(); x += 7)
            if (!panel->childAt(x, y)) {
                background = QPoint(x, y);
                break;
            }
    ASSERT_GE(background.x(), 0);
    const QString first = w().CurrentWord;
    QTest::mouseClick(panel, Qt::LeftButton, {}, background);
    EXPECT_EQ(w().CurrentWord, first) << "the meaning is still covered";
    click(label(144));
    QTest::mouseClick(panel, Qt::LeftButton, {}, background);
    EXPECT_NE(w().CurrentWord, first);

    QMenu *menu = m().form2().RecordSet;
    m().Picture7(63).show();
    QTest::mousePress(panel, Qt::RightButton, {}, background);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000));
    EXPECT_TRUE(m().Picture7(63).isHidden());
    menu->close();
    QTest::mouseRelease(panel, Qt::RightButton, {}, background);
}
