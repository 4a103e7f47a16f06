// The colour themes of the text areas.
#include "window/fulltext_theme.h"

#include "app/font_copy.h"
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/reveal.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_steps.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "window/view_fonts.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>

namespace {

constexpr qint64 rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * qint64(blue);
}

// A preset by menu item: the text background, the word list's header as the menu sets it
// and as the start-up derives it, the English and the Chinese cover colour.
struct Preset
{
    int item;
    qint64 background;
    qint64 menuHeader;
    qint64 startHeader;
    qint64 englishCover;
    qint64 chineseCover;
};

constexpr Preset Presets[] = {
    {0, rgb(255, 255, 255), rgb(240, 240, 240), rgb(240, 240, 240), rgb(240, 240, 240), rgb(235, 235, 235)},
    {1, rgb(241, 245, 251), rgb(238, 238, 238), rgb(237, 237, 237), rgb(230, 230, 230), rgb(225, 225, 225)},
    {2, rgb(199, 237, 204), rgb(227, 227, 227), rgb(227, 227, 227), rgb(220, 220, 220), rgb(215, 215, 215)},
};

// The header band Label1(134) in `colour`, and the reset box Picture7(45) in the band's.
void setHeader(Form1 &main, qint64 colour)
{
    // Both stand in the full text's word list, made by the first: the header's colour is
    // no step's to bring up, so both are set whether the panel shows or not.
    FontCopy::backColour(main.Label1(134), colour, true);
    ViewFonts::setBackground(main.Picture7(45), ViewFonts::colour(FontCopy::backColour(main.Label1(134))));
}

// Only the preset items carry a mark, at most one.
void markPreset(Form1 &main, int item)
{
    for (const int i : {1, 0, 2})
        main.form2().BackColorSet(i).setChecked(i == item);
}

void applyPreset(Form1 &main, const Preset &preset)
{
    markPreset(main, preset.item);
    setHeader(main, preset.menuHeader);
    ViewFonts &fonts = main.fonts();
    fonts.setTextBackground(preset.background);
    fonts.dml();
    // The cover colours with what takes them: the English rows' template, the hint bars
    // and the sentence list's Chinese lines.
    Reveal &reveal = main.exercises().reveal();
    reveal.applyCoverColour(0, ViewFonts::colour(preset.englishCover));
    reveal.applyCoverColour(1, ViewFonts::colour(preset.chineseCover));
    main.LoadData();
}

void chooseCustom(Form1 &main)
{
    auto *dialog = new QColorDialog(&main);
    dialog->setObjectName(QStringLiteral("CommonDialog1"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // It opens on the colour in use, so that a cancel or a small change starts from it.
    dialog->setCurrentColor(ViewFonts::colour(main.fonts().textBackground()));
    QObject::connect(dialog, &QColorDialog::colorSelected, &main, [&main](const QColor &chosen) {
        if (!chosen.isValid())
            return;
        ViewFonts &fonts = main.fonts();
        fonts.setTextBackground(ViewFonts::number(chosen));
        fonts.dml();
        main.LoadData();
        markPreset(main, -1);
    });
    dialog->open();
}

} // namespace

void FullTextTheme::BackColorSet_Click(Form1 &main, int Index)
{
    if (Index >= 0 && Index <= 2)
        applyPreset(main, Presets[Index]);
    else if (Index == 4)
        chooseCustom(main);
}

void FullTextTheme::restore(Form1 &main, qint64 background)
{
    // A step of the look: a panel not shown takes its boxes' background from dml when it
    // catches up.
    const PanelSteps::Run look(main.lesson().panels().steps(), PanelStep::Look);
    ViewFonts &fonts = main.fonts();
    fonts.setTextBackground(background);
    for (const int panel : {37, 35, 42, 61})
        fonts.setPanelBackground(panel, background);
    // Compared in the order 浅灰, 默认, 标准; with no match the header keeps its colour.
    const Preset *matched = nullptr;
    for (const int item : {1, 0, 2})
        if (Presets[item].background == background && !matched)
            matched = &Presets[item];
    if (matched) {
        main.form2().BackColorSet(matched->item).setChecked(true);
        setHeader(main, matched->startHeader);
    } else {
        for (const int item : {1, 0, 2})
            main.form2().BackColorSet(item).setChecked(false);
        setHeader(main, FontCopy::backColour(main.Label1(134)));
    }
    fonts.dml();
}
