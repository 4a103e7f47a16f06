// The results boxes of the sentence fill-in, the ordering and the two scored dictations under
// the learner's pointer, on the real window over a copy of the demo program folder, each
// panel made by its tab's click after the window started in the full text: the pointer
// moved over a box's blank space or one of its captions is over the box, whose hover does
// what the panel's does: the end-of-list tip goes, the word card's hide is armed and an
// ordering chip lit by the pointer takes the page's colour again. Over the pass counter it is
// over that label, which does nothing on a move. A right press on a caption still opens the
// panel's settings menu. At 96 dots per inch, and at 144 in the _144dpi program.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "dictation_form.h"
#include "screen_input.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <functional>
#include <vector>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// "Good" of the first sentence marked new: the fill-in's only word, so its end button shows
// there; the other panels show theirs at the last sentence.
constexpr MarkedWord NewWords[] = {{1, 1, "good"}};

// A button of the panels' design.
std::function<ImageButton &(Form1 &)> panelButton(const char *name)
{
    return [name](Form1 &m) -> ImageButton & { return m.lesson().panels().button(u8(name)); };
}

struct BoxCase
{
    const char *what;
    StudyMode tab;                          // the tab clicked
    std::function<void(Form2 &)> choose;    // the menu items chosen in the panel made
    StudyMode mode;                         // the mode then
    int box;                                // the results box, of Picture7
    std::function<ImageButton &(Form1 &)> tipButton; // whose hover shows the end-of-list tip
    std::vector<const char *> captions;     // captions of the box
    int pass;                               // the pass counter in the box, of Label1
    MenuSlot Form2::*menu;                  // the menu of a right press on the box
    bool chips;                             // a chip lit by the pointer loses its colour
    int sentence;                           // the sentence shown: where the tip's button shows
};

const BoxCase Cases[] = {
    {"句子填空, test mode", StudyMode::SentenceFillIn, [](Form2 &menus) { menus.SetTheMode(1).trigger(); },
     StudyMode::SentenceFillIn, 72,
     [](Form1 &m) -> ImageButton & { return m.exercises().fillIn().button(u8("Command6")); },
     {"当前单词：", "已写单词：", "拼写进度："}, 303, &Form2::CurrentWordModeSet, false, 1},
    {"排序练习", StudyMode::Ordering, [](Form2 &) {}, StudyMode::Ordering, 55, panelButton("OrderModeCommand(0)"),
     {"单词数量：", "正确率：", "完成句子："}, 294, &Form2::OrderSet, true, 13},
    {"单词顺序听写, test mode", StudyMode::WordOrderDictation,
     [](Form2 &menus) {
         menus.PenWriteModeSet(0).trigger();
         menus.PenStudySet(1).trigger();
     },
     StudyMode::WordOrderDictation, 27, panelButton("WriteCommand(0)"), {"本句得分：", "完成句子："}, 296,
     &Form2::WriteSet, false, 13},
    {"听出哪词写哪词, test mode", StudyMode::WordOrderDictation,
     [](Form2 &menus) {
         menus.PenWriteModeSet(1).trigger();
         menus.BackTestSet(1).trigger();
     },
     StudyMode::FreeSentenceSpelling, 27, panelButton("BackModeCommand(0)"), {"每句平均：", "完成句子："}, 296,
     &Form2::BackSet, false, 13},
};

class ResultsBoxHoverTest : public DictationForm
{
protected:
    // The window started in the full text over a fresh copy of the folder, then the case's
    // tab clicked and its menu items chosen.
    void enter(const BoxCase &c, int n)
    {
        form.reset();
        home = m_dir.path() + QStringLiteral("/%1").arg(n);
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        make();
        ASSERT_NO_FATAL_FAILURE(
            editLesson(1, [](int k, const QString &record) { return withNewWords(k, record, NewWords); }));
        form->Form_Load();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        m().StartCount = 5; // no beginner tips
        // The end-of-list tip is on screen while the end of the list leads to the next lesson.
        if (!m().form2().AutoNextLesson->isChecked())
            m().form2().AutoNextLesson->trigger();
        quiet();
        ASSERT_EQ(m().mode(), StudyMode::FullText);
        ASSERT_FALSE(p().built(c.mode)) << "the panel is made by the tab's click";
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(c.tab));
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(ScreenPress::click(*tab), tab);
        quiet();
        c.choose(m().form2());
        quiet();
        if (m().f != c.sentence) {
            m().setSentence(c.sentence);
            m().lesson().ShowCurrentSentence();
            quiet();
        }
        closeBoxes();
        QTest::qWait(300); // the deferred steps of the choices
        quiet();
        ASSERT_EQ(m().mode(), c.mode);
        ASSERT_TRUE(m().Picture7(c.box).isVisible()) << "the results box";
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    StudyPanels &p() { return m().lesson().panels(); }

