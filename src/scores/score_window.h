// ScoreWindow: the two score windows, "单项测试成绩" (Form25, the five exercises under
// their tabs) and "考试成绩" (Form35, the lesson exam): the current book's lessons with
// five attempts each, bars of each lesson's latest score, or bars of every attempt of the
// current lesson, as the stored display mode says. Both read the main window's study
// list; a recording or a lesson opening redraws them.
#pragma once

#include "scores/score_history.h"

#include <QWidget>

class Form1;
class AttemptBarsModel;
class ImageButton;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTableView;
class ScoreBarDelegate;
class ScoreTableModel;

class ScoreWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Exercises, Exam };

    ScoreWindow(Form1 &main, Kind kind);
    ~ScoreWindow() override;

    Kind kind() const { return m_kind; }

    // The exercise whose scores are shown, as its study-mode number (10 ordering, 6
    // meaning choice, 9 fill-in, 4 or 11 dictation, 8 listen-translate); 0 in the exam
    // window.
    int SubjectMode = 0;
    // The study-list field SubjectMode shows (14 in the exam window).
    int subjectField() const;

    // Rebuilds the rows from the main window's study list for the current book and lesson,
    // scrolls the current lesson into view, then draws its bars and applies the display
    // mode (ListLoad, LessonStudyList).
    void ListLoad();
    // The stored display mode applied and the current lesson's bars drawn again.
    void LessonStudyList();
    // A score was recorded or a lesson opened: the rows and bars read the list again, the
    // scroll position kept when the book stayed the same.
    void redraw();

    // A subject tab by its index (0 "排序练习", 1 "词义选择", 2 "句子填空", 3 "听写测试",
    // 4 "听译练习"), as a click on it.
    void Image3_Click(int index);

    // The display modes: the list, the latest score of each lesson as a bar, every score
    // of the current lesson as a bar.
    void Command4_Click();
    void Command3_Click();
    void Command5_Click();
    ScoreDisplay::Mode shownMode() const { return m_mode; }
    // A choice of the display-mode menu: the mode shown, the link's caption (and the exam
    // window's explanation) set.
    void applyMode(ScoreDisplay::Mode mode);

    // The display-mode link's click: pops up its menu at the mouse.
    void Label15_Click();

    // Controls by their names in the window's design.
    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Image1 = nullptr;      // the icon before the explanation line
    QLabel *Label1 = nullptr;   // the subject's title (kept off screen)
    QLabel *Label8 = nullptr;   // the explanation line
    QLabel *Label10 = nullptr;  // the window's title
    QLabel *Label15 = nullptr;  // the display-mode link
    QLabel *Label4_8 = nullptr; // the title of the current lesson's bars
    QTabBar *Image3 = nullptr;  // the subject tabs (exercise window only)
    ImageButton *ExitCommand = nullptr; // the close button
    QTableView *table = nullptr;   // the lessons
    QTableView *bars = nullptr;    // the current lesson's attempts
    ScoreTableModel *model = nullptr;
    AttemptBarsModel *barModel = nullptr;

    // The tab index of a subject (10 → 0, 6 → 1, 9 → 2, 4 and 11 → 3, 8 → 4, other 0), and
    // the subject of a tab index.
    static int tabOfSubject(int subject);
    static int subjectOfTab(int tab);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int px(double twips) const;
    // The design's 9-point face at the screen's resolution.
    QFont designFont(const QString &family, bool bold = false) const;
    void build();
    void selectTab(int index);
    void setColumns();
    void applyStoredMode();

    Form1 &main;
    Kind m_kind;
    ScoreDisplay::Mode m_mode = ScoreDisplay::List;
    QStackedWidget *m_pages = nullptr;
    ScoreBarDelegate *m_tableDelegate = nullptr;
    ScoreBarDelegate *m_barDelegate = nullptr;
    QPixmap *m_face = nullptr;
    QPoint m_down;
    QString m_book; // the book the rows were built for
    bool m_placed = false;
    bool m_selecting = false; // the tab is being set from SubjectMode
};
