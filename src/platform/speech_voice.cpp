// SpeechVoice: a voice's requests, its pipeline and its running state.
#include "platform/speech_voice.h"

#include "platform/gst_support.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <atomic>
#include <mutex>

namespace {

// How far ahead of the clock a reading's first sound is placed, so that it is not late
// when it reaches the output.
constexpr GstClockTime Lead = 20 * GST_MSECOND;

qint64 monotonicNs()
{
    return g_get_monotonic_time() * 1000;
}

} // namespace

// What the voice shares with its requests on the synthesis thread.
struct SpeechVoice::Shared
{
    // Held by push and finished for the synthesis thread, and by speak, cutOff and runningState
    // for the voice's caller, so generation, pending and nextStart change together.
    std::mutex lock;
    GstElement *pipeline = nullptr;
    GstElement *src = nullptr;
    GstClock *clock = nullptr;
    quint64 generation = 0; // a cut-off starts a new one; older requests are dropped
    int pending = 0;        // requests of this generation not yet synthesised whole
    // Running time at which the next chunk begins, and so also where the sound queued so far ends.
    GstClockTime nextStart = 0;
    int capsRate = 0;
    bool paused = false;
    // Atomic because the pad probe reads and writes these two times without taking the lock.
    std::atomic<qint64> requestAt{0};
    std::atomic<qint64> firstSoundAt{0};

    GstClockTime runningTime() const
    {
        const GstClockTime now = gst_clock_get_time(clock);
        const GstClockTime base = gst_element_get_base_time(pipeline);
        // GstClockTime is unsigned, so a base time ahead of the clock would wrap to a huge value
        // without this test.
        return now > base ? now - base : 0;
    }

    // On the synthesis thread: one chunk of a request; false once it was cut off.
    bool push(quint64 of, const qint16 *samples, int count, int sampleRate)
    {
        // Held through the push, so a cut-off cannot slip in between the generation check and the
        // queued buffer.
        std::lock_guard<std::mutex> guard(lock);
        if (of != generation || !src || sampleRate <= 0)
            return false;
        // capsRate starts at 0, so the first chunk sets the caps; later ones do so only when the
        // sample rate changes.
        if (sampleRate != capsRate) {
            GstCaps *caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "rate", G_TYPE_INT,
                                                sampleRate, "channels", G_TYPE_INT, 1, "layout", G_TYPE_STRING,
                                                "interleaved", nullptr);
            gst_app_src_set_caps(GST_APP_SRC(src), caps);
            gst_caps_unref(caps);
            capsRate = sampleRate;
        }
        const GstClockTime now = runningTime();
        // Chunks follow each other without a gap unless the queue has run dry. With now at 500 ms
        // and nextStart at 300, the chunk starts at 520; 1600 samples at 16000 Hz last 100 ms, so
        // the next one starts at 620.
        if (nextStart < now + Lead)
            nextStart = now + Lead;
        const gsize bytes = gsize(count) * sizeof(qint16);
        GstBuffer *buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
        gst_buffer_fill(buffer, 0, samples, bytes);
        const GstClockTime duration = gst_util_uint64_scale_int(GstClockTime(count), GST_SECOND, sampleRate);
        GST_BUFFER_PTS(buffer) = nextStart;
        GST_BUFFER_DURATION(buffer) = duration;
        nextStart += duration;
        // The appsrc takes over the buffer's reference, so it is not released here.
        gst_app_src_push_buffer(GST_APP_SRC(src), buffer);
        return true;
    }

    void finished(quint64 of)
    {
        std::lock_guard<std::mutex> guard(lock);
        // A request from before a cut-off must not count down the pending requests made after it.
        if (of == generation && pending > 0)
            --pending;
    }

    static GstPadProbeReturn soundArrived(GstPad *, GstPadProbeInfo *, gpointer data)
    {
        auto *shared = static_cast<Shared *>(data);
        // Only the first buffer after a request passes this test; storing its time puts
        // firstSoundAt ahead until speak sets a newer requestAt.
        if (shared->requestAt.load() > shared->firstSoundAt.load())
            shared->firstSoundAt.store(monotonicNs());
        return GST_PAD_PROBE_OK;
    }
};

