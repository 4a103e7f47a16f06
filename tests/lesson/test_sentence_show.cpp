// Showing the current sentence in the main window over a temporary program folder: the
// texts and visibility of every study panel, the Chinese lines shown or masked, the
// position, the range guard and the empty lesson, the buttons at the ends of the lesson,
// the pause timers, the merge records, times that are not numbers, notebook sources and
// their media, the per-sentence resets of the exercises and the word rows.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "demo_form.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

using LessonBuilders::english;
using LessonBuilders::record;

const QString Book = QStringLiteral("测试课本");

class SentenceShowTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start();
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), TextCodec::encodeCp936(u8("^第1课^第2课^第3课^")));
    }

    StudyPanels &p() { return m().lesson().panels(); }
    SentenceShow &show() { return m().lesson().show(); }

    // Writes a lesson of the test book and opens it as a click on its node does.
    void open(const QStringList &records, int lesson = 1, const QString &book = Book)
    {
        writeFile(QStringLiteral("Book/%1/%2.dat").arg(book).arg(lesson), TextCodec::encodeCp936(LessonFile::join(records)));
        m().CurrentBook = book;
        m().LessonIndex = lesson;
        m().SavedSen = 1;
        m().lesson().msx();
    }

    // Shows sentence n.
    void showSentence(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
    }

    bool enabled(const char *name) { return button(name).isOwnEnabled(); }
    bool visible(const char *name) { return !p().control(u8(name))->isHidden(); }
    ImageButton &button(const char *name)
    {
        return p().button(u8(name));
    }

    QStringList threeSentences() const
    {
        return {
            record(english({"Good", "morning"}), u8("早上好。")),
            record(english({"My", "name", "is", "Tom"}), u8("我叫汤姆，你呢？"), u8("2.5"), u8("4"),
                   {u8("  名字  "), u8("85"), {}, {}, {}, {}, {}, {}, {}, u8("7"), {}, u8("（正确）")}),
            record(english({"Goodbye"}, u8("!")), u8("再见！"), u8("4"), u8("5.5")),
        };
    }
};

// ---- texts and visibility

TEST_F(SentenceShowTest, EveryPanelShowsTheSentence)
{
    m().fulltext().SenChineseCheck = 1;
    open(threeSentences());
    showSentence(2);

    EXPECT_EQ(m().S1, u8("2.5"));
    EXPECT_EQ(m().S2, u8("4"));
    EXPECT_EQ(m().S3, u8("  名字  "));
    EXPECT_EQ(m().S4, u8("85"));
    EXPECT_EQ(p().SenEnglishTextLabel()->text(), u8("My name is Tom."));
    const QString chinese = u8("我叫汤姆，你呢？");
    for (QLabel *label : {p().SenChineseLabel(), p().VoiceChineseTextLabel(), p().WriteWordChineseLabel(),
                          p().ClickWordChineseLabel(), p().MiniChineseTextLabel(), &m().Label1(69)})
        EXPECT_EQ(label->text(), chinese) << label->objectName().toStdString();

    // One label per token in every word row: My, " ", name, " ", is, " ", Tom, ".".
    const QStringList captions = {u8("My"), u8(" "), u8("name"), u8(" "), u8("is"), u8(" "), u8("Tom"), u8(".")};
    ASSERT_EQ(show().SenWordCount, captions.size());
    EXPECT_EQ(show().WordTokenCount, 4);
    for (int k = 1; k <= captions.size(); ++k)
        for (ControlArray<QLabel> *row : {&p().SenWordLabel, &p().RecordWordLabel, &p().ClickWordLabel,
                                          &p().WriteWordLabel, &p().CurrentWordSenLabel, &p().BackLabel}) {
            EXPECT_EQ((*row)(k).text(), captions.at(k - 1)) << "token " << k;
            EXPECT_FALSE((*row)(k).isHidden()) << "token " << k;
        }
    // Ordering: the words are empty places (their chips in the pool), the rest stays.
    EXPECT_TRUE(p().OrderLabel(1).isHidden());
    EXPECT_FALSE(p().OrderLabel(8).isHidden());
    EXPECT_EQ(p().ShowClickLabel(4).text(), u8("Tom"));
    // The Chinese line stands under the last word row.
    const QLabel &last = p().SenWordLabel(8);
    EXPECT_GT(p().SenChineseLabel()->y(), last.y() + last.height() - 1);

    EXPECT_EQ(p().SenNoteText()->toPlainText(), u8("名字"));
    EXPECT_TRUE(p().NoneNotePicture()->isHidden());
    for (int n : {9, 83, 10, 43, 71, 20})
        EXPECT_EQ(m().Label1(n).text(), u8("2 / 3")) << "Label1(" << n << ")";
    EXPECT_EQ(m().Label1(344).text(), u8("（正确）"));
    EXPECT_EQ(p().label(StudyMode::SentenceStudy, u8("StudyCount"))->text(), u8("学习 [7]"));
    EXPECT_EQ(p().ScoreLabel->text(), u8("85"));

    // The next sentence has no note, no count, no status and no score.
    showSentence(3);
    EXPECT_FALSE(p().NoneNotePicture()->isHidden());
    EXPECT_EQ(m().Label1(344).text(), u8("（未测试）"));
    EXPECT_EQ(p().label(StudyMode::WriteWhatYouHear, u8("StudyCount"))->text(), u8("学习 [0]"));
    EXPECT_EQ(p().ScoreLabel->text(), u8("0"));
    EXPECT_EQ(show().SenWordCount, 2);
    for (int k = 3; k <= 8; ++k)
        EXPECT_TRUE(p().SenWordLabel(k).isHidden()) << "token " << k;
}

