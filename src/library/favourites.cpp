// The favourites file: its records, adding and removing them.
#include "library/favourites.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"

namespace Favourites {

namespace {

const QChar Star = u'*';

} // namespace

QString path()
{
    return ProgramFolder::path(u"\\SETTING\\lf.dll");
}

QString read(bool *ok)
{
    bool readOk = false;
    const QString text = FileIo::readText(path(), &readOk);
    if (ok)
        *ok = readOk;
    return readOk && !text.isEmpty() ? text : QString(Star);
}

bool write(const QString &text, QString *error)
{
    const ResolvedPath file = ProgramPath(u"\\SETTING\\lf.dll").prepare();
    if (!file.ok()) {
        if (error)
            *error = file.error;
        return false;
    }
    return FileIo::writeRtfText(file.path, text, error);
}

QStringList records(const QString &text)
{
    // One pass over the segments between the separators: a missing closing "*" or a
    // trailing line break ends the list instead of being searched for again.
    QStringList list;
    for (const QString &segment : text.split(Star)) {
        if (!segment.trimmed().isEmpty())
            list << segment;
    }
    return list;
}

QString join(const QStringList &records)
{
    QString text(Star);
    for (const QString &record : records)
        text += record + Star;
    return text;
}

QString shownEntry(const QString &record)
{
    const qsizetype hash = record.indexOf(u'#');
    return hash < 0 ? record : record.left(hash);
}

QString bookOf(const QString &entry)
{
    const qsizetype slash = entry.indexOf(u'/');
    return slash < 0 ? QString() : entry.left(slash);
}

QString lessonOf(const QString &entry)
{
    const qsizetype slash = entry.indexOf(u'/');
    return slash < 0 ? QString() : entry.mid(slash + 1);
}

QString record(const QString &book, const QString &lessonTitle, int node)
{
    return book + u'/' + lessonTitle + u'#' + QString::number(node);
}

bool contains(const QString &text, const QString &lessonTitle, int node)
{
    // The lesson title and the node, compared record by record, so a title that ends
    // another record's title is no match.
    const QString tail = u'/' + lessonTitle + u'#' + QString::number(node);
    for (const QString &stored : records(text)) {
        const qsizetype slash = stored.indexOf(u'/');
        if (slash >= 0 && stored.mid(slash) == tail)
            return true;
    }
    return false;
}

AddResult add(const QString &book, const QString &lessonTitle, int node, QString *error)
{
    const QString text = read();
    if (contains(text, lessonTitle, node))
        return AddResult::AlreadyPresent;
    QStringList list = records(text);
    list << record(book, lessonTitle, node);
    return write(join(list), error) ? AddResult::Added : AddResult::Failed;
}

bool remove(const QString &record, QString *text, QString *error)
{
    const QString now = read();
    QStringList list = records(now);
    list.removeAll(record);
    const QString changed = join(list);
    const bool written = write(changed, error);
    if (text)
        *text = written ? changed : now;
    return written;
}

} // namespace Favourites
