// What the GStreamer players share: start-up, sinks from their descriptions, the messages
// for missing plugins, and a bus whose messages are handled on the GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

typedef struct _GstBus GstBus;
typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace GstSupport {

// Starts GStreamer once for the process; false with a message when it cannot be used.
bool ensureStarted(QString *error);

// A sink from a description ("pulsesink", "fakesink sync=true"), or nullptr with a
// message naming what is missing. An empty description is the desktop's sound output:
// the first of pipewiresink, pulsesink and alsasink that opens, else a fakesink that keeps
// real time (reported to SoundOutput).
GstElement *makeSink(const QString &description, QString *error);

// The description the desktop's sound output stands for in this run; probed on the first
// call.
QString desktopAudioSink();

// An element of one of GStreamer's factories, or nullptr with a message naming it.
GstElement *makeElement(const char *factory, QString *error);

// The message for plugins missing on this machine, naming them.
QString missingPluginsMessage(const QStringList &what);

// The description of what a missing-plugin message asks for; empty for other messages.
QString missingPluginDescription(GstMessage *message);

} // namespace GstSupport

// Hands the messages of a pipeline's bus to a handler on the GUI thread. GStreamer posts
// from its own threads; each post only schedules a drain here, and the drain pops every
// waiting message in order. The sync hook runs on the posting thread for the few messages
// that must be answered at once (a video sink asking for its window); returning true
// drops the message.
class GstBusPump : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(GstMessage *)>;
    using SyncHook = std::function<bool(GstMessage *)>;

    GstBusPump(GstElement *pipeline, Handler handler, SyncHook syncHook = {}, QObject *parent = nullptr);
    // Set the pipeline to NULL first, so that no GStreamer thread is still posting.
    ~GstBusPump() override;

    // Handles the waiting messages now.
    void drain();
    // Drops the waiting messages unhandled (they belong to a file no longer open).
    void discard();

private:
    // On the posting thread: true drops the message.
    bool onPosted(GstMessage *message);

    GstBus *m_bus = nullptr;
    Handler m_handler;
    SyncHook m_syncHook;
    std::atomic<bool> m_drainPosted{false};
    // The messages taken from the bus on the posting thread, in order, until drained.
    std::mutex m_lock;
    std::deque<GstMessage *> m_waiting;
};