TEST_F(SentenceShowTest, WriteWhatYouHearShowsTheEnglishOrItsMask)
{
    open({record(u8("^It$it$$$$$^'s$is$$$$$^ ^3$3$$$$$^ ^o'clock$o'clock$$$$$^.^"), u8("三点了。"))});
    for (const double check : {0.0, 1.0}) {
        m().exercises().WriteEnglishCheck = check;
        showSentence(1);
        EXPECT_EQ(p().RichTextBox2()->toPlainText(), check ? u8("It's 3 o'clock.") : u8("__'_ 3 _'_____."));
        EXPECT_EQ(m().form2().SetEnglishText->text(), check ? u8("隐藏英文") : u8("显示英文"));
    }
}

TEST_F(SentenceShowTest, ChineseLinesShownOrMaskedPerMode)
{
    open(threeSentences());
    const QString text = u8("我叫汤姆，你呢？");
    const QString mask = u8("■■■■，■■？");
    struct Row
    {
        const char *what;
        std::function<double &(Form1 &)> check;
        std::function<QWidget *(Form1 &)> text;
        int overlay;
        std::function<QAction *(Form2 &)> menu;
    };
    const Row rows[] = {
        {"listening recall", [](Form1 &f) -> double & { return f.exercises().ClickChineseCheck; },
         [](Form1 &f) { return f.lesson().panels().ClickWordChineseLabel(); }, 122, [](Form2 &m) { return m.ClickSetChinese; }},
        {"word-order dictation", [](Form1 &f) -> double & { return f.exercises().WordChineseCheck; },
         [](Form1 &f) { return f.lesson().panels().WriteWordChineseLabel(); }, 115, [](Form2 &m) { return m.SenSetChinese; }},
        {"sentence study", [](Form1 &f) -> double & { return f.fulltext().SenChineseCheck; },
         [](Form1 &f) { return f.lesson().panels().SenChineseLabel(); }, 114, [](Form2 &m) { return m.SenModeChinese; }},
        {"ordering", [](Form1 &f) -> double & { return f.exercises().OrderChineseCheck; },
         [](Form1 &f) { return &f.Label1(120); }, 121, [](Form2 &m) { return m.OrderSetChinese; }},
        {"fill-in", [](Form1 &f) -> double & { return f.exercises().GetChineseCheck; },
         [](Form1 &f) { return &f.Label1(118); }, 119, [](Form2 &m) { return m.GetChinese; }},
        {"free spelling", [](Form1 &f) -> double & { return f.exercises().BackChineseCheck; },
         [](Form1 &f) { return &f.Label1(116); }, 117, [](Form2 &m) { return m.BackSetChinese; }},
    };
    for (const Row &row : rows)
        for (const double check : {0.0, 1.0, -1.0}) {
            row.check(m()) = check;
            showSentence(2);
            const bool shown = check != 0;
            EXPECT_EQ(!row.text(m())->isHidden(), shown) << row.what << " " << check;
            EXPECT_EQ(!m().Label1(row.overlay).isHidden(), !shown) << row.what << " " << check;
            EXPECT_EQ(m().Label1(row.overlay).text(), mask) << row.what;
            EXPECT_EQ(row.menu(m().form2())->text(), shown ? u8("隐藏中文") : u8("显示中文")) << row.what;
        }
    // The sentence panel's note goes with its Chinese.
    m().fulltext().SenChineseCheck = 0;
    showSentence(2);
    EXPECT_TRUE(p().SenNoteText()->isHidden());
    EXPECT_TRUE(p().NoneNotePicture()->isHidden());
    // Write what you hear writes the text or the mask into its own Chinese label.
    for (const double check : {0.0, 1.0}) {
        m().exercises().WriteChineseCheck = check;
        showSentence(2);
        EXPECT_EQ(p().WriteSenChineseLabel()->text(), check ? text : mask);
    }
}

