// The word-repeat options: readings per word and the pause between them in word browse,
// and the pause between the repeats of a word in listening recall.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/option_menus.h"
#include "words/words.h"

#include <QAction>

#include <iterator>

namespace {

constexpr int WordReads[] = {1, 2, 3, 5, 8, 10, 20};
constexpr int WordPauses[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
constexpr int LoopPauses[] = {300, 500, 800, 1000, 2000, 3000, 5000};

template <std::size_t N>
bool inRange(const int (&)[N], int index)
{
    return index >= 0 && index < int(N);
}

} // namespace

void OptionMenus::WordReadNumSet_Click(int index)
{
    if (!inRange(WordReads, index))
        return;
    OptionMenus::checkOnly(main.form2().WordReadNumSet, index);
    main.words().WordReadCount = WordReads[index];
}

void OptionMenus::WordIntTimeSet_Click(int index)
{
    if (!inRange(WordPauses, index))
        return;
    OptionMenus::checkOnly(main.form2().WordIntTimeSet, index);
    main.Timer25(11).setInterval(WordPauses[index]);
}

void OptionMenus::CueReadInt_Click(int index)
{
    if (!inRange(LoopPauses, index))
        return;
    OptionMenus::checkOnly(main.form2().CueReadInt, index);
    main.exercises().WordSoundLen = LoopPauses[index];
    main.Slots.setTM(Slot::WordLoopInterval, NumberText::str(index));
}
