// Reading settings fields.
#include "app/settings_reads.h"

#include "platform/number_text.h"

namespace SettingsRead {

double number(const QString &text)
{
    return NumberText::val(text);
}

bool isNumber(const QString &text)
{
    // The whole trimmed text has to convert: " 12 " passes, while "12abc" and empty text fail,
    // although number still reads 12 from "12abc".
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

bool boolean(const QString &text, bool *value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    if (isNumber(t)) {
        *value = NumberText::val(t) != 0;
        return true;
    }
    return false;
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool numberTestHolds(const QString &text, double value)
{
    // Empty text holds against any value, since it fails isNumber; "4" tested against 3 does not
    // hold.
    return !isNumber(text) || NumberText::val(text) == value;
}

QString fontName(const QString &text)
{
    // replace changes its string in place, so it works on a copy.
    QString name = text;
    return name.replace(u'／', u'/');
}

} // namespace SettingsRead