// ---- range guard and empty states

TEST_F(SentenceShowTest, SentenceNumbersOutsideTheLessonShowTheFirst)
{
    open(threeSentences());
    for (const int n : {0, -3, 4, 99}) {
        showSentence(n);
        EXPECT_EQ(m().f, 1) << n;
        EXPECT_EQ(p().SenEnglishTextLabel()->text(), u8("Good morning.")) << n;
        EXPECT_EQ(m().Label1(9).text(), u8("1 / 3")) << n;
        EXPECT_EQ(show().MergeIndex, 1) << n;
    }
}

TEST_F(SentenceShowTest, EmptyLessonAndEmptySentenceShowAClearState)
{
    open({});
    ASSERT_EQ(m().BasicLabel.count(), 0);
    showSentence(5);
    EXPECT_EQ(p().SenChineseLabel()->text(), u8("本课没有句子"));
    EXPECT_EQ(m().Label1(9).text(), u8("0 / 0"));
    EXPECT_FALSE(enabled("SenBackCommand"));
    EXPECT_FALSE(enabled("SenNextCommand"));
    EXPECT_EQ(show().SenWordCount, 0);

    // A sentence whose English field is empty shows no word labels and still the Chinese.
    open({record(QString(), u8("空句")), record(english({"Next"}), u8("下一句"))});
    showSentence(2);
    showSentence(1);
    EXPECT_EQ(show().SenWordCount, 0);
    EXPECT_TRUE(p().SenWordLabel(1).isHidden());
    EXPECT_EQ(p().SenChineseLabel()->text(), u8("空句"));
}

// ---- buttons at the ends of the lesson

