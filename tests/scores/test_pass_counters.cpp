// The pass counters "[第N遍]" and the "再次测试" links of the scored exercises, pressed
// where they stand on screen in panels made after the window started (it starts in the
// sentence panel and switches): a counter opens "单项测试成绩" on its exercise's tab and
// leaves the exercise where it was; a link starts the next pass, which the lesson file and
// the counter show.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/choice_listen.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "words/words.h"

#include "demo_screen_test.h"
#include "modal_answer.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <string_view>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = u8("日常口语入门");

// How the learner reaches an exercise: its study mode, the dictation variant, and the
// menu item that shows its scored form.
struct Exercise
{
    const char *name;
    StudyMode mode;
    std::function<QAction &(Form2 &)> scoredForm; // none: the mode's panel is scored as it is
};

QAction &wordOrderTest(Form2 &menus) { return menus.PenStudySet(1); }
QAction &freeSpellingTest(Form2 &menus) { return menus.BackTestSet(1); }
QAction &fillInTest(Form2 &menus) { return menus.SetTheMode(1); }
QAction &meaningChoice(Form2 &menus) { return menus.WordLate(2); }
QAction &listenTranslate(Form2 &menus) { return menus.ClickModeNum(2); }

QString writeMode(StudyMode mode)
{
    return mode == StudyMode::FreeSentenceSpelling ? QStringLiteral("5") : QStringLiteral("2");
}

class PassCountersTest : public DemoScreenTest
{
protected:
    // The window started in the sentence panel, then switched to the exercise, whose panel
    // is made by the switch.
    void enter(const Exercise &e)
    {
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().CurrentBook, Book);
        m().form2().AutoNextLesson->setChecked(false);
        m().setMode(StudyMode::SentenceStudy);
        m().form2().modeSwitch().ModeSelect();
        ASSERT_FALSE(m().lesson().panels().built(e.mode)) << "the panel is made by the switch";
        if (isDictation(e.mode))
            m().exercises().WriteMode = writeMode(e.mode);
        m().setMode(e.mode);
        m().form2().modeSwitch().ModeSelect();
        if (e.scoredForm)
            e.scoredForm(m().form2()).trigger();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        QApplication::processEvents();
        ASSERT_EQ(m().mode(), e.mode);
    }

    // A control shown inside the window, a label with its whole text, found by the window
    // at its place.
    ::testing::AssertionResult onScreen(const QWidget &control)
    {
        if (!control.isVisible() || control.width() < 4 || control.height() < 4)
            return ::testing::AssertionFailure() << "not shown";
        const auto *label = qobject_cast<const QLabel *>(&control);
        if (label && label->pixmap().isNull()
            && (label->text().isEmpty() || label->width() < label->fontMetrics().horizontalAdvance(label->text())))
            return ::testing::AssertionFailure() << "text empty or clipped: " << label->width() << " px";
        const QRect place(control.mapTo(&m(), QPoint(0, 0)), control.size());
        if (!m().rect().contains(place))
            return ::testing::AssertionFailure() << "outside the window";
        if (QWidget *found = ScreenPress::widgetAt(control); found != &control && !control.isAncestorOf(found))
            return ::testing::AssertionFailure()
                   << "the window finds " << (found ? found->objectName().toStdString() : "nothing") << " there";
        return ::testing::AssertionSuccess();
    }

    // The study list of the demo book on disk with `history` in field `field` of lesson 1.
    void storeHistory(int field, const char *history)
    {
        StudyList list = StudyList::load(Book);
        ASSERT_GT(list.count(), 0);
        list.setField(0, field, u8(history));
        ASSERT_TRUE(list.saveForBook(Book));
    }

    // Lesson 1 of the demo book rewritten record by record before the window starts.
    void editLesson(const std::function<QString(const QString &)> &edit)
    {
        const QString path = LessonFile::location(Book, 1).path();
        bool ok = false;
        QStringList records = LessonFile::split(LessonFile::read(path, &ok));
        ASSERT_TRUE(ok);
        for (QString &record : records)
            record = edit(record);
        ASSERT_TRUE(LessonFile::save(path, LessonFile::join(records)));
    }

    QStringList lessonRecords()
    {
        return LessonFile::split(LessonFile::read(LessonFile::location(Book, 1).path()));
    }

    ScoreWindow *scoreWindow() { return m().scores().form25(); }
};

