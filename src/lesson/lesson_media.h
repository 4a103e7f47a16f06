// LessonMedia: which sound or video file belongs to a lesson, by the kind of its book.
#pragma once

#include "platform/program_folder.h"

#include <QString>

namespace LessonMedia {

// Kinds of book, tested in this order on the title; the first that matches decides.
enum class Kind {
    VideoSeries, // a television series: .wmv, one file per three lessons
    VideoBook,   // a video course or a film: .wmv
    Mixed,       // the phrase book whose even lessons below 297 are videos
    Notebook,    // each note opens the media of its source lesson
    AudioSeries, // the series' sound track: .mp3, one file per three lessons
    Other,       // .mp3 per lesson
};

Kind kindOf(const QString &book, const QString &movieName);

// File number of a lesson of a series kept three lessons to a file: lessons 1 to 3 are
// file 1, 4 to 6 file 2, and so on.
int seriesFileNumber(int lessonIndex);

// The video-book test of the window set-up: the fixed titles, the series' season books,
// the film list and the mixed book's even lessons below 297.
bool isVideoLesson(const QString &book, int lessonIndex, const QString &movieName);

struct Media
{
    Kind kind = Kind::Other;
    QString fileName; // "<n>.mp3" or "<n>.wmv"; empty for the notebook
    bool isVideo() const { return fileName.endsWith(QStringLiteral(".wmv")); }
};

// The media file of lesson `lessonIndex` (from 1) of a book.
Media mediaOf(const QString &book, int lessonIndex, const QString &movieName);

// \Sound\<book>\<fileName> under the program folder.
ProgramPath location(const QString &book, const QString &fileName);

// True when a missing sound file of this lesson is fetched by the download window:
// ordinary sound books (never self-built ones) and, from lesson 2 on, the audio series.
bool downloadsMissingSound(const QString &book, int lessonIndex, const QString &movieName);

} // namespace LessonMedia
