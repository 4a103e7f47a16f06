// Lesson text loading: the lesson text, its wrong-word file and the notebook buffer as a
// lesson opening reads them.
#pragma once

#include <QString>

namespace LessonText {

// The text a new wrong-word file gets, and the notebook buffer of a missing notebook.
inline constexpr QStringView EmptyWrongWords = u"$";
inline constexpr QStringView EmptyNotebook = u"*";

// A lesson text as read from a file, cut so that it is empty or ends in "*": a text that
// ends in "*" stays whole; otherwise its last two characters (the line break an editor
// leaves after the final "*") are dropped. When even that does not end in "*" (a single
// "\n", a damaged ending), the text is cut after its last "*", so only an unclosed tail
// is lost; a text without any "*" holds no record and becomes empty.
QString closed(const QString &fileText);

// What one lesson opening reads.
struct Loaded {
    QString lessonData;  // closed lesson text after the token table (LessonData)
    QString lastData;    // closed lesson text before it (LastData)
    QString wrongWords;  // the lesson's wrong-word text
    bool lessonRead = false;     // false: the lesson file was missing or unreadable, read empty
    bool wrongWordsOk = false;   // false: the wrong-word file could not be read or created
};

// Reads lesson `lessonIndex` of `book`: the lesson file (either storage form) closed as
// above, the token table applied to it, and the wrong-word file (see openWrongWords).
// A lesson file that cannot be read gives an empty text, never another lesson's.
Loaded load(const QString &book, int lessonIndex);

// The text of a lesson's wrong-word file \Book\<book>\<n>.wro. A missing file is created
// holding "$" (plain text) and "$" is returned; when it cannot be created "$" is still
// returned, with *ok false. An existing file that cannot be read returns empty, *ok false.
QString openWrongWords(const QString &book, int lessonIndex, bool *ok = nullptr);

// The notebook buffer of notebook `noteBookIndex`: the text of \Book\我的笔记本\<n>.dat, or
// "*" when that file is missing (nothing is created). An existing notebook that cannot be
// read returns empty with *ok false, so a caller never saves a stale notebook over it.
QString notebookBuffer(int noteBookIndex, bool *ok = nullptr);

} // namespace LessonText
