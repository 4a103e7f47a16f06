// Form32: the study-count badge window.
#include "fulltext/form32.h"

#include "app/form1.h"

Form32::Form32(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form32"));
}
