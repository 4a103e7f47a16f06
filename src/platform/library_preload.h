// LibraryPreload: a shared library's dependencies loaded one by one, the deepest first.
//
// One dlopen of a library with a large dependency tree (libmpv: two hundred libraries)
// holds the system loader's locks for all of it, some hundred milliseconds; meanwhile every
// other thread that starts a thread, loads a plugin or first touches a thread-local of a
// loaded library waits. Loading the tree one library at a time, each after the libraries
// it needs, lets the locks go between libraries, so the others wait a few milliseconds at
// most. The libraries are the ones the loader would load for the library anyway; which
// files they are is still the loader's choice (each is opened by its name).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace LibraryPreload {

// The names a shared object needs (its DT_NEEDED entries) and whether it has a search path
// of its own (DT_RUNPATH or DT_RPATH), read from its file; nothing when the file is no ELF
// shared object of this machine's kind or cannot be read.
struct Needs
{
    QList<QByteArray> needed;
    bool ownSearchPath = false;
};
bool readNeeds(const QString &path, Needs *needs);

// Loads with RTLD_LAZY | RTLD_LOCAL every library that `soname` needs, directly or not,
// each after those it needs itself, skipping the ones loaded already. What the loader might
// look for elsewhere than in the system's library folders is left for the loading of the
// library that needs it: a library whose file is not there, and the dependencies of a
// library with a search path of its own (DT_RUNPATH or DT_RPATH). Returns how many
// libraries it loaded.
int loadDependencies(const QByteArray &soname);

} // namespace LibraryPreload
