// The authoring tools: the "开发工具" item, the messages and the lesson saves they share.
#include "tools/tools.h"

#include "app/form1.h"
#include "data/lesson_file.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "platform/notice_box.h"
#include "tools/tool_paths.h"
#include "words/form4.h"

#include <QAction>
#include <QMenu>

void Tools::addMenuItem(QMenu &more)
{
    // Checked before anything is created, so a locked program's menu gets neither the item nor its
    // object name.
    if (!ToolPaths::unlocked())
        return;
    QAction *item = more.addAction(QStringLiteral("开发工具"));
    item->setObjectName(QStringLiteral("DeveloperTools"));
    // m_main is the connection's context, so the connection ends with the main window; the lambda
    // holds this, so the Tools object must outlive any click.
    QObject::connect(item, &QAction::triggered, &m_main, [this] { showForm4(); });
}

void Tools::showForm4()
{
    Form4 &form = m_main.form4();
    form.makeButtons();
    form.showList5(m_main.lesson().opener().List5, m_main.exercises().List5ListIndex);
    form.show();
    form.raise();
    form.activateWindow();
}

void Tools::List5_MouseUp(int selectedIndex)
{
    say(QString::number(selectedIndex));
}

void Tools::say(const QString &text)
{
    // form4Loaded() is asked first, so form4() is not called here for a window that isn't loaded.
    // The casts give both branches one pointer type.
    QWidget *over = m_main.form4Loaded() && m_main.form4().isVisible() ? static_cast<QWidget *>(&m_main.form4())
                                                                         : static_cast<QWidget *>(&m_main);
    NoticeBox::titled(over, m_main.windowTitle(), text);
}

void Tools::dd(const QStringList &notes)
{
    // Notes "a" and "b" give three lines, "dd", "a" and "b"; without notes the text is "dd" alone.
    say(notes.isEmpty() ? QStringLiteral("dd") : QStringLiteral("dd\n") + notes.join(u'\n'));
}

bool Tools::prepareRewrite()
{
    if (!m_main.LessonWritable || m_main.LastBook.isEmpty()) {
        say(QStringLiteral("没有可改写的课文：课文文件未能读取。"));
        return false;
    }
    QString error;
    // The backup comes before any change: C13 gives up on false before it touches its record.
    if (!ToolPaths::backupLesson(m_main.LastBook, m_main.LastLessonIndex, &error)) {
        say(error + QStringLiteral("\n课文未改。"));
        return false;
    }
    return true;
}

bool Tools::savePlain()
{
    // The lesson the records were read from, whatever the tree shows now.
    const ResolvedPath path = LessonFile::location(m_main.LastBook, m_main.LastLessonIndex).prepare();
    // Starts as the path's own message, since a path that fails skips the write and the box below
    // still needs a reason.
    QString error = path.error;
    if (path.ok() && LessonFile::savePlain(path.path, m_main.lesson().LessonData, &error))
        return true;
    say(QStringLiteral("无法保存课文：") + error);
    return false;
}
