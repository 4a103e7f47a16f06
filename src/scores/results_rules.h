// Clearing one field of a lesson's results: the dictation scores (field 6), the ordering
// accuracies (field 13) or the studied marks (field 15) of every record.
#pragma once

#include <QString>

class ShownRecords;

namespace ResultsRules {

// The record with field k emptied, every other field and a key mark carried over. A record
// that has no field k (fewer than k − 1 "#") is returned unchanged.
QString withoutField(const QString &record, int k);

// Field k emptied in every record of the whole lesson, shown or not; whether any changed.
bool clearWholeField(ShownRecords &records, int k);

} // namespace ResultsRules
