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

// A lesson file's text with field k emptied in every record: "*", then each record (the
// texts between consecutive "*", from the first one) followed by "*". Text after the last
// "*" is no record and goes; every other field stays as it was.
QString lessonTextWithoutField(const QString &lessonText, int k);

// Field k emptied in every lesson file of `book`, lesson 1, 2, ... up to the first number
// without a file, each file rewritten (RTF) even when nothing in it changed. Stops at the
// first file that cannot be read or written: false, with *failed its lesson number and
// *error why; the files before it stay cleared.
bool clearBookField(const QString &book, int k, int *failed = nullptr, QString *error = nullptr);

} // namespace ResultsRules
