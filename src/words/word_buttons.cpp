// Words: the word-navigation buttons of the fill-in and word-browse panels, kept as state,
// so that each panel shows them as the word steps left them whether it was made before
// or after them.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"

using namespace Qt::StringLiterals;

namespace {

// The fill-in's buttons that word browse shows too, with word browse's names.
struct Mirror
{
    const char16_t *fill;
    const char16_t *browse;
};
constexpr Mirror Mirrors[] = {
    {u"Command1", u"VoiceModeCommand(2)"},
    {u"Command5", u"VoiceModeCommand(1)"},
    {u"Command6", u"VoiceModeCommand(0)"},
    {u"Command7(3)", u"Command7(4)"},
};

void apply(ImageButton &button, const Words::WordButton &state, bool caption)
{
    if (state.enabled)
        button.setEnabled(*state.enabled);
    if (state.shown)
        button.setVisible(*state.shown);
    if (caption && state.caption) {
        button.setCaption(*state.caption);
        button.setAccessibleName(*state.caption);
    }
}

} // namespace

void Words::setWordButton(const QString &name, std::optional<bool> enabled, std::optional<bool> shown,
                          std::optional<QString> caption)
{
    WordButton &state = m_wordButtons[name];
    if (enabled)
        state.enabled = enabled;
    if (shown)
        state.shown = shown;
    if (caption)
        state.caption = caption;
    m_main.lesson().panels().forEachBuilt({StudyMode::SentenceFillIn, StudyMode::WordBrowse},
                                          [this](StudyMode mode) { applyWordButtons(mode); });
}

void Words::applyWordButtons(StudyMode mode)
{
    Form1 &main = m_main;
    if (mode == StudyMode::SentenceFillIn) {
        FillIn &fill = main.exercises().fillIn();
        for (auto it = m_wordButtons.cbegin(); it != m_wordButtons.cend(); ++it)
            apply(fill.button(it.key()), it.value(), true);
        return;
    }
    // Word browse: the enabled and shown states of the fill-in's (its end button keeps the
    // lesson-end caption and is named by it).
    StudyPanels &panels = main.lesson().panels();
    for (const Mirror &mirror : Mirrors) {
        const auto it = m_wordButtons.constFind(QString::fromUtf16(mirror.fill));
        if (it != m_wordButtons.cend())
            apply(panels.button(QString::fromUtf16(mirror.browse)), it.value(), false);
    }
    ImageButton &end = panels.button(u"VoiceModeCommand(0)"_s);
    end.setAccessibleName(end.caption());
}

void Words::wireWordButtons()
{
    StudyPanels &panels = m_main.lesson().panels();
    panels.onBuild(StudyMode::SentenceFillIn, [this] { applyWordButtons(StudyMode::SentenceFillIn); });
    panels.onBuild(StudyMode::WordBrowse, [this] { applyWordButtons(StudyMode::WordBrowse); });
}
