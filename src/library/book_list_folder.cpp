// The book list folder's names, for telling missing book lists at a glance.
#include "library/book_list_folder.h"

#include "platform/program_folder.h"
#include "platform/read_cache.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The path lookup takes a name in any case, so the names are ordered the same way.
bool lessIgnoringCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

BookListFolder::BookListFolder()
{
    const ResolvedPath folder = ProgramPath(u"\\SETTING\\BookList").find();
    if (!folder.ok())
        return;
    // The listing is the one the path lookup keeps for the opening, taken and counted
    // as it takes it, so that a later lookup in this folder lists it no more.
    if (std::optional<QStringList> kept = ReadCache::listing(folder.path)) {
        m_names = *kept;
    } else if (QFileInfo(folder.path).isDir()) {
        ReadCache::countListing(folder.path);
        m_names = QDir(folder.path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        ReadCache::keepListing(folder.path, m_names);
    }
    std::sort(m_names.begin(), m_names.end(), lessIgnoringCase);
}

bool BookListFolder::mayHold(const QString &book) const
{
    return std::binary_search(m_names.cbegin(), m_names.cend(), book + QStringLiteral(".dat"),
                              lessIgnoringCase);
}
