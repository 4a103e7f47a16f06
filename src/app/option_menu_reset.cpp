// mlt: the option menus start without check marks and every speed menu at normal speed.
#include "app/form1.h"
#include "modes/form2.h"

void Form1::mlt()
{
    form2().clearOptionChecks();
}
