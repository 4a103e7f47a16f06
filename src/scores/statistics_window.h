// Form29: the lesson statistics window "课文统计", for the current lesson ("本课") or the whole
// current book ("本册"), with its bars, difficulty squares and the book's Book.txt.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"
#include "platform/vb_timer.h"
#include "scores/statistics_pass.h"

#include <QString>
#include <QWidget>

#include <array>

class Form1;
class ImageButton;
class QLabel;
class QRadioButton;

// A bar of the statistics: a label whose width is the share, painted in its back colour.
class StatisticsBar : public QWidget
{
public:
    explicit StatisticsBar(QWidget *parent);
    QColor colour = QColor(53, 114, 191);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The ten difficulty squares of Picture2, the first `filled` in the bar colour.
class DifficultySquares : public QWidget
{
public:
    explicit DifficultySquares(QWidget *parent);
    void setFilled(int filled, const QColor &colour);
    int filled() const { return m_filled; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_filled = 1;
    QColor m_colour = QColor(0, 0, 255);
};

class Form29 : public QWidget
{
    Q_OBJECT

public:
    // Loads the window over the main window; the first pass counts the current lesson.
    Form29(Form1 &main, const StatisticsLevels &levels);
    ~Form29() override;

    void Option3_Click(); // "本课"
    void Option4_Click(); // "本册"
    void Label16_Click(); // "刷新": the book counted again and its Book.txt written anew
    void ExitCommand_Click();

    // The shown values reset: counts and shares "0", every bar visible.
    void psw();
    // The current book's lessons joined into StatText, then the pass.
    void BookWord();
    // Shows the figures of the current book's Book.txt (the click of Command3).
    void showCache(const StatisticsFigures &figures);

    // The text under count and the book it was joined from (lessons change book meanwhile).
    QString StatText;
    QString StatBook;

    // The figures as shown, in the order of Book.txt.
    const StatisticsFigures &shown() const { return m_shown; }
    bool counting() const { return Timer1.enabled(); }

    QLabel *IconImage24 = nullptr;
    QLabel *Label1 = nullptr; // "课文统计"
    ImageButton *ExitCommand = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    QLabel *Label16 = nullptr; // "刷新"
    QLabel *Label5 = nullptr, *Label4 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QLabel *Label17 = nullptr, *Label18 = nullptr, *Label15 = nullptr;
    std::array<QLabel *, 27> Label6{};   // the fixed captions
    std::array<QLabel *, 6> Label8{};    // frequency shares, [k]: k stars, 0 其他
    std::array<QLabel *, 8> Label10{};   // exam shares, [k]: 7 初中 .. 1 GRE, 0 其他
    std::array<StatisticsBar *, 6> Label11{};
    std::array<StatisticsBar *, 8> Label12{};
    QWidget *Picture2 = nullptr;         // the difficulty strip
    DifficultySquares *Shape1 = nullptr;
    QWidget *Picture1 = nullptr;         // the cover while counting
    QLabel *Label2 = nullptr;
    VbTimer Timer1{10, true};            // one-shot: the pass

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Timer1_Timer();
    void setFigures(const StatisticsFigures &figures);
    void flow(QWidget *after, QWidget *placed, double gap);
    void placeRows();
    void LabelWidth(QLabel *const *values, StatisticsBar *const *bars, int count);
    void ShapeWidth();
    void LessonSpeed();
    QLabel *label(const QString &text, double left, double top, bool bold = false);
    void startLesson();

    Form1 &main;
    const StatisticsLevels &m_levels;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    StatisticsFigures m_shown = StatisticsFigures::zeros();
    bool m_replaceCache = false; // the book's Book.txt was not whole: the pass writes it anew
};
