// PanelSteps: which study panels the steps that show the lesson fill, and the panels left
// behind by them. A step (the lesson's rows, the window's layout, the sentence show) fills
// the panels shown when it runs; a hidden panel is brought up to date by running the
// step's fill again for that panel alone, when the panel is next shown or reached.
#pragma once

#include "data/study_mode.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

// The steps that fill the panels.
enum class PanelStep {
    Look,     // the stored fonts and colours
    Lesson,   // the lesson's rows and what the opening sets in the panels
    Layout,   // the window's re-layout
    Sentence, // the sentence show
    Interface, // the interface font "微软雅黑" (once a run)
};
inline constexpr int PanelStepCount = 5;

class PanelSteps
{
public:
    // `shown(mode)` tells whether a panel shows now.
    explicit PanelSteps(std::function<bool(StudyMode)> shown);

    // The fill of a step: the part of the step that sets the panels' controls, each part
    // asking fills() for its panel. Set once by the step's owner.
    void setFill(PanelStep step, std::function<void()> fill);
    // The study mode, read and set: a catch-up runs a step's fill in the mode the step last
    // ran in, so that what the fill does for the mode shown is what it did then.
    void setModeAccess(std::function<StudyMode()> mode, std::function<void(StudyMode)> setMode);

    // While a step runs for the window: every panel shown is filled by this run, every
    // hidden one is behind until it catches up. A step run while a panel catches up, or
    // inside a run of the same step, changes nothing: it is part of that one.
    class Run
    {
    public:
        // Continue: the rest of the step's last run for the window, done later (the
        // panels it filled are filled by this too; those it left behind stay behind).
        enum Kind { New, Continue };
        Run(PanelSteps &steps, PanelStep step, Kind kind = New);
        ~Run();
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        PanelSteps &m_steps;
        bool m_active = true;
    };

    // Whether the step running now fills panel `mode`: a panel shown while a step runs for
    // the window, the one panel a catch-up is for. Outside a step every panel is filled.
    bool fills(StudyMode mode) const;
    // Whether the step running now does its work that belongs to no panel (the window's
    // own controls, the menus): not while a step catches one panel up.
    bool fillsWindow() const;
    // Whether a step runs now, for the window or for a panel catching up.
    bool stepRunning() const { return !m_scopes.empty(); }

    // Runs for `mode` every step whose last run left the panel behind, in the order those
    // runs started (the order the window saw them, so the last word is the same). A
    // step running for the window now is left for later: its state is not all there yet.
    void catchUp(StudyMode mode);
    // Whether a step's last run left the panel behind.
    bool behind(StudyMode mode) const;

    // Every panel is filled by every run, shown or not (the reference the lazy fills are
    // checked against).
    void setFillHidden(bool on) { m_fillHidden = on; }

private:
    static int slot(StudyMode mode) { return int(mode); }
    struct Scope
    {
        bool window = true;
        StudyMode only = StudyMode::None; // a catch-up's panel
        int step = -1;                    // the step running for the window
        bool continued = false;           // fills only the panels its last run filled
    };
    bool running(size_t step) const;

    std::function<bool(StudyMode)> m_shown;
    std::array<std::function<void()>, PanelStepCount> m_fills;
    std::array<unsigned, PanelStepCount> m_version{};
    std::array<StudyMode, PanelStepCount> m_ranIn{}; // the mode of each step's last run
    std::array<quint64, PanelStepCount> m_ranAt{};    // when each step's last run started
    quint64 m_clock = 0;
    std::function<StudyMode()> m_mode;
    std::function<void(StudyMode)> m_setMode;
    // The version of each step each panel was last filled at, by mode number.
    std::array<std::array<unsigned, PanelStepCount>, 14> m_filled{};
    std::vector<Scope> m_scopes;
    bool m_fillHidden = false;
};
