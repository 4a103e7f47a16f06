// DeferredActions: a word held for 300 ms switches into sentence fill-in or word browse on
// that word; element 38 shows the dictionary entry after a switch into word browse.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

// Does nothing outside video play or when full screen is off, so the switches can call it without
// testing first. It looks at the current mode and therefore has to run before enterMode changes
// it.
void DeferredActions::leaveFullScreen()
{
    const QAction *allScreen = main.form2().AllScreen;
    if (main.mode() == StudyMode::VideoPlay && allScreen && allScreen->text() == QStringLiteral("退出全屏"))
        main.video().xxcc();
}

void DeferredActions::leaveMiniMode()
{
    if (main.mode() == StudyMode::MiniWindow)
        main.chrome().MiniClose();
}

// The mode is stored first because ModeSelectProc is called without it as an argument.
void DeferredActions::enterMode(StudyMode mode)
{
    main.setMode(mode);
    main.form2().ModeSelectProc();
    main.form2().SetFoc();
    main.chrome().TabMarkerMode = mode; // the tab marker moves under TabImage(mode)
}

void DeferredActions::fillInHint()
{
    main.Picture7(59).show();
    // The return hint stands under the meaning line: the statistics box goes below it.
    const QLabel &meaning = main.exercises().fillIn().CurrentWordTextLabel(1);
    QWidget &stats = main.Picture7(72);
    // Only the height changes; x stays. The position is worked out from the meaning line's present
    // geometry, so it has to be set again whenever that line moves or grows.
    stats.move(stats.x(), meaning.y() + meaning.height() + main.tw(620 * main.DpiRatio));
}

void DeferredActions::browseHint()
{
    main.Picture7(63).show();
}

void DeferredActions::browseSubMode()
{
    if (!main.form2().WordLate(0).isChecked())
        main.words().WordFindView();
}

// The steps shared by the full-text switches: full screen and the mini mode left, then the
// held word and its sentence shown. False, and nothing more done, when the full text has
// no words.
bool DeferredActions::fullTextHeldWord()
{
    // Both calls test the mode being left, so they come before the callers' enterMode.
    leaveFullScreen();
    leaveMiniMode();
    main.NoteReadSen = false;
    FullText &text = main.fulltext();
    const int count = text.AllWordCount();
    if (count < 1)
        return false;
    Words &words = main.words();
    const auto caption = [&text](int i) { return text.AllWordTextCaptions.value(i); };
    const HeldWordPlace place = heldWordPlace(nzc, count, caption);
    // No word was found for the held place. The result is still true, so the caller goes on to
    // change the mode, but the sentence, the underline and the chosen word stay as they were.
    if (place.nzc < 1)
        return true;
    nzc = place.nzc;
    AllCurrentWord = nzc;
    main.Picture7(41).hide();
    // place.b is the separator before the sentence, and word numbers inside the sentence count
    // from it: with nzc 25 and b 20 the token is 5. In a text's first sentence b can be 0, which
    // gives token 3 for nzc 3, while the underline starts at 1.
    text.UnderlineFrom = place.b > 0 ? place.b : 1; // separator to separator
    text.UnderlineTo = place.e;
    main.setSentence(std::max(1, place.f));
    main.lesson().ShowCurrentSentence();
    words.LoadTokenIndex = nzc - place.b;
    words.LoadWordToken();
    words.ChosenWordIndex = words.LoadTokenIndex;
    words.GetWord();
    main.playback().ReadTimer.setEnabled(false);
    words.lookUpToken(nzc - place.b);
    // The lesson voice is paused before this returns, so the callers' ReadWord comes after the
    // pause and isn't cut off by it.
    main.playback().VoicePause();
    return true;
}

void DeferredActions::fullTextIntoFillIn()
{
    if (!fullTextHeldWord())
        return;
    // In fill-in the word is read aloud only when the CurrentWordRead option exists and is
    // checked; fullTextIntoBrowse reads it regardless.
    if (main.form2().CurrentWordRead && main.form2().CurrentWordRead->isChecked())
        main.words().ReadWord();
    enterMode(StudyMode::SentenceFillIn);
    fillInHint();
    main.Picture7(49).hide();
    main.form2().SetFoc();
}

void DeferredActions::fullTextIntoBrowse()
{
    if (!fullTextHeldWord())
        return;
    main.Timer25(38).setEnabled(true);
    main.words().ReadWord();
    enterMode(StudyMode::WordBrowse);
    browseHint();
    main.Picture7(49).hide();
    browseSubMode();
    main.form2().SetFoc();
}

void DeferredActions::listIntoFillIn()
{
    if (main.form2().CurrentWordRead && main.form2().CurrentWordRead->isChecked())
        main.words().ReadWord();
    enterMode(StudyMode::SentenceFillIn);
    main.form2().IntoWordMode();
    fillInHint();
    // The switches from a list hide four panels, where the others hide only 49.
    for (int i : {49, 61, 67, 71})
        main.Picture7(i).hide();
}

void DeferredActions::listIntoBrowse()
{
    main.words().ReadWord();
    enterMode(StudyMode::WordBrowse);
    main.form2().IntoRecord();
    main.Timer25(38).setEnabled(true); // IntoRecord's dictionary entry; a second arming runs once
    browseHint();
    for (int i : {49, 61, 67, 71})
        main.Picture7(i).hide();
    browseSubMode();
}

void DeferredActions::sentenceIntoFillIn()
{
    // Full screen is left while the mode is still video play; after enterMode the call would find
    // another mode and do nothing.
    leaveFullScreen();
    main.words().ReadWord();
    enterMode(StudyMode::SentenceFillIn);
    fillInHint();
    main.Picture7(49).hide();
    main.video().sck();
    main.form2().SetFoc();
}

// Unlike the other switches into word browse, this one does not call ReadWord itself.
void DeferredActions::sentenceIntoBrowse()
{
    leaveFullScreen();
    enterMode(StudyMode::WordBrowse);
    browseHint();
    main.Picture7(49).hide();
    main.video().sck();
    main.Timer25(38).setEnabled(true);
    main.form2().SetFoc();
    browseSubMode();
}

void DeferredActions::cardIntoBrowse()
{
    main.words().ReadWord();
    enterMode(StudyMode::WordBrowse);
    browseHint();
    main.Picture7(49).hide();
    main.video().sck();
    main.Timer25(38).setEnabled(true);
    browseSubMode();
    main.form2().SetFoc();
}

void DeferredActions::browseDictionary()
{
    Words &words = main.words();
    const QString shown = main.Label1(142).text();
    // A caption with a blank or a hyphen, such as "look up" or "well-known", goes through
    // WordPictureSet before the lookup.
    if (shown.contains(u' ') || shown.contains(u'-'))
        words.WordPictureSet();
    // FindDic takes no argument, so the word to look up is put in CurrentDic first.
    words.CurrentDic = words.CurrentWord;
    words.FindDic();
}
