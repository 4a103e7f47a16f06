// The full-text fonts on a desktop of 144 logical dots per inch that the toolkit does not
// scale: the controls hold the stored 96-dpi sizes times the resolution scale, so every line
// is as many pixels high as at 96 dots per inch, the file keeps the 96-dpi sizes however
// often the program starts and exits, the font dialog shows them, and the window's own text
// is scaled while its dialogs keep the application font.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "common_dialog.h"
#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

namespace F = SettingsField;

const bool screenConfigured = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_SOURCE_DIR "/tests/window/one_screen_144dpi.json");
    return true;
}();

// The height in pixels of a line of `font` at `points96` points on a 96-dpi screen.
int linePixelsAt96(QFont font, double points96)
{
    font.setPixelSize(int(std::lround(points96 * 96 / 72)));
    return QFontMetrics(font).height();
}

class FullTextFontsDpiTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenConfigured);
        ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 144);
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo());
    }

    Form1 &begin()
    {
        start({.show = true, .quiet = true});
        m().setMode(StudyMode::FullText);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        return m();
    }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    WordList &list() { return m().words().wordList(); }
};

TEST_F(FullTextFontsDpiTest, LinesKeepTheirPixelsAndTheFileItsSizesOverThreeStarts)
{
    const SettingsText first = SettingsText::read(setFile());
    const QString english = first.field(F::AllWordTextLabelFontSize);
    const QString chinese = first.field(F::AllChineseLabelFontSize);
    ASSERT_EQ(english, QStringLiteral("14.25"));
    ASSERT_EQ(chinese, QStringLiteral("10.5"));
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        begin();
        ASSERT_NEAR(m().DpiRatio, 2.0 / 3, 1e-6);
        ASSERT_GE(m().AllSenCount, 1);
        ASSERT_GE(list().WordListCount, 1);
        // Each line's height in pixels, as at 96 dots per inch.
        const struct
        {
            const char *what;
            const QWidget &line;
            double points96;
        } lines[] = {
            {"full-text word", rows().AllWordTextLabel(1), 14.25},
            {"full-text Chinese", rows().AllChineseLabel(1), 10.5},
            {"sentence list English", rows().EnglishTextLabel(1), 14.25},
            {"sentence list Chinese", rows().ChineseTextLabel(1), 10.5},
            {"word list headword", list().WordEnglishLabel(1), 14.25},
            {"word list phonetic", list().WordPronLabel(1), 14.25 * 0.684},
        };
        for (const auto &l : lines) {
            EXPECT_NEAR(l.line.font().pointSizeF(), l.points96 * 2 / 3, 0.01) << l.what;
            EXPECT_NEAR(l.line.fontMetrics().height(), linePixelsAt96(l.line.font(), l.points96), 1) << l.what;
        }
        m().SetDat();
        const SettingsText written = SettingsText::read(setFile());
        EXPECT_EQ(written.field(F::AllWordTextLabelFontSize), english);
        EXPECT_EQ(written.field(F::AllChineseLabelFontSize), chinese);
    }
}

TEST_F(FullTextFontsDpiTest, TheDialogShowsAndReturnsNinetySixDpiPoints)
{
    begin();
    m().form2().AllFontSize(0).trigger();
    auto *dialog = openCommonDialog<QFontDialog>(m());
    ASSERT_NE(dialog, nullptr);
    // The dialog's sizes are whole points: 14.25 shows as 14 (9.5 control points would
    // show as 9 or 10).
    EXPECT_EQ(dialog->currentFont().pointSize(), 14);
    dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 18));
    dialog->accept();
    m().playback().VoicePause();
    EXPECT_NEAR(rows().AllWordTextLabel(1).font().pointSizeF(), 12, 0.01);
    EXPECT_NEAR(rows().AllWordTextLabel(1).fontMetrics().height(), linePixelsAt96(rows().AllWordTextLabel(1).font(), 18), 1);
    m().SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(F::AllWordTextLabelFontSize), QStringLiteral("18"));
}

TEST_F(FullTextFontsDpiTest, TheWindowsTextIsScaledItsDialogsAreNot)
{
    begin();
    const double application = QApplication::font().pointSizeF();
    ASSERT_GT(application, 0);
    EXPECT_NEAR(m().font().pointSizeF(), application * 2 / 3, 0.01);
    // A label of the window without a font of its own shows the scaled text; a dialog of
    // the window, a window itself, keeps the application's.
    EXPECT_NEAR(m().Label1(166).font().pointSizeF(), application * 2 / 3, 0.01);
    m().form2().AllFontSize(0).trigger();
    auto *dialog = openCommonDialog<QFontDialog>(m());
    ASSERT_NE(dialog, nullptr);
    EXPECT_NEAR(dialog->font().pointSizeF(), application, 0.01);
    dialog->reject();
}

} // namespace
