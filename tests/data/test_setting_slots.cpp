// The setting slots: slot-to-field map, the copy from the settings text and back.
#include "data/setting_slots.h"

#include "data/settings_file.h"

#include <gtest/gtest.h>

namespace {

// Slots 1 to 53 sit 110 below their field numbers. Slot 54 has no field, so from 55 on the offset
// is 109: slot 53 is field 163, slot 55 is 164, slot 99 is 208. Field 0 means no such slot.
TEST(SettingSlots, MapSlotsToFieldsOnATable)
{
    const struct
    {
        int slot;
        int field;
    } cases[] = {
        {1, 111}, {2, 112}, {13, 123}, {53, 163}, {54, 0}, {55, 164}, {56, 165},
        {57, 166}, {62, 171}, {98, 207}, {99, 208}, {0, 0}, {-1, 0}, {100, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SettingSlots::field(c.slot), c.field) << "TM" << c.slot;
        EXPECT_EQ(SettingSlots::exists(c.slot), c.field != 0) << "TM" << c.slot;
    }
}

TEST(SettingSlots, EachFieldFrom111To208HasExactlyOneSlot)
{
    int count = 0;
    // Starting one below the first field makes slot 1 answer for 111. Each existing slot must then
    // be exactly one field further, so a gap, a repeat or a swap fails at the slot where it
    // occurs.
    int previous = 110;
    for (int n = 1; n <= 99; ++n) {
        if (!SettingSlots::exists(n))
            continue;
        ++count;
        EXPECT_EQ(SettingSlots::field(n), previous + 1) << "TM" << n;
        previous = SettingSlots::field(n);
        // Field names follow the slot number, not the position: field 164 is "TM55", because 54 is
        // skipped.
        EXPECT_EQ(QLatin1String(SettingsField::name(previous)), QStringLiteral("TM%1").arg(n));
    }
    EXPECT_EQ(count, SettingSlots::Count);
    EXPECT_EQ(previous, SettingsText::FieldCount);
}

TEST(SettingSlots, WtlCopiesFields111To208AndWriteToCopiesThemBack)
{
    SettingsText text;
    // Each field holds its own number, so a copy shifted by one place shows in the value read.
    for (int n = 1; n <= SettingsText::FieldCount; ++n)
        text.setField(n, QStringLiteral("f%1").arg(n));

    SettingSlots slots;
    slots.wtl(text);
    EXPECT_EQ(slots.TM(1), QStringLiteral("f111"));
    EXPECT_EQ(slots.TM(53), QStringLiteral("f163"));
    EXPECT_EQ(slots.TM(55), QStringLiteral("f164"));
    EXPECT_EQ(slots[57], QStringLiteral("f166"));
    EXPECT_EQ(slots.TM(99), QStringLiteral("f208"));

    slots.setTM(55, QStringLiteral("1"));
    // The "/" ends a field in the settings text, so it must come back full-width; the brackets
    // stay.
    slots.setTM(4, QStringLiteral("[自建]A/B"));
    SettingsText written = text;
    slots.writeTo(written);
    EXPECT_EQ(written.field(164), QStringLiteral("1"));
    EXPECT_EQ(written.field(114), QStringLiteral("[自建]A／B"));
    EXPECT_EQ(slots.TM(4), QStringLiteral("[自建]A／B"));
    // Fields below 111 belong to no slot, so writing back must leave them alone.
    for (int n = 1; n <= 110; ++n)
        ASSERT_EQ(written.field(n), text.field(n)) << n;
    // The neighbours of the changed field 164 keep their values.
    EXPECT_EQ(written.field(163), QStringLiteral("f163"));
    EXPECT_EQ(written.field(165), QStringLiteral("f165"));
}

TEST(SettingSlots, SlotsOfAShortFileTakeTheDefaults)
{
    SettingsText defaults;
    for (int n = 1; n <= SettingsText::FieldCount; ++n)
        defaults.setField(n, QStringLiteral("d%1").arg(n));
    QString text;
    // The text ends at field 150, which is slot 40; slot 41 is the first to fall back to its
    // default.
    for (int n = 1; n <= 150; ++n)
        text += QStringLiteral("v%1/").arg(n);
    SettingSlots slots;
    slots.wtl(SettingsText::parse(text, defaults));
    EXPECT_EQ(slots.TM(40), QStringLiteral("v150"));
    EXPECT_EQ(slots.TM(41), QStringLiteral("d151"));
    EXPECT_EQ(slots.TM(55), QStringLiteral("d164"));
    EXPECT_EQ(slots.TM(99), QStringLiteral("d208"));
}

TEST(SettingSlots, SlotsThatDoNotExistAreRefused)
{
    SettingSlots slots;
#ifndef QT_NO_DEBUG
    // In a debug build a bad slot number ends the process with a message, which the death test
    // matches in a child process.
    EXPECT_DEATH(slots.TM(54), "setting slot");
    EXPECT_DEATH(slots.setTM(54, QStringLiteral("x")), "setting slot");
    EXPECT_DEATH(slots.TM(100), "setting slot");
#else
    // With QT_NO_DEBUG the same calls return, and must store nothing that reaches the written
    // text.
    slots.setTM(54, QStringLiteral("x"));
    slots.setTM(0, QStringLiteral("x"));
    slots.setTM(100, QStringLiteral("x"));
    EXPECT_TRUE(slots.TM(54).isEmpty());
    EXPECT_TRUE(slots.TM(0).isEmpty());
    SettingsText written;
    slots.writeTo(written);
    EXPECT_EQ(written.toText(), SettingsText().toText());
#endif
}

} // namespace
