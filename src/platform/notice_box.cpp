// NoticeBox: the non-modal "提示" message box.
#include "platform/notice_box.h"

namespace NoticeBox {

QMessageBox *open(QWidget *parent, const QString &text, QMessageBox::Icon icon, const QString &detail)
{
    return titled(parent, QStringLiteral("提示"), text, icon, detail);
}

QMessageBox *titled(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon,
                    const QString &detail)
{
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    // The returned pointer dangles once the box has been closed, so a caller that keeps it needs a
    // guarded one such as QPointer; destroying the parent deletes the box too.
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!detail.isEmpty())
        box->setInformativeText(detail);
    box->open();
    return box;
}

} // namespace NoticeBox
