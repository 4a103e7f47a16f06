// The small controls round the dictations' typing boxes over a copied demo program folder,
// in panels made after the lesson was shown (the window starts in another mode): the
// rewrite icons, which empty the box for the word to be written again, the strip under the
// free-spelling box, the frames of the prompts and the caption of the write-what-you-hear
// box, as they stand on screen.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"

#include "demo_form.h"
#include "panel_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

namespace {

const QColor PromptColour(0xb3, 0x59, 0x00);

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24
           && std::abs(a.blue() - b.blue()) <= 24;
}

// Whether any pixel of the widget as drawn has the colour.
bool shows(QWidget &w, QColor colour)
{
    const QImage image = w.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour))
                return true;
    return false;
}

// Whether the widget as drawn has a line of the prompts' colour along each of its four
// edges and not in its middle row between its text's ends.
::testing::AssertionResult framed(QWidget &prompt)
{
    const QImage image = prompt.grab().toImage();
    const int w = image.width(), h = image.height();
    if (w < 4 || h < 4)
        return ::testing::AssertionFailure() << "the prompt is " << w << " x " << h;
    const struct {
        const char *edge;
        QPoint at;
    } edges[] = {{"left", {0, h / 2}}, {"right", {w - 1, h / 2}}, {"top", {w / 2, 0}}, {"bottom", {w / 2, h - 1}}};
    for (const auto &e : edges)
        if (!near(image.pixelColor(e.at), PromptColour))
            return ::testing::AssertionFailure() << "no frame on the " << e.edge << " edge: "
                                                 << image.pixelColor(e.at).name().toStdString();
    if (near(image.pixelColor(1, 1), PromptColour) && near(image.pixelColor(2, 2), PromptColour))
        return ::testing::AssertionFailure() << "the frame fills the prompt's corner";
    return ::testing::AssertionSuccess();
}

class ExerciseControlsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
        m().form2().AutoNextLesson->setChecked(false);
    }

    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    int tw(double twips) { return m().tw(twips * m().DpiRatio); }

    // Sentence n shown in the sentence panel, then the panel of `mode` entered (for the
    // first time when `fresh`: the start-up makes some panels itself).
    void enterAfterShowing(StudyMode mode, int n, bool fresh)
    {
        m().setMode(StudyMode::SentenceStudy);
        m().form2().modeSwitch().ModeSelect();
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        if (fresh)
            ASSERT_FALSE(p().built(mode)) << "the panel is made by the switch";
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        ASSERT_EQ(m().mode(), mode);
        QApplication::processEvents();
    }
};

TEST_F(ExerciseControlsTest, FreeSpellingRewriteIconEmptiesTheBoxAndTheStripAndPromptFollowTheBox)
{
    ex().WriteMode = QStringLiteral("5");
    ASSERT_NO_FATAL_FAILURE(enterAfterShowing(StudyMode::FreeSentenceSpelling, 3, true));
    FreeSpelling &fs = ex().freeSpelling();
    QLineEdit &box = fs.BackText();
    QLabel &icon = m().lesson().opener().IconImage(13);
    QWidget &strip = m().Picture7(44);
    QWidget &prompt = m().Picture7(6);
    const auto boxParts = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(icon.isVisible());
        EXPECT_EQ(icon.parentWidget(), box.parentWidget());
        EXPECT_EQ(icon.x(), box.x() + box.width() - tw(15)) << "the icon just over the box's right edge";
        EXPECT_NEAR(icon.y() + icon.height() / 2, box.y() + box.height() / 2, 1);
        EXPECT_GE(icon.width(), tw(225));
        EXPECT_TRUE(shows(icon, QColor(47, 128, 237))) << "the icon's picture is drawn";
        EXPECT_TRUE(strip.isVisible());
        EXPECT_EQ(strip.geometry(), QRect(box.x(), box.y() + box.height(), box.width(), tw(30)));
        EXPECT_EQ(prompt.x(), icon.x() + icon.width() + tw(30)) << "the word-correct prompt after the icon";
    };
    boxParts("the panel just made");
    EXPECT_EQ(icon.accessibleName(), QString::fromUtf8("重写"));

    // A long text widens the box; the strip, icon and prompt go with it.
    int first = 0;
    for (int k = 1; k <= fs.slotCount() && !first; ++k)
        if (fs.isWordSlot(k))
            first = k;
    ASSERT_GT(first, 0);
    const QString word = p().BackLabel(first).text().toLower();
    QTest::keyClicks(&box, QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmn"));
    ASSERT_GT(box.width(), tw(1245));
    boxParts("the box widened");
    box.clear();
    boxParts("the box back to its least width");

    // The word typed right: the prompt in its frame; the icon empties the box again.
    QTest::keyClicks(&box, word);
    ASSERT_TRUE(prompt.isVisible()) << "the word-correct prompt shows";
    EXPECT_TRUE(framed(prompt));
    EXPECT_EQ(prompt.findChild<QFrame *>(QStringLiteral("ModeShape(22)"))->geometry(), prompt.rect());
    QTest::mouseClick(&icon, Qt::LeftButton, {}, icon.rect().center());
    EXPECT_EQ(box.text(), QString());
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_FALSE(m().Picture7(24).isVisible()) << "the slot marker goes";
    EXPECT_TRUE(fs.isMasked(first)) << "the word is not accepted";

    // The whole sentence written: the sentence-complete prompt in its frame.
    for (int k = 1; k <= fs.slotCount(); ++k)
        if (fs.isWordSlot(k))
            QTest::keyClicks(&box, p().BackLabel(k).text().toLower() + u' ');
    QWidget &done = m().Picture7(2);
    ASSERT_TRUE(done.isVisible()) << "the sentence is complete";
    EXPECT_TRUE(framed(done));
}

