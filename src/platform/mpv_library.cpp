// MpvLibrary: libmpv, loaded when it is first needed rather than with the program.
#include "platform/mpv_library.h"

#include "platform/library_preload.h"

#include <QByteArray>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr unsigned long BuiltMajor = MPV_CLIENT_API_VERSION >> 16;

struct Loaded
{
    MpvLibrary::Api api = {};
    bool ok = false;
    QString error;
};

template <typename F>
bool resolve(void *handle, const char *name, F *target)
{
    *target = reinterpret_cast<F>(dlsym(handle, name));
    return *target != nullptr;
}

Loaded load()
{
    Loaded result;
    // The versioned library; the unversioned name of the development package after.
    const QByteArray versioned = MpvLibrary::soname();
    // Its dependencies first, one by one, so that the loader's locks, which the GUI thread
    // needs to start a thread or load a plugin, are held for one library at a time.
    LibraryPreload::loadDependencies(versioned);
    void *handle = nullptr;
    for (const QByteArray &name : {versioned, QByteArray("libmpv.so")}) {
        handle = dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL);
        if (handle)
            break;
    }
    if (!handle) {
        const char *why = dlerror();
        result.error = QStringLiteral("无法载入 mpv 播放库 %1：%2")
                           .arg(QString::fromLatin1(versioned), QString::fromLocal8Bit(why ? why : ""));
        return result;
    }
    MpvLibrary::Api &a = result.api;
    const bool all = resolve(handle, "mpv_client_api_version", &a.client_api_version)
                     && resolve(handle, "mpv_create", &a.create) && resolve(handle, "mpv_initialize", &a.initialize)
                     && resolve(handle, "mpv_terminate_destroy", &a.terminate_destroy)
                     && resolve(handle, "mpv_set_option_string", &a.set_option_string)
                     && resolve(handle, "mpv_observe_property", &a.observe_property)
                     && resolve(handle, "mpv_set_wakeup_callback", &a.set_wakeup_callback)
                     && resolve(handle, "mpv_wait_event", &a.wait_event) && resolve(handle, "mpv_command", &a.command)
                     && resolve(handle, "mpv_set_property", &a.set_property)
                     && resolve(handle, "mpv_set_property_string", &a.set_property_string)
                     && resolve(handle, "mpv_get_property", &a.get_property)
                     && resolve(handle, "mpv_error_string", &a.error_string);
    if (!all) {
        result.error = QStringLiteral("mpv 播放库 %1 缺少所需的函数。").arg(QString::fromLatin1(versioned));
        return result; // the handle stays open: a library is never unloaded
    }
    const unsigned long major = a.client_api_version() >> 16;
    if (major != BuiltMajor) {
        result.error = QStringLiteral("mpv 播放库的版本 %1 与程序所需的 %2 不符。").arg(major).arg(BuiltMajor);
        return result;
    }
    result.ok = true;
    return result;
}

const Loaded &loadedLibrary()
{
    static std::once_flag once;
    static Loaded library;
    std::call_once(once, [] { library = load(); });
    return library;
}

} // namespace

namespace MpvLibrary {

namespace {

// Whether a load yields to the rest of the program, and whether the part of it that does
// has finished; guarded by yieldLock.
std::mutex yieldLock;
std::condition_variable yieldChanged;
bool yieldingNow = false;

// A nice value that gives way to the window's threads without starving: at 19 the
// loader, holding the loader's lock, got next to no processor on a busy machine, and
// every thread waiting for that lock (the window's too) waited with it.
constexpr int YieldingNice = 5;

} // namespace

QByteArray soname()
{
    return "libmpv.so." + QByteArray::number(qulonglong(BuiltMajor));
}

void setYielding(bool yielding)
{
    {
        const std::lock_guard<std::mutex> guard(yieldLock);
        yieldingNow = yielding;
    }
    yieldChanged.notify_all();
}

void preload()
{
    bool yielding = false;
    {
        const std::lock_guard<std::mutex> guard(yieldLock);
        yielding = yieldingNow;
    }
    if (!yielding) {
        loadedLibrary();
        return;
    }
    bool asideDone = false;
    // Nice is per thread on Linux and cannot be raised again, and a thread started by this
    // one would inherit it: the yielding part runs on a thread of its own that starts none.
    std::thread aside([&asideDone] {
        setpriority(PRIO_PROCESS, pid_t(gettid()), YieldingNice);
        LibraryPreload::loadDependencies(MpvLibrary::soname());
        {
            const std::lock_guard<std::mutex> guard(yieldLock);
            asideDone = true;
        }
        yieldChanged.notify_all();
    });
    {
        std::unique_lock<std::mutex> guard(yieldLock);
        yieldChanged.wait(guard, [&asideDone] { return asideDone || !yieldingNow; });
    }
    // Yielding is over, or the part aside is done: what is left loads here (the library's
    // load walks its dependencies first), at this thread's own priority.
    loadedLibrary();
    aside.join();
}

const Api *api(QString *error)
{
    const Loaded &library = loadedLibrary();
    if (!library.ok) {
        if (error)
            *error = library.error;
        return nullptr;
    }
    return &library.api;
}

} // namespace MpvLibrary
