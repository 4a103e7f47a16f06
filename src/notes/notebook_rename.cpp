// Notes: the open notebook renamed, in the notebook names file and everywhere its name is
// shown, and in the book's study list, whose record the lesson save finds by the name.
#include "notes/notes.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/book_list.h"
#include "data/separator_text.h"
#include "data/study_list_record.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "notes/notebook_text.h"
#include "platform/file_io.h"
#include "platform/notice_box.h"

#include <QAction>
#include <QLabel>
#include <QTreeWidgetItem>

bool Notes::renameNotebook(const QString &typed)
{
    Form1 &main = m_main;
    const int k = main.LessonIndex;
    // Only the open notebook has a name to change.
    if (!BookKinds::isNotebook(main.CurrentBook) || k < 1 || k > NotebookText::Count)
        return false;
    const QString name = SeparatorText::forRecord(typed).trimmed();
    if (name.isEmpty()) {
        NoticeBox::open(&main, QStringLiteral("请输入笔记本名称"));
        return false;
    }
    const ProgramPath location = BookList::location(main.CurrentBook);
    const ResolvedPath path = location.prepare();
    bool ok = false;
    const QString text = path.ok() ? FileIo::readText(path.path, &ok) : QString();
    const QStringList names = BookList::titles(text);
    if (!ok || k > names.size()) {
        NoticeBox::open(&main, QStringLiteral("无法读取笔记本名称文件：%1").arg(path.ok() ? path.path : path.error),
                        QMessageBox::Warning);
        return false;
    }
    for (int i = 0; i < names.size(); ++i) {
        if (i != k - 1 && names.at(i) == name) {
            NoticeBox::open(&main, QStringLiteral("已有同名的笔记本"));
            return false;
        }
    }
    const QString old = names.at(k - 1);

    // Title k runs from after the k-th "^" (the first character stands for the first) to
    // the next one; the rest of the file stays as it is.
    qsizetype from = 1;
    for (int i = 1; i < k; ++i)
        from = text.indexOf(u'^', from) + 1;
    const qsizetype to = text.indexOf(u'^', from);
    QString error;
    if (!FileIo::writeRtfText(path.path, text.left(from) + name + text.mid(to), &error)) {
        NoticeBox::open(&main, QStringLiteral("笔记本名称无法保存：%1").arg(error), QMessageBox::Warning);
        return false;
    }

    // The study-list record goes with the name, so the notebook's progress is still kept.
    if (main.StudyListBook == main.CurrentBook) {
        const int record = main.StudyListText.find(old);
        if (record >= 0 && main.StudyListText.find(name) < 0) {
            main.StudyListText.setField(record, 1, StudyListRecord::titleKey(name));
            if (main.StudyListWritable)
                main.StudyListText.saveForBook(main.StudyListBook);
        }
    }

    main.bookTree().setText(main.NodeIndex, name);
    if (QTreeWidgetItem *item = main.TreeView1 ? main.TreeView1->item(main.NodeIndex) : nullptr) {
        item->setText(0, name);
        item->setData(0, Qt::AccessibleTextRole, name);
    }
    main.Label1(1).setText(name);
    main.Label1(13).setText(name);
    main.form2().CurrentNoteIndex(k - 1).setText(name);
    return true;
}
