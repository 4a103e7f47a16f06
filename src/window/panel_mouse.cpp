// PanelMouse: the mouse over the Picture7, Label1 and icon arrays, the title-bar links, the wheel and the dictation button rows.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_focus.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/wheel_hook.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QCursor>
#include <QMenu>
#include <QMessageBox>

PanelMouse::PanelMouse(Form1 &main)
    : main(main)
    , m_wheel(std::make_unique<WheelHook>(main))
{
    MouseRelay &pictures = main.Picture7Events;
    QObject::connect(&pictures, &MouseRelay::Click, &pictures, [this](int i) { Picture7_Click(i); });
    QObject::connect(&pictures, &MouseRelay::MouseDown, &pictures,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { Picture7_MouseDown(i, b, s, p); });
    QObject::connect(&pictures, &MouseRelay::MouseMove, &pictures,
                     [this](int i, Qt::MouseButtons b, Qt::KeyboardModifiers s, QPoint p) { Picture7_MouseMove(i, b, s, p); });

    // The Label1 clicks are the link labels'.
    MouseRelay &labels = main.Label1Events;
    QObject::connect(&labels, &MouseRelay::MouseDown, &labels,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { Label1_MouseDown(i, b, s, p); });
    QObject::connect(&labels, &MouseRelay::MouseMove, &labels,
                     [this](int i, Qt::MouseButtons b, Qt::KeyboardModifiers s, QPoint p) { Label1_MouseMove(i, b, s, p); });
    QObject::connect(&labels, &MouseRelay::MouseUp, &labels,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { Label1_MouseUp(i, b, s, p); });

    wireIcons();
    wireTitleLinks();
    wireVoiceMode();
}

PanelMouse::~PanelMouse() = default;

bool &PanelMouse::WordCardHold() const
{
    return main.playback().deferred().KeepWordCard;
}

bool &PanelMouse::WordReadMuted() const
{
    return main.playback().deferred().ski;
}

bool PanelMouse::cardShown() const
{
    return main.words().WordCardShown;
}

void PanelMouse::hideCard()
{
    main.words().WordCardShown = false;
}

void PanelMouse::sentenceAdvance()
{
    if (main.lesson().panels().button(QStringLiteral("SenNextCommand")).isOwnEnabled())
        main.playback().loop().SenNextCommand_Click();
    else
        main.playback().loop().SenBegainCommand_Click();
}

void PanelMouse::wordAdvance()
{
    Words &words = main.words();
    if (words.Command1Enabled)
        words.Command1_Click();
    else if (words.Command6Enabled)
        words.Command6_Click();
}

void PanelMouse::tipRelease()
{
    // A tip whose timer still runs is left to the timer.
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
}

void PanelMouse::cardHideArm()
{
    if (!WordCardHold())
        main.Timer25(26).setEnabled(true);
}

void PanelMouse::dragStart(QPoint pos)
{
    // One press point serves every drag handle of the window.
    main.chrome().DragX = pos.x();
    main.chrome().DragY = pos.y();
}

void PanelMouse::dragStep(QWidget &panel, Qt::MouseButtons buttons, QPoint pos)
{
    if (buttons != Qt::LeftButton)
        return;
    const WindowChrome &chrome = main.chrome();
    panel.move(panel.x() + pos.x() - int(chrome.DragX), panel.y() + pos.y() - int(chrome.DragY));
}

void PanelMouse::popup(QMenu *menu)
{
    if (menu)
        menu->popup(QCursor::pos());
}

void PanelMouse::setFoc()
{
    main.form2().SetFoc();
}

void PanelMouse::message(const QString &text)
{
    // Window-modal without a loop of its own: the window's timers go on meanwhile.
    NoticeBox::open(&main, text)->setObjectName(QStringLiteral("PanelMessage"));
}

void PanelMouse::enterMiniFromReturn()
{
    main.chrome().mini().EnterMiniModeReturn();
}

void PanelMouse::pauseOrMenu(Form1 &main, Qt::MouseButton button, QMenu *menu)
{
    if (button == Qt::LeftButton)
        main.playback().VoicePause();
    else if (button == Qt::RightButton && menu)
        menu->popup(QCursor::pos());
}
