// Reveal: the English-Chinese reveal of the text-recall panel (study mode 3) beyond its
// covers: the cover colours of the menu "界面设置" and the pointer over the panel.
#pragma once

#include <QColor>
#include <QObject>

class Form1;

// The text colour of the seven bars that stand for a hidden Chinese line in the study
// panels (Label1(114), (151), (115), (117), (119), (121) and (122)): the Chinese cover colour.
void paintHiddenChineseBars(Form1 &main, const QColor &colour);

class Reveal : public QObject
{
public:
    explicit Reveal(Form1 &main);

    // Watches the pointer over the panel TextModePicture; once, when the panels exist.
    void wire();

    // "英文遮挡色" (Index 0) or "中文遮挡色" (Index 1): the colour dialog CommonDialog1
    // opens; a chosen colour becomes that cover colour, a cancelled dialog changes nothing.
    void FaceColor_Click(int Index);
    // A chosen colour as the English (0) or Chinese (1) cover colour, stored with pure
    // black as RGB(1, 1, 1); the lesson opens again, so every row is covered in it.
    void setCoverColour(int Index, const QColor &chosen);
    // The same without opening the lesson again, for a caller that opens it once after
    // more changes.
    void applyCoverColour(int Index, const QColor &chosen);

    // The pointer over the panel's own background: the focus back to the panel on the first
    // four moves since the pointer was over the book tree, the tip Picture7(8) hidden and
    // the word card closing 200 ms later unless it is pinned.
    void TextModePicture_MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form1 &main;
    bool m_wired = false;
};
