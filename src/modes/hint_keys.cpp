// HintKeys: the hint and tool keys F1 to F5 of the study modes.
#include "modes/hint_keys.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/effect_sound.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

// These are Windows virtual key codes, F1 being 112 and F5 116, and not Qt::Key values. A caller
// that has QKeyEvent::key() must translate it first, since Qt::Key_F1 is far above this range and
// would be ignored.
constexpr int KeyF1 = 112;
constexpr int KeyF5 = 116;

// Changes a copy of the widget's palette and sets it back, so other colour roles stay as they are.
// With back left null the background and its automatic filling are untouched.
void setColors(QWidget &widget, const QColor &fore, const QColor *back = nullptr)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, fore);
    if (back) {
        palette.setColor(QPalette::Window, *back);
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

void playEffect(const char16_t *relative)
{
    EffectSound::shared().play(ProgramPath(relative).path());
}

} // namespace

// Keeps a reference to the main form and reaches all study state through it, so the form has to
// outlive this object.
HintKeys::HintKeys(Form1 &main)
    : main(main)
{
}

HintKeys::~HintKeys() = default;

int HintKeys::SenSlotCount() const
{
    return main.lesson().show().WordTokenCount;
}

// Entry point for the five keys. Each key method switches on the study mode; a mode without a case
// there gets no hint from that key. The usual path is to find the current word's slot, look it up
// so that the card holds it, fill one row of the hint box and then size and show the box.
void HintKeys::FunctionKey(int KeyCode)
{
    if (KeyCode < KeyF1 || KeyCode > KeyF5)
        return;
    // Read once, so the whole key press works with one mode even if a step below were to change
    // it.
    const StudyMode mode = main.mode();
    // The range check above leaves 0 to 4 here: 114 gives 2 and calls F3, and the default branch
    // can only be F5.
    switch (KeyCode - KeyF1) {
    case 0: F1(mode); break;
    case 1: F2(mode); break;
    case 2: F3(mode); break;
    case 3: F4(mode); break;
    default: F5(mode); break;
    }
}

// --- Shared steps ---------------------------------------------------------------------

int HintKeys::hintSlot(StudyMode mode)
{
    Exercises &ex = main.exercises();
    // A reference, so the two dictation cases below also move the shared CueWordIndex to their
    // current word. Listening recall only reads it.
    int &cue = main.playback().deferred().CueWordIndex;
    switch (mode) {
    case StudyMode::WordOrderDictation:
        cue = ex.WriteWordIndex;
        return cue;
    case StudyMode::FreeSentenceSpelling:
        cue = ex.BackWordIndex;
        return cue;
    case StudyMode::SentenceFillIn:
        main.NoteReadSen = false;
        // The word index counts from a base beyond the sentence, while the look-up wants a
        // position within it: 57 with a base of 50 gives slot 7. CueWordIndex is left alone in
        // this mode.
        return ex.WordTextIndex - ex.SenBaseIndex;
    default: // listening recall: the word last clicked
        return cue;
    }
}

void HintKeys::freeSpellingStart()
{
    QWidget &marker = main.Picture7(24);
    marker.show();
    marker.raise();
    main.exercises().SetBackLevel();
}

void HintKeys::placeBelowInput()
{
    // Placed only; the callers keep it inside the window where they should.
    main.exercises().hints().placeUnderTyping(false);
}

void HintKeys::keepInside()
{
    main.exercises().hints().keepInside();
}

// Moves the letter count on and wraps it to 1 past the end of the word: for a three-letter word it
// runs 1, 2, 3, 1. The word must be looked up first, since its length is the limit. The count is
// not reset here for a new word, so one carried over from a longer word falls back to 1. An empty
// word also gives 1.
void HintKeys::nextLetter()
{
    Exercises &ex = main.exercises();
    ex.wnt += 1;
    if (ex.wnt > main.words().CardWord.size())
        ex.wnt = 1;
}