SpeechVoice::SpeechVoice(bool mandarinFirst, const QString &sink)
    : m_shared(std::make_shared<Shared>())
    , m_voices(VoiceSynth::instance().voicesFor(mandarinFirst))
{
    // This and the later early returns leave pipeline null, which is what available() tests, so
    // the voice stays silent but usable.
    if (m_voices.empty() || !GstSupport::ensureStarted(nullptr))
        return;
    GstElement *src = GstSupport::makeElement("appsrc", nullptr);
    GstElement *convert = GstSupport::makeElement("audioconvert", nullptr);
    GstElement *resample = GstSupport::makeElement("audioresample", nullptr);
    GstElement *out = GstSupport::makeSink(sink, nullptr);
    if (!src || !convert || !resample || !out) {
        for (GstElement *e : {src, convert, resample, out})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return;
    }
    // A live source: the pipeline runs from the start and each chunk is played at the
    // time stamped on it, on the system clock, so the running state can be read off it.
    g_object_set(src, "is-live", TRUE, "format", GST_FORMAT_TIME, "stream-type", 0, nullptr);
    GstElement *pipeline = gst_pipeline_new("speech-voice");
    // The bin now owns the four elements, so from here on releasing the pipeline releases them
    // too.
    gst_bin_add_many(GST_BIN(pipeline), src, convert, resample, out, nullptr);
    if (!gst_element_link_many(src, convert, resample, out, nullptr)) {
        gst_object_unref(pipeline);
        return;
    }
    m_shared->clock = gst_system_clock_obtain();
    gst_pipeline_use_clock(GST_PIPELINE(pipeline), m_shared->clock);
    // Nothing reads the bus; a flushing bus keeps no messages.
    GstBus *bus = gst_element_get_bus(pipeline);
    gst_bus_set_flushing(bus, TRUE);
    gst_object_unref(bus);
    if (GstPad *pad = gst_element_get_static_pad(out, "sink")) {
        // The probe gets a bare pointer without a reference; it stays valid because the destructor
        // stops the pipeline before m_shared is let go.
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &Shared::soundArrived, m_shared.get(), nullptr);
        gst_object_unref(pad);
    }
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        // An element has to be back in NULL before its last reference goes, also after a failed
        // start.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        gst_object_unref(m_shared->clock);
        m_shared->clock = nullptr;
        return;
    }
    m_shared->pipeline = pipeline;
    // Borrowed: the pipeline holds the reference, so src is never released on its own.
    m_shared->src = src;
}

SpeechVoice::~SpeechVoice()
{
    GstElement *pipeline = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        // Jobs still under way keep Shared alive through their own shared_ptr. Once this block
        // ends, push refuses their chunks before it touches src, pipeline or clock, so these can
        // be released below.
        ++m_shared->generation;
        m_shared->pending = 0;
        pipeline = m_shared->pipeline;
        m_shared->src = nullptr;
    }
    if (pipeline) {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        gst_object_unref(m_shared->clock);
    }
}

bool SpeechVoice::available() const
{
    return m_shared->pipeline != nullptr;
}

QStringList SpeechVoice::voiceNames() const
{
    QStringList names;
    for (const VoiceId &voice : m_voices)
        names << voice.description;
    return names;
}

bool SpeechVoice::setVoice(int index)
{
    const bool exists = index >= 0 && size_t(index) < m_voices.size();
    m_voice = exists ? index : 0;
    return exists;
}

bool SpeechVoice::setRate(int rate)
{
    if (rate < -10 || rate > 10)
        return false;
    m_rate = rate;
    return true;
}

void SpeechVoice::speak(const QString &text)
{
    if (!available())
        return;
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        // Only a request made in silence starts the delay measurement; one queued behind other
        // speech would count the wait for that speech too.
        if (m_shared->pending == 0 && m_shared->nextStart <= m_shared->runningTime())
            m_shared->requestAt.store(monotonicNs());
        ++m_shared->pending;
        // Taken under the same lock as the count, so finished takes this request off the
        // generation it was added to.
        generation = m_shared->generation;
    }
    VoiceSynth::Job job;
    job.voice = m_voices[size_t(m_voice)];
    job.text = text;
    job.rate = m_rate;
    std::shared_ptr<Shared> shared = m_shared;
    // Captures shared and not this, since the job may outlive the voice.
    job.chunk = [shared, generation](const qint16 *samples, int count, int sampleRate) {
        return shared->push(generation, samples, count, sampleRate);
    };
    job.done = [shared, generation] { shared->finished(generation); };
    VoiceSynth::instance().submit(std::move(job));
}

void SpeechVoice::pause()
{
    if (!available())
        return;
    m_shared->paused = true;
    gst_element_set_state(m_shared->pipeline, GST_STATE_PAUSED);
}

void SpeechVoice::cutOff()
{
    if (!available())
        return;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        // Comes before the pipeline is reset: a chunk pushed earlier is dropped with the queue,
        // and one that comes later carries an old generation and is refused.
        ++m_shared->generation;
        m_shared->pending = 0;
        // Left at, say, 90 s, it would place the next reading 90 s into the restarted running time
        // and keep runningState at Speaking until then.
        m_shared->nextStart = 0;
        m_shared->paused = false;
    }
    // READY drops the queued sound and keeps the output open; the running time starts
    // again from 0.
    gst_element_set_state(m_shared->pipeline, GST_STATE_READY);
    gst_element_set_state(m_shared->pipeline, GST_STATE_PLAYING);
}

SpeechVoice::RunningState SpeechVoice::runningState() const
{
    if (!available())
        return RunningState::Done;
    std::lock_guard<std::mutex> guard(m_shared->lock);
    if (m_shared->paused)
        return RunningState::Paused;
    // Two stretches count as speaking: synthesis still under way, perhaps with no chunk yet, and
    // queued sound not yet played out. With nothing pending and nextStart at 620 ms, the state is
    // Speaking at 580 and Done from 620.
    if (m_shared->pending > 0 || m_shared->nextStart > m_shared->runningTime())
        return RunningState::Speaking;
    return RunningState::Done;
}

double SpeechVoice::firstSoundDelayMs() const
{
    const qint64 request = m_shared->requestAt.load();
    const qint64 first = m_shared->firstSoundAt.load();
    // A first sound older than the request belongs to an earlier reading; this one has not reached
    // the output yet.
    if (request == 0 || first < request)
        return -1;
    return double(first - request) / 1e6;
}
