// PanelSteps: the steps' runs, their versions and the catch-up of a panel left behind.
#include "lesson/panel_steps.h"

PanelSteps::PanelSteps(std::function<bool(StudyMode)> shown)
    : m_shown(std::move(shown))
{
}

void PanelSteps::setFill(PanelStep step, std::function<void()> fill)
{
    m_fills[size_t(step)] = std::move(fill);
}

void PanelSteps::setModeAccess(std::function<StudyMode()> mode, std::function<void(StudyMode)> setMode)
{
    m_mode = std::move(mode);
    m_setMode = std::move(setMode);
}

PanelSteps::Run::Run(PanelSteps &steps, PanelStep step, Kind kind)
    : m_steps(steps)
{
    // A step run while a panel catches up is part of that panel's catch-up, and one run
    // inside a run of the same step is part of that run.
    const size_t s = size_t(step);
    m_active = (steps.m_scopes.empty() || steps.m_scopes.back().window) && !steps.running(s);
    if (!m_active)
        return;
    if (kind == Continue) {
        steps.m_scopes.push_back({true, StudyMode::None, int(s), true});
        return;
    }
    const unsigned version = ++steps.m_version[s];
    steps.m_ranAt[s] = ++steps.m_clock;
    if (steps.m_mode)
        steps.m_ranIn[s] = steps.m_mode();
    for (StudyMode mode : StudyModes)
        if (steps.m_fillHidden || steps.m_shown(mode))
            steps.m_filled[size_t(slot(mode))][s] = version;
    steps.m_scopes.push_back({true, StudyMode::None, int(s)});
}

PanelSteps::Run::~Run()
{
    if (m_active)
        m_steps.m_scopes.pop_back();
}

bool PanelSteps::fills(StudyMode mode) const
{
    if (m_scopes.empty() || m_fillHidden)
        return true;
    const Scope &scope = m_scopes.back();
    if (!scope.window)
        return scope.only == mode;
    // The rest of a run fills what the run filled, shown now or not.
    if (scope.continued)
        return m_filled[size_t(slot(mode))][size_t(scope.step)] == m_version[size_t(scope.step)];
    return m_shown(mode);
}

bool PanelSteps::fillsWindow() const
{
    return m_scopes.empty() || m_scopes.back().window;
}

bool PanelSteps::behind(StudyMode mode) const
{
    const auto &filled = m_filled[size_t(slot(mode))];
    for (size_t s = 0; s < size_t(PanelStepCount); ++s)
        if (filled[s] != m_version[s])
            return true;
    return false;
}

bool PanelSteps::running(size_t step) const
{
    for (const Scope &scope : m_scopes)
        if (scope.window && scope.step == int(step))
            return true;
    return false;
}

void PanelSteps::catchUp(StudyMode mode)
{
    auto &filled = m_filled[size_t(slot(mode))];
    std::array<size_t, PanelStepCount> order{};
    for (size_t s = 0; s < order.size(); ++s)
        order[s] = s;
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) { return m_ranAt[a] < m_ranAt[b]; });
    for (const size_t s : order) {
        if (filled[s] == m_version[s] || running(s))
            continue;
        // Marked first: what the fill reaches of this panel finds it up to date.
        filled[s] = m_version[s];
        if (!m_fills[s])
            continue;
        m_scopes.push_back({false, mode});
        const StudyMode now = m_mode ? m_mode() : StudyMode::None;
        if (m_setMode)
            m_setMode(m_ranIn[s]);
        m_fills[s]();
        if (m_setMode)
            m_setMode(now);
        m_scopes.pop_back();
    }
}
