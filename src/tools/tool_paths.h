// The authoring tools' files: the developer's drive folders under \SETTING\Tools\, lists
// that are written once and never replaced, appended reports and the lesson backups.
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

// The message for a list that is not written because its file exists.
QString refusedMessage(const QString &path);

// How a list or copy ended.
enum class Outcome { Written, Refused, Failed };

// Writes a new list file (plain code page 936, or RTF when `rtf`); a file that exists is
// left as it is (Refused). `message` receives what to tell the user on Refused or Failed.
Outcome writeNew(const ProgramPath &path, const QString &text, bool rtf, QString *message);

// Appends text to a plain code-page-936 file, made with `start` in front when it is new.
bool appendPlain(const ProgramPath &path, const QString &text, const QString &start, QString *error);

// Copies a file where none is yet; the destination's folders are made.
enum class Copy { Copied, Exists, NoSource, Failed };
Copy copyIfMissing(const ProgramPath &from, const ProgramPath &to);

// The open lesson's file copied once to its backup; an existing backup stays. False with
// `error` when the lesson file exists but could not be copied.
bool backupLesson(const QString &book, int lessonIndex, QString *error);

} // namespace ToolPaths
