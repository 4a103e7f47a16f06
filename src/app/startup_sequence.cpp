// Form_Load: the start-up of the main window, in the order of its steps.
#include "app/form1.h"
#include "app/startup_steps.h"
#include "data/word_lists.h"
#include "platform/after_first_paint.h"
#include "platform/chinese_fonts.h"
#include "platform/mpv_engine.h"
#include "platform/mpv_library.h"
#include "platform/read_cache.h"
#include "platform/write_behind.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

// When the font pages the first pictures read are given back: they are drawn by then.
constexpr int FontPagesReleaseMs = 2000;

} // namespace

void Startup::prepareLessonPlayer()
{
    // The lesson player's core, with the media library, is made on a helper thread while
    // the window is made, yielding to it until it has painted; the player opened meanwhile
    // keeps what it is asked to do and plays when the core arrives. Whatever takes the
    // system loader's lock on this thread is done before: starting the helper that
    // finishes the saves made while a lesson opens, and the first regular-expression match
    // (its JIT stack is a thread-local with a destructor). Each part starts once; a call
    // again leaves what runs.
    WriteBehind::start();
    static_cast<void>(QRegularExpression(QStringLiteral("^a")).match(u"a"));
    MpvLibrary::setYielding(true);
    MpvEngine::prepare(MediaOutputs::defaults());
}

QString Startup::field(const Form1 &main, int n)
{
    return main.SetRichTextBox.field(n);
}

void Form1::Form_Load()
{
    if (m_loaded)
        return;
    // The start-up is one opening: each file is read and each folder listed once.
    const ReadCache::Opening opening;
    Startup::prepareLessonPlayer();
    // Set before another thread starts: a folder listing on any thread waits for the save
    // helper and tells its failures.
    watchLateSaves();
    // The dictionary's loading, which Form4 asks for later; its thread starts while the
    // media library loads one library at a time.
    words().WordData.loadInBackground(WordLists::dictionaryPath());
    // The media library yields to the window until it has painted.
    AfterFirstPaint::run(*this, [] { MpvLibrary::setYielding(false); });
    Startup::loadResources(*this);               // 1 to 4: icon, dates, scale, study tallies
    Startup::setStartValues(*this);              // 5 to 12: start values, mlt, start size
    Startup::loadSettings(*this);                // 13: the settings file and its slots
    Startup::restoreSentenceOrder(*this);        // 14
    Startup::countStart(*this);                  // 15
    Startup::restoreScoreDisplayMenus(*this);    // 16: Form4 loads here
    Startup::restoreSelfBuiltLessonCounts(*this); // 17
    Startup::searchFonts(*this);                 // 18
    Startup::restoreBooksMarksAndFonts(*this);   // 19
    Startup::copyViewFontsAndColours(*this);     // 20
    Startup::restoreReadCounts(*this);           // 21
    Startup::restoreDisplaySwitches(*this);      // 22
    Startup::restoreCountersAndPosition(*this);
    Startup::restoreBeforeTree(*this);           // 23
    Startup::buildTree(*this);                   // 24
    Startup::restoreBeforeLesson(*this);         // 25
    Startup::reopenLesson(*this);                // 26
    Startup::restoreAfterLesson(*this);          // 27
    Startup::countBookLessons(*this);            // 28
    Startup::restoreLast(*this);                 // 29
    GetTime();                                   // 30
    words().loadLevelStrip();                    // the level tag strip Form26, hidden
    chrome().mini().enterAtStart();              // a program that ended in the mini window
    Slots.setTM(Slot::StartedUp, QStringLiteral("1")); // 31
    m_loaded = true;
    // The first sentence is counted as studied once the learner can see it: the count, and
    // the saves that go with it, wait for the window's first paint.
    if (Timer25(46).enabled()) {
        Timer25(46).setEnabled(false);
        AfterFirstPaint::run(*this, [this] { Timer25(46).setEnabled(true); });
    }
    showStartupMessage();
    // The font files' pages the start-up and the first picture read are given back once
    // that picture is drawn (not before: it reads many of them again), and those read by
    // the pictures after it a while later.
    AfterFirstPaint::run(*this, [] { ChineseFonts::releaseMappedPages(); });
    QTimer::singleShot(FontPagesReleaseMs, this, [] { ChineseFonts::releaseMappedPages(); });
}
