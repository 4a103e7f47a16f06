// A lesson's sound: its sentences synthesised by espeak-ng, put one after another with a
// pause after each, encoded as MP3 by lame and checked by decoding it back with ffmpeg.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct SpokenSentence
{
    QString text;
    QString voice;
    int wordsPerMinute = 140;
    int pitch = 50;
};

// Where a sentence lies in the lesson sound, as the record's start and end fields
// (seconds with three decimals).
struct SentenceSpan
{
    QString start;
    QString end;
};

class LessonSound
{
public:
    // cacheFolder keeps finished lessons keyed by a hash of what was spoken and how, so that
    // a rebuild re-uses them; an empty folder disables the cache.
    explicit LessonSound(const QString &cacheFolder);

    // True when espeak-ng, lame and ffmpeg can be run; else a message naming the missing one.
    bool toolsReady(QString *error);

    // The MP3 of the lesson and the span of every sentence in it; *reused tells whether it
    // came from the cache.
    bool make(const QVector<SpokenSentence> &sentences, QByteArray *mp3, QVector<SentenceSpan> *spans,
              bool *reused, QString *error);

private:
    QString cacheKey(const QVector<SpokenSentence> &sentences) const;
    bool fromCache(const QString &key, QByteArray *mp3, QVector<SentenceSpan> *spans) const;
    void toCache(const QString &key, const QByteArray &mp3, const QVector<SentenceSpan> &spans) const;

    QString m_cacheFolder;
    QString m_toolVersions;
};
