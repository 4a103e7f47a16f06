// For a test program whose screen is one offscreen screen of 144 dots per inch that the
// toolkit does not scale (tests/window/one_screen_144dpi.json): the platform is chosen when
// the program's statics are made, before the application starts.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

inline const bool platformAt144dpi = [] {
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/window/one_screen_144dpi.json");
    return true;
}();

// Whether the application runs on that screen: 144 dots per inch, unscaled.
inline bool screenAt144dpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return platformAt144dpi && screen && screen->logicalDotsPerInchX() == 144 && screen->devicePixelRatio() == 1;
}
