// ViewFonts: the stored fonts and colours of the study views.
#pragma once

#include <QColor>
#include <QFont>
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

    // Fonts the start-up copies from the stored ones onto the template labels and typing
    // boxes of the panels; each panel takes its own when it is built.
    // Chinese lines of the other panels (from SenChineseLabel).
    QFont WriteSenChineseLabel;  // write what you hear
    QFont ClickWordChineseLabel; // listening recall
    QFont WriteWordChineseLabel; // word-order dictation
    QFont VoiceChineseTextLabel; // word browse
    QFont CurrentWordTextLabel0; // sentence fill-in's three labels
    QFont CurrentWordTextLabel1;
    QFont CurrentWordTextLabel3;
    QFont Label4_0;              // measuring label of the sentence words
    // Word rows and typing boxes (from SenWordLabel(0)).
    QFont RecordWordLabel0;      // word browse, the sentence's word row
    QFont CueWordTextLabel;      // hint panel
    QFont ClickWordLabel0;       // listening recall, word row
    QFont WriteWordLabel0;       // word-order dictation, word row
    QFont WriteWordText;         // word-order dictation, typing box
    QFont Text1_2;               // word-order dictation, second typing box
    QFont Text1_3;               // word browse, typing box
    QFont CurrentWordSenLabel0;  // sentence fill-in, word row
    QFont CurrentWordWriteText;  // sentence fill-in, typing box
    QFont OrderLabel0;           // ordering, word rows
    QFont ShowClickLabel0;
    QFont BackLabel0;            // free sentence spelling, word row
    QFont BackText;              // free sentence spelling, typing box
    QFont WriteSenEnglishLabel;  // write what you hear, English line
    QFont RichTextBox2;          // write what you hear, text box
    QFont WriteText;             // write what you hear, typing box
    // Word card and full-text sentence numbers.
    QFont WordPronTextLabel;     // the card's phonetic line
    QFont WordCardLabel1_153;    // the card's labels 153, 158 and 161
    QFont WordCardLabel1_158;
    QFont WordCardLabel1_161;
    QFont WordEnglishTextLabel;  // the card's headword
    QFont SenNumLabel0;          // full-text sentence numbers
    // Text recall and the full-text word list (from the full-text fonts).
    QFont EnglishTextLabel0;
    QFont Text2_0;
    QFont ChineseTextLabel0;
    QFont WordEnglishLabel0;
    QFont WordPronLabel0;
    QFont WordChineseLabel0;

    // Colours copied from the mask holders and the key-sentence colour.
    qint64 EnglishTextLabel0BackColor = 0;  // English masks of text recall
    qint64 ChinesePointLabel0BackColor = 0; // Chinese masks of text recall
    qint64 ChineseTextLabel0BackColor = 0;
    qint64 AllWordTextLabel0BackColor = 0;  // kept by the transparent full-text template

    // A stored colour number as a colour.
    static QColor colour(qint64 value)
    {
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }

    // Copies the study panels' background to the panels, badges and boxes that share it.
    void dml();

    // Background colour of the panel Picture7(index), as a colour number.
    void setPanelBackground(int index, qint64 value);
    qint64 panelBackground(int index) const;

private:
    Form1 &m_main;
};
