// Notes: the current sentence deleted from the open notebook, and the two ways there: the
// Shift+click and word-list item (noteOrDelete), and the two menu items that also tell the
// shortcut once.
#include "notes/notes.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/lesson_file.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "notes/notebook_text.h"
#include "platform/notice_box.h"
#include "playback/playback.h"

#include <QAction>
#include <QFile>

void Notes::noteOrDelete()
{
    if (!BookKinds::isNotebook(m_main.CurrentBook))
        SetNote();
    else if (ShowLessonMode == 1)
        NoticeBox::open(&m_main, QStringLiteral("请切换回“显示全文”模式再删除"));
    else
        ToDel();
}

void Notes::noteOrDeleteFromMenu()
{
    const bool deleting = BookKinds::isNotebook(m_main.CurrentBook) && ShowLessonMode != 1;
    noteOrDelete();
    if (deleting && ++NoteDelCount == 1)
        NoticeBox::open(&m_main, QStringLiteral("已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"));
}

void Notes::wholeLessonView()
{
    Form2 &menus = m_main.form2();
    for (QAction *item : {menus.SetKeySen, &menus.ymk(0), &menus.ymk(1), &menus.ymk(2), &menus.ymk(3),
                          &menus.ymk(4), &menus.ymk(7), &menus.ShowTextMode(3)})
        item->setVisible(true);
    for (int i = 0; i <= 4; ++i)
        menus.KeySenMode(i).setVisible(true);
    menus.WordSetSen->setEnabled(true);
    menus.WebListWord(4).setEnabled(true);
    ShowLessonMode = 0;
    menus.ShowTextMode(0).setChecked(true);
    menus.ShowTextMode(1).setChecked(false);
}

bool Notes::openDefaultLesson()
{
    Form1 &main = m_main;
    wholeLessonView();
    // The default book's first lesson opens in the full text.
    main.NodeIndex = main.fallbackNode();
    if (!main.bookTree().TreeToNum())
        return false;
    main.SavedSen = 1;
    main.setMode(StudyMode::FullText);
    main.LoadData();
    main.form2().SetFoc();
    main.SetDat();
    main.form2().modeSwitch().tabs().moveMarker(StudyMode::FullText);
    if (main.TreeView1)
        main.TreeView1->selectNode(main.NodeIndex);
    return true;
}

void Notes::ToDel()
{
    Form1 &main = m_main;
    // The open notebook is the lesson the records were read from; one that could not be
    // read opens empty and is never written over or deleted.
    if (!BookKinds::isNotebook(main.LastBook))
        return;
    const int notebook = main.LastLessonIndex;
    const ResolvedPath path = NotebookText::location(notebook).find();
    if (!main.LessonWritable && path.ok() && QFile::exists(path.path)) {
        NoticeBox::open(&main, QStringLiteral("无法读取笔记本文件：%1").arg(path.path), QMessageBox::Warning);
        return;
    }
    const int count = main.BasicLabel.count();
    if (count > 1) {
        QStringList records = main.BasicLabel.wholeLesson();
        const int f = std::clamp(main.f, 1, count);
        records.removeAt(main.BasicLabel.wholeNumber(f) - 1);
        main.BasicLabel = ShownRecords(records);
        main.SaveData();
        main.SavedSen = f == count ? f - 1 : f;
        main.setSentence(main.SavedSen);
        main.LoadData();
    } else {
        if (path.ok())
            QFile::remove(path.path);
        openDefaultLesson();
    }
    main.playback().VoicePause();
}
