// SpeechVoice: one speaking voice of a voice host: speak, pause, voice and rate, and the
// running state that the host polls.
//
// Text goes to the synthesis thread (VoiceSynth); its sound goes, as it is made, into one
// GStreamer pipeline of this voice (appsrc to the program's sound output), kept open for
// the voice's life. Requests queue behind each other; the voice is speaking from a
// request until the last queued sound has been played.
#pragma once

#include "platform/media_engine.h"
#include "platform/voice_synth.h"

#include <QString>
#include <QStringList>

#include <memory>

class SpeechVoice
{
public:
    enum class RunningState { Paused = 0, Done = 1, Speaking = 2 };

    // The voice list has the voices of one language first; the first of them speaks
    // until another is chosen. sink: a GStreamer sink description, empty for the desktop's.
    explicit SpeechVoice(bool mandarinFirst, const QString &sink = MediaOutputs::defaults().gstAudio);
    ~SpeechVoice();
    SpeechVoice(const SpeechVoice &) = delete;
    SpeechVoice &operator=(const SpeechVoice &) = delete;

    // Whether anything can speak: a voice is installed and the sound output was made.
    bool available() const;
    QStringList voiceNames() const;

    // The voice at a position of the list; false (and the language's first voice) when
    // the position names none.
    bool setVoice(int index);
    int voiceIndex() const { return m_voice; }
    // The rate, -10 to 10; any other value is refused and the rate stays.
    bool setRate(int rate);
    int rate() const { return m_rate; }

    // Queues the text behind what is being said; returns at once.
    void speak(const QString &text);
    // Holds the sound where it is; a cut-off or the next speak goes on from there.
    void pause();
    // Ends the reading and drops every queued request.
    void cutOff();
    RunningState runningState() const;

    // Milliseconds from the last request made while the voice was silent to its first
    // sound reaching the output; -1 before any.
    double firstSoundDelayMs() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::vector<VoiceId> m_voices;
    int m_voice = 0;
    int m_rate = 0;
};
