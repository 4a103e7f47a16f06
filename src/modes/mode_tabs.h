// ModeTabs: the row of study-mode tabs above the study panels, with the marker under the
// chosen tab and the cover behind the row.
#pragma once

#include "data/study_mode.h"

#include <QHash>
#include <QString>

#include <functional>

class Form1;
class ImageButton;
class QLabel;
class QWidget;

class ModeTabs
{
public:
    // Builds the tabs into the main window's tab strip; `clicked` gets the tab's number.
    ModeTabs(Form1 &main, QWidget &strip, std::function<void(int)> clicked);
    ModeTabs(const ModeTabs &) = delete;
    ModeTabs &operator=(const ModeTabs &) = delete;

    // The tab of study mode `n` (1 to 11 and 13), nullptr for other numbers. Tabs 4, 7
    // and 11 lie in one place under one caption; only the chosen dictation variant's shows.
    ImageButton *TabImage(int n) const;

    // Moves the marker under tab `mode` (IconImage(16) on its left edge, ModeShape(18)
    // 30 twips left of it, ModeShape(27) 15 twips right of that) and notes the mode as
    // the marker's. A mode without a tab leaves the marker where it is.
    void moveMarker(StudyMode mode);
    // Puts the marker under the mode the window last noted for it.
    void syncMarker();

    // Shows the dictation tab of the chosen variant (a dictation mode) and hides the two
    // others.
    void showDictationTab(StudyMode mode);
    // Tab 5 shown with `caption` for a video lesson, else hidden with the strip's end
    // segment in its place; the cover ends where the row ends.
    void setVideoTab(bool shown, const QString &caption);

    QLabel *IconImage16 = nullptr; // the marker bar under the chosen tab
    QLabel *ModeShape18 = nullptr; // the marker's left edge lines
    QLabel *ModeShape27 = nullptr;
    QLabel *IconImage20 = nullptr; // end segment of the row when tab 5 is hidden
    QLabel *Image1 = nullptr;      // the cover behind the row

private:
    int px(double twips) const;

    Form1 &main;
    QWidget &strip;
    QHash<int, ImageButton *> m_tabs;
};
