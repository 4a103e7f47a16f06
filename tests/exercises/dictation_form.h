// The main window over a copy of the demo program folder, with the lesson-file helpers the
// dictation tests share; on one offscreen screen of 144 dots per inch when the test program
// is built with QUORLEN_SCREEN_144DPI.
#pragma once

#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"

#include "demo_form.h"
#include "panel_messages.h"
#ifdef QUORLEN_SCREEN_144DPI
#include "screen_144dpi.h"
#endif

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <span>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A word token of a demo lesson to be marked new: its sentence (from 1), its index among the
// record's "^" tokens, and its headword as the lesson file holds it.
struct MarkedWord
{
    int sentence;
    int token;
    const char *word;
};

class DictationForm : public DemoFormTest
{
protected:
    void SetUp() override
    {
#ifdef QUORLEN_SCREEN_144DPI
        ASSERT_TRUE(screenAt144dpi());
#endif
        DemoFormTest::SetUp();
        // With the lesson sound, so that no notice of a missing sound stands open.
        useDemo(DemoFolder::Sound::Link);
    }
    // The copy of the demo folder with lesson 1 of the demo book stripped of the marks the
    // demo ships, so that the marks a test sets are the lesson's only ones.
    void useDemo(DemoFolder::Sound sound)
    {
        ASSERT_NO_FATAL_FAILURE(DemoFormTest::useDemo(sound));
        ASSERT_NO_FATAL_FAILURE(DemoFolder::unmarkLesson(QStringLiteral("日常口语入门"), 1));
    }
    void TearDown() override
    {
        closeBoxes();
        DemoFormTest::TearDown();
    }

    // The texts of the message boxes on screen, which are closed.
    static QStringList closeBoxes()
    {
        const QStringList texts = openMessages();
        closeMessages();
        return texts;
    }

    // Record n of a lesson with the new-word mark "◆" set on the tokens of `words` that
    // stand in it.
    static QString withNewWords(int n, const QString &record, std::span<const MarkedWord> words)
    {
        QStringList tokens = RecordFields::field(record, SentenceRecord::English).split(u'^');
        for (const MarkedWord &w : words)
            if (w.sentence == n) {
                QStringList fields = tokens.value(w.token).split(u'$');
                EXPECT_EQ(fields.value(1), QString::fromUtf8(w.word)) << "sentence " << n << ", token " << w.token;
                if (fields.size() < 3)
                    continue;
                fields[2] = QStringLiteral("◆");
                tokens[w.token] = fields.join(u'$');
            }
        return RecordFields::withField(record, SentenceRecord::English, tokens.join(u'^'));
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
