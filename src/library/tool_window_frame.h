// ToolWindowFrame: what the borderless tool windows of the book library (the favourites
// and the book introduction) share: their design font, the title's "×" button, the
// one-pixel frame around their content and moving the window by a drag on its background.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class ImageButton;
class QColor;
class QFont;
class QFrame;
class QLabel;
class QWidget;
class ToolWinSetup;

class ToolWindowFrame : public QObject
{
public:
    // Follows the mouse on `window` from now on: a drag with the left button that starts
    // on the window's own background moves the window; one that starts on a control not.
    explicit ToolWindowFrame(QWidget &window);

    // "新宋体" at 9 points, the windows' design font.
    static QFont simSun(bool bold = false);
    // A label of the windows: its caption (also its accessible name) in `colour` and
    // `font`, on a see-through background.
    static QLabel *label(const QString &caption, const QColor &colour, const QFont &font, QWidget *parent);
    // A link label in dark blue with a pointing hand, and the one-pixel line under it.
    static QLabel *link(const QString &caption, QWidget *parent);
    static QFrame *underline(QWidget *parent);

    // The window's name and title; it is deleted when closed and shows `background`
    // where its picture does not cover it.
    void setUp(const QString &name, const QString &title, const QColor &background);
    // The title label: white bold "新宋体" 9 pt.
    QLabel *makeTitle(const QString &text);
    // The title icon IconImage(24) left of the title: the program's icon stretched over
    // the image, `name` its accessible name.
    static QLabel *titleIcon(QWidget *parent, const QString &name);
    // The icon at the start of a window's bottom line, before its explanation or hint
    // (`objectName` its control name, Image1 in most windows): the drawn hint picture
    // stretched over the image.
    static QLabel *hintIcon(QWidget *parent, const QString &objectName = QStringLiteral("Image1"));
    // The title's close button "×" with its red hover; the window connects its click. The
    // static form serves a window that moves itself without the frame's drag.
    ImageButton *makeExitCommand();
    static ImageButton *makeExitCommand(QWidget &window);
    // The frame control: a one-pixel line of the windows' frame colour, see-through inside.
    QFrame *makeShape();
    // Lays `shape` one pixel (15 twips, scaled) outside `content`, below it.
    static void placeShape(ToolWinSetup &setup, QFrame *shape, const QWidget *content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    QPoint m_pressPoint;
    bool m_dragging = false;
};
