// Quorlen: a trainer for spoken English.
#include "app/exit.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "platform/chinese_fonts.h"
#include "platform/media_engine.h"
#include "platform/notice_box.h"
#include "platform/qt_translations.h"
#include "platform/sound_output.h"
#include "platform/standard_streams.h"
#include "platform/x_errors.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Nothing opened from here on lands on descriptor 0, 1 or 2.
    StandardStreams::hold();
    // Tool windows and tips are placed at screen coordinates and some windows stay on
    // top, which only X11 allows; under Wayland this runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The players' outputs are settled while no other thread reads the environment.
    MediaOutputs::defaults();
    ChineseFonts::preferSimplified();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlen"));
    // An X error on a video output's own connection is reported, not the end of the program.
    XErrors::keepRunning();
    // The video output fits the display, before the first player core is prepared.
    MediaOutputs::fitVideoToDisplay();
    // The media library loads on a helper thread while the window is made.
    Startup::prepareLessonPlayer();
    // Qt's own dialogs and standard buttons in Chinese, like the rest of the program.
    QtTranslations::install();

    Form1 window;
    // SIGTERM and SIGINT end the program as its exit does: settings and tallies saved.
    TerminationSignals terminations(window);
    // The event loop ends at once: quit() would first close every window, and a closed
    // window's native window goes while the video engines still draw into it. The
    // windows go with the main window, each engine before the window it draws into.
    QObject::connect(&window, &Form1::ended, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // Without a sound output the lesson plays on silently; the user is told once, by a
    // message that does not hold up the lesson.
    QObject::connect(&SoundOutput::instance(), &SoundOutput::missing, &window,
                     [&window](const QString &message) { NoticeBox::open(&window, message); });
    window.Form_Load();
    window.show();
    return app.exec();
}
