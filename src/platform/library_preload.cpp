// LibraryPreload: a shared library's dependencies loaded one by one, the deepest first.
#include "platform/library_preload.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dlfcn.h>
#include <elf.h>
#include <gnu/libc-version.h>
#include <link.h>

#include <cstring>

namespace LibraryPreload {

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Dyn = ElfW(Dyn);

// Reads `length` bytes at `offset`; the file is read, not mapped: mapping and unmapping
// it would make the kernel flush the address translations of every thread of the program.
QByteArray readAt(QFile &file, quint64 offset, quint64 length)
{
    if (offset > quint64(file.size()) || length > quint64(file.size()) - offset || !file.seek(qint64(offset)))
        return {};
    QByteArray bytes = file.read(qint64(length));
    return quint64(bytes.size()) == length ? bytes : QByteArray();
}

template <typename T>
QList<T> readArray(QFile &file, quint64 offset, quint64 count)
{
    const QByteArray bytes = readAt(file, offset, count * sizeof(T));
    QList<T> items(bytes.size() / qsizetype(sizeof(T)));
    if (!items.isEmpty())
        std::memcpy(items.data(), bytes.constData(), size_t(items.size()) * sizeof(T));
    return items;
}

// The file offset of a virtual address inside one of the file's loaded segments.
bool fileOffset(const QList<Phdr> &segments, quint64 address, quint64 *offset)
{
    for (const Phdr &p : segments) {
        if (p.p_type == PT_LOAD && address >= p.p_vaddr && address - p.p_vaddr < p.p_filesz) {
            *offset = address - p.p_vaddr + p.p_offset;
            return true;
        }
    }
    return false;
}

QByteArray stringAt(const QByteArray &table, quint64 index)
{
    if (index >= quint64(table.size()))
        return {};
    const char *start = table.constData() + index;
    return QByteArray(start, qstrnlen(start, size_t(quint64(table.size()) - index)));
}

bool readFile(QFile &file, Needs *needs)
{
    const QList<Ehdr> headers = readArray<Ehdr>(file, 0, 1);
    if (headers.isEmpty())
        return false;
    const Ehdr &header = headers.first();
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32) || header.e_type != ET_DYN
        || header.e_phentsize != sizeof(Phdr))
        return false;
    const QList<Phdr> segments = readArray<Phdr>(file, header.e_phoff, header.e_phnum);
    if (segments.size() != header.e_phnum)
        return false;
    QList<Dyn> entries;
    for (const Phdr &segment : segments)
        if (segment.p_type == PT_DYNAMIC)
            entries = readArray<Dyn>(file, segment.p_offset, segment.p_filesz / sizeof(Dyn));
    quint64 tableAddress = 0, tableSize = 0;
    for (const Dyn &entry : std::as_const(entries)) {
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_STRTAB)
            tableAddress = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_STRSZ)
            tableSize = entry.d_un.d_val;
    }
    quint64 tableOffset = 0;
    if (tableSize == 0 || !fileOffset(segments, tableAddress, &tableOffset))
        return false;
    const QByteArray table = readAt(file, tableOffset, tableSize);
    if (table.isEmpty())
        return false;
    for (const Dyn &entry : std::as_const(entries)) {
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_NEEDED)
            needs->needed.append(stringAt(table, entry.d_un.d_val));
        else if ((entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH)
                 && !stringAt(table, entry.d_un.d_val).isEmpty())
            needs->ownSearchPath = true;
    }
    needs->needed.removeAll(QByteArray());
    return true;
}

// The folders the system's libraries lie in: libc's own, then the usual ones.
const QList<QString> &systemFolders()
{
    static const QList<QString> folders = [] {
        QList<QString> list;
        Dl_info info;
        if (dladdr(reinterpret_cast<void *>(&gnu_get_libc_version), &info) && info.dli_fname)
            list.append(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath());
        for (const QString &folder : {QStringLiteral("/usr/lib"), QStringLiteral("/lib")})
            if (!list.contains(folder))
                list.append(folder);
        return list;
    }();
    return folders;
}

class Walk
{
public:
    int loaded = 0;

    // Loads what `name` needs and then `name`, unless it is loaded already.
    void visit(const QByteArray &name)
    {
        if (m_seen.contains(name) || name.contains('/'))
            return;
        m_seen.insert(name);
        if (void *handle = dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD)) {
            dlclose(handle); // loaded already, with everything it needs
            return;
        }
        Needs needs;
        if (!readSystemLibrary(name, &needs))
            return; // left for the loading of the library that needs it
        // A library with a search path of its own has its dependencies looked for there
        // first: they are left for its own loading, which looks where it says.
        if (!needs.ownSearchPath)
            for (const QByteArray &dependency : std::as_const(needs.needed))
                visit(dependency);
        if (dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL))
            ++loaded; // kept open: a loaded library is never unloaded
    }

    static bool read(const QString &path, Needs *needs)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && readFile(file, needs);
    }

    // Reads the file of the system library `name`, in the first system folder holding it.
    static bool readSystemLibrary(const QByteArray &name, Needs *needs)
    {
        const QString fileName = QFile::decodeName(name);
        for (const QString &folder : systemFolders()) {
            const QString path = folder + u'/' + fileName;
            if (QFileInfo(path).isFile())
                return read(path, needs);
        }
        return false;
    }

private:
    QSet<QByteArray> m_seen;
};

} // namespace

bool readNeeds(const QString &path, Needs *needs)
{
    *needs = {};
    return Walk::read(path, needs);
}

int loadDependencies(const QByteArray &soname)
{
    // The library itself is left to its caller, who loads it with the flags it wants.
    if (void *handle = dlopen(soname.constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD)) {
        dlclose(handle);
        return 0;
    }
    Needs needs;
    if (!Walk::readSystemLibrary(soname, &needs) || needs.ownSearchPath)
        return 0;
    Walk walk;
    for (const QByteArray &dependency : std::as_const(needs.needed))
        walk.visit(dependency);
    return walk.loaded;
}

} // namespace LibraryPreload
