// What one opening (the start-up, the opening of a lesson) has read already: the bytes of
// each file read whole (and the text decoded from them) and the listing of each folder
// the case-insensitive path lookup went through. While a ReadCache::Opening is alive on a
// thread, a file is read from disk and a folder listed once; what the program writes
// (FileIo's writes, the folders the path lookup makes, downloads) is dropped from the
// cache, so the next lookup or read sees it. Outside an opening nothing is kept: every
// read goes to the disk as before.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace ReadCache {

// One opening; openings nest (an inner one shares the outer one's cache), and the cache
// goes with the outermost one, which first waits for the writes it handed to WriteBehind.
class Opening
{
public:
    Opening();
    ~Opening();
    Opening(const Opening &) = delete;
    Opening &operator=(const Opening &) = delete;
};

// Whether an opening is alive on this thread.
bool inOpening();

// The bytes of `path` kept by the opening, if any.
std::optional<QByteArray> file(const QString &path);
// Keeps the bytes read from `path` (only within an opening); a text kept for the bytes
// before goes with them.
void keepFile(const QString &path, const QByteArray &bytes);

// The text decoded from the bytes kept for `path`, if the opening has decoded them: a
// lesson file is read by several steps of one opening, and decoding it (its rich text
// parsed) costs more than reading it.
std::optional<QString> text(const QString &path);
// Keeps the text decoded from the bytes kept for `path`; nothing when no bytes are kept.
void keepText(const QString &path, const QString &text);

// The listing of `folder` kept by the opening, if any.
std::optional<QStringList> listing(const QString &folder);
// Keeps the listing of `folder` (only within an opening).
void keepListing(const QString &folder, const QStringList &entries);

// The program wrote, replaced or removed the file at `path`: its bytes and its folder's
// listing are read again.
void written(const QString &path);
// The program replaced the file at `path` under the same name: its bytes are read again,
// its folder's listing stands.
void rewritten(const QString &path);
// The program made the folders down to `folder`: the listings of it and of the folders
// above it are read again.
void madeFolders(const QString &folder);

// Counts what reached the disk while it is alive (on any thread): whole-file reads
// by path, folder listings of the path lookup by folder. For tests and measurements.
class Tally
{
public:
    Tally();
    ~Tally();
    Tally(const Tally &) = delete;
    Tally &operator=(const Tally &) = delete;

    // Reads of the file at `path`, listings of `folder`; the path is compared without
    // regard to case, as the program folder's paths are.
    int reads(const QString &path) const;
    int listings(const QString &folder) const;

private:
    friend void countRead(const QString &path);
    friend void countListing(const QString &folder);
    QHash<QString, int> m_reads;    // keys folded to lower case
    QHash<QString, int> m_listings;
};

// Called by the readers: a file read from disk, a folder listed. A folder is listed once
// the replacements handed to WriteBehind have landed, so it shows none of their
// temporary names.
void countRead(const QString &path);
void countListing(const QString &folder);

} // namespace ReadCache
