// PackedText: a long text as compressed blocks of fixed length and an open tail.
#include "words/packed_text.h"

#include "platform/parallel_parts.h"

#include <algorithm>

namespace {

// Fast zlib level: a dictionary of megabytes packs in a fraction of its reading time, at
// nearly the size of the slower levels.
constexpr int CompressionLevel = 1;

// Compresses the whole blocks of `text` one after another into one byte run, the end of each
// block's bytes in `ends` (relative to the run's start); stops early when `stop` is set.
QByteArray compressRun(QStringView text, std::vector<quint32> &ends, const std::atomic<bool> *stop)
{
    QByteArray run;
    run.reserve(text.size()); // about half the units' bytes: a few reallocations at most
    for (qsizetype at = 0; at + PackedText::BlockUnits <= text.size(); at += PackedText::BlockUnits) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const QStringView units = text.mid(at, PackedText::BlockUnits);
        run += qCompress(reinterpret_cast<const uchar *>(units.utf16()), qsizetype(units.size() * sizeof(char16_t)),
                         CompressionLevel);
        ends.push_back(quint32(run.size()));
    }
    return run;
}

} // namespace

// Compresses the whole blocks of `text` onto the packed bytes, on a few threads when there
// are many and nobody can stop it (a packing that can be stopped runs behind, where no one
// waits for it); false when `stop` was set before the end.
bool PackedText::compressBlocks(QStringView text, const std::atomic<bool> *stop)
{
    const qsizetype count = text.size() / BlockUnits;
    const qsizetype threads = count < 64 || stop ? 1 : ParallelParts::most();
    const qsizetype share = (count + threads - 1) / std::max<qsizetype>(threads, 1);
    std::vector<QByteArray> runs(static_cast<size_t>(threads));
    std::vector<std::vector<quint32>> ends(static_cast<size_t>(threads));
    ParallelParts::run(int(threads), [&](qsizetype t) {
        const qsizetype from = std::min(count, t * share);
        const qsizetype to = std::min(count, (t + 1) * share);
        runs[size_t(t)] = compressRun(text.mid(from * BlockUnits, (to - from) * BlockUnits), ends[size_t(t)], stop);
    });
    if (stop && stop->load())
        return false;
    qsizetype total = m_packed.size();
    for (const QByteArray &run : runs)
        total += run.size();
    m_packed.reserve(total);
    for (size_t t = 0; t < runs.size(); ++t) {
        const quint32 base = quint32(m_packed.size());
        m_packed += runs[t];
        runs[t] = QByteArray();
        for (quint32 end : ends[t])
            m_ends.push_back(base + end);
    }
    return true;
}

void PackedText::assign(QStringView text)
{
    m_unpacked = false;
    repackFrom(0, text);
}

bool PackedText::assign(QStringView text, const std::atomic<bool> &stop)
{
    m_unpacked = false;
    if (repackFrom(0, text, &stop))
        return true;
    clear();
    return false;
}

void PackedText::holdUnpacked(const QString &text)
{
    m_packed.clear();
    m_packed.squeeze();
    m_ends.clear();
    m_ends.shrink_to_fit();
    m_cachedBlock = -1;
    m_cached.clear();
    m_tail = text;
    m_unpacked = true;
}

bool PackedText::repackFrom(qsizetype firstBlock, QStringView rest, const std::atomic<bool> *stop)
{
    m_cachedBlock = -1;
    m_cached.clear();
    m_ends.resize(size_t(firstBlock));
    m_packed.truncate(firstBlock > 0 ? qsizetype(m_ends.back()) : 0);
    if (!compressBlocks(rest, stop))
        return false;
    m_packed.squeeze();
    m_ends.shrink_to_fit();
    m_tail = rest.mid(rest.size() / BlockUnits * BlockUnits).toString();
    return true;
}

QStringView PackedText::block(qsizetype k) const
{
    if (k != m_cachedBlock) {
        const quint32 start = k > 0 ? m_ends[size_t(k - 1)] : 0;
        m_cached = qUncompress(reinterpret_cast<const uchar *>(m_packed.constData()) + start,
                               qsizetype(m_ends[size_t(k)] - start));
        m_cachedBlock = k;
    }
    return QStringView(reinterpret_cast<const char16_t *>(m_cached.constData()),
                       m_cached.size() / qsizetype(sizeof(char16_t)));
}

QChar PackedText::at(qsizetype i) const
{
    const qsizetype k = i / BlockUnits;
    if (k >= blocks())
        return m_tail.at(i - blocks() * BlockUnits);
    return block(k).at(i - k * BlockUnits);
}

QString PackedText::mid(qsizetype from, qsizetype length) const
{
    const qsizetype n = size();
    from = std::clamp<qsizetype>(from, 0, n);
    const qsizetype end = length < 0 ? n : std::min(n, from + length);
    QString out;
    out.reserve(end - from);
    const qsizetype sealed = blocks() * BlockUnits;
    for (qsizetype at = from; at < std::min(end, sealed);) {
        const qsizetype k = at / BlockUnits;
        const qsizetype offset = at - k * BlockUnits;
        const qsizetype take = std::min(end - at, BlockUnits - offset);
        out += block(k).mid(offset, take);
        at += take;
    }
    if (end > sealed)
        out += QStringView(m_tail).mid(std::max(from, sealed) - sealed, end - std::max(from, sealed));
    return out;
}

qsizetype PackedText::indexOf(QChar c, qsizetype from) const
{
    from = std::max<qsizetype>(from, 0);
    const qsizetype count = blocks();
    for (qsizetype k = from / BlockUnits; k < count; ++k) {
        const qsizetype offset = std::max<qsizetype>(from - k * BlockUnits, 0);
        const qsizetype at = block(k).indexOf(c, offset);
        if (at >= 0)
            return k * BlockUnits + at;
    }
    const qsizetype sealed = count * BlockUnits;
    const qsizetype at = m_tail.indexOf(c, std::max(from - sealed, qsizetype(0)));
    return at < 0 ? -1 : sealed + at;
}

void PackedText::sealTail()
{
    const qsizetype whole = m_tail.size() / BlockUnits;
    if (whole == 0)
        return;
    compressBlocks(m_tail, nullptr);
    m_tail.remove(0, whole * BlockUnits);
}

void PackedText::append(QStringView text)
{
    m_tail += text;
    if (!m_unpacked)
        sealTail();
}

void PackedText::replace(qsizetype from, qsizetype length, QStringView with)
{
    const qsizetype n = size();
    from = std::clamp<qsizetype>(from, 0, n);
    length = std::clamp<qsizetype>(length, 0, n - from);
    if (m_unpacked) {
        m_tail.replace(from, length, with.data(), with.size());
        return;
    }
    const qsizetype firstBlock = std::min(from / BlockUnits, blocks());
    const qsizetype start = firstBlock * BlockUnits;
    QString rest = mid(start, from - start);
    rest += with;
    rest += mid(from + length);
    repackFrom(firstBlock, rest);
}

qsizetype PackedText::heldBytes() const
{
    return m_packed.capacity() + qsizetype(m_ends.capacity() * sizeof(quint32))
           + m_tail.capacity() * qsizetype(sizeof(char16_t));
}
