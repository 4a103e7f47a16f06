// Form19: the phonetic-symbol chart, the 48 sounds of English in a tool window; a click on
// a symbol plays its recording.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QString>
#include <QWidget>

#include <array>

class Form1;
class ImageButton;
class QFrame;
class QLabel;

// One cell of the chart: its place in twips at 96 dots per inch, its sound file under
// \SETTING\Sound\pron\, and the symbol and an example word drawn for it.
struct PronCell
{
    int left;
    int top;
    int width;
    const char *file;
    const char16_t *symbol;
    const char *example;
};

class Form19 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CellCount = 48;
    static constexpr int CellHeight = 525;
    // Cells 1 to 48 (index 0 unused).
    static const std::array<PronCell, CellCount + 1> &cells();

    explicit Form19(Form1 &main);
    ~Form19() override;

    // The load: the skin picture and the resolution scaling.
    void Form_Load();

    void Image1_MouseDown(int index);
    void Image1_MouseUp(int index);
    void Image1_Click(int index);
    void ExitCommand_Click();

    QString PronSoundPath; // sound of the last clicked cell, "\SETTING\Sound\pron\<file>"

    QLabel *IconImage24 = nullptr; // IconImage(24)
    QLabel *Label1_111 = nullptr;  // Label1(111), the title
    ImageButton *ExitCommand = nullptr;
    QFrame *Shape1 = nullptr;      // the pressed-cell frame
    std::array<QWidget *, CellCount + 1> Image1{}; // the cells, 1 to 48

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
    bool m_skin = false; // \Bitmap\yb.jpg was found: it shows the symbols
    int m_pressed = 0;   // cell the left button went down on, for its click
};
