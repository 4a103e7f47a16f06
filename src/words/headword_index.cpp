// HeadwordIndex: headword positions by hash of their case-folded letters.
#include "words/headword_index.h"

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

void HeadwordIndex::build(QStringView text)
{
    m_entries.clear();
    m_entries.reserve(size_t(std::count(text.begin(), text.end(), u'[')));
    const QChar *data = text.data();
    const qsizetype n = text.size();
    qsizetype dollar = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == u'$') {
            dollar = i;
        } else if (data[i] == u'[' && dollar >= 0) {
            const QStringView headword = text.mid(dollar + 1, i - dollar - 1);
            m_entries.push_back({foldedHash(headword), quint32(dollar)});
            dollar = -1;
        }
    }
    std::sort(m_entries.begin(), m_entries.end());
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
