// DeferredActions: the wrong options of the listen-translate choice and the word-level
// tip Form26 of the word-order and free-spelling dictations.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "exercises/choice_listen.h"
#include "exercises/exercises.h"
#include "exercises/word_order_dictation.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "playback/deferred_widgets.h"
#include "words/words.h"

// Picks three wrong answers from the pool entries nearest the current translation, and runs the
// word-level tip of two dictations. fillWrongOptions passes the sentence's translation and the
// opener's pool through wrongChoiceOptions to the listening panel. Both tip actions set
// CueWordIndex before refreshTipWord, which looks up the word that field points to, and then run
// the same word-level steps.
ChoiceOptions wrongChoiceOptions(const QStringList &pool, const QString &translation)
{
    ChoiceOptions options;
    const int n = int(pool.size());
    if (n == 0)
        return options; // nothing to choose from: the options stay blank
    // The bracket and star anchor both ends of the text: "ab" finds "[2]ab*", while "a" does not.
    const QString key = u']' + translation + u'*';
    // Without a match the last entry counts as the current one, so the three before it are picked.
    int k = n - 1;
    for (int i = 0; i < n; ++i) {
        if (pool.at(i).contains(key)) {
            k = i;
            break;
        }
    }
    options.selected = k;
    // Counts the entries from the match to the end, itself included. With n = 10, k = 4 gives r =
    // 6 and picks 5, 6, 7; k = 8 gives r = 2 and picks 6, 7, 9.
    const int r = n - k;
    int picks[3];
    if (r >= 4)
        picks[0] = k + 1, picks[1] = k + 2, picks[2] = k + 3;
    else if (r == 3)
        picks[0] = k - 1, picks[1] = k + 1, picks[2] = k + 2;
    else if (r == 2)
        picks[0] = k - 2, picks[1] = k - 1, picks[2] = k + 1;
    else
        picks[0] = k - 3, picks[1] = k - 2, picks[2] = k - 1;
    for (int j = 0; j < 3; ++j) {
        const int i = picks[j];
        // With n = 2 and k = 0 the picks are -2, -1 and 1, so only the third option gets a text.
        if (i < 0 || i >= n)
            continue; // a pool of fewer than four entries: that option stays blank
        // Ends as the last usable pick, and stays at k only if no pick is usable, as in a pool of
        // one.
        options.selected = i;
        const QString &entry = pool.at(i);
        const qsizetype bracket = entry.indexOf(u']');
        options.option[j] = entry.mid(bracket + 1).remove(u'*');
    }
    return options;
}

void DeferredActions::fillWrongOptions()
{
    Exercises &ex = main.exercises();
    const QString translation = main.f >= 1 && main.f <= main.BasicLabel.count()
        ? RecordFields::field(main.BasicLabel.record(main.f), 2)
        : QString();
    const ChoiceOptions options = wrongChoiceOptions(main.lesson().opener().List5, translation);
    ex.List5ListIndex = options.selected;
    ex.listenChoice().setWrongOptions(options.option);
}

void DeferredActions::refreshTipWord()
{
    main.words().lookUpToken(CueWordIndex);
}

void DeferredActions::wordOrderTip()
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    CueWordIndex = ex.WriteWordIndex;
    refreshTipWord();
    if (main.Slots.TM(Slot::DictationWordLevel) == QStringLiteral("1"))
        ex.wordOrder().showLevelTip();
    main.form2().SetFoc();
    words.SetWordLevel();
    words.WordStudyAdd();
    words.SetLevelPicture();
    // The tip has the size of its new texts now: above the box it stands by its height.
    if (main.Slots.TM(Slot::DictationWordLevel) == QStringLiteral("1"))
        ex.wordOrder().placeLevelTip();
}

void DeferredActions::freeSpellingTip()
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    const QString slot = QString::number(ex.BackWordIndex);
    // A slot already refreshed is skipped until another index has been stored: 3, 3, 4, 3
    // refreshes on the first, third and fourth ticks.
    if (ex.BackWordIndex <= currentTokenCount(main) && slot != BackTipIndex) {
        CueWordIndex = ex.BackWordIndex;
        refreshTipWord();
        if (main.Slots.TM(Slot::SpellingWordLevel) == QStringLiteral("1"))
            ex.Form26Shown = true;
        main.form2().SetFoc();
        words.SetWordLevel();
        words.WordStudyAdd();
        words.SetLevelPicture();
        ex.SetBackXY();
    }
    // Stored even for an index past the last token, so coming back to the earlier slot refreshes
    // it again.
    BackTipIndex = slot;
}

void DeferredActions::hideLevelTip()
{
    main.exercises().Form26Shown = false;
}
