// MpvLibrary: libmpv, loaded when it is first needed rather than with the program.
//
// Linked in, libmpv makes the system loader map and relocate its codec libraries (some
// two hundred of them) before main runs, which was most of the program's start-up. Loaded
// here, that work runs on the helper thread that prepares the first player core, while the
// window is built. The functions are the library's own, looked up by name once.
#pragma once

#include <QByteArray>
#include <QString>

#include <mpv/client.h>

namespace MpvLibrary {

struct Api
{
    decltype(&::mpv_client_api_version) client_api_version;
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&::mpv_wait_event) wait_event;
    decltype(&::mpv_command) command;
    decltype(&::mpv_set_property) set_property;
    decltype(&::mpv_set_property_string) set_property_string;
    decltype(&::mpv_get_property) get_property;
    decltype(&::mpv_error_string) error_string;
};

// The library's functions, loading it on the first call from any thread (later calls
// wait for that load); nullptr when it cannot be loaded or is of another major version
// than the one built against, with the reason in Chinese in *error.
const Api *api(QString *error = nullptr);

// The library of the client API major version the program was built against (a major
// version changes the soname).
QByteArray soname();

// Loads the library unless it is loaded, for a helper preparing a player. While the
// program yields (setYielding), the library's dependencies load on a thread of lower CPU
// priority, so that the window being made keeps its processor; when yielding ends, this
// thread loads what is left at its own priority.
void preload();

// Whether a load yields to the rest of the program: on while the window is being made,
// off once it is shown.
void setYielding(bool yielding);

} // namespace MpvLibrary