TEST_F(SentenceShowTest, ButtonsAtTheEndsInLessonAndSortedOrder)
{
    open(threeSentences());
    struct Row
    {
        const char *what;
        int om;
        QStringList list4;
        int f;
        bool back;
        bool next;
        const char *miniNext;
        int position;
    };
    const QStringList sorted = {u8("a*3"), u8("b*1"), u8("c*2")};
    const Row rows[] = {
        {"lesson first", 1, {}, 1, false, true, "下一句", 1},
        {"lesson middle", 1, {}, 2, true, true, "下一句", 2},
        {"lesson last", 1, {}, 3, true, false, "首句", 3},
        {"sorted first entry", 2, sorted, 3, false, true, "下一句", 1},
        {"sorted middle holds sentence 1", 2, sorted, 1, true, true, "下一句", 2},
        {"sorted last entry", 2, sorted, 2, true, false, "首句", 3},
    };
    m().chrome().MiniNextLesson = 0;
    for (const Row &row : rows) {
        m().fulltext().om = row.om;
        m().fulltext().List4 = row.list4;
        showSentence(row.f);
        for (const char *name : {"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)",
                                 "VideoBackCommand", "OrderModeCommand(1)", "BackModeCommand(1)"})
            EXPECT_EQ(enabled(name), row.back) << row.what << " " << name;
        EXPECT_EQ(m().form2().MiniBack->isEnabled(), row.back) << row.what;
        for (const char *name : {"SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)",
                                 "OrderModeCommand(2)", "BackModeCommand(2)"})
            EXPECT_EQ(enabled(name), row.next) << row.what << " " << name;
        for (const char *name : {"BackModeCommand(0)", "WriteCommand(0)", "SenBegainCommand", "WriteModeCommand(3)",
                                 "OrderModeCommand(0)", "WordBegainCommand"})
            EXPECT_EQ(visible(name), !row.next) << row.what << " " << name;
        // At the first sentence the previous buttons give way to their substitutes.
        for (const auto &[previous, substitute] :
             {std::pair{"SenBackCommand", "Command2"}, std::pair{"WriteCommand(1)", "WriteCommand(9)"},
              std::pair{"WriteSenBackCommand", "WriteModeCommand(2)"}, std::pair{"OrderModeCommand(1)", "OrderModeCommand(5)"},
              std::pair{"BackModeCommand(1)", "BackModeCommand(6)"}, std::pair{"WordBackCommand", "ClickWordModeCommand(1)"}}) {
            EXPECT_EQ(visible(previous), row.back) << row.what << " " << previous;
            EXPECT_EQ(visible(substitute), !row.back) << row.what << " " << substitute;
        }
        EXPECT_EQ(m().form2().MiniNext->text(), u8(row.miniNext)) << row.what;
        EXPECT_FALSE(enabled("UserVoiceCommand")) << row.what;
        EXPECT_EQ(m().Label1(9).text(), QStringLiteral("%1 / 3").arg(row.position)) << row.what;
    }

    // A lesson of one sentence: both ends at once.
    m().fulltext().om = 1;
    open({record(english({"Only"}), u8("唯一"))});
    showSentence(1);
    EXPECT_FALSE(enabled("SenBackCommand"));
    EXPECT_FALSE(enabled("SenNextCommand"));
    EXPECT_TRUE(visible("SenBegainCommand"));
    EXPECT_TRUE(visible("Command2"));
    EXPECT_FALSE(m().form2().TwoSen(0).isEnabled());
    EXPECT_FALSE(m().form2().TwoSen(1).isEnabled());
}

// ---- pause timers

TEST_F(SentenceShowTest, PauseTimersTakeTheirIntervalsFromTheCodes)
{
    open({record(english({"One"}), u8("一"), u8("10.5"), u8("13.7")),
          record(english({"Two"}), u8("二"), u8("0.3"), u8("1.451")),
          record(english({"Three"}), u8("三"), u8("1"), u8("26.5"))});
    Playback &play = m().playback();
    RepeatLoop &loop = play.loop();
    Form2 &menus = m().form2();
    struct Mode
    {
        double &code;
        VbTimer &timer;
        MenuArray &menu;
    };
    const Mode modes[] = {
        {play.Timer12Interval, loop.Timer12, menus.MiniReadTimeSet},  {play.RecordInterval, m().Timer25(12), menus.RecordReadTimeSet},
        {play.Timer10Interval, loop.Timer10, menus.BackReadTimeSet},  {play.Timer9Interval, loop.Timer9, menus.OrderReadTimeSet},
        {play.Timer4Interval, loop.Timer4, menus.WriteReadTimeSet},   {play.Timer6Interval, loop.Timer6, menus.ClickReadTimeSet},
        {play.Timer3Interval, loop.Timer3, menus.SenReadTimeSet},     {play.Timer5Interval, loop.Timer5, menus.AllReadTimeSet},
        {play.Timer7Interval, loop.Timer7, menus.PenReadTimeSet},
    };
    struct Row
    {
        int sentence;
        double code;
        int item;
        int interval;
    };
    const Row rows[] = {
        {1, 90000, 11, 4800}, {1, 3000, 3, 3000}, {1, 10, 0, 10}, {2, 70000, 9, 576},
        {3, 80000, 10, 20000}, {3, 110000, 13, 60000},
    };
    for (const Mode &mode : modes)
        for (const Row &row : rows) {
            mode.code = row.code;
            for (int i = 0; i < 14; ++i)
                mode.menu(i).setChecked(false);
            showSentence(row.sentence);
            EXPECT_EQ(mode.timer.interval(), row.interval) << mode.menu.name().toStdString() << " code " << row.code;
            EXPECT_TRUE(mode.menu(row.item).isChecked()) << mode.menu.name().toStdString() << " code " << row.code;
            EXPECT_FALSE(mode.timer.enabled()) << mode.menu.name().toStdString();
        }
    EXPECT_DOUBLE_EQ(play.ReadInterval, 20000);

    // An unknown code leaves the timer's interval and checks nothing.
    play.Timer3Interval = 3000;
    showSentence(1);
    play.Timer3Interval = 4000;
    for (int i = 0; i < 14; ++i)
        menus.SenReadTimeSet(i).setChecked(false);
    showSentence(2);
    EXPECT_EQ(loop.Timer3.interval(), 3000);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(menus.SenReadTimeSet(i).isChecked()) << i;
}

