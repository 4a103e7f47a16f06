// The setting slots TM1 to TM99 (there is no TM54): fields 111 to 208 of the settings file.
#pragma once

#include "data/slot_names.h"

#include <QString>

#include <array>

class SettingsText;

// Text values of the 98 slots. TM n is field 110 + n for n up to 53 and field 109 + n for
// n from 55 on. Asking for a slot that does not exist (54, or outside 1 to 99) is a
// programming error: it asserts in a debug build; in a release build it reads empty and
// writes nothing.
class SettingSlots
{
public:
    static constexpr int Count = 98;

    // Whether slot n exists (1 to 99 without 54).
    static bool exists(int n);

    // The settings field of slot n; 0 when the slot does not exist.
    static int field(int n);

    QString TM(int n) const;
    QString operator[](int n) const { return TM(n); }

    // Stores the value as the settings file will hold it (SeparatorText::forSettings).
    void setTM(int n, const QString &value);

    // Copies fields 111 to 208 of the settings text into the slots.
    void wtl(const SettingsText &text);

    // Copies the slots into fields 111 to 208 of the settings text.
    void writeTo(SettingsText &text) const;

private:
    // Index 0 to 97 of slot n, or -1.
    static int index(int n);

    std::array<QString, Count> m_values;
};
