// The fonts and colours the start-up spreads from the stored sentence word font and the
// Chinese mask colour over the other views' template labels, rows and typing boxes.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/reveal.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "words/words.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"
#include "window/view_fonts.h"

#include <QLineEdit>
#include <QTextEdit>

using FontCopy::Take;

void Startup::copyViewFontsAndColours(Form1 &main)
{
    ViewFonts &fonts = main.fonts();
    StudyPanels &panels = main.lesson().panels();
    LessonRows &rows = main.lesson().opener().rows();
    const double r = main.DpiRatio;

    // The Chinese mask colour: the recall masks' background, the usage lines' text.
    const QColor mask = main.Label1(221).palette().color(QPalette::Window);
    rows.ChinesePointLabel(0).setBackColor(mask);
    rows.ChineseTextLabel(0).setBackColor(mask);
    paintHiddenChineseBars(main, mask);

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
    // word-browse word and its lines at fixed ratios. Rows made later copy their item 0.
    const StoredFont word = FontCopy::stored(panels.SenWordLabel(0).font());
    QWidget *wordBox = panels.WriteWordText;
    FontCopy::copy({{main.Label1(152), Take::Name, word},
                    {panels.RecordWordLabel(0), Take::Name, word},
                    {main.Label1(142), Take::Name, word},
                    {main.Label1(142), Take::Size, word, 1.458},
                    {main.Label1(143), Take::Size, word, 0.55},
                    {fonts.CueWordTextLabel, Take::Name, word},
                    {fonts.CurrentWordTextLabel0, Take::Name, word},
                    {fonts.CurrentWordTextLabel3, Take::Name, word},
                    {panels.ClickWordLabel(0), Take::Name, word},
                    {panels.WriteWordLabel(0), Take::Name, word},
                    {wordBox, Take::Both, word},
                    {panels.RecordWordLabel(0), Take::Size, word, 0.79},
                    {panels.CurrentWordSenLabel(0), Take::Name, word},
                    {fonts.CurrentWordWriteText, Take::Both, word},
                    {panels.OrderLabel(0), Take::Name, word},
                    {panels.ShowClickLabel(0), Take::Name, word},
                    {panels.BackLabel(0), Take::Name, word},
                    {fonts.BackText, Take::Name, word},
                    {panels.WriteSenEnglishLabel, Take::Name, word},
                    {panels.RichTextBox2, Take::Name, word},
                    {panels.WriteText, Take::Both, word},
                    {main.Label1(67), Take::Name, word},
                    {main.Label1(57), Take::Name, word}});
    // The other boxes of the word-order dictation, and the fill-in box's measuring
    // labels, follow its typing box.
    if (wordBox) {
        const StoredFont box = FontCopy::stored(wordBox->font());
        FontCopy::copy({{panels.control(QStringLiteral("Text1(2)")), Take::Name, box},
                        {fonts.Text1_3, Take::Name, box},
                        {main.Label1(59), Take::Both, box},
                        {main.Label1(60), Take::Both, box}});
    }

    // The full-text sentence numbers follow the interface font.
    QFont number = rows.SenNumLabel(0).font();
    if (main.WinOrder == 1) {
        number.setFamily(QStringLiteral("Arial"));
        number.setPointSizeF(11 * r);
    } else {
        number.setFamily(QStringLiteral("新宋体"));
        number.setPointSizeF(10.5 * r);
        main.fulltext().SenNumLabel0Shift += 30 * r;
    }
    rows.SenNumLabel(0).setFont(number);

    // The word-browse labels stacked under the word at their new sizes.
    main.words().stackHeadwordLines();
}
