// Notes: the key-sentence display and the current notebook.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class Form1;
class Form20;
class Form28;

// Members of subsystem 18 that the start-up restores; key sentences, notes and the
// notebooks come with that subsystem.
class Notes
{
public:
    explicit Notes(Form1 &main);

    double NoteBookIndex = 0;  // current notebook, 1 to 20 (settings field 58)
    int NoteDelCount = 0;      // deletions through the two menu items in this run (Form2's counter)
    double SenColor = 0;       // highlight colour of key sentences
    double ShowLessonMode = 0; // 0 all sentences, other key sentences only
    // The source of the notebook sentence shown last, as its record names them (the lesson
    // is its digits); set by the sentence show, kept while another book is open.
    QString NoteCurrentBook;
    QString NoteLessonIndex;
    // The key-sentence selector Form20 over the open lesson, owned by the main window
    // (form20.cpp).
    void showForm20();
    // The lesson notes window Form28 with the current lesson's note (form28.cpp).
    void wsv();
    // The windows open now, nullptr when closed.
    Form20 *form20() const;
    Form28 *form28() const;
    // A lesson was opened: the selector and the notes window of another lesson close, the
    // note saved first (lesson_windows.cpp).
    void lessonOpened();
    // At exit: the note being written is saved.
    void saveLessonNote();

    // The bulk key-sentence items of the full-text menu: every sentence with a new word,
    // resp. with a note icon, made a key sentence; every key sentence of the lesson
    // cancelled. Nothing changes while only key sentences are shown; the lesson is saved
    // once when a record changed and always reopened (key_sentence_bulk.cpp).
    void AutoWordSen();
    void AutoNoteSen();
    void AutoDelSen();
    // Every key sentence of the open lesson into the current notebook, each once; the
    // notebook is saved once (notebook_copy.cpp).
    void smw();

    // While Ctrl is held (AllSetWord) and all sentences are shown: sentence f becomes a key
    // sentence or stops being one, its labels and marks follow and the lesson is saved.
    void SetAllKeySen();
    // Sentence f into the current notebook, unless a record of the notebook has its English
    // field; the confirmation panel tells it (notebook_copy.cpp).
    void SetNote();
    // Sentence f out of the open notebook, which is reopened; its last sentence deleted, the
    // notebook file goes and the default book opens (notebook_delete.cpp).
    void ToDel();
    // Form2.CurrentNoteIndex(Index): notebook Index + 1 becomes the current notebook, its
    // item checked and its text read (notebook_copy.cpp).
    void chooseNotebook(int Index);
    // The confirmation panel Picture7(23) with `text` in Label1(110), over the middle of
    // the main window.
    void showNoteConfirm(const QString &text);
    // Command12(34): the open notebook takes the name typed (separators full-width) in
    // the names file, the tree, the titles, the menu and the book's study list. An empty
    // name or another notebook's name is refused with a message; false then, and when
    // nothing could be written (notebook_rename.cpp).
    bool renameNotebook(const QString &typed);
    // With Ctrl held (AllSetWord), toggles the new-word mark of the full-text word
    // AllCurrentWord of sentence f, as SetSenKeyWord does for the sentence row
    // (words/new_word_toggle.cpp, which makes the same edit).
    void SetAllKeyWord();

    // Sentence f into the current notebook (SetNote); in the book "我的笔记本" it is deleted
    // from the notebook lesson instead (ToDel), which the key-sentence view refuses with a
    // message (notebook_delete.cpp).
    void noteOrDelete();
    // The menu items ToNote and WordSetNote: as noteOrDelete, and the first deletion of a
    // run tells the shortcut.
    void noteOrDeleteFromMenu();
    // The full-text view back to all sentences, the key-sentence items available again, as
    // a notebook opens.
    void wholeLessonView();
    // After the open lesson's file was removed: the view back to all sentences and the
    // default book's first lesson opened at sentence 1 in the full text, the settings
    // written so the next start opens there too. False when the tree has no such lesson.
    bool openDefaultLesson();
    // Form2.WordSetAll, the word menu's "查看/添加当前句注释": the note panel Picture7(22)
    // centred in the main window and shown, after full-screen video or the mini window is
    // left (note_panel_open.cpp).
    void WordSetAll();
    // A click on the placeholder "[点此添加注释]" (NoneNoteLabel, NoneNotePicture): the
    // placeholder goes and the caret is in the note box SenNoteText (note_placeholder.cpp).
    void NoneNoteLabel_Click();

private:
    void wireNotePlaceholder();
    // Writes the current notebook's text and keeps it as the buffer; a notebook that could
    // not be read, or a failed write, is told and changes nothing.
    bool saveNotebook(const QString &text);
    // Sentence i's record changed for each sentence `test` accepts, then the lesson reopened.
    void bulkKeySentences(const std::function<bool(int i, const QString &record)> &test, bool mark);

    Form1 &m_main;
    QPointer<Form20> m_form20;
    QPointer<Form28> m_form28;
};
