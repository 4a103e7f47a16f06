// The settings file \SETTING\SetFile.dat: 208 field texts, each followed by "/".
#pragma once

#include "data/settings_fields.h"

#include <QList>
#include <QString>

#include <array>

// The text of the settings file as 208 fields (numbered 1 to 208, see settings_fields.h).
// A value never holds "/": setField stores it as "／", so the built text always has
// exactly 208 separators.
class SettingsText
{
public:
    static constexpr int FieldCount = SettingsField::Count;

    // Every field empty, none missing: what a run writes for values it never set.
    SettingsText() = default;

    // Cuts a settings text into fields: field n is the text between the (n-1)-th and the
    // n-th "/". Fields after the last "/" (and any text after it) are missing from the text
    // and take the field of `defaults`; separators after the 208th are ignored.
    static SettingsText parse(const QString &text, const SettingsText &defaults = SettingsText());

    // Reads the settings file at `path` (an RTF document or plain text). A missing or
    // unreadable file gives `defaults` with every field missing; *fileRead tells which.
    static SettingsText read(const QString &path, const SettingsText &defaults = SettingsText(),
                             bool *fileRead = nullptr);

    // The first-start settings shipped in the program folder, \SETTING\SetFileDefault.dat
    // (fields it lacks read empty).
    static SettingsText readDefaults();

    // The program folder's \SETTING\SetFile.dat, fields missing from it taken from
    // readDefaults(); *fileRead tells whether the file was there to be read.
    static SettingsText readSetFile(bool *fileRead = nullptr);

    // Saves to the program folder's \SETTING\SetFile.dat (the folder is not created).
    bool saveSetFile(QString *error = nullptr) const;

    // The file's text: each field followed by "/".
    QString toText() const;

    // Writes the text as an RTF document, replacing the file atomically. The folder must
    // exist; it is not created.
    bool save(const QString &path, QString *error = nullptr) const;

    // Field n (1 to 208); empty for any other number.
    QString field(int n) const;

    // Sets field n (1 to 208; other numbers are ignored). The value goes through
    // SeparatorText::forSettings; FristDay is normalised first (normalisedFristDay).
    void setField(int n, const QString &value);

    // Fields that the parsed text did not hold and that took the default, in ascending
    // order; empty when the text held all 208. Changed only by parse and read.
    const QList<int> &missingFields() const { return m_missing; }

    // A first-study date as it is written: every "/" becomes "-", and from the first blank
    // on (a time after the date) the text is dropped.
    static QString normalisedFristDay(QString text);

private:
    std::array<QString, FieldCount> m_fields;
    QList<int> m_missing;
};
