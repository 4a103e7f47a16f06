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

PanelSteps::Run::Run(PanelSteps &steps, PanelStep step)
    : m_steps(steps)
{
    const size_t s = size_t(step);
    const unsigned version = ++steps.m_version[s];
    for (StudyMode mode : StudyModes)
        if (steps.m_fillHidden || steps.m_shown(mode))
            steps.m_filled[size_t(slot(mode))][s] = version;
    steps.m_scopes.push_back({});
}

PanelSteps::Run::~Run()
{
    m_steps.m_scopes.pop_back();
}

bool PanelSteps::fills(StudyMode mode) const
{
    if (m_scopes.empty() || m_fillHidden)
        return true;
    const Scope &scope = m_scopes.back();
    return scope.window ? m_shown(mode) : scope.only == mode;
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

void PanelSteps::catchUp(StudyMode mode)
{
    auto &filled = m_filled[size_t(slot(mode))];
    for (size_t s = 0; s < size_t(PanelStepCount); ++s) {
        if (filled[s] == m_version[s])
            continue;
        // Marked first: what the fill reaches of this panel finds it up to date.
        filled[s] = m_version[s];
        if (!m_fills[s])
            continue;
        m_scopes.push_back({false, mode});
        m_fills[s]();
        m_scopes.pop_back();
    }
}
