// ScrollBars: the scroll bars of the full text and of the text panel's sentence list,
// each an up button, a down button, a track and a thumb inside the view at its right
// edge, with end caps shown instead while the content fits the view.
#pragma once

#include "platform/mouse_relay.h"

#include <QObject>
#include <QPoint>

class Form1;
class ImageButton;
class QComboBox;
class QLabel;
class QWidget;

class ScrollBars : public QObject
{
public:
    explicit ScrollBars(Form1 &main);
    ~ScrollBars() override;

    // The two views: 0 the full text, 1 the text panel's list.
    enum View { FullTextView = 0, TextView = 1 };

    ImageButton *AllWordUpCommand = nullptr;
    ImageButton *AllWordDownCommand = nullptr;
    QLabel *AllWordVScrollImage = nullptr;
    ImageButton *UpCommand = nullptr;
    ImageButton *DownCommand = nullptr;
    QLabel *VScrollImage = nullptr;
    // Hidden focus boxes above the views; a key there only re-places thumb and badge.
    QComboBox *Combo2 = nullptr; // full text
    QComboBox *Combo1 = nullptr; // text panel

    // Press point on a thumb, in the thumb's pixels; the window drags use their own.
    double MouseDownX = 0;
    double MouseDownY = 0;

    // Places the buttons, track, thumb column and caps at the view's right edge; the
    // thumb keeps its height on the track.
    void layOut();
    // Shows the bar of `view` while its content is taller than the view, else its caps.
    void setShown(View view, bool on);
    // The thumb from the content's offset, in whole percent of the travel.
    void placeThumb(View view);
    // One step of 500 twips up or down, then the thumb.
    void stepUp(View view);
    void stepDown(View view);

    // The handlers.
    void AllWordUpCommand_Click();
    void AllWordDownCommand_Click();
    void UpCommand_Click();
    void DownCommand_Click();
    void MoveImage_MouseDown(View view, QPoint pos);
    void MoveImage_MouseMove(View view, Qt::MouseButtons buttons, QPoint pos);
    void Combo_KeyDown(View view);
    // The pointer over the text list's content: the deferred hiding of the word card and,
    // for the first moves after the book tree, the focus back to the mode's input.
    void MainPicture_MouseMove();
    // One wheel notch in the full text or the text panel ("+" up, "-" down).
    void WheelChange1(const QString &direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Bar
    {
        QWidget *view = nullptr;
        QWidget *content = nullptr;
        QLabel *thumb = nullptr;
        ImageButton *up = nullptr;
        ImageButton *down = nullptr;
        QLabel *track = nullptr;
        QLabel *topCap = nullptr;
        QLabel *bottomCap = nullptr;
        QComboBox *focusBox = nullptr;
    };
    Bar &bar(View view) { return view == FullTextView ? m_full : m_text; }
    void build(Bar &bar, View view, int topCap, int bottomCap);
    int travel(const Bar &bar) const;
    void contentFromThumb(Bar &bar);
    void afterButton(bool hideCard);

    Form1 &m_main;
    Bar m_full;
    Bar m_text;
    MouseRelay m_thumbEvents;
};
