// Scores: the lesson exam's state, the study clocks and counters, and the pass counts.
#pragma once

#include "data/study_list_record.h"

#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class Form1;
class Form23;
class Form24;
class Form29;
class Form3;
class ImageButton;
class StatisticsLevels;
class QWidget;
class ScoreWindow;

// Members of subsystems 16, 17 and 21 that the start-up restores; the exam, the score
// tables and the statistics panel come with those subsystems.
class Scores
{
public:
    explicit Scores(Form1 &main) : m_main(main) {}

    // Lesson exam (subsystem 16).
    QString TestNum;             // running exam score, whole or with one decimal ("8.5")
    bool ExamBarVisible = false; // the exam bar Picture7(89) is shown: an exam runs
    bool Image1Visible = false;  // the shield that blocks the mode tabs during an exam
    // The exam bar and the tab shield shown or hidden together, with the flags above.
    void setExamBar(bool shown);
    // The tab shield over the mode tabs (built with the exam bar).
    QWidget *Image1 = nullptr;
    bool Option1_0 = false;      // exam scope "全文" selected
    bool Option1_1 = false;      // exam scope "重点句" selected

    // Pass counts of the open lesson, read from its study-list record by LoadData.
    int OrderPassCount = 0;  // sentence ordering (field 6)
    int WritePassCount = 0;  // dictation (field 7)
    int FillPassCount = 0;   // sentence fill-in (field 8)
    int ChoicePassCount = 0; // meaning choice (field 11)
    int ListenPassCount = 0; // listen-translate (field 13)
    int StudyPassCount = 0;  // completed study passes (field 9)

    // Study clocks and counts (subsystem 17).
    double StudyTime = 0;       // study seconds in all
    double SpokenTime = 0;      // seconds of lesson sound played in all
    double SpokenNum = 0;       // sentence studies counted in all
    double TodayStudyTime = 0;  // study seconds today
    double TodaySpokenTime = 0; // lesson-sound seconds today
    QString FristDay;           // first day of study, with "/" between its parts
    int StudyDate = 0;          // days of study, the first and today both counted; 0 unknown

    // Locks the practice items of the exercise menus while a lesson exam runs; the unscored
    // dictation variant among them gives way to a scored one (exam_chain.cpp).
    void MenuTest();
    // The learner's own dictation variant (a WriteMode code) while the exam's stand-in is in
    // its place; empty when the exam changed none, or once the learner picked a variant in
    // the menus (Form2::PenWriteModeSet_Click). MenuReturn gives it back.
    QString LearnerWriteMode;

    // Timer25(20), every second: one more second of study, in all and today (study_clocks.cpp).
    void mbw();
    // Timer25(21), every second of lesson sound: one more second spoken, in all and today.
    void mbl();
    // Clears the dictation scores of the open lesson for a new pass (results_clearing.cpp).
    void ClearToResults();
    // Opens a new study pass of the open lesson: studied marks and the completion mark cleared.
    void ClearToStudy();
    // The results panel "听写成绩" Picture7(91) with its inner panel Picture7(9) and the
    // buttons ResultsSetCommand(0) to (4) (results_panel.cpp): made hidden, at its place
    // off the window's visible area, when first reached; no control of the window shows it.
    QWidget &resultsPanel();
    ImageButton *ResultsSetCommand(int Index);
    // 0 to 2 give the focus back; 3 clears the dictation scores of every lesson of the
    // open lesson's book ("清除本册成绩"), 4 those of the open lesson ("清除本课成绩").
    void ResultsSetCommand_Click(int Index);
    // Fills the study overview Picture7(46) (study_overview.cpp) and pauses playback.
    void StudyFace();
    // Draws the three star rows of the points frame from the three point captions.
    void StudyStar();
    // The lesson exam (exam_chain.cpp): its start from the exam centre, the restoring of
    // the settings it changed, and the recording of its score.
    void SetLessonTest();
    void MenuReturn();       // restores the four study settings saved in Label1(387)
    void SaveTestLesson();   // records the exam score and shows the exam score table Form35
    // The exam score TestNum appended to the exam's history, no window shown; true when the
    // file holds it. The exam's end records before its result boxes and shows Form35 after.
    bool recordTestScore();
    // A click on the tab shield: the mode cannot change while the exam runs.
    void Image1_Click();

    // The exam centre panel Picture7(84) opened over the main window (exam_centre.cpp);
    // refused while the tab shield shows unless `anyway` (the picture-book menu).
    void openExamCentre(bool anyway = false);
    // The scope options' release: "重点句" on a lesson without key sentences is refused.
    void Option1_MouseUp();
    // The exam centre's texts: book, lesson, the next exam's number.
    void fillExamCentre();

    // The score histories (score_recorder.cpp): one writer for the six fields.
    bool record(StudyListRecord::ScoredExercise exercise, const QString &score);
    // A score was recorded or a lesson opened: open score windows read the list again.
    void scoresChanged();

    void SelectReturn();     // new pass of the meaning choice (exercises/choice_meaning.cpp)
    void WordReturn();       // new pass of the sentence fill-in (exercises/fill_in_scoring.cpp)
    void WriteReturn();      // new pass of the dictation (exercises/dictation_test_mode_retest.cpp)
    void OrderToReturn();    // new pass of the sentence ordering (exercises/ordering_panel.cpp)
    void wd2();              // appends the dictation lesson score Label1(306) to its score history
    void ShowResults();      // shows the single-exercise score table Form25, owned by the main window
    void showForm35();       // shows the exam score table Form35, owned by the main window
    // The display-mode menus of Form4: "单项成绩" (StudyWin) and "考试成绩" (BookStudyList).
    void StudyWin_Click(int Index);
    void BookStudyList_Click(int Index);
    // The open score windows, null while closed.
    ScoreWindow *form25() const;
    ScoreWindow *form35() const;
    void showForm23();       // shows the daily-points window Form23, owned by the main window
    void showForm29();       // shows the lesson statistics Form29, owned by the main window
    // Form1.nhm: set by SaveWordLib, whose update of the daily points at exit builds no list.
    bool nhm = false;
    void showForm3();        // shows the study progress window Form3, owned by the main window
    void showForm24();       // shows the lesson review window Form24, owned by the main window
    // The open windows of the daily points, the review and the study progress, null while closed.
    Form23 *form23() const;
    Form24 *form24() const;
    Form3 *form3() const;

private:
    void buildStudyOverview();
    void clearBookResults();
    void connectMenus();

    Form1 &m_main;
    QPointer<Form29> m_form29;                             // while loaded
    std::shared_ptr<const StatisticsLevels> m_statLevels; // the level lists as sets, made once
    QPointer<ScoreWindow> m_form25;
    QPointer<ScoreWindow> m_form35;
    QPointer<Form23> m_form23;
    QPointer<Form24> m_form24;
    QPointer<Form3> m_form3;
    std::array<QPointer<ImageButton>, 5> m_resultsSetCommand;
    bool m_menusConnected = false;
};
