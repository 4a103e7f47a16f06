// AudioCapture: the capture pipeline, its source and its end.
#include "platform/audio_capture.h"

#include "platform/gst_support.h"

#include <QDir>
#include <QTemporaryFile>

#include <gst/gst.h>

namespace {

// Whether the desktop has a microphone: an audio source that is not the monitor of an
// output.
bool microphonePresent()
{
    // Asks GStreamer's device monitor for the audio sources present now, and stops at the first
    // one that qualifies. A monitor that cannot start counts as no microphone.
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Audio/Source", nullptr);
    bool found = false;
    if (gst_device_monitor_start(monitor)) {
        GList *devices = gst_device_monitor_get_devices(monitor);
        for (GList *at = devices; at && !found; at = at->next) {
            GstDevice *device = GST_DEVICE(at->data);
            GstStructure *props = gst_device_get_properties(device);
            const gchar *kind = props ? gst_structure_get_string(props, "device.class") : nullptr;
            // A source that does not state its class counts as a microphone; only one that calls
            // itself "monitor" is passed over.
            found = !kind || g_strcmp0(kind, "monitor") != 0;
            if (props)
                gst_structure_free(props);
        }
        // The list holds a reference to each device, so the devices are released along with it.
        g_list_free_full(devices, gst_object_unref);
        gst_device_monitor_stop(monitor);
    }
    gst_object_unref(monitor);
    return found;
}

// Upper limit for stop(), which blocks its caller while it waits: 3000 * GST_MSECOND is three
// seconds.
constexpr int StopWaitMs = 3000;

} // namespace

AudioCapture::AudioCapture(QObject *parent)
    : QObject(parent)
{
    m_watch.setInterval(200);
    connect(&m_watch, &QTimer::timeout, this, &AudioCapture::checkBus);
}

AudioCapture::~AudioCapture()
{
    // The pipeline goes before the members do, so the file is no longer being written when m_file
    // removes it.
    teardown();
}

QString AudioCapture::sourceDescription()
{
    // The override is looked at first and wins over the test tone; a value of blanks only counts
    // as unset.
    const QString chosen = qEnvironmentVariable("QUORLEN_CAPTURE_SOURCE").trimmed();
    if (chosen == QLatin1String("none"))
        return {};
    if (!chosen.isEmpty())
        return chosen;
    if (qEnvironmentVariable("QUORLEN_MEDIA_OUTPUT") == QLatin1String("null"))
        return QStringLiteral("audiotestsrc is-live=true");
    if (!GstSupport::ensureStarted(nullptr) || !microphonePresent())
        return {};
    // The first factory that is installed wins; the lookup returns a reference, which is given
    // back at once.
    for (const char *factory : {"pipewiresrc", "pulsesrc", "alsasrc"})
        if (GstElementFactory *found = gst_element_factory_find(factory)) {
            gst_object_unref(found);
            return QString::fromLatin1(factory);
        }
    return {};
}

bool AudioCapture::start(const WaveFormat &format, QString *error)
{
    // The old pipeline must close its file before the reset removes it. From here file() is empty,
    // even when this start fails.
    discard();
    m_file.reset();
    m_finished = false;
    const QString source = sourceDescription();
    if (source.isEmpty()) {
        *error = QStringLiteral("没有找到录音设备（麦克风），无法录音。");
        return false;
    }
    // Needed here too: with an override or the test tone, sourceDescription() returns without
    // starting GStreamer.
    if (!GstSupport::ensureStarted(error))
        return false;
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quorlen-recording-XXXXXX.wav"));
    if (!file->open()) {
        *error = QStringLiteral("无法创建录音文件：%1").arg(file->errorString());
        return false;
    }
    // Only the name is needed, as filesink opens the file itself; it stays on disk as long as the
    // QTemporaryFile object lives.
    file->close();

    GError *err = nullptr;
    // TRUE gives the bin ghost pads for its unlinked pads, so a description of several elements
    // links like a single one.
    GstElement *src = gst_parse_bin_from_description(source.toUtf8().constData(), TRUE, &err);
    if (err) {
        g_clear_error(&err);
        if (src)
            gst_object_unref(src);
        *error = QStringLiteral("录音设备出错，录音已停止。");
        return false;
    }
    GstElement *convert = GstSupport::makeElement("audioconvert", error);
    GstElement *resample = GstSupport::makeElement("audioresample", error);
    GstElement *filter = GstSupport::makeElement("capsfilter", error);
    GstElement *encoder = GstSupport::makeElement("wavenc", error);
    GstElement *sink = GstSupport::makeElement("filesink", error);
    GstElement *pipeline = gst_pipeline_new("recorder");
    gst_bin_add(GST_BIN(pipeline), src);
    for (GstElement *e : {convert, resample, filter, encoder, sink}) {
        if (!e) {
            // The pipeline already owns src; the elements made so far have no parent yet and are
            // freed one by one.
            gst_object_unref(pipeline);
            for (GstElement *other : {convert, resample, filter, encoder, sink})
                if (other && !GST_OBJECT_PARENT(other))
                    gst_object_unref(gst_object_ref_sink(other));
            return false;
        }
    }
    gst_bin_add_many(GST_BIN(pipeline), convert, resample, filter, encoder, sink, nullptr);
    // wavenc takes its format from these caps: 8 bits become unsigned samples, any other depth
    // signed 16-bit.
    GstCaps *caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING,
                                        format.bitsPerSample == 8 ? "U8" : "S16LE", "rate", G_TYPE_INT,
                                        format.sampleRate, "channels", G_TYPE_INT, format.channels, "layout",
                                        G_TYPE_STRING, "interleaved", nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);
    g_object_set(sink, "location", QFile::encodeName(file->fileName()).constData(), nullptr);
    if (!gst_element_link_many(src, convert, resample, filter, encoder, sink, nullptr)
        || gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        // An element must be back in the NULL state before its last reference goes.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        *error = QStringLiteral("录音设备出错，录音已停止。");
        return false;
    }
    // The members are set only once everything has succeeded, so recording() stays false after a
    // failed start.
    m_pipeline = pipeline;
    m_file = std::move(file);
    m_watch.start();
    return true;
}

bool AudioCapture::stop()
{
    if (!m_pipeline)
        return false;
    m_watch.stop();
    gst_element_send_event(m_pipeline, gst_event_new_eos());
    GstBus *bus = gst_element_get_bus(m_pipeline);
    GstMessage *message = gst_bus_timed_pop_filtered(
        bus, StopWaitMs * GST_MSECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // A timeout (no message) and an error both count as not ended.
    const bool ended = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    teardown();
    // Set after the teardown, when the file is closed, so file() never names one still being
    // written.
    m_finished = ended;
    return ended;
}

void AudioCapture::discard()
{
    teardown();
    m_finished = false;
}

QString AudioCapture::file() const
{
    return m_finished && m_file ? m_file->fileName() : QString();
}

void AudioCapture::checkBus()
{
    if (!m_pipeline)
        return;
    // The bus is polled by the timer, so an error shows up within about 200 ms.
    GstBus *bus = gst_element_get_bus(m_pipeline);
    GstMessage *message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    if (!message)
        return;
    gst_message_unref(message);
    // Dropped before the signal, so a slot sees recording() false and may start again.
    discard();
    Q_EMIT failed();
}

void AudioCapture::teardown()
{
    m_watch.stop();
    // Makes repeated calls harmless: stop(), discard() and the destructor all come through here.
    if (!m_pipeline)
        return;
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    gst_object_unref(m_pipeline);
    m_pipeline = nullptr;
}
