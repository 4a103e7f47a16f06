// A library's dependency list read from its file, and its dependencies loaded before it.
#include "platform/library_preload.h"
#include "platform/mpv_library.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QSet>
#include <QTemporaryDir>
#include <QtGlobal>

#include <dlfcn.h>
#include <chrono>
#include <thread>
#include <link.h>

namespace {

// The file of the loaded Qt Core library, a shared object every test links.
QString qtCoreFile()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&qVersion), &info) || !info.dli_fname)
        return {};
    return QFile::decodeName(info.dli_fname);
}

// The files of every loaded object.
QSet<QByteArray> loadedFiles()
{
    QSet<QByteArray> files;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<QSet<QByteArray> *>(data)->insert(info->dlpi_name);
            return 0;
        },
        &files);
    return files;
}

bool isLoaded(const QByteArray &name)
{
    void *handle = dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(LibraryPreload, TheNeedsOfALibraryAreItsOwnDependencies)
{
    const QString file = qtCoreFile();
    ASSERT_FALSE(file.isEmpty());
    LibraryPreload::Needs needs;
    ASSERT_TRUE(LibraryPreload::readNeeds(file, &needs));
    EXPECT_TRUE(needs.needed.contains("libc.so.6")) << needs.needed.join(' ').constData();
    EXPECT_TRUE(needs.needed.contains("libstdc++.so.6")) << needs.needed.join(' ').constData();
    EXPECT_FALSE(needs.needed.contains(QByteArray()));
}

// Every cut of a real library, and a file that is no library, reads as nothing or as part
// of the list, never past the bytes there are.
TEST(LibraryPreload, ACutOrForeignFileReadsAsNoLibrary)
{
    QFile source(qtCoreFile());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    LibraryPreload::Needs full;
    ASSERT_TRUE(LibraryPreload::readNeeds(source.fileName(), &full));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.so"));
    const auto write = [&path](const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    for (const qsizetype size : {qsizetype(0), qsizetype(4), qsizetype(63), qsizetype(64), qsizetype(200),
                                 qsizetype(4096), whole.size() / 2, whole.size() - 1}) {
        ASSERT_TRUE(write(whole.left(size)));
        LibraryPreload::Needs needs;
        if (LibraryPreload::readNeeds(path, &needs)) {
            for (const QByteArray &name : std::as_const(needs.needed))
                EXPECT_TRUE(full.needed.contains(name)) << size << ' ' << name.constData();
        }
    }
    ASSERT_TRUE(write("$ship[]n. 船$"));
    LibraryPreload::Needs none;
    EXPECT_FALSE(LibraryPreload::readNeeds(path, &none));
    EXPECT_TRUE(none.needed.isEmpty());
    EXPECT_FALSE(LibraryPreload::readNeeds(folder.filePath(QStringLiteral("missing.so")), &none));
}

// The player library's dependencies are loaded, the library itself is not, and loading it
// afterwards finds everything in place.
TEST(LibraryPreload, TheDependenciesAreLoadedAndTheLibraryLeftToItsCaller)
{
    const QByteArray soname = MpvLibrary::soname();
    ASSERT_FALSE(isLoaded(soname)) << "another test of this process loaded the library";
    const int loaded = LibraryPreload::loadDependencies(soname);
    EXPECT_GT(loaded, 10); // libmpv needs some two hundred libraries; the program links few
    EXPECT_FALSE(isLoaded(soname));
    const QSet<QByteArray> before = loadedFiles();
    void *handle = dlopen(soname.constData(), RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_NE(dlsym(handle, "mpv_create"), nullptr);
    // Its own loading brought in only the library itself.
    const QSet<QByteArray> added = loadedFiles() - before;
    ASSERT_EQ(added.size(), 1) << QList<QByteArray>(added.begin(), added.end()).join(' ').constData();
    EXPECT_TRUE(added.begin()->endsWith("/" + soname)) << added.begin()->constData();
    // Loaded already: nothing more to do.
    EXPECT_EQ(LibraryPreload::loadDependencies(soname), 0);
}

// A load made while the program yields finishes whether or not the yielding ends: a window
// that never paints must not keep the player from its library. (Each case in a process of
// its own, as the tests run: a library loads once a process.)
void loadWhileYielding(bool yieldingEndsMidway)
{
    MpvLibrary::setYielding(true);
    std::thread helper([] { MpvLibrary::preload(); });
    if (yieldingEndsMidway) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MpvLibrary::setYielding(false);
    }
    helper.join();
    QString error;
    EXPECT_NE(MpvLibrary::api(&error), nullptr) << error.toStdString();
    MpvLibrary::setYielding(false);
}

TEST(LibraryPreload, AYieldingLoadFinishesWhenNoWindowEverPaints)
{
    loadWhileYielding(false);
}

TEST(LibraryPreload, AYieldingLoadFinishesWhenTheYieldingEndsMidway)
{
    loadWhileYielding(true);
}

} // namespace
