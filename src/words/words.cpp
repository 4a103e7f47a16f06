// Words: the word card's layout by the full-text font.
#include "words/words.h"

#include "app/form1.h"
#include "window/view_fonts.h"

void Words::stb()
{
    // The headword follows the full-text English size; the card places the lines under it
    // when it is built.
    HeadwordFontSize = m_main.fonts().AllWordTextLabel0.size;
}
