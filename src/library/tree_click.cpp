// Opening a lesson from the book tree: the tree's click and mouse move, and IntoLoad, the
// opening steps the favourites and the review list share.
#include "library/book_library.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "library/book_intro_window.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "scores/scores.h"

#include <QAction>
#include <QMessageBox>

bool BookLibrary::examMode() const
{
    // The exam keeps its state in the flag; the bar, once the exam makes it, says the same.
    if (main.scores().ExamBarVisible)
        return true;
    const QWidget *bar = main.Picture7.at(89);
    return bar && !bar->isHidden();
}

void BookLibrary::showMessage(const QString &text, bool informationIcon, const QString &title)
{
    // Not waited for: the handler that shows it has finished its steps.
    NoticeBox::titled(&main, title, text, informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
}

void BookLibrary::selectNode(int n)
{
    // A number the tree does not have selects nothing.
    main.TreeView1->selectNode(n);
}

void BookLibrary::TreeView1_NodeClick(int n)
{
    if (examMode()) {
        showMessage(QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"),
                    true, QStringLiteral("提示"));
        selectNode(main.NodeIndex);
        return;
    }
    main.ClickNodeIndex = n;
    if (form30Loaded())
        m_form30->hideKeepingText();

    BookTreeModel &tree = main.bookTree();
    if (tree.contains(n) && tree.node(n).children.isEmpty()) {
        ClickNodeMode = false;
        const int node = main.NodeIndex;
        main.NodeIndex = n;
        if (tree.TreeToNum()) {
            IntoLoad();
        } else {
            // A childless node with no book above it names no lesson.
            main.NodeIndex = node;
        }
    }
    main.NoteReadSen = true;
}

void BookLibrary::TreeView1_MouseMove()
{
    if (examMode())
        return;
    AllHoverCount = 0;
    TextHoverCount = 0;
    const StudyMode mode = main.mode();
    if (!isDictation(mode) && mode != StudyMode::WordBrowse && mode != StudyMode::SentenceFillIn)
        main.TreeView1->setFocus();
}

void BookLibrary::IntoLoad()
{
    if (BookKinds::isNotebook(main.CurrentBook)) {
        // A notebook always opens unfiltered, with the key-sentence items available.
        main.notes().wholeLessonView();
    }
    // The loader starts at SavedSen; StartSen, the sentence a stored order returns to,
    // follows it.
    main.SavedSen = 1;
    main.StartSen = 1;
    main.LoadData();
    main.SetFocusTimer.setEnabled(true);
    if (main.mode() == StudyMode::SentenceFillIn)
        main.Timer11.setEnabled(true);
    if (main.mode() == StudyMode::WordBrowse && main.form2().RecordModeReadSet(0).isChecked())
        main.Timer11.setEnabled(true);
    main.NoteReadSen = true;
}
