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
// file holds them (the start-up puts each on its control, and the other controls copy
// them from there), the background colour of the study panels and the word-marking
// colour. The mask colours live on their holders Label1(220) and Label1(221).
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

    // Colours, red + 256 green + 65536 blue.
    qint64 AllWordTextPictureBackColor = 0; // background of the study panels
    qint64 Label1_134BackColor = 0xF0F0F0;  // grey strip of the full-text word list
    QString ToolColor;                      // word-marking colour of word browse, as stored

    // The full-text word list.
    QFont WordEnglishLabel0;
    QFont WordPronLabel0;
    QFont WordChineseLabel0;

    // A stored colour number as a colour.
    static QColor colour(qint64 value)
    {
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }

    // Copies the background of AllWordTextPicture to the study panels, badges and boxes
    // that share it.
    void dml();

    // A widget filled with a background colour.
    static void setBackground(QWidget &widget, const QColor &colour);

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
