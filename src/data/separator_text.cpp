// Full-width replacement of separator characters in user text.
#include "data/separator_text.h"

namespace SeparatorText {

namespace {

constexpr char16_t NoteLineBreak = u'\u2028';

// `with` for each line break; CR LF counts as one break. A "*" list keeps the note's own
// line breaks (keepNoteBreaks).
QString joinLines(QString text, QChar with = QLatin1Char(' '), bool keepNoteBreaks = false)
{
    text.replace(QLatin1String("\r\n"), QString(with));
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\u2029' || (u == NoteLineBreak && !keepNoteBreaks))
            c = with;
    }
    return text;
}

// The full-width form of each separator of a record.
QString fullWidthSeparators(QString text)
{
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

} // namespace

QString forSettings(QString text)
{
    text = joinLines(std::move(text));
    text.replace(QLatin1Char('/'), QChar(0xFF0F));
    return text;
}

QString forRecord(QString text)
{
    return fullWidthSeparators(joinLines(std::move(text)));
}

QString forNote(QString text)
{
    return fullWidthSeparators(joinLines(std::move(text), QChar(NoteLineBreak)));
}

QString noteLines(QString stored)
{
    stored.replace(QChar(NoteLineBreak), QLatin1Char('\n'));
    return stored;
}

QString forStarList(QString record)
{
    record = joinLines(std::move(record), QLatin1Char(' '), true);
    record.replace(QLatin1Char('*'), QChar(0xFF0A));
    return record;
}

} // namespace SeparatorText
