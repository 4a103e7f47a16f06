// The main window over a copy of the demo program folder, with the lesson-file helpers the
// dictation tests share.
#pragma once

#include "app/form1.h"
#include "data/lesson_file.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class DictationForm : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // With the lesson sound, so that no notice of a missing sound stands open.
        useDemo(DemoFolder::Sound::Link);
    }

    // The records of the open lesson's file as they are on disk now.
    QStringList lessonRecords()
    {
        bool ok = false;
        const QString text = LessonFile::read(LessonFile::location(m().LastBook, m().LastLessonIndex).path(), &ok);
        EXPECT_TRUE(ok);
        return LessonFile::split(text);
    }
    // Lesson `lesson` of the demo book with `edit` applied to each record (numbered from 1),
    // written before the window starts; make() has set the program folder.
    void editLesson(int lesson, const std::function<QString(int, const QString &)> &edit)
    {
        const QString path = LessonFile::location(QStringLiteral("日常口语入门"), lesson).path();
        bool ok = false;
        QStringList records = LessonFile::split(LessonFile::read(path, &ok));
        ASSERT_TRUE(ok);
        for (int i = 0; i < records.size(); ++i)
            records[i] = edit(i + 1, records.at(i));
        ASSERT_TRUE(LessonFile::save(path, LessonFile::join(records)));
    }
};
