// 词义选择's statistics box under the learner's pointer, on the real window over a copy of
// the demo program folder, in a word-browse panel made after the window started in the full
// text: the pointer moved from a meaning onto any part of the box (its blank space, a
// heading, a figure, the pass counter, the progress bar, a mark, a part put in later) is
// over the panel, whose hover takes the pointer's colour off the meanings, hides the word's
// tips and hides the word card soon after. Presses keep their places: one on the blank space
// or a heading goes to the next word once the word is answered, one on the pass counter opens
// the scores, one on a figure, the bar or a mark does nothing. At 96 dots per inch, and at
// 144 in the _144dpi program.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/choice_meaning.h"
#include "exercises/choice_rules.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "dictation_form.h"
#include "screen_input.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// "Good" and "morning" of the first sentence marked new, "good" a word of 初中: the first
// word shown, a test word with its grade tag and its study-count badge.
constexpr MarkedWord NewWords[] = {{1, 1, "good"}, {1, 3, "morning"}};

// How 词义选择 comes up in the panel made by the tab's click.
enum class Way {
    Restored, // the view the settings restored at the start, before the panel was made
    Menu,     // chosen in word browse's menu once the panel is up
};

// How far the pass has gone when the lesson opens.
enum class Pass {
    Fresh, // nothing answered: the bar's fill out of sight, no marks
    Done,  // both words answered right: the bar full, the tick and the completion mark shown
};

class MeaningChoiceHoverTest : public DictationForm
{
protected:
    // The window started in the full text over a fresh copy of the folder with the marked
    // lesson, then word browse's tab clicked and 词义选择 shown in the way given.
    void enter(Way way, Pass pass = Pass::Fresh)
    {
        form.reset();
        home = m_dir.path() + QStringLiteral("/%1-%2").arg(int(way)).arg(int(pass));
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        make();
        ASSERT_NO_FATAL_FAILURE(editLesson(1, [pass](int n, const QString &record) {
            QString edited = withNewWords(n, record, NewWords);
            if (pass == Pass::Done)
                for (const MarkedWord &w : NewWords)
                    if (w.sentence == n)
                        edited = ChoiceRules::withMeaningVerdict(edited, w.token, QString::fromUtf16(ChoiceRules::MeaningRight));
            return edited;
        }));
        writeFile(QStringLiteral("SETTING/Level/S1.dat"), TextCodec::encodeCp936(u8("$good$")));
        if (way == Way::Restored) {
            SettingsText settings = SettingsText::read(setFile());
            settings.setField(SettingsField::ViewIndex, QStringLiteral("3"));
            ASSERT_TRUE(FileIo::writePlainText(setFile(), settings.toText()));
        }
        form->Form_Load();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        quiet();
        ASSERT_EQ(m().mode(), StudyMode::FullText);
        ASSERT_FALSE(p().built(StudyMode::WordBrowse)) << "the panel is made by the tab's click";
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordBrowse));
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(ScreenPress::click(*tab), tab);
        ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
        if (way == Way::Menu)
            m().form2().WordLate(2).trigger();
        quiet();
        closeBoxes();
        QApplication::processEvents();
        ASSERT_EQ(m().words().CardWord, u8("good"));
        ASSERT_TRUE(m().Picture7(78).isVisible()) << "词义选择";
        ASSERT_EQ(m().Label1(334).text(), pass == Pass::Done ? u8("2 / 2") : u8("0 / 2"));
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    MeaningChoice &choice() { return m().exercises().meaningChoice(); }
    QWidget &box() { return *m().Picture7(78).findChild<QWidget *>(QStringLiteral("SelectStatistics")); }

    // A place of `area` where it shows its own back, none of its controls: the one furthest
    // right on the row at `height` (a share of its height) inside the part of it on screen.
    static QPoint blankOf(const QWidget &area, double height)
    {
        const QRect seen = area.visibleRegion().boundingRect();
        const int y = seen.top() + int(seen.height() * height);
        for (int x = seen.right() - 2; x > seen.left(); --x)
            if (!area.childAt(x, y))
                return {x, y};
        return {-1, -1};
    }

    // Whether any of the label's text is drawn in the pointer's blue on screen.
    static bool drawnBlue(QLabel &label)
    {
        const QImage image = label.grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 90 && c.green() < 90)
                    return true;
            }
        return false;
    }

    // The word's tip shown by the pointer over its control, read as the learner sees it.
    void raiseTip(QWidget &control, int tip, const QString &text)
    {
        ASSERT_EQ(ScreenInput::moveOnto(control, control.rect().center()), &control);
        const QWidget &shown = m().Picture7(tip);
        ASSERT_TRUE(shown.isVisible()) << tip;
        const auto *label = shown.findChild<QLabel *>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        EXPECT_GE(shown.width(), label->fontMetrics().horizontalAdvance(text));
        EXPECT_TRUE(m().rect().contains(QRect(shown.mapTo(&m(), QPoint(0, 0)), shown.size())));
    }
};