// Calls the click handlers directly, which bypasses the check a disabled button would make; hence
// the explicit test. If the next button is absent or disabled, the start command runs instead.
void HintKeys::sentenceAdvance()
{
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

// A hint row of free spelling for the current word: the box under the input row, charged,
// kept inside the window and shown; the letters hint takes one letter more first.
void HintKeys::freeSpellingHint(void (Exercises::*fillRow)(), bool oneLetterMore)
{
    Exercises &ex = main.exercises();
    freeSpellingStart();
    // The look-up has to come before the letter count and the row, because both work on the word
    // held by the card.
    main.words().lookUpToken(hintSlot(StudyMode::FreeSentenceSpelling));
    if (oneLetterMore)
        nextLetter();
    (ex.*fillRow)();
    ex.CueFractionDown();
    // The box gets its width after the row is filled and before it is placed, so that keepInside
    // judges its final size and position.
    ex.SetCueWidth();
    placeBelowInput();
    keepInside();
    ex.WordCueVisible = true;
}

// A hint row of listening recall for the current word: the box shown, the row filled,
// sized and kept inside the window; the letters hint takes one letter more first.
void HintKeys::recallHint(void (Exercises::*fillRow)(), bool oneLetterMore)
{
    Exercises &ex = main.exercises();
    // Recall differs from free spelling in two ways: the hint is not charged, and the box is not
    // placed under the input row but stays where it is unless keepInside moves it.
    main.words().lookUpToken(hintSlot(StudyMode::ListeningRecall));
    ex.WordCueVisible = true;
    if (oneLetterMore)
        nextLetter();
    (ex.*fillRow)();
    ex.SetCueWidth();
    keepInside();
}

// A hint row of sentence fill-in: row `row` of the hint box takes `text` and the rows are
// laid out again. The letters and the word mark the word as hinted for its verdict; the
// meaning, the sound and the phonetic do not (nor do the same hints from the hint menu).
void HintKeys::fillInHintRow(int row, const QString &text, bool marks)
{
    Exercises &ex = main.exercises();
    // Rows are fixed by their callers: 0 the word, 1 the meaning, 2 the phonetic, 3 the letters
    // and 4 the sound. F5 later tests whether row 0 is empty, so text left in it changes what that
    // key does.
    ex.CurrentWordTextLabel[row] = text;
    ex.SetCue();
    if (marks)
        ex.FillHintUsed = true;
}

// Used by F5 alone, when the whole word is shown in either dictation; the smaller hints go through
// CueFractionDown.
void HintKeys::chargeWordHint()
{
    main.exercises().hints().chargeWordHint();
}

// --- The keys ---------------------------------------------------------------------------

void HintKeys::F1(StudyMode mode)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    switch (mode) {
    case StudyMode::FullText:
        words.showForm18();
        break;
    case StudyMode::SentenceFillIn:
        main.words().lookUpToken(hintSlot(StudyMode::SentenceFillIn));
        fillInHintRow(1, words.WordChineseText + u"  "_s, false);
        break;
    case StudyMode::WordBrowse: {
        // The card already holds the current word.
        QLabel &meaning = main.Label1(144);
        // Sets the text colour to black first, so that a colour given to the label earlier does
        // not carry over to the meaning.
        setColors(meaning, QColor(0, 0, 0));
        meaning.setText(words.WordChineseText);
        words.RichTextBox5Visible = true;
        main.Picture7(62).show();
        break;
    }
    case StudyMode::FreeSentenceSpelling:
        freeSpellingHint(&Exercises::SetCueChineseLabel);
        break;
    case StudyMode::WordOrderDictation:
        main.words().lookUpToken(hintSlot(StudyMode::WordOrderDictation));
        // The box is placed before its row is filled, then resized and kept inside the window at
        // the end, as the new text may need another width.
        ex.PlaceCueBox();
        ex.SetCueChineseLabel();
        ex.WordCueVisible = true;
        ex.CueFractionDown();
        ex.SetCueWidth();
        keepInside();
        break;
    case StudyMode::ListeningRecall:
        // The meaning row fills; the box stays as it was.
        main.words().lookUpToken(hintSlot(StudyMode::ListeningRecall));
        ex.SetCueChineseLabel();
        ex.SetCueWidth();
        keepInside();
        break;
    default:
        break;
    }
}

