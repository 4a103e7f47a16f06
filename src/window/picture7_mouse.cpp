// PanelMouse: the Picture7 panels: results boxes that act as their host panel, tips,
// badges and the floating panels dragged by their background.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_focus.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "video/video.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The floating panels: each is dragged by its background.
bool isDragHandle(int index)
{
    // A press starts a drag and a move continues it only for the indexes listed here, so both
    // handlers must keep asking this one list. Panel 49 also has a click action, which hides the
    // card.
    switch (index) {
    case 20: case 22: case 23: case 46: case 49: case 53: case 84:
        return true;
    default:
        return false;
    }
}

} // namespace

// Switches to the mode held in TabModeIndex, by its own route for the mini window. The two flags
// at the end are cleared even when the guard refuses the switch, so a set VideoWrite blocks one
// return and not the next.
void PanelMouse::FillInReturn()
{
    ModeSwitch &modes = main.form2().modeSwitch();
    // isHidden reads the panel's own state, so it stays false when just an ancestor is hidden.
    if (!main.Picture7(59).isHidden() && !main.video().VideoWrite && modes.TabModeIndex != StudyMode::None) {
        if (modes.TabModeIndex == StudyMode::MiniWindow) {
            enterMiniFromReturn();
        } else {
            main.setMode(modes.TabModeIndex);
            modes.ModeSelect();
            modes.tabs().moveMarker(main.mode());
            main.video().sck();
            setFoc();
        }
    }
    WordCardHold() = false;
    main.video().VideoWrite = false;
}

// The tests are independent ifs, not a chain, so one index can match several: 11 sets the focus,
// may advance the word and then also runs GoAll.
void PanelMouse::Picture7_Click(int Index)
{
    Form1 &m = main;
    Exercises &ex = m.exercises();
    if (Index == 83) {
        m.Picture7(26).hide();
        m.Picture7(43).hide();
        // The cue and the card are tested before the lines below clear them. With either one open,
        // the click just closes it, and it takes another click to advance.
        if (!ex.WordCueVisible && !cardShown() && m.Label1(344).text() != QStringLiteral("（未测试）"))
            sentenceAdvance();
        ex.WordCueVisible = false;
        hideCard();
        WordCardHold() = false;
    }
    if (Index == 78) {
        WordReadMuted() = false;
        m.form2().focus().GoAll();
    }
    if (Index == 72)
        FillInReturn();
    if (Index == 35)
        message(QStringLiteral("该句已拼写完成"));
    if (Index == 3) {
        ex.WordCueVisible = false;
        m.Picture7(26).hide();
        m.Picture7(43).hide();
        // Here the card alone holds back the advance; the cue flag is already cleared and plays no
        // part.
        if (!cardShown() && !m.Picture7(2).isHidden())
            sentenceAdvance();
        hideCard();
        setFoc();
    }
    if (Index == 11) {
        setFoc();
        // The word advances only once the label holds the current word's whole Chinese text and
        // WordLate(1) is checked.
        if (m.Label1(144).text() == m.words().WordChineseText && m.form2().WordLate(1).isChecked())
            wordAdvance();
    }
    if (Index == 42) {
        message(QStringLiteral("该句已拼写完成"));
        m.scores().ShowResults();
    }
    if (Index == 49)
        hideCard();
    if (Index == 55) {
        WordCardHold() = false;
        if (!cardShown() && !m.Picture7(1).isHidden()) {
            // The comparison is strict: with OrderRightRes at 80, a result of 81 advances, while
            // 80 goes to RestOrder.
            if (OrderSenAccuracy > ex.OrderRightRes)
                sentenceAdvance();
            else
                ex.RestOrder();
        }
        hideCard();
    }
    if (Index == 62 || Index == 11)
        m.form2().focus().GoAll();
    // Two modes share panel 27, and each tests its own results panel, 2 or 5. In any other mode
    // the click does nothing.
    if (Index == 27) {
        if (m.mode() == StudyMode::FreeSentenceSpelling) {
            m.Picture7(26).hide();
            m.Picture7(43).hide();
            if (!cardShown() && !m.Picture7(2).isHidden())
                sentenceAdvance();
            hideCard();
            WordCardHold() = false;
        } else if (m.mode() == StudyMode::WordOrderDictation) {
            if (!cardShown() && !m.Picture7(5).isHidden())
                sentenceAdvance();
            ex.WordCueVisible = false;
            m.Picture7(26).hide();
            m.Picture7(43).hide();
            // The box pointer may be null, and a hidden box must not lead to a focus change.
            if (QLineEdit *box = m.lesson().panels().WriteWordText(); box && !box->isHidden())
                setFoc();
            hideCard();
            WordCardHold() = false;
        }
    }
}

