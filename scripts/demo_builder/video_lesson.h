// A video lesson of the demo: its sentences spoken as for a sound lesson, and one scene
// per sentence (its own colour, the English written on it) with grey pauses between,
// made by ffmpeg into an ASF file (WMV2 picture, 16-bit PCM sound) and checked by decoding
// it back.
#pragma once

#include "lesson_sound.h"

class VideoLesson
{
public:
    // The picture's rate: sentence times lie on whole frames.
    static constexpr int FramesPerSecond = 25;
    // The colour of the pauses.
    static constexpr unsigned PauseColour = 0x303030;
    // The scene colour of sentence i (from 0).
    static unsigned sceneColour(int i);

    VideoLesson(LessonSound &sound, const QString &cacheFolder);

    bool make(const QVector<SpokenSentence> &sentences, QByteArray *wmv, QVector<SentenceSpan> *spans, bool *reused,
              QString *error);

private:
    QString cacheKey(const QVector<SpokenSentence> &sentences) const;
    LessonSound &m_sound;
    QString m_cacheFolder;
};
