// DeferredActions: the main window's sixty deferred-action timers Timer25(0..59), the table
// of their intervals and kinds, and the actions their ticks run.
#pragma once

#include "data/study_mode.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

class Form1;
class QObject;
class VbTimer;

// How an element of Timer25 behaves once armed.
enum class DeferredKind {
    OneShot,   // runs once per arming; disabled before its action
    Repeating, // runs every interval until something disables it
    Unused,    // never armed, no action
};

struct DeferredTimerDesign
{
    int interval; // milliseconds at load
    DeferredKind kind;
};

// Elements 0 to 59.
inline constexpr int DeferredTimerCount = 60;

// The design interval and kind of element `index`; an index outside 0 to 59 reads as an
// unused element with interval 0, which never fires.
DeferredTimerDesign deferredTimerDesign(int index);

// A new element of Timer25 as its table entry says (disabled).
VbTimer *makeDeferredTimer(int index, QObject *parent);

// The word-loop pause in milliseconds for a WordSoundLen value: one of the menu's values,
// else the default 300.
int wordLoopPause(int wordSoundLen);

// The listen-translate entries of a sorted choice pool (entries "[len]text*") next to the
// current translation: the texts for Label8(2), Label8(3) and Label8(4), each blank where
// the pool has no such entry. `selected` receives the entry left selected (-1 when empty).
struct ChoiceOptions
{
    QString option[3];
    int selected = -1;
};
ChoiceOptions wrongChoiceOptions(const QStringList &pool, const QString &translation);

// Where a held full-text label leads: the word label used, the held sentence's number and
// the separators around it. `caption(i)` gives the caption of AllWordTextLabel(i), 1 to
// `count`.
struct HeldWordPlace
{
    int nzc = 0;  // the word label used
    int f = 0;    // its sentence's number
    int b = 0;    // separator before the sentence (0 for the first)
    int e = 0;    // separator that closes the sentence
};
template <typename Caption>
HeldWordPlace heldWordPlace(int nzc, int count, Caption caption);
// The sentence around label `from` (1 to `count`) without the step off a non-word label:
// its separators and number, as a click on that label walks them.
template <typename Caption>
HeldWordPlace sentenceWalk(int from, int count, Caption caption);

class DeferredActions
{
public:
    explicit DeferredActions(Form1 &main);

    // Connects every element of the main window's Timer25 to its action and enables the
    // two clocks (elements 20 and 21), as at load. Run once the array's factory is set.
    void wire();

    // The tick of element `index`: runs that element's action.
    void Timer25_Timer(int index);

    // Arms the listening-recall word loop (element 29) with the pause WordSoundLen.
    void armWordLoop();

    // --- Members of the deferred actions --------------------------------------------------
    bool HoldRepeatDone = false; // a held step button's repeat has acted since the press
    bool WordStepHeld = false;   // a held step button of the word-order dictation repeats
    int LastInputCode = 0;       // input action last used in the dictation and fill-in panels
    bool AllWordsShown = false;  // every word slot of the recall row is shown
    int CueWordIndex = 0;        // word slot the hint keys and the tip act on
    QString BackTipIndex;        // free-spelling slot the tip was last refreshed for
    int PlayStateNum = 0;        // readings of the current word so far (word browse)
    // The word card stays up while the pointer moves over the panels: the dictations set it
    // when they open the card after a spelling result, clicks in the panels clear it (also
    // WordCardHold, WordCardPinned, CardKeepFlag, KeyPromptShown; some handlers call it
    // WordEditMode).
    bool KeepWordCard = false;
    // A field of the word card is being edited in its box; false ends an edit. The card
    // is not hidden under an open edit (the pin is KeepWordCard).
    bool WordEditMode = false;
    bool AllMiniWord = false;    // the Alt key is held
    bool ski = false;            // a word label is held for a press-and-hold switch
    int nzc = 0;                 // full-text label last pressed
    int AllCurrentWord = 0;      // full-text label of the current word
    int SenCurrentWord = 0;      // sentence-panel word label last pressed
    int HoverIconRow = 0;         // word-list row whose speaker icon the hover reading lit
    QString WordReadIcon;         // picture path given to that icon last

