// FreeSpelling: restart, the input-area captions, the panel's buttons and its own mouse
// events; and the procedures of Exercises that the other subsystems call for the panel.
#include "exercises/free_spelling.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "modes/key_shortcuts.h"
#include "platform/effect_sound.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

// Starts the shown sentence over. The slots are masked before FindNextBack runs, so that it works
// on the restarted sentence and not on words already revealed. The counters below are found by
// name and skipped when the panel has no such label.
void FreeSpelling::BackToRest()
{
    main.lesson().show().CurrentWriteCount = 0;
    maskAllWords();
    FindNextBack();
    StudyPanels &panels = main.lesson().panels();
    for (const char *name : {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel"})
        if (QLabel *counter = panels.label(QString::fromLatin1(name)))
            counter->setText(QStringLiteral("0"));
    if (QLabel *score = panels.label(QStringLiteral("SenFractionLabel")))
        score->setText(QStringLiteral("100"));
}

// Slots count from 1. A token starting with a to z in either case is masked, so "Don't" is hidden,
// while "1990" or an empty caption is revealed because the learner has no word to type there.
// Masking paints text and background in one colour, and isMasked later reads only the background,
// so the slot's colour is its state.
void FreeSpelling::maskAllWords()
{
    main.words().WordCardShown = false;
    main.lesson().show().LastBack.clear(); // the ordered hints start anew
    for (int k = 1; k <= slotCount(); ++k) {
        if (isWordSlot(k))
            mask(k);
        else
            reveal(k);
    }
    main.Picture7(2).hide();
    main.Picture7(6).hide();
    main.chrome().mouse().WordCardHold() = false;
    // Clearing a box that holds text emits textChanged, which runs BackText_Change at once. By
    // then the slots are masked and the prompts hidden; the fill count and the gap are set
    // afterwards, so they end at their starting values whatever that handler does.
    BackText().clear();
    main.exercises().BackFillCount = 0;
    m_gap = WrittenMarks::Gap(printedAfter(0)); // typed again from its start
}

// The wording depends on BackIndexChosen, so call this after changing that flag. setUp also calls
// it, which is possible because m_box is already set there and BackText() returns without setting
// up again.
void FreeSpelling::BackCaption()
{
    QLabel &caption = main.Label1(62);
    QLabel &line = main.Label1(70);
    if (BackIndexChosen) {
        caption.setText(QStringLiteral("在此输入指定的单词："));
        line.setText(QStringLiteral("请输入指定的单词，F6提示，F9复读，左右方向键选词"));
    } else {
        caption.setText(QStringLiteral("在此输入听到的单词："));
        line.setText(QStringLiteral("请输入听到的单词，无需按句子顺序，F6提示，F9复读"));
    }
    line.adjustSize();
    QLabel &more = main.Label1(109);
    // Placed from the width of the line, so the line has to be resized to its new text first.
    more.move(line.x() + line.width() + main.tw((main.WinOrder == 1 ? 60 : 30) * main.DpiRatio), line.y());
    // The box follows its caption, whose two wordings are as long: sized before its text
    // came, the caption was cut to its first character under the box.
    caption.adjustSize();
    BackText().move(caption.x() + caption.width() + tw(60), BackText().y());
}

// --- The buttons ---------------------------------------------------------------------------

void FreeSpelling::BackModeCommand_MouseDown(int index, Qt::MouseButton button)
{
    if (index == 3 && button == Qt::RightButton && !main.playback().backupEngine() && main.form2().RightMenu)
        main.form2().RightMenu->popup(QCursor::pos());
    // Button 4 works as a press and release pair: the timer started here runs until
    // BackModeCommand_MouseUp stops it.
    if (index != 4)
        return;
    main.words().WordCardShown = false;
    main.exercises().FinishPromptMode = 3;
    main.Timer25(3).setEnabled(true);
}

void FreeSpelling::BackModeCommand_MouseUp(int index, Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    main.form2().SetFoc();
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    RepeatLoop &loop = main.playback().loop();
    // The null test comes first because a control may not exist. A missing or disabled sentence
    // command makes the click do nothing.
    const auto enabled = [](const QWidget *w) { return w && w->isEnabled(); };
    switch (index) {
    case 0:
        if (enabled(main.lesson().panels().control(QStringLiteral("SenBegainCommand"))))
            loop.SenBegainCommand_Click();
        break;
    case 1:
        if (enabled(loop.SenBackCommand()))
            loop.SenBackCommand_Click();
        break;
    case 2:
        if (enabled(loop.SenNextCommand()))
            loop.SenNextCommand_Click();
        break;
    case 6:
        ex.SetFristCue();
        break;
    case 4:
        main.form2().keys().CueFromKey = 1;
        main.Timer25(3).setEnabled(false);
        // With the sentence-complete prompt showing there is no word left to hint, so the release
        // moves on to another sentence.
        if (!main.Picture7(2).isHidden()) {
            nextSentence();
        } else {
            // Asking for a hint counts as choosing the slot. The flag is set before BackCaption
            // reads it.
            BackIndexChosen = true;
            BackCaption();
            main.playback().deferred().CueWordIndex = ex.BackWordIndex;
            ex.SetBackLabel();
            ex.CueFractionDown();
        }
        if (main.mode() == StudyMode::FreeSentenceSpelling && m_box && m_box->isVisible())
            main.form2().SetFoc();
        break;
    case 5:
        BackToRest();
        break;
    case 7:
        setWordPrompt(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
        main.words().WordCardShown = false;
        ex.FinishPromptMode = 1;
        // Other mouse buttons still change the prompt and FinishPromptMode above, but fill
        // nothing.
        if (button != Qt::LeftButton)
            return;
        if (testMode()) {
            notice(QStringLiteral("测试模式下请使用键盘进行输入"));
            return;
        }
        typedFill(false);
        break;
    default:
        break;
    }
}

// --- The panel's own mouse events ----------------------------------------------------------

void FreeSpelling::BackModePicture_MouseDown(Qt::MouseButton button)
{
    PanelMouse::pauseOrMenu(main, button, main.form2().BackSet);
    main.form2().SetFoc();
    main.exercises().WordCueVisible = false;
}

// While WordCardHold is set, moving the mouse does not start the timer; releasing a button over
// the panel clears the hold.
void FreeSpelling::BackModePicture_MouseMove()
{
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    if (!main.chrome().mouse().WordCardHold())
        main.Timer25(26).setEnabled(true);
}

void FreeSpelling::BackModePicture_MouseUp(Qt::MouseButton button)
{
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    if (button == Qt::LeftButton) {
        // WordCardShown is tested before it is cleared. With a word card up and the sentence
        // complete, the first left click only clears the flag, and the second goes to another
        // sentence.
        if (!main.words().WordCardShown && !main.Picture7(2).isHidden())
            nextSentence();
        main.words().WordCardShown = false;
    }
    main.chrome().mouse().WordCardHold() = false;
}

// --- Exercises: the panel's procedures as the rest of the program calls them ---------------

FreeSpelling &Exercises::freeSpelling()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::FreeSentenceSpelling);
    // Tested after ready(), so an object made during that call is kept and not replaced.
    if (!m_freeSpelling)
        m_freeSpelling = std::make_shared<FreeSpelling>(m_main);
    return *m_freeSpelling;
}

// These forwarders all go through freeSpelling(), so calling any of them also readies the panel.
void Exercises::FindNextBack() { freeSpelling().FindNextBack(); }
void Exercises::BackToRest() { freeSpelling().BackToRest(); }
void Exercises::SetBackXY() { freeSpelling().SetBackXY(); }
void Exercises::SetBackLevel() { freeSpelling().SetBackLevel(); }
void Exercises::SetBackNo() { freeSpelling().SetBackNo(); }
void Exercises::OrderPointBack() { freeSpelling().OrderPointBack(); }
void Exercises::OrderPointNext() { freeSpelling().OrderPointNext(); }
