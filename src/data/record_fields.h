// Fields of a "#"-record (sentence records, study-list records): field 1 is the text before
// the first separator, field k the text between the (k-1)-th and the k-th, and the text
// after the last separator is one more field.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace RecordFields {

inline constexpr QChar Separator = u'#';

// The position of the n-th separator (n from 1), each searched from one character after
// the previous one; -1 when the record holds fewer than n.
qsizetype separatorPosition(QStringView record, int n, QChar separator = Separator);

// The number of fields: the separators plus one (an empty record is one empty field).
int fieldCount(QStringView record, QChar separator = Separator);

// Field k (from 1). A field the record does not reach, and any k below 1, reads empty.
QString field(QStringView record, int k, QChar separator = Separator);

// The record with field k replaced: the text up to and including the (k-1)-th separator,
// the value, then the text from the k-th separator on. A record with fewer than k - 1
// separators is first extended with empty fields so that field k exists. k below 1
// leaves the record as it is.
QString withField(const QString &record, int k, const QString &value, QChar separator = Separator);

} // namespace RecordFields
