// LinkLabels: the click handler of the Label1 links (help texts, covers, exam exit, new passes, engine change).
#include "modes/link_labels.h"

#include "app/form1.h"

LinkLabels::LinkLabels(Form1 &main)
    : main(main)
{
}

LinkLabels::~LinkLabels() = default;

void LinkLabels::Label1_Click(int) {}