// ---- times that are not numbers, notebook sources

TEST_F(SentenceShowTest, TimesThatAreNotNumbersLeaveNoTimes)
{
    open({record(english({"One"}), u8("一"), u8("1.5"), u8("3")),
          record(english({"Two"}), u8("二"), u8("abc"), u8("")),
          record(english({"Three"}), u8("三"), u8("0"), u8("0"))});
    m().playback().Timer3Interval = 80000;
    showSentence(1);
    ASSERT_TRUE(show().SentenceHasTimes);
    ASSERT_EQ(m().S1, u8("1.5"));
    showSentence(2);
    EXPECT_FALSE(show().SentenceHasTimes);
    EXPECT_TRUE(m().S1.isEmpty());
    EXPECT_TRUE(m().S2.isEmpty());
    EXPECT_TRUE(show().AdjustStart.isEmpty());
    // Its length pause is the shortest, not one of the sentence before.
    EXPECT_EQ(m().playback().loop().Timer3.interval(), 10);
    // A sentence without a recording (both times 0) is a sentence with times.
    showSentence(3);
    EXPECT_TRUE(show().SentenceHasTimes);
    EXPECT_EQ(m().S1, u8("0"));
    EXPECT_EQ(show().AdjustIndex, 3);
}

TEST_F(SentenceShowTest, NotebookSourceComesFromTheRecordsEnd)
{
    const QString notebook = u8("我的笔记本");
    const auto noted = [](const QString &r, const QString &source) { return r + source; };
    open({noted(record(u8("^A~B$a$$$$$^"), u8("甲~乙"), u8("1"), u8("2")), u8("日常口语入门~2#")),
          noted(record(english({"Up"}), u8("上"), u8("1"), u8("2")), u8("..~2#")),
          noted(record(english({"Key"}), u8("重点"), u8("3"), u8("4")), u8("生活情景对话~12#@#"))},
         1, notebook);
    ASSERT_EQ(m().BasicLabel.count(), 3);
    showSentence(1);
    EXPECT_EQ(m().notes().NoteCurrentBook, u8("日常口语入门"));
    EXPECT_EQ(m().notes().NoteLessonIndex, u8("2"));
    EXPECT_TRUE(m().playback().GetCurrentPath.endsWith(u8("/Sound/日常口语入门/2.mp3")))
        << m().playback().GetCurrentPath.toStdString();
    // A source book that is no safe folder name plays nothing.
    showSentence(2);
    EXPECT_TRUE(m().notes().NoteCurrentBook.isEmpty());
    EXPECT_TRUE(m().playback().GetCurrentPath.isEmpty());
    showSentence(3);
    EXPECT_EQ(m().notes().NoteCurrentBook, u8("生活情景对话"));
    EXPECT_EQ(m().notes().NoteLessonIndex, u8("12"));
}

