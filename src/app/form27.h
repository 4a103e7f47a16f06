// Form27: the hidden holder of the open lesson's study-pass progress.
#pragma once

#include <QString>

// Never shown: its values are the only copy of the progress between a StudyWin and the
// next lesson load, which reads ProgressBar1 back to show the pass number.
struct Form27
{
    float ProgressBar1 = 0;   // percent of the lesson's sentences studied
    QString Label1 = QStringLiteral("Label1"); // the pass label "[第" + n + "遍]"
    QString Label2 = QStringLiteral("1");      // sentences studied
    QString Label3 = QStringLiteral("5");      // sentences of the lesson
    QString Label4 = QStringLiteral("Label4"); // field 9 of the lesson's study-list record
    QString Label5 = QStringLiteral("Label5"); // field 10
    bool Image1 = false;      // shown while the lesson is complete
};
