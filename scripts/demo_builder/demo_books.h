// The demo library's sources: one UTF-8 text file per book in assets/demo/books/.
#pragma once

#include <QString>
#include <QVector>

struct DemoVoice
{
    QString code;   // the speaker code used on sentence lines
    QString voice;  // an espeak-ng voice name, with a variant after "+"
    int wordsPerMinute = 140;
    int pitch = 50;
};

// A word written in brackets: where it starts in the spoken English, and the word.
struct DemoNewWord
{
    qsizetype at = 0;
    QString word;
};

struct DemoSentence
{
    QString speaker;
    QString english; // as spoken: the brackets of new words taken out
    QString chinese;
    QVector<DemoNewWord> newWords;
    bool key = false; // a key sentence
    QString where;    // file:line, for messages
    int courseware = 0; // "flash": 1, the record's courseware mark "}"; "flash-end": 2, "}}"
};

struct DemoLesson
{
    QString title;
    QVector<DemoSentence> sentences;
};

struct DemoBook
{
    QString title;
    QString sourcePath;
    QVector<DemoVoice> voices;
    QVector<DemoLesson> lessons;

    const DemoVoice *voice(const QString &code) const;
};

// Reads every *.txt file of the folder (in file-name order). Lines:
//   book: <title>
//   voice: <code> <espeak voice> <words per minute> <pitch 0-99>
//   lesson: <title>
//   <code> | <English> | <Chinese> [| key] [flash|flash-end]
// A word of the English written in brackets ("a warm [coat]") is a new word of the lesson;
// "| key" after the Chinese makes the sentence a key sentence. Every lesson has at least one
// of each, so that word study and the key-sentence view have something to show on a first
// run. "#" starts a comment line. Titles and texts are checked against the separators of
// the program's files, lesson titles also against each other (a study-list record is found
// by its title).
bool loadDemoBooks(const QString &folder, QVector<DemoBook> *books, QString *error);
