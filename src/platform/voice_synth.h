// VoiceSynth: the speech voices of flite and espeak-ng and their one synthesis thread.
//
// Both engines keep process-wide state (espeak-ng is one instance for the process), so
// every call into them runs on one thread of ours, in request order. A request hands its
// sound over in chunks as it is made, so a long text starts playing before it has been
// synthesised whole; the chunk receiver may stop it at any chunk.
#pragma once

#include "platform/wave_pcm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct VoiceId
{
    enum class Engine { Flite, Espeak };
    Engine engine = Engine::Flite;
    QByteArray name;     // the flite voice, or espeak-ng's voice file name
    QString description; // what the voice lists show
    bool mandarin = false;
};

class VoiceSynth
{
public:
    static VoiceSynth &instance();
    ~VoiceSynth();

    // Every installed voice: flite's English voices (slt, rms, kal16, awb), espeak-ng's
    // English voices (without its mbrola entries), then espeak-ng's Mandarin. Found once,
    // on the synthesis thread.
    const std::vector<VoiceId> &voices();
    // The same voices with those of one language first, for a voice list.
    std::vector<VoiceId> voicesFor(bool mandarinFirst);

    // Receives chunks of 16-bit mono samples; false stops the synthesis.
    using Chunk = std::function<bool(const qint16 *samples, int count, int sampleRate)>;
    struct Job
    {
        VoiceId voice;
        QString text;
        int rate = 0; // -10 to 10, 0 is the voice's normal speed
        Chunk chunk;
        std::function<void()> done; // on the synthesis thread, after the last chunk
    };
    // Queues a job behind the others; returns at once.
    void submit(Job job);

    // The whole sound of a text, waiting for it (for files and measurements).
    PcmMono synthesize(const VoiceId &voice, const QString &text, int rate);

    // The text cut at its sentence ends, each piece spoken as one request to the engine.
    static QStringList sentences(const QString &text);

    // The engines' speed for a rate of -10 to 10: flite's duration stretch 3^(-rate/10),
    // espeak-ng's words per minute 175 * 3^(rate/10) within 80 to 450.
    static double fliteStretch(int rate);
    static int espeakWordsPerMinute(int rate);

private:
    VoiceSynth();
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
