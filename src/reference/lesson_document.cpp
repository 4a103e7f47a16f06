// Reference::wse: the current lesson's companion document \Book\<book>\<n>.doc, made from
// the lesson notes when it is missing, opened with the desktop's program for ".doc".
#include "reference/reference.h"

#include "app/form1.h"
#include "notes/form28.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>

void Reference::wse()
{
    const ProgramPath document =
        ProgramPath(u"\\Book").add(m_main.CurrentBook).add(NumberText::str(m_main.LessonIndex), u".doc");
    ResolvedPath file = document.find();
    if (file.ok() && !QFileInfo(file.path).isFile()) {
        // The notes window's text goes in only when it holds this lesson's note.
        const Form28 *notes = m_main.notes().form28();
        const bool ownNote = notes && notes->book() == m_main.CurrentBook && notes->lessonIndex() == m_main.LessonIndex;
        const QString text = ownNote ? notes->RichTextBox1->text() : QString();
        file = document.prepare();
        if (file.ok() && !FileIo::writePlainText(file.path, text, &file.error) && file.error.isEmpty())
            file.error = QStringLiteral("写入失败");
    }
    if (!file.ok()) {
        NoticeBox::open(&m_main, QStringLiteral("课文文档无法保存：%1").arg(file.error));
        return;
    }
    if (!Shell::openProgramFile(file.path))
        NoticeBox::open(&m_main, QStringLiteral("无法打开课文文档：%1").arg(QDir::toNativeSeparators(file.path)));
}
