// Form6: the sentence-edit window.
#include "selfbuilt/form6.h"

#include "app/form1.h"

Form6::Form6(Form1 &main)
    : QWidget(&main, Qt::Window)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form6"));
}
