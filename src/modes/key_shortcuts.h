// KeyShortcuts: the main window's keys in every study mode (key preview: before the focused box).
#pragma once

#include "data/study_mode.h"

#include <QMessageBox>
#include <QPointer>

#include <memory>

class Form1;
class QObject;

class KeyShortcuts
{
public:
    // Installs the key preview on the application: every key pressed or released in a
    // control of the main window goes through Form_KeyDown / Form_KeyUp first and then
    // on to that control, unless the handler set the key code to 0.
    explicit KeyShortcuts(Form1 &main);
    ~KeyShortcuts();
    KeyShortcuts(const KeyShortcuts &) = delete;
    KeyShortcuts &operator=(const KeyShortcuts &) = delete;

    // The window's key-down and key-up (virtual-key code, shift state 1 Shift, 2 Ctrl, 4 Alt),
    // run before the focused control sees the key. The shift state is never read:
    // modifiers are known from their own key-downs only.
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyUp(int &KeyCode, int Shift);

    int LastKeyCode = 0; // key code of the last key-down
    int CueFromKey = 0;  // 1: the next free-spelling hint goes under the typing box
    int KeyUpSeen = 0;   // 1 after every key-up; 0 (empty) before the first, and after Right and F8

    // The last message box the keys showed (non-modal), while it is open.
    QMessageBox *lastMessage() const { return m_message.data(); }

private:
    // Steps several keys share.
    void sentenceAdvance();
    void wordAdvance();
    void wordBack();
    void dictationWordBack();
    void dictationWordNext();
    void fillInWordFill();
    void clearFillInBox();
    void writePanelFocus();
    void freeSpellingWordReset();
    // Steps of one key each.
    void errorCharge();
    void passMarkStep();
    void speedToggle();
    void revealHiddenWords();
    void redoMisspelledWords();
    void rightInWordOrder();
    void information(const QString &text);

    // Dispatch of each key (the table's rows of that key, in order).
    void backspace();
    void ctrl();
    void alt();
    void space();
    void pageUp();
    void pageDown();
    void home();
    void left();
    void up();
    void right();
    void down();
    void keyW();
    void f6();
    void f7();
    void f8();
    void f9();
    void f10();
    void f11();
    void f12();
    void equalKey();
    void backslashKey();

    // The current study mode.
    StudyMode mode() const;
    bool practice() const;

    Form1 &main;
    std::unique_ptr<QObject> m_preview;
    QPointer<QMessageBox> m_message;
};
