// Form17 "音量调节": the volume dialog of the default engine's lesson and word players.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/control_array.h"

#include <QLabel>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class Form1;
class ImageButton;
class QRadioButton;
class QSlider;

class Form17 : public QWidget
{
    Q_OBJECT

public:
    // Made anew for each opening, modeless above its owner, and deleted when closed.
    Form17(Form1 &main, QWidget *owner);
    // Makes the dialog, centres it on its owner and shows it.
    static Form17 *open(Form1 &main, QWidget *owner);

    // The set-up: background, the mode and the sliders from TM15 to TM17, the tip while
    // Chinese reading is on, the fonts when "微软雅黑" is installed.
    void Form_Load();

    // "自动调节": the volumes of the current book (VoiceSet, NoteVoiceSet for the notebook).
    void Option1_MouseUp();
    // "手动调节": the stored volumes TM16 and TM17, applied to the players.
    void Option2_MouseUp();
    // A slider moved by the user: its player takes the value, manual mode, the value stored.
    void Slider1_Scroll();
    void Slider2_Scroll();
    void ExitCommand_Click();

    QRadioButton *Option1 = nullptr; // "自动调节"
    QRadioButton *Option2 = nullptr; // "手动调节"
    QSlider *Slider1 = nullptr;      // sentence volume, 0 to 100
    QSlider *Slider2 = nullptr;      // word volume, 0 to 100
    ImageButton *ExitCommand = nullptr;
    ControlArray<QLabel> Label1{"Form17.Label1", {0, 111}};     // 111 title, 0 "句子音量：", 1 "单词音量：", 2 the tip text

    // The tip shown at set-up while Chinese reading is on, while it is open.
    QMessageBox *tipMessage() const { return m_tip.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sets a slider from code: its scroll handler does not run.
    void setSlider(QSlider *slider, int value);

    Form1 &main;
    // The tool windows' set-up (picture, scaling, fonts) and frame (title, close, drag).
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    bool m_settingSlider = false;
    QPointer<QMessageBox> m_tip;
};
