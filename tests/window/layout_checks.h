// Helpers of the window layout tests: widget edges, a rectangle as text for failure
// messages, a long English field that wraps, and a sentence replaced in place.
#pragma once

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

namespace LayoutChecks {

// Window sizes the layout tests lay the window out at.
struct Size
{
    double width, height; // twips
    const char *what;
};

inline constexpr Size sizes[] = {
    {12255, 9115, "start size"},
    {15090, 10440, "normal"},
    {19200, 13500, "the whole 1280 x 900 screen"},
};

inline int bottom(const QWidget &w)
{
    return w.y() + w.height();
}

inline int right(const QWidget &w)
{
    return w.x() + w.width();
}

inline std::string rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// An English field of `words` words ("alpha bravo charlie ..."), each word its own token
// with blanks between, ending in a full stop.
inline QString longEnglish(int words)
{
    static const char *const pool[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"};
    QStringList tokens;
    for (int i = 0; i < words; ++i) {
        const QString w = QString::fromLatin1(pool[i % 8]);
        if (i > 0)
            tokens << QStringLiteral(" ");
        tokens << w + u'$' + w + QStringLiteral("$$$$$");
    }
    tokens << QStringLiteral(".");
    return u'^' + tokens.join(u'^') + u'^';
}

// Replaces the English and Chinese of the current sentence and shows it again; false
// when the record has too few fields.
inline bool replaceSentence(Form1 &main, const QString &english, const QString &chinese)
{
    QStringList fields = main.BasicLabel.record(main.f).split(u'#');
    if (fields.size() < 4)
        return false;
    fields[0] = english;
    fields[1] = chinese;
    const QString record = fields.join(u'#');
    main.BasicLabel.setRecord(main.f, record);
    // The text panel's rows carry the texts the sentence panel shows.
    LessonRows &rows = main.lesson().opener().rows();
    rows.EnglishTextLabel(main.f).setCaption(LessonView::englishText(record));
    rows.ChineseTextLabel(main.f).setCaption(chinese);
    main.lesson().show().ShowCurrentSentence();
    return true;
}

} // namespace LayoutChecks
