// MiniWindow: the controls of the mini strip MiniModePicture and their mouse handling.
#pragma once

#include "platform/control_array.h"
#include "platform/mouse_relay.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

class Form1;
class MiniMode;
class QWidget;

class MiniWindow : public QObject
{
    Q_OBJECT

public:
    MiniWindow(Form1 &main, MiniMode &mini);
    ~MiniWindow() override;

    // The strip itself (the study panel of mode 12) and its Chinese line.
    QWidget *MiniModePicture() const;
    QLabel *MiniChineseTextLabel() const;

    QLabel *TitleStrip = nullptr;    // the title-strip picture at the top left
    QLabel *Image15 = nullptr;       // transparent drag strip over the title
    QLabel *IconImage17 = nullptr;   // program icon; a press pops the mini menu up
    QLabel *Label1_77 = nullptr;     // the product name (Label1(77))
    // The product name as the window's title, at the place it has been given.
    void placeName();
    // The English words: element 0 the hidden template, 1 onward one per token.
    ControlArray<QLabel> MiniEnglishTextLabel{"MiniEnglishTextLabel", {0}};
    MouseRelay MiniEnglishEvents;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wordMove(int index);
    void wordUp(int index, Qt::MouseButton button);
    void lookUp(int index);

    Form1 &main;
    MiniMode &mini;
    int m_nameLift = 0; // pixels the product name stands above its given place
};
