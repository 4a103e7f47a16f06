// Settings file: parse, build, read and save.
#include "data/settings_file.h"

#include "data/separator_text.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

// Cuts the settings text at "/" into a fixed array and builds it again from there. Reading falls
// back field by field: SetFile.dat first, then the shipped defaults, then empty text. Values set
// later are cleaned in setField, which keeps the separator count right when the text is saved.
SettingsText SettingsText::parse(const QString &text, const SettingsText &defaults)
{
    SettingsText result;
    int n = 0;
    qsizetype start = 0;
    while (n < FieldCount) {
        const qsizetype slash = text.indexOf(QLatin1Char('/'), start);
        // A field counts only once its "/" is found: "a/b" yields field 1 as "a", and "b" is
        // dropped.
        if (slash < 0)
            break;
        result.m_fields[n++] = text.mid(start, slash - start);
        start = slash + 1;
    }
    // n carries on from the first loop as a zero-based index, hence n + 1 for the field number.
    for (; n < FieldCount; ++n) {
        result.m_fields[n] = defaults.m_fields[n];
        result.m_missing.append(n + 1);
    }
    return result;
}

SettingsText SettingsText::read(const QString &path, const SettingsText &defaults, bool *fileRead)
{
    bool ok = false;
    const QString text = FileIo::readText(path, &ok);
    if (fileRead)
        *fileRead = ok;
    // Parsing an empty text after a failed read makes every field take its default and be listed
    // as missing.
    return parse(ok ? text : QString(), defaults);
}

SettingsText SettingsText::readDefaults()
{
    return read(ProgramFolder::path(u"\\SETTING\\SetFileDefault.dat"));
}

SettingsText SettingsText::readSetFile(bool *fileRead)
{
    return read(ProgramFolder::path(u"\\SETTING\\SetFile.dat"), readDefaults(), fileRead);
}

bool SettingsText::saveSetFile(QString *error) const
{
    return save(ProgramFolder::path(u"\\SETTING\\SetFile.dat"), error);
}

QString SettingsText::toText() const
{
    // Starts at FieldCount to leave room for one "/" per field.
    qsizetype size = FieldCount;
    for (const QString &f : m_fields)
        size += f.size();
    QString text;
    text.reserve(size);
    for (const QString &f : m_fields) {
        text += f;
        text += QLatin1Char('/');
    }
    return text;
}

bool SettingsText::save(const QString &path, QString *error) const
{
    return FileIo::writeRtfText(path, toText(), error);
}

QString SettingsText::field(int n) const
{
    if (n < 1 || n > FieldCount)
        return {};
    return m_fields[n - 1];
}

void SettingsText::setField(int n, const QString &value)
{
    if (n < 1 || n > FieldCount)
        return;
    if (n == SettingsField::FristDay)
        m_fields[n - 1] = normalisedFristDay(value);
    else
        m_fields[n - 1] = SeparatorText::forSettings(value);
}

QString SettingsText::normalisedFristDay(QString text)
{
    // Must come before forSettings, which would turn each "/" into its full-width form: "7/3
    // 10:30" becomes "7-3 10:30", then "7-3".
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Line breaks count as blanks here, so the date alone remains.
    text = SeparatorText::forSettings(text);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // A leading blank therefore leaves an empty text.
    if (blank >= 0)
        text.truncate(blank);
    return text;
}
