// A copy of the demo program folder (with its lesson sound) in a temporary directory and
// the main window started over it, its players on the null outputs.
#pragma once

#include "app/form1.h"
#include "data/settings_file.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "playback/playback.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class DemoFolderTest : public ::testing::Test
{
protected:
    static QString demoDir()
    {
        const QString dir = qEnvironmentVariable("QUORLEN_DEMO_DIR");
        return dir.isEmpty() ? QStringLiteral(QUORLEN_BINARY_DIR "/demo") : dir;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        home = m_dir.path();
        const QString demo = demoDir();
        ASSERT_TRUE(QFileInfo::exists(demo + QStringLiteral("/SETTING/SetFileDefault.dat")))
            << "the demo program folder is built by the demo_build test";
        QDirIterator it(demo, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = QDir(demo).relativeFilePath(source);
            if (relative.startsWith(QLatin1String(".sound-cache")))
                continue;
            const QString target = home + u'/' + relative;
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
        }
        QFile::remove(setFile());
        ASSERT_TRUE(QFile::copy(home + QStringLiteral("/SETTING/SetFileDefault.dat"), setFile()));
    }

    void TearDown() override
    {
        form.reset();
        ProgramFolder::setRoot(QString());
    }

    QString setFile() const { return home + QStringLiteral("/SETTING/SetFile.dat"); }

    // Changes the text of a lesson file of the copy (plain text, code page 936).
    void editLesson(const QString &book, int lesson, const std::function<void(QString &)> &change)
    {
        const QString path = QStringLiteral("%1/Book/%2/%3.dat").arg(home, book).arg(lesson);
        bool ok = false;
        QString text = FileIo::readText(path, &ok);
        ASSERT_TRUE(ok) << path.toStdString();
        change(text);
        ASSERT_TRUE(FileIo::writePlainText(path, text));
    }

    // The main window started over the folder; whatever the start-up began to play is
    // stopped, so each test starts its own play.
    Form1 &start()
    {
        form.reset();
        ProgramFolder::setRoot(home);
        form = std::make_unique<Form1>();
        form->Form_Load();
        Playback &play = form->playback();
        play.ReadTimer.setEnabled(false);
        play.VoicePause();
        return *form;
    }

    // The settings file as the next start reads it, after SetDat.
    SettingsText savedSettings() const { return SettingsText::read(setFile()); }

    // Runs the event loop until `done` holds or `ms` have passed; whether it held.
    static bool waitFor(const std::function<bool()> &done, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(5);
        }
        return true;
    }

    QTemporaryDir m_dir;
    QString home;
    std::unique_ptr<Form1> form;
};
