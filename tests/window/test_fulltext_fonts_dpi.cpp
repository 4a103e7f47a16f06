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
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "common_dialog.h"
#include "data/lesson_file.h"
#include "demo_form.h"
#include "fulltext/punctuation_gap.h"
#include "platform/text_codec.h"
#include "screen_144dpi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

namespace F = SettingsField;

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
        ASSERT_TRUE(screenAt144dpi());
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

// At this resolution too the marks after a word stand as close as in a run of text.
TEST_F(FullTextFontsDpiTest, PunctuationFollowsItsWordWithoutABlank)
{
    const QString book = QStringLiteral("测试课本");
    writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(book), TextCodec::encodeCp936(QStringLiteral("^第1课^")));
    writeFile(QStringLiteral("Book/%1/1.dat").arg(book), TextCodec::encodeCp936(LessonFile::join(PunctuationGap::lesson())));
    begin();
    m().CurrentBook = book;
    m().LessonIndex = 1;
    m().SavedSen = 1;
    m().lesson().msx();
    m().lesson().panels().ready(StudyMode::FullText);
    ASSERT_EQ(rows().AllWordTextLabel(1).font().family(), QStringLiteral("Times New Roman"));
    for (const PunctuationGap::Pair &pair : PunctuationGap::Pairs) {
        SCOPED_TRACE(std::string(pair.word) + pair.mark);
        const PunctuationGap::Measured gap =
            PunctuationGap::measure(m(), QString::fromUtf8(pair.word), QString::fromUtf8(pair.mark));
        ASSERT_TRUE(gap.shown && gap.together);
        EXPECT_LE(*gap.shown, *gap.together + 1);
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

// The subtitle strip keeps the same rule: its stored fonts are placed at the screen's scale,
// its font dialog works in 96-dpi points, its reset is scaled, and the file keeps 96-dpi
// sizes (fields 97 and 99).
TEST_F(FullTextFontsDpiTest, TheSubtitleStripsFontsFollowTheScreensScale)
{
    begin();
    Form15 &strip = m().video().subtitleStrip();
    const double r = 2.0 / 3;
    const SettingsText before = SettingsText::read(setFile());
    const struct
    {
        const char *what;
        const QLabel &label;
        int field;
        double design;
    } lines[] = {
        {"English", strip.Label1(0), F::Form15Label1FontSize, 36},
        {"Chinese", *strip.Label2, F::Form15Label2FontSize, 24},
    };
    for (const auto &l : lines) {
        bool number = false;
        const double stored = before.field(l.field).toDouble(&number);
        EXPECT_NEAR(l.label.font().pointSizeF(), (number && stored > 0 ? stored : l.design) * r, 0.01) << l.what;
    }

    // "英文": the dialog shows the strip's size in 96-dpi points; 30 chosen is 20 on the label.
    const double english96 = strip.Label1(0).font().pointSizeF() / r;
    double shown = 0;
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->currentFont().pointSizeF();
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Sans"), 30));
        dialog->accept();
    });
    m().form2().VideoSize(0).trigger();
    EXPECT_NEAR(shown, english96, 0.5); // the dialog lists whole points
    EXPECT_NEAR(strip.Label1(0).font().pointSizeF(), 30 * r, 0.01);
    EXPECT_TRUE(strip.Label1(0).font().bold());
    m().SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(F::Form15Label1FontSize), QStringLiteral("30"));

    // "恢复默认": 26.25 and 21.75 at the screen's scale, stored as they are.
    m().form2().VideoSize(3).trigger();
    EXPECT_NEAR(strip.Label1(0).font().pointSizeF(), 26.25 * r, 0.01);
    EXPECT_NEAR(strip.Label2->font().pointSizeF(), 21.75 * r, 0.01);
    m().SetDat();
    const SettingsText after = SettingsText::read(setFile());
    EXPECT_EQ(after.field(F::Form15Label1FontSize), QStringLiteral("26.25"));
    EXPECT_EQ(after.field(F::Form15Label2FontSize), QStringLiteral("21.75"));
}

} // namespace
