// BookLibrary: lesson navigation from the tree and between lessons, the lesson sound
// download, the download ids, the favourites and the book introduction.
#pragma once

#include "data/study_mode.h"

#include <QPointer>
#include <QString>

#include <memory>

class DownLoadForm;
class Form1;
class Form30;
class Form34;

class BookLibrary
{
public:
    explicit BookLibrary(Form1 &main);
    ~BookLibrary();

    // Sets DownLoadIndex to the download id of CurrentBook and writes it to
    // \downloadindex.dat. Run by every lesson opening before the media file is chosen.
    void DownLoadBook();
    QString DownLoadIndex; // download id of the current book, empty when it has none

    // Maps NoteCurrentBook (the source book of a notebook sentence) to its download id.
    void DownLoadNote();
    QString DownLoadNoteIndex;

    // --- Opening a lesson from the tree ---------------------------------------------------
    // True while a lesson exam runs (the exam bar Picture7(89) is shown); the tree click
    // and next lesson refuse to change the lesson then.
    bool examMode() const;
    // The tree's click on node n: during an exam it is refused and the examined lesson's
    // node selected again; otherwise a node without children opens its lesson.
    void TreeView1_NodeClick(int n);
    // The mouse over the tree: the hover counts start again and the tree takes the focus,
    // unless the mode's focus control is a typing box.
    void TreeView1_MouseMove();
    // The opening steps of a lesson chosen by NodeIndex (TreeToNum already run): the
    // notebook opens unfiltered, StartSen 1, LoadData, the focus timer, and the deferred
    // pause of the sound in sentence fill-in and in word browse without reading.
    void IntoLoad();

    bool ClickNodeMode = false; // set False by every click on a lesson node
    int AllHoverCount = 0;      // mouse moves over the full text since the tree had the mouse
    int TextHoverCount = 0;     // the same for the text-recall panel

    // --- Next and previous lesson ---------------------------------------------------------
    // The next lesson of the current book, past its last lesson node back to its first;
    // refused during an exam.
    void IntoNextLesson();
    // The worker of IntoNextLesson, after it raised LessonIndex.
    void msr();
    // The previous lesson; at lesson 1 a message and nothing opened.
    void IntoBackLesson();

    // Captions of the lesson-end buttons and the lesson-end tips by the setting
    // "自动跳转下一课".
    void CommandCaption();
    // Has each panel with a lesson-end button take the captions when it is made.
    void wireEndCaptions();
    // True when "自动跳转下一课" is checked.
    bool autoNextLesson() const;
    QString SenEndText;  // what the sentence prompts say the lesson-end step does
    QString WordEndText; // the same for the word prompts
    // The captions CommandCaption gives the lesson-end buttons, kept here for the panels
    // that make the buttons: SenBegainCommand, WriteCommand(0), WriteModeCommand(3),
    // WordBegainCommand, OrderModeCommand(0) and BackModeCommand(0) take
    // LessonEndCaption, VoiceModeCommand(0) takes WordLessonEndCaption.
    QString LessonEndCaption;
    QString WordLessonEndCaption;
    void setEndCaptions(StudyMode mode); // the lesson-end buttons of one panel

    // --- Favourites -----------------------------------------------------------------------
    // Adds the open lesson to the favourites file and tells whether it was there already.
    void LessonSave();
    // The favourites window, made when first shown; closing it discards it.
    Form34 &form34();
    bool form34Loaded() const { return !m_form34.isNull(); }
    // Shows the favourites window modeless, centred on the main window.
    void showFavourites();

    // --- Book introduction ----------------------------------------------------------------
    Form30 &form30();
    bool form30Loaded() const { return !m_form30.isNull(); }
    // Saves an introduction being edited to the file it was loaded from (the exit runs it).
    void flushBookIntro();

    // The download window, made on first use and kept.
    DownLoadForm &downLoadForm();
    bool downLoadFormLoaded() const { return m_downLoadForm != nullptr; }

private:
    void showMessage(const QString &text, bool informationIcon, const QString &title);
    void selectNode(int n);

    Form1 &main;
    std::unique_ptr<DownLoadForm> m_downLoadForm;
    QPointer<Form34> m_form34;
    QPointer<Form30> m_form30;
};
