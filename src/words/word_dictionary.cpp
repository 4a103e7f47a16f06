// The word dictionary text (\SETTING\lib.dll) and its one look-up rule.
#include "words/word_dictionary.h"

#include "platform/text_codec.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace {

// As the media library's load when it yields: at 19 a busy machine would leave the
// packing, and the unpacked text's megabytes, for seconds.
constexpr int PackingNice = 5;

// The text of the dictionary file at `path`, decoded; empty when it cannot be read. Read
// here, not through FileIo: its read cache belongs to the main thread.
QString readDictionary(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return {};
    // Mapped, not read: the decoder reads the file's pages where they lie instead of a copy
    // of megabytes in fresh memory.
    if (const uchar *mapped = file.map(0, file.size()))
        return TextCodec::decodeFileText(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file.size()));
    return TextCodec::decodeFileText(file.readAll());
}

} // namespace

WordDictionaryText::~WordDictionaryText()
{
    stopHelper();
}

QString WordDictionaryText::text() const
{
    settle();
    const std::lock_guard held(m_holding);
    return m_text.toString();
}

qsizetype WordDictionaryText::size() const
{
    settle();
    const std::lock_guard held(m_holding);
    return m_text.size();
}

bool WordDictionaryText::isPacked() const
{
    settle();
    const std::lock_guard held(m_holding);
    return !m_text.isUnpacked();
}

void WordDictionaryText::setText(const QString &text)
{
    stopHelper();
    m_loadPending = false;
    m_text.holdUnpacked(text);
    forgetEntries();
    m_indexed = false;
    m_index.clear();
    packBehind();
}

void WordDictionaryText::loadInBackground(const QString &path)
{
    if (m_loadPending && m_loadingPath == path)
        return;
    stopHelper();
    m_loadPending = true;
    m_loadingPath = path;
    m_text.clear();
    forgetEntries();
    m_index.clear();
    m_indexed = false;
    m_decoding = true;
    m_helper = std::thread([this, path] {
        const QString text = readDictionary(path);
        HeadwordIndex index;
        index.build(text);
        {
            const std::lock_guard held(m_holding);
            m_text.holdUnpacked(text);
            m_index = std::move(index);
            m_indexed = true;
            m_decoding = false;
        }
        m_decodedCondition.notify_all();
        // The look-ups answer from the decoded text from now on; packing it takes longer
        // than the decoding and indexing together.
        pack(text);
    });
}

void WordDictionaryText::settle() const
{
    if (!m_loadPending)
        return;
    std::unique_lock held(m_holding);
    m_decodedCondition.wait(held, [this] { return !m_decoding; });
    m_loadPending = false;
}

void WordDictionaryText::stopHelper()
{
    if (!m_helper.joinable())
        return;
    m_stop = true;
    m_helper.join();
    m_stop = false;
}

void WordDictionaryText::packBehind()
{
    if (!m_text.isUnpacked())
        return;
    const QString text = m_text.toString();
    if (text.size() <= PackedBehindUnits) {
        m_text.assign(text);
        return;
    }
    m_helper = std::thread([this, text] { pack(text); });
}

void WordDictionaryText::pack(const QString &text)
{
    // Nobody waits for the packing: it gives way to the threads that make the window and
    // play the lesson. Nice is per thread on Linux, and this thread ends with the packing.
    setpriority(PRIO_PROCESS, pid_t(gettid()), PackingNice);
    PackedText packed;
    if (!packed.assign(text, m_stop))
        return;
    const std::lock_guard held(m_holding);
    // A change stops the packing before it touches the text: not stopped, the text is
    // still the one packed.
    if (!m_stop)
        m_text = std::move(packed);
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
    const std::lock_guard held(m_holding);
    buildIndex();
}

void WordDictionaryText::buildIndex() const
{
    if (!m_indexed) {
        m_index.build(m_text.toString());
        m_indexed = true;
    }
}

qsizetype WordDictionaryText::find(const QString &word) const
{
    settle();
    const std::lock_guard held(m_holding);
    // A word that holds a separator could match across entries: search the text as it is.
    if (word.contains(u'$') || word.contains(u'[')) {
        const qsizetype at = m_text.toString().indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
        return at < 0 ? 0 : at + 1;
    }
    buildIndex();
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
    const std::lock_guard held(m_holding);
    // The first "$" after position pos closes the entry read from there.
    const qsizetype at = pos >= 1 && pos <= m_text.size() ? entryFrom(pos - 1).closing : m_text.indexOf(u'$', pos);
    return at < 0 ? 0 : at + 1;
}

QString WordDictionaryText::mid(qsizetype pos, qsizetype end) const
{
    settle();
    const std::lock_guard held(m_holding);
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
    stopHelper();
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
    packBehind();
    return true;
}

void WordDictionaryText::replace(qsizetype pos, qsizetype length, const QString &with)
{
    if (pos < 1 || pos - 1 > size())
        return;
    stopHelper();
    m_text.replace(pos - 1, length, with);
    forgetEntries();
    m_indexed = false;
    m_index.clear();
    packBehind();
}

int WordDictionaryText::replaceEntries(const QString &old, const QString &with)
{
    const QString text = this->text();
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
