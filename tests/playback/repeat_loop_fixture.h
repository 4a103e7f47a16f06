// A copy of the demo program folder (with its lesson sound) in a temporary directory and
// the main window started over it, its players on the null outputs.
#pragma once

#include "app/form1.h"
#include "data/settings_file.h"
#include "platform/file_io.h"
#include "playback/playback.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>

class DemoFolderTest : public DemoFormTest
{
protected:
    void SetUp() override { useDemo(DemoFolder::Sound::Copy); }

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
    Form1 &start() { return DemoFormTest::start({.quiet = true}); }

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
};
