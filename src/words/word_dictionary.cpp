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
    m_index = std::move(loaded.index);
    m_indexed = true;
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
        const qsizetype open = m_text.indexOf(u'[', dollar + 1);
        return open < 0 ? QString() : m_text.mid(dollar + 1, open - dollar - 1);
    });
    return at < 0 ? 0 : at + 1;
}

qsizetype WordDictionaryText::closingAfter(qsizetype pos) const
{
    settle();
    const qsizetype at = m_text.indexOf(u'$', pos);
    return at < 0 ? 0 : at + 1;
}

QString WordDictionaryText::mid(qsizetype pos, qsizetype end) const
{
    settle();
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
    settle();
    const qsizetype n = m_text.size();
    const bool open = n > 0 && m_text.at(n - 1) == u'$';
    const qsizetype dollar = open ? n - 1 : n;
    const QString entry = (open ? QString() : QStringLiteral("$")) + headword + u'[' + phonetic + u']' + meaning + u'$';
    m_text.append(entry);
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
