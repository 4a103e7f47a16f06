// Scores: the study clock and the score windows' opening.
#include "scores/scores.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "scores/score_recorder.h"
#include "scores/score_window.h"
#include "words/form4.h"

#include <QAction>
#include <QLabel>

ScoreWindow *Scores::form25() const
{
    return m_form25;
}

ScoreWindow *Scores::form35() const
{
    return m_form35;
}

void Scores::ShowResults()
{
    // Shown modeless over the main window; one already open only comes to the front.
    connectMenus();
    if (!m_form25)
        m_form25 = new ScoreWindow(m_main, ScoreWindow::Kind::Exercises);
    m_form25->show();
    m_form25->raise();
    m_form25->activateWindow();
}

void Scores::showForm35()
{
    connectMenus();
    if (!m_form35)
        m_form35 = new ScoreWindow(m_main, ScoreWindow::Kind::Exam);
    m_form35->show();
    m_form35->raise();
    m_form35->activateWindow();
}

bool Scores::record(StudyListRecord::ScoredExercise exercise, const QString &score)
{
    return ScoreRecorder::record(m_main, exercise, score);
}

void Scores::wd2()
{
    record(StudyListRecord::ScoredExercise::Dictation, m_main.Label1(306).text());
}

void Scores::scoresChanged()
{
    for (ScoreWindow *window : {form25(), form35()})
        if (window)
            window->redraw();
}

void Scores::connectMenus()
{
    if (m_menusConnected)
        return;
    m_menusConnected = true;
    Form4 &menus = m_main.form4();
    for (int i = 0; i < 3; ++i) {
        QObject::connect(&menus.StudyWin(i), &QAction::triggered, &menus, [this, i] { StudyWin_Click(i); });
        QObject::connect(&menus.BookStudyList(i), &QAction::triggered, &menus, [this, i] { BookStudyList_Click(i); });
    }
}

namespace {

// A choice of a display-mode menu: one item marked, the mode stored in its slot and applied
// in the window when it is open.
void chooseDisplayMode(Form1 &main, MenuArray &items, int slot, ScoreWindow *window, int Index)
{
    if (Index < 0 || Index > 2)
        return;
    for (int i = 0; i < 3; ++i)
        items(i).setChecked(i == Index);
    const auto mode = ScoreDisplay::Mode(Index);
    main.Slots.setTM(slot, ScoreDisplay::toSlot(mode));
    if (window)
        window->applyMode(mode);
}

} // namespace

void Scores::StudyWin_Click(int Index)
{
    chooseDisplayMode(m_main, m_main.form4().StudyWin, Slot::ScoreTableDisplay, m_form25, Index);
}

void Scores::BookStudyList_Click(int Index)
{
    chooseDisplayMode(m_main, m_main.form4().BookStudyList, Slot::ExamTableDisplay, m_form35, Index);
}
