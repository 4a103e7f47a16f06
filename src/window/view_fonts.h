// ViewFonts: the stored fonts and colours of the study views.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

class Form1;
class QLabel;
class QWidget;
template <typename T> class ControlArray;

// A font as the settings file holds it: name and size in points.
struct StoredFont
{
    QString name;
    double size = 0;
};

// Members of subsystem 23 that the start-up restores: the stored fonts as the settings
// file holds them, in 96-dpi points (the start-up puts each on its control at the screen's
// scale, and the other controls copy them from there), and the word-marking colour. The
// text background lives on AllWordTextPicture, the mask colours on their holders
// Label1(220) and Label1(221).
class ViewFonts
{
public:
    explicit ViewFonts(Form1 &main) : m_main(main) {}

    StoredFont AllWordTextLabel0;     // full-text English words
    StoredFont AllChineseLabel0;      // full-text Chinese lines
    StoredFont SenWordLabel0;         // sentence study's English words
    StoredFont SenChineseLabel;       // sentence study's Chinese line
    StoredFont Form15Label1_0;        // subtitle strip's word labels
    StoredFont Form15Label2;          // subtitle strip's Chinese line
    StoredFont MiniEnglishTextLabel0; // mini window's English words
    StoredFont MiniChineseTextLabel;  // mini window's Chinese line

    QString ToolColor; // word-marking colour of word browse, as stored

    // Whether the gauges of one English line and of one typed letter, Label1(57) and
    // Label1(60), carry the Chinese sentence font: "中文字体" and "恢复默认" give it to
    // them, "英文字体" and the start-up the English one. A gauge made or caught up later
    // takes the font this names.
    bool GaugesInChinese = false;

    // The fonts of the two masters, the sentence panel's word-row template and its
    // Chinese line: theirs once the panel is made, else the design fonts with the stored
    // fonts on them (what the panel's controls take when it is made).
    QFont sentenceWordFont() const;
    QFont sentenceChineseFont() const;
    // The stored sentence fonts on the two masters, when the step running fills the
    // sentence panel.
    void applySentenceFonts();


    // A stored colour number as a colour.
    static QColor colour(qint64 value)
    {
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }

    // A colour as its number.
    static qint64 number(const QColor &colour)
    {
        return colour.red() + 256 * colour.green() + 65536 * qint64(colour.blue());
    }

    // The text background: the background of AllWordTextPicture, which alone holds it.
    qint64 textBackground() const;
    // The text background set on AllWordTextPicture and on the full text's page, the word
    // list, the sentence list and its page.
    void setTextBackground(qint64 value);

    // Copies the background of AllWordTextPicture to the study panels, badges and boxes
    // that share it.
    void dml();

    // A widget filled with a background colour.
    static void setBackground(QWidget &widget, const QColor &colour);
    // A typing or text box whose text stands on `colour`.
    static void setBoxBackground(QWidget &box, const QColor &colour);
    // A typing box made after the text background was set: it takes it from
    // AllWordTextPicture, as dml gives it to the boxes made by then.
    void paintTypingBox(QWidget &box) const;

    // Background colour of the panel Picture7(index), as a colour number.
    void setPanelBackground(int index, qint64 value);
    qint64 panelBackground(int index) const;

    // The font command of the sentence views ("单句模式字体设置"): 0 "英文字体", 1 "中文字体",
    // 3 "恢复默认". Each acting item ends with Form2.ndm and the lesson opened again.
    void SenSize_Click(int Index);
    // One font-size step bigger or smaller: the sentence views, and the mini window's
    // two gauges; the sentence is shown again in the new sizes.
    void SenSetFontBig();
    void SenSetFontSmall();
    void MiniSetFontBig();
    void MiniSetFontSmall();

    // The font dialog CommonDialog1 on `current`: sizes shown in 96-dpi points, the font
    // chosen returned at a control's points, nothing when the dialog is cancelled.
    std::optional<QFont> chooseFont(const QFont &current);
    // A word row's anchor at its row start: its right edge fwl twips from the panel's left.
    void placeRowStart(QLabel &anchor);

private:
    QList<ControlArray<QLabel> *> englishRows();
    void alignRowStarts();
    void copyChineseMaster(bool withBrowseSizes);
    void senStep(double s, double t);
    void miniStep(double s);

    Form1 &m_main;
};
