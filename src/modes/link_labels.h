// LinkLabels: the click handler of the Label1 links (help texts, covers, exam exit, new passes, engine change).
#pragma once

#include <QMessageBox>
#include <QString>

class Form1;

class LinkLabels
{
public:
    // Connects the clicks of the Label1 elements, gives the link items their design
    // captions where they have none yet and the pointing-hand cursor.
    explicit LinkLabels(Form1 &main);
    ~LinkLabels();
    LinkLabels(const LinkLabels &) = delete;
    LinkLabels &operator=(const LinkLabels &) = delete;

    // The click of Label1(Index): the link of that index acts, any other index does nothing.
    void Label1_Click(int Index);

    // The word-type explanation (title "说明"); the voice goes on.
    void WordHelp();

    // The help text of a "更多" link (74, 85, 109, 155, 267, 416), lines joined by CR LF;
    // `test` picks the test variant of 74, 85 and 109. Empty for any other index.
    static QString helpText(int index, bool test);
    // The word-type explanation's text.
    static QString wordHelpText();

    // The exam centre's "保存": the completion state (Label1(376)) and the exam score
    // (Label1(383)) written into fields 16 and 17 of the open lesson's study-list record,
    // the list saved after each. Nothing happens when the record is missing or reaches
    // no 17th "#".
    void SaveExamState();

    // The exam bar's "×": asks, and on Yes ends the exam in full-text mode with the study
    // settings of before the exam.
    void LeaveExam();

    // The message boxes of the links are modal and owned by the main window; the click
    // ends when the box is closed. Returns the button pressed.
    int message(QMessageBox::Icon icon, const QString &title, const QString &text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    // After an exam run on the key sentences from the full text: the full text shown again
    // with its key-sentence display items.
    void restoreFullTextFilter();

private:
    void helpLink(int index);
    void swapLines(int clicked, int other);
    void reveal(int cover, QWidget *line);
    void toggleMeaning();
    void changeEngine();
    void noNewWords();

    Form1 &main;
};
