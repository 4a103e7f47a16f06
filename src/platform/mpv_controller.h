// MpvController: the one owner of an mpv player core.
//
// Every call into mpv goes through this object, on the GUI thread, in the order it is made.
// mpv's wakeup callback (any thread) only posts a drain to the GUI thread; the drain takes
// every waiting event and turns it into a typed signal, observed properties through one
// name-to-handler table.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <atomic>
#include <optional>

struct mpv_handle;
struct mpv_event;

class MpvController : public QObject
{
    Q_OBJECT

public:
    // Names and values, set in their order; a name starting with "?" is left out when this
    // version of mpv does not have it.
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // Creates and initialises the core with the options, in their order. On failure
    // isValid() is false and initError() says why (in Chinese). When a core is being
    // prepared with the same options, the controller takes that one instead: at once when
    // it is ready, otherwise it is pending until the core arrives and then says ready().
    explicit MpvController(const Options &options, QObject *parent = nullptr);
    ~MpvController() override;

    // Loads the library and creates and initialises a core with `options` on a helper
    // thread, so that the next controller made with the same options takes it instead of
    // doing that work itself. One core is prepared at a time; a controller made with other
    // options makes its own, and a core no controller took is destroyed with the
    // application. With Start::Later the helper starts at startPrepared(), so that a
    // controller made before is sure to wait for the core.
    enum class Start { Now, Later };
    static void prepare(const Options &options, Start when = Start::Now);
    static void startPrepared();

    bool isValid() const { return m_mpv != nullptr; }
    // Waiting for the prepared core; every call is then a no-op that fails.
    bool isPending() const { return m_pending; }
    // Waits here until a pending core has arrived (ready() is said first).
    void waitUntilReady();

    // A file the core opens on its helper thread as soon as it is made, paused and to no
    // end, drawing into `window` when one is given: mpv opens it while the GUI thread is
    // still busy, before the core is handed over. Asked while pending; the last request
    // before the core is made counts, an empty path withdraws it.
    struct EarlyOpen
    {
        QByteArray path;
        std::optional<qint64> window;
        bool operator==(const EarlyOpen &) const = default;
    };
    void openWhenMade(const EarlyOpen &file);
    // What the core arrived with opened by such a request, if anything; told once.
    std::optional<EarlyOpen> takeOpenedWhenMade();
    QString initError() const { return m_initError; }

    // Runs a command and waits for it to be taken; the mpv error code (0 is success).
    int command(const QList<QByteArray> &args);
    // Opens `path` in place of the file open now, paused and to no end (as openWhenMade()
    // opens it); the mpv error code.
    int openPaused(const QByteArray &path);

    bool setString(const char *name, const QByteArray &value);
    bool setFlag(const char *name, bool value);
    bool setDouble(const char *name, double value);
    bool setInt64(const char *name, qint64 value);

    std::optional<double> doubleProperty(const char *name) const;
    std::optional<bool> flagProperty(const char *name) const;
    std::optional<qint64> int64Property(const char *name) const;

    // mpv's own text for an error code.
    static QString errorText(int error);

    // Takes every waiting event now (normally done on mpv's wakeup).
    void drainEvents();

Q_SIGNALS:
    // A pending controller has its core, or knows why it has none (isValid()).
    void ready();
    void fileStarted(qint64 playlistEntryId);
    void fileLoaded();
    void seekStarted();
    void playbackRestarted();
    // The video output has opened, or taken a new picture size.
    void videoReconfigured();
    // reason: mpv's end-file reason (4 is an error); error: mpv's error code.
    void fileEnded(int reason, int error, qint64 playlistEntryId);

    // Observed properties.
    void pauseChanged(bool paused);
    void eofReachedChanged(bool eof);
    void durationChanged(double seconds);
    // The audio output in use ("pipewire", "null"); empty while none is open.
    void audioOutputChanged(const QString &name);

private:
    friend struct MpvCoreHandOver;
    // Takes a created core (or its failure) and starts taking its events.
    void adopt(mpv_handle *mpv, const QString &error, const std::optional<EarlyOpen> &opened = std::nullopt);
    static void onWakeup(void *context);
    void handleEvent(const mpv_event &event);

    mpv_handle *m_mpv = nullptr;
    QString m_initError;
    bool m_pending = false;
    std::optional<EarlyOpen> m_openedWhenMade;
    std::atomic<bool> m_drainPosted{false};
};
