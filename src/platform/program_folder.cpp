// The program folder and the paths inside it: case-insensitive lookup and safe components.
#include "platform/program_folder.h"

#include "platform/read_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>

namespace {

QMutex rootMutex;
QString rootOverride;

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

QString folderMessage(const QString &path)
{
    return QStringLiteral("无法创建文件夹“%1”。").arg(QDir::toNativeSeparators(path));
}

// The entries of a folder, kept by the current opening.
QStringList listing(const QString &folder)
{
    if (std::optional<QStringList> kept = ReadCache::listing(folder))
        return *kept;
    ReadCache::countListing(folder);
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    ReadCache::keepListing(folder, entries);
    return entries;
}

} // namespace

namespace ProgramFolder {

QString root()
{
    QString dir;
    {
        QMutexLocker lock(&rootMutex);
        dir = rootOverride;
    }
    if (dir.isEmpty())
        dir = qEnvironmentVariable("QUORLEN_HOME");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    return QDir::cleanPath(QDir(dir).absolutePath());
}

void setRoot(const QString &root)
{
    QMutexLocker lock(&rootMutex);
    rootOverride = root;
}

bool isSafeComponent(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (isSeparator(c) || c.isNull())
            return false;
    }
    return true;
}

QString unsafeComponentMessage(const QString &name)
{
    QString shown = name;
    shown.replace(QChar(u'\0'), u' ');
    return QStringLiteral("名称“%1”不能用作文件名。").arg(shown);
}

QString path(QStringView fixed)
{
    return ProgramPath(fixed).path();
}

} // namespace ProgramFolder

ProgramPath::ProgramPath(QStringView fixed)
{
    this->fixed(fixed);
}

ProgramPath &ProgramPath::fixed(QStringView parts)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= parts.size(); ++i) {
        if (i < parts.size() && !isSeparator(parts[i]))
            continue;
        const QString part = parts.mid(start, i - start).toString();
        start = i + 1;
        if (part.isEmpty() || part == u".")
            continue;
        // Fixed parts come from the program itself, but they are held to the same rule.
        if (!ProgramFolder::isSafeComponent(part)) {
            if (m_error.isEmpty())
                m_error = ProgramFolder::unsafeComponentMessage(part);
            continue;
        }
        m_components.append(part);
    }
    return *this;
}

ProgramPath &ProgramPath::add(const QString &name, QStringView suffix)
{
    const bool suffixSafe = std::none_of(suffix.begin(), suffix.end(),
                                         [](QChar c) { return isSeparator(c) || c.isNull(); });
    const QString component = name + suffix.toString();
    if (!ProgramFolder::isSafeComponent(name) || !suffixSafe) {
        if (m_error.isEmpty())
            m_error = ProgramFolder::unsafeComponentMessage(component);
        return *this;
    }
    m_components.append(component);
    return *this;
}

ResolvedPath ProgramPath::find() const { return resolve(Create::Nothing); }
ResolvedPath ProgramPath::prepare() const { return resolve(Create::Parents); }
ResolvedPath ProgramPath::makeFolder() const { return resolve(Create::All); }

ResolvedPath ProgramPath::resolve(Create create) const
{
    if (!m_error.isEmpty())
        return {QString(), m_error};

    const QString root = ProgramFolder::root();
    QString current = root;
    QString parent = root;
    // Once a component is missing, the ones below it are missing too: no more listing.
    bool existing = QFileInfo(root).isDir();
    for (const QString &component : m_components) {
        QString name = component;
        if (existing && !QFileInfo::exists(current + u'/' + component)) {
            // One listing per component, only when the exact spelling is not there; within
            // an opening one listing per folder.
            const QStringList entries = listing(current);
            existing = false;
            for (const QString &entry : entries) {
                if (QString::compare(entry, component, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    existing = true;
                    break;
                }
            }
        }
        parent = current;
        current += u'/' + name;
    }

    if (create != Create::Nothing && !m_components.isEmpty()) {
        // The program folder itself is never created here: a path into a folder that does
        // not exist is an error, not a reason to make one somewhere else.
        if (!QFileInfo(root).isDir())
            return {QString(), folderMessage(root)};
        const QString folder = create == Create::All ? current : parent;
        if (QFileInfo(folder).isDir())
            return {current, QString()};
        const bool made = QDir().mkpath(folder);
        // Folders made (or half made) here are in their parents' listings now.
        ReadCache::madeFolders(folder);
        if (!made)
            return {QString(), folderMessage(folder)};
    }
    return {current, QString()};
}
