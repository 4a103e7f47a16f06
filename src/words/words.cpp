// Words: the word card's layout by the full-text font.
#include "words/words.h"

#include "app/form1.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/view_fonts.h"

void Words::stb()
{
    // The headword follows the full-text English size; the card places the lines under it
    // when it is built.
    HeadwordFontSize = m_main.fonts().AllWordTextLabel0.size;
}

void Words::lookUpToken(int k)
{
    LoadTokenIndex = k;
    LoadWordToken();
    CurrentWord = TokenHeadword;
    FindCurrentWord();
}

void Words::ReadWord()
{
    // A word held for a press-and-hold switch stays silent in word browse and fill-in.
    const StudyMode mode = m_main.mode();
    if ((mode == StudyMode::WordBrowse || mode == StudyMode::SentenceFillIn) && m_main.playback().deferred().ski)
        return;
    m_main.Timer25(6).setEnabled(true);
}
