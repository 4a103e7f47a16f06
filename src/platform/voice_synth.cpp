// VoiceSynth: the synthesis thread and the two engines behind it.
#include "platform/voice_synth.h"

#include <QRegularExpression>

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

extern "C" {
// Speaks text through flite or espeak-ng on a worker thread fed by a locked queue. submit()
// appends a job; the worker takes it, starts the engines on the first one, cuts the text into
// sentences and has the chosen engine synthesise them one after another. The engine callbacks pass
// the samples to the job's chunk function, whose false return ends the whole job, and done runs
// last in every case. voices() and synthesize() are blocking wrappers that queue a job and wait
// for its done, so calling them from a chunk or done function can leave the worker waiting for
// itself.
cst_voice *register_cmu_us_slt(const char *voxdir);
cst_voice *register_cmu_us_rms(const char *voxdir);
cst_voice *register_cmu_us_kal16(const char *voxdir);
cst_voice *register_cmu_us_awb(const char *voxdir);
}

namespace {

// flite's voices in list order, with the function that makes each.
struct FliteVoice
{
    const char *name;
    const char *description;
    cst_voice *(*registerVoice)(const char *);
};
// The position in this table is also the index into Worker::flite, which start() fills in the same
// order.
constexpr FliteVoice FliteVoices[] = {
    {"slt", "flite slt (English, US female)", register_cmu_us_slt},
    {"rms", "flite rms (English, US male)", register_cmu_us_rms},
    {"kal16", "flite kal16 (English, US male)", register_cmu_us_kal16},
    {"awb", "flite awb (English, Scottish male)", register_cmu_us_awb},
};

// What one request's chunks go to, and whether it was stopped.
struct Running
{
    // Borrowed from the job being spoken, which outlives this object.
    const VoiceSynth::Chunk *chunk = nullptr;
    int sampleRate = 0;
    bool stopped = false;
};

int fliteChunk(const cst_wave *w, int start, int size, int, cst_audio_streaming_info *asi)
{
    auto *run = static_cast<Running *>(asi->userdata);
    if (size > 0 && !(*run->chunk)(w->samples + start, size, w->sample_rate)) {
        run->stopped = true;
        return CST_AUDIO_STREAM_STOP;
    }
    return CST_AUDIO_STREAM_CONT;
}

int espeakChunk(short *wav, int count, espeak_EVENT *events)
{
    auto *run = static_cast<Running *>(events ? events->user_data : nullptr);
    // espeak-ng also calls back without samples, for example at the end of a synthesis; returning
    // 0 lets it go on.
    if (!run || !wav || count <= 0)
        return 0;
    if (!(*run->chunk)(wav, count, run->sampleRate)) {
        run->stopped = true;
        return 1; // aborts the synthesis
    }
    return 0;
}

} // namespace

struct VoiceSynth::Worker
{
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool quit = false;
    std::thread thread;

    // Engine state, touched only on the thread.
    bool started = false;
    std::vector<VoiceId> found;
    // A voice that failed to register stays here as null, so that later positions still match the
    // table.
    std::vector<cst_voice *> flite; // by position in FliteVoices
    int espeakRate = 0;             // 0: espeak-ng did not start
    QByteArray espeakVoice;         // the voice espeak-ng is set to

    // The thread is started in the constructor body, when every member is initialised, including
    // those declared after thread; run() may use them at once.
    Worker() { thread = std::thread([this] { run(); }); }

