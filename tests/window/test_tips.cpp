// The small tips of the study panels and the dictation score strip, on the real window over
// a copy of the demo program folder: each tip raised by the key or click that raises it,
// read by its text and by where it stands on screen; the links in the tips reach their
// steps; the score strip's counters, bar and retest link after a real test pass of the
// word-order dictation; the free spelling's button shortcuts.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "exercises/dictation_form.h"
#include "fulltext/fulltext_labels.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class TipsTest : public DictationForm
{
protected:
    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }

    // The window started on the demo's first lesson, sentence 2 of it scored already.
    void startWithScore()
    {
        make();
        editLesson(1, [](int n, const QString &record) {
            return n == 2 ? RecordFields::withField(record, SentenceRecord::DictationScore, QStringLiteral("95"))
                          : record;
        });
        start({.show = true, .quiet = true});
        m().form2().AutoNextLesson->setChecked(true);
        ex().SetFraction = 0;
    }

    // Study mode `mode` entered as its tab does, with the keys on its panel.
    QWidget *enter(StudyMode mode)
    {
        ex().WriteMode = mode == StudyMode::FreeSentenceSpelling ? QStringLiteral("5") : QStringLiteral("2");
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        EXPECT_EQ(m().mode(), mode);
        QWidget *panel = p().modePanel(mode);
        panel->setFocus();
        return panel;
    }
    void goTo(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    static void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = w->rect().center();
        QTest::mousePress(w, button, {}, at);
        QTest::mouseRelease(w, button, {}, at);
    }
    // The first word of sentence n of the full text.
    QWidget *fullTextWord(int n)
    {
        const auto sentences = FullTextLabels::sentences(m());
        for (RowLabel *label : sentences.at(n - 1))
            if (!label->caption().isEmpty() && label->caption().front().isLetter())
                return label;
        return nullptr;
    }

    // The lines of a tip read left to right as one text.
    static QString tipText(const QWidget &tip)
    {
        QList<QLabel *> lines = tip.findChildren<QLabel *>();
        lines.removeIf([&](const QLabel *l) { return l->text().isEmpty() || !l->isVisibleTo(&tip); });
        std::sort(lines.begin(), lines.end(), [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
        QString text;
        for (const QLabel *line : lines)
            text += line->text();
        return text;
    }
    // A tip on screen with its text: it has a size, it lies inside the window, and so does
    // each of its lines inside it.
    void expectTip(const QWidget &tip, const QString &text)
    {
        ASSERT_TRUE(tip.isVisible()) << tip.objectName().toStdString();
        EXPECT_EQ(tipText(tip), text);
        const QRect place(tip.mapTo(&m(), QPoint(0, 0)), tip.size());
        EXPECT_GT(place.width(), 0);
        EXPECT_GT(place.height(), 0);
        EXPECT_TRUE(m().rect().contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                                << place.height();
        for (const QLabel *line : tip.findChildren<QLabel *>()) {
            if (line->isVisibleTo(&tip)) {
                EXPECT_TRUE(tip.rect().contains(line->geometry())) << line->text().toStdString();
            }
        }
        EXPECT_EQ(tip.accessibleName(), text);
    }
    // A label of the score strip with this text, on screen inside the strip.
    bool shownInStrip(const QString &text)
    {
        QWidget &strip = m().Picture7(27);
        for (const QLabel *label : strip.findChildren<QLabel *>())
            if (label->isVisible() && label->text() == text
                && strip.rect().contains(QRect(label->mapTo(&strip, QPoint(0, 0)), label->size())))
                return true;
        return false;
    }
    int barRight() { return p().WidthPicture->x() + p().WidthPicture->width(); }
};

TEST_F(TipsTest, EachTipShowsItsTextInsideTheWindowAtItsTrigger)
{
    startWithScore();
    const int last = m().SenCountLabel;
    ASSERT_GE(last, 3);
    const struct
    {
        const char *what;
        std::function<void()> trigger;
        int tip;
        const char *text;
    } rows[] = {
        {"full text, the first word click of a first run",
         [&] {
             m().form2().modeSwitch().TabImage_Click(1);
             m().StartCount = 1;
             m().fulltext().mouse().WordClickCount = 0;
             click(fullTextWord(2));
         },
         41, "右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"},
        {"full text, the second word click", [&] { click(fullTextWord(2)); }, 30, "如果不能朗读请点击这里更换发音引擎"},
        {"sentence study, Page Down onto the last sentence",
         [&] {
             QWidget *panel = enter(StudyMode::SentenceStudy);
             goTo(last - 1);
             QTest::keyClick(panel, Qt::Key_PageDown);
         },
         17, "点击这里或按Home键返回首句"},
        {"sentence study, the previous-sentence place at sentence 1",
         [&] {
             enter(StudyMode::SentenceStudy);
             goTo(1);
             click(&p().button(QStringLiteral("Command2")));
         },
         29, "当前已是第1句"},
        {"free spelling, the previous-sentence place at sentence 1",
         [&] {
             enter(StudyMode::FreeSentenceSpelling);
             goTo(1);
             click(&p().button(QStringLiteral("BackModeCommand(6)")));
         },
         29, "当前已是第1句"},
        {"word-order dictation, the hint button in practice",
         [&] {
             enter(StudyMode::WordOrderDictation);
             goTo(1);
             m().StartCount = 1;
             click(&p().button(QStringLiteral("WriteCommand(7)")));
         },
         32, "连续点击顺序提示，提示完成后进入下一词"},
        {"word-order dictation, the hint button in test mode",
         [&] {
             m().form2().PenStudySet(1).trigger();
             enter(StudyMode::WordOrderDictation);
             goTo(1);
             click(&p().button(QStringLiteral("WriteCommand(7)")));
         },
         32, "连续点击顺序提示"},
        {"free spelling in test mode, Page Down onto a scored sentence",
         [&] {
             m().form2().BackTestSet(1).trigger();
             QWidget *panel = enter(StudyMode::FreeSentenceSpelling);
             goTo(1);
             QTest::keyClick(panel, Qt::Key_PageDown);
             ASSERT_EQ(m().f, 2);
         },
         42, "本句已听写完成"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        row.trigger();
        expectTip(m().Picture7(row.tip), u8(row.text));
        EXPECT_TRUE(openMessages().isEmpty()) << openMessages().join(u'|').toStdString();
        closeMessages();
    }

    // The scored sentence's badge goes with the next sentence, which has no score.
    QTest::keyClick(p().BackModePicture, Qt::Key_PageDown);
    EXPECT_TRUE(m().Picture7(42).isHidden());
}

TEST_F(TipsTest, TheTipsAtTheirTimeAndTheirLinks)
{
    startWithScore();
    // "当前已是第1句" is a one-second tip.
    QWidget *panel = enter(StudyMode::SentenceStudy);
    goTo(1);
    click(&p().button(QStringLiteral("Command2")));
    ASSERT_TRUE(m().Picture7(29).isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m().Picture7(29).isHidden(); }, 2000));

    // "这里" of the lesson-end tip goes back to the first sentence.
    goTo(m().SenCountLabel - 1);
    QTest::keyClick(panel, Qt::Key_PageDown);
    ASSERT_EQ(m().f, m().SenCountLabel);
    ASSERT_TRUE(m().Picture7(17).isVisible());
    click(&m().Label1(128));
    EXPECT_EQ(m().f, 1);

    // "这里" of the engine tip changes to the backup engine, where it can play here.
    m().form2().modeSwitch().TabImage_Click(1);
    m().StartCount = 1;
    m().fulltext().mouse().WordClickCount = 1;
    Playback &play = m().playback();
    play.Option4->setChecked(true);
    const bool usable = play.engineProblem(true).isEmpty();
    click(fullTextWord(1));
    ASSERT_TRUE(m().Picture7(30).isVisible());
    // The switch's notices are answered as they come.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] { closeMessages(); });
    answer.start(50);
    click(&m().Label1(94));
    answer.stop();
    closeMessages();
    EXPECT_TRUE(m().Picture7(30).isHidden());
    EXPECT_EQ(play.backupEngine(), usable);
}

TEST_F(TipsTest, ScoreStripFollowsATestPassOfTheWordOrderDictation)
{
    startWithScore();
    m().form2().PenStudySet(1).trigger();
    QWidget *panel = enter(StudyMode::WordOrderDictation);
    QLineEdit &box = *p().WriteWordText();
    const auto typeSentence = [&] {
        for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
            if (i == ex().WriteWordIndex && !box.isHidden())
                QTest::keyClicks(&box, p().WriteWordLabel(i).text() + u' ');
    };
    const int count = m().SenCountLabel;
    const int track = p().ProgressPicture->width();
    ASSERT_GT(track, 0);

    goTo(1);
    QWidget &strip = m().Picture7(27);
    ASSERT_TRUE(strip.isVisible());
    EXPECT_TRUE(m().rect().contains(QRect(strip.mapTo(&m(), QPoint(0, 0)), strip.size())));
    // Sentence 2 is scored already: one of the lesson's sentences, its share of the bar.
    EXPECT_TRUE(shownInStrip(QStringLiteral("1 / %1").arg(count)));
    EXPECT_EQ(barRight(), int(std::lround(double(track) / count)));

    typeSentence();
    ASSERT_FALSE(m().Picture7(5).isHidden());
    for (const QString &text : {u8("完成句子："), QStringLiteral("2 / %1").arg(count), u8("本句得分："), u8("100"),
                                u8("（完成）"), u8("每句平均："), m().Label1(316).text()})
        EXPECT_TRUE(shownInStrip(text)) << text.toStdString();
    EXPECT_EQ(m().Label1(316).text(), u8("97")); // (95 + 100) \ 2
    const QString pass = m().Label1(296).text();
    EXPECT_TRUE(pass.startsWith(u8("[第")) && pass.endsWith(u8("遍]"))) << pass.toStdString();
    EXPECT_TRUE(shownInStrip(pass));
    EXPECT_FALSE(shownInStrip(u8("再次测试")));
    EXPECT_EQ(barRight(), int(std::lround(2.0 * track / count)));
    // The strip stands under the completion prompt, clear of it.
    const QWidget &prompt = m().Picture7(5);
    EXPECT_GE(strip.mapTo(&m(), QPoint(0, 0)).y(), prompt.mapTo(&m(), QPoint(0, prompt.height())).y());

    // The rest of the lesson (sentence 2 goes on at once): the bar full, the tick and
    // "再次测试" there.
    LessonOpener &opener = m().lesson().opener();
    for (int step = 0; step < 4 * count && opener.WriteCountLabel < count; ++step) {
        if (!m().Picture7(5).isHidden())
            QTest::keyClick(panel, Qt::Key_Space);
        else
            typeSentence();
    }
    ASSERT_EQ(opener.WriteCountLabel, count);
    EXPECT_TRUE(shownInStrip(QStringLiteral("%1 / %1").arg(count)));
    EXPECT_EQ(barRight(), track);
    EXPECT_TRUE(shownInStrip(u8("再次测试")));
    EXPECT_TRUE(opener.IconImage(36).isVisible());

    // "再次测试" starts a new pass: nothing scored, the bar empty.
    ASSERT_EQ(ScreenPress::click(m().Label1(297)), &m().Label1(297)) << "pressed where it stands";
    closeMessages();
    EXPECT_TRUE(shownInStrip(QStringLiteral("0 / %1").arg(count)));
    EXPECT_EQ(barRight(), 0);
    EXPECT_FALSE(shownInStrip(u8("再次测试")));

    // The free spelling's test mode shows the same strip over its panel.
    enter(StudyMode::FreeSentenceSpelling);
    goTo(1);
    ASSERT_TRUE(strip.isVisible());
    EXPECT_TRUE(m().rect().contains(QRect(strip.mapTo(&m(), QPoint(0, 0)), strip.size())));
    EXPECT_TRUE(shownInStrip(u8("完成句子：")));
}

TEST_F(TipsTest, FreeSpellingButtonsNameTheirShortcuts)
{
    startWithScore();
    const char *const tips[] = {"快捷键：Home", "快捷键：PageUp", "快捷键：PageDown", "快捷键：F9",
                                "快捷键：F6",   "快捷键：F12",    "快捷键：PageUp",   "快捷键：F6"};
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(p().button(QStringLiteral("BackModeCommand(%1)").arg(i)).toolTip(), u8(tips[i])) << i;
}

} // namespace
