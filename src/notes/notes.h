// Notes: the key-sentence display and the current notebook.
#pragma once

#include <QString>

class Form1;

// Members of subsystem 18 that the start-up restores; key sentences, notes and the
// notebooks come with that subsystem.
class Notes
{
public:
    explicit Notes(Form1 &main) : m_main(main) {}

    double NoteBookIndex = 0;  // current notebook, 1 to 20
    double SenColor = 0;       // highlight colour of key sentences
    double ShowLessonMode = 0; // 0 all sentences, other key sentences only
    QString NoteCurrentBook;   // source book of the current notebook sentence
    int NoteLessonIndex = 0;   // its source lesson
    // Windows of the notes as the hint keys open them; they do nothing until they exist.
    void showForm20() {} // shows the key-sentence selector Form20, owned by the main window
    void wsv() {}        // shows the lesson notes window Form28 for the current lesson
    // Key-sentence commands of the full-text menu; they do nothing until the key sentences
    // exist: every sentence with a new word, resp. with a note, made a key sentence; every
    // key sentence of the lesson cancelled; the key sentences copied into the notebook;
    // (the mark of the current sentence set or removed is SetAllKeySen, below).
    void AutoWordSen() {}
    void AutoNoteSen() {}
    void AutoDelSen() {}
    void smw() {}

    // While Ctrl is held (AllSetWord) and all sentences are shown: sentence f becomes a key
    // sentence or stops being one, its labels and marks follow and the lesson is saved.
    void SetAllKeySen();
    // Notebooks and new-word marks as the word clicks use them; they do nothing until the
    // notebooks and the word marks exist.
    void SetNote() {}       // copies sentence f into the current notebook
    void ToDel() {}         // deletes sentence f from the notebook lesson
    // With Ctrl held (AllSetWord), toggles the new-word mark of the full-text word
    // AllCurrentWord of sentence f, as SetSenKeyWord does for the sentence row
    // (words/new_word_toggle.cpp, which makes the same edit).
    void SetAllKeyWord();

    // Sentence f into the current notebook (SetNote); in the book "我的笔记本" it is deleted
    // from the notebook lesson instead (ToDel), which the key-sentence view refuses with a
    // message (note_or_delete.cpp).
    void noteOrDelete();
    // Form2.WordSetAll, the word menu's "查看/添加当前句注释": the note panel Picture7(22)
    // centred in the main window and shown, after full-screen video or the mini window is
    // left (note_panel_open.cpp).
    void WordSetAll();

private:
    Form1 &m_main;
};
