// The least start-up a program on this stack takes: Qt Widgets, libmpv and GStreamer
// started, one label shown. bench_startup runs it beside the program and measures it the
// same way; it prints "<ms since process start> <ms since main> 1 <VmRSS MB> <VmHWM MB>
// <RssAnon MB> <RssFile MB>".
#include "../process_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <mpv/client.h>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *mpv = mpv_create();
    if (!mpv)
        return 1;
    mpv_set_option_string(mpv, "config", "no");
    mpv_set_option_string(mpv, "terminal", "no");
    mpv_set_option_string(mpv, "idle", "yes");
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "ao", "null");
    if (mpv_initialize(mpv) < 0)
        return 1;
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return 1;
    gst_pb_utils_init();

    QLabel label(QStringLiteral("Good morning."));
    label.show();
    while (!label.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double main = sinceMain.nsecsElapsed() / 1e6;
    const double process = ProcessClock::msSinceProcessStart();
    std::printf("%.1f %.1f 1 %.1f %.1f %.1f %.1f\n", process, main, ProcessClock::statusMegabytes("VmRSS"),
                ProcessClock::statusMegabytes("VmHWM"), ProcessClock::statusMegabytes("RssAnon"),
                ProcessClock::statusMegabytes("RssFile"));
    mpv_terminate_destroy(mpv);
    return 0;
}
