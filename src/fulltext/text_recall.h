// TextRecall: the covers of the text-recall rows and the mouse handling of the panel.
//
// A row's covered state is held in its controls' colours, against element 0 of each
// array: a covered item is drawn in its cover colour with its text in the same colour.
#pragma once

#include "platform/mouse_relay.h"

#include <QPoint>
#include <QString>

class Form1;
class ImageButton;
class QLabel;

namespace RecallCovers {

// The English box Text2(i): shown in the view's colours, or text and back both in the
// English cover colour (Label1(220)). With `pointers` the mouse pointer follows the state.
void setBox(Form1 &main, int i, bool covered, bool pointers);
// Covered when its text colour is not that of Text2(0).
bool boxCovered(Form1 &main, int i);
// The English label EnglishTextLabel(i) behind the box.
void setEnglishLabel(Form1 &main, int i, bool covered, bool pointers);
bool englishLabelShown(Form1 &main, int i);
// The Chinese line ChineseTextLabel(i) and its pad ChinesePointLabel(i), together.
void setChinese(Form1 &main, int i, bool covered, bool pointers);
bool chineseShown(Form1 &main, int i);

} // namespace RecallCovers

// The panel's own controls (reset button, option button, hint line) and the row handlers.
class TextRecallMouse
{
public:
    explicit TextRecallMouse(Form1 &main);
    TextRecallMouse(const TextRecallMouse &) = delete;
    TextRecallMouse &operator=(const TextRecallMouse &) = delete;

    // Makes the panel's controls and ties the rows, those made now and later, to their
    // handlers.
    void wire();
    // The reset and option buttons and the hint line at the foot of the panel.
    void place();

    ImageButton *ResetCommand = nullptr; // "重置"
    ImageButton *OptionCommand = nullptr; // "设置"
    QLabel *hint() const;                 // Label1(8)

    // --- Handlers, with i the row -------------------------------------------------------
    void Text2_MouseDown(int i, Qt::MouseButton button);
    void Text2_MouseUp(int i, Qt::MouseButton button);
    void Text2_MouseMove(int i);
    void EnglishTextLabel_MouseDown(int i);
    void EnglishTextLabel_MouseUp(int i);
    void EnglishTextLabel_DblClick(int i);
    void ChineseTextLabel_MouseDown(int i);
    void ChineseTextLabel_MouseUp(int i);
    void ChineseTextLabel_MouseMove(int i);
    void ChinesePointLabel_MouseUp(int i);
    void ChinesePointLabel_MouseMove(int i);
    void MainPicture_Click();
    void MainPicture_MouseDown(Qt::MouseButton button);
    // The option menu "英汉互译设置" at the pointer; once it has closed, the check marks
    // of its exercise items follow ClickMode.
    void OptionMenu();
    void RSWChecks();

    // Plays row i once: it becomes the current sentence and plays from its start.
    void playRow(int i);

private:
    int clickMode() const;
    void hoverReading(int i);
    void pressSound();
    void releaseSound();
    void hideWordCard();
    void toggleChinese(int i);

    Form1 &m_main;
    MouseRelay m_boxes, m_english, m_chinese, m_pads, m_list;
    bool m_backgroundPress = false; // the last press on the list was on its background
};