// ---- the counters and the other places that open the scores --------------------------------

struct OpeningCase
{
    Exercise exercise;
    const char *place;
    std::function<QWidget &(Form1 &)> control;
    const char *tab;
    const char *notice; // the message the press shows first, if any
};

std::function<QWidget &(Form1 &)> label(int n)
{
    return [n](Form1 &m) -> QWidget & { return m.Label1(n); };
}

std::function<QWidget &(Form1 &)> icon(int n)
{
    return [n](Form1 &m) -> QWidget & { return m.lesson().opener().IconImage(n); };
}

const OpeningCase Openings[] = {
    {{"排序练习", StudyMode::Ordering, {}}, "[第N遍]", label(294), "排序练习", nullptr},
    {{"排序练习", StudyMode::Ordering, {}}, "成绩图标", icon(35), "排序练习", nullptr},
    {{"听写测试 (逐词听写)", StudyMode::WordOrderDictation, wordOrderTest}, "[第N遍]", label(296), "听写测试", nullptr},
    {{"听写测试 (逐词听写)", StudyMode::WordOrderDictation, wordOrderTest}, "成绩图标", icon(26), "听写测试", nullptr},
    {{"听写测试 (整句听写)", StudyMode::FreeSentenceSpelling, freeSpellingTest}, "[第N遍]", label(296), "听写测试", nullptr},
    {{"听写测试 (整句听写)", StudyMode::FreeSentenceSpelling, freeSpellingTest}, "本句已听写完成",
     [](Form1 &m) -> QWidget & { return m.Picture7(42); }, "听写测试", "该句已拼写完成"},
    {{"句子填空 测试", StudyMode::SentenceFillIn, fillInTest}, "[第N遍]", label(303), "句子填空", nullptr},
    {{"词义选择", StudyMode::WordBrowse, meaningChoice}, "[第N遍]", label(322), "词义选择", nullptr},
    {{"听译练习", StudyMode::ListeningRecall, listenTranslate}, "[第N遍]", label(348), "听译练习", nullptr},
};

TEST_F(PassCountersTest, EachPlaceOpensItsExercisesScoresWhereItStands)
{
    // Sentence 1 dictated already: the free spelling shows its notice panel on it.
    ASSERT_NO_FATAL_FAILURE(editLesson([first = true](const QString &record) mutable {
        const QString edited = first ? RecordFields::withField(record, SentenceRecord::DictationScore, QStringLiteral("85")) : record;
        first = false;
        return edited;
    }));
    for (const OpeningCase &c : Openings) {
        SCOPED_TRACE(testing::Message() << c.exercise.name << ", " << c.place);
        ASSERT_NO_FATAL_FAILURE(enter(c.exercise));
        QWidget &control = c.control(m());
        if (auto *counter = qobject_cast<QLabel *>(&control); counter && c.place == std::string_view("[第N遍]")) {
            EXPECT_EQ(counter->text(), u8("[第1遍]"));
        }
        ASSERT_TRUE(onScreen(control));
        const int sentence = m().f;
        const int word = m().words().CurrentWordIndex;

        const QStringList notices = answering(QMessageBox::Ok, [&] { ScreenPress::click(control); });
        EXPECT_EQ(notices, c.notice ? QStringList{u8(c.notice)} : QStringList());
        ScoreWindow *w = scoreWindow();
        ASSERT_TRUE(w) << "no score window";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), u8("单项测试成绩"));
        EXPECT_EQ(w->Image3->tabText(w->Image3->currentIndex()), u8(c.tab));
        EXPECT_EQ(w->size(), QSize(m().tw(7080 * m().DpiRatio), m().tw(9225 * m().DpiRatio)));
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->geometry()));
        // Its title and explanation drawn whole inside it, the title in front on screen.
        for (const QLabel *text : {w->Label10, w->Label8}) {
            SCOPED_TRACE(text->objectName().toStdString());
            EXPECT_TRUE(text->isVisible());
            EXPECT_FALSE(text->text().isEmpty());
            EXPECT_TRUE(w->rect().contains(text->geometry()));
            EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()));
        }
        EXPECT_EQ(w->Label10->text(), u8("单项测试成绩"));
        EXPECT_TRUE(w->Label8->text().startsWith(u8("列表中的分数为该课")));
        EXPECT_EQ(QApplication::widgetAt(w->Label10->mapToGlobal(w->Label10->rect().center())), w->Label10);
        EXPECT_EQ(m().f, sentence) << "the press stays with its control";
        EXPECT_EQ(m().words().CurrentWordIndex, word);
        closeMessages();
    }
}

