// NoticeBox: the program's non-modal message box, titled "提示" unless a caller names another.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace NoticeBox {

// Opens a "提示" box with `text` (and `detail` under it, when given) over `parent`: window-
// modal without a loop of its own, so the caller returns at once and the window's timers go
// on; the box deletes itself when closed. The box is returned for a caller that keeps it.
QMessageBox *open(QWidget *parent, const QString &text, QMessageBox::Icon icon = QMessageBox::Information,
                  const QString &detail = QString());
// The same box with a title of its own.
QMessageBox *titled(QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::Icon icon = QMessageBox::Information, const QString &detail = QString());

} // namespace NoticeBox
