// ViewFonts: the stored fonts and colours of the study views.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class Form1;
class QWidget;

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

    // The fonts of controls whose panels are not built yet: the start-up copies onto
    // these, and each panel takes its own when it is built.
    QFont CurrentWordTextLabel0; // sentence fill-in's three hint labels
    QFont CurrentWordTextLabel1;
    QFont CurrentWordTextLabel3;
    QFont Label4_0;              // measuring cell of write what you hear's answer row
    QFont CueWordTextLabel;      // hint panel
    QFont Text1_3;               // word browse, typing box
    QFont CurrentWordWriteText;  // sentence fill-in, typing box
    QFont BackText;              // free sentence spelling, typing box
    // The word card.
    QFont WordPronTextLabel;     // the card's phonetic line
    QFont WordCardLabel1_153;    // the card's labels 153, 158 and 161
    QFont WordCardLabel1_158;
    QFont WordCardLabel1_161;
    QFont WordEnglishTextLabel;  // the card's headword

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

    // Background colour of the panel Picture7(index), as a colour number.
    void setPanelBackground(int index, qint64 value);
    qint64 panelBackground(int index) const;

private:
    Form1 &m_main;
};