TEST_F(PassCountersTest, MeaningChoiceCounterAfterAnAnswerOpensTheScoresAndKeepsTheWord)
{
    // Once the word is answered a press on the panel goes to the next word: the counter's
    // press must not reach the panel.
    ASSERT_NO_FATAL_FAILURE(enter({"词义选择", StudyMode::WordBrowse, meaningChoice}));
    MeaningChoice &choice = m().exercises().meaningChoice();
    // "下一词" up to the lesson's first new word, as the banner over the options asks.
    ImageButton &next = m().lesson().panels().button(QStringLiteral("VoiceModeCommand(2)"));
    for (int press = 0; press < 40 && m().words().bmf.isEmpty(); ++press) {
        ASSERT_EQ(ScreenPress::click(next), &next);
        m().playback().VoicePause();
    }
    ASSERT_FALSE(m().words().bmf.isEmpty()) << "a new word";
    QLabel &right = choice.Label5(1);
    ASSERT_TRUE(right.isVisible());
    ASSERT_EQ(ScreenPress::click(right), &right);
    ASSERT_EQ(m().Label1(329).text(), u8("（选择正确）"));
    closeMessages();
    const int word = m().words().CurrentWordIndex;
    const int sentence = m().f;

    QLabel &counter = m().Label1(322);
    ASSERT_TRUE(onScreen(counter));
    ScreenPress::click(counter);
    ScoreWindow *w = scoreWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Image3->tabText(w->Image3->currentIndex()), u8("词义选择"));
    EXPECT_EQ(w->Label8->text(), u8("列表中的分数为该课词义选择正确率"));
    EXPECT_EQ(m().words().CurrentWordIndex, word) << "still on the answered word";
    EXPECT_EQ(m().f, sentence);
    EXPECT_EQ(m().Label1(329).text(), u8("（选择正确）"));

    // The statistics' blank space still takes the learner on, as the panel's does.
    w->close();
    const QLabel &heading = *m().Picture7(78).findChild<QLabel *>(u8("ChoiceHeading(测试进度：)"));
    ASSERT_TRUE(heading.isVisible());
    QTest::mouseClick(m().windowHandle(), Qt::LeftButton, {}, heading.mapTo(&m(), heading.rect().center()));
    closeMessages();
    EXPECT_TRUE(m().words().CurrentWordIndex != word || m().f != sentence) << "the next word";
}

// ---- the restart links --------------------------------------------------------------------

// A new word's token with its verdict in subfield 4 (fill-in) or 5 (meaning choice).
QString withTokenVerdicts(const QString &record, int subfield, const char *verdict)
{
    QStringList tokens = RecordFields::field(record, SentenceRecord::English).split(u'^');
    for (QString &token : tokens) {
        QStringList parts = token.split(u'$');
        if (parts.size() > subfield && parts.at(2) == u"◆")
            parts[subfield - 1] = u8(verdict);
        token = parts.join(u'$');
    }
    return RecordFields::withField(record, SentenceRecord::English, tokens.join(u'^'));
}

