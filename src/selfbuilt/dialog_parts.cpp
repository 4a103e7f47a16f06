// DialogParts: the shared make-up of the self-built books' tool windows.
#include "selfbuilt/dialog_parts.h"

#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

namespace DialogParts {

void setUpWindow(QWidget &window, const QString &name, const QString &title)
{
    window.setObjectName(name);
    window.setWindowTitle(title);
    window.setAutoFillBackground(true);
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    window.setPalette(grey);
}

QFont designFont(const QString &family, double points)
{
    QFont face(family);
    face.setPointSizeF(points);
    return face;
}

QPlainTextEdit *textBox(const QString &name, const QFont &font, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setFont(font);
    edit->setTabChangesFocus(true);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    edit->setAccessibleName(name);
    return edit;
}

} // namespace DialogParts
