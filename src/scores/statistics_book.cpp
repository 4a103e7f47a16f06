// A book for the statistics: the joined lessons and the statistics cache.
#include "scores/statistics_book.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace StatisticsBook {

QString join(const QString &book, int lessonCount)
{
    // The text starts with "*" even when no lesson can be read; such a text holds no record and
    // counts as zero sentences.
    QString joined = QStringLiteral("*");
    for (int i = 1; i <= lessonCount; ++i) {
        const QString path = ProgramPath(u"\\Book").add(book).add(QString::number(i), u".dat").path();
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        bool ok = false;
        const QString text = FileIo::readText(path, &ok);
        // The "*" that closes the text so far also opens the next lesson's first record, so the
        // lesson's own leading "*" is dropped. Files "*a*b*" and "*c*" join to "*a*b*c*"; keeping
        // both stars would add an empty record and one sentence too many.
        if (ok && !text.isEmpty())
            joined += QStringView(text).mid(1);
    }
    return joined;
}

QString cachePath(const QString &book)
{
    return ProgramPath(u"\\Book").add(book).fixed(u"Book.txt").path();
}

bool cacheExists(const QString &book)
{
    const QString path = cachePath(book);
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString cacheText(const StatisticsFigures &figures)
{
    QString text;
    // The last figure gets its "\" as well; parseCache relies on that to tell a whole cache from
    // one cut short.
    for (const QString &value : figures.values)
        text += value + u'\\';
    return text;
}

std::optional<StatisticsFigures> parseCache(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?%?$"));
    const QList<QStringView> pieces = QStringView(text).split(u'\\');
    // Twenty "\" split the text into twenty-one pieces, so exactly twenty pieces means the last
    // separator is absent. Text after the twentieth "\" is ignored.
    if (pieces.size() <= StatisticsFigures::Count)
        return std::nullopt;
    StatisticsFigures figures;
    for (int i = 0; i < StatisticsFigures::Count; ++i) {
        figures.values[size_t(i)] = pieces[i].toString();
        // "12", "8.3" and "28%" pass; an empty piece or a sign fails, and one bad figure rejects
        // the whole cache.
        if (!number.match(figures.values[size_t(i)]).hasMatch())
            return std::nullopt;
    }
    return figures;
}

std::optional<StatisticsFigures> readCache(const QString &book)
{
    if (!cacheExists(book))
        return std::nullopt;
    bool ok = false;
    const QString text = FileIo::readText(cachePath(book), &ok);
    return ok ? parseCache(text) : std::nullopt;
}

bool writeCache(const QString &book, const StatisticsFigures &figures, QString *error)
{
    // The cache lives beside the lessons: a book without its folder gets none.
    const ResolvedPath path = ProgramPath(u"\\Book").add(book).fixed(u"Book.txt").find();
    // path.ok() is tested first because path.path is only worth inspecting once the title
    // resolved; the message below makes the same distinction.
    if (!path.ok() || !QFileInfo(QFileInfo(path.path).path()).isDir()) {
        if (error)
            *error = path.ok() ? QStringLiteral("课本文件夹不存在。") : path.error;
        return false;
    }
    return FileIo::writePlainText(path.path, cacheText(figures), error);
}

void removeCache(const QString &book)
{
    if (cacheExists(book))
        QFile::remove(cachePath(book));
}

} // namespace StatisticsBook
