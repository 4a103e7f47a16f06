// The word dictionary text (\SETTING\lib.dll) and its one look-up rule.
#pragma once

#include "words/headword_index.h"
#include "words/packed_text.h"

#include <QHash>
#include <QString>

#include <future>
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
// decode nothing the second time.
class WordDictionaryText
{
public:
    // Entries kept decoded, and the longest one kept (longer ones are read from the packed
    // text every time): a few hundred kilobytes at most.
    static constexpr qsizetype CachedEntries = 512;
    static constexpr qsizetype CachedEntryUnits = 256;

    WordDictionaryText() = default;
    explicit WordDictionaryText(const QString &text) : m_text(text) {}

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
    struct Loaded
    {
        PackedText text;
        HeadwordIndex index;
    };
    // Takes over what the helper thread made, waiting for it when it is still at work.
    void settle() const;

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
    mutable PackedText m_text;
    mutable HeadwordIndex m_index;
    mutable bool m_indexed = false;
    mutable std::future<Loaded> m_loading;
    QString m_loadingPath; // the file m_loading reads
    // Decoded entries, replaced in turn; m_entryAt: the slot of each by its start. Read and
    // written only on the thread that uses the dictionary, as the packed text's own block.
    mutable std::vector<Entry> m_entries;
    mutable QHash<qsizetype, qsizetype> m_entryAt;
    mutable qsizetype m_nextEntry = 0;
    mutable Entry m_uncached; // the closing "$" of an entry too long to keep
};
