// Form15: the subtitle strip laid over the bottom of the video: one white label per token
// of the current sentence and the Chinese line under them. The window is masked to the
// pixels of its letters, so only the letters cover the video and catch the mouse.
#pragma once

#include "platform/control_array.h"
#include "platform/owned_window.h"

#include <QLabel>
#include <QWidget>

class Form1;
class MouseRelay;

class Form15 : public QWidget
{
    Q_OBJECT

public:
    explicit Form15(Form1 &main);
    ~Form15() override;

    ControlArray<QLabel> Label1{"Form15.Label1", {0}}; // 0 the hidden template "w"
    QLabel *Label2 = nullptr;                          // the Chinese line
    int VideoIndex = 0;                                // the label last pressed or picked
    int wordCount = 0;                                 // labels in use (SenWordCount)

    // Fills labels 1 to N with the tokens' surface forms and Label2 with the Chinese; every
    // label is hidden until the layout.
    void fill(const QStringList &words, const QString &chinese);
    // The subtitle fonts as stored in the settings.
    void applyStoredFonts();
    // Applies the English and Chinese switches and masks the window to the letters shown.
    void applyMask();

    // Hit tests at a screen position in pixels: inside the block of words (with `below`
    // twips of allowance under the last line), and the word picked (0 for none): the first
    // label whose right and bottom edges lie beyond the point.
    bool insideWords(QPoint global, double below) const;
    int wordAt(QPoint global) const;

    QFont englishFont() const { return Label1.at(0) ? Label1.at(0)->font() : QFont(); }

    // Shown only while the main window is up (OwnedWindow).
    void setVisible(bool visible) override;

private:
    QRect screenRect(int i) const;
    Form1 &m_main;
    OwnedWindow m_owned;
    MouseRelay *m_relay = nullptr;
};
