// MpvController: the one owner of an mpv player core.
#include "platform/mpv_controller.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include "platform/mpv_library.h"

#include <chrono>
#include <clocale>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// Hands a prepared core to the controller waiting for it (a friend of the controller).
struct MpvCoreHandOver
{
    static void handOver(quint64 serial);
};

namespace {

// The observed properties: each event of a property change is turned into its typed
// signal by the row with the property's name.
struct ObservedProperty
{
    const char *name;
    mpv_format format;
    void (*handle)(MpvController &controller, const mpv_event_property &property);
};

bool asFlag(const mpv_event_property &p)
{
    return p.format == MPV_FORMAT_FLAG && *static_cast<const int *>(p.data) != 0;
}

double asDouble(const mpv_event_property &p)
{
    return p.format == MPV_FORMAT_DOUBLE ? *static_cast<const double *>(p.data) : 0.0;
}

QString asString(const mpv_event_property &p)
{
    return p.format == MPV_FORMAT_STRING ? QString::fromUtf8(*static_cast<const char *const *>(p.data)) : QString();
}

const ObservedProperty observedProperties[] = {
    {"pause", MPV_FORMAT_FLAG,
     [](MpvController &c, const mpv_event_property &p) { Q_EMIT c.pauseChanged(asFlag(p)); }},
    {"eof-reached", MPV_FORMAT_FLAG,
     [](MpvController &c, const mpv_event_property &p) { Q_EMIT c.eofReachedChanged(asFlag(p)); }},
    {"duration", MPV_FORMAT_DOUBLE,
     [](MpvController &c, const mpv_event_property &p) { Q_EMIT c.durationChanged(asDouble(p)); }},
    {"current-ao", MPV_FORMAT_STRING,
     [](MpvController &c, const mpv_event_property &p) { Q_EMIT c.audioOutputChanged(asString(p)); }},
};

// The loaded library; only called once a core exists, so the library is there.
const MpvLibrary::Api &lib()
{
    return *MpvLibrary::api();
}

// A created and initialised core, or why there is none, and the file it opened when made.
struct Core
{
    Core(mpv_handle *made = nullptr, QString why = {}) : mpv(made), error(std::move(why)) {}
    mpv_handle *mpv;
    QString error;
    std::optional<MpvController::EarlyOpen> opened;
};

// The file asked of a core being made, shared by the GUI thread that asks and the helper
// that makes the core; once the core is made a request comes too late.
struct EarlyOpenRequest
{
    std::mutex lock;
    std::optional<MpvController::EarlyOpen> file;
    bool made = false;
};

// Opens `path` in place of the file open now, paused and to no end; mpv's error code.
int openPausedOn(mpv_handle *mpv, const QByteArray &path)
{
    const MpvLibrary::Api &api = lib();
    int rc = api.set_property_string(mpv, "pause", "yes");
    if (rc >= 0)
        rc = api.set_property_string(mpv, "end", "none");
    const char *args[] = {"loadfile", path.constData(), "replace", nullptr};
    return rc < 0 ? rc : api.command(mpv, args);
}

// On the helper thread, just after the core is made: opens the file asked for, as the
// engine opens one, into its window.
std::optional<MpvController::EarlyOpen> openEarly(mpv_handle *mpv, EarlyOpenRequest &request)
{
    const std::lock_guard held(request.lock);
    request.made = true;
    if (!request.file || request.file->path.isEmpty())
        return std::nullopt;
    const MpvController::EarlyOpen &file = *request.file;
    if (file.window) {
        int64_t wid = *file.window;
        if (lib().set_property(mpv, "wid", MPV_FORMAT_INT64, &wid) < 0)
            return std::nullopt;
    }
    if (openPausedOn(mpv, file.path) < 0)
        return std::nullopt;
    return file;
}

Core createCore(const MpvController::Options &options)
{
    QString error;
    const MpvLibrary::Api *api = MpvLibrary::api(&error);
    if (!api)
        return {nullptr, error};
    mpv_handle *mpv = api->create();
    if (!mpv)
        return {nullptr, QStringLiteral("无法启动 mpv 播放核心。")};
    for (const auto &option : options) {
        // A name starting with "?" is an option this version of mpv may not have.
        const bool optional = option.first.startsWith('?');
        const QByteArray name = optional ? option.first.mid(1) : option.first;
        const int rc = api->set_option_string(mpv, name.constData(), option.second.constData());
        if (rc < 0 && !optional) {
            api->terminate_destroy(mpv);
            return {nullptr, QStringLiteral("mpv 选项 %1=%2 无效：%3")
                                 .arg(QString::fromUtf8(option.first), QString::fromUtf8(option.second),
                                      MpvController::errorText(rc))};
        }
    }
    const int rc = api->initialize(mpv);
    if (rc < 0) {
        api->terminate_destroy(mpv);
        return {nullptr, QStringLiteral("无法启动 mpv 播放核心：%1").arg(MpvController::errorText(rc))};
    }
    return {mpv, {}};
}

// The core prepared on a helper thread, the options it is made with and the controller
// waiting for it, if any. Only the GUI thread reads or changes this.
struct PreparedCore
{
    MpvController::Options options;
    quint64 serial = 0;      // which prepare() made it
    std::future<Core> core;  // invalid until the helper has been started
    QPointer<MpvController> taker;
    std::shared_ptr<EarlyOpenRequest> early = std::make_shared<EarlyOpenRequest>();

