// Form11: the help and sample-text viewer, a tool window that shows one text of the program
// folder under a title the caller gives; a click on a voice-pack link label in the text
// opens its download page.
#pragma once

#include "library/tool_window_frame.h"
#include "library/tool_window_setup.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class Form1;
class ImageButton;
class QFrame;
class QLabel;
class RichTextBox;

// The three download links of the offline voice-pack text: the labels the text names them
// by, in the order they are tested, and their pages, a setting of the installation
// (\SETTING\VoicePackLinks.dat, one address a line; a link without its line says so).
namespace VoicePackLinks {

inline constexpr int Count = 3;
QString label(int index);
// Index of the label under caret offset `caret` (0-based) of `text`: the caret lies after
// the label's first character and no further than just after its last; -1 for none.
int linkAt(const QString &text, int caret);
// The pages of the installation, Count entries (empty where none is set).
QStringList pages();

} // namespace VoicePackLinks

class Form11 : public QWidget
{
    Q_OBJECT

public:
    Form11(Form1 &main, QWidget *owner);
    ~Form11() override;

    // The load: background picture, resolution scaling, then the font switch.
    void Form_Load();

    // Replaces the title and the text: the program-folder file `file` ("\SETTING\word.rtf"),
    // RTF or plain text. A file that cannot be read leaves a message in the pane instead.
    void showText(const QString &title, const QString &file);

    void RichTextBox1_Click();
    void ExitCommand_Click();

    QLabel *IconImage24 = nullptr; // IconImage(24), the title icon
    QLabel *Label1 = nullptr;      // the title
    ImageButton *ExitCommand = nullptr;
    QFrame *Shape1 = nullptr;
    RichTextBox *RichTextBox1 = nullptr;

private:
    Form1 &main;
    ToolWinSetup m_setup;
    ToolWindowFrame m_frame;
};
