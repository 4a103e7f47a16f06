// Clearing one field of a lesson's results.
#include "scores/results_rules.h"

#include "data/record_fields.h"
#include "data/shown_records.h"

namespace ResultsRules {

QString withoutField(const QString &record, int k)
{
    if (k < 1 || (k > 1 && RecordFields::separatorPosition(record, k - 1) < 0))
        return record;
    if (RecordFields::field(record, k).isEmpty())
        return record;
    return RecordFields::withField(record, k, QString());
}

bool clearWholeField(ShownRecords &records, int k)
{
    bool changed = false;
    for (int n = 1; n <= records.wholeCount(); ++n) {
        const QString &record = records.wholeLesson().at(n - 1);
        const QString cleared = withoutField(record, k);
        if (cleared != record) {
            records.setWholeRecord(n, cleared);
            changed = true;
        }
    }
    return changed;
}

} // namespace ResultsRules
