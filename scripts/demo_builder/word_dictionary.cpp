// The demo word dictionary: its source in assets and the program's lib.dll text.
#include "word_dictionary.h"

#include "words/lemmatiser.h"

#include <QFile>

#include <algorithm>

namespace {

// Loads dictionary entries from a text source, answers look-ups on them, and writes them out as
// one "$"-separated text. The entries stay in source order in a vector, and a hash from lower-case
// headword to vector index serves the look-ups, so the two must grow together and the vector must
// not be reordered. Separator characters are refused at load, which lets the output be joined
// without escapes.
bool hasForbidden(const QString &text, QStringView forbidden)
{
    for (QChar c : forbidden)
        if (text.contains(c))
            return true;
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

// Goes on after a faulty line, so that one run reports the problems of the whole file, one a line.
// Good entries are kept even when the result is false, and a second load adds to the first.
bool WordDictionary::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QStringList problems;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(path).arg(i + 1);
        const QStringList parts = line.split(u'|');
        // A "|" cannot be part of a field, as it would make a fourth part. The phonetic may be
        // empty, but its separators must be there.
        if (parts.size() != 3) {
            problems << where + QStringLiteral(": expected \"headword | phonetic | meaning\"");
            continue;
        }
        DictionaryEntry entry{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed()};
        if (entry.headword.isEmpty() || entry.meaning.isEmpty()) {
            problems << where + QStringLiteral(": empty headword or meaning");
            continue;
        }
        // The entry form "$headword[phonetic]meaning$" has no escape for its separators.
        if (hasForbidden(entry.headword, u"$[]#^*@~") || hasForbidden(entry.phonetic, u"$[]")
            || hasForbidden(entry.meaning, u"$")) {
            problems << where + QStringLiteral(": a separator character in the entry");
            continue;
        }
        // "Polish" and "polish" share the key "polish", so the second of them is reported.
        const QString key = entry.headword.toLower();
        if (m_byLowerHeadword.contains(key)) {
            problems << where + QStringLiteral(": \"%1\" is already an entry").arg(entry.headword);
            continue;
        }
        // The size before the append is the index the new entry is about to get.
        m_byLowerHeadword.insert(key, int(m_entries.size()));
        m_entries.append(entry);
    }
    if (!problems.isEmpty()) {
        *error = problems.join(u'\n');
        return false;
    }
    return true;
}

std::optional<QString> WordDictionary::lookUp(const QString &candidate) const
{
    const auto it = m_byLowerHeadword.constFind(candidate.toLower());
    if (it == m_byLowerHeadword.constEnd())
        return std::nullopt;
    return m_entries[*it].headword;
}

// The suffix rules live in the lemmatiser; this dictionary only answers whether it holds a
// candidate, and in which spelling.
QString WordDictionary::findHeadForm(const QString &word) const
{
    return Lemmatiser::headwordOf(word, [this](const QString &candidate) { return lookUp(candidate); });
}

QString WordDictionary::libText() const
{
    // Sorts a copy, because the hash refers to entries by their position in m_entries.
    QVector<DictionaryEntry> sorted = m_entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DictionaryEntry &a, const DictionaryEntry &b) {
        const int c = QString::compare(a.headword, b.headword, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a.headword, b.headword, Qt::CaseSensitive) < 0;
    });
    // One entry gives "$cat[kæt]猫$"; an empty dictionary gives "$" alone.
    QString text = QStringLiteral("$");
    for (const DictionaryEntry &e : sorted)
        text += e.headword + u'[' + e.phonetic + u']' + e.meaning + u'$';
    return text;
}
