// What the self-built books' tool windows are made of alike: their grey background, the
// design fonts and the white text boxes without a frame.
#pragma once

#include <QFont>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace DialogParts {

// The window's name and title, on the grey that shows where its picture does not cover it.
void setUpWindow(QWidget &window, const QString &name, const QString &title);
// A font of the design: `family` at `points`.
QFont designFont(const QString &family, double points);
// A white multi-line box without a frame; Tab moves on. Its accessible name is `name`.
QPlainTextEdit *textBox(const QString &name, const QFont &font, QWidget *parent);

} // namespace DialogParts
