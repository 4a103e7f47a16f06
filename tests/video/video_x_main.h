// The entry point of a video test program on an X server of its own: Xvfb started, the
// platform xcb, the demo folder named; `outputs` chooses the players' outputs once the
// application exists, then the tests run.
#pragma once

#include "x_server.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <functional>

inline int runVideoTestsOnXvfb(int argc, char **argv, const std::function<void()> &outputs)
{
    XServer::runWithoutStrictStringChecks(argv);
    QString display;
    const pid_t xvfb = XServer::startXvfb(&display);
    if (!xvfb) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("QUORLEN_DEMO_DIR"))
        qputenv("QUORLEN_DEMO_DIR", QUORLEN_BINARY_DIR "/demo");
    int result = 1;
    {
        QApplication app(argc, argv);
        outputs();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    XServer::stop(xvfb);
    return result;
}
