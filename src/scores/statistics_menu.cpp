// Opening the lesson statistics window from the main window (F5 in the full text and the
// full-text menu's "查看课文统计").
#include "scores/scores.h"

#include "app/form1.h"
#include "scores/statistics_pass.h"
#include "scores/statistics_window.h"
#include "words/form4.h"

void Scores::showForm29()
{
    if (m_form29) {
        // Already loaded: brought forward, nothing counted again.
        m_form29->raise();
        m_form29->activateWindow();
        return;
    }
    if (!m_statLevels)
        m_statLevels = std::make_shared<const StatisticsLevels>(m_main.form4().lists);
    m_form29 = new Form29(m_main, *m_statLevels);
    m_form29->move(m_main.geometry().center() - m_form29->rect().center());
    m_form29->show();
}