void HintKeys::F2(StudyMode mode)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    switch (mode) {
    case StudyMode::FullText:
        // The manager opens only while ShowLessonMode is 0; otherwise the user is told to switch
        // to full text display.
        if (main.notes().ShowLessonMode == 0) {
            main.notes().showForm20();
        } else {
            NoticeBox::open(&main, u"请在显示全文模式下使用重点句管理器"_s);
        }
        break;
    case StudyMode::SentenceFillIn: {
        main.words().lookUpToken(hintSlot(StudyMode::SentenceFillIn));
        // Sentence fill-in has its own letter counter. If the letters cue is ticked in the menu,
        // the first letter counts as already given, so for "apple" the first press shows "ap"
        // instead of "a". The pointer is tested before it is used, so a menu action not yet
        // created counts as no tick.
        if (ex.wnp == 0 && main.form2().CurrentWordFrist && main.form2().CurrentWordFrist->isChecked())
            ex.wnp = 1;
        ex.wnp += 1;
        // Wraps to one letter after the full word, so "apple" goes from five letters back to "a".
        // A one-letter word stays at 1.
        if (ex.wnp > words.CardWord.size())
            ex.wnp = 1;
        fillInHintRow(3, words.CardWord.left(ex.wnp) + u"   "_s, true);
        break;
    }
    case StudyMode::FreeSentenceSpelling:
        freeSpellingHint(&Exercises::SetCueFristLabel, true);
        break;
    case StudyMode::WordOrderDictation:
        main.words().lookUpToken(hintSlot(StudyMode::WordOrderDictation));
        ex.PlaceCueBox();
        ex.WordCueVisible = true;
        // The count moves before the row is filled, so each press shows one letter more than the
        // last.
        nextLetter();
        ex.SetCueFristLabel();
        ex.CueFractionDown();
        ex.SetCueWidth();
        keepInside();
        break;
    case StudyMode::ListeningRecall:
        recallHint(&Exercises::SetCueFristLabel, true);
        break;
    default:
        break;
    }
}

void HintKeys::F3(StudyMode mode)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    switch (mode) {
    case StudyMode::FullText:
        main.fulltext().SetAnnoShow();
        break;
    case StudyMode::SentenceFillIn:
        main.words().lookUpToken(hintSlot(StudyMode::SentenceFillIn));
        // Reads the word that the line above put on the card, so the two must keep this order.
        words.ReadWord();
        // Only row 4 is written, without a call to SetCue and without marking the word as hinted.
        ex.CurrentWordTextLabel[4] = u"复读"_s;
        break;
    case StudyMode::WordBrowse:
        // Playback is paused before the word is read. The card already holds the word, so no
        // look-up is needed.
        main.playback().VoicePause();
        words.ReadWord();
        break;
    case StudyMode::FreeSentenceSpelling:
        // Placed under the input row, neither resized nor kept inside.
        freeSpellingStart();
        main.words().lookUpToken(hintSlot(StudyMode::FreeSentenceSpelling));
        ex.SetWordReadLabel();
        words.ReadWord();
        placeBelowInput();
        ex.WordCueVisible = true;
        ex.CueFractionDown();
        break;
    case StudyMode::WordOrderDictation:
        main.words().lookUpToken(hintSlot(StudyMode::WordOrderDictation));
        ex.PlaceCueBox();
        ex.SetWordReadLabel();
        words.ReadWord();
        ex.WordCueVisible = true;
        ex.CueFractionDown();
        break;
    case StudyMode::ListeningRecall:
        main.words().lookUpToken(hintSlot(StudyMode::ListeningRecall));
        ex.WordCueVisible = true;
        // The box is shown and the word read, but nothing is charged, as with the other recall
        // hints.
        ex.SetWordReadLabel();
        words.ReadWord();
        break;
    default:
        break;
    }
}

void HintKeys::F4(StudyMode mode)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    switch (mode) {
    case StudyMode::FullText:
        main.notes().wsv();
        break;
    case StudyMode::SentenceFillIn:
        main.words().lookUpToken(hintSlot(StudyMode::SentenceFillIn));
        // The phonetic goes to row 2 without a mark, so the word is not counted as hinted.
        fillInHintRow(2, words.WordPronText + u"   "_s, false);
        break;
    case StudyMode::FreeSentenceSpelling:
        freeSpellingHint(&Exercises::SetCuePronLabel);
        break;
    case StudyMode::WordOrderDictation:
        // Only PlaceCueBox shows the box: not while the sentence is complete.
        main.words().lookUpToken(hintSlot(StudyMode::WordOrderDictation));
        ex.PlaceCueBox();
        ex.SetCuePronLabel();
        ex.CueFractionDown();
        ex.SetCueWidth();
        keepInside();
        break;
    case StudyMode::ListeningRecall:
        recallHint(&Exercises::SetCuePronLabel);
        break;
    default:
        break;
    }
}

