// StudyPanels: the panel of each study mode and the controls inside them that show the
// current sentence. Every panel is made once with the main window; a sentence show fills
// all of them, the hidden ones included, so a mode switch only shows another panel.
#pragma once

#include "platform/control_array.h"

#include <QLabel>
#include <QWidget>

class Form1;

class StudyPanels
{
public:
    explicit StudyPanels(Form1 &main);
    ~StudyPanels();
    StudyPanels(const StudyPanels &) = delete;
    StudyPanels &operator=(const StudyPanels &) = delete;

    // The panel of study mode `mode` (1 to 13), nullptr for any other number.
    QWidget *modePanel(int mode) const;
    // Shows the panel of `mode` and hides the others.
    void showMode(int mode);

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

    // Word rows of the current sentence, one element per token of field 1, element 0 the
    // never-shown template; grown by the lesson opener to the longest sentence.
    ControlArray<QLabel> SenWordLabel;        // sentence study
    ControlArray<QLabel> ClickWordLabel;      // listening recall
    ControlArray<QLabel> RecordWordLabel;     // word browse
    ControlArray<QLabel> OrderLabel;          // ordering
    ControlArray<QLabel> ShowClickLabel;      // ordering: the chosen chips
    ControlArray<QLabel> BackLabel;           // free sentence spelling
    ControlArray<QLabel> WriteWordLabel;      // word-order dictation
    ControlArray<QLabel> CurrentWordSenLabel; // sentence fill-in

private:
    Form1 &main;
};