struct RestartCase
{
    Exercise exercise;
    int link;
    int counter;
    int history; // the study-list field
    std::function<QString(const QString &)> complete;  // the record after a finished pass
    std::function<bool(const QString &)> wiped;        // whether the pass's result is gone
};

bool fieldEmpty(const QString &record, int field)
{
    return RecordFields::field(record, field).isEmpty();
}

const RestartCase Restarts[] = {
    {{"排序练习", StudyMode::Ordering, {}}, 295, 294, StudyListRecord::OrderingScores,
     [](const QString &r) { return RecordFields::withField(r, SentenceRecord::OrderingAccuracy, QStringLiteral("100")); },
     [](const QString &r) { return fieldEmpty(r, SentenceRecord::OrderingAccuracy); }},
    {{"听写测试 (逐词听写)", StudyMode::WordOrderDictation, wordOrderTest}, 297, 296, StudyListRecord::DictationScores,
     [](const QString &r) { return RecordFields::withField(r, SentenceRecord::DictationScore, QStringLiteral("85")); },
     [](const QString &r) { return fieldEmpty(r, SentenceRecord::DictationScore); }},
    {{"听写测试 (整句听写)", StudyMode::FreeSentenceSpelling, freeSpellingTest}, 297, 296, StudyListRecord::DictationScores,
     [](const QString &r) { return RecordFields::withField(r, SentenceRecord::DictationScore, QStringLiteral("85")); },
     [](const QString &r) { return fieldEmpty(r, SentenceRecord::DictationScore); }},
    {{"句子填空 测试", StudyMode::SentenceFillIn, fillInTest}, 262, 303, StudyListRecord::FillInScores,
     [](const QString &r) { return withTokenVerdicts(r, SentenceRecord::SpellingStatus, "（拼写正确）"); },
     [](const QString &r) { return !r.contains(u8("（拼写正确）")); }},
    {{"词义选择", StudyMode::WordBrowse, meaningChoice}, 330, 322, StudyListRecord::ChoiceScores,
     [](const QString &r) { return withTokenVerdicts(r, SentenceRecord::ChoiceStatus, "（选择正确）"); },
     [](const QString &r) { return !r.contains(u8("（选择正确）")); }},
    {{"听译练习", StudyMode::ListeningRecall, listenTranslate}, 356, 348, StudyListRecord::ListenScores,
     [](const QString &r) { return RecordFields::withField(r, SentenceRecord::ListenTranslate, u8("（正确）")); },
     [](const QString &r) { return fieldEmpty(r, SentenceRecord::ListenTranslate); }},
};

TEST_F(PassCountersTest, EachRestartLinkStartsTheNextPassWhereItStands)
{
    int folder = 0;
    for (const RestartCase &c : Restarts) {
        SCOPED_TRACE(c.exercise.name);
        // Each case over a fresh copy of the demo folder.
        form.reset();
        home = m_dir.path() + QStringLiteral("/%1").arg(++folder);
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        ASSERT_NO_FATAL_FAILURE(editLesson(c.complete));
        ASSERT_NO_FATAL_FAILURE(storeHistory(c.history, "$085$"));
        ASSERT_NO_FATAL_FAILURE(enter(c.exercise));
        QLabel &link = m().Label1(c.link);
        QLabel &counter = m().Label1(c.counter);
        EXPECT_EQ(counter.text(), u8("[第1遍]")) << "the pass just finished";
        EXPECT_EQ(link.text(), u8("再次测试"));
        ASSERT_TRUE(onScreen(link));

        ScreenPress::click(link);
        closeMessages();
        EXPECT_EQ(counter.text(), u8("[第2遍]"));
        EXPECT_TRUE(onScreen(counter));
        EXPECT_TRUE(link.isHidden());
        const QStringList records = lessonRecords();
        ASSERT_FALSE(records.isEmpty());
        for (const QString &record : records)
            EXPECT_TRUE(c.wiped(record)) << record.left(60).toStdString();
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        EXPECT_EQ(list.field(0, c.history), QStringLiteral("$085$")) << "the history stays";
    }
}

} // namespace
