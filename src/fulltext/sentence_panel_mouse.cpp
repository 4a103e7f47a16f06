// FullTextMouse: the mouse over the sentence-study panel: its word row, the Chinese line,
// the background and two tips of its buttons.
#include "fulltext/fulltext_mouse.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>

namespace {

// A word label of the row shows the hand; punctuation does not.
bool isWordLabel(const QLabel *label)
{
    // The cursor shape is the only record of what is a word, so changing a label's cursor also
    // changes whether it can be clicked.
    return label && label->cursor().shape() == Qt::PointingHandCursor;
}

} // namespace

void FullTextMouse::SenWordLabel_MouseDown(int n, Qt::MouseButton Button)
{
    DeferredActions &deferred = main.playback().deferred();
    // One of two timers starts, depending on AllMiniWord; SenWordLabel_MouseUp stops both, so it
    // need not know which.
    main.Timer25(deferred.AllMiniWord ? 37 : 42).setEnabled(true);
    // Set before WordAction runs, and for punctuation too.
    deferred.SenCurrentWord = n;
    if (isWordLabel(main.lesson().panels().SenWordLabel.at(n)))
        WordAction(n, Button == Qt::RightButton);
    // A press cancels the timer that hovering over the word may have started in
    // SenWordLabel_MouseMove.
    main.Timer25(26).setEnabled(false);
    deferred.KeepWordCard = false;
}

void FullTextMouse::SenWordLabel_MouseUp()
{
    main.Timer25(42).setEnabled(false);
    main.Timer25(37).setEnabled(false);
}

void FullTextMouse::SenWordLabel_MouseMove(int n)
{
    // The picture stays while timer 7 runs. SenBegainCommand_Enter shows it and starts that timer,
    // so the next mouse move does not hide it at once.
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    const QLabel *label = main.lesson().panels().SenWordLabel.at(n);
    // The timer starts on entering a label, not on each move within it.
    if (!keepWordCard() && LastHoverLabel != n && label && startsWithLetter(label->text()))
        main.Timer25(26).setEnabled(true);
    // Stored for punctuation as well, so going from a word to a comma and back starts the timer
    // again.
    LastHoverLabel = n;
}

void FullTextMouse::SenTipLabel_Click(int n)
{
    // Acts like a left press on the word itself, but leaves timers 26, 37 and 42 alone.
    main.playback().deferred().SenCurrentWord = n;
    if (isWordLabel(main.lesson().panels().SenWordLabel.at(n)))
        WordAction(n, false);
}

void FullTextMouse::SenChineseLabel_Click()
{
    StudyPanels &panels = main.lesson().panels();
    hideWordCard();
    panels.SenChineseLabel()->hide();
    main.Label1(114).show();
    panels.NoneNotePicture()->hide();
    panels.SenNoteText()->hide();
}

void FullTextMouse::SenModePicture_MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        main.playback().VoicePause();
    else if (Button == Qt::RightButton)
        if (QMenu *menu = main.form2().SenModeSet)
            menu->exec(QCursor::pos());
}

void FullTextMouse::SenModePicture_MouseMove()
{
    if (!main.Picture7(39).isHidden())
        main.Picture7(39).hide();
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    if (!keepWordCard())
        main.Timer25(26).setEnabled(true);
}

void FullTextMouse::SenBegainCommand_Enter()
{
    main.Picture7(17).show();
    main.Timer25(7).setEnabled(true);
}

void FullTextMouse::Command2_Click()
{
    main.exercises().SetFristCue();
}
