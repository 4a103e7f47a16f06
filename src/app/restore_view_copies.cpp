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
    const PanelSteps::Run look(main.lesson().panels().steps(), PanelStep::Look);
    copyViewLooks(main);
    if (!main.lesson().panels().fillsWindow())
        return;
    // The full-text sentence numbers follow the interface font.
    LessonRows &rows = main.lesson().opener().rows();
    const double r = main.DpiRatio;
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
}

void Startup::copyViewLooks(Form1 &main)
{
    StudyPanels &panels = main.lesson().panels();
    LessonRows &rows = main.lesson().opener().rows();
    const bool window = panels.fillsWindow();
    // A control of a panel the step running fills, else nothing to copy to.
    const auto in = [&panels](StudyMode mode, const auto &get) -> QWidget * { return panels.fills(mode) ? get() : nullptr; };

    // The Chinese mask colour: the recall masks' background, the usage lines' text.
    const QColor mask = main.Label1(221).palette().color(QPalette::Window);
    if (window) {
        rows.ChinesePointLabel(0).setBackColor(mask);
        rows.ChineseTextLabel(0).setBackColor(mask);
    }
    paintHiddenChineseBars(main, mask);

    // Fixed fonts: the word card's, the video tip's.
    const StoredFont pron{QStringLiteral("pron")};
    const StoredFont arial{QStringLiteral("Arial")};
    const StoredFont times{QStringLiteral("Times New Roman")};
    // The card takes its fixed fonts when it is built; a card built by now takes them here.
    if (window && main.words().cardLoaded()) {
        WordPictureForm &card = main.words().wordCard();
        FontCopy::copy({{card.WordPronTextLabel, Take::Name, pron},
                        {card.Label1.at(153), Take::Name, arial},
                        {card.Label1.at(158), Take::Name, arial},
                        {card.Label1.at(161), Take::Name, arial}});
    }
    if (window)
        FontCopy::copy({{main.Label1(56), Take::Name, times}});

    // The sentence word font over the word rows, typing boxes and measuring labels; the
    // word-browse word and its lines at fixed ratios. Rows made later copy their item 0, so
    // the templates of the other rows take the sentence row's size with its name.
    const StoredFont word = FontCopy::stored(main.fonts().sentenceWordFont());
    using M = StudyMode;
    QWidget *wordBox = in(M::WordOrderDictation, [&] { return panels.WriteWordText(); });
    const QWidget *fillIn = panels.fills(M::SentenceFillIn) ? panels.CurrentWordModePicture : nullptr;
    const auto row = [&](M mode, ControlArray<QLabel> &labels) { return in(mode, [&] { return &labels(0); }); };
    const auto label1 = [&](int n) -> QWidget * { return panels.fillsLabel1(n) ? &main.Label1(n) : nullptr; };
    QWidget *cue = window ? main.exercises().hints().CueLabel[5] : nullptr;
    FontCopy::copy({{label1(152), Take::Name, word},
                    {row(M::WordBrowse, panels.RecordWordLabel), Take::Name, word},
                    {label1(142), Take::Name, word},
                    {label1(142), Take::Size, word, 1.458},
                    {label1(143), Take::Size, word, 0.55},
                    {cue, Take::Name, word},
                    {FontCopy::made(fillIn, QStringLiteral("CurrentWordTextLabel(0)")), Take::Name, word},
                    {FontCopy::made(fillIn, QStringLiteral("CurrentWordTextLabel(3)")), Take::Name, word},
                    {row(M::ListeningRecall, panels.ClickWordLabel), Take::Both, word},
                    {row(M::WordOrderDictation, panels.WriteWordLabel), Take::Both, word},
                    {wordBox, Take::Both, word},
                    {row(M::WordBrowse, panels.RecordWordLabel), Take::Size, word, 0.79},
                    {row(M::SentenceFillIn, panels.CurrentWordSenLabel), Take::Both, word},
                    {FontCopy::made(fillIn, QStringLiteral("CurrentWordWriteText")), Take::Both, word},
                    {row(M::Ordering, panels.OrderLabel), Take::Both, word},
                    {row(M::Ordering, panels.ShowClickLabel), Take::Both, word},
                    {row(M::FreeSentenceSpelling, panels.BackLabel), Take::Both, word},
                    {in(M::FreeSentenceSpelling, [&] { return FontCopy::made(&main.Picture7(3), QStringLiteral("BackText")); }),
                     Take::Name, word},
                    {in(M::WriteWhatYouHear, [&] { return panels.WriteSenEnglishLabel(); }), Take::Name, word},
                    {in(M::WriteWhatYouHear, [&] { return panels.RichTextBox2(); }), Take::Name, word},
                    {in(M::WriteWhatYouHear, [&] { return panels.WriteText(); }), Take::Both, word},
                    {label1(67), Take::Name, word}});
    // The other boxes of the word-order dictation, and the fill-in box's measuring
    // labels, follow its typing box, which has just taken the word font; the gauges of a
    // line and of a letter the Chinese font after the Chinese sentence font was chosen.
    const StoredFont box = word;
    const bool chineseGauges = main.fonts().GaugesInChinese;
    const StoredFont gauge = chineseGauges ? FontCopy::stored(main.fonts().sentenceChineseFont()) : word;
    FontCopy::copy({{in(M::WordOrderDictation, [&] { return panels.control(QStringLiteral("Text1(2)")); }), Take::Name, box},
                    {in(M::WordBrowse, [&] { return FontCopy::made(main.Picture7.at(11), QStringLiteral("Text1(3)")); }),
                     Take::Name, box},
                    {label1(57), chineseGauges ? Take::Both : Take::Name, gauge},
                    {label1(59), Take::Both, box},
                    {label1(60), Take::Both, gauge}});

    // The word-browse labels stacked under the word at their new sizes.
    if (panels.fills(M::WordBrowse))
        main.words().stackHeadwordLines();
}