    ~Worker()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> guard(lock);
                wake.wait(guard, [this] { return quit || !jobs.empty(); });
                // Quitting alone does not end the loop: jobs still queued are spoken first and
                // their done functions run, so nobody waiting on one is left hanging.
                if (jobs.empty())
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // From here on the lock is free, so submit() does not block while a job is being
            // spoken.
            start();
            // The job queued by voices() has a null text and no chunk function; it is here just
            // for the start() above.
            if (!job.text.isNull() || job.chunk)
                speak(job);
            // Also reached when the job was stopped or its voice was not found, which is what
            // wakes synthesize() in those cases.
            if (job.done)
                job.done();
        }
        if (espeakRate > 0)
            espeak_Terminate();
    }

    void start()
    {
        if (started)
            return;
        started = true;
        flite_init();
        for (const FliteVoice &v : FliteVoices) {
            cst_voice *voice = v.registerVoice(nullptr);
            flite.push_back(voice);
            if (voice)
                found.push_back({VoiceId::Engine::Flite, v.name, QString::fromLatin1(v.description), false});
        }
        // Returns the sample rate, or a negative value on failure, which becomes 0. In synchronous
        // mode espeak_Synth runs the callback before it returns, so the Running object on the
        // stack stays valid.
        espeakRate = std::max(0, espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, 0));
        if (espeakRate <= 0)
            return;
        espeak_SetSynthCallback(espeakChunk);
        // Collected apart and appended after the loop, because the engine's own listing may mix
        // the languages.
        std::vector<VoiceId> mandarin;
        for (const espeak_VOICE **v = espeak_ListVoices(nullptr); v && *v; ++v) {
            const QByteArray id((*v)->identifier);
            // The first byte of languages is a priority number, not text; the language name starts
            // after it.
            const QByteArray language((*v)->languages ? (*v)->languages + 1 : "");
            if (id.startsWith("mb/")) // mbrola voices need data Debian installs apart
                continue;
            const QString description =
                QStringLiteral("eSpeak NG %1 (%2)").arg(QString::fromUtf8((*v)->name), QString::fromLatin1(language));
            if (language == "en" || language.startsWith("en-"))
                found.push_back({VoiceId::Engine::Espeak, id, description, false});
            else if (language == "cmn")
                mandarin.push_back({VoiceId::Engine::Espeak, id, description, true});
        }
        found.insert(found.end(), mandarin.begin(), mandarin.end());
    }

    void speak(const Job &job)
    {
        Running run;
        run.chunk = &job.chunk;
        for (const QString &piece : VoiceSynth::sentences(job.text)) {
            if (job.voice.engine == VoiceId::Engine::Flite)
                speakFlite(job, piece, &run);
            else
                speakEspeak(job, piece, &run);
            // A stop drops the remaining sentences too, not just the current one.
            if (run.stopped)
                return;
        }
    }

    void speakFlite(const Job &job, const QString &text, Running *run)
    {
        const auto it = std::find_if(std::begin(FliteVoices), std::end(FliteVoices),
                                     [&](const FliteVoice &v) { return job.voice.name == v.name; });
        // An unknown name gives the table's end, position 4 for four voices, which the size test
        // below turns away.
        const size_t at = size_t(it - std::begin(FliteVoices));
        if (at >= flite.size() || !flite[at])
            return;
        cst_voice *voice = flite[at];
        // The feature stays on the shared voice between jobs, so it is set for each piece, even at
        // normal speed.
        feat_set_float(voice->features, "duration_stretch", float(VoiceSynth::fliteStretch(job.rate)));
        cst_audio_streaming_info *asi = new_audio_streaming_info();
        asi->asc = fliteChunk;
        asi->userdata = run;
        feat_set(voice->features, "streaming_info", audio_streaming_info_val(asi));
        const QByteArray bytes = text.toUtf8();
        // The samples have already gone out through fliteChunk, so the returned wave is just
        // freed.
        if (cst_wave *wave = flite_text_to_wave(bytes.constData(), voice))
            delete_wave(wave);
        // The voice outlives this call, so it must not keep streaming settings that point to the
        // caller's Running object.
        feat_remove(voice->features, "streaming_info");
    }

    void speakEspeak(const Job &job, const QString &text, Running *run)
    {
        if (espeakRate <= 0)
            return;
        if (espeakVoice != job.voice.name) {
            if (espeak_SetVoiceByName(job.voice.name.constData()) != EE_OK)
                return;
            // Remembered only after a successful switch, so a voice that failed is tried again
            // next time.
            espeakVoice = job.voice.name;
        }
        espeak_SetParameter(espeakRATE, VoiceSynth::espeakWordsPerMinute(job.rate), 0);
        // The espeak-ng callback is given no sample rate, so it travels in the Running object.
        run->sampleRate = espeakRate;
        // The size passed below includes the closing zero byte, and run comes back to espeakChunk
        // as the event's user_data.
        const QByteArray bytes = text.toUtf8();
        // Plain characters only: no SSML and no phoneme input from the learner's text.
        espeak_Synth(bytes.constData(), size_t(bytes.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, run);
    }
};

