// The fonts the start-up copies from the stored sentence, subtitle and mini-window fonts
// onto the measuring labels and the other panels' Chinese lines.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "window/view_fonts.h"

using FontCopy::Take;

void Startup::placeFirstWordLabels(Form1 &main)
{
    // Item 0 of every sentence word row ends at the same right edge, so the rows of the
    // panels line up; each takes its left from this and its own width when built.
    main.exercises().FirstWordRight = main.lesson().fwl * main.DpiRatio;
}

void Startup::copyFillInLabelFonts(Form1 &main)
{
    ViewFonts &fonts = main.fonts();
    FontCopy::copy({{fonts.CurrentWordTextLabel1, Take::Name, fonts.SenChineseLabel},
                    {fonts.CurrentWordTextLabel3, Take::Name, fonts.SenChineseLabel},
                    {fonts.CurrentWordTextLabel0, Take::Name, fonts.SenChineseLabel}});
}

void Startup::copyMiniMeasureFont(Form1 &main)
{
    FontCopy::copy({{main.Label1(75), Take::Both, main.fonts().MiniEnglishTextLabel0}});
}

void Startup::copyMeasureFonts(Form1 &main)
{
    // Each measuring label takes the font of the text it measures.
    ViewFonts &fonts = main.fonts();
    FontCopy::copy({{main.Label1(55), Take::Both, fonts.Form15Label2},
                    {main.Label1(53), Take::Both, fonts.SenChineseLabel},
                    {main.Label1(57), Take::Both, fonts.SenWordLabel0},
                    {fonts.Label4_0, Take::Both, fonts.SenWordLabel0},
                    {main.Label1(59), Take::Both, fonts.SenChineseLabel},
                    {main.Label1(60), Take::Both, fonts.SenChineseLabel},
                    {main.Label1(76), Take::Both, fonts.MiniChineseTextLabel}});
}

void Startup::copyChineseLineFonts(Form1 &main)
{
    ViewFonts &fonts = main.fonts();
    const StoredFont &chinese = fonts.SenChineseLabel;
    FontCopy::copy({{fonts.WriteSenChineseLabel, Take::Both, chinese},
                    {fonts.ClickWordChineseLabel, Take::Both, chinese}});
    main.setfonts();
    FontCopy::copy({{fonts.VoiceChineseTextLabel, Take::Both, chinese},
                    {fonts.WriteWordChineseLabel, Take::Both, chinese}});
}
