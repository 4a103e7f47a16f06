// PanelSteps: which panels a step fills, and how a panel left behind catches up.
#include "lesson/panel_steps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Three steps whose fills write into a log what they do and for which panel.
struct Steps
{
    std::set<StudyMode> shown{StudyMode::FullText};
    StudyMode mode = StudyMode::FullText;
    std::vector<std::string> log;
    PanelSteps steps{[this](StudyMode m) { return shown.count(m) > 0; }};

    Steps()
    {
        steps.setModeAccess([this] { return mode; }, [this](StudyMode m) { mode = m; });
        for (PanelStep step : {PanelStep::Lesson, PanelStep::Layout, PanelStep::Sentence})
            steps.setFill(step, [this, step] { fill(step); });
    }

    // A fill writes the panels the running step fills, as "step:panel".
    void fill(PanelStep step)
    {
        for (StudyMode m : {StudyMode::FullText, StudyMode::WordBrowse, StudyMode::Ordering})
            if (steps.fills(m))
                log.push_back(std::to_string(int(step)) + ":" + std::to_string(int(m)));
    }
    void run(PanelStep step)
    {
        const PanelSteps::Run running(steps, step);
        fill(step);
    }
};

std::string at(PanelStep step, StudyMode mode)
{
    return std::to_string(int(step)) + ":" + std::to_string(int(mode));
}

TEST(PanelSteps, AHiddenPanelCatchesUpWithTheStepsItMissedInTheOrderTheyRan)
{
    Steps s;
    s.run(PanelStep::Lesson);
    s.run(PanelStep::Sentence);
    s.run(PanelStep::Layout); // after the sentence show, as the start-up's deferred pass
    EXPECT_EQ(s.log, (std::vector<std::string>{at(PanelStep::Lesson, StudyMode::FullText),
                                                at(PanelStep::Sentence, StudyMode::FullText),
                                                at(PanelStep::Layout, StudyMode::FullText)}));
    EXPECT_TRUE(s.steps.behind(StudyMode::WordBrowse));
    EXPECT_FALSE(s.steps.behind(StudyMode::FullText));

    s.log.clear();
    s.mode = StudyMode::WordBrowse;
    s.steps.catchUp(StudyMode::WordBrowse);
    // Each missed step once, for that panel alone, the layout last as it ran last, and in
    // the mode the steps ran in.
    EXPECT_EQ(s.log, (std::vector<std::string>{at(PanelStep::Lesson, StudyMode::WordBrowse),
                                                at(PanelStep::Sentence, StudyMode::WordBrowse),
                                                at(PanelStep::Layout, StudyMode::WordBrowse)}));
    EXPECT_EQ(s.mode, StudyMode::WordBrowse) << "the mode shown comes back";
    EXPECT_FALSE(s.steps.behind(StudyMode::WordBrowse));
    s.log.clear();
    s.steps.catchUp(StudyMode::WordBrowse);
    EXPECT_TRUE(s.log.empty()) << "a panel up to date runs nothing";
}

TEST(PanelSteps, ARunInsideARunOfTheSameStepOrACatchUpIsPartOfIt)
{
    Steps s;
    {
        const PanelSteps::Run outer(s.steps, PanelStep::Lesson);
        s.shown.insert(StudyMode::WordBrowse); // shown while the opening runs
        const PanelSteps::Run inner(s.steps, PanelStep::Lesson);
    }
    // The inner run is the outer one: it did not take the panel shown since as filled.
    EXPECT_TRUE(s.steps.behind(StudyMode::WordBrowse));

    // A step that a catch-up's fill runs fills that panel alone and bumps nothing.
    s.steps.setFill(PanelStep::Lesson, [&s] {
        const PanelSteps::Run nested(s.steps, PanelStep::Sentence);
        s.fill(PanelStep::Sentence);
    });
    s.steps.catchUp(StudyMode::WordBrowse);
    EXPECT_EQ(s.log, std::vector<std::string>{at(PanelStep::Sentence, StudyMode::WordBrowse)});
    EXPECT_FALSE(s.steps.behind(StudyMode::WordBrowse));
    EXPECT_FALSE(s.steps.behind(StudyMode::FullText));
}

TEST(PanelSteps, TheRestOfARunFillsWhatTheRunFilledAndLeavesTheOthersBehind)
{
    Steps s;
    s.run(PanelStep::Lesson);
    // Shown after the opening's run and before the rest of it: that panel gets the whole
    // step when it catches up, not the rest alone.
    s.shown.insert(StudyMode::WordBrowse);
    s.shown.erase(StudyMode::FullText);
    s.log.clear();
    {
        const PanelSteps::Run rest(s.steps, PanelStep::Lesson, PanelSteps::Run::Continue);
        s.fill(PanelStep::Lesson);
    }
    EXPECT_EQ(s.log, std::vector<std::string>{at(PanelStep::Lesson, StudyMode::FullText)});
    EXPECT_TRUE(s.steps.behind(StudyMode::WordBrowse));
}

} // namespace
