// Within the restore of the colours and fonts of the full text: the background that the
// other panels share, the fonts copied from the full text's fonts, and the marker under
// the current mode tab.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

using FontCopy::Take;

void Startup::copyBackgroundToPanels(Form1 &main)
{
    // AllWordTextPicture's colour on the panels beside it; AllWordMainPicture,
    // WordListPicture, TextPicture and MainPicture take AllWordTextPictureBackColor when
    // the full text is built.
    ViewFonts &fonts = main.fonts();
    for (const int panel : {37, 35, 42, 61})
        fonts.setPanelBackground(panel, fonts.AllWordTextPictureBackColor);
    fonts.setPanelBackground(45, fonts.Label1_134BackColor);
    fonts.dml();
}

void Startup::copyFullTextFonts(Form1 &main)
{
    ViewFonts &fonts = main.fonts();
    const StoredFont &english = fonts.AllWordTextLabel0;
    const StoredFont &chinese = fonts.AllChineseLabel0;
    FontCopy::copy({{fonts.EnglishTextLabel0, Take::Both, english},
                    {fonts.Text2_0, Take::Both, english},
                    {fonts.WordEnglishLabel0, Take::Both, english},
                    {fonts.WordPronLabel0, Take::Size, english, 0.684},
                    {fonts.WordChineseLabel0, Take::Size, english, 0.74},
                    {fonts.WordChineseLabel0, Take::Name, chinese},
                    {fonts.ChineseTextLabel0, Take::Both, chinese},
                    {fonts.WriteSenEnglishLabel, Take::Both, fonts.SenWordLabel0},
                    {fonts.RichTextBox2, Take::Both, fonts.SenWordLabel0}});

    // The text-recall Chinese mask stands this far above its own bottom.
    main.exercises().ChineseTextLabel0Gap = (main.AllYaHei ? 255 : 210) * main.DpiRatio;
}

void Startup::placeTabMarker(Form1 &main)
{
    // Modes 1 to 11 and 13 have a tab; the mini window (12) and no mode leave the
    // marker where it was.
    const double mode = main.ModeIndex;
    const bool hasTab = mode == 13 || (mode >= 1 && mode <= 11 && mode == int(mode));
    if (hasTab)
        main.chrome().TabMarkerMode = mode;
}
