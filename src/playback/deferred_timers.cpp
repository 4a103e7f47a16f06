// DeferredActions: the table of Timer25's elements and the dispatcher of their ticks.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "data/record_fields.h"
#include "platform/vb_timer.h"
#include "playback/deferred_widgets.h"
#include "tools/tools.h"

#include <array>

namespace {

using K = DeferredKind;

// Interval at load and kind of every element, by index.
constexpr std::array<DeferredTimerDesign, DeferredTimerCount> Table = {{
    {300, K::OneShot},   // 0 hold: word-order dictation hint
    {200, K::OneShot},   // 1 recall: whole sentence after a double click
    {100, K::Unused},    // 2
    {300, K::OneShot},   // 3 hold: free-spelling hint
    {1000, K::OneShot},  // 4 hides the first-word and first-sentence notices
    {2000, K::OneShot},  // 5 places the video window
    {10, K::OneShot},    // 6 word sound
    {1500, K::OneShot},  // 7 hides the tips back to the first sentence
    {150, K::OneShot},   // 8 word-order dictation goes on
    {300, K::OneShot},   // 9 word-order dictation: current word token
    {250, K::OneShot},   // 10 reads the hinted word
    {2000, K::OneShot},  // 11 word browse: word repeat
    {2000, K::OneShot},  // 12 word browse: sentence repeat
    {150, K::OneShot},   // 13 word-list speaker icon back to idle
    {250, K::OneShot},   // 14 word-list hover reading
    {30, K::Repeating},  // 15 write what you hear: caret forward
    {30, K::Repeating},  // 16 caret back
    {300, K::OneShot},   // 17 hold: arms 15
    {300, K::OneShot},   // 18 hold: arms 16
    {50, K::Unused},     // 19
    {1000, K::Repeating}, // 20 study clock
    {1000, K::Repeating}, // 21 speaking clock
    {300, K::OneShot},   // 22 back to the full-text menus
    {850, K::OneShot},   // 23 full-screen video again
    {500, K::Unused},    // 24
    {1000, K::Unused},   // 25
    {200, K::OneShot},   // 26 hides the word card
    {500, K::OneShot},   // 27 plays the first sentence
    {400, K::OneShot},   // 28 recall: whole sentence after a hold
    {300, K::OneShot},   // 29 recall: word loop
    {1000, K::Repeating}, // 30 first-run study time
    {300, K::OneShot},   // 31 hold: arms 32
    {50, K::Repeating},  // 32 word-order dictation: word step
    {1, K::OneShot},     // 33 word-card layout pass
    {300, K::OneShot},   // 34 held full-text word into fill-in
    {1000, K::Unused},   // 35
    {300, K::OneShot},   // 36 held word-list row into fill-in
    {300, K::OneShot},   // 37 held sentence word into fill-in
    {10, K::OneShot},    // 38 dictionary entry of the word-browse word
    {300, K::OneShot},   // 39 held full-text word into word browse
    {300, K::OneShot},   // 40 held word-list row into word browse
    {300, K::OneShot},   // 41 held word-card word into word browse
    {300, K::OneShot},   // 42 held sentence word into word browse
    {300, K::OneShot},   // 43 hold: arms 44
    {50, K::Repeating},  // 44 fill-in: one more letter
    {100, K::OneShot},   // 45 fill-in test finished
    {10, K::OneShot},    // 46 study count
    {150, K::OneShot},   // 47 study-count message
    {50, K::OneShot},    // 48 word-level tip of the word-order dictation
    {10, K::OneShot},    // 49 word-level tip of free spelling
    {30, K::OneShot},    // 50 hides the word-level tip
    {100, K::OneShot},   // 51 meaning-choice test finished
    {100, K::OneShot},   // 52 wrong options of the listen-translate choice
    {300, K::OneShot},   // 53 hides the word-level tip after the exam
    {1000, K::Unused},   // 54
    {300, K::Unused},    // 55
    {1000, K::Unused},   // 56
    {500, K::Unused},    // 57
    {10, K::OneShot},    // 58 the word-sound gathering of the sentence (cnk)
    {500, K::Unused},    // 59
}};

} // namespace

