// The words of the point-reading page: the label of a word of a sentence among the open
// lesson's full-text labels, whose numbers the page's regions share.
#pragma once

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"

#include <QString>

namespace PageWords {

// The label number of the word `surface` in sentence n (from 1), 0 when it has none.
inline int label(Form1 &main, int n, const QString &surface)
{
    LessonOpener &opener = main.lesson().opener();
    int sentence = 1;
    for (int k = 1; k <= opener.AllWordCount; ++k) {
        const QString caption = opener.rows().AllWordTextLabel(k).caption();
        if (caption.startsWith(u'#'))
            ++sentence;
        else if (sentence == n && caption == surface)
            return k;
    }
    return 0;
}

} // namespace PageWords