TEST_F(SentenceShowTest, NotebookSentencesOpenTheirSourcesMediaAndTellOfAMissingVideo)
{
    const QString notebook = u8("我的笔记本");
    const auto noted = [](const char *english, const char *source) {
        return record(LessonBuilders::english({u8(english)}), u8("注"), u8("1"), u8("2")) + u8(source);
    };
    // The source files of lessons 5 of the audio series and 2 of the video book exist.
    writeFile(u8("Sound/[美剧原声]同屋客/2.mp3"), "sound");
    open({noted("Sound", "日常口语入门~4#"), noted("Eight", "同屋客第1季~8#"), noted("Again", "同屋客第1季~8#"),
          noted("Nine", "同屋客第1季~9#"),
          noted("Ten", "同屋客第1季~10#"), noted("Five", "[美剧原声]同屋客~5#"), noted("Film", "阳光英语第一册视频版~3#"),
          noted("First", "阳光英语第一册视频版~1#"), noted("Odd", "实用口语一千句~297#"),
          noted("Even", "实用口语一千句~296#")},
         1, notebook);
    ASSERT_EQ(m().BasicLabel.count(), 10);
    LessonOpener &opener = m().lesson().opener();
    const struct
    {
        int sentence;
        const char *file; // under the Sound folder
        const char *notice; // the start of the notice, or nothing
    } rows[] = {
        {1, "日常口语入门/4.mp3", nullptr},
        {2, "同屋客第1季/3.wmv", "当前课程“同屋客第1季 "},
        {3, "同屋客第1季/3.wmv", nullptr}, // the same source lesson: not opened again, no notice
        {4, "同屋客第1季/3.wmv", "当前课程“同屋客第1季 "}, // lesson 9, in the same file
        {5, "同屋客第1季/4.wmv", "当前课程“同屋客第1季 "},
        {6, "[美剧原声]同屋客/2.mp3", nullptr},
        {7, "阳光英语第一册视频版/3.wmv", "本课没有安装语音文件，"},
        {8, "阳光英语第一册视频版/1.wmv", nullptr}, // lesson 1 is never told of
        {9, "实用口语一千句/297.mp3", nullptr},      // a sound file is never told of
        {10, "实用口语一千句/296.wmv", "本课没有安装语音文件，"},
        {2, "同屋客第1季/3.wmv", "当前课程“同屋客第1季 "}, // another source came between
    };
    for (const auto &row : rows) {
        if (QMessageBox *box = opener.lastNotice())
            box->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(opener.lastNotice(), nullptr);
        showSentence(row.sentence);
        EXPECT_TRUE(m().playback().GetCurrentPath.endsWith(u8("/Sound/") + u8(row.file)))
            << row.sentence << " " << m().playback().GetCurrentPath.toStdString();
        QMessageBox *box = opener.lastNotice();
        if (row.notice) {
            ASSERT_NE(box, nullptr) << row.sentence;
            EXPECT_TRUE(box->text().startsWith(u8(row.notice))) << box->text().toStdString();
            EXPECT_EQ(box->windowTitle(), u8("提示"));
        } else {
            EXPECT_EQ(box, nullptr) << row.sentence;
        }
    }
}

// ---- the deferred study count

// A panel made after the count of the sentence ran, or made before and left behind while
// it ran, shows the new count.
TEST_F(SentenceShowTest, APanelReachedAfterTheStudyCountShowsTheNewCount)
{
    m().show();
    const StudyMode late[] = {StudyMode::FreeSentenceSpelling, StudyMode::SentenceFillIn, StudyMode::WordOrderDictation,
                              StudyMode::Ordering};
    for (StudyMode mode : late)
        ASSERT_FALSE(p().built(mode));
    const auto enter = [this](StudyMode mode) {
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    };
    open(threeSentences());
    // Sentence 2's record holds the count 7 before; the one counted then the first.
    for (int sentence : {2, 1}) {
        SCOPED_TRACE(sentence);
        enter(StudyMode::SentenceStudy);
        showSentence(sentence);
        const double before = m().scores().SpokenNum;
        ASSERT_TRUE(QTest::qWaitFor([&] { return m().scores().SpokenNum == before + 1; }, 2000));
        if (sentence == 2)
            EXPECT_EQ(m().SenStudyNum, 8);
        const QString count = u8("学习 [%1]").arg(m().SenStudyNum);
        EXPECT_EQ(p().label(StudyMode::SentenceStudy, u8("StudyCount"))->text(), count);
        for (StudyMode mode : late) {
            SCOPED_TRACE(int(mode));
            enter(mode);
            const QLabel *badge = p().label(mode, u8("StudyCount"));
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge->text(), count);
            EXPECT_GE(badge->width(), badge->sizeHint().width());
        }
    }
}