    bool isReady() const
    {
        return core.valid() && core.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Starts the helper unless it runs already. When it has made the core it tells the GUI
    // thread, which hands the core to the controller waiting for it.
    void start()
    {
        if (core.valid())
            return;
        // mpv refuses to start unless numbers are read and written the C way; set here, on
        // the GUI thread, before the helper starts.
        std::setlocale(LC_NUMERIC, "C");
        core = std::async(std::launch::async, [options = options, serial = serial, early = early] {
            MpvLibrary::preload();
            Core made = createCore(options);
            if (made.mpv)
                made.opened = openEarly(made.mpv, *early);
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [serial] { MpvCoreHandOver::handOver(serial); }, Qt::QueuedConnection);
            return made;
        });
    }

    // The core, made here when the helper was never started.
    Core take()
    {
        return core.valid() ? core.get() : createCore(options);
    }
};

std::optional<PreparedCore> &preparedCore()
{
    static std::optional<PreparedCore> prepared;
    return prepared;
}

void dropPreparedCore()
{
    std::optional<PreparedCore> &prepared = preparedCore();
    if (!prepared)
        return;
    if (prepared->core.valid()) {
        if (const Core core = prepared->core.get(); core.mpv)
            lib().terminate_destroy(core.mpv);
    }
    prepared.reset();
}

} // namespace

// Runs on the GUI thread once the helper has made the prepared core: the controller
// waiting for it takes it; with none waiting it stays for the next controller.
void MpvCoreHandOver::handOver(quint64 serial)
{
    std::optional<PreparedCore> &prepared = preparedCore();
    // The message of a core dropped meanwhile may come after another was prepared. The
    // helper sends it just before it ends, so the core is ready or about to be.
    if (!prepared || prepared->serial != serial || !prepared->taker)
        return;
    const QPointer<MpvController> taker = prepared->taker;
    const Core core = prepared->take();
    prepared.reset();
    taker->adopt(core.mpv, core.error, core.opened);
}

void MpvController::prepare(const Options &options, Start when)
{
    std::optional<PreparedCore> &prepared = preparedCore();
    if (prepared && prepared->options == options) {
        if (when == Start::Now)
            prepared->start();
        return;
    }
    // A controller waits for the core being prepared: it keeps it.
    if (prepared && prepared->taker)
        return;
    dropPreparedCore();
    static quint64 serials = 0;
    prepared.emplace();
    prepared->options = options;
    prepared->serial = ++serials;
    if (when == Start::Now)
        prepared->start();
    static bool dropAtExit = false;
    if (!dropAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(dropPreparedCore);
        dropAtExit = true;
    }
}

void MpvController::startPrepared()
{
    if (std::optional<PreparedCore> &prepared = preparedCore())
        prepared->start();
}

MpvController::MpvController(const Options &options, QObject *parent)
    : QObject(parent)
{
    // mpv refuses to start unless numbers are read and written the C way; Qt never
    // depends on this part of the C locale.
    std::setlocale(LC_NUMERIC, "C");

    std::optional<PreparedCore> &prepared = preparedCore();
    if (prepared && !prepared->taker) {
        if (prepared->options == options) {
            if (!prepared->isReady()) {
                // The core arrives through handOver() while the caller goes on.
                prepared->taker = this;
                m_pending = true;
                return;
            }
            const Core core = prepared->take();
            prepared.reset();
            adopt(core.mpv, core.error, core.opened);
            return;
        }
        // Prepared for other options: no controller will take it.
        dropPreparedCore();
    }
    const Core core = createCore(options);
    adopt(core.mpv, core.error);
}

MpvController::~MpvController()
{
    if (std::optional<PreparedCore> &prepared = preparedCore(); prepared && prepared->taker == this)
        prepared->taker = nullptr;
    if (!m_mpv)
        return;
    // Once this returns no wakeup is running or will run, so none can reach a dead object.
    lib().set_wakeup_callback(m_mpv, nullptr, nullptr);
    lib().terminate_destroy(m_mpv);
}

void MpvController::waitUntilReady()
{
    std::optional<PreparedCore> &prepared = preparedCore();
    if (!m_pending || !prepared || prepared->taker != this)
        return;
    const Core core = prepared->take();
    prepared.reset();
    adopt(core.mpv, core.error, core.opened);
}

void MpvController::openWhenMade(const EarlyOpen &file)
{
    std::optional<PreparedCore> &prepared = preparedCore();
    if (!m_pending || !prepared || prepared->taker != this)
        return;
    const std::lock_guard held(prepared->early->lock);
    if (!prepared->early->made)
        prepared->early->file = file;
}

