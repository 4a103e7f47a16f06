// ViewFonts: the stored fonts and colours of the study views.
#pragma once

#include <QString>

class Form1;

// A font as the settings file holds it: name and size in points.
struct StoredFont
{
    QString name;
    double size = 0;
};

// Members of subsystem 23 that the start-up restores: the fonts of the template labels
// (item 0 of each row array, which every row of a lesson copies) and the colours that the
// colour menus set. The views take them when they are built.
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
    qint64 Label1_220BackColor = 0;         // English mask colour ("英文遮挡色")
    qint64 Label1_221BackColor = 0;         // Chinese mask colour ("中文遮挡色")
    QString ToolColor;                      // word-marking colour of word browse, as stored

private:
    [[maybe_unused]] Form1 &m_main;
};
