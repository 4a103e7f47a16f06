// For a test program that runs with the interface font "微软雅黑" installed. Debian has no
// face of that name, so the font configuration is given one: a folder of its own holding
// Debian's Noto Sans CJK under a link, whose faces a scan rule names "微软雅黑". The
// configuration is set when the program's statics are made, before the application starts
// and the font configuration is read; the rest of the system's fonts stay as they are.
#pragma once

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace YaHeiFont {

inline const char *Family = "微软雅黑";

namespace detail {

// A face of Debian's CJK fonts, the first of those found.
inline std::filesystem::path sourceFace()
{
    for (const char *path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
                             "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
        if (std::filesystem::exists(path))
            return path;
    return {};
}

inline std::filesystem::path &folder()
{
    static std::filesystem::path dir;
    return dir;
}

} // namespace detail

inline const bool configured = [] {
    const std::filesystem::path face = detail::sourceFace();
    if (face.empty())
        return false;
    char pattern[] = "/tmp/quorlen-yahei-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    const std::filesystem::path dir = pattern;
    detail::folder() = dir;
    std::error_code error;
    std::filesystem::create_directories(dir / "fonts", error);
    std::filesystem::create_directories(dir / "cache", error);
    std::filesystem::create_symlink(face, dir / "fonts" / ("yahei" + face.extension().string()), error);
    if (error)
        return false;
    std::ofstream conf(dir / "fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
         << "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
         << "  <dir>" << (dir / "fonts").string() << "</dir>\n"
         << "  <cachedir>" << (dir / "cache").string() << "</cachedir>\n"
         << "  <match target=\"scan\">\n"
         << "    <test name=\"file\" compare=\"contains\"><string>" << (dir / "fonts").string() << "/</string></test>\n"
         << "    <edit name=\"family\" mode=\"assign\" binding=\"same\"><string>" << Family << "</string></edit>\n"
         << "  </match>\n</fontconfig>\n";
    conf.close();
    if (!conf)
        return false;
    qputenv("FONTCONFIG_FILE", QByteArray::fromStdString((dir / "fonts.conf").string()));
    // The folder goes with the program.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(detail::folder(), ignored);
    });
    return true;
}();

// Whether the running application finds the face (after the application has started).
inline bool installed()
{
    return configured && QFontDatabase::families().contains(QString::fromUtf8(Family));
}

} // namespace YaHeiFont
