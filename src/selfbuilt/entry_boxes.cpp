// The sentence-entry dialogs' text boxes.
#include "selfbuilt/entry_boxes.h"

#include <QFont>
#include <QFrame>
#include <QPlainTextEdit>

namespace EntryBoxes {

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
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

} // namespace EntryBoxes
