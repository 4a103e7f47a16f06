// FullText: the wait notice "正在进行课文排序，请稍候..." over the sentence panel while the
// views are put in a sorted order.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/repaint_once.h"

#include <QFont>
#include <QLabel>

#include <algorithm>

void FullText::showOrderWaitNotice()
{
    StudyPanels &panels = m_main.lesson().panels();
    QWidget &notice = m_main.Picture7(90);
    QLabel &wait = m_main.Label1(398);
    const int margin = panels.px(120);
    if (wait.parentWidget() != &notice) {
        wait.setParent(&notice);
        wait.move(margin, margin);
        // A sheet of its own: the rows beneath do not show through the text.
        notice.setAutoFillBackground(true);
    }
    // The window's font, in the interface font "微软雅黑" where that is installed, as the
    // window's other texts.
    QFont font = m_main.font();
    if (m_main.WinOrder == 1)
        font.setFamily(QStringLiteral("微软雅黑"));
    wait.setFont(font);
    wait.setText(QStringLiteral("正在进行课文排序，请稍候..."));
    wait.adjustSize();
    wait.show();

    // The sentence panel's left and top, as wide as the panel less its left; as tall as
    // the text and its margins (and never narrower than them).
    const QWidget &sen = *panels.SenModePicture;
    const int textRight = wait.x() + wait.width() + margin;
    notice.setGeometry(sen.x(), sen.y(), std::max(sen.width() - sen.x(), textRight),
                       wait.y() + wait.height() + margin);
    notice.raise();
    notice.show();
    // The re-ordering runs on without a turn of the event loop: the notice is drawn now,
    // or it would be hidden again before it was ever seen.
    RepaintOnce::drawWholeNow(m_main);
}