using Area = std::function<QWidget *(Form1 &, QWidget &box)>;

// A part of the box, where the pointer goes on it and in which passes it shows.
struct Part
{
    const char *what;
    Area area;
    std::function<QPoint(QWidget &)> at;
    std::vector<Pass> passes;
};

QPoint middle(QWidget &w)
{
    return w.rect().center();
}

Area label1(int index)
{
    return [index](Form1 &m, QWidget &) -> QWidget * { return &m.Label1(index); };
}

Area picture7(int index)
{
    return [index](Form1 &m, QWidget &) -> QWidget * { return &m.Picture7(index); };
}

Area iconImage(int index)
{
    return [index](Form1 &m, QWidget &) -> QWidget * { return &m.lesson().opener().IconImage(index); };
}

Area heading(const char *text)
{
    return [text](Form1 &, QWidget &box) -> QWidget * {
        return box.findChild<QLabel *>(QString::fromUtf8("ChoiceHeading(%1)").arg(QString::fromUtf8(text)));
    };
}

// A part put into the box once it stands: a caption inside a plain holder, at the box's
// blank space on its second row.
Area later()
{
    return [](Form1 &, QWidget &box) -> QWidget * {
        if (auto *made = box.findChild<QLabel *>(QStringLiteral("LaterPart")))
            return made;
        auto *holder = new QWidget(&box);
        auto *caption = new QLabel(QStringLiteral("later"), holder);
        caption->setObjectName(QStringLiteral("LaterPart"));
        caption->adjustSize();
        holder->resize(caption->size());
        holder->move(box.width() - holder->width() - 4, box.height() * 3 / 4 - holder->height() / 2);
        holder->show();
        return caption;
    };
}

} // namespace

