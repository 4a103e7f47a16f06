// Within the restore of the colours and fonts of the full text: the background that the
// other panels share, the fonts copied from the full text's fonts, and the marker under
// the current mode tab.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/rich_text_box.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

using FontCopy::Take;

void Startup::copyBackgroundToPanels(Form1 &main)
{
    // The stored background on AllWordTextPicture, and from it on the panels beside it,
    // the full text's and the sentence list's contents and the study panels.
    ViewFonts &fonts = main.fonts();
    StudyPanels &panels = main.lesson().panels();
    const QColor background = ViewFonts::colour(fonts.AllWordTextPictureBackColor);
    for (QWidget *area : {panels.AllWordTextPicture, panels.AllWordMainPicture, panels.TextPicture, panels.MainPicture})
        ViewFonts::setBackground(*area, background);
    for (const int panel : {37, 35, 42, 61})
        fonts.setPanelBackground(panel, fonts.AllWordTextPictureBackColor);
    fonts.setPanelBackground(45, fonts.Label1_134BackColor);
    fonts.dml();
}

void Startup::copyFullTextFonts(Form1 &main)
{
    // The stored full-text fonts on the full text's templates, and from them on the
    // sentence list's rows and the word list; write what you hear takes the sentence
    // word font. Rows made later copy their templates.
    ViewFonts &fonts = main.fonts();
    StudyPanels &panels = main.lesson().panels();
    LessonRows &rows = main.lesson().opener().rows();
    FontCopy::apply(rows.AllWordTextLabel(0), fonts.AllWordTextLabel0);
    FontCopy::apply(rows.AllChineseLabel(0), fonts.AllChineseLabel0);
    const StoredFont english = FontCopy::stored(rows.AllWordTextLabel(0).font());
    const StoredFont chinese = FontCopy::stored(rows.AllChineseLabel(0).font());
    const StoredFont word = FontCopy::stored(panels.SenWordLabel(0).font());
    FontCopy::copy({{rows.EnglishTextLabel(0), Take::Size, english},
                    {rows.Text2(0), Take::Size, english},
                    {rows.EnglishTextLabel(0), Take::Name, english},
                    {rows.Text2(0), Take::Name, english},
                    {fonts.WordEnglishLabel0, Take::Both, english},
                    {fonts.WordPronLabel0, Take::Size, english, 0.684},
                    {fonts.WordChineseLabel0, Take::Size, english, 0.74},
                    {fonts.WordChineseLabel0, Take::Name, chinese},
                    {rows.ChineseTextLabel(0), Take::Both, chinese},
                    {panels.WriteSenEnglishLabel, Take::Both, word},
                    {panels.RichTextBox2, Take::Both, word}});

    // The text-recall Chinese mask stands this far above its own bottom.
    main.exercises().ChineseTextLabel0Gap = (main.AllYaHei ? 255 : 210) * main.DpiRatio;
}

void Startup::placeTabMarker(Form1 &main)
{
    // Every mode with a panel but the mini window has a tab; the mini window and no mode
    // leave the marker where it was.
    const StudyMode mode = main.mode();
    const bool hasTab = mode >= StudyMode::FullText && mode <= StudyMode::PointReading
                        && mode != StudyMode::MiniWindow;
    if (hasTab)
        main.chrome().TabMarkerMode = mode;
}
