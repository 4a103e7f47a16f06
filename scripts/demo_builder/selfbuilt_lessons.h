// The demo's self-built lessons: typed sentence pairs in assets/demo/selfbuilt.txt, encoded
// by the program's sentence encoder as the add-sentence dialog encodes them.
#pragma once

#include "lesson_sound.h"

#include "selfbuilt/sentence_encoder.h"

#include <QString>
#include <QVector>

class WordDictionaryText;

struct SelfBuiltLesson
{
    int number = 0;
    QVector<SentenceEncoder::Texts> pairs;
    // When set, the lesson also gets a recording of its sentences (untimed records).
    std::optional<SpokenSentence> voice;
};

struct SelfBuiltBook
{
    QString title;
    QVector<SelfBuiltLesson> lessons;
};

// Reads the file (format in its header). False with a message naming the line on a fault.
bool loadSelfBuiltBook(const QString &path, SelfBuiltBook *book, QString *error);

// The lesson file's text: "*" and each pair's record followed by "*".
QString selfBuiltLessonText(const SelfBuiltLesson &lesson, const WordDictionaryText &dictionary,
                            const WordDictionaryText &phrases);
