// Helpers of the window layout tests: widget edges, a rectangle as text for failure
// messages, and a long English field that wraps.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

namespace LayoutChecks {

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

} // namespace LayoutChecks
