// What the GStreamer players share.
#include "platform/gst_support.h"

#include "platform/sound_output.h"

#include <QMetaObject>
#include <QPointer>

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
// For sanitized builds: leaks that are the libraries' own and not ours to fix. GLib keeps
// its table of interned strings readable without a lock by leaving the old table behind
// each time it grows, and GStreamer interns enough strings to make it grow; the FFmpeg
// MP3 decoder of gstreamer1.0-libav leaves a packet's side data behind. GLib's frames
// carry no frame pointers, so its leak can only be told by its library.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n"
           "leak:av_packet_add_side_data\n";
}
#endif

namespace GstSupport {

bool ensureStarted(QString *error)
{
    static std::once_flag once;
    static QString failure;
    std::call_once(once, [] {
        GError *err = nullptr;
        if (!gst_init_check(nullptr, nullptr, &err)) {
            failure = QStringLiteral("GStreamer 无法启动：%1")
                          .arg(err ? QString::fromUtf8(err->message) : QStringLiteral("未知原因"));
            g_clear_error(&err);
            return;
        }
        gst_pb_utils_init();
    });
    if (error)
        *error = failure;
    return failure.isEmpty();
}

namespace {

// The null output the desktop's falls back to: it keeps real time, as a sound device does.
const char *const SilentSink = "fakesink sync=true";

// Whether a sink of the factory can be made and opens its device (in READY a sound sink
// has connected to its server or opened its device).
bool sinkOpens(const char *factory)
{
    GstElement *sink = gst_element_factory_make(factory, nullptr);
    if (!sink)
        return false;
    gst_object_ref_sink(sink);
    const bool opens = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opens;
}

} // namespace

QString desktopAudioSink()
{
    static const QString chosen = [] {
        if (!ensureStarted(nullptr))
            return QString::fromLatin1(SilentSink);
        for (const char *factory : {"pipewiresink", "pulsesink", "alsasink"})
            if (sinkOpens(factory))
                return QString::fromLatin1(factory);
        return QString::fromLatin1(SilentSink);
    }();
    return chosen;
}

GstElement *makeSink(const QString &requested, QString *error)
{
    if (!ensureStarted(error))
        return nullptr;
    const QString description = requested.isEmpty() ? desktopAudioSink() : requested;
    if (requested.isEmpty() && description == QLatin1String(SilentSink))
        SoundOutput::reportMissing();
    GError *err = nullptr;
    GstElement *sink = gst_parse_bin_from_description(description.toUtf8().constData(), TRUE, &err);
    if (err) {
        if (error) {
            if (err->domain == GST_PARSE_ERROR && err->code == GST_PARSE_ERROR_NO_SUCH_ELEMENT)
                *error = missingPluginsMessage({description});
            else
                *error = QStringLiteral("输出“%1”无效：%2").arg(description, QString::fromUtf8(err->message));
        }
        g_clear_error(&err);
        if (sink)
            gst_object_unref(sink);
        return nullptr;
    }
    return sink;
}

GstElement *makeElement(const char *factory, QString *error)
{
    if (!ensureStarted(error))
        return nullptr;
    GstElement *element = gst_element_factory_make(factory, nullptr);
    if (!element && error)
        *error = missingPluginsMessage({QString::fromUtf8(factory)});
    return element;
}

QString missingPluginsMessage(const QStringList &what)
{
    return QStringLiteral("缺少 GStreamer 插件：%1（请安装 gstreamer1.0-plugins-good / gstreamer1.0-libav）")
        .arg(what.join(QStringLiteral("、")));
}

QString missingPluginDescription(GstMessage *message)
{
    if (!gst_is_missing_plugin_message(message))
        return QString();
    gchar *description = gst_missing_plugin_message_get_description(message);
    const QString text = QString::fromUtf8(description);
    g_free(description);
    return text;
}

} // namespace GstSupport

GstBusPump::GstBusPump(GstElement *pipeline, Handler handler, SyncHook syncHook, QObject *parent)
    : QObject(parent)
    , m_bus(gst_element_get_bus(pipeline))
    , m_handler(std::move(handler))
    , m_syncHook(std::move(syncHook))
{
    gst_bus_set_sync_handler(
        m_bus,
        [](GstBus *, GstMessage *message, gpointer data) -> GstBusSyncReply {
            return static_cast<GstBusPump *>(data)->onPosted(message) ? GST_BUS_DROP : GST_BUS_PASS;
        },
        this, nullptr);
}

GstBusPump::~GstBusPump()
{
    gst_bus_set_sync_handler(m_bus, nullptr, nullptr, nullptr);
    gst_object_unref(m_bus);
    discard();
}

bool GstBusPump::onPosted(GstMessage *message)
{
    // A dropped message belongs to the handler. Every message is kept here rather than
    // left on the bus: the bus queues a passed message only after this returns, so a
    // drain running meanwhile would miss it, and the last message of a stream (its end)
    // would never be handled.
    if (m_syncHook && m_syncHook(message)) {
        gst_message_unref(message);
        return true;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_waiting.push_back(message);
    }
    if (!m_drainPosted.exchange(true))
        QMetaObject::invokeMethod(this, &GstBusPump::drain, Qt::QueuedConnection);
    return true;
}

void GstBusPump::drain()
{
    m_drainPosted = false;
    // A handler may delete the owner of this object.
    QPointer<GstBusPump> alive(this);
    while (alive) {
        GstMessage *message = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_waiting.empty())
                break;
            message = m_waiting.front();
            m_waiting.pop_front();
        }
        m_handler(message);
        gst_message_unref(message);
    }
}

void GstBusPump::discard()
{
    std::deque<GstMessage *> dropped;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        dropped.swap(m_waiting);
    }
    for (GstMessage *message : dropped)
        gst_message_unref(message);
}
