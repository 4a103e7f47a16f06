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
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // Creates and initialises the core with the options, in their order. On failure
    // isValid() is false and initError() says why (in Chinese).
    explicit MpvController(const Options &options, QObject *parent = nullptr);
    ~MpvController() override;

    // Starts creating and initialising a core with `options` on a helper thread, so that
    // the next controller made with the same options takes it ready instead of waiting
    // for its own start-up. One core is prepared at a time; a controller made with other
    // options makes its own, and a core no controller took is destroyed with the
    // application.
    static void prepare(const Options &options);

    bool isValid() const { return m_mpv != nullptr; }
    QString initError() const { return m_initError; }

    // Runs a command and waits for it to be taken; the mpv error code (0 is success).
    int command(const QList<QByteArray> &args);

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
    void fileStarted(qint64 playlistEntryId);
    void fileLoaded();
    void seekStarted();
    void playbackRestarted();
    // reason: mpv's end-file reason (4 is an error); error: mpv's error code.
    void fileEnded(int reason, int error, qint64 playlistEntryId);

    // Observed properties.
    void pauseChanged(bool paused);
    void eofReachedChanged(bool eof);
    void durationChanged(double seconds);
    // The audio output in use ("pipewire", "null"); empty while none is open.
    void audioOutputChanged(const QString &name);

private:
    static void onWakeup(void *context);
    void handleEvent(const mpv_event &event);

    mpv_handle *m_mpv = nullptr;
    QString m_initError;
    std::atomic<bool> m_drainPosted{false};
};
