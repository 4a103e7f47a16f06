// The authoring tools' files: the developer's drive folders under \SETTING\Tools\, lists
// that each run writes anew, appended reports and the lesson backups.
#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>

namespace ToolPaths {

// The tools are offered only when the program folder holds \SETTING\Tools\.
bool unlocked();

// A folder that stands for a developer's drive: "D:\Word" is drive(u'D').fixed(u"Word").
// "d:\1.dat" and "D:\1.dat" are one file; "D:" and "F:" are two folders.
ProgramPath drive(QChar letter);

// Where the open lesson's file is copied before a tool rewrites it:
// \SETTING\Tools\backup\<book>\<n>.dat.
ProgramPath backup(const QString &book, int lessonIndex);

// Writes a list file (plain code page 936, or RTF when `rtf`), replacing the one a run
// before wrote, so the list is always the last run's. False with `message` (what to tell
// the user) when it could not be written; the old file then stays whole.
bool writeList(const ProgramPath &path, const QString &text, bool rtf, QString *message);

// Appends text to a plain code-page-936 file, made with `start` in front when it is new.
bool appendPlain(const ProgramPath &path, const QString &text, const QString &start, QString *error);

// Copies a file where none is yet; the destination's folders are made.
enum class Copy { Copied, Exists, NoSource, Failed };
Copy copyIfMissing(const ProgramPath &from, const ProgramPath &to);
// Copies a file over the one there (found without regard to letter case); a copy that
// fails leaves the old file whole.
Copy copyOver(const ProgramPath &from, const ProgramPath &to);

// The open lesson's file copied once to its backup; an existing backup stays. False with
// `error` when the lesson file exists but could not be copied.
bool backupLesson(const QString &book, int lessonIndex, QString *error);

} // namespace ToolPaths
