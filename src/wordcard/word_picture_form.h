// WordPictureForm: the floating word card: headword, phonetic, meaning, phrase parts,
// inflection row, level, grade and study count, on a borderless topmost tool window.
#pragma once

#include "platform/control_array.h"
#include "platform/mouse_relay.h"

#include <QPoint>
#include <QWidget>

class Form1;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;

class WordPictureForm : public QWidget
{
    Q_OBJECT

public:
    // Builds the card and its controls, hidden, owned by the main window (Form_Load runs
    // at once: the card is loaded the first time the start-up refers to it).
    explicit WordPictureForm(Form1 &main);
    ~WordPictureForm() override;

    // Shows the card modeless over `owner` (the main window, or the video window in video
    // mode), keeping its place.
    void showOwnedBy(QWidget *owner);

    // Grows a one-line tip of the card to hold its text with the margins the text stands
    // in, never below its designed size.
    void fitTip(QWidget &tip, const QLabel &text);
    // Sets the card's size; WordPicture and the border ModeShape(2) follow it.
    void setCardSize(int width, int height);
    void setCardWidth(int width) { setCardSize(width, height()); }
    void setCardHeight(int height) { setCardSize(width(), height); }

    // --- Controls -------------------------------------------------------------------------
    QWidget *WordPicture = nullptr;        // white background that holds nearly everything
    QFrame *ModeShape2 = nullptr;          // the border (ModeShape(2))
    QLabel *WordEnglishTextLabel = nullptr; // headword
    QLabel *WordPronTextLabel = nullptr;   // phonetic (Unicode IPA)
    QLabel *WordChineseTextLabel = nullptr; // the whole meaning (hidden; drawn by Label5)
    QLabel *WordMoreImage = nullptr;       // menu icon right of the headword
    QLabel *Label10 = nullptr;             // star-level name of the headword
    QWidget *Picture1 = nullptr;           // study-count strip, child of the window
    QLabel *Label2 = nullptr;              // its "*"
    QLabel *Label6 = nullptr;              // the count
    QLabel *Label7 = nullptr;              // "√" of a mastered word
    QLineEdit *Text1_4 = nullptr;          // phonetic editor Text1(4)
    QLineEdit *Text1_5 = nullptr;          // headword editor Text1(5)
    QTextEdit *Text1_6 = nullptr;          // meaning editor Text1(6)
    // Label1(n), IconImage(n) and Picture7(n) of the card (only the indexes it designs),
    // and Label5(0) (the template "c") with Label5(1..n), one meaning character each.
    ControlArray<QLabel> Label1{"WordPictureForm.Label1", {0, 272}};
    ControlArray<QLabel> IconImage{"WordPictureForm.IconImage", {0, 63}};
    ControlArray<QWidget> Picture7{"WordPictureForm.Picture7", {0, 64}};
    ControlArray<QLabel> Label5{"WordPictureForm.Label5", {0, IndexRange::OpenEnded}};
    int Label5Count() const; // loaded elements of Label5, the template included

    // --- State of the card ------------------------------------------------------------------
    QPoint Down;              // DownX, DownY: press point on the card, origin of a drag
    bool StarTipSet = false;  // the star-level tip is placed for the current hover
    bool GradeTipSet = false; // the grade tip is placed for the current hover
    MouseRelay Events;        // the mouse events of the card's controls (CardControl ids)

    // Ids of the card's controls in Events.
    enum CardControl {
        Background = 1,   // WordPicture
        More = 2,         // WordMoreImage
        Pron = 3,         // WordPronTextLabel
        Level = 4,        // Label10
        StudyMark = 5,    // Label2
        Meaning = 6,      // WordChineseTextLabel and every Label5(n)
        LabelBase = 1000, // Label1(n) is LabelBase + n
        IconBase = 2000,  // IconImage(n) is IconBase + n
    };

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void buildControls();
    QLabel *label(QWidget *parent, const QString &caption, const QString &font, double size, int id);
    // A drag step by the pointer at `pos` of a control whose press point was `Down`.
    void dragBy(Qt::MouseButtons buttons, QPoint pos);
    void WordPicture_MouseMove(Qt::MouseButtons buttons, QPoint pos);

    // card_controls.cpp: the controls' answers to the pointer and the keys.
    void wireControls();
    void MouseDown(int id, Qt::MouseButton button, QPoint pos);
    void MouseMove(int id, Qt::MouseButtons buttons, QPoint pos);
    void MouseUp(int id, Qt::MouseButton button);
    void Click(int id);
    void holdPress(int timer, Qt::MouseButton button);
    void releaseHold(int timer);
    void starTip();
    void partStarTip(int k);
    void gradeTip();
    void studyCountTip();
    void partPress(int k, bool fromLabel, Qt::MouseButton button);
    void partRelease(int k, bool fromLabel);
    void inflectionHelp();
    void keypad(int digit);
    // Keeps a tip inside the card: 30 × D from its right edge.
    void keepInside(QWidget &tip, int margin);

    Form1 &m_main;
};
