// Field rule of "#"-records.
#include "data/record_fields.h"

namespace RecordFields {

qsizetype separatorPosition(QStringView record, int n, QChar separator)
{
    if (n < 1)
        return -1;
    // Starting at -1 makes the first search begin at character 0.
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = record.indexOf(separator, pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}

int fieldCount(QStringView record, QChar separator)
{
    return int(record.count(separator)) + 1;
}

QString field(QStringView record, int k, QChar separator)
{
    if (k < 1)
        return {};
    // A missing separator comes back as -1, so start becomes 0. For k above 1 a found separator
    // gives at least 1, which is why 0 can stand for "not there" in the next test.
    const qsizetype start = k == 1 ? 0 : separatorPosition(record, k - 1, separator) + 1;
    if (k > 1 && start == 0) // the (k-1)-th separator is missing
        return {};
    const qsizetype end = record.indexOf(separator, start);
    return (end < 0 ? record.mid(start) : record.mid(start, end - start)).toString();
}

QString withField(const QString &record, int k, const QString &value, QChar separator)
{
    if (k < 1)
        return record;
    QString head = record;
    qsizetype start = 0;
    if (k > 1) {
        // With "a" and k = 3 there are no separators, so two are added: "a##", and the value goes
        // in at position 3.
        const int have = int(record.count(separator));
        if (have < k - 1)
            head += QString(k - 1 - have, separator);
        start = separatorPosition(head, k - 1, separator) + 1;
    }
    const qsizetype end = head.indexOf(separator, start);
    QString out = head.left(start);
    out += value;
    // The tail begins with the separator itself: "a#b#c" with field 2 set to "X" joins "a#", "X"
    // and "#c". Without a tail, the value ends the record.
    if (end >= 0)
        out += QStringView(head).mid(end);
    return out;
}

} // namespace RecordFields