// Sentences shown from the full text's word list count only while the list's tip shows.
TEST_F(SentenceShowTest, TheWordListsSentencesCountWhileItsTipShows)
{
    open(threeSentences());
    m().setMode(StudyMode::FullText);
    m().form2().modeSwitch().ModeSelect();
    const struct
    {
        bool tipShown;
        int sentence;
        bool counted;
    } rows[] = {{false, 2, false}, {true, 3, true}, {false, 1, false}, {true, 2, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.sentence);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m().Timer25(46).enabled(); }, 2000));
        const double spoken = m().scores().SpokenNum;
        m().Picture7(49).setVisible(row.tipShown);
        showSentence(row.sentence);
        m().words().SeeMode = 2; // the learner's last click was on the word list
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m().Timer25(46).enabled(); }, 2000));
        EXPECT_EQ(m().scores().SpokenNum, spoken + (row.counted ? 1 : 0));
        EXPECT_EQ(m().tallies.LastStudyKey, m().PendingStudyKey);
    }
}

// ---- per-sentence resets

TEST_F(SentenceShowTest, EverySentenceStartsTheExercisesClean)
{
    open(threeSentences());
    Playback &play = m().playback();
    ASSERT_NE(play.ABReadCommand, nullptr);
    // What the sentence before left: an A-B stretch, a word picked, keys held, wrong words.
    play.ABReadCommand->setEnabled(true);
    play.hms();
    play.hms();
    ASSERT_EQ(play.ABReadCommand->caption(), u8("A-B复读"));
    play.PickReadSen = true;
    m().form2().modeSwitch().NavKeyHeld = true;
    m().words().ChosenWordIndex = 3;
    m().chrome().mouse().OrderHoverIndex = 2;
    m().exercises().BackText = u8("wor");
    m().Label1(89).setText(u8("*2*"));
    m().Label1(153).setText(u8("*1*"));
    for (int n : {1, 2, 6, 31, 39})
        m().Picture7(n).show();

    showSentence(2);
    EXPECT_EQ(play.ABReadStep, 0);
    EXPECT_EQ(play.ABReadCommand->caption(), u8("A-B"));
    EXPECT_FALSE(play.PickReadSen);
    EXPECT_FALSE(m().form2().modeSwitch().NavKeyHeld);
    EXPECT_EQ(m().words().ChosenWordIndex, 0);
    EXPECT_EQ(m().chrome().mouse().OrderHoverIndex, 0);
    EXPECT_TRUE(m().exercises().BackText.isEmpty());
    EXPECT_EQ(m().Label1(89).text(), u8("*"));
    EXPECT_EQ(m().Label1(153).text(), u8("*"));
    for (int n : {1, 2, 6, 31, 39})
        EXPECT_TRUE(m().Picture7(n).isHidden()) << "Picture7(" << n << ")";
    // The sentence's times come back from its record, not from the stretch.
    EXPECT_EQ(m().S1, u8("2.5"));
    EXPECT_EQ(m().S2, u8("4"));
}

