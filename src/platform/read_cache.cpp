// The per-opening cache of file bytes and folder listings, and the tally of disk reads.
#include "platform/read_cache.h"

#include "platform/write_behind.h"

#include <QList>
#include <QMutex>

namespace ReadCache {

namespace {

struct KeptFile
{
    QByteArray bytes;
    std::optional<QString> text; // decoded from `bytes`
};

struct Cache
{
    int depth = 0;
    QHash<QString, KeptFile> files;
    QHash<QString, QStringList> listings;
};

// Each thread has its own openings: a reader on another thread never sees them.
thread_local Cache cache;

// What the opening keeps under `key` in one of its maps, if anything.
template <typename Value>
std::optional<Value> kept(const QHash<QString, Value> &map, const QString &key)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return std::nullopt;
    return *it;
}

QMutex tallyMutex;
QList<Tally *> tallies; // the live tallies, each counting from its own start

QString key(const QString &path)
{
    return path.toCaseFolded();
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QString() : path.left(slash);
}

// Every kept entry whose key is `path` in any letter case goes: one file may be reached
// by spellings that differ in case.
template<typename Map>
void dropAnyCase(Map &map, const QString &path)
{
    const QString folded = key(path);
    for (auto it = map.begin(); it != map.end();) {
        if (key(it.key()) == folded)
            it = map.erase(it);
        else
            ++it;
    }
}

int counted(const QHash<QString, int> &counts, const QString &path)
{
    QMutexLocker lock(&tallyMutex);
    return counts.value(key(path));
}

} // namespace

Opening::Opening()
{
    ++cache.depth;
}

Opening::~Opening()
{
    if (cache.depth == 1)
        WriteBehind::settle();
    if (--cache.depth == 0) {
        cache.files.clear();
        cache.listings.clear();
    }
}

namespace {

const KeptFile *keptFile(const QString &path)
{
    const auto it = cache.files.constFind(path);
    return it == cache.files.cend() ? nullptr : &*it;
}

} // namespace

std::optional<QByteArray> file(const QString &path)
{
    if (const KeptFile *kept = keptFile(path))
        return kept->bytes;
    return std::nullopt;
}

void keepFile(const QString &path, const QByteArray &bytes)
{
    if (cache.depth > 0)
        cache.files.insert(path, KeptFile{bytes, std::nullopt});
}

std::optional<QString> text(const QString &path)
{
    if (const KeptFile *kept = keptFile(path))
        return kept->text;
    return std::nullopt;
}

void keepText(const QString &path, const QString &text)
{
    const auto it = cache.files.find(path);
    if (it != cache.files.end())
        it->text = text;
}

std::optional<QStringList> listing(const QString &folder)
{
    return kept(cache.listings, folder);
}

void keepListing(const QString &folder, const QStringList &entries)
{
    if (cache.depth > 0)
        cache.listings.insert(folder, entries);
}

bool inOpening()
{
    return cache.depth > 0;
}

void rewritten(const QString &path)
{
    if (cache.depth > 0)
        dropAnyCase(cache.files, path);
}

void written(const QString &path)
{
    if (cache.depth == 0)
        return;
    dropAnyCase(cache.files, path);
    dropAnyCase(cache.listings, folderOf(path));
}

void madeFolders(const QString &folder)
{
    if (cache.depth == 0)
        return;
    for (QString above = folder; !above.isEmpty(); above = folderOf(above))
        dropAnyCase(cache.listings, above);
}

Tally::Tally()
{
    QMutexLocker lock(&tallyMutex);
    tallies.append(this);
}

Tally::~Tally()
{
    QMutexLocker lock(&tallyMutex);
    tallies.removeOne(this);
}

int Tally::reads(const QString &path) const
{
    return counted(m_reads, path);
}

int Tally::listings(const QString &folder) const
{
    return counted(m_listings, folder);
}

void countRead(const QString &path)
{
    QMutexLocker lock(&tallyMutex);
    for (Tally *tally : std::as_const(tallies))
        ++tally->m_reads[key(path)];
}

void countListing(const QString &folder)
{
    WriteBehind::settle();
    QMutexLocker lock(&tallyMutex);
    for (Tally *tally : std::as_const(tallies))
        ++tally->m_listings[key(folder)];
}

} // namespace ReadCache
