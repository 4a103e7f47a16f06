// Every control a learner clicks takes the press where it stands. In each study panel and
// each scored form of an exercise, entered after the window started in another mode, at
// the resolution of the test program's screen (96 dots per inch, and 144 in the
// _144dpi program), with a fresh lesson, with one whose every exercise is finished (so
// that the "再次测试" links show) and with a video lesson: every shown button and every label used as a link (the
// pointing hand over it) is the widget the window finds at its place, and no container
// disables it. A control inside a widget made transparent for the mouse, or under a cover,
// would never see the learner's press.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"

#include "demo_screen_test.h"
#include "video/video_book_node.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A view of a panel: its study mode and the menu item that shows the form wanted.
struct View
{
    const char *name;
    StudyMode mode;
    std::function<QAction *(Form2 &)> form;
    int restartLink = 0; // its "再次测试", shown once the exercise is finished
};

const View Views[] = {
    {"全文浏览", StudyMode::FullText, {}},
    {"句子学习", StudyMode::SentenceStudy, {}},
    {"课文回想", StudyMode::TextRecall, {}},
    {"逐词听写", StudyMode::WordOrderDictation, {}},
    {"逐词听写 测试", StudyMode::WordOrderDictation, [](Form2 &f) { return &f.PenStudySet(1); }, 297},
    {"单词浏览", StudyMode::WordBrowse, {}},
    {"词义选择", StudyMode::WordBrowse, [](Form2 &f) { return &f.WordLate(2); }, 330},
    {"听写练习", StudyMode::WriteWhatYouHear, {}},
    {"听辨句子", StudyMode::ListeningRecall, {}},
    {"听译练习", StudyMode::ListeningRecall, [](Form2 &f) { return &f.ClickModeNum(2); }, 356},
    {"句子填空", StudyMode::SentenceFillIn, {}},
    {"句子填空 测试", StudyMode::SentenceFillIn, [](Form2 &f) { return &f.SetTheMode(1); }, 262},
    {"排序练习", StudyMode::Ordering, {}, 295},
    {"整句听写", StudyMode::FreeSentenceSpelling, {}},
    {"整句听写 测试", StudyMode::FreeSentenceSpelling, [](Form2 &f) { return &f.BackTestSet(1); }, 297},
    {"课文点读", StudyMode::PointReading, {}},
};

// A control the learner clicks: a button, or a widget with a pointing hand of its own.
bool clickable(const QWidget &w)
{
    return qobject_cast<const QAbstractButton *>(&w)
        || (w.testAttribute(Qt::WA_SetCursor) && w.cursor().shape() == Qt::PointingHandCursor);
}

// The widget, its parents and its window, for a failure's message.
QString path(const QWidget *w)
{
    QStringList names;
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            name += u" (transparent for the mouse)"_s;
        names << name;
    }
    if (w)
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(u" in "_s);
}

// Alternatives stacked at one place (a button and the one that stands for it in another
// state, a typing box over the word being typed): the learner sees the front one and the
// press is its own.
bool stackedControl(const QWidget &front)
{
    return clickable(front) || qobject_cast<const QLineEdit *>(&front);
}

// Every shown clickable control of the shown windows that a press at its place misses.
QStringList unreachable()
{
    QStringList faults;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->window() != window || !clickable(*w))
                continue;
            // The part of it inside its parents, and inside the window.
            const QRect seen = w->visibleRegion().boundingRect();
            if (seen.isEmpty())
                continue;
            const QPoint at = w->mapTo(window, seen.center());
            // A part the window's mask cuts away is neither drawn nor pressed.
            if (!window->rect().contains(at) || (!window->mask().isEmpty() && !window->mask().contains(at)))
                continue;
            QWidget *found = window->childAt(at);
            if (found != w && !w->isAncestorOf(found) && !(found && stackedControl(*found)))
                faults << path(w) + u": the window finds "_s + (found ? path(found) : u"nothing"_s);
            else if (!w->isEnabled() && !w->testAttribute(Qt::WA_Disabled))
                faults << path(w) + u": disabled by a container"_s;
        }
    }
    return faults;
}

class ClickableControlsTest : public DemoScreenTest
{
protected:
    void walkEveryView(bool finished)
    {
        start({.show = true, .quiet = true});
        m().form2().AutoNextLesson->setChecked(false);
        for (const View &v : Views) {
            SCOPED_TRACE(v.name);
            if (isDictation(v.mode))
                m().exercises().WriteMode = v.mode == StudyMode::WordOrderDictation ? u"2"_s
                                            : v.mode == StudyMode::WriteWhatYouHear ? u"1"_s
                                                                                   : u"5"_s;
            m().setMode(v.mode);
            m().form2().modeSwitch().ModeSelect();
            if (v.form)
                v.form(m().form2())->trigger();
            m().playback().ReadTimer.setEnabled(false);
            m().playback().VoicePause();
            closeMessages();
            QApplication::processEvents();
            ASSERT_EQ(m().mode(), v.mode);
            if (finished && v.restartLink)
                EXPECT_TRUE(m().Label1(v.restartLink).isVisible()) << "再次测试";
            const QStringList faults = unreachable();
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        }
    }
};

} // namespace

TEST_F(ClickableControlsTest, EveryShownControlTakesThePressWhereItStands)
{
    walkEveryView(false);
}

TEST_F(ClickableControlsTest, TheRestartLinksOfFinishedExercisesTakeThePressWhereTheyStand)
{
    // Lesson 1 with every exercise finished: each sentence dictated, ordered and answered,
    // each new word spelled and chosen.
    const QString path = LessonFile::location(u"日常口语入门"_s, 1).path();
    bool ok = false;
    QStringList records = LessonFile::split(LessonFile::read(path, &ok));
    ASSERT_TRUE(ok);
    for (QString &record : records) {
        record = RecordFields::withField(record, SentenceRecord::DictationScore, u"85"_s);
        record = RecordFields::withField(record, SentenceRecord::OrderingAccuracy, u"100"_s);
        record = RecordFields::withField(record, SentenceRecord::ListenTranslate, u"（正确）"_s);
        record.replace(u"$◆$$$"_s, u"$◆$（拼写正确）$（选择正确）$"_s);
    }
    ASSERT_TRUE(LessonFile::save(path, LessonFile::join(records)));
    walkEveryView(true);
}

TEST_F(ClickableControlsTest, TheVideoLessonsControlsTakeThePressWhereTheyStand)
{
    start({.show = true, .quiet = true});
    m().form2().AutoNextLesson->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(openBookLesson(m(), u"情景英语视频教程"_s, 1));
    for (StudyMode mode : {StudyMode::VideoPlay, StudyMode::SentenceStudy, StudyMode::FullText}) {
        SCOPED_TRACE(int(mode));
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        closeMessages();
        QApplication::processEvents();
        ASSERT_EQ(m().mode(), mode);
        const QStringList faults = unreachable();
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}