std::optional<MpvController::EarlyOpen> MpvController::takeOpenedWhenMade()
{
    return std::exchange(m_openedWhenMade, std::nullopt);
}

void MpvController::adopt(mpv_handle *mpv, const QString &error, const std::optional<EarlyOpen> &opened)
{
    const bool wasPending = m_pending;
    m_pending = false;
    m_openedWhenMade = opened;
    if (!mpv) {
        m_initError = error;
    } else {
        for (std::size_t i = 0; i < std::size(observedProperties); ++i)
            lib().observe_property(mpv, i, observedProperties[i].name, observedProperties[i].format);
        m_mpv = mpv;
        lib().set_wakeup_callback(m_mpv, &MpvController::onWakeup, this);
        // Events queued before the callback was set are taken too.
        onWakeup(this);
    }
    if (wasPending)
        Q_EMIT ready();
}

void MpvController::onWakeup(void *context)
{
    auto *self = static_cast<MpvController *>(context);
    if (!self->m_drainPosted.exchange(true))
        QMetaObject::invokeMethod(self, &MpvController::drainEvents, Qt::QueuedConnection);
}

void MpvController::drainEvents()
{
    m_drainPosted = false;
    if (!m_mpv)
        return;
    // A handler may delete the owner of this object.
    QPointer<MpvController> alive(this);
    while (alive) {
        const mpv_event *event = lib().wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvController::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        Q_EMIT fileStarted(static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id);
        break;
    case MPV_EVENT_FILE_LOADED:
        Q_EMIT fileLoaded();
        break;
    case MPV_EVENT_SEEK:
        Q_EMIT seekStarted();
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        Q_EMIT playbackRestarted();
        break;
    case MPV_EVENT_VIDEO_RECONFIG:
        Q_EMIT videoReconfigured();
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        Q_EMIT fileEnded(end->reason, end->error, end->playlist_entry_id);
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
        if (event.reply_userdata < std::size(observedProperties)) {
            const auto *property = static_cast<const mpv_event_property *>(event.data);
            observedProperties[event.reply_userdata].handle(*this, *property);
        }
        break;
    default:
        break;
    }
}

namespace {

std::vector<const char *> argumentVector(const QList<QByteArray> &args)
{
    std::vector<const char *> argv;
    argv.reserve(args.size() + 1);
    for (const QByteArray &arg : args)
        argv.push_back(arg.constData());
    argv.push_back(nullptr);
    return argv;
}

} // namespace

int MpvController::openPaused(const QByteArray &path)
{
    return m_mpv ? openPausedOn(m_mpv, path) : MPV_ERROR_UNINITIALIZED;
}

int MpvController::command(const QList<QByteArray> &args)
{
    if (!m_mpv)
        return MPV_ERROR_UNINITIALIZED;
    return lib().command(m_mpv, argumentVector(args).data());
}


bool MpvController::setString(const char *name, const QByteArray &value)
{
    return m_mpv && lib().set_property_string(m_mpv, name, value.constData()) >= 0;
}

bool MpvController::setFlag(const char *name, bool value)
{
    int flag = value ? 1 : 0;
    return m_mpv && lib().set_property(m_mpv, name, MPV_FORMAT_FLAG, &flag) >= 0;
}

bool MpvController::setDouble(const char *name, double value)
{
    return m_mpv && lib().set_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) >= 0;
}

bool MpvController::setInt64(const char *name, qint64 value)
{
    int64_t v = value;
    return m_mpv && lib().set_property(m_mpv, name, MPV_FORMAT_INT64, &v) >= 0;
}

std::optional<double> MpvController::doubleProperty(const char *name) const
{
    double value = 0;
    if (!m_mpv || lib().get_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) < 0)
        return std::nullopt;
    return value;
}

std::optional<bool> MpvController::flagProperty(const char *name) const
{
    int value = 0;
    if (!m_mpv || lib().get_property(m_mpv, name, MPV_FORMAT_FLAG, &value) < 0)
        return std::nullopt;
    return value != 0;
}

std::optional<qint64> MpvController::int64Property(const char *name) const
{
    int64_t value = 0;
    if (!m_mpv || lib().get_property(m_mpv, name, MPV_FORMAT_INT64, &value) < 0)
        return std::nullopt;
    return value;
}

QString MpvController::errorText(int error)
{
    switch (error) {
    case MPV_ERROR_LOADING_FAILED:
        return QStringLiteral("文件无法读取");
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QStringLiteral("无法识别的文件格式");
    case MPV_ERROR_NOTHING_TO_PLAY:
        return QStringLiteral("文件中没有可播放的声音或图像");
    case MPV_ERROR_AO_INIT_FAILED:
        return QStringLiteral("声音输出无法打开");
    case MPV_ERROR_VO_INIT_FAILED:
        return QStringLiteral("视频输出无法打开");
    case MPV_ERROR_UNSUPPORTED:
        return QStringLiteral("系统不支持此文件");
    default:
        if (const MpvLibrary::Api *api = MpvLibrary::api())
            return QString::fromUtf8(api->error_string(error));
        return QString::number(error);
    }
}
