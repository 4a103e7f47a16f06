// The word dictionary text (\SETTING\lib.dll) and its one look-up rule.
#pragma once

#include "words/headword_index.h"
#include "words/packed_text.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// The whole dictionary text: "$" and then entries "<headword>[<phonetic>]<meaning>", each
// closed by "$". A word w is found at the first occurrence of "$" + w + "[", letters
// compared without regard to case. The first-match rule is kept, but answered from an
// index of every "$" that opens a "[" so that a look-up does not scan the whole text; the
// index is kept up to date by the changes made through this class.
//
// The text can be handed over as its file: it is read, decoded and indexed on a helper
// thread, and the first use of the dictionary waits for that work. The text is held packed
// (PackedText): a look-up decodes only the few kilobytes around its entry, and the entries
// read lately are kept decoded, so that a lesson's words, looked up anew at every opening,
// decode nothing the second time. A long text is packed behind, on the helper thread: until
// it is done the dictionary answers from the text as decoded, and a change made meanwhile
// stops that packing and starts another of the changed text.
class WordDictionaryText
{
public:
    // Entries kept decoded, and the longest one kept (longer ones are read from the packed
    // text every time): a few hundred kilobytes at most.
    static constexpr qsizetype CachedEntries = 512;
    static constexpr qsizetype CachedEntryUnits = 256;

    // Texts of more characters than this are packed behind; shorter ones at once.
    static constexpr qsizetype PackedBehindUnits = 64 * PackedText::BlockUnits;

    WordDictionaryText() = default;
    explicit WordDictionaryText(const QString &text) { setText(text); }
    ~WordDictionaryText();
    WordDictionaryText(const WordDictionaryText &) = delete;
    WordDictionaryText &operator=(const WordDictionaryText &) = delete;

    // The whole text, unpacked.
    QString text() const;
    void setText(const QString &text);
    // Its length in characters.
    qsizetype size() const;
    // The text of the file at `path` (read whole, its code page decoded as FileIo::readText
    // does; empty when it cannot be read), with its index, made on a helper thread. A load
    // of the same file still at work is kept: the start-up begins it early.
    void loadInBackground(const QString &path);
    bool isEmpty() const { return size() == 0; }
    // Whether the text is held packed yet (false while a long text's packing runs).
    bool isPacked() const;

    // Builds the index now rather than at the first look-up.
    void prepareIndex() const;

    // Position (1-based, in characters) of the opening "$" of the entry that the look-up
    // rule finds for word, or 0 when there is none.
    qsizetype find(const QString &word) const;
    // Position (1-based) of the first "$" after position pos (0: from the text's start),
    // or 0 when there is none: the closing "$" of the entry that opens at pos.
    qsizetype closingAfter(qsizetype pos) const;
    // The text from position pos up to, not including, position end (both 1-based): the
    // entry with its opening "$" and without its closing one.
    QString mid(qsizetype pos, qsizetype end) const;

    // An entry text "$headword[phonetic]meaning" cut into its parts: the headword runs from
    // the second character to the first "[", the phonetic between the first "[" and the
    // first "]" (hasPhonetic is false when there is no "]"), the meaning after that "]".
    struct Parts
    {
        QString headword;
        QString phonetic;
        QString meaning;
        bool hasPhonetic = false;
    };
    static Parts split(const QString &entryText);

    // Appends headword + "[" + phonetic + "]" + meaning + "$". A text that does not end in
    // "$" (empty, or ending in a line break) first gets the "$" that opens the new entry.
    // An empty headword is not appended; the result says whether anything was.
    bool appendEntry(const QString &headword, const QString &phonetic, const QString &meaning);

    // Replaces length characters from position pos (1-based): an entry changed in place.
    void replace(qsizetype pos, qsizetype length, const QString &with);

    // Every entry whose whole text between its two "$" is exactly `old` (letter case
    // counts) becomes `with`. Entries are compared whole, so two neighbouring copies both
    // change and no text running across two entries is hit. Returns the entries changed.
    int replaceEntries(const QString &old, const QString &with);

private:
    // Waits for a load's decoded text and index when they are not there yet.
    void settle() const;
    // Ends the helper thread's work (a packing stops where it is): afterwards only the
    // calling thread touches the text.
    void stopHelper();
    // The text held unpacked is packed: at once when it is short, else behind.
    void packBehind();
    // On the helper thread: packs `text` and puts the packed form in place of the
    // unpacked one, unless stopped first.
    void pack(const QString &text);
    void buildIndex() const; // with m_holding locked

    // The text from `start` (0-based) up to the first "$" after it, and where that "$" is
    // (-1: none, the text runs to the end). The text is empty for one too long to keep.
    struct Entry
    {
        qsizetype start = -1;
        qsizetype closing = -1;
        QString text;
    };
    // The entry from `start`, decoded from the packed text or kept from an earlier read.
    const Entry &entryFrom(qsizetype start) const;
    // Forgets the decoded entries: every change of the text calls it.
    void forgetEntries() const;
    // The text and its index. The helper thread puts a load's text and index in place, and
    // later the packed text in place of the unpacked one, both with m_holding locked; every
    // read of the text locks it.
    mutable PackedText m_text;
    mutable HeadwordIndex m_index;
    mutable bool m_indexed = false;
    mutable std::mutex m_holding;
    mutable std::condition_variable m_decodedCondition;
    bool m_decoding = false; // a load's text not in place yet (with m_holding)
    std::thread m_helper;
    std::atomic<bool> m_stop{false};
    // A load whose text no one has asked for yet, and its file.
    mutable bool m_loadPending = false;
    QString m_loadingPath;
    // Decoded entries, replaced in turn; m_entryAt: the slot of each by its start. Read and
    // written only on the thread that uses the dictionary, as the packed text's own block.
    mutable std::vector<Entry> m_entries;
    mutable QHash<qsizetype, qsizetype> m_entryAt;
    mutable qsizetype m_nextEntry = 0;
    mutable Entry m_uncached; // the closing "$" of an entry too long to keep
};
