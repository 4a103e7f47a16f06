// PanelMouse: the mouse over the Picture7, Label1 and icon arrays, the title-bar links, the wheel and the dictation button rows.
#pragma once

#include "data/study_mode.h"
#include "platform/mouse_relay.h"

#include <QPoint>
#include <QString>

#include <memory>

class Form1;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class WheelHook;

class PanelMouse
{
public:
    // Connects the mouse events of the Picture7, Label1 and IconImage elements and puts
    // the wheel hook in front of the main window.
    explicit PanelMouse(Form1 &main);
    ~PanelMouse();
    PanelMouse(const PanelMouse &) = delete;
    PanelMouse &operator=(const PanelMouse &) = delete;

    // A press on an exercise panel's background: the left button pauses the lesson voice,
    // the right one pops the panel's settings menu up at the pointer.
    static void pauseOrMenu(Form1 &main, Qt::MouseButton button, QMenu *menu);

    // Fills the small tips (Picture7 41, 30, 17, 29, 32 and 42) with their lines and links
    // and puts each in the panel it stands in; once, when the window is made.
    void makeTips();

    // Lays out the dictation panels' command rows for practice or test mode.
    void SetModeCommand();
    void placeCommandRow(StudyMode mode); // one dictation panel's part of SetModeCommand
    // Ties the dictation rows' replay, hint, restart and fill buttons to their procedures.
    void wireDictationRows();

    // --- Shared state of the panels' mouse handling ---------------------------------------
    // WordCardHold is the playback's deferred().KeepWordCard and WordReadMuted its
    // deferred().ski: one flag each, shared with the word card's timers and ReadWord.
    bool &WordCardHold() const;
    bool &WordReadMuted() const;
    QString MouseWheel1; // direction of the last wheel step: "+" away from the user, "-" towards
    int OrderHoverIndex = 0;     // ordering chip ShowClickLabel(n) last lit by the pointer
    double OrderSenAccuracy = 0; // ordering accuracy of the current sentence, percent
    // The support address the mail link opens a new message to.
    QString SupportMailAddress = QStringLiteral("support@quorlen.example");

    // --- Picture7 ---------------------------------------------------------------------
    void Picture7_Click(int Index);
    void Picture7_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
    void Picture7_MouseMove(int Index, Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, QPoint pos);
    // The return of the fill-in panel's detour to the chosen mode (the click on Picture7(72)).
    void FillInReturn();

    // --- Label1 -----------------------------------------------------------------------
    void Label1_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
    void Label1_MouseMove(int Index, Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, QPoint pos);
    void Label1_MouseUp(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
    // The timing panel's start box Text1(0) and end box Text1(1) (the command bar's).
    QLineEdit &Text1(int index);
    // The playback position in seconds into the start (end false) or end box, and both
    // boxes into fields 3 and 4 of the current sentence's record; the lesson is saved.
    void TakeTimingPoint(bool end);

    // --- IconImage --------------------------------------------------------------------
    void IconImage_DblClick(int Index);
    void IconImage_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
    void IconImage_MouseMove(int Index, Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, QPoint pos);
    void IconImage_MouseUp(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
    MouseRelay IconImageEvents; // mouse events of the IconImage elements this handles
    // Reports the mouse events of an IconImage element to the handlers above (with the
    // hand pointer where the icon has one); called where the icon is made.
    void watchIcon(QLabel &icon, int index);
    // The IconImage element the handlers act on: a panel design's own icon (nullptr while
    // its panel is not made), the tab row's header piece for 20, else the opener's icon.
    QLabel *iconImage(int index);
    // The threshold caption of star `index` (39 to 53) of the points rows.
    static QString pointsThreshold(int index);

    // --- Title-bar links --------------------------------------------------------------
    QLabel &RegLabel();  // the link label in the option strip Picture7(7)
    QLabel &MiniLabel(); // "迷你" beside it: its release enters the mini window
    QLabel &mailLabel(); // the mail link on the window's bottom line
    // The version label Label1(52) "版本： 1.0" at the window's bottom left, and the mail
    // link beside it on its line: their Tops from the window's height.
    void placeBottomLine();
    QMenu &MoreSoftware(); // the "更多" menu
    void RegLabel_MouseDown(Qt::MouseButton Button);
    void RegLabel_MouseUp(Qt::MouseButton Button);
    void mailLabel_Click();
    // "下载离线语音包" of the "更多" menu (DownLoadLesson): the offline voice-pack text.
    void DownLoadLesson_Click();
    // Puts the title-bar links that exist at their design places, moved down and sideways
    // by the interface font's corrections (WindowChrome::MiniLabelDrop, MiniLabelShift).
    void placeTitleLinks();
    MouseRelay LinkEvents; // 0 RegLabel, 1 mailLabel

    // --- Wheel ------------------------------------------------------------------------
    // One step of the full-text or text view in the direction MouseWheel1 holds.
    void WheelChange1();
    WheelHook &wheel() { return *m_wheel; }

    // --- The word-browse panel's background (voice_mode_mouse.cpp) ---------------------
    void VoiceModePicture_MouseDown(Qt::MouseButton Button);
    void VoiceModePicture_MouseMove();
    void VoiceModePicture_MouseUp(Qt::MouseButton Button);

private:
    // Steps the dispatch tables share.
    bool cardShown() const;
    void hideCard();
    void sentenceAdvance();
    void wordAdvance();
    void tipRelease();
    void cardHideArm();
    void dragStart(QPoint pos);
    void dragStep(QWidget &panel, Qt::MouseButtons buttons, QPoint pos);
    void popup(QMenu *menu);
    void setFoc();
    void message(const QString &text);
    void studyCountTip(int badge);
    void gradeTip(int tag);
    void edgeResize(int Index, Qt::MouseButtons Button, QPoint pos);
    void edgeResizeEnd();
    void levelTip(int icon);
    // Shows the one-line tip `tip` with `label` captioned `text` (the tips' pale back, their
    // text colour and small size) in `host`, the panel of the control it explains, at `at`
    // in the panel's coordinates, kept inside the panel; `widen` more than its text wide,
    // at least the text's margins.
    void showTip(QWidget &tip, QLabel &label, QWidget &host, const QString &text, QPoint at, int widen = 0);
    void pointsTip(int icon);
    void iconWindowDrag(Qt::MouseButtons Button, QPoint pos);
    void wireIcons();
    void wireTitleLinks();
    void wireVoiceMode();
    void wireVoiceModePanel();
    // Enters the mini window from a return step; the mini window's own entry takes this
    // over once it exists.
    void enterMiniFromReturn();

    Form1 &main;
    std::unique_ptr<WheelHook> m_wheel;
    QLabel *m_regLabel = nullptr;
    QLabel *m_miniLabel = nullptr;
    void pressLook(QLabel &label, bool pressed);
    // A link label of the title-bar strip with the mouse relay's `index`.
    QLabel *titleLink(const QString &caption, const QString &name, int index);
    QLabel *m_mailLabel = nullptr;
    QMenu *m_moreSoftware = nullptr;
};
