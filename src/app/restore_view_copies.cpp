// The fonts and colours the start-up spreads from the stored sentence word font and the
// Chinese mask colour over the other views' template labels, rows and typing boxes.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "exercises/reveal.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "words/words.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"
#include "window/view_fonts.h"
#include "wordcard/word_picture_form.h"

#include <QLineEdit>
#include <QTextEdit>

using FontCopy::Take;

void Startup::copyViewFontsAndColours(Form1 &main)
{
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
    // The card takes its fixed fonts when it is built; a card built by now takes them here.
    if (main.words().cardLoaded()) {
        WordPictureForm &card = main.words().wordCard();
        FontCopy::copy({{card.WordPronTextLabel, Take::Name, pron},
                        {card.Label1.at(153), Take::Name, arial},
                        {card.Label1.at(158), Take::Name, arial},
                        {card.Label1.at(161), Take::Name, arial}});
    }
    FontCopy::copy({{main.Label1(56), Take::Name, times}});

    // The sentence word font over the word rows, typing boxes and measuring labels; the
    // word-browse word and its lines at fixed ratios. Rows made later copy their item 0, so
    // the templates of the other rows take the sentence row's size with its name.
    const StoredFont word = FontCopy::stored(panels.SenWordLabel(0).font());
    QWidget *wordBox = panels.WriteWordText();
    const QWidget *fillIn = panels.CurrentWordModePicture;
    FontCopy::copy({{main.Label1(152), Take::Name, word},
                    {panels.RecordWordLabel(0), Take::Name, word},
                    {main.Label1(142), Take::Name, word},
                    {main.Label1(142), Take::Size, word, 1.458},
                    {main.Label1(143), Take::Size, word, 0.55},
                    {main.exercises().hints().CueLabel[5], Take::Name, word},
                    {FontCopy::made(fillIn, QStringLiteral("CurrentWordTextLabel(0)")), Take::Name, word},
                    {FontCopy::made(fillIn, QStringLiteral("CurrentWordTextLabel(3)")), Take::Name, word},
                    {panels.ClickWordLabel(0), Take::Both, word},
                    {panels.WriteWordLabel(0), Take::Both, word},
                    {wordBox, Take::Both, word},
                    {panels.RecordWordLabel(0), Take::Size, word, 0.79},
                    {panels.CurrentWordSenLabel(0), Take::Both, word},
                    {FontCopy::made(fillIn, QStringLiteral("CurrentWordWriteText")), Take::Both, word},
                    {panels.OrderLabel(0), Take::Both, word},
                    {panels.ShowClickLabel(0), Take::Both, word},
                    {panels.BackLabel(0), Take::Both, word},
                    {FontCopy::made(&main.Picture7(3), QStringLiteral("BackText")), Take::Name, word},
                    {panels.WriteSenEnglishLabel(), Take::Name, word},
                    {panels.RichTextBox2(), Take::Name, word},
                    {panels.WriteText(), Take::Both, word},
                    {main.Label1(67), Take::Name, word},
                    {main.Label1(57), Take::Name, word}});
    // The other boxes of the word-order dictation, and the fill-in box's measuring
    // labels, follow its typing box.
    if (wordBox) {
        const StoredFont box = FontCopy::stored(wordBox->font());
        FontCopy::copy({{panels.control(QStringLiteral("Text1(2)")), Take::Name, box},
                        {FontCopy::made(main.Picture7.at(11), QStringLiteral("Text1(3)")), Take::Name, box},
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
