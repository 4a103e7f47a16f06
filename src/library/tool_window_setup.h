// ToolWinSetup: the load-time set-up of the borderless tool windows of the book library
// (the favourites and the book introduction): background picture, resolution scaling of
// the window and its controls, and the switch to the font "微软雅黑".
#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

// The control kinds the set-up treats differently.
enum class ToolControlKind {
    ImageButton,
    RichTextBox,
    TreeView,
    Line,
    Image,
    OptionButton,
    Frame,
    ComboBox,
    CheckBox,
    TextBox,
    ListBox,
    Label,
    Other,
};

// A tool window's design: the window's size and font and each control's place in twips at
// 96 dots per inch. Places are kept in twips of the screen's resolution, as the design
// tables give them, and turned into pixels with that resolution, so a scaled window keeps
// the pixel size it has at 96 dots per inch.
class ToolWinSetup
{
public:
    // `dpi`: the screen's horizontal pixels per inch; `winOrder`: 1 when "微软雅黑" is
    // installed.
    ToolWinSetup(QWidget &window, int dpi, int winOrder);

    // The window's design size and font, before the scaling phase.
    void setWindowDesign(double width, double height, const QFont &font);
    // A control at (left, top) with (width, height) in its parent, in design twips; a
    // width or height of 0 leaves that side to the control (labels sized to their text).
    void addControl(QWidget *control, ToolControlKind kind, double left, double top,
                    double width = 0, double height = 0);

    // The background picture of \Bitmap\ the first phase puts in (face04.jpg unless set).
    void setBackgroundFile(const QString &fileName) { m_background = fileName; }
    // First phase: the background picture, then, at a resolution other than 96
    // dots per inch, the window and every control scaled by r, and the window shown.
    void scalingPhase();
    // Last phase: with WinOrder 1 the controls take "微软雅黑" and labels, option buttons
    // and frames move up a little.
    void fontPhase();

    // The resolution scale: 1440 / pixels per inch / 15, 1 at 96 dots per inch.
    double r() const { return m_r; }
    int dpi() const { return m_dpi; }
    // Pixels of a length in twips of the screen's resolution.
    int pixels(double twips) const;

    // The window's and a control's place in twips, and setting them (which places the
    // widget). A control not added gives an empty rectangle.
    QRectF windowTwips() const { return m_windowTwips; }
    QRectF twips(const QWidget *control) const;
    void setTwips(QWidget *control, const QRectF &twips);

private:
    static constexpr double TitleBandHeight = 315;
    struct Control
    {
        QWidget *widget = nullptr;
        ToolControlKind kind = ToolControlKind::Other;
        QRectF twips;
    };
    Control *find(const QWidget *control);
    // A control of the window itself standing on the title band, the strip of the close
    // button (315 twips at the design's resolution) at the window's top.
    bool onTitleBand(const Control &control) const;
    void place(const Control &control);
    void placeWindow();
    static void redraw(QWidget *control);

    QWidget &m_widget;
    int m_dpi = 96;
    int m_winOrder = 0;
    QString m_background = QStringLiteral("face04.jpg");
    double m_r = 1;
    QRectF m_windowTwips;
    QList<Control> m_controls;
};
