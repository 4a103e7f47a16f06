// HeadwordIndex: where each headword of a dictionary text opens, found by its letters
// without regard to case (the same letters as QString::toCaseFolded gives). Keys are not
// stored: an entry holds the position of the "$" that opens the headword, its length and
// its hash, and a look-up compares against the text itself. The index of a dictionary of
// 200,000 entries is then a few megabytes and builds without one allocation per entry.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class HeadwordIndex
{
public:
    void clear() { m_entries.clear(); }

    // Every "$" of `text` whose run up to the next "[" holds no other "$": the headword
    // that "$" opens. A text of megabytes is indexed in parts, on a few threads.
    void build(QStringView text);
    // Adds `headword`, opened by the "$" at `dollar` (0-based).
    void add(QStringView headword, qsizetype dollar);

    // The 0-based position of the first "$" (in the text) whose headword has the letters of
    // `word`, or -1 when none has; headwordAt(dollar) gives the text's headword that the "$"
    // at `dollar` opens (its characters up to the next "[").
    qsizetype find(const QString &word, const std::function<QString(qsizetype)> &headwordAt) const;

private:
    // Eight bytes an entry: a dictionary has a hundred thousand and more. The headword's
    // length is not kept: the text gives it at the rare candidate. Positions fit 32 bits as
    // the packed text's own block offsets do.
    struct Entry
    {
        quint32 hash;
        quint32 dollar;
        bool operator<(const Entry &other) const
        {
            return hash != other.hash ? hash < other.hash : dollar < other.dollar;
        }
    };

    // Texts of twice this many units and more are indexed in parts, on a few threads.
    static constexpr qsizetype PartUnits = 1 << 19;
    static qsizetype entriesOf(QStringView text, qsizetype from, qsizetype to, Entry *out);

    // Sorted by hash, and by position among equal hashes, so that the first match found
    // is the first in the text.
    std::vector<Entry> m_entries;
};
