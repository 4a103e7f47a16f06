// Form1: the main window and the owner of the shared study state.
#pragma once

#include "app/form27.h"
#include "data/settings_file.h"
#include "data/setting_slots.h"
#include "data/shown_records.h"
#include "data/study_list.h"
#include "data/study_mode.h"
#include "data/study_tallies.h"
#include "library/book_tree_model.h"
#include "platform/control_array.h"
#include "platform/mouse_relay.h"
#include "platform/vb_timer.h"

#include <QDate>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class BookLibrary;
class BookTreeView;
class Exercises;
class Form2;
class Form31;
class Form32;
class Form4;
class Form6;
class FullText;
class LessonView;
class Notes;
class Playback;
class QLabel;
class QMessageBox;
class Reference;
class Scores;
class SelfBuilt;
class Speech;
class Tools;
class Video;
class ViewFonts;
class WindowChrome;
class Words;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    // Builds the window, its controls and components; the start-up (Form_Load) is run
    // by the caller, so a test can set the program folder first.
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up: scales the window, reads the study tallies and the settings, restores
    // every stored option, builds the book tree, reopens the last lesson and applies the
    // late settings. Runs once.
    void Form_Load();

    // Resolution scale: 1440 / horizontal pixels per inch / 15 (1 at 96 dots per inch).
    double DpiRatio = 1;
    int DPI = 96;

    // Pixels of a length in twips at the screen's resolution (1440 / DPI twips a pixel): the
    // one rule from twips to pixels for every window. A layout constant k·DpiRatio so keeps
    // its design size in pixels at any resolution; plain twips are real twips.
    int tw(double twips) const;
    QRect tw(const QRectF &twips) const;
    // Twips of a length in pixels at the screen's resolution (the stored window rectangle).
    double twips(double pixels) const;

    // --- Current position -------------------------------------------------------------
    LibraryState library;       // the book library's share of the position and the self-built books
    int &NodeIndex;             // selected book-tree node: the lesson address (settings field 1)
    int &LessonIndex;           // lesson number in CurrentBook, from 1
    QString &CurrentBook;       // title of the current book, also its folder name
    const int &f = m_f;         // current sentence, from 1; setSentence changes it
    QString S1, S2, S3, S4;     // start, end, note and dictation score of sentence f
    int SavedSen = 0;           // sentence written as settings field 2; the reopened lesson starts at it
    int StartSen = 0;           // that sentence as read at start (GetTime returns to it)
    int ClickNodeIndex = 0;     // node last clicked in the tree
    int LastGoodNode = 0;       // node of the last lesson that opened
    const double &ModeIndex = m_modeIndex; // study mode 1 to 13 (settings field 3); setMode changes it
    double TreeStyle = 0;       // book tree: 1 categorised, other the flat list (settings field 46)

    // The one writer of the current sentence f.
    void setSentence(int sentence) { m_f = sentence; }
    // The current study mode, and the one writer of it (stored as ModeIndex).
    StudyMode mode() const { return studyMode(m_modeIndex); }
    void setMode(StudyMode mode) { m_modeIndex = modeIndex(mode); }

    // --- The open lesson ----------------------------------------------------------------
    // BasicLabel(1) onward: the records shown, and in the filtered view the whole lesson
    // behind them (Label2), each shown record tied to its whole-lesson record by index.
    ShownRecords BasicLabel;
    int SenCountLabel = -1; // number of records shown; -1 before the first lesson
    int AllSenCount = 0;    // number of the last record
    // The lesson the records were read from: every save goes to this lesson's files,
    // whatever the tree selection has become since.
    int LastNodeIndex = 0;
    int LastLessonIndex = 0;
    QString LastBook;
    bool LessonWritable = false;  // the lesson file was read and may be rewritten
    // The current book's study list (RichTextBox4 and its working copy), the book it
    // belongs to, and whether it was read (or created) so that it may be rewritten.
    StudyList StudyListText;
    QString StudyListBook;
    bool StudyListWritable = false;

    // --- Study tallies ------------------------------------------------------------------
    // SenStudyData, SenStudyData2, WordStudyData, WordStudyData2 and LastStudyKey.
    StudyTallies tallies;
    QString PendingStudyKey; // key of the sentence last shown
    int SenStudyNum = 0;     // study count of the current sentence after the last count

    // --- Settings -----------------------------------------------------------------------
    SettingsText SetRichTextBox; // the settings text read at start, then that of the last SetDat
    SettingSlots Slots;          // TM1 to TM99
    QString Field48;             // settings field 48, written back as read
    QDate CurrentTime;           // today, taken at start
    QString LastDate;            // today as settings field 80 holds it ("/" as "-")
    double StartCount = 0;       // starts including this one
    int WinOrder = 0;            // 1 when the font "微软雅黑" is installed
    bool YaHeiFont = false;
    bool AllYaHei = false;       // the full text's Chinese uses "微软雅黑"
    bool SenYaHei = false;       // the sentence panels' Chinese uses it
    bool MiniYaHei = false;      // the mini window's Chinese uses it
    bool NoteReadSen = false;
    bool SenSetWord = false;     // one-shot flags of the new-word marking
    bool AllSetWord = false;
    int LastWordCount = 0;       // word label rows the lesson loader made
    int LastSenCount = 0;        // sentence label rows it made

    // --- Controls several subsystems share -----------------------------------------------
    ControlArray<QLabel> Label1{"Label1", {0, 427}};   // hidden labels whose captions hold counters and texts
    ControlArray<VbTimer> Timer25{"Timer25", {0, 59}}; // the deferred one-shot actions and the two clocks
    ControlArray<QWidget> Picture7{"Picture7", {0, 100}}; // panels, bars and badges of the study views, hidden until used
    MouseRelay Label1Events;        // mouse events and clicks of the Label1 elements
    MouseRelay Picture7Events;      // and of the Picture7 elements
    VbTimer WinTimer{10, true};        // finishes the layout once the window is up
    VbTimer SetFocusTimer{500, true};  // focus to the mode's input, video and count column
    VbTimer Timer11{1000, true};       // pauses the lesson sound once more
    Form27 form27;                     // the hidden study-pass progress holder
    BookTreeView *TreeView1 = nullptr; // the book tree
    BookTreeModel &bookTree() { return *m_bookTree; }

    // --- Components -------------------------------------------------------------------
    Form2 &form2();
    Form4 &form4();
    bool form4Loaded() const { return m_form4 != nullptr; }
    Form32 &form32(); // the study-count badge, off screen
    Form31 &form31(); // the wrong-word window
    // The sentence-edit window, made off screen when first asked for and then filled with
    // the sentence shown (a sentence show fills it once it is made).
    Form6 &form6();
    Form6 *form6IfMade() { return m_form6.get(); }
    LessonView &lesson() { return *m_lesson; }
    Playback &playback() { return *m_playback; }
    FullText &fulltext() { return *m_fulltext; }
    WindowChrome &chrome() { return *m_chrome; }
    ViewFonts &fonts() { return *m_fonts; }
    Exercises &exercises() { return *m_exercises; }
    Words &words() { return *m_words; }
    Scores &scores() { return *m_scores; }
    Notes &notes() { return *m_notes; }
    Video &video() { return *m_video; }
    Speech &speech() { return *m_speech; }
    SelfBuilt &selfbuilt() { return *m_selfbuilt; }
    Reference &reference() { return *m_reference; }
    BookLibrary &bookLibrary() { return *m_bookLibrary; }
    Tools &tools() { return *m_tools; }

    // --- Procedures ---------------------------------------------------------------------
    // Writes every setting to \SETTING\SetFile.dat (settings_writer.cpp).
    void SetDat();
    // Opens the lesson named by CurrentBook, LessonIndex and NodeIndex (lesson_data.cpp).
    void LoadData();
    // The pass labels of the scored exercises, for the panels the running step fills.
    void showPassLabels();
    // Saves the open lesson and its progress in the study list; false when the lesson file
    // was not written (not readable when opened, or the save failed).
    bool SaveData();
    // Marks sentence f studied and saves the lesson.
    void StudySave();
    // Recounts the studied sentences and records a completed pass.
    void StudyWin();
    // Counts the study of the sentence last shown (Timer25(46)).
    void SenStudyAdd();
    // Reads the four study tallies (study_tallies_io.cpp).
    void OpenData();
    // Writes them.
    void SaveWordLib();
    // Clears the option menus' check marks and puts every speed menu on normal speed.
    void mlt();
    // Applies the settings that need the lesson open (late_settings.cpp).
    void GetTime();
    // Copies fields 111 to 208 of the settings text into the slots.
    void wtl();

    // The book tree, categorised or flat by TreeStyle, built into the empty TreeView1.
    void bkw();
    // Gives the Chinese sentence font to the click-hint lines and "中文：".
    void setfonts();
    // Repaints the book tree in the full text's background colour.
    void TreeColor();
    // The first tick of WinTimer: the layout that needs the window up.
    void WinTimer_Timer();
    // A click on a node of the book tree: a lesson node opens that lesson.
    void TreeView1_NodeClick(int n);

    // The exit button's work: the settings and the tallies are written, the window goes
    // and the program ends. Later calls do nothing.
    void ExitCommand_Click();
    bool hasExited() const { return m_exited; }

    // What could not be read at start (one line each, in Chinese); shown to the user in
    // one message box after the start-up.
    const QStringList &startupProblems() const { return m_startupProblems; }
    void addStartupProblem(const QString &problem);
    // The message box of the start-up problems while it exists.
    QMessageBox *startupMessage() const;

    // The default book and the node of its first lesson in the current tree (0 when the
    // tree has no such book).
    static QString defaultBook();
    int fallbackNode() const;