TEST_F(ExerciseControlsTest, WordOrderRewriteIconEmptiesTheBoxAndThePromptsStandInTheirFrames)
{
    ex().WriteMode = QStringLiteral("2");
    ASSERT_NO_FATAL_FAILURE(enterAfterShowing(StudyMode::WordOrderDictation, 1, false));
    QLineEdit &box = *p().WriteWordText();
    box.setFocus();
    QWidget &iconBox = m().Picture7(37);
    QLabel &icon = m().lesson().opener().IconImage(23);
    EXPECT_FALSE(iconBox.isVisible());
    EXPECT_EQ(icon.parentWidget(), &iconBox);

    const int slot = ex().WriteWordIndex;
    const QString word = p().WriteWordLabel(slot).text();
    QTest::keyClicks(&box, word);
    ASSERT_TRUE(iconBox.isVisible()) << "the word is complete";
    EXPECT_TRUE(icon.isVisible());
    EXPECT_EQ(icon.size(), QSize(15, 15));
    EXPECT_NEAR(icon.y() + icon.height() / 2, iconBox.height() / 2, 1) << "the icon centred in its box";
    EXPECT_TRUE(shows(icon, QColor(46, 160, 67))) << "the icon's picture is drawn";
    EXPECT_EQ(icon.accessibleName(), QString::fromUtf8("重写"));
    EXPECT_GE(iconBox.x(), p().WriteWordLabel(slot).x()) << "beside the word";
    QWidget &goOn = m().Picture7(38);
    EXPECT_FALSE(goOn.isHidden());
    EXPECT_EQ(goOn.x(), iconBox.x() + iconBox.width() + tw(30));
    EXPECT_TRUE(framed(goOn));

    QTest::mouseClick(&icon, Qt::LeftButton, {}, icon.rect().center());
    EXPECT_EQ(box.text(), QString());
    EXPECT_FALSE(iconBox.isVisible());
    EXPECT_EQ(ex().WriteWordIndex, slot) << "the same word is written again";
    EXPECT_EQ(ex().WriteFillCount, 0);

    for (int i = 1; i <= m().lesson().show().SenWordCount; ++i)
        if (i == ex().WriteWordIndex && !box.isHidden())
            QTest::keyClicks(&box, p().WriteWordLabel(i).text() + u' ');
    QWidget &complete = m().Picture7(5);
    ASSERT_TRUE(complete.isVisible()) << "the sentence is complete";
    EXPECT_TRUE(framed(complete));
}

TEST_F(ExerciseControlsTest, WriteHearBoxCaptionStandsBesideTheBoxOnItsFirstLine)
{
    // Sentence 2 shown in the sentence panel, then write what you hear entered by its row
    // of the dictation variants.
    ASSERT_NO_FATAL_FAILURE(enterAfterShowing(StudyMode::SentenceStudy, 2, false));
    m().form2().PenWriteModeSet(2).trigger();
    ASSERT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    QApplication::processEvents();
    QLabel &caption = m().Label1(5);
    QLabel &mark = m().Label1(6);
    QTextEdit &box = *p().WriteText();
    EXPECT_EQ(caption.text(), QString::fromUtf8("拼写："));
    EXPECT_EQ(caption.accessibleName(), caption.text());
    EXPECT_TRUE(caption.isVisible());
    EXPECT_EQ(caption.parentWidget(), p().WriteModePicture);
    EXPECT_EQ(caption.x(), m().Label1(4).x()) << "in the column of the captions above";
    EXPECT_GE(caption.width(), caption.sizeHint().width()) << "the caption whole";
    EXPECT_LT(caption.x() + caption.width(), box.x()) << "left of the box";
    const int firstLine = m().chrome().layout().englishGauge().height();
    EXPECT_NEAR(caption.y() + caption.height() / 2, box.y() + firstLine / 2, 1) << "centred on the first line";
    EXPECT_EQ(mark.y(), caption.y() - tw(15));
    EXPECT_FALSE(mark.geometry().intersects(caption.geometry())) << "the mark clear of the caption";
    EXPECT_TRUE(shows(caption, QColor(0, 0, 0))) << "the caption's text drawn";
}

} // namespace