void HintKeys::F5(StudyMode mode)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    if (mode == StudyMode::FullText)
        main.scores().showForm29();
    // Set on every press of this key, whatever the mode; full text does not return early and
    // passes here too.
    ex.FinishPromptMode = 8;

    if (mode == StudyMode::SentenceFillIn) {
        main.NoteReadSen = false;
        // The first press fills row 0 with the word and marks it as hinted. While that row still
        // has text, a later press goes to the branch below instead, which applies only to the
        // setting "0".
        if (ex.CurrentWordTextLabel[0].isEmpty()) {
            main.words().lookUpToken(ex.WordTextIndex - ex.SenBaseIndex);
            fillInHintRow(0, words.CardWord + u"  "_s, true);
        } else if (main.Slots.TM(Slot::FillInTestMode) == u"0"_s) {
            ex.hmk();
        }
    }

    // Practice dictation with the sentence complete: on to the next sentence, whose
    // current word the steps below then show at once.
    if (!main.Picture7(5).isHidden() && mode == StudyMode::WordOrderDictation && ex.WriteTestMode == 0)
        sentenceAdvance();

    // The word row is a two-state switch: compared with the word the card holds from its
    // last look-up, before any word is loaded.
    if (ex.CueWordTextLabel != words.CardWord) {
        // Reached when the row and the card differ. With "apple" on the card and an empty row,
        // this press shows the word; once the row also holds "apple", the next press takes the
        // other branch and moves on.
        switch (mode) {
        case StudyMode::WordOrderDictation:
            main.words().lookUpToken(hintSlot(StudyMode::WordOrderDictation));
            ex.PlaceCueBox();
            ex.SetCueWordTextLabel();
            ex.WordCueVisible = true;
            ex.SetCueWidth();
            keepInside();
            // The whole word has its own charge, which is why this sequence does not call
            // CueFractionDown.
            chargeWordHint();
            break;
        case StudyMode::ListeningRecall:
            recallHint(&Exercises::SetCueWordTextLabel);
            break;
        case StudyMode::FreeSentenceSpelling:
            // A finished sentence has no word left to hint, so the key goes on to the next one.
            // isHidden looks at the panel's own state, so the result does not depend on the window
            // being on screen.
            if (!main.Picture7(2).isHidden()) {
                sentenceAdvance();
                break;
            }
            // There may be no label for the index, so the pointer is tested; without one the
            // colour and cursor steps are skipped and the hint still appears.
            if (QLabel *slot = main.lesson().panels().BackLabel.at(ex.BackWordIndex)) {
                setColors(*slot, QColor(0, 0, 0));
                slot->setCursor(Qt::ArrowCursor);
            }
            // Written out instead of calling freeSpellingHint, because that helper would apply the
            // charge of the smaller hints.
            freeSpellingStart();
            main.words().lookUpToken(hintSlot(StudyMode::FreeSentenceSpelling));
            ex.SetCueWordTextLabel();
            ex.SetCueWidth();
            placeBelowInput();
            keepInside();
            chargeWordHint();
            ex.WordCueVisible = true;
            break;
        default:
            break;
        }
    } else {
        switch (mode) {
        case StudyMode::WordOrderDictation:
            // In test mode a second press does nothing, so the key can show a word but cannot fill
            // it in. In practice it fills the current word or, with the sentence complete, moves
            // on.
            if (ex.WriteTestMode != 0)
                break;
            if (!main.Picture7(5).isHidden())
                sentenceAdvance();
            else
                ex.WritWordNext();
            break;
        case StudyMode::FreeSentenceSpelling:
            // Free spelling obeys the same test mode flag as dictation. Recall below has no such
            // check and reveals the word in any case.
            if (ex.WriteTestMode != 0)
                break;
            if (!main.Picture7(2).isHidden())
                sentenceAdvance();
            else
                acceptFreeSpellingWord();
            break;
        case StudyMode::ListeningRecall:
            revealRecallWord();
            break;
        default:
            break;
        }
    }
}

// Does not check the test mode itself; F5 does so before calling, and any new caller would need
// the same check.
void HintKeys::acceptFreeSpellingWord()
{
    main.exercises().hints().fillBackWord();
}

void HintKeys::revealRecallWord()
{
    // The sound is started before the word is revealed.
    playEffect(u"\\SETTING\\Sound\\MouUp.wav");
    main.exercises().hints().revealRecallWord();
}
