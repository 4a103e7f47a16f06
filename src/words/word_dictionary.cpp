// The word dictionary text (\SETTING\lib.dll) and its one look-up rule.
#include "words/word_dictionary.h"

#include "platform/text_codec.h"

#include <QFile>

#include <algorithm>

QString WordDictionaryText::text() const
{
    settle();
    return m_text.toString();
}

qsizetype WordDictionaryText::size() const
{
    settle();
    return m_text.size();
}

void WordDictionaryText::setText(const QString &text)
{
    settle();
    m_text.assign(text);
    forgetEntries();
    m_indexed = false;
    m_index.clear();
}

void WordDictionaryText::loadInBackground(const QString &path)
{
    if (m_loading.valid() && m_loadingPath == path)
        return;
    settle();
    m_loadingPath = path;
    m_text.clear();
    forgetEntries();
    m_index.clear();
    m_indexed = false;
    // The file is read here, not through FileIo: its read cache belongs to the main thread.
    m_loading = std::async(std::launch::async, [path] {
        Loaded loaded;
        // Mapped, not read: the decoder reads the file's pages where they lie instead of a
        // copy of megabytes in fresh memory.
        QString text;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
            if (const uchar *mapped = file.map(0, file.size())) {
                const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file.size());
                text = TextCodec::decodeFileText(bytes);
            } else {
                text = TextCodec::decodeFileText(file.readAll());
            }
        }
        loaded.index.build(text);
        loaded.text.assign(text);
        return loaded;
    });
}

void WordDictionaryText::settle() const
{
    if (!m_loading.valid())
        return;
    Loaded loaded = m_loading.get();
    m_text = std::move(loaded.text);
    forgetEntries();
    m_index = std::move(loaded.index);
    m_indexed = true;
}

const WordDictionaryText::Entry &WordDictionaryText::entryFrom(qsizetype start) const
{
    if (const auto slot = m_entryAt.constFind(start); slot != m_entryAt.constEnd())
        return m_entries[size_t(*slot)];
    Entry read;
    read.start = start;
    read.closing = m_text.indexOf(u'$', start + 1);
    const qsizetype length = read.closing < 0 ? m_text.size() - start : read.closing - start;
    if (length > CachedEntryUnits) {
        m_uncached = std::move(read); // its text is left to the packed text
        return m_uncached;
    }
    read.text = m_text.mid(start, length);
    if (qsizetype(m_entries.size()) < CachedEntries) {
        m_entries.push_back(std::move(read));
        m_entryAt.insert(start, qsizetype(m_entries.size()) - 1);
        return m_entries.back();
    }
    Entry &slot = m_entries[size_t(m_nextEntry)];
    m_entryAt.remove(slot.start);
    slot = std::move(read);
    m_entryAt.insert(start, m_nextEntry);
    m_nextEntry = (m_nextEntry + 1) % CachedEntries;
    return slot;
}

void WordDictionaryText::forgetEntries() const
{
    m_entries.clear();
    m_entryAt.clear();
    m_nextEntry = 0;
    m_uncached = Entry();
}

void WordDictionaryText::prepareIndex() const
{
    settle();
    if (!m_indexed) {
        m_index.build(m_text.toString());
        m_indexed = true;
    }
}

qsizetype WordDictionaryText::find(const QString &word) const
{
    settle();
    // A word that holds a separator could match across entries: search the text as it is.
    if (word.contains(u'$') || word.contains(u'[')) {
        const qsizetype at = m_text.toString().indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
        return at < 0 ? 0 : at + 1;
    }
    prepareIndex();
    const qsizetype at = m_index.find(word, [this](qsizetype dollar) {
        // An indexed "$" has its "[" before the next "$": inside the entry it opens, unless
        // that entry is too long to keep.
        const Entry &entry = entryFrom(dollar);
        const qsizetype open = entry.text.indexOf(u'[', 1);
        if (open >= 0)
            return entry.text.mid(1, open - 1);
        const qsizetype far = m_text.indexOf(u'[', dollar + 1);
        return far < 0 ? QString() : m_text.mid(dollar + 1, far - dollar - 1);
    });
    return at < 0 ? 0 : at + 1;
}

qsizetype WordDictionaryText::closingAfter(qsizetype pos) const
{
    settle();
    // The first "$" after position pos closes the entry read from there.
    const qsizetype at = pos >= 1 && pos <= m_text.size() ? entryFrom(pos - 1).closing : m_text.indexOf(u'$', pos);
    return at < 0 ? 0 : at + 1;
}

QString WordDictionaryText::mid(qsizetype pos, qsizetype end) const
{
    settle();
    if (pos < 1)
        return {};
    // An entry read a moment ago by its closing "$" is at hand.
    if (const auto slot = m_entryAt.constFind(pos - 1); slot != m_entryAt.constEnd() && end > pos) {
        const Entry &entry = m_entries[size_t(*slot)];
        if (entry.closing == end - 1)
            return entry.text;
    }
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
    settle();
    const qsizetype n = m_text.size();
    const bool open = n > 0 && m_text.at(n - 1) == u'$';
    const qsizetype dollar = open ? n - 1 : n;
    const QString entry = (open ? QString() : QStringLiteral("$")) + headword + u'[' + phonetic + u']' + meaning + u'$';
    m_text.append(entry);
    forgetEntries();
    // The key "$" + w + "[" can only match at a "$" whose run up to the next "[" holds no
    // other "$": that run is the headword the new "$" opens.
    if (m_indexed) {
        const auto stop = std::find_if(headword.begin(), headword.end(), [](QChar c) { return c == u'$' || c == u'['; });
        if (stop == headword.end() || *stop == u'[')
            m_index.add(QStringView(headword).left(stop - headword.begin()), dollar);
    }
    return true;
}

void WordDictionaryText::replace(qsizetype pos, qsizetype length, const QString &with)
{
    settle();
    if (pos < 1 || pos - 1 > m_text.size())
        return;
    m_text.replace(pos - 1, length, with);
    forgetEntries();
    m_indexed = false;
    m_index.clear();
}

int WordDictionaryText::replaceEntries(const QString &old, const QString &with)
{
    settle();
    const QString text = m_text.toString();
    qsizetype open = text.indexOf(u'$');
    if (open < 0)
        return 0;
    QString out;
    out.reserve(text.size() + with.size());
    out += QStringView(text).left(open + 1);
    int changed = 0;
    for (;;) {
        const qsizetype close = text.indexOf(u'$', open + 1);
        if (close < 0) {
            out += QStringView(text).mid(open + 1);
            break;
        }
        const QStringView entry = QStringView(text).mid(open + 1, close - open - 1);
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
        setText(out);
    return changed;
}
