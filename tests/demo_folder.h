// The demo program folder as tests use it: where the build put it, and a copy of it into
// a test's own folder.
#pragma once

#include "data/lesson_file.h"
#include "data/sentence_record.h"
#include "platform/program_folder.h"
#include "words/new_word_mark.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace DemoFolder {

// The demo program folder the build made, or the one $QUORLEN_DEMO_DIR names.
inline QString dir()
{
    const QString dir = qEnvironmentVariable("QUORLEN_DEMO_DIR");
    return dir.isEmpty() ? QStringLiteral(QUORLEN_BINARY_DIR "/demo") : dir;
}

// How a copy treats the lesson sound: left out, linked (when it is only ever read), or
// copied (when the program may write beside it, as a download does).
enum class Sound { Skip, Link, Copy };

// Every file under `from` copied to `to` (replacing what is there), without the sound
// cache of the demo build; the lesson sound as `sound` says.
inline void copyTree(const QString &from, const QString &to, Sound sound = Sound::Skip)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if ((sound != Sound::Copy && relative.startsWith(QLatin1String("Sound/")))
            || relative.startsWith(QLatin1String(".sound-cache")))
            continue;
        const QString target = to + u'/' + relative;
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }
    const QString soundDir = from + QStringLiteral("/Sound");
    if (sound == Sound::Link && QFileInfo(soundDir).isDir() && !QFileInfo::exists(to + QStringLiteral("/Sound"))) {
        ASSERT_TRUE(QFile::link(soundDir, to + QStringLiteral("/Sound")));
    }
}

// A test's own program folder at `home`: a copy of the demo folder whose stored settings
// are the demo's defaults, made the program folder.
inline void makeHome(const QString &home, Sound sound = Sound::Skip)
{
    const QString demo = dir();
    ASSERT_TRUE(QFileInfo::exists(demo + QStringLiteral("/SETTING/SetFileDefault.dat")))
        << "the demo program folder is built by the demo_build test";
    copyTree(demo, home, sound);
    const QString setFile = home + QStringLiteral("/SETTING/SetFile.dat");
    QFile::remove(setFile);
    ASSERT_TRUE(QFile::copy(home + QStringLiteral("/SETTING/SetFileDefault.dat"), setFile));
    ProgramFolder::setRoot(home);
}

// A demo lesson record without the new-word and key-sentence marks the demo ships, for a
// test that sets marks of its own.
inline QString unmarkedRecord(const QString &record)
{
    return SentenceRecord::withoutKeyMark(QString(record).remove(NewWordMark::Mark));
}

// Lesson `lesson` of `book` in the program folder rewritten without those marks, in the
// plain form the demo ships.
inline void unmarkLesson(const QString &book, int lesson)
{
    const QString path = LessonFile::location(book, lesson).path();
    bool ok = false;
    QStringList records = LessonFile::split(LessonFile::read(path, &ok));
    ASSERT_TRUE(ok) << path.toStdString();
    for (QString &record : records)
        record = unmarkedRecord(record);
    ASSERT_TRUE(LessonFile::savePlain(path, LessonFile::join(records)));
}

} // namespace DemoFolder
