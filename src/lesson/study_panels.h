// StudyPanels: the panel of each study mode and the controls inside them that show the
// current sentence. Every panel is made once with the main window; a sentence show fills
// all of them, the hidden ones included, so a mode switch only shows another panel.
#pragma once

#include "data/study_mode.h"
#include "platform/control_array.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <memory>

class Form1;
class ImageButton;
class QLineEdit;
class QTextEdit;
class RichTextBox;

class StudyPanels
{
public:
    explicit StudyPanels(Form1 &main);
    ~StudyPanels();
    StudyPanels(const StudyPanels &) = delete;
    StudyPanels &operator=(const StudyPanels &) = delete;

    // The panel of study mode `mode`, nullptr for a mode without one.
    QWidget *modePanel(StudyMode mode) const;
    // Shows the panel of `mode` and hides the others (the least form of the mode switch).
    void showMode(StudyMode mode);

    // Places the book tree, the mode-tab strip, the panels and the command strip in the
    // main window at their design places.
    void placeMainWindow(QWidget &tree);

    // Pixels of a design length in twips (× DpiRatio).
    int px(double twips) const;

    // A control of the panels by its name ("SenBackCommand", "WriteCommand(1)",
    // "Label1(9)"), nullptr when no panel has it: the lookup for a caller that may ask for
    // a control that does not exist. A name used by two panels (the study count) is found
    // with its mode.
    QWidget *control(const QString &name) const;
    QWidget *control(StudyMode mode, const QString &name) const;
    // A button of the panels' design by its name. A name the design does not have is a
    // fault of the caller: it asserts in debug builds, and release builds get one hidden
    // stand-in button.
    ImageButton &button(const QString &name) const;
    QLabel *label(const QString &name) const;
    QLabel *label(StudyMode mode, const QString &name) const;

    // The panels, by study mode.
    QWidget *AllWordModePicture = nullptr;     // 1 full text
    QWidget *SenModePicture = nullptr;         // 2 sentence study
    QWidget *TextModePicture = nullptr;        // 3 sentence list (text panel)
    QWidget *WriteWordModePicture = nullptr;   // 4 word-order dictation
    QWidget *VideoModePicture = nullptr;       // 5 video
    QWidget *VoiceModePicture = nullptr;       // 6 word browse
    QWidget *WriteModePicture = nullptr;       // 7 write what you hear
    QWidget *ClickWordModePicture = nullptr;   // 8 listening recall
    QWidget *CurrentWordModePicture = nullptr; // 9 sentence fill-in
    QWidget *OrderModePicture = nullptr;       // 10 ordering
    QWidget *BackModePicture = nullptr;        // 11 free sentence spelling
    QWidget *MiniModePicture = nullptr;        // 12 mini window strip
    QWidget *ImageModePicture = nullptr;       // 13 picture book

    // The strips above and below the panels: the mode tabs and the command buttons are
    // placed into them by the mode switch.
    QWidget *ModeTabStrip = nullptr;
    QWidget *CommandStrip = nullptr;

    // Scrolled contents: the sentence list (TextPicture holds MainPicture, whose rows are
    // the lesson's sentences), the full text (AllWordTextPicture holds AllWordMainPicture,
    // the word labels) and the picture book's page Picture2.
    QWidget *TextPicture = nullptr;
    QWidget *MainPicture = nullptr;
    QLabel *MoveImage = nullptr; // the sentence list's scroll thumb
    QWidget *AllWordTextPicture = nullptr;
    QWidget *AllWordMainPicture = nullptr;
    QLabel *AllWordMoveImage = nullptr;
    QLabel *Picture2 = nullptr;

    // The sentence panel's English (the source the other panels copy; the words are shown
    // by the word row) and Chinese, and the other panels' sentence labels.
    QLabel *SenEnglishTextLabel = nullptr;
    QLabel *SenChineseLabel = nullptr;
    QTextEdit *SenNoteText = nullptr;
    QLabel *NoneNotePicture = nullptr; // "[点此添加注释]"
    QLabel *SenChineseCheckImage = nullptr; // check box of the sentence panel's Chinese line
    QLabel *SenShowChineseLabel = nullptr;  // its caption "中文"
    QLabel *VoiceEnglishTextLabel = nullptr;
    QLabel *VoiceChineseTextLabel = nullptr;
    QLabel *WriteWordChineseLabel = nullptr;
    QLabel *ClickWordChineseLabel = nullptr;
    QLabel *WriteSenEnglishLabel = nullptr;
    QLabel *WriteSenChineseLabel = nullptr;
    RichTextBox *RichTextBox2 = nullptr; // write what you hear: the English or its mask
    QTextEdit *WriteText = nullptr;      // write what you hear: the typing box
    QLineEdit *WriteWordText = nullptr;  // word-order dictation: the typing box
    QLabel *MiniChineseTextLabel = nullptr;
    QLabel *MiniEnglishTextLabel = nullptr;
    QWidget *Picture8 = nullptr; // video picture area
    QWidget *Picture4 = nullptr; // video bar
    // The dictation score strip Picture7(27) (LessonOpener::makeScoreStrip): Label1(305) the
    // stored score, Picture7(35) its badge "（完成）", the progress track and its bar.
    QLabel *ScoreLabel = nullptr;
    QWidget *DoneBadge = nullptr;
    QWidget *ProgressPicture = nullptr;
    QWidget *WidthPicture = nullptr;

    // Word rows of the current sentence, one element per token of field 1, element 0 the
    // never-shown template; elements are made on first need.
    ControlArray<QLabel> SenWordLabel{"SenWordLabel", {0}};        // sentence study
    ControlArray<QLabel> ClickWordLabel{"ClickWordLabel", {0}};      // listening recall
    ControlArray<QLabel> RecordWordLabel{"RecordWordLabel", {0}};     // word browse
    ControlArray<QLabel> OrderLabel{"OrderLabel", {0}};          // ordering
    ControlArray<QLabel> ShowClickLabel{"ShowClickLabel", {0}};      // ordering: the word chips
    ControlArray<QLabel> BackLabel{"BackLabel", {0}};           // free sentence spelling
    ControlArray<QLabel> WriteWordLabel{"WriteWordLabel", {0}};      // word-order dictation
    ControlArray<QLabel> CurrentWordSenLabel{"CurrentWordSenLabel", {0}}; // sentence fill-in
    // Underlines of the exercise rows and the new-word marks (in window coordinates).
    ControlArray<QFrame> ClickWordLine{"ClickWordLine", {0}};
    ControlArray<QFrame> WriteWordLine{"WriteWordLine", {0}};
    ControlArray<QFrame> CurrentWordSenLine{"CurrentWordSenLine", {0}};
    ControlArray<QFrame> OrderLine{"OrderLine", {0}};
    ControlArray<QFrame> BackLine{"BackLine", {0}};
    ControlArray<QLabel> KeyWordPicture{"KeyWordPicture", {0}};

    // Fonts of the sentence rows and the Chinese lines.
    QFont englishFont() const;
    QFont chineseFont() const;

private:
    void buildPanel(StudyMode mode);

    Form1 &main;
    QHash<QString, QWidget *> m_controls;       // the first panel's control of each name
    QHash<QString, QWidget *> m_modeControls;   // "<mode>:<name>"
    mutable std::unique_ptr<ImageButton> m_standIn; // what button() gives for a name not designed
};
