// PackedText: a long text held in little memory. It is cut into blocks of a fixed number of
// UTF-16 units, each kept zlib-compressed, and an uncompressed tail where appended text
// goes. A position is a unit index as in QString, and a block is found by division, so a
// read decompresses only the one or two blocks it touches (the last block read is kept).
// A text can also be held unpacked, whole in its tail, while its packed form is made on
// another thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <atomic>
#include <vector>

class PackedText
{
public:
    // Units of one block: a look-up decompresses 4 KiB.
    static constexpr qsizetype BlockUnits = 2048;

    PackedText() = default;
    explicit PackedText(QStringView text) { assign(text); }

    void assign(QStringView text);
    // The same on the calling thread alone, looking at `stop` between blocks: false, and
    // the text left empty, when it was set before the end.
    bool assign(QStringView text, const std::atomic<bool> &stop);
    void clear() { assign({}); }
    // Holds `text` as it is, unpacked: reads answer from it and changes go into it until
    // the text is assigned again.
    void holdUnpacked(const QString &text);
    bool isUnpacked() const { return m_unpacked; }

    qsizetype size() const { return blocks() * BlockUnits + m_tail.size(); }
    bool isEmpty() const { return size() == 0; }

    QChar at(qsizetype i) const; // 0 <= i < size()
    // Up to `length` units from `from` (0-based); length < 0: up to the end.
    QString mid(qsizetype from, qsizetype length = -1) const;
    // First index >= from of c, or -1.
    qsizetype indexOf(QChar c, qsizetype from) const;
    QString toString() const { return m_unpacked ? m_tail : mid(0); }

    void append(QStringView text);
    // Replaces `length` units from `from`: the blocks before the change are kept.
    void replace(qsizetype from, qsizetype length, QStringView with);

    // Bytes held (compressed blocks and tail), for measurements.
    qsizetype heldBytes() const;

private:
    // The units of block k, decompressed.
    QStringView block(qsizetype k) const;
    // Keeps the blocks before `from` (rounded down to a block) and makes the rest anew;
    // false when `stop` was set on the way.
    bool repackFrom(qsizetype firstBlock, QStringView rest, const std::atomic<bool> *stop = nullptr);
    // Compresses whole blocks at the end of the tail.
    void sealTail();
    bool compressBlocks(QStringView text, const std::atomic<bool> *stop);
    qsizetype blocks() const { return qsizetype(m_ends.size()); }

    // The compressed blocks one after another; m_ends[k]: the end of block k's bytes.
    QByteArray m_packed;
    std::vector<quint32> m_ends;
    QString m_tail;
    bool m_unpacked = false; // the whole text is the tail, sealed into no block
    mutable qsizetype m_cachedBlock = -1;
    mutable QByteArray m_cached;
};
