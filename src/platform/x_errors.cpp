// XErrors: Xlib's error handler that reports and returns, kept in place for the process.
#include "platform/x_errors.h"

#include <X11/Xlib.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

using Setter = XErrorHandler (*)(XErrorHandler);

int reportAndGoOn(Display *, XErrorEvent *event)
{
    // Called on the thread of the connection that got the error; it may make no request.
    std::fprintf(stderr, "%s请求 %d，错误 %d，资源 0x%lx\n", XErrors::reportPrefix(), int(event->request_code),
                 int(event->error_code), static_cast<unsigned long>(event->resourceid));
    return 0;
}

// Xlib's own XSetErrorHandler: the next definition after this one, or that of a libX11
// loaded where this one's search does not reach.
Setter xlibSetter()
{
    static const Setter setter = [] {
        if (void *next = dlsym(RTLD_NEXT, "XSetErrorHandler"))
            return reinterpret_cast<Setter>(next);
        void *xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        return xlib ? reinterpret_cast<Setter>(dlsym(xlib, "XSetErrorHandler")) : Setter(nullptr);
    }();
    return setter;
}

} // namespace

// Every caller in the process, the media libraries included, comes here: a handler of
// their own is installed as asked, the default one is replaced by the reporting one.
extern "C" XErrorHandler XSetErrorHandler(XErrorHandler handler)
{
    const Setter xlib = xlibSetter();
    return xlib ? xlib(handler ? handler : reportAndGoOn) : nullptr;
}

void XErrors::keepRunning()
{
    XSetErrorHandler(nullptr);
}

const char *XErrors::reportPrefix()
{
    return "Quorlen: X 服务器拒绝了一个请求，程序继续运行：";
}