    // Steps of the switches into word browse and sentence fill-in on a word, shared by the
    // held-word switches and the word menus (hold_switches.cpp): full-screen video left,
    // the mini window left, the mode entered with its panel, focus and tab marker, the
    // fill-in's and word browse's return tips shown, word browse back to its browse view
    // unless "浏览模式" is ticked.
    void leaveFullScreen();
    void leaveMiniMode();
    void enterMode(StudyMode mode);
    void fillInHint();
    void browseHint();
    void browseSubMode();

private:
    // general_actions.cpp
    void studyClock();        // 20
    void speakingClock();     // 21
    void firstSentencePlay(); // 27
    void firstRunStudyTime(); // 30
    void studyCount();        // 46
    void wordSound();         // 6
    void wordOrderGoOn();     // 8
    void backToFullText();    // 22
    void fullScreenAgain();   // 23
    void hideWordCard();      // 26
    void studyCountMessage(); // 47
    // deferred_exercise_actions.cpp
    void holdStart(int self, int step); // 43, 17, 18, 31
    void fillLetterStep();     // 44
    void caretForwardStep();   // 15
    void caretBackStep();      // 16
    void wordOrderStep();      // 32
    void wordOrderHint();      // 0
    void freeSpellingHint();   // 3
    void recallToggle();       // 1, 28
    void hideFirstNotices();   // 4
    void hideBackTips();       // 7
    void fillInFinished();     // 45
    void choiceFinished();     // 51
    void placeVideo();         // 5
    void wordOrderToken();     // 9
    // word_card_layout.cpp
    void wordCardLayout();     // 33
    // hold_switches.cpp
    void fullTextIntoFillIn();  // 34
    void fullTextIntoBrowse();  // 39
    bool fullTextHeldWord();    // steps shared by 34 and 39; false: no words to switch on
    void listIntoFillIn();      // 36
    void listIntoBrowse();      // 40
    void sentenceIntoFillIn();  // 37
    void sentenceIntoBrowse();  // 42
    void cardIntoBrowse();      // 41
    void browseDictionary();    // 38
    // word_browse_reading.cpp
    void wordRepeat();         // 11
    void sentenceRepeat();     // 12
    void readWordLater();      // 10, 29
    void hoverReading();       // 14
    void hoverIconBack();      // 13
    // choice_options.cpp
    void fillWrongOptions();   // 52
    void wordOrderTip();       // 48
    void freeSpellingTip();    // 49
    void hideLevelTip();       // 50, 53
    void refreshTipWord();

    Form1 &main;
    bool m_wired = false;
};

template <typename Caption>
HeldWordPlace sentenceWalk(int from, int count, Caption caption)
{
    HeldWordPlace place;
    if (count <= 0)
        return place;
    const auto opensSeparator = [&](int i) { return i >= 1 && i <= count && caption(i).startsWith(u'#'); };
    place.nzc = std::clamp(from, 1, count);
    place.e = count;
    for (int i = place.nzc; i <= count; ++i) {
        if (opensSeparator(i)) {
            place.e = i;
            break;
        }
    }
    for (int i = 1; i <= place.e; ++i)
        if (caption(i).endsWith(u'#'))
            ++place.f;
    for (int i = place.nzc; i >= 1; --i) {
        if (opensSeparator(i)) {
            place.b = i;
            break;
        }
    }
    return place;
}

template <typename Caption>
HeldWordPlace heldWordPlace(int nzc, int count, Caption caption)
{
    if (count <= 0)
        return HeldWordPlace{};
    nzc = std::clamp(nzc, 1, count);
    const QString held = caption(nzc);
    const QChar c = held.isEmpty() ? QChar() : held.at(0).toLower();
    if (!(c >= u'a' && c <= u'z'))
        nzc = (nzc == 1 || caption(nzc - 1).startsWith(u'#')) ? std::min(nzc + 1, count) : nzc - 1;
    return sentenceWalk(nzc, count, caption);
}
