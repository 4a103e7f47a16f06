// Whether a file's text is one of the program's separator formats at all, and the messages
// that name a file that could not be read.
#pragma once

#include <QString>

namespace FileProblems {

// True when a record text (a lesson or a study list: `separator` first and last, records
// between) cannot be this program's: it does not start and end with the separator once
// line breaks at its end are dropped, or it holds control characters or undecodable bytes
// (binary data). The empty text is a missing file, not a damaged one.
bool isDamagedRecordText(const QString &text, QChar separator = u'*');

// True when a text holds control characters or undecodable bytes.
bool hasBinaryJunk(const QString &text);

// One line of the start-up message for each kind of file.
QString settingsMessage();
QString lessonMessage(const QString &book, int lesson);
QString studyListMessage(const QString &book);
QString catalogueMessage();

} // namespace FileProblems