Q_SIGNALS:
    // The program should end now (after ExitCommand_Click).
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The window's own events go to the window chrome (form1_events.cpp).
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void computeDpiRatio();
    void makeEnginePanel();
    void showStartupMessage();
    // Saves whose last step (the sync and rename, done while an opening goes on) fails are
    // told as any failed save is.
    void watchLateSaves();

    int m_f = 0;
    double m_modeIndex = 0;

    std::unique_ptr<BookTreeModel> m_bookTree;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form32> m_form32;
    std::unique_ptr<Form31> m_form31;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<LessonView> m_lesson;
    std::unique_ptr<Playback> m_playback;
    std::unique_ptr<FullText> m_fulltext;
    std::unique_ptr<WindowChrome> m_chrome;
    std::unique_ptr<ViewFonts> m_fonts;
    std::unique_ptr<Exercises> m_exercises;
    std::unique_ptr<Words> m_words;
    std::unique_ptr<Scores> m_scores;
    std::unique_ptr<Notes> m_notes;
    std::unique_ptr<Video> m_video;
    std::unique_ptr<Speech> m_speech;
    std::unique_ptr<SelfBuilt> m_selfbuilt;
    std::unique_ptr<Reference> m_reference;
    std::unique_ptr<BookLibrary> m_bookLibrary;
    std::unique_ptr<Tools> m_tools;

    QStringList m_startupProblems;
    QPointer<QMessageBox> m_startupMessage;
    bool m_loaded = false;
    bool m_pressOnWindow = false; // the last press fell on the window itself, not a control
    bool m_exited = false;
};
