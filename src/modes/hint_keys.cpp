// HintKeys: the hint and tool keys F1 to F5 of the study modes.
#include "modes/hint_keys.h"

#include "app/form1.h"

HintKeys::HintKeys(Form1 &main)
    : main(main)
{
}

HintKeys::~HintKeys() = default;

void HintKeys::FunctionKey(int) {}
