// The main window over a test's own program folder in a temporary directory: an empty
// folder or a copy of the demo program folder, the window made or started when the test
// wants it.
#pragma once

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/program_folder.h"
#include "playback/playback.h"

#include "demo_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// How DemoFormTest::start leaves the window: shown or not, and whether what the start-up
// began to play (the sentence-end watch and the lesson sound) is stopped, so that each test
// starts its own play.
struct DemoFormStart
{
    bool show = false;
    bool quiet = false;
};

class DemoFormTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    void TearDown() override
    {
        form.reset();
        ProgramFolder::setRoot(QString());
    }

    // The folder made a copy of the demo program folder with the demo's default settings
    // as its settings file, and the program folder.
    void useDemo(DemoFolder::Sound sound = DemoFolder::Sound::Skip)
    {
        ASSERT_TRUE(m_dir.isValid());
        DemoFolder::makeHome(home, sound);
    }

    // A new main window over the folder, not started; the one before is closed first.
    Form1 &make()
    {
        form.reset();
        ProgramFolder::setRoot(home);
        form = std::make_unique<Form1>();
        return *form;
    }

    // A new main window started over the folder as the program starts it.
    Form1 &start(DemoFormStart how = {})
    {
        make().Form_Load();
        if (how.show)
            form->show();
        if (how.quiet) {
            form->playback().ReadTimer.setEnabled(false);
            form->playback().VoicePause();
        }
        return *form;
    }

    // Lesson 1 of `book` opened at sentence 1 in `mode`, entered as its tab does, with the
    // sentence-end watch and the lesson sound stopped so the test drives every step itself.
    void openQuietly(StudyMode mode, const QString &book)
    {
        form->setMode(mode);
        form->form2().modeSwitch().ModeSelect();
        form->CurrentBook = book;
        form->LessonIndex = 1;
        form->SavedSen = 1;
        form->lesson().msx();
        form->playback().ReadTimer.setEnabled(false);
        form->playback().VoicePause();
    }

    Form1 &m() { return *form; }
    QString setFile() const { return home + QStringLiteral("/SETTING/SetFile.dat"); }

    // `bytes` written as the file at `relative` in the folder, its folders made.
    void writeFile(const QString &relative, const QByteArray &bytes)
    {
        const QString path = home + u'/' + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
    QString home = m_dir.path(); // a test may move to another folder
    std::unique_ptr<Form1> form;
};
