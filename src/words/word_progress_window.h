// Form21: the word progress window "生词学习进度": the learned, mastered and not yet
// mastered new words with their counts and badge; a click studies a word, Ctrl + click
// takes its new-word mark off, a double click replays the sentence it was met in.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/vb_timer.h"
#include "words/word_progress_rules.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

class Form1;
class ImageButton;
class MediaEngine;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;

class Form21 : public QWidget
{
    Q_OBJECT

public:
    // The load: scaling, the threshold box, the lists, the sentence strip's labels; the
    // tip watch Timer1 runs from now on.
    explicit Form21(Form1 &main);
    ~Form21() override;

    // Appends the three lists, the counts and the badge from the word study records and
    // the pass mark; callers clear the lists first.
    void LoadCurrentList();
    // Clears the lists and builds them again (Command2 and every caller that reloads).
    void reloadLists();
    // The title of the book whose code is WordBookCode, into WordBookName (empty when no
    // row of the book-code table has the code).
    void WordToBook();
    // Lays Text10 out in the sentence strip with ClickWord (ListWord) in blue, Label7 below.
    void LoadWordLabel();

    // A release on one of the lists at `pointer` (screen pixels): with a key held
    // (KeyHeld, any key: Ctrl, Shift, a letter) it removes the word's mark, else it studies
    // the word. KeyHeld is cleared afterwards.
    void List_MouseUp(QListWidget *list, const QPoint &pointer);
    // A double click on one of the lists: the word's sentence shown, played 0.5 s later.
    void List_DblClick(QListWidget *list);
    // Choosing a threshold entry.
    void Combo1_Click(int index);
    void Label8_Click();      // "更多": the help text
    void ExitCommand_Click(); // closes the window and the tip
    void Timer1_Timer();      // hides the tip and the strip once the pointer moved up or down
    void Timer2_Timer();      // plays the replayed sentence's span

    ToolWinSetup &setup() { return m_setup; }

    QLabel *Label5 = nullptr; // the title
    ImageButton *ExitCommand = nullptr;
    std::array<QLabel *, 7> Label2{}; // captions: (1) learned, (2) mastered, (3) threshold, (4) not mastered, (5) hint, (6) "次"
    QLabel *Label3 = nullptr;  // learned count
    QLabel *Label4 = nullptr;  // mastered count
    QLabel *Label6 = nullptr;  // not-mastered count
    QLabel *Image1 = nullptr;  // the badge
    QLabel *Label8 = nullptr;  // "更多"
    std::array<QWidget *, 3> Picture2{};
    QListWidget *List1 = nullptr; // not mastered, "[nn] word", sorted
    QListWidget *List2 = nullptr; // learned
    QListWidget *List3 = nullptr; // mastered
    std::array<QFrame *, 4> Shape1{};
    QWidget *Picture3 = nullptr;
    QComboBox *Combo1 = nullptr;  // the pass mark
    QWidget *Picture1 = nullptr;  // the badge legend
    QWidget *Picture4 = nullptr;  // the sentence strip
    QList<QLabel *> SenWordLabel; // (0) the template, (1) to (200) the strip's words
    QLabel *Label7 = nullptr;     // the strip's Chinese line
    VbTimer Timer1{300, false};
    VbTimer Timer2{500, true};

    // The click's and the double click's working fields.
    bool KeyHeld = false;      // a key is down on the window (set by every key-down, cleared by its key-up)
    int AllRecords = 0;        // every record of the tally (Label1)
    QString LastClickedItem;   // item text of the last study click
    QString ListWord;          // the word of the last clicked item (also ClickWord)
    int ClickCursorY = 0;      // the pointer's screen y at the last study click
    int RemoveListIndex = -1;
    QString Text7;             // book code of the word last counted or removed
    QString Text8;             // its lesson number as stored
    QString WordBookCode;      // (also BookCode)
    QString WordBookName;      // (also BookTitle)
    QString RichTextBox1;      // the lesson text last read for a double click or a removal
    WordProgressRules::Sentence Sentence; // Text9 to Text13 of the replayed sentence
    // The span the last Timer2 tick played: the file and From and To in milliseconds.
    QString ReplayPath;
    qint64 ReplayFrom = 0;
    qint64 ReplayTo = 0;
    MediaEngine *replayPlayer() const; // MMControl1 once a tick made it

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void makeStrip();
    void studyClick(QListWidget *list, const QPoint &pointer);
    void removeClick(QListWidget *list);
    QString wordOfItem(const QListWidget *list, const QString &text) const;
    int px(double twips) const; // a layout offset of r-scaled twips in pixels

    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    std::unique_ptr<MediaEngine> m_player;
};
