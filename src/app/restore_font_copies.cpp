// The fonts the start-up copies from the stored sentence, subtitle and mini-window fonts
// onto the measuring labels and the other panels' Chinese lines.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "window/view_fonts.h"

using FontCopy::Take;

void Startup::placeFirstWordLabels(Form1 &main)
{
    // Item 0 of every sentence word row ends at the same right edge, so the rows of the
    // panels line up; each takes its left from this and its own width when built.
    main.exercises().FirstWordRight = main.lesson().fwl * main.DpiRatio;
}

namespace {

// The font the sentence panel's Chinese line shows.
StoredFont sentenceChinese(Form1 &main)
{
    return FontCopy::stored(main.lesson().panels().SenChineseLabel()->font());
}

} // namespace

void Startup::copyFillInLabelFonts(Form1 &main)
{
    // The fill-in's cue lines, when its panel is built by now.
    const QWidget *panel = main.lesson().panels().CurrentWordModePicture;
    const StoredFont chinese = sentenceChinese(main);
    FontCopy::copy({{FontCopy::made(panel, QStringLiteral("CurrentWordTextLabel(1)")), Take::Name, chinese},
                    {FontCopy::made(panel, QStringLiteral("CurrentWordTextLabel(3)")), Take::Name, chinese},
                    {FontCopy::made(panel, QStringLiteral("CurrentWordTextLabel(0)")), Take::Name, chinese}});
}

void Startup::copyMiniMeasureFont(Form1 &main)
{
    FontCopy::copy({{main.Label1(75), Take::Both, main.fonts().MiniEnglishTextLabel0, main.DpiRatio}});
}

void Startup::copyMeasureFonts(Form1 &main)
{
    // Each measuring label takes the font of the text it measures; a stored font at the
    // screen's scale.
    ViewFonts &fonts = main.fonts();
    const StoredFont chinese = sentenceChinese(main);
    const StoredFont word = FontCopy::stored(main.lesson().panels().SenWordLabel(0).font());
    FontCopy::copy({{main.Label1(55), Take::Both, fonts.Form15Label2, main.DpiRatio},
                    {main.Label1(53), Take::Both, chinese},
                    {main.Label1(57), Take::Both, word},
                    {FontCopy::made(main.lesson().panels().WriteModePicture, QStringLiteral("Label4(0)")), Take::Both, word},
                    {main.Label1(59), Take::Both, chinese},
                    {main.Label1(60), Take::Both, chinese},
                    {main.Label1(76), Take::Both, fonts.MiniChineseTextLabel, main.DpiRatio}});
}

void Startup::copyChineseLineFonts(Form1 &main)
{
    StudyPanels &panels = main.lesson().panels();
    const StoredFont chinese = sentenceChinese(main);
    FontCopy::copy({{panels.WriteSenChineseLabel(), Take::Both, chinese},
                    {panels.ClickWordChineseLabel(), Take::Both, chinese},
                    {panels.WriteWordChineseLabel(), Take::Name, chinese}});
    main.setfonts();
    FontCopy::copy({{panels.VoiceChineseTextLabel(), Take::Both, chinese},
                    {panels.WriteWordChineseLabel(), Take::Both, chinese}});
}
