// 词义选择's statistics box under the learner's pointer, on the real window over a copy of
// the demo program folder, in a word-browse panel made after the window started in the full
// text: the pointer moved over the box's blank space or a heading is over the panel, whose
// hover takes the pointer's colour off the meanings, hides the word's tips and hides the
// word card soon after; over the pass counter it is over that label, which does nothing on
// a move. A press on the blank space pauses only until the word is answered, then goes to
// the next word. At 96 dots per inch, and at 144 in the _144dpi program.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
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
#include <QTest>

#include <functional>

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

class MeaningChoiceHoverTest : public DictationForm
{
protected:
    // The window started in the full text over a fresh copy of the folder with the marked
    // lesson, then word browse's tab clicked and 词义选择 shown in the way given.
    void enter(Way way)
    {
        form.reset();
        home = m_dir.path() + QStringLiteral("/%1").arg(int(way));
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        make();
        ASSERT_NO_FATAL_FAILURE(editLesson(1, [](int n, const QString &record) { return withNewWords(n, record, NewWords); }));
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

struct Target
{
    const char *what;
    std::function<QWidget *(Form1 &, QWidget &box)> area; // where the pointer goes
    std::function<QPoint(QWidget &)> at;
    bool panelHover; // the panel's hover steps run there
};

QPoint middle(QWidget &w)
{
    return w.rect().center();
}

} // namespace

TEST_F(MeaningChoiceHoverTest, TheBoxsBlankSpaceAndHeadingsAreThePanelsToThePointer)
{
    const auto heading = [](const char *text) {
        return [text](Form1 &, QWidget &box) -> QWidget * {
            return box.findChild<QLabel *>(u8("ChoiceHeading(%1)").arg(u8(text)));
        };
    };
    const Target targets[] = {
        {"the panel's background beside the meanings", [](Form1 &m, QWidget &) -> QWidget * { return &m.Picture7(78); },
         [](QWidget &panel) { return blankOf(panel, 0.15); }, true},
        {"the statistics box's blank space", [](Form1 &, QWidget &box) -> QWidget * { return &box; },
         [](QWidget &box) { return blankOf(box, 0.5); }, true},
        {"the heading 已测单词：", heading("已测单词："), middle, true},
        {"the heading 测试进度：", heading("测试进度："), middle, true},
        {"the pass counter [第1遍]", [](Form1 &m, QWidget &) -> QWidget * { return &m.Label1(322); }, middle, false},
    };
    for (Way way : {Way::Restored, Way::Menu}) {
        SCOPED_TRACE(way == Way::Restored ? "restored at the start" : "chosen in the menu");
        ASSERT_NO_FATAL_FAILURE(enter(way));
        EXPECT_EQ(m().Label1(322).text(), u8("[第1遍]"));
        for (const Target &target : targets) {
            for (const bool gradeTip : {true, false}) {
                SCOPED_TRACE(testing::Message() << target.what << (gradeTip ? ", the grade's tip" : ", the count's tip"));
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

                QWidget *place = target.area(m(), box());
                ASSERT_NE(place, nullptr);
                QWidget &area = *place;
                ASSERT_TRUE(area.isVisible());
                const QPoint at = target.at(area);
                ASSERT_TRUE(area.rect().contains(at));
                QWidget *found = ScreenInput::moveOnto(area, at);
                ASSERT_EQ(found, &area) << "the window finds " << (found ? found->objectName().toStdString() : "nothing");
                if (target.panelHover) {
                    for (int k = 1; k <= 4; ++k)
                        EXPECT_FALSE(drawnBlue(choice().Label5(k))) << "meaning " << k;
                    EXPECT_FALSE(m().Picture7(tip).isVisible()) << "the tip";
                    EXPECT_TRUE(m().Timer25(26).enabled()) << "the card's hide";
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !card.isVisible(); }, 2000)) << "the card goes";
                } else {
                    EXPECT_TRUE(drawnBlue(meaning));
                    EXPECT_TRUE(m().Picture7(tip).isVisible()) << "the tip";
                    EXPECT_FALSE(m().Timer25(26).enabled()) << "the card's hide";
                    QTest::qWait(400);
                    EXPECT_TRUE(card.isVisible()) << "the card stays";
                }
                // The panel's background sets everything back for the next case.
                ScreenInput::moveOnto(m().Picture7(78), blankOf(m().Picture7(78), 0.15));
                ASSERT_TRUE(QTest::qWaitFor([&] { return !card.isVisible(); }, 2000));
            }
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
