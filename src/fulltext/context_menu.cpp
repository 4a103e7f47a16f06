// FullTextMouse: the full-text context menu "全文模式设置" and the caption of its
// key-sentence item.
#include "fulltext/fulltext_mouse.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "modes/form2.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

void FullTextMouse::keySentenceCaption()
{
    // The current sentence, not the place under the mouse: its first word label is opaque
    // while it is a key sentence.
    // SenMarkIndex (AllWordIndex): the label closing the sentence before the current one.
    const RowLabel *first = main.lesson().opener().rows().AllWordTextLabel.at(main.lesson().show().AllWordIndex + 1);
    const bool key = first && first->opaque();
    if (QAction *item = main.form2().SetKeySen)
        item->setText(key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));
}

void FullTextMouse::SetAllMenu()
{
    Form2 &menus = main.form2();
    // Actions, not options: never left with a check mark.
    for (int i : {0, 1})
        menus.nlf(i).setChecked(false);
    // Modal: the chosen item's handler has run when this returns, so the callers' steps
    // after the menu see what it did.
    if (menus.AllModeSet)
        menus.AllModeSet->exec(QCursor::pos());
}
