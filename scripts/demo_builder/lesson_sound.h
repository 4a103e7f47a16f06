// A lesson's sound: its sentences synthesised by espeak-ng, put one after another with a
// pause after each, encoded as MP3 by lame and checked by decoding it back with ffmpeg.
#pragma once

#include "platform/wave_pcm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

// Runs a tool to its end; false with a message when it cannot start, times out or fails.
bool runTool(const QString &program, const QStringList &args, QByteArray *out, QString *error,
             int timeoutMs = 120000);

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

    // The lesson's PCM and the sample span of every sentence: the sentences one after
    // another with a pause after each; with a grid above 1 every start and end lies on a
    // multiple of it (a video frame), the pauses grown to get there.
    bool speak(const QVector<SpokenSentence> &sentences, int grid, PcmMono *lesson,
               QVector<std::pair<qint64, qint64>> *sampleSpans, QString *error);

    // The tools' versions, part of every cache key (after toolsReady).
    QString toolVersions() const { return m_toolVersions; }

private:
    QString cacheKey(const QVector<SpokenSentence> &sentences) const;
    bool fromCache(const QString &key, QByteArray *mp3, QVector<SentenceSpan> *spans) const;
    void toCache(const QString &key, const QByteArray &mp3, const QVector<SentenceSpan> &spans) const;

    QString m_cacheFolder;
    QString m_toolVersions;
};
