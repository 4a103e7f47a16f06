// ListScrollBar: the vertical bar of the list windows (study progress, daily points, review
// progress): up and down buttons, a thumb on a track and an idle strip while the list fits,
// with a key box outside the window that takes the arrow keys.
#pragma once

#include <QObject>
#include <QPointF>

class ImageButton;
class QComboBox;
class QLabel;
class QWidget;
class ToolWinSetup;

// The bar's places in design twips: the parts in the viewport, the key box in the window.
struct ListScrollLayout
{
    QPointF up, down, thumb, track, idleStrip, idleFoot, keyBox;
};

class ListScrollBar : public QObject
{
public:
    // `viewport` (Picture5) and `list` (Picture2, inside it) are controls of `setup`; the
    // bar's parts are added to it too, so they scale with the window.
    ListScrollBar(ToolWinSetup &setup, QWidget &window, QWidget *viewport, QWidget *list,
                  const ListScrollLayout &layout);

    ImageButton *Command32 = nullptr; // up
    ImageButton *Command33 = nullptr; // down
    QLabel *Image33 = nullptr;        // thumb
    QLabel *Image32 = nullptr;        // track
    QLabel *EnFaImage = nullptr;      // idle strip
    QLabel *EnUnderImage = nullptr;   // its foot
    QComboBox *Combo4 = nullptr;      // key box
    double MouseDownX = 0;            // the last press on the thumb, its twips
    double MouseDownY = 0;

    // The list's top T (0 or negative), its height H and the viewport's height V, twips.
    double T() const;
    double H() const;
    double V() const;
    void setT(double top);
    // The thumb's top t in twips.
    double t() const;

    // Shows the bar while the list is taller than the viewport, else the idle strip.
    void ShowListBar();
    bool shown() const;
    // The thumb placed for T.
    void PlaceListThumb();
    // The list at its end and the thumb at the foot of its track.
    void toEnd();

    void Command32_Click();
    void Command33_Click();
    // KeyCode 38 and 40 scroll one step while the bar shows; every key places the thumb.
    void Combo4_KeyDown(int keyCode);
    void Image33_MouseDown(QPointF twips);
    void Image33_MouseMove(Qt::MouseButtons buttons, QPointF twips);

    // The key box takes the focus once, 100 ms after the load, and after every release on
    // the list.
    void focusKeyBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double travel() const;
    double highest() const;
    void setThumb(double top);

    ToolWinSetup &m_setup;
    QWidget *m_viewport;
    QWidget *m_list;
};
