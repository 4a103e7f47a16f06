// Full-width replacement of separator characters in user text.
#include "data/separator_text.h"

namespace SeparatorText {

namespace {

// One blank per line break; CR LF counts as one break.
QString joinLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\u2028' || u == u'\u2029')
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

QString forSettings(QString text)
{
    text = joinLines(std::move(text));
    text.replace(QLatin1Char('/'), QChar(0xFF0F));
    return text;
}

QString forRecord(QString text)
{
    text = joinLines(std::move(text));
    for (QChar &c : text) {
        switch (c.unicode()) {
        case u'#': c = QChar(0xFF03); break;
        case u'*': c = QChar(0xFF0A); break;
        case u'^': c = QChar(0xFF3E); break;
        case u'$': c = QChar(0xFF04); break;
        case u'@': c = QChar(0xFF20); break;
        case u'~': c = QChar(0xFF5E); break;
        default: break;
        }
    }
    return text;
}

QString forStarList(QString record)
{
    record = joinLines(std::move(record));
    record.replace(QLatin1Char('*'), QChar(0xFF0A));
    return record;
}

} // namespace SeparatorText
