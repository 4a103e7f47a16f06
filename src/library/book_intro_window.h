// Form30: the book introduction window "教材简介", the current book's Book.rtf shown and
// edited in place.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QString>
#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class RichTextBox;

class Form30 : public QWidget
{
    Q_OBJECT

public:
    explicit Form30(Form1 &main);
    ~Form30() override;

    // The load: tool-window scaling, the frame around the text, the font switch.
    void Form_Load();

    // Loads the introduction of `book` (\Book\<book>\Book.rtf) into the box. An
    // introduction being edited is saved to its own file first; a book without an
    // introduction gets an empty one. The window saves only to the file loaded here.
    void loadBook(const QString &book);
    // Saves what was typed in the box to the file it was loaded from (nothing before a
    // file was loaded, nor an untouched text). False when the write failed: the box keeps
    // the text and the learner is told why.
    bool save();
    // The file the box was loaded from, empty before the first load.
    QString loadedPath() const { return m_path; }

    // Hides the window, saving first; the box keeps its text.
    void hideKeepingText();

    void RichTextBox1_LostFocus();
    void ExitCommand_Click();

    ToolWinSetup &setup() { return m_setup; }

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Label1 = nullptr;
    ImageButton *ExitCommand = nullptr;
    RichTextBox *RichTextBox1 = nullptr;
    QFrame *Shape1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    QString saveFailure(const QString &error) const;

    QString m_path;
    QString m_savedText;    // the text as loaded or last saved
    QString m_reportedText; // the text whose failed save the learner was told of
};
