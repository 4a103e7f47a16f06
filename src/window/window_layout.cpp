// WindowLayout: the full re-layout of the main window (WinMax) and the line-wrap rule.
#include "window/window_layout.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"

#include <QLabel>

WindowLayout::WindowLayout(Form1 &main)
    : main(main)
{
}

WindowLayout::~WindowLayout() = default;

int WindowLayout::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

StudyPanels &WindowLayout::panels() const
{
    return main.lesson().panels();
}

void WindowLayout::WinMax()
{
    // Each section reads what the earlier ones left, so the order matters.
    frameAndLists();
    sentenceAndDictation();
    wordPanels();
    closingCalls();
}

void WindowLayout::wrapLine(QLabel &label, int wrapWidth, int lineHeight, int slack)
{
    label.setWordWrap(false);
    label.adjustSize();
    if (wrapWidth <= 0 || label.width() <= wrapWidth)
        return;
    const int lines = (label.width() + slack) / wrapWidth + 1;
    label.setWordWrap(true);
    label.resize(wrapWidth, lines * lineHeight);
}

namespace {

// The gauge carries the font the start-up and the font menus gave it; its height follows.
QLabel &gauge(QLabel &label)
{
    if (label.text() != QStringLiteral("点击")) {
        label.setText(QStringLiteral("点击"));
        // Off the visible area: only its height is read.
        label.move(-5000, -5000);
    }
    label.adjustSize();
    return label;
}

} // namespace

QLabel &WindowLayout::englishGauge()
{
    return gauge(main.Label1(57));
}

QLabel &WindowLayout::chineseGauge()
{
    return gauge(main.Label1(53));
}
