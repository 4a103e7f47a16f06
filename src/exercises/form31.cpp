// Form31: the wrong-word window.
#include "exercises/form31.h"

#include "app/form1.h"

Form31::Form31(Form1 &main)
    : QWidget(&main, Qt::Window)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form31"));
}