    QLabel *caption(const BoxCase &c, const char *text)
    {
        for (QLabel *label : m().Picture7(c.box).findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->text() == u8(text))
                return label;
        return nullptr;
    }

    // A place of `area` where it shows its own back, none of its controls: on the row
    // nearest its middle that has one, the one furthest right inside the part on screen.
    static QPoint blankOf(const QWidget &area)
    {
        const QRect seen = area.visibleRegion().boundingRect();
        for (int step = 0; step < seen.height(); ++step) {
            const int y = seen.center().y() + (step % 2 ? (step + 1) / 2 : -step / 2);
            for (int x = seen.right() - 2; x > seen.left(); --x)
                if (!area.childAt(x, y))
                    return {x, y};
        }
        return {-1, -1};
    }

    // The colour the chip is drawn in at its corner.
    static QColor drawnBack(QLabel &chip) { return chip.grab().toImage().pixelColor(2, 2); }
};

} // namespace

TEST_F(ResultsBoxHoverTest, TheBoxsBlankSpaceAndCaptionsAreThePanelsToThePointer)
{
    int n = 0;
    for (const BoxCase &c : Cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enter(c, ++n));
        QWidget &box = m().Picture7(c.box);
        std::vector<std::pair<std::string, QWidget *>> targets{{"the box's blank space", &box}};
        for (const char *text : c.captions)
            targets.emplace_back(std::string("the caption ") + text, caption(c, text));
        targets.emplace_back("the pass counter", &m().Label1(c.pass));
        for (const auto &[what, place] : targets) {
            SCOPED_TRACE(what);
            // The end-of-list tip by its button, kept by the pointer resting on it.
            ImageButton &button = c.tipButton(m());
            ASSERT_TRUE(button.isVisible());
            ASSERT_EQ(ScreenInput::moveOnto(button, button.rect().center()), &button);
            QWidget &tip = m().Picture7(17);
            ASSERT_TRUE(QTest::qWaitFor([&] { return tip.isVisible(); }, 1000)) << "the tip";
            QWidget *onTip = ScreenInput::moveOnto(tip, blankOf(tip));
            ASSERT_EQ(onTip, &tip) << "the window finds " << (onTip ? onTip->objectName().toStdString() : "nothing");
            ASSERT_FALSE(m().Timer25(7).enabled()) << "the tip stays under the pointer";
            // A chip in the pointer's colour, not the page's.
            QLabel *chip = c.chips ? p().ShowClickLabel.at(1) : nullptr;
            QColor page;
            if (chip) {
                page = p().AllWordTextPicture->palette().color(QPalette::Window); // the page's colour
                ASSERT_EQ(ScreenInput::moveOnto(*chip, QPoint(2, 2)), chip);
                ASSERT_NE(drawnBack(*chip), page) << "the chip lit";
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return !m().Timer25(26).enabled(); }, 1000));

            ASSERT_NE(place, nullptr);
            QWidget &area = *place;
            ASSERT_TRUE(area.isVisible());
            const QPoint at = &area == &box ? blankOf(box) : area.rect().center();
            ASSERT_TRUE(area.rect().contains(at));
            QWidget *found = ScreenInput::moveOnto(area, at);
            ASSERT_EQ(found, &area) << "the window finds " << (found ? found->objectName().toStdString() : "nothing");
            const bool boxHover = &area != &m().Label1(c.pass);
            EXPECT_EQ(tip.isVisible(), !boxHover) << "the tip";
            EXPECT_EQ(m().Timer25(26).enabled(), boxHover) << "the card's hide";
            if (chip) {
                EXPECT_EQ(drawnBack(*chip) == page, boxHover) << "the chip's colour";
            }
        }
    }
}

TEST_F(ResultsBoxHoverTest, ARightPressOnACaptionOpensThePanelsSettingsMenu)
{
    int n = 0;
    for (const BoxCase &c : Cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enter(c, ++n));
        QLabel *label = caption(c, c.captions.front());
        ASSERT_NE(label, nullptr);
        const QPoint at = label->mapTo(&m(), label->rect().center());
        ASSERT_EQ(m().childAt(at), label);
        QMenu *menu = (m().form2().*c.menu).menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->isVisible());
        QTest::mousePress(m().windowHandle(), Qt::RightButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000)) << menu->title().toStdString();
        menu->hide();
        QTest::mouseRelease(m().windowHandle(), Qt::RightButton, {}, at);
        closeBoxes();
    }
}