TEST_F(SentenceShowTest, WKeyAfterASentenceChangeRedoesNoWordOfTheNewSentence)
{
    open(threeSentences());
    m().show();
    m().exercises().WriteMode = u8("2");
    m().setMode(StudyMode::WordOrderDictation);
    m().form2().modeSwitch().ModeSelect();
    ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
    // Word 3 of sentence 1 was misspelled; then the learner goes on to sentence 2.
    m().Label1(89).setText(u8("*3*"));
    showSentence(2);
    QColor hidden[9];
    for (int k = 1; k <= 8; ++k)
        hidden[k] = p().WriteWordLabel(k).palette().color(QPalette::WindowText);
    // The sentence is written: its completion prompt is up, and W asks to redo its misspellings.
    m().Picture7(5).show();
    QWidget *panel = p().modePanel(StudyMode::WordOrderDictation);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_W);
    QMessageBox *box = m().form2().keys().lastMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u8("本次拼写没有错词"));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(p().WriteWordLabel(k).palette().color(QPalette::WindowText), hidden[k]) << "token " << k;
    box->close();
}

// ---- merge records

TEST_F(SentenceShowTest, MergeEntriesOfferOnlyTheNeighboursTheSentenceHas)
{
    // The entries as the learner meets them: full-text settings, "辅助功能", "句子编辑",
    // "合并句子". Sentences 1 and 3 hold the same record: what is offered follows the
    // sentence's place, not its text.
    const auto entry = [this](const QString &caption) -> QAction * {
        QMenu *menu = m().form2().AllModeSet;
        for (const QString &step : {u8("辅助功能"), u8("句子编辑"), u8("合并句子")}) {
            QMenu *next = nullptr;
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->text() == step)
                    next = a->menu<QMenu *>();
            if (!next)
                return nullptr;
            menu = next;
        }
        for (QAction *a : menu->actions())
            if (a->isVisible() && a->text() == caption)
                return a;
        return nullptr;
    };
    QAction *withPrevious = entry(u8("将当前句与上一句合并"));
    QAction *withNext = entry(u8("将当前句与下一句合并"));
    ASSERT_TRUE(withPrevious && withNext);

    const QString same = record(english({"Yes"}), u8("是"), u8("1"), u8("2"), {u8("注")});
    open({same, record(english({"No"}, QString()).chopped(1), u8("不"), u8("2"), u8("3")), same});
    const struct
    {
        int sentence;
        bool previous, next;
    } rows[] = {{3, true, false}, {1, false, true}, {2, true, true}};
    for (const auto &row : rows) {
        showSentence(row.sentence);
        EXPECT_EQ(withPrevious->isEnabled(), row.previous) << row.sentence;
        EXPECT_EQ(withNext->isEnabled(), row.next) << row.sentence;
    }
    // A lesson of one sentence has nothing to merge with.
    open({same});
    showSentence(1);
    EXPECT_FALSE(withPrevious->isEnabled());
    EXPECT_FALSE(withNext->isEnabled());
}

// ---- word rows

TEST_F(SentenceShowTest, WordRowsGrowOnNeedAndWrap)
{
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << QStringLiteral("word%1").arg(QChar(u'a' + i % 26));
    open({record(english({"Hi"}), u8("嗨")), record(english(many), u8("很多词"))});
    showSentence(1);
    // The row grows past what the opener made when a record has grown since.
    m().BasicLabel.setRecord(1, record(english(many.mid(0, 25)), u8("长句")));
    showSentence(1);
    ASSERT_EQ(show().SenWordCount, 50);
    EXPECT_EQ(p().SenWordLabel(49).text(), u8("wordy"));
    EXPECT_FALSE(p().ClickWordLabel(50).isHidden());
    // Long rows wrap inside the panel, a new row starting with a word.
    int rows = 1;
    for (int k = 2; k <= 50; ++k) {
        const QLabel &label = p().SenWordLabel(k);
        EXPECT_LE(label.x() + label.width(), p().SenModePicture->width()) << k;
        if (label.y() > p().SenWordLabel(k - 1).y()) {
            ++rows;
            EXPECT_EQ(label.x(), p().SenWordLabel(1).x()) << k;
            EXPECT_TRUE(label.text().startsWith(u8("word"))) << k;
        }
    }
    EXPECT_GT(rows, 1);
    showSentence(2);
    EXPECT_EQ(show().SenWordCount, 60);
}

} // namespace
