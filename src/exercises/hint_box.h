// HintBox: the floating hint box WordCuePicture of the dictation and recall panels: its
// five rows, their images and level marks, its width and place, the hint order, the
// ordered step, the automatic hints, the row images' clicks and the hint menus.
#pragma once

#include "platform/mouse_relay.h"

#include <QColor>
#include <QObject>
#include <QString>

class Form1;
class QFrame;
class QLabel;
class QWidget;

class HintBox : public QObject
{
public:
    explicit HintBox(Form1 &main);

    // The controls (rows numbered 1 meaning, 2 letters, 3 read, 4 phonetic, 5 word).
    QWidget *WordCuePicture = nullptr;
    QWidget *CueOrderPicture[6] = {};
    QLabel *WordCueImage[6] = {};
    QLabel *CueLabel[6] = {};   // CueChineseLabel, CueFristLabel, WordReadLabel, CuePronLabel, CueWordTextLabel
    QLabel *Image3[6] = {};     // the rows' kind marks Image3(0) to Image3(4)
    QFrame *Shape1 = nullptr;
    QFrame *ModeShape17 = nullptr; // ModeShape(17)
    QLabel *IconImage68 = nullptr; // IconImage(68): the word's frequency picture

    // The key caption of row n: "(F1)" to "(F5)".
    static QString keyCaption(int row);
    // Row n shows its key caption (the reset state).
    bool isReset(int row) const;

    // A row filled with a hint in the row's font, place and colour; back to its key caption.
    void fillRow(int row, const QString &caption);
    void resetRow(int row);

    // Width and place.
    void SetOrderWidth();
    void SetCueWidth();
    void PlaceCueBox();
    // The box under the hint word CueWordIndex, kept inside the window; shown or hidden
    // as it was.
    void placeAtCueWord();
    // The box's right edge at least 180 twips inside the window.
    void keepInside();
    // Write what you hear: the box under its typing strip, then kept inside the window
    // unless `keep` is false.
    void placeUnderTyping(bool keep = true);
    // A new hint target: narrow box, rows reset (without placing or showing it).
    void resetForTarget();

    // The hint order.
    int ah[6] = {0, 1, 2, 3, 4, 5}; // ah1 to ah5: order number of each kind
    void WriteCueOrder();
    void CueOrderNum_Click(int index); // also BackOrderNum
    void SetCueNum();
    void NextCueStep();
    void SetBackLabel();
    void tbm();
    int CueRunCount = 0;      // words of the word-order dictation whose steps ran to the end
    // Where the write-what-you-hear step came from is the key handler's CueFromKey (also
    // CueFromKeyboard) with the slot FreeSpelling::ClickedBackIndex (also CueClickSlot).

    // Automatic hints.
    void AutoCue();
    void OpenAutoCue_Click();
    void CueKind_Click(int row); // the five items of "自动提示选项"

    // A word finished by the hints: written into the write-what-you-hear row, unsolved
    // slots kept masked; revealed in the recall row (with the box closed).
    void fillBackWord();
    void revealRecallWord();

    // The row images.
    void WordCueImage_MouseUp(int row, Qt::MouseButton button);
    int WordTipCount = 0;
    int PhraseTipCount = 0;

    // The word-hint penalty, 15, 10 or 5 by the sentence's length.
    void chargeWordHint();
    // One hint counted in `counter` and `points` off the sentence score, never below 0.
    void charge(const QString &counter, int points);
    // The amount of a charge by the sentence's length: at most 5, 6 to 10, more word slots.
    int byLength(int small, int middle, int large) const;

private:
    int tw(double twips) const; // scaled twips to pixels
    void setRow(int n, const QString &family, double size, bool bold, int top, QColor color, const QString &caption);
    void build();
    void loadSlot(); // the slot CueWordIndex loaded and looked up
    void placeUnder(int slot, int gap);
    void takeStep(); // the slot loaded, the box shown, the next hint of the order given
    void finishWord();
    QWidget *tipBox(int index, const QString &text);

    Form1 &main;
    MouseRelay m_images;
    MouseRelay m_labels;
};
