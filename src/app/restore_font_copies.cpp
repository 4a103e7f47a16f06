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
    return FontCopy::stored(main.fonts().sentenceChineseFont());
}

// A control of panel `mode` when the step running fills that panel, else nullptr (its copy
// is passed over; the panel takes it when it catches up).
template <typename Get>
QWidget *ifFilled(Form1 &main, StudyMode mode, Get get)
{
    return main.lesson().panels().fills(mode) ? get() : nullptr;
}

} // namespace

void Startup::copyPanelFonts(Form1 &main)
{
    main.fonts().applySentenceFonts();
    copyFillInLabelFonts(main);
    copyMeasureFonts(main);
    StudyPanels &panels = main.lesson().panels();
    if (panels.fills(StudyMode::WriteWhatYouHear))
        FontCopy::copy({{FontCopy::made(panels.WriteModePicture, QStringLiteral("Label4(0)")), Take::Both,
                         FontCopy::stored(main.fonts().sentenceWordFont())}});
    copyChineseLineFonts(main);
}

void Startup::copyFillInLabelFonts(Form1 &main)
{
    // The fill-in's cue lines, when its panel is built by now.
    if (!main.lesson().panels().fills(StudyMode::SentenceFillIn))
        return;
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
    StudyPanels &panels = main.lesson().panels();
    const StoredFont chinese = sentenceChinese(main);
    const StoredFont word = FontCopy::stored(fonts.sentenceWordFont());
    // A gauge a panel's parts took stands in that panel.
    const auto gauge = [&](int n) -> QWidget * { return panels.fillsLabel1(n) ? &main.Label1(n) : nullptr; };
    FontCopy::copy({{gauge(55), Take::Both, fonts.Form15Label2, main.DpiRatio},
                    {gauge(53), Take::Both, chinese},
                    {gauge(57), Take::Both, word},
                    {gauge(59), Take::Both, chinese},
                    {gauge(60), Take::Both, chinese},
                    {gauge(76), Take::Both, fonts.MiniChineseTextLabel, main.DpiRatio}});
}

void Startup::copyChineseLineFonts(Form1 &main)
{
    StudyPanels &panels = main.lesson().panels();
    const StoredFont chinese = sentenceChinese(main);
    const auto write = [&] { return panels.WriteSenChineseLabel(); };
    const auto click = [&] { return panels.ClickWordChineseLabel(); };
    const auto browse = [&] { return panels.VoiceChineseTextLabel(); };
    const auto dictation = [&] { return panels.WriteWordChineseLabel(); };
    FontCopy::copy({{ifFilled(main, StudyMode::WriteWhatYouHear, write), Take::Both, chinese},
                    {ifFilled(main, StudyMode::ListeningRecall, click), Take::Both, chinese},
                    {ifFilled(main, StudyMode::WordOrderDictation, dictation), Take::Name, chinese}});
    main.setfonts();
    FontCopy::copy({{ifFilled(main, StudyMode::WordBrowse, browse), Take::Both, chinese},
                    {ifFilled(main, StudyMode::WordOrderDictation, dictation), Take::Both, chinese}});
}
