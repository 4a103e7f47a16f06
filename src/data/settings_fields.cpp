// Names of the settings fields.
#include "data/settings_fields.h"

namespace SettingsField {

// Returns a field's name from a switch generated out of the X list, so names and numbers cannot
// drift apart.
const char *name(int field)
{
    switch (field) {
#define QUORLEN_SETTINGS_FIELD_NAME(fieldName, number) \
    case number: \
        return #fieldName;
        QUORLEN_SETTINGS_FIELDS(QUORLEN_SETTINGS_FIELD_NAME)
#undef QUORLEN_SETTINGS_FIELD_NAME
    default:
        return "";
    }
}

} // namespace SettingsField
