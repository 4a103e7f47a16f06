// The program folder and the paths inside it.
//
// Paths are written as the program always wrote them, with "\" and in any letter case
// ("\SETTING\BookList\" and "\setting\booklist\" are one folder). A path is built from
// fixed parts (literals of the program) and data components (a book title, a word, a file
// name typed by the user); a data component that could reach outside its folder is refused
// before anything on disk is touched:
//
//     const ResolvedPath lesson = ProgramPath(u"\\Book").add(CurrentBook).add(QString::number(n), u".dat").find();
//     const ResolvedPath list = ProgramPath(u"\\setting\\studylist").add(CurrentBook, u".dat").prepare();
//     if (!list.ok()) ... list.error ...
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ProgramFolder {

// The program folder: $QUORLEN_HOME when set and not empty, else the folder of the
// executable; setRoot overrides both (tests and benchmarks), an empty root undoes that.
QString root();
void setRoot(const QString &root);

// True when a data component can name one entry of a folder: not empty, not "." or "..",
// and without "/", "\" or NUL.
bool isSafeComponent(const QString &name);

// The message for a refused component: 名称“…”不能用作文件名。
QString unsafeComponentMessage(const QString &name);

// The absolute path of a path made of fixed parts only (u"\\SETTING\\SetFile.dat"),
// existing components matched without regard to case; creates nothing.
QString path(QStringView fixed);

} // namespace ProgramFolder

// An absolute path inside the program folder, or the reason there is none.
struct ResolvedPath
{
    QString path;  // absolute, "/" separators; empty when refused
    QString error; // a message for the user (in Chinese); empty when all went well

    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// A path inside the program folder, built from fixed parts and data components.
class ProgramPath
{
public:
    ProgramPath() = default; // the program folder itself
    // Fixed parts: a literal of the program, "\" or "/" between components.
    explicit ProgramPath(QStringView fixed);

    // More fixed parts.
    ProgramPath &fixed(QStringView parts);
    // One data component (a title, a word, a file name with its extension), checked with
    // ProgramFolder::isSafeComponent; a fixed suffix (u".dat") may follow it in the same
    // component without being part of the check.
    ProgramPath &add(const QString &name, QStringView suffix = {});

    // For readers: each existing component matched on disk without regard to case (the
    // exact spelling first), missing ones kept as spelled; creates nothing.
    ResolvedPath find() const;
    // For writers of a file: as find(), and the missing folders above the last component
    // are created as spelled.
    ResolvedPath prepare() const;
    // For a folder: as find(), and every missing component is created as a folder.
    ResolvedPath makeFolder() const;

    // find().path: empty when refused, which every reader takes as a missing file.
    QString path() const { return find().path; }

private:
    enum class Create { Nothing, Parents, All };
    ResolvedPath resolve(Create create) const;

    QStringList m_components;
    QString m_error; // the first refused component's message
};
