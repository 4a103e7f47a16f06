// HeadwordIndex: headword positions by hash of their case-folded letters.
#include "words/headword_index.h"

#include "platform/parallel_parts.h"

#include <algorithm>

namespace {

bool isAscii(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiFolded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// FNV-1a over the UTF-16 units of the case-folded text. A headword of ASCII letters (nearly
// every one) is folded unit by unit; any other goes through QString's folding, whose result
// the ASCII path gives for ASCII.
quint32 foldedHash(QStringView s)
{
    quint32 hash = 2166136261u;
    const auto mix = [&hash](char16_t unit) {
        hash = (hash ^ (unit & 0xFF)) * 16777619u;
        hash = (hash ^ (unit >> 8)) * 16777619u;
    };
    if (isAscii(s)) {
        for (QChar c : s)
            mix(asciiFolded(c.unicode()));
    } else {
        for (QChar c : s.toString().toCaseFolded())
            mix(c.unicode());
    }
    return hash;
}

bool foldedEquals(QStringView candidate, const QString &folded)
{
    if (!isAscii(candidate))
        return candidate.toString().toCaseFolded() == folded;
    if (candidate.size() != folded.size())
        return false;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        if (asciiFolded(candidate[i].unicode()) != folded[i].unicode())
            return false;
    return true;
}

} // namespace

// Writes the entries of the "$" of text[from, to) (`from` a "$" or the text's start) to
// `out`, sorted; returns how many.
qsizetype HeadwordIndex::entriesOf(QStringView text, qsizetype from, qsizetype to, Entry *out)
{
    const QChar *data = text.data();
    qsizetype count = 0;
    qsizetype dollar = -1;
    for (qsizetype i = from; i < to; ++i) {
        if (data[i] == u'$') {
            dollar = i;
        } else if (data[i] == u'[' && dollar >= 0) {
            const QStringView headword = text.mid(dollar + 1, i - dollar - 1);
            out[count++] = {foldedHash(headword), quint32(dollar)};
            dollar = -1;
        }
    }
    std::sort(out, out + count);
    return count;
}

void HeadwordIndex::build(QStringView text)
{
    // A text of megabytes is cut into a few parts at a "$" each, indexed on threads of
    // their own (a "$" forgets the one before it, so a part's entries are those the whole
    // text has there) and merged. Each part has its room in the one vector, as many
    // entries as it has "[" at most: the threads allocate nothing.
    const qsizetype n = text.size();
    const qsizetype parts = n < 2 * PartUnits ? 1 : ParallelParts::most();
    std::vector<qsizetype> starts{0};
    for (qsizetype p = 1; p < parts; ++p) {
        const qsizetype at = text.indexOf(u'$', std::max(starts.back(), n / parts * p));
        starts.push_back(at < 0 ? n : at);
    }
    starts.push_back(n);
    std::vector<qsizetype> rooms{0};
    for (qsizetype p = 0; p < parts; ++p)
        rooms.push_back(rooms.back() + std::count(text.begin() + starts[p], text.begin() + starts[p + 1], u'['));
    m_entries.clear();
    m_entries.resize(size_t(rooms.back()));
    std::vector<qsizetype> counts(static_cast<size_t>(parts));
    ParallelParts::run(int(parts), [&](size_t p) {
        counts[p] = entriesOf(text, starts[p], starts[p + 1], m_entries.data() + rooms[p]);
    });
    qsizetype merged = 0;
    for (size_t p = 0; p < size_t(parts); ++p) {
        const auto begin = m_entries.begin() + rooms[p];
        if (rooms[p] != merged)
            std::move(begin, begin + counts[p], m_entries.begin() + merged);
        const auto middle = m_entries.begin() + merged;
        std::inplace_merge(m_entries.begin(), middle, middle + counts[p]);
        merged += counts[p];
    }
    m_entries.resize(size_t(merged));
    m_entries.shrink_to_fit();
}

void HeadwordIndex::add(QStringView headword, qsizetype dollar)
{
    const Entry entry{foldedHash(headword), quint32(dollar)};
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry), entry);
}

qsizetype HeadwordIndex::find(const QString &word, const std::function<QString(qsizetype)> &headwordAt) const
{
    const QString folded = word.toCaseFolded();
    const quint32 hash = foldedHash(folded);
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), hash,
                               [](const Entry &e, quint32 h) { return e.hash < h; });
    for (; it != m_entries.end() && it->hash == hash; ++it)
        if (foldedEquals(headwordAt(it->dollar), folded))
            return it->dollar;
    return -1;
}
