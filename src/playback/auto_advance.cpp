// The advance steps after the last play of a sentence: sentence study (SenAutoRead), full
// text with continuous play (AllNextSen) and the mini window (MiniNextSen).
#include "app/form1.h"
#include "data/lesson_file.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QFileInfo>

void RepeatLoop::SenAutoRead()
{
    Playback &play = main.playback();
    // Only automatic next sentence moves on, and only when the last play was the last of
    // the read count (a count lowered below the plays made does not advance).
    if (!(play.PlayMode == 1 && play.CurrentReadCount == play.SenReadCount))
        return;
    const FullText &text = main.fulltext();
    const int count = main.SenCountLabel;
    if (text.om == 1) {
        if (main.f < count)
            SenNextCommand_Click();
        else
            SenBegainCommand_Click();
    } else if (text.om > 1) {
        if (text.List4Index < count - 1)
            SenNextCommand_Click();
        else
            SenBegainCommand_Click();
    }
}

void RepeatLoop::AllNextSen()
{
    advanceFullText();
    // Advanced or not, the full text keeps the current sentence in view.
    main.fulltext().KeepSentenceInView();
}

void RepeatLoop::advanceFullText()
{
    Playback &play = main.playback();
    FullText &text = main.fulltext();
    // Continuous play moves on only after a whole sentence was played its count.
    if (!(main.Slots.TM(Slot::ContinuousPlay) == u"1" && main.words().SeeMode == 1 && play.CurrentReadCount == play.AllReadCount))
        return;
    if (text.om < 1)
        return;
    const int count = main.SenCountLabel;
    main.Picture7(16).hide();

    bool past = false;
    if (text.om == 1) {
        main.setSentence(main.f + 1);
        if (main.f > count) {
            main.setSentence(count); // the last sentence stays current
            past = true;
        }
    } else {
        text.List4Index += 1;
        if (text.List4Index > count - 1) {
            text.List4Index = count - 1;
            past = true;
        }
        text.List4ListIndex = text.List4Index;
        main.setSentence(list4Sentence(text.List4Index));
    }

    if (!past) {
        main.lesson().ShowCurrentSentence();
        play.CurrentReadCount = 0;
        if (play.AllReadCount > 0)
            replay();
        return;
    }

    // Past the last sentence: what "连续播放完成后" says.
    Form2 &menus = main.form2();
    if (menus.ReadEnd(2).isChecked()) {
        main.bookLibrary().IntoNextLesson();
    } else if (menus.ReadEnd(1).isChecked()) {
        SenFrist();
        // Both text views back to their top.
        StudyPanels &panels = main.lesson().panels();
        const int thumbTop = main.tw(255 * main.DpiRatio);
        if (panels.AllWordMainPicture)
            panels.AllWordMainPicture->move(panels.AllWordMainPicture->x(), 0);
        if (panels.AllWordMoveImage)
            panels.AllWordMoveImage->move(panels.AllWordMoveImage->x(), thumbTop);
        if (panels.MainPicture)
            panels.MainPicture->move(panels.MainPicture->x(), 0);
        if (panels.MoveImage)
            panels.MoveImage->move(panels.MoveImage->x(), thumbTop);
        text.MainPictureTop = 0;
        text.MoveImageTop = 255 * main.DpiRatio;
    }
    // "停止播放": playback stays stopped.
}

void RepeatLoop::MiniNextSen()
{
    Playback &play = main.playback();
    if (play.CurrentReadCount != play.MiniReadCount)
        return;
    const FullText &text = main.fulltext();
    const int count = main.SenCountLabel;
    if (text.om == 1) {
        if (main.f < count) {
            SenNextCommand_Click();
            return;
        }
    } else if (text.om > 1) {
        if (text.List4Index < count - 1) {
            SenNextCommand_Click();
            return;
        }
    } else {
        return;
    }

    // The end of the lesson: again from its start, or on through the book.
    if (main.chrome().MiniNextLesson == 0) {
        SenFrist();
        return;
    }
    main.fulltext().keepTypedNote(); // a note being typed stays with its lesson
    main.LessonIndex += 1;
    const bool next = main.LessonIndex <= main.lesson().BookLessonCountLabel
                   && QFileInfo(LessonFile::location(main.CurrentBook, main.LessonIndex).path()).isFile();
    if (next)
        main.NodeIndex += 1;
    else
        main.NodeIndex = main.NodeIndex - main.LessonIndex + 2; // the book's first lesson
    main.TreeView1->selectNode(main.NodeIndex);
    main.bookTree().TreeToNum();
    main.SavedSen = 1;
    main.LoadData();
    main.SetFocusTimer.setEnabled(true);
}
