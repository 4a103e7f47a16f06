// The word dictionary text (\SETTING\lib.dll) and its one look-up rule.
#include "words/word_dictionary.h"

namespace {

// The first match in the text wins: a later entry of the same headword is not indexed.
void keepFirst(QHash<QString, qsizetype> &index, QString key, qsizetype dollar)
{
    if (!index.contains(key))
        index.insert(std::move(key), dollar);
}

} // namespace

void WordDictionaryText::setText(QString text)
{
    m_text = std::move(text);
    m_indexed = false;
    m_index.clear();
}

// The key "$" + w + "[" can only match at a "$" whose run up to the next "[" holds no other
// "$": that run is the headword the "$" opens. The first such "$" of each headword is kept.
void WordDictionaryText::indexEntryAt(qsizetype dollar) const
{
    const qsizetype n = m_text.size();
    const QChar *data = m_text.constData();
    for (qsizetype i = dollar + 1; i < n; ++i) {
        if (data[i] == u'$')
            return;
        if (data[i] == u'[') {
            keepFirst(m_index, m_text.mid(dollar + 1, i - dollar - 1).toCaseFolded(), dollar);
            return;
        }
    }
}

void WordDictionaryText::buildIndex() const
{
    m_index.clear();
    m_index.reserve(m_text.size() / 40);
    const qsizetype n = m_text.size();
    const QChar *data = m_text.constData();
    qsizetype dollar = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == u'$') {
            dollar = i;
        } else if (data[i] == u'[' && dollar >= 0) {
            keepFirst(m_index, m_text.mid(dollar + 1, i - dollar - 1).toCaseFolded(), dollar);
            dollar = -1;
        }
    }
    m_indexed = true;
}

void WordDictionaryText::prepareIndex() const
{
    if (!m_indexed)
        buildIndex();
}

qsizetype WordDictionaryText::find(const QString &word) const
{
    // A word that holds a separator could match across entries: search the text as it is.
    if (word.contains(u'$') || word.contains(u'[')) {
        const qsizetype at = m_text.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
        return at < 0 ? 0 : at + 1;
    }
    prepareIndex();
    const auto it = m_index.constFind(word.toCaseFolded());
    return it == m_index.constEnd() ? 0 : *it + 1;
}

qsizetype WordDictionaryText::closingAfter(qsizetype pos) const
{
    const qsizetype at = m_text.indexOf(u'$', pos);
    return at < 0 ? 0 : at + 1;
}

QString WordDictionaryText::mid(qsizetype pos, qsizetype end) const
{
    if (pos < 1)
        return {};
    return end > pos ? m_text.mid(pos - 1, end - pos) : m_text.mid(pos - 1);
}

WordDictionaryText::Parts WordDictionaryText::split(const QString &entryText)
{
    Parts parts;
    const qsizetype open = entryText.indexOf(u'[');
    parts.headword = open < 0 ? entryText.mid(1) : entryText.mid(1, open - 1);
    const qsizetype close = entryText.indexOf(u']');
    if (close < 0) {
        parts.meaning = entryText;
        return parts;
    }
    parts.hasPhonetic = true;
    parts.phonetic = open >= 0 && open < close ? entryText.mid(open + 1, close - open - 1) : QString();
    parts.meaning = entryText.mid(close + 1);
    return parts;
}

bool WordDictionaryText::appendEntry(const QString &headword, const QString &phonetic, const QString &meaning)
{
    if (headword.isEmpty())
        return false;
    if (!m_text.endsWith(u'$'))
        m_text += u'$';
    const qsizetype dollar = m_text.size() - 1;
    m_text += headword + u'[' + phonetic + u']' + meaning + u'$';
    if (m_indexed)
        indexEntryAt(dollar);
    return true;
}

void WordDictionaryText::replace(qsizetype pos, qsizetype length, const QString &with)
{
    if (pos < 1 || pos - 1 > m_text.size())
        return;
    m_text.replace(pos - 1, length, with);
    m_indexed = false;
    m_index.clear();
}

int WordDictionaryText::replaceEntries(const QString &old, const QString &with)
{
    qsizetype open = m_text.indexOf(u'$');
    if (open < 0)
        return 0;
    QString out;
    out.reserve(m_text.size() + with.size());
    out += QStringView(m_text).left(open + 1);
    int changed = 0;
    for (;;) {
        const qsizetype close = m_text.indexOf(u'$', open + 1);
        if (close < 0) {
            out += QStringView(m_text).mid(open + 1);
            break;
        }
        const QStringView entry = QStringView(m_text).mid(open + 1, close - open - 1);
        if (entry == old) {
            out += with;
            ++changed;
        } else {
            out += entry;
        }
        out += u'$';
        open = close;
    }
    if (changed > 0)
        setText(std::move(out));
    return changed;
}
