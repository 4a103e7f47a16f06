// Test entry point: a QCoreApplication (or QApplication for widget tests) around GoogleTest.
#include <gtest/gtest.h>

#ifdef QUORLEN_TEST_GUI
#include "platform/chinese_fonts.h"
#include "platform/qt_translations.h"

#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

int main(int argc, char **argv)
{
#ifdef QUORLEN_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Measured in the faces the program draws with.
    ChineseFonts::preferSimplified();
#endif
    // Players never reach the desktop's audio in a test, however the test is started.
    if (qEnvironmentVariableIsEmpty("QUORLEN_MEDIA_OUTPUT"))
        qputenv("QUORLEN_MEDIA_OUTPUT", "null");
    if (qEnvironmentVariableIsEmpty("QUORLEN_DEMO_DIR"))
        qputenv("QUORLEN_DEMO_DIR", QUORLEN_BINARY_DIR "/demo");
    TestApp app(argc, argv);
#ifdef QUORLEN_TEST_GUI
    // As the program does: Qt's own buttons and dialogs in Chinese.
    QtTranslations::install();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
