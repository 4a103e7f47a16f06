// Notes: the current sentence into the notebook, or out of it in the notebook book.
#include "notes/notes.h"

#include "app/form1.h"
#include "platform/notice_box.h"

void Notes::noteOrDelete()
{
    if (m_main.CurrentBook != QStringLiteral("我的笔记本"))
        SetNote();
    else if (ShowLessonMode == 1)
        NoticeBox::open(&m_main, QStringLiteral("请切换回“显示全文”模式再删除"));
    else
        ToDel();
}
