// The panels' controls answer however the learner reached them. Each panel is made when it
// is first shown, so a control whose handler were tied up when another panel is made would
// stay dead until that panel had been shown: the window is started in each study mode over
// a copy of the demo program folder, every other panel is then shown through its tab, and
// one of its controls clicked with the mouse does its work.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "words/words.h"

#include "demo_form.h"
#include "fulltext/fulltext_labels.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The dictation tab's variant of each dictation mode, as settings field 33 stores it.
QString writeMode(StudyMode mode)
{
    return mode == StudyMode::WriteWhatYouHear ? u"1"_s : mode == StudyMode::FreeSentenceSpelling ? u"5"_s : u"2"_s;
}

// One control of a panel and what its click does: the widget to click, and a check of
// its work against the state before the click.
struct PanelControl
{
    StudyMode mode;
    const char *what;
    std::function<QWidget *(Form1 &)> control;
    std::function<int(Form1 &)> state; // what the click changes
    int expected;                      // ... to this (from sentence 1 or the first word)
};

QWidget *panelButton(Form1 &m, const char *name)
{
    return &m.lesson().panels().button(QString::fromLatin1(name));
}

int sentence(Form1 &m)
{
    return m.f;
}

int word(Form1 &m)
{
    return m.words().CurrentWordIndex;
}

const PanelControl Controls[] = {
    {StudyMode::FullText, "a word of sentence 2",
     [](Form1 &m) -> QWidget * { return FullTextLabels::sentences(m).at(1).at(0); }, sentence, 2},
    {StudyMode::SentenceStudy, "下一句", [](Form1 &m) { return panelButton(m, "SenNextCommand"); }, sentence, 2},
    {StudyMode::TextRecall, "the row of sentence 2",
     [](Form1 &m) -> QWidget * { return &m.lesson().opener().rows().Text2(2); }, sentence, 2},
    {StudyMode::WordOrderDictation, "下一句", [](Form1 &m) { return panelButton(m, "WriteCommand(2)"); }, sentence, 2},
    {StudyMode::WordBrowse, "下一词", [](Form1 &m) { return panelButton(m, "VoiceModeCommand(2)"); }, word, -1},
    {StudyMode::WriteWhatYouHear, "下一句", [](Form1 &m) { return panelButton(m, "WriteSenNextCommand"); }, sentence, 2},
    {StudyMode::ListeningRecall, "下一句", [](Form1 &m) { return panelButton(m, "WordNextCommand"); }, sentence, 2},
    {StudyMode::SentenceFillIn, "下一词",
     [](Form1 &m) -> QWidget * {
         return m.lesson().panels().CurrentWordModePicture->findChild<QWidget *>(u"Command1"_s);
     },
     word, -1},
    {StudyMode::Ordering, "下一句", [](Form1 &m) { return panelButton(m, "OrderModeCommand(2)"); }, sentence, 2},
    {StudyMode::FreeSentenceSpelling, "下一句", [](Form1 &m) { return panelButton(m, "BackModeCommand(2)"); }, sentence,
     2},
};

} // namespace

class PanelControlsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
    }

    // The window started in `mode`, as the settings file restores it.
    void startIn(StudyMode mode)
    {
        SettingsText text = SettingsText::read(setFile());
        text.setField(SettingsField::ModeIndex, QString::number(int(mode)));
        text.setField(SettingsField::WriteMode, writeMode(mode));
        QFile::remove(setFile());
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().mode(), mode);
    }

    // Shown through its tab, at its first sentence, with the lesson sound stopped.
    void enter(StudyMode mode)
    {
        if (isDictation(mode))
            m().exercises().WriteMode = writeMode(mode);
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        FullTextLabels::showSentence(m(), 1);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        QCoreApplication::processEvents();
        ASSERT_EQ(m().mode(), mode);
    }
};

TEST_F(PanelControlsTest, EveryPanelsControlWorksWhicheverModeTheWindowStartedIn)
{
    for (const PanelControl &first : Controls) {
        SCOPED_TRACE(testing::Message() << "started in mode " << int(first.mode));
        ASSERT_NO_FATAL_FAILURE(startIn(first.mode));
        for (const PanelControl &other : Controls) {
            if (&other == &first)
                continue;
            SCOPED_TRACE(testing::Message() << "mode " << int(other.mode) << ", " << other.what);
            ASSERT_NO_FATAL_FAILURE(enter(other.mode));
            QWidget *control = other.control(m());
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(control->isVisible());
            const int before = other.state(m());
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            QCoreApplication::processEvents();
            if (other.expected < 0)
                EXPECT_NE(other.state(m()), before) << "the next word";
            else
                EXPECT_EQ(other.state(m()), other.expected);
        }
    }
}