DeferredTimerDesign deferredTimerDesign(int index)
{
    if (index < 0 || index >= DeferredTimerCount)
        return {0, K::Unused};
    return Table[std::size_t(index)];
}

VbTimer *makeDeferredTimer(int index, QObject *parent)
{
    const DeferredTimerDesign design = deferredTimerDesign(index);
    return new VbTimer(design.interval, design.kind != K::Repeating, parent);
}

int wordLoopPause(int wordSoundLen)
{
    switch (wordSoundLen) {
    case 300: case 500: case 800: case 1000: case 2000: case 3000: case 5000:
        return wordSoundLen;
    default:
        return 300;
    }
}

DeferredActions::DeferredActions(Form1 &main)
    : main(main)
{
}

void DeferredActions::wire()
{
    if (m_wired)
        return;
    m_wired = true;
    for (int i = 0; i < DeferredTimerCount; ++i) {
        if (deferredTimerDesign(i).kind == K::Unused)
            continue;
        QObject::connect(&main.Timer25(i), &VbTimer::Timer, &main, [this, i] { Timer25_Timer(i); });
    }
    // The study clock runs from the start; the speaking clock waits for the lesson voice.
    main.Timer25(20).setEnabled(true);
}

void DeferredActions::Timer25_Timer(int index)
{
    // One-shot elements are already disabled here (VbTimer does it before the signal).
    switch (index) {
    case 0: wordOrderHint(); break;
    case 1: case 28: recallToggle(); break;
    case 3: freeSpellingHint(); break;
    case 4: hideFirstNotices(); break;
    case 5: placeVideo(); break;
    case 6: wordSound(); break;
    case 7: hideBackTips(); break;
    case 8: wordOrderGoOn(); break;
    case 9: wordOrderToken(); break;
    case 10: case 29: readWordLater(); break;
    case 11: wordRepeat(); break;
    case 12: sentenceRepeat(); break;
    case 13: hoverIconBack(); break;
    case 14: hoverReading(); break;
    case 15: caretForwardStep(); break;
    case 16: caretBackStep(); break;
    case 17: holdStart(17, 15); break;
    case 18: holdStart(18, 16); break;
    case 20: studyClock(); break;
    case 21: speakingClock(); break;
    case 22: backToFullText(); break;
    case 23: fullScreenAgain(); break;
    case 26: hideWordCard(); break;
    case 27: firstSentencePlay(); break;
    case 30: firstRunStudyTime(); break;
    case 31: holdStart(31, 32); break;
    case 32: wordOrderStep(); break;
    case 33: wordCardLayout(); break;
    case 34: fullTextIntoFillIn(); break;
    case 36: listIntoFillIn(); break;
    case 37: sentenceIntoFillIn(); break;
    case 38: browseDictionary(); break;
    case 39: fullTextIntoBrowse(); break;
    case 40: listIntoBrowse(); break;
    case 41: cardIntoBrowse(); break;
    case 42: sentenceIntoBrowse(); break;
    case 43: holdStart(43, 44); break;
    case 44: fillLetterStep(); break;
    case 45: fillInFinished(); break;
    case 46: studyCount(); break;
    case 58: main.tools().cnk(); break;
    case 47: studyCountMessage(); break;
    case 48: wordOrderTip(); break;
    case 49: freeSpellingTip(); break;
    case 50: case 53: hideLevelTip(); break;
    case 51: choiceFinished(); break;
    case 52: fillWrongOptions(); break;
    default: break; // never armed, or no action
    }
}

void DeferredActions::armWordLoop()
{
    VbTimer &loop = main.Timer25(29);
    loop.setInterval(wordLoopPause(main.exercises().WordSoundLen));
    loop.setEnabled(true);
}

int currentTokenCount(const Form1 &main)
{
    if (main.f < 1 || main.f > main.BasicLabel.count())
        return 0;
    const QString english = RecordFields::field(main.BasicLabel.record(main.f), 1);
    return int(english.split(u'^', Qt::SkipEmptyParts).size());
}
