// WinTimer: the layout pass that runs once the window is up.
#include "app/form1.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "playback/playback.h"

void Form1::WinTimer_Timer()
{
    // The timer is one-shot, so this runs once per start. The panels lay themselves out
    // when they are built; what is left here is bringing the stored node into view once
    // the tree has its size: the node before it is selected first, then the node itself.
    if (NodeIndex > 1)
        TreeView1->selectNode(NodeIndex - 1);
    TreeView1->selectNode(NodeIndex);
    // Word browse starts with the player paused at the sentence's start.
    if (ModeIndex == 6) {
        form2().SetFoc();
        playback().CloseTimer();
        playback().VoicePause();
        playback().loop().Timer19.setEnabled(true);
    }
}
