// Form1: the main window.
#include "app/form1.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
// Start size of the window in twips (before scaling).
constexpr double StartWidthTwips = 12255;
constexpr double StartHeightTwips = 9115;
} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorlen"));
    setAccessibleName(windowTitle());
    computeDpiRatio();
    resize(tw(StartWidthTwips * DpiRatio), tw(StartHeightTwips * DpiRatio));
}

void Form1::computeDpiRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    DpiRatio = dpi > 0 ? 1440.0 / dpi / 15.0 : 1.0;
}

int Form1::tw(double twips) const
{
    // A twip is 1/1440 inch; the layout constants are twips already multiplied by
    // DpiRatio, which makes them 1/15 of a pixel whatever the screen's resolution.
    return int(std::lround(twips / 15.0));
}
