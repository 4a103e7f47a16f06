// Sentence navigation: next, previous and first sentence, the end-of-lesson step and the
// sentence panel's Chinese switch. In lesson order they count f; in a sorted order they
// walk the order list List4.
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

namespace {

// A sorted order walks List4; lesson order (or a sorted order without its list) counts f.
bool sortedOrder(const FullText &text)
{
    return text.om != 1 && !text.List4.isEmpty();
}

} // namespace

void RepeatLoop::SenNextCommand_Click()
{
    FullText &text = main.fulltext();
    const int count = main.SenCountLabel;
    bool last = false;
    if (!sortedOrder(text)) {
        main.setSentence(std::min(main.f + 1, count));
        last = main.f == count;
    } else {
        text.List4Index += 1;
        if (text.List4Index > count - 1 || text.List4Index >= text.List4.size())
            text.List4Index = 0; // past the last entry: round to the first
        text.List4ListIndex = text.List4Index;
        main.setSentence(list4Sentence(text.List4Index));
        last = text.List4Index == text.List4.size() - 1;
    }
    if (last)
        setNextSetEnabled(false);
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlaySound();
    main.Timer25(46).setEnabled(true);
}

void RepeatLoop::SenBackCommand_Click()
{
    FullText &text = main.fulltext();
    bool first = false;
    if (!sortedOrder(text)) {
        main.setSentence(std::max(main.f - 1, 1));
        first = main.f == 1;
    } else {
        text.List4Index = std::max(text.List4Index - 1, 0);
        text.List4ListIndex = text.List4Index;
        main.setSentence(std::max(list4Sentence(text.List4Index), 1));
        first = text.List4Index == 0;
    }
    if (first)
        setBackSetEnabled(false);
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlaySound();
    setNextSetEnabled(true);
    main.Timer25(46).setEnabled(true);
}

void RepeatLoop::SenFrist()
{
    FullText &text = main.fulltext();
    if (!sortedOrder(text)) {
        main.setSentence(1);
    } else {
        text.List4Index = 0;
        text.List4ListIndex = 0;
        main.setSentence(list4Sentence(0));
    }
    setNextSetEnabled(true);
    setBackSetEnabled(false);
    main.lesson().ShowCurrentSentence();
    // Played half a second later, whatever the mode's read count.
    main.Timer25(27).setEnabled(true);
    if (main.mode() == StudyMode::WriteWhatYouHear) {
        if (QWidget *panel = main.lesson().panels().WriteModePicture)
            panel->setFocus();
    }
}

void RepeatLoop::SenBegainCommand_Click()
{
    if (main.form2().AutoNextLesson->isChecked())
        main.bookLibrary().IntoNextLesson();
    else
        SenFrist();
    main.Timer25(46).setEnabled(true);
}

void RepeatLoop::SenChineseCheckImage_Click()
{
    // Stored with the other settings at the next SetDat.
    FullText &text = main.fulltext();
    text.SenChineseCheck = text.SenChineseCheck == 1 ? 0 : 1;
    main.lesson().show().showSentenceChinese();
}

void RepeatLoop::SenModePicture_Click()
{
    main.words().WordCardShown = false;
    main.playback().deferred().KeepWordCard = false;
}