TEST_F(MeaningChoiceHoverTest, EveryPartOfTheBoxIsThePanelsToThePointer)
{
    using P = Pass;
    const Part parts[] = {
        {"the panel's background beside the meanings", picture7(78), [](QWidget &panel) { return blankOf(panel, 0.15); }, {P::Fresh, P::Done}},
        {"the statistics box's blank space", [](Form1 &, QWidget &box) -> QWidget * { return &box; },
         [](QWidget &box) { return blankOf(box, 0.5); }, {P::Fresh, P::Done}},
        {"the heading 已测单词：", heading("已测单词："), middle, {P::Fresh}},
        {"the heading 答对单词：", heading("答对单词："), middle, {P::Fresh}},
        {"the heading 正确率：", heading("正确率："), middle, {P::Fresh}},
        {"the heading 测试进度：", heading("测试进度："), middle, {P::Fresh, P::Done}},
        {"the figure of words tested", label1(327), middle, {P::Fresh, P::Done}},
        {"the figure of right answers", label1(339), middle, {P::Fresh, P::Done}},
        {"the accuracy", label1(340), middle, {P::Fresh, P::Done}},
        {"the word's status", label1(329), middle, {P::Fresh, P::Done}},
        {"the tick beside the status", iconImage(61), middle, {P::Done}},
        {"the progress bar's track", picture7(79), middle, {P::Fresh}},
        {"the progress bar's fill", picture7(80), middle, {P::Done}},
        {"the progress figure", label1(334), middle, {P::Fresh, P::Done}},
        {"the pass counter", label1(322), middle, {P::Fresh, P::Done}},
        {"the completion mark", iconImage(62), middle, {P::Done}},
        {"a part put in later", later(), middle, {P::Fresh}},
    };
    for (Pass pass : {Pass::Fresh, Pass::Done})
        for (Way way : {Way::Restored, Way::Menu}) {
            SCOPED_TRACE(way == Way::Restored ? "restored at the start" : "chosen in the menu");
            SCOPED_TRACE(pass == Pass::Done ? "every word answered" : "nothing answered");
            ASSERT_NO_FATAL_FAILURE(enter(way, pass));
            if (pass == Pass::Fresh) {
                EXPECT_EQ(m().Label1(322).text(), u8("[第1遍]"));
            }
            for (const Part &part : parts) {
                if (std::find(part.passes.begin(), part.passes.end(), pass) == part.passes.end())
                    continue;
                for (const bool gradeTip : {true, false}) {
                    SCOPED_TRACE(testing::Message() << part.what << (gradeTip ? ", the grade's tip" : ", the count's tip"));
                    // The word card, opened by a press on the word.
                    QLabel &word = m().Label1(142);
                    ASSERT_EQ(ScreenPress::click(word), &word);
                    quiet();
                    WordPictureForm &card = m().words().wordCard();
                    ASSERT_TRUE(card.isVisible());
                    // A tip of the word, and a meaning in the pointer's colour.
                    if (gradeTip) {
                        ASSERT_NO_FATAL_FAILURE(raiseTip(m().Label1(272), 68, u8("初中词汇")));
                    } else {
                        ASSERT_NO_FATAL_FAILURE(raiseTip(m().Picture7(48), 74,
                                                         u8("当前单词为生词（已学习") + m().Label1(162).text() + u8("次）")));
                    }
                    const int tip = gradeTip ? 68 : 74;
                    QLabel &meaning = choice().Label5(2);
                    ASSERT_EQ(ScreenInput::moveOnto(meaning, middle(meaning)), &meaning);
                    ASSERT_TRUE(drawnBlue(meaning));
                    ASSERT_FALSE(m().Timer25(26).enabled()) << "no hide of the card asked for yet";
                    ASSERT_TRUE(card.isVisible());

                    // Straight from the meaning onto the part.
                    QWidget *place = part.area(m(), box());
                    ASSERT_NE(place, nullptr);
                    QWidget &area = *place;
                    ASSERT_TRUE(area.isVisible());
                    const QPoint at = part.at(area);
                    ASSERT_TRUE(area.rect().contains(at));
                    QWidget *found = ScreenInput::moveOnto(area, at);
                    ASSERT_EQ(found, &area) << "the window finds " << (found ? found->objectName().toStdString() : "nothing");
                    for (int k = 1; k <= 4; ++k)
                        EXPECT_FALSE(drawnBlue(choice().Label5(k))) << "meaning " << k;
                    EXPECT_FALSE(m().Picture7(tip).isVisible()) << "the tip";
                    EXPECT_TRUE(m().Timer25(26).enabled()) << "the card's hide";
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !card.isVisible(); }, 2000)) << "the card goes";
                    EXPECT_FALSE(drawnBlue(meaning)) << "the meaning stays black";
                    // The panel's background sets everything back for the next case.
                    ScreenInput::moveOnto(m().Picture7(78), blankOf(m().Picture7(78), 0.15));
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !card.isVisible(); }, 2000));
                }
            }
        }
}

