// Form28: the lesson notes window "课文笔记", the learner's rich-text note of one lesson,
// kept in \Book\<book>\<lesson>.rtf beside the lesson file.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class RichTextBox;

class Form28 : public QWidget
{
    Q_OBJECT

public:
    explicit Form28(Form1 &main);
    ~Form28() override;

    void Form_Load();

    // Opens the note of lesson `lesson` of `book`: the note shown before is saved to its
    // own file first, a lesson without a note gets an empty one. The window saves only to
    // the file opened here. False when the note's file could not be made or read (told).
    bool openNote(const QString &book, int lesson);
    // Saves the editor to the note's file; a failed write is told and the text stays in
    // the editor. True when there was nothing to save or the write succeeded.
    bool save();
    // The note's file, empty before a note was opened, and the lesson it belongs to.
    QString path() const { return m_path; }
    QString book() const { return m_book; }
    int lessonIndex() const { return m_lesson; }

    void RichTextBox1_LostFocus();
    void ExitCommand_Click();
    void Timer1_Timer();

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Label1 = nullptr;
    ImageButton *ExitCommand = nullptr;
    RichTextBox *RichTextBox1 = nullptr;
    QFrame *Shape1 = nullptr;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    QString m_path;
    QString m_book;
    int m_lesson = 0;
};
