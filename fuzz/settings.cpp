// Fuzz target: the settings file SetFile.dat (either storage form) cut into its 208 fields
// and its setting slots, and the numbers the start-up reads from the fields. The fields
// written back as the file reads back the same, and a number written as its 15-digit text
// reads back to what it was written from.
#include "fuzz_support.h"

#include "data/separator_text.h"
#include "data/setting_slots.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "platform/number_text.h"
#include "platform/rtf_writer.h"
#include "platform/text_codec.h"

#include <cmath>

namespace {

bool sameFields(const SettingsText &a, const SettingsText &b)
{
    for (int n = 1; n <= SettingsText::FieldCount; ++n)
        if (a.field(n) != b.field(n))
            return false;
    return true;
}

SettingsText savedAndRead(const SettingsText &settings)
{
    return SettingsText::parse(TextCodec::decodeFileText(Rtf::fromPlainText(settings.toText())));
}

void checkNumber(const QString &field)
{
    const double value = NumberText::val(field);
    FUZZ_CHECK(std::isfinite(value));
    (void)NumberText::valInt(field);
    const QString written = NumberText::str(value);
    const double again = NumberText::val(written);
    FUZZ_CHECK(NumberText::str(again) == written);
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);
    SettingsText defaults;
    defaults.setField(SettingsField::TM99, QStringLiteral("1"));
    const SettingsText settings = SettingsText::parse(text, defaults);

    // Fields the text lacks are the last ones, and take their defaults.
    const QList<int> &missing = settings.missingFields();
    const int held = SettingsText::FieldCount - int(missing.size());
    FUZZ_CHECK(held == std::min<qsizetype>(text.count(u'/'), SettingsText::FieldCount));
    for (qsizetype i = 0; i < missing.size(); ++i)
        FUZZ_CHECK(missing[i] == held + 1 + i);
    if (!missing.isEmpty())
        FUZZ_CHECK(settings.field(SettingsField::TM99) == QStringLiteral("1"));

    const SettingsText reparsed = SettingsText::parse(settings.toText());
    FUZZ_CHECK(reparsed.missingFields().isEmpty());
    FUZZ_CHECK(sameFields(reparsed, settings));
    const SettingsText once = savedAndRead(settings);
    FUZZ_CHECK(once.missingFields().isEmpty());
    FUZZ_CHECK(sameFields(savedAndRead(once), once));

    for (int n = 1; n <= SettingsText::FieldCount; ++n)
        checkNumber(settings.field(n));
    const QString day = SettingsText::normalisedFristDay(settings.field(SettingsField::FristDay));
    FUZZ_CHECK(!day.contains(u'/') && !day.contains(u' '));

    // The slots copied in and written back store each value as the file holds it.
    SettingSlots slots;
    slots.wtl(settings);
    SettingsText written = settings;
    slots.writeTo(written);
    for (int n = 1; n <= 99; ++n) {
        if (!SettingSlots::exists(n))
            continue;
        const int field = SettingSlots::field(n);
        FUZZ_CHECK(slots.TM(n) == settings.field(field));
        FUZZ_CHECK(written.field(field) == SeparatorText::forSettings(settings.field(field)));
    }
    return 0;
}
