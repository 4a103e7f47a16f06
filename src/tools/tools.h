// Tools: the authoring tools of the main window (lesson clearing, record migration,
// word-sound gathering, the download list, the word checks) and the "开发工具" item that
// shows them in the developer window Form4, offered only when \SETTING\Tools\ exists.
#pragma once

#include <QString>
#include <QStringList>

class Form1;
class QMenu;

class Tools
{
public:
    explicit Tools(Form1 &main) : m_main(main) {}

    // Adds "开发工具" as the last item of the "更多" menu when the tools are unlocked.
    void addMenuItem(QMenu &more);
    // Shows the developer window Form4 with its buttons, in front of the main window.
    void showForm4();

    // --- Study-data clearing ----------------------------------------------------------
    // Empties fields 14 and 15 of every record of the open lesson and writes it as plain
    // text; the records in memory change too. Returns false when nothing was written.
    bool ClearToData();
    // The batch: every lesson of the book from the open one on is cleared once, then "dd".
    void c17();
    void ClearLesson();
    void Command3_Click() { c17(); } // the hidden button that starts c17

    // --- Record migration ---------------------------------------------------------------
    void twl();
    // Role names, each closed by "*", given to sentences 3 to the last in turn.
    void kvs(const QString &names);
    void vct();

    // The list box of the choice-test pool: its selected index (-1 for none) in a box.
    void List5_MouseUp(int selectedIndex);

    // --- Gathering, download list, word checks -------------------------------------------
    void cnk();
    void nct();
    // The new-word selector loaded hidden on the open lesson and its automatic choice
    // written into the lesson.
    void C10();
    // The lesson's last sentence shown and the selector opened on its untagged list.
    void C11();
    void C13();
    void c15();
    void c16();

private:
    // A message box over the developer window (or the main window when it is hidden).
    void say(const QString &text);
    void dd(const QStringList &notes = {});
    // The open lesson may be rewritten: it was read, and its file is backed up.
    bool prepareRewrite();
    // The lesson text of the records in memory written as plain text to the open lesson.
    bool savePlain();
    void clearBatch();

    Form1 &m_main;
    int m_batchShort = 0; // records too short for their field during a batch
};
