// Setting slots: the slot-to-field map and the copies from and to the settings text.
#include "data/setting_slots.h"

#include "data/separator_text.h"
#include "data/settings_file.h"

#include <QtGlobal>

// Keeps the slots in an array without a gap and maps slot numbers onto it through the settings
// field numbers. Reads and writes by slot pass through index, while wtl and writeTo copy the whole
// block by position.
bool SettingSlots::exists(int n)
{
    return n >= 1 && n <= 99 && n != 54;
}

int SettingSlots::field(int n)
{
    if (!exists(n))
        return 0;
    // The missing slot 54 shifts the later ones down by one: 53 gives 163, 55 gives 164.
    return n <= 53 ? 110 + n : 109 + n;
}

int SettingSlots::index(int n)
{
    const int f = field(n);
    Q_ASSERT_X(f != 0, "SettingSlots", "no such setting slot");
    // Slot 1 gives 0 and slot 99 gives 97.
    return f == 0 ? -1 : f - SettingsField::FirstSlot;
}

QString SettingSlots::TM(int n) const
{
    const int i = index(n);
    return i < 0 ? QString() : m_values[i];
}

void SettingSlots::setTM(int n, const QString &value)
{
    const int i = index(n);
    if (i >= 0)
        m_values[i] = SeparatorText::forSettings(value);
}

void SettingSlots::wtl(const SettingsText &text)
{
    for (int i = 0; i < Count; ++i)
        m_values[i] = text.field(SettingsField::FirstSlot + i);
}

void SettingSlots::writeTo(SettingsText &text) const
{
    for (int i = 0; i < Count; ++i)
        text.setField(SettingsField::FirstSlot + i, m_values[i]);
}