// What a press on each part of an answered word's box does, at its place on screen.
TEST_F(MeaningChoiceHoverTest, PressesOnTheBoxsPartsKeepTheirPlaces)
{
    enum class Press { Nothing, Scores, NextWord };
    // In this order: the presses that change nothing first, each going-on from a fresh start.
    const std::tuple<const char *, Area, Press> presses[] = {
        {"the figure of words tested", label1(327), Press::Nothing},
        {"the figure of right answers", label1(339), Press::Nothing},
        {"the accuracy", label1(340), Press::Nothing},
        {"the word's status", label1(329), Press::Nothing},
        {"the progress bar's fill", picture7(80), Press::Nothing},
        {"the progress figure", label1(334), Press::Nothing},
        {"the pass counter", label1(322), Press::Scores},
        {"the heading 测试进度：", heading("测试进度："), Press::NextWord},
        {"the tick beside the status", iconImage(61), Press::NextWord},
        {"the completion mark", iconImage(62), Press::NextWord},
    };
    for (Way way : {Way::Restored, Way::Menu}) {
        SCOPED_TRACE(way == Way::Restored ? "restored at the start" : "chosen in the menu");
        ASSERT_NO_FATAL_FAILURE(enter(way, Pass::Done));
        for (const auto &[what, area, press] : presses) {
            SCOPED_TRACE(what);
            if (press == Press::NextWord) {
                ASSERT_NO_FATAL_FAILURE(enter(way, Pass::Done));
            }
            ASSERT_EQ(m().Label1(329).text(), u8("（选择正确）"));
            const int word = m().words().CurrentWordIndex;
            const int sentence = m().f;
            QWidget *part = area(m(), box());
            ASSERT_NE(part, nullptr);
            ASSERT_TRUE(part->isVisible());
            ASSERT_EQ(ScreenPress::click(*part), part);
            quiet();
            EXPECT_EQ(closeBoxes(), QStringList());
            ScoreWindow *scores = m().scores().form25();
            if (press == Press::Scores) {
                // The scores of the exercises, on 词义选择's tab.
                ASSERT_TRUE(scores && scores->isVisible());
                EXPECT_EQ(scores->windowTitle(), u8("单项测试成绩"));
                EXPECT_EQ(scores->Image3->tabText(scores->Image3->currentIndex()), u8("词义选择"));
                EXPECT_EQ(scores->size(), QSize(m().tw(7080 * m().DpiRatio), m().tw(9225 * m().DpiRatio)));
                scores->close();
                QApplication::processEvents();
            } else {
                EXPECT_FALSE(scores && scores->isVisible()) << "no scores";
            }
            const bool moved = m().words().CurrentWordIndex != word || m().f != sentence;
            EXPECT_EQ(moved, press == Press::NextWord) << "the next word";
        }
    }
}

TEST_F(MeaningChoiceHoverTest, APressOnTheBoxsBlankSpaceGoesOnOnlyOnceTheWordIsAnswered)
{
    for (Way way : {Way::Restored, Way::Menu}) {
        SCOPED_TRACE(way == Way::Restored ? "restored at the start" : "chosen in the menu");
        ASSERT_NO_FATAL_FAILURE(enter(way));
        const QPoint blank = box().mapTo(&m(), blankOf(box(), 0.5));
        ASSERT_EQ(m().childAt(blank), &box());
        const int word = m().words().CurrentWordIndex;
        const int sentence = m().f;
        QTest::mouseClick(m().windowHandle(), Qt::LeftButton, {}, blank);
        closeBoxes();
        EXPECT_EQ(m().words().CurrentWordIndex, word) << "not answered: the word stays";
        EXPECT_EQ(m().f, sentence);

        QLabel *right = nullptr;
        for (int k = 1; k <= 4; ++k)
            if (choice().Label5(k).text() == m().Label1(144).text())
                right = &choice().Label5(k);
        ASSERT_NE(right, nullptr);
        ASSERT_EQ(ScreenPress::click(*right), right);
        ASSERT_EQ(m().Label1(329).text(), u8("（选择正确）"));
        closeBoxes();
        QTest::mouseClick(m().windowHandle(), Qt::LeftButton, {}, blank);
        quiet();
        closeBoxes();
        EXPECT_TRUE(m().words().CurrentWordIndex != word || m().f != sentence) << "answered: the next word";
    }
}
