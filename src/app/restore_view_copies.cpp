// The fonts and colours the start-up spreads from the stored sentence word font and the
// Chinese mask colour over the other views' template labels, rows and typing boxes.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "fulltext/fulltext.h"
#include "window/view_fonts.h"

using FontCopy::Take;

void Startup::copyViewFontsAndColours(Form1 &main)
{
    ViewFonts &fonts = main.fonts();
    const double r = main.DpiRatio;

    // The Chinese mask colour: the recall masks' background, the usage lines' text.
    const qint64 mask = fonts.Label1_221BackColor;
    fonts.ChinesePointLabel0BackColor = mask;
    fonts.ChineseTextLabel0BackColor = mask;
    for (const int line : {114, 151, 115, 117, 119, 121, 122})
        FontCopy::textColour(main.Label1(line), mask);

    // Fixed fonts: the word card's, the video tip's.
    const StoredFont pron{QStringLiteral("pron")};
    const StoredFont arial{QStringLiteral("Arial")};
    const StoredFont times{QStringLiteral("Times New Roman")};
    FontCopy::copy({{fonts.WordPronTextLabel, Take::Name, pron},
                    {fonts.WordCardLabel1_153, Take::Name, arial},
                    {fonts.WordCardLabel1_158, Take::Name, arial},
                    {fonts.WordCardLabel1_161, Take::Name, arial},
                    {main.Label1(56), Take::Name, times}});

    // The sentence word font over the word rows, typing boxes and measuring labels; the
    // word-browse word and its lines at fixed ratios. The word-browse word row ends at
    // the same right edge as the other rows (FirstWordRight).
    const StoredFont &word = fonts.SenWordLabel0;
    FontCopy::copy({{main.Label1(152), Take::Name, word},
                    {fonts.RecordWordLabel0, Take::Name, word},
                    {main.Label1(142), Take::Name, word},
                    {main.Label1(142), Take::Size, word, 1.458},
                    {main.Label1(143), Take::Size, word, 0.55},
                    {fonts.CueWordTextLabel, Take::Name, word},
                    {fonts.CurrentWordTextLabel0, Take::Name, word},
                    {fonts.CurrentWordTextLabel3, Take::Name, word},
                    {fonts.ClickWordLabel0, Take::Name, word},
                    {fonts.WriteWordLabel0, Take::Name, word},
                    {fonts.WriteWordText, Take::Both, word},
                    {fonts.RecordWordLabel0, Take::Size, word, 0.79},
                    {fonts.CurrentWordSenLabel0, Take::Name, word},
                    {fonts.CurrentWordWriteText, Take::Both, word},
                    {fonts.OrderLabel0, Take::Name, word},
                    {fonts.ShowClickLabel0, Take::Name, word},
                    {fonts.BackLabel0, Take::Name, word},
                    {fonts.BackText, Take::Name, word},
                    {fonts.WriteSenEnglishLabel, Take::Name, word},
                    {fonts.RichTextBox2, Take::Name, word},
                    {fonts.WriteText, Take::Both, word},
                    {main.Label1(67), Take::Name, word},
                    {main.Label1(57), Take::Name, word}});
    // The other boxes of the word-order dictation, and the fill-in box's measuring
    // labels, follow its typing box.
    const StoredFont box = FontCopy::stored(fonts.WriteWordText);
    FontCopy::copy({{fonts.Text1_2, Take::Name, box},
                    {fonts.Text1_3, Take::Name, box},
                    {main.Label1(59), Take::Both, box},
                    {main.Label1(60), Take::Both, box}});

    // The full-text sentence numbers follow the interface font.
    if (main.WinOrder == 1) {
        fonts.SenNumLabel0.setFamily(QStringLiteral("Arial"));
        fonts.SenNumLabel0.setPointSizeF(11 * r);
    } else {
        fonts.SenNumLabel0.setFamily(QStringLiteral("新宋体"));
        fonts.SenNumLabel0.setPointSizeF(10.5 * r);
        main.fulltext().SenNumLabel0Shift += 30 * r;
    }

    // The word-browse labels stacked under the word at their new sizes.
    QLabel &headword = main.Label1(142);
    QLabel &under = main.Label1(143);
    QLabel &meaning = main.Label1(144);
    headword.adjustSize();
    under.adjustSize();
    under.move(under.x(), headword.y() + headword.height() + main.tw(90 * r));
    meaning.move(meaning.x(), under.y() + under.height() + main.tw(150 * r));
}
