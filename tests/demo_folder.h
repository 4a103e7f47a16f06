// The demo program folder as tests use it: where the build put it, and a copy of it into
// a test's own folder.
#pragma once

#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace DemoFolder {

// How a copy treats the lesson sound: left out, or linked (it is only ever read).
enum class Sound { Skip, Link };

// Every file under `from` copied to `to` (replacing what is there), without the sound
// cache of the demo build; the lesson sound as `sound` says.
inline void copyTree(const QString &from, const QString &to, Sound sound = Sound::Skip)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative.startsWith(QLatin1String("Sound/")) || relative.startsWith(QLatin1String(".sound-cache")))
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

// A test's own program folder at `home`: a copy of the demo folder at `demo` whose
// stored settings are the demo's defaults, made the program folder.
inline void makeHome(const QString &demo, const QString &home, Sound sound = Sound::Skip)
{
    ASSERT_TRUE(QFileInfo::exists(demo + QStringLiteral("/SETTING/SetFileDefault.dat")))
        << "the demo program folder is built by the demo_build test";
    copyTree(demo, home, sound);
    const QString setFile = home + QStringLiteral("/SETTING/SetFile.dat");
    QFile::remove(setFile);
    ASSERT_TRUE(QFile::copy(home + QStringLiteral("/SETTING/SetFileDefault.dat"), setFile));
    ProgramFolder::setRoot(home);
}

} // namespace DemoFolder