VoiceSynth &VoiceSynth::instance()
{
    static VoiceSynth synth;
    return synth;
}

VoiceSynth::VoiceSynth()
    : m_worker(std::make_unique<Worker>())
{
}

// Defined here, where Worker is a complete type, as the unique_ptr needs to delete it.
VoiceSynth::~VoiceSynth() = default;

void VoiceSynth::submit(Job job)
{
    {
        std::lock_guard<std::mutex> guard(m_worker->lock);
        m_worker->jobs.push_back(std::move(job));
    }
    m_worker->wake.notify_all();
}

const std::vector<VoiceId> &VoiceSynth::voices()
{
    // An empty job starts the engines; found is written only before its done runs.
    static const bool ready = [this] {
        std::mutex doneLock;
        std::condition_variable doneWake;
        bool finished = false;
        Job job;
        job.done = [&] {
            // Notifying under the lock keeps the waiter from returning and destroying doneWake
            // while notify_all still uses it.
            std::lock_guard<std::mutex> guard(doneLock);
            finished = true;
            doneWake.notify_all();
        };
        submit(std::move(job));
        std::unique_lock<std::mutex> guard(doneLock);
        doneWake.wait(guard, [&] { return finished; });
        return true;
    }();
    Q_UNUSED(ready);
    return m_worker->found;
}

std::vector<VoiceId> VoiceSynth::voicesFor(bool mandarinFirst)
{
    std::vector<VoiceId> list = voices();
    // Stable, so within each language the order of voices() is kept.
    std::stable_partition(list.begin(), list.end(), [&](const VoiceId &v) { return v.mandarin == mandarinFirst; });
    return list;
}

// The lambdas may capture locals by reference because this call does not return before done has
// run. A voice that cannot be used gives no samples and a sample rate of 0.
PcmMono VoiceSynth::synthesize(const VoiceId &voice, const QString &text, int rate)
{
    PcmMono pcm;
    std::mutex doneLock;
    std::condition_variable doneWake;
    bool finished = false;
    Job job;
    job.voice = voice;
    job.text = text;
    job.rate = rate;
    job.chunk = [&pcm](const qint16 *samples, int count, int sampleRate) {
        pcm.sampleRate = sampleRate;
        pcm.samples.insert(pcm.samples.end(), samples, samples + count);
        return true;
    };
    job.done = [&] {
        std::lock_guard<std::mutex> guard(doneLock);
        finished = true;
        doneWake.notify_all();
    };
    submit(std::move(job));
    std::unique_lock<std::mutex> guard(doneLock);
    doneWake.wait(guard, [&] { return finished; });
    return pcm;
}

QStringList VoiceSynth::sentences(const QString &text)
{
    // A sentence ends at . ! ? or their full-width forms, and at ; and a line break.
    static const QRegularExpression end(QStringLiteral("(?<=[.!?;。！？；])\\s+|(?<=[。！？；])|\\n+"));
    QStringList pieces;
    // "Pi is 3.5. Yes!" gives two pieces: a plain full stop cuts only before white space, so 3.5
    // stays whole, while a full-width mark cuts without any.
    for (const QString &piece : text.split(end, Qt::SkipEmptyParts))
        if (!piece.trimmed().isEmpty())
            pieces << piece.trimmed();
    return pieces;
}

double VoiceSynth::fliteStretch(int rate)
{
    // Stretch is a duration, hence the minus sign: rate 10 gives 1/3 of the normal length, rate
    // -10 gives 3 times.
    return std::pow(3.0, -rate / 10.0);
}

int VoiceSynth::espeakWordsPerMinute(int rate)
{
    // Rate 5 gives 303; rate 10 would give 525 and is held at 450, rate -10 would give 58 and is
    // raised to 80.
    return std::clamp(int(std::lround(175.0 * std::pow(3.0, rate / 10.0))), 80, 450);
}