// Left pauses the voice and right opens the panel's menu; the steps outside those two tests run
// for any button.
void PanelMouse::Picture7_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers, QPoint pos)
{
    Form1 &m = main;
    Form2 &menus = m.form2();
    Playback &play = m.playback();
    const bool left = Button == Qt::LeftButton;
    const bool right = Button == Qt::RightButton;
    if (Index == 83) {
        if (left)
            play.VoicePause();
        if (right)
            popup(menus.ClickSet);
    }
    if (Index == 78) {
        if (left) {
            play.VoicePause();
            // This panel advances on the press, not in Picture7_Click, and only while panel 63 is
            // hidden.
            if (m.Picture7(63).isHidden() && m.Label1(329).text() != QStringLiteral("（未测试）"))
                wordAdvance();
        }
        if (right) {
            m.Picture7(63).hide();
            popup(menus.RecordSet);
        }
        hideCard();
        setFoc();
        WordCardHold() = false;
    }
    // The card is not hidden here, because the click that follows decides by cardShown whether to
    // advance or just close it.
    if (Index == 3) {
        if (left)
            play.VoicePause();
        if (right)
            popup(menus.BackSet);
        setFoc();
    }
    if (isDragHandle(Index))
        dragStart(pos);
    if (Index == 55) {
        if (left)
            play.VoicePause();
        if (right)
            popup(menus.OrderSet);
    }
    if (Index == 11 && left)
        play.VoicePause();
    if (Index == 72) {
        if (left)
            play.VoicePause();
        if (right) {
            // Hiding panel 59 also makes the guard in FillInReturn fail until the panel is shown
            // again.
            m.Picture7(59).hide();
            popup(menus.CurrentWordModeSet);
        }
        setFoc();
        hideCard();
    }
    if (Index == 27) {
        if (m.mode() == StudyMode::FreeSentenceSpelling) {
            if (left)
                play.VoicePause();
            if (right)
                popup(menus.BackSet);
            setFoc();
            m.exercises().WordCueVisible = false;
        } else if (m.mode() == StudyMode::WordOrderDictation) {
            if (left)
                play.VoicePause();
            if (right)
                popup(menus.WriteSet);
            setFoc();
        }
    }
}

void PanelMouse::Picture7_MouseMove(int Index, Qt::MouseButtons Button, Qt::KeyboardModifiers, QPoint pos)
{
    Form1 &m = main;
    if (Index == 78) {
        WordReadMuted() = false;
        tipRelease();
        m.Picture7(60).hide();
        // While the card is held, moving over the panel neither starts this timer nor takes the
        // focus.
        if (!WordCardHold()) {
            m.Timer25(26).setEnabled(true);
            setFoc();
        }
        // Panel 74 is the tip studyCountTip shows for badge 48, so moving from the badge onto this
        // panel closes it; panel 72 does the same with tip 73 of badge 47.
        m.Picture7(68).hide();
        m.Picture7(74).hide();
    }
    if (Index == 72) {
        WordReadMuted() = false;
        tipRelease();
        cardHideArm();
        for (int tip : {69, 70, 73})
            m.Picture7(tip).hide();
    }
    if (Index == 27) {
        if (m.mode() == StudyMode::FreeSentenceSpelling) {
            tipRelease();
            cardHideArm();
        } else if (m.mode() == StudyMode::WordOrderDictation) {
            WordReadMuted() = false;
            m.Picture7(32).hide();
            tipRelease();
            cardHideArm();
        }
    }
    if (Index == 55) {
        tipRelease();
        StudyPanels &panels = m.lesson().panels();
        // OrderHoverIndex may match no label, hence the null test. The chip gets the colour of the
        // panel behind it, and needs autoFillBackground for that colour to be painted.
        if (QLabel *chip = panels.ShowClickLabel.at(OrderHoverIndex); chip && panels.AllWordTextPicture) {
            chip->setAutoFillBackground(true);
            QPalette palette = chip->palette();
            palette.setColor(QPalette::Window, panels.AllWordTextPicture->palette().color(QPalette::Window));
            chip->setPalette(palette);
        }
        cardHideArm();
    }
    if (Index == 48 || Index == 47)
        studyCountTip(Index);
    if (isDragHandle(Index))
        dragStep(m.Picture7(Index), Button, pos);
    if (Index == 17)
        m.Timer25(7).setEnabled(false);
    if ((Index == 11 || Index == 63) && !WordCardHold())
        setFoc();
}

// Badge 48 uses its own set of labels and tip, and any other badge gets the set for 47. With a
// count of 3 and the check label not hidden, the caption reads 当前单词为生词（已学习3次）已掌握.
void PanelMouse::studyCountTip(int badge)
{
    Form1 &m = main;
    const bool browse = badge == 48;
    const QLabel &count = m.Label1(browse ? 162 : 157);
    const QLabel &check = m.Label1(browse ? 161 : 158);
    const QWidget &box = m.Picture7(badge);
    // The tip is placed in the coordinates of the badge's parent, so without a parent there is
    // nowhere to put it.
    if (!box.parentWidget())
        return;
    QString caption = QStringLiteral("当前单词为生词（已学习") + count.text() + QStringLiteral("次）");
    if (!check.isHidden())
        caption += QStringLiteral("已掌握");
    // The tip hangs from the badge's lower left corner; showTip moves it inward if it would cross
    // the host's edge.
    showTip(m.Picture7(browse ? 74 : 73), m.Label1(browse ? 304 : 301), *box.parentWidget(), caption,
            {box.x(), box.y() + box.height()}, m.tw(90 * m.DpiRatio));
    m.Picture7(browse ? 68 : 70).hide();
}
