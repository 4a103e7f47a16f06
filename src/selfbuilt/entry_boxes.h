// The sentence-entry dialogs' text boxes: borderless white multi-line boxes on a framed
// white panel, and what the user typed in them.
#pragma once

#include <QString>

class QFont;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPoint;
class QWidget;
class ToolWinSetup;

namespace EntryBoxes {

// A dialog's name, title, light grey background under its `\Bitmap\` picture and design
// size in twips.
void setUpWindow(QWidget &dialog, ToolWinSetup &setup, const QString &name, const QString &title,
                 const QString &picture, double width, double height);
// The dialog shown with its top left at `at`, raised, and the focus given to `focus` once
// the window is up.
void showAt(QWidget &dialog, const QPoint &at, QWidget *focus);
// Where the dialog stands centred on `owner`'s frame.
QPoint centredOn(const QWidget &owner, const QWidget &dialog);
// The dialog centred on `owner` (unless `keepPlace` and it was brought up before, where the
// learner may have moved it), shown, raised and active.
void bringUp(QWidget &dialog, const QWidget &owner, bool keepPlace);

// The dialog's title icon, the program's logo, drawn to the icon control's size.
QLabel *titleIcon(QWidget *parent);

// A font of the dialogs' design.
QFont designFont(const QString &family, double points);
// A box named `name` for a screen reader; the tab key moves on.
QPlainTextEdit *box(const QString &name, const QFont &font, QWidget *parent);
// The white panel with the blue-grey border behind a box.
QFrame *panel(QWidget *parent);
// What the box holds, its line breaks as CR LF pairs as the encoder expects of a
// multi-line box.
QString typed(const QPlainTextEdit *edit);

} // namespace EntryBoxes
