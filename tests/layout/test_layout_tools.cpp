// The tool windows and the exam's panels, each opened as a learner opens it and walked as a
// study mode is: "课程编辑" and the full text's windows from their keys and menu items,
// each text at no less than the design's smallest size, and every panel of a lesson exam
// from "考试中心" to the dictation test, reached by answering each subject on its real panel.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "exercises/choice_listen.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/ordering.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/favourites_window.h"
#include "modes/form2.h"
#include "notes/form20.h"
#include "notes/form28.h"
#include "playback/playback.h"
#include "playback/volume_dialog.h"
#include "scores/daily_points_window.h"
#include "scores/progress_window.h"
#include "scores/review_window.h"
#include "scores/statistics_window.h"
#include "selfbuilt/form14.h"
#include "selfbuilt/selfbuilt.h"
#include "words/selector_window.h"
#include "words/word_progress_window.h"

#include "layout_walk.h"
#include "scores/modal_answer.h"
#include "video/video_book_node.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

template <class Window>
Window *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

TEST_F(LayoutTest, EachToolWindowShowsItsTextWholeAndNoTextOverAnother)
{
    Form1 &main = m();
    enter(u"句子学习"_s);
    main.playback().VoicePause();

    // "课程编辑" from the self-built book's menu.
    openBookLesson(main, u"[自建]课本1"_s, 1);
    closeNotices();
    main.form2().ytm(7).trigger();
    closeNotices();
    Form14 *course = main.selfbuilt().form14();
    ASSERT_TRUE(course && course->isVisible()) << "课程编辑 is not shown";
    check(u"课程编辑"_s, {}, *course);
    course->close();
    openBookLesson(main, u"日常口语入门"_s, 1);
    closeNotices();
    main.playback().VoicePause();

    // The windows opened from the full text's keys and menus, each walked with its bottom
    // row, then closed.
    Form2 &menus = main.form2();
    enter(u"全文浏览"_s);
    main.playback().VoicePause();
    const struct
    {
        const char *name;
        std::function<void()> open;
        std::function<QWidget *()> window;
    } windows[] = {
        {"重点句选择器, F2 in the full text",
         [&] { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main, Qt::Key_F2); },
         [] { return shownWindow<Form20>(); }},
        {"本课笔记", [&] { menus.irk(9).trigger(); }, [] { return shownWindow<Form28>(); }},
        {"收藏夹", [&] { menus.irk(3).trigger(); }, [] { return shownWindow<Form34>(); }},
        {"课文统计", [&] { menus.irk(14).trigger(); }, [] { return shownWindow<Form29>(); }},
        {"学习进度", [&] { menus.OpenWin(0).trigger(); }, [] { return shownWindow<Form3>(); }},
        {"单词学习进度", [&] { menus.OpenWin(1).trigger(); }, [] { return shownWindow<Form21>(); }},
        {"每日积分", [&] { menus.OpenWin(3).trigger(); }, [] { return shownWindow<Form23>(); }},
        {"课程复习", [&] { menus.LessonFace(2).trigger(); }, [] { return shownWindow<Form24>(); }},
        {"生词选择器", [&] { menus.ListAddWord->trigger(); }, [] { return shownWindow<Form18>(); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        w.open();
        closeNotices();
        QWidget *window = w.window();
        ASSERT_TRUE(window) << w.name << " is not shown";
        check(QString::fromUtf8(w.name), {}, *window);
        window->close();
        closeNotices();
    }
}

// A lesson of the demo's first two sentences whose one new word is "Good", so that each
// subject of the exam is a short pass.
TEST_F(LayoutTest, EachPanelOfALessonExamShowsItsTextWholeAndNoTextOverAnother)
{
    const QString book = u"日常口语入门"_s;
    const QString path = LessonFile::location(book, 1).path();
    QStringList records = LessonFile::split(LessonFile::read(path));
    ASSERT_GE(records.size(), 2);
    records = records.mid(0, 2);
    for (QString &record : records)
        record = DemoFolder::unmarkedRecord(record);
    ASSERT_TRUE(records[0].contains(u"^Good$good$$"_s));
    records[0].replace(u"^Good$good$$"_s, u"^Good$good$◆$"_s);
    ASSERT_TRUE(LessonFile::save(path, LessonFile::join(records)));
    ASSERT_NO_FATAL_FAILURE(restart());
    Form1 &main = m();
    StudyPanels &p = main.lesson().panels();
    ASSERT_EQ(main.CurrentBook, book);
    ASSERT_EQ(main.SenCountLabel, 2);

    // "考试中心" from the full-text menu, then "开始考试".
    enter(u"全文浏览"_s);
    main.form2().LessonFace(3).trigger();
    ASSERT_TRUE(main.Picture7(84).isVisible());
    check(u"全文浏览"_s, u"\"考试中心\" opened from the lesson menu"_s);
    QWidget *start = main.Picture7(84).findChild<QWidget *>(u"Command12(38)"_s);
    ASSERT_TRUE(start);
    answering(QMessageBox::Ok, [&] { click(start); });
    main.playback().VoicePause();

    // 1. The meaning choice: the walk, then the right meaning.
    check(u"单词浏览"_s, u"the exam's 词义选择"_s);
    MeaningChoice &choice = main.exercises().meaningChoice();
    int right = 0;
    for (int k = 1; k <= 4; ++k)
        if (choice.Label5(k).text() == main.Label1(144).text())
            right = k;
    ASSERT_GT(right, 0);
    answering(QMessageBox::Ok, [&] { click(&choice.Label5(right), QPoint(2, 2)); });
    ASSERT_EQ(main.mode(), StudyMode::SentenceFillIn);
    main.playback().VoicePause();

    // 2. The fill-in.
    check(u"句子填空"_s, u"the exam's 句子填空"_s);
    answering(QMessageBox::Ok, [&] { QTest::keyClicks(&main.exercises().fillIn().CurrentWordWriteText(), u"good"_s); });
    ASSERT_EQ(main.mode(), StudyMode::ListeningRecall);

    // 3. The listen-translate choice: its panel, then each sentence's right translation.
    ListenChoice &listen = main.exercises().listenChoice();
    QWidget *listenPanel = p.control(u"SoundChineseModePicture"_s);
    ASSERT_TRUE(listenPanel);
    const auto rightOption = [&]() -> QLabel * {
        for (int k = 1; k <= 4; ++k)
            if (listen.Label8(k).text() == p.SenChineseLabel()->text())
                return &listen.Label8(k);
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rightOption() != nullptr; }, 3000));
    main.playback().VoicePause();
    check(u"听辨句子"_s, u"the exam's 听译练习"_s);
    click(rightOption(), QPoint(2, 2));
    check(u"听辨句子"_s, u"the exam's 听译练习, a right translation chosen"_s);
    click(listenPanel, QPoint(listenPanel->width() - 5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rightOption() != nullptr; }, 3000));
    answering(QMessageBox::Ok, [&] { click(rightOption(), QPoint(2, 2)); });
    ASSERT_EQ(main.mode(), StudyMode::Ordering);
    main.playback().VoicePause();

    // 4. The ordering: each sentence's words clicked in order.
    check(u"排序练习"_s, u"the exam's 排序练习"_s);
    Ordering &ordering = main.exercises().ordering();
    const auto order = [&](const QStringList &words) {
        for (const QString &word : words)
            for (int k = 1; k <= ordering.chipCount(); ++k)
                if (p.ShowClickLabel(k).text() == word && !p.ShowClickLabel(k).isHidden()) {
                    click(&p.ShowClickLabel(k), QPoint(2, 2));
                    break;
                }
    };
    const auto wordsOf = [&] {
        QStringList words;
        for (int k = 1; k <= main.lesson().show().SenWordCount; ++k)
            if (const QString w = p.SenWordLabel(k).text(); !w.isEmpty() && w.front().isLetter())
                words << w;
        return words;
    };
    order(wordsOf());
    click(p.OrderModePicture, QPoint(5, p.OrderModePicture->height() - 5));
    answering(QMessageBox::Ok, [&] { order(wordsOf()); });
    ASSERT_EQ(main.mode(), StudyMode::WordOrderDictation);
    main.playback().VoicePause();

    // 5. The dictation test.
    check(u"听写练习 单词顺序听写"_s, u"the exam's 听写测试"_s);
}
