// Study lists: creation from the book list, lookup by title, update in place, the day change.
#include "data/study_list.h"
#include "data/separator_text.h"

#include "data/book_list.h"
#include "data/record_fields.h"
#include "data/study_list_record.h"
#include "platform/file_io.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr QChar Star = u'*';

// Works on its own copy, so the caller's text keeps its line breaks. The breaks are dropped, not
// turned into blanks: a record wrapped over two lines joins up again without a gap.
QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}


} // namespace

StudyList StudyList::parse(const QString &text)
{
    StudyList list;
    // "*A#*B#*" splits into "", "A#", "B#" and "", which gives two records. An empty text and a
    // lone "*" yield only empty outer segments, so both give none.
    const QStringList segments = withoutLineBreaks(text).split(Star);
    // segments.front() stands before the first "*", segments.back() after the last one.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // An empty segment between two stars is kept, because records are addressed by position:
        // "*A**B*" gives A, an empty record and B, with B at index 2. Only empty outer segments
        // are dropped.
        const bool inside = i > 0 && i < segments.size() - 1;
        if (inside || !segments[i].isEmpty())
            list.m_records.append(segments[i]);
    }
    return list;
}

StudyList StudyList::fromBookList(const QString &bookListText)
{
    StudyList list;
    const QStringList titles = BookList::titles(bookListText);
    list.m_records.reserve(titles.size());
    for (const QString &title : titles)
        list.m_records.append(StudyListRecord::create(title));
    return list;
}

ProgramPath StudyList::location(const QString &book)
{
    ProgramPath path(u"\\setting\\studylist");
    path.add(book, u".dat");
    return path;
}

StudyList StudyList::read(const QString &path, bool *ok)
{
    bool read = false;
    const QString text = FileIo::readText(path, &read);
    if (ok)
        *ok = read;
    return read ? parse(text) : StudyList();
}

StudyList StudyList::load(const QString &book, bool *created)
{
    const ResolvedPath path = location(book).find();
    bool read = false;
    StudyList list;
    // isFile() also turns away a folder that bears the list's name.
    if (path.ok() && QFileInfo(path.path).isFile())
        list = StudyList::read(path.path, &read);
    // Reached both when there is no file and when the read failed, so *created is true in either
    // case.
    if (!read)
        list = fromBookList(BookList::read(book));
    if (created)
        *created = !read;
    return list;
}

bool StudyList::save(const QString &path, QString *error) const
{
    return FileIo::writeRtfText(path, toText(), error);
}

bool StudyList::saveForBook(const QString &book, QString *error) const
{
    // load() only looks the location up with find(); saving goes through prepare(), as the folder
    // may not exist yet.
    const ResolvedPath path = location(book).prepare();
    if (!path.ok()) {
        if (error)
            *error = path.error;
        return false;
    }
    return save(path.path, error);
}

QString StudyList::toText() const
{
    // The opening star is written even without records, so an empty list is saved as "*" and
    // parse() reads it back as empty.
    QString text(1, Star);
    for (const QString &r : m_records) {
        // The replacement goes into the output only; m_records keeps the record as it was set.
        text += SeparatorText::forStarList(r);
        text += Star;
    }
    return text;
}

int StudyList::find(const QString &title) const
{
    // The title gets the same replacements as at creation; without them a title holding "#" or a
    // line break would never match its own record.
    const QString key = StudyListRecord::titleKey(title);
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        const QString &r = m_records[i];
        const qsizetype hash = r.indexOf(RecordFields::Separator);
        // Compares the whole of field 1, not a prefix: "Unit 1" does not match "Unit 10#...". A
        // record without any "#" is compared in full.
        if (QStringView(r).left(hash < 0 ? r.size() : hash) == key)
            return int(i);
    }
    return -1;
}

QString StudyList::record(int i) const
{
    // The range check lets a caller pass the -1 of find() straight on: field() then works on an
    // empty record, and the two setters leave the list alone.
    return i >= 0 && i < m_records.size() ? m_records[i] : QString();
}

void StudyList::setRecord(int i, const QString &record)
{
    if (i >= 0 && i < m_records.size())
        m_records[i] = record;
}

QString StudyList::field(int i, int k) const
{
    return RecordFields::field(record(i), k);
}

void StudyList::setField(int i, int k, const QString &value)
{
    if (i >= 0 && i < m_records.size())
        m_records[i] = RecordFields::withField(m_records[i], k, value);
}

bool StudyList::clearReviewedToday()
{
    bool changed = false;
    for (QString &r : m_records) {
        QString cleared = StudyListRecord::withoutReviewedToday(r);
        // The comparison must come before the move, which gives up the content of cleared. Its
        // result is what lets the folder pass skip rewriting lists that carried no mark.
        if (cleared != r) {
            r = std::move(cleared);
            changed = true;
        }
    }
    return changed;
}

bool StudyList::clearReviewedTodayInAll(QStringList *failed)
{
    const ResolvedPath folder = ProgramPath(u"\\setting\\studylist").find();
    // A folder that cannot be found counts as done: the result is true and nothing is added to
    // *failed.
    return folder.ok() ? clearReviewedTodayInFolder(folder.path, failed) : true;
}

bool StudyList::clearReviewedTodayInFolder(const QString &folder, QStringList *failed)
{
    bool allDone = true;
    // Hidden files are listed too; subfolders are not entered. Sorting by name also fixes the
    // order of the paths in *failed.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        if (!file.fileName().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        StudyList list = read(file.filePath(), &ok);
        // ok still holds the read result when nothing changed, and takes the save result
        // otherwise, so the one test below covers both kinds of failure. A failed list does not
        // stop the loop.
        if (ok && list.clearReviewedToday())
            ok = list.save(file.filePath());
        if (!ok) {
            allDone = false;
            if (failed)
                failed->append(file.filePath());
        }
    }
    return allDone;
}
