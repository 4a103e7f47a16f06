// DownLoadForm: the download window of a missing lesson sound file.
#include "library/download_form.h"

#include "app/form1.h"

DownLoadForm::DownLoadForm(Form1 &main)
    : QWidget(&main, Qt::Window)
    , main(main)
{
    setObjectName(QStringLiteral("DownLoadForm"));
    connect(&Timer1, &VbTimer::Timer, this, [this] { cmdStart_Click(); });
}

DownLoadForm::~DownLoadForm() = default;

void DownLoadForm::cmdStart_Click() {}
