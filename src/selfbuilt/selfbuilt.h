// SelfBuilt: the self-built books' sentence entry: where added sentences go, the dialogs that
// add and edit them, and the main window's opening of an added sentence.
#pragma once

#include "words/word_dictionary.h"

#include <QPointer>
#include <QString>

class Form1;
class Form8;
class Form10;

// Members of subsystems 24 and 25; the self-built book titles and lesson counts are kept
// with the book library (LibraryState).
class SelfBuilt
{
public:
    explicit SelfBuilt(Form1 &main);
    ~SelfBuilt();

    QString PickIndex; // lesson of PickBook that receives added sentences (TM1)
    QString PickBook;  // self-built book that receives them (TM4)
    // The self-built-book tools open now (batch add, voice making, a lesson reopening after
    // an add): each adds one while it is open and takes it off when it ends, so one tool
    // ending does not let another's sentences be spoken. Not 0: nothing is spoken.
    int InputLoad = 0;

    // The add-sentence dialog "添加句子", made on first use and kept while open.
    void showForm8();
    Form8 *form8() const; // null while the dialog is closed
    // The batch-add dialog "批量添加句子", over the add-sentence dialog.
    void showForm10();
    // The sentence-edit and add-phrase dialogs; stand-ins until they exist.
    void showForm6() {}
    void showForm13() {}

    // The main window's OpenPick: the target lesson opened in the full text at its last
    // sentence, which is shown and played; the settings saved.
    void OpenPick();

    // The phrase list of the sentence encoders (\SETTING\wg.dll as read at start, Form4's
    // copy), with its look-up index built at the first use.
    const WordDictionaryText &phraseList();

private:
    Form1 &m_main;
    QPointer<Form8> m_form8;
    QPointer<Form10> m_form10;
    WordDictionaryText m_phrases;
    bool m_phrasesRead = false;
};
