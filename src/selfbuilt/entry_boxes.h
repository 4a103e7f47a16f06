// The sentence-entry dialogs' text boxes: borderless white multi-line boxes on a framed
// white panel, and what the user typed in them.
#pragma once

#include <QString>

class QFont;
class QFrame;
class QPlainTextEdit;
class QWidget;

namespace EntryBoxes {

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
