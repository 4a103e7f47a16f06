// SelfBuilt::OpenPick: the lesson a sentence was just added to, opened at that sentence.
#include "selfbuilt/selfbuilt.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "notes/notes.h"
#include "playback/playback.h"

void SelfBuilt::OpenPick()
{
    Form1 &main = m_main;
    BookTreeModel &tree = main.bookTree();
    tree.LoadPickNode();
    main.NoteReadSen = true;

    // Back to all sentences: the sentence just added may be no key sentence.
    Form2 &menus = main.form2();
    main.notes().ShowLessonMode = 0;
    menus.ShowTextMode(0).setChecked(true);
    menus.ShowTextMode(1).setChecked(false);
    main.fulltext().keyViewMenus(false);
    for (int i : {0, 1, 2}) {
        menus.KeySenMode(i).setVisible(true);
        menus.KeySenMode(i).setEnabled(true);
    }
    main.playback().VoicePause();

    int bookNode = 0;
    for (int k = 1; k <= 5; ++k)
        if (main.library.newBook(k) == PickBook)
            bookNode = main.library.pickNode(k);
    if (!bookNode)
        return;
    const int previous = main.NodeIndex;
    main.NodeIndex = bookNode + PickIndex.toInt();
    main.SavedSen = 1;
    if (!tree.TreeToNum()) {
        main.NodeIndex = previous;
        return;
    }
    main.setMode(StudyMode::FullText);
    if (main.TreeView1)
        main.TreeView1->selectNode(main.NodeIndex);

    // The lesson opening starts no voice while a self-built tool holds InputLoad.
    ++InputLoad;
    main.LoadData();
    --InputLoad;

    main.setSentence(main.SenCountLabel);
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlayCommand_Click();
    menus.SetFoc();
    main.SetDat();
    menus.modeSwitch().tabs().moveMarker(StudyMode::FullText);
    main.fulltext().TextScrollSen();
    main.fulltext().AllSen();
}
