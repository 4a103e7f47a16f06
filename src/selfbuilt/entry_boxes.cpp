// The sentence-entry dialogs' text boxes.
#include "selfbuilt/entry_boxes.h"

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace EntryBoxes {

// Shared set-up, placing and child widgets for the tool dialogs. A dialog calls setUpWindow before
// titleIcon, because the icon is made with the window title that setUpWindow sets. The functions
// hold no state of their own: whether a dialog was placed before is kept as a dynamic property on
// the dialog itself.
void setUpWindow(QWidget &dialog, ToolWinSetup &setup, const QString &name, const QString &title,
                 const QString &picture, double width, double height)
{
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    dialog.setAutoFillBackground(true);
    QPalette grey = dialog.palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    dialog.setPalette(grey);
    setup.setBackgroundFile(picture);
    setup.setWindowDesign(width, height, ToolWindowFrame::simSun());
}

void showAt(QWidget &dialog, const QPoint &at, QWidget *focus)
{
    dialog.move(at);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // The focus waits 100 ms until the window is up. If the widget is destroyed meanwhile, the
    // guarded pointer is null and nothing is done.
    QTimer::singleShot(100, focus, [box = QPointer<QWidget>(focus)] {
        if (box)
            box->setFocus();
    });
}

QPoint centredOn(const QWidget &owner, const QWidget &dialog)
{
    // The dialog needs its final size by now: 400 by 300 on a centre of (960, 540) gives a top
    // left of (760, 390).
    return owner.frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2);
}

void bringUp(QWidget &dialog, const QWidget &owner, bool keepPlace)
{
    // Whether the dialog was placed before, not whether it shows: away from 96 dots per
    // inch the set-up has shown it already, where it was made.
    static const char *const Placed = "entryBoxesPlaced";
    // Without keepPlace the dialog is centred at every call, with it only at the first.
    if (!keepPlace || !dialog.property(Placed).toBool()) {
        dialog.move(centredOn(owner, dialog));
        dialog.setProperty(Placed, true);
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

QLabel *titleIcon(QWidget *parent)
{
    return ToolWindowFrame::titleIcon(parent, parent->windowTitle());
}

QFont designFont(const QString &family, double points)
{
    QFont face(family);
    face.setPointSizeF(points);
    return face;
}

QPlainTextEdit *box(const QString &name, const QFont &font, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setFont(font);
    edit->setTabChangesFocus(true);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    edit->setAccessibleName(name);
    return edit;
}

QFrame *panel(QWidget *parent)
{
    auto *shape = new QFrame(parent);
    shape->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(152, 179, 205); background: white; }"));
    return shape;
}

QString typed(const QPlainTextEdit *edit)
{
    QString text = edit->toPlainText();
    // toPlainText separates lines with a single LF, so no CR is doubled here: "a", LF, "b" grows
    // from three characters to four.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

} // namespace EntryBoxes
