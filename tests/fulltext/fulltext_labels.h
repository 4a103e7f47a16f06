// Helpers of the full-text tests: the word labels of the open lesson, sentence by sentence.
#pragma once

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"

#include <QList>

namespace FullTextLabels {

// The token labels of each sentence of the full text, in lesson order (a label whose
// caption starts with "#" ends its sentence).
inline QList<QList<RowLabel *>> sentences(Form1 &main)
{
    LessonRows &rows = main.lesson().opener().rows();
    QList<QList<RowLabel *>> result(1);
    for (int k = 1; k <= main.lesson().opener().AllWordCount; ++k) {
        RowLabel &label = rows.AllWordTextLabel(k);
        if (label.caption().startsWith(u'#'))
            result.append(QList<RowLabel *>());
        else
            result.last().append(&label);
    }
    result.removeLast(); // after the last closing label
    return result;
}

// Makes sentence n current and shows it.
inline void showSentence(Form1 &main, int n)
{
    main.setSentence(n);
    main.lesson().ShowCurrentSentence();
}

} // namespace FullTextLabels
