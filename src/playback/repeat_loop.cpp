// RepeatLoop: pause timers, repeats, automatic advance and sentence navigation.
#include "playback/repeat_loop.h"

#include "app/form1.h"

RepeatLoop::RepeatLoop(Form1 &main)
    : main(main)
{
}

VbTimer *RepeatLoop::pauseTimer(int mode)
{
    switch (mode) {
    case 1: return &Timer5;
    case 2: return &Timer3;
    case 4: return &Timer4;
    case 6: return &main.Timer25(12);
    case 7: return &Timer7;
    case 8: return &Timer6;
    case 10: return &Timer9;
    case 11: return &Timer10;
    case 12: return &Timer12;
    default: return nullptr;
    }
}

void RepeatLoop::CloseTimer()
{
    for (VbTimer *timer : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12})
        timer->setEnabled(false);
    main.Timer25(12).setEnabled(false);
}
