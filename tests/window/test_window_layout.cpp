// The main window's full re-layout and the word-browse tag row on a real main window over
// a copied demo program folder: at each window size every study panel ends inside the
// window, the tree, tabs, panel and command strip do not overlap, the sentence wraps
// inside its panel with the Chinese under the English, the word-browse stack follows its
// rows; an empty lesson lays out without harm.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"
#include "layout_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTextEdit>

namespace {

using LayoutChecks::bottom;
using LayoutChecks::longEnglish;
using LayoutChecks::rectText;
using LayoutChecks::right;
using LayoutChecks::Size;
using LayoutChecks::sizes;

class WindowLayoutTest : public DemoFormTest
{
protected:
    void SetUp() override { useDemo(); }

    void start() { DemoFormTest::start({.show = true}); }

    StudyPanels &p() { return m().lesson().panels(); }
    WindowLayout &layout() { return m().chrome().layout(); }
    SentenceShow &show() { return m().lesson().show(); }
    int px(double twips) { return m().tw(twips * m().DpiRatio); }

    // The window at `width` x `height` twips, laid out again.
    void layOut(double width, double height)
    {
        m().resize(px(width), px(height));
        layout().WinMax();
    }

    void replaceSentence(const QString &english, const QString &chinese)
    {
        ASSERT_TRUE(LayoutChecks::replaceSentence(m(), english, chinese));
    }

    QWidget &control(StudyMode mode, const char *name)
    {
        QWidget *w = p().control(mode, QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        static QWidget none;
        return w ? *w : none;
    }
};

// Every study panel (the mini strip aside) and its own controls end inside the window;
// the strips around the panels do not overlap them or the book tree.
TEST_F(WindowLayoutTest, PanelsFollowTheWindowAtEachSize)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.what);
        layOut(size.width, size.height);
        const QRect window = m().rect();
        for (int mode = 1; mode <= 11; ++mode) {
            SCOPED_TRACE(mode);
            QWidget *panel = p().modePanel(studyMode(mode));
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(window.contains(panel->geometry())) << rectText(panel->geometry());
            // Each panel reaches 90 twips short of the right edge and 400 of the bottom.
            EXPECT_NEAR(right(*panel), window.width() - px(90), 1);
            EXPECT_NEAR(bottom(*panel), window.height() - px(400), 1);
            for (const PanelDesign::Item &item : PanelDesign::items(studyMode(mode))) {
                // A button the design keeps out of sight stands left of its panel.
                if (item.kind != PanelDesign::Kind::Button || item.twips.x() < 0)
                    continue;
                QWidget &button = control(studyMode(mode), item.name);
                EXPECT_TRUE(panel->rect().contains(button.geometry())) << item.name << rectText(button.geometry());
            }
        }
        // The settings icons stand inside their panels at the right end; the full text's
        // lesson buttons at its foot, under the text.
        CommandBar &bar = m().form2().commandBar();
        for (int n = 0; n <= 9; ++n) {
            ImageButton *icon = bar.settingsIcon(n);
            ASSERT_NE(icon, nullptr) << n;
            EXPECT_TRUE(icon->parentWidget()->rect().contains(icon->geometry())) << n << rectText(icon->geometry());
            EXPECT_GT(right(*icon), icon->parentWidget()->width() / 2) << n;
        }
        for (int n : {24, 25}) {
            ImageButton *button = bar.button(n);
            ASSERT_NE(button, nullptr) << n;
            EXPECT_TRUE(p().AllWordModePicture->rect().contains(button->geometry())) << n;
            EXPECT_FALSE(p().AllWordTextPicture->geometry().intersects(button->geometry())) << n;
        }
        EXPECT_LT(right(*bar.button(24)), bar.button(25)->x());
        const QRect tree = m().TreeView1->geometry();
        const QRect tabs = p().ModeTabStrip->geometry();
        const QRect panel = p().SenModePicture->geometry();
        const QRect commands = p().CommandStrip->geometry();
        for (const QRect &r : {tree, tabs, commands})
            EXPECT_TRUE(window.contains(r)) << rectText(r);
        EXPECT_FALSE(tree.intersects(panel));
        EXPECT_FALSE(tree.intersects(commands));
        EXPECT_FALSE(tabs.intersects(panel));
        EXPECT_FALSE(commands.intersects(panel));
        EXPECT_EQ(commands.width(), panel.width());
        EXPECT_EQ(tabs.width(), panel.width());
        // The video picture sits above its command bar, the bar 45 twips above the foot.
        EXPECT_LE(bottom(*p().Picture8()), p().Picture4()->y());
        EXPECT_NEAR(bottom(*p().Picture4()), p().VideoModePicture->height() - px(45), 1);
        // The full text's lines stay inside its content.
        const int words = m().lesson().opener().AllWordCount;
        for (int k = 1; k <= words; ++k)
            if (const RowLabel *label = m().lesson().opener().rows().AllWordTextLabel.at(k); label && !label->isHidden()) {
                EXPECT_LE(right(*label), p().AllWordMainPicture->width()) << k;
            }
    }
}

// The window's bottom-left corner piece meets the book tree's last row; the tree covers
// it there, in the normal and the maximised window.
TEST_F(WindowLayoutTest, TheCornerPieceLiesUnderTheBookTree)
{
    start();
    WindowChrome &chrome = m().chrome();
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        maximised ? chrome.MaxCommand_Click() : chrome.NormalCommand_Click();
        BookTreeView &tree = *m().TreeView1;
        const QRect meet = tree.geometry().intersected(chrome.Image9(0).geometry());
        ASSERT_FALSE(meet.isEmpty()) << "the two meet in the design";
        for (const QPoint at : {meet.topLeft(), meet.center(), meet.bottomRight()}) {
            QWidget *seen = m().childAt(at);
            EXPECT_TRUE(seen == &tree || tree.isAncestorOf(seen))
                << "covered by " << (seen ? seen->objectName().toStdString() : std::string("nothing"));
        }
        const QImage image = m().grab(meet).toImage();
        EXPECT_NE(QColor(image.pixel(meet.width() / 2, meet.height() / 2)), QColor(0x1D, 0x4F, 0x8C));
    }
}

// The sentence's words stay inside the sentence panel, the Chinese line lies under the
// last row of words and the note under the Chinese; a long English line wraps at the text
// width with as many lines as its width needs.
TEST_F(WindowLayoutTest, SentenceWrapsInsideThePanel)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    replaceSentence(longEnglish(40), QStringLiteral("这是一个很长的中文句子，").repeated(8));
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.what);
        layOut(size.width, size.height);
        const QWidget &panel = *p().SenModePicture;
        const int count = show().SenWordCount;
        ASSERT_GT(count, 40);
        int lastBottom = 0;
        int rows = 1;
        for (int k = 1; k <= count; ++k) {
            const QLabel &word = p().SenWordLabel(k);
            EXPECT_LE(right(word), panel.width()) << k;
            lastBottom = std::max(lastBottom, bottom(word));
            if (k > 1 && word.y() > p().SenWordLabel(k - 1).y())
                ++rows;
        }
        EXPECT_GT(rows, 1) << "forty words need more than one row";
        const QLabel &chinese = *p().SenChineseLabel();
        const int gap = px(m().SenYaHei ? 75 : 135);
        EXPECT_EQ(chinese.y(), lastBottom + gap);
        const int wrap = show().SenTextMaxWidth;
        EXPECT_EQ(wrap, p().TextPicture->width() - px(800));
        EXPECT_EQ(chinese.width(), wrap);
        EXPECT_LE(right(chinese), panel.width());
        // The wrapped lines: ((one-line width + 45 twips) / wrap) + 1 lines of the gauge.
        QLabel probe;
        probe.setFont(chinese.font());
        probe.setText(chinese.text());
        const int lines = (probe.sizeHint().width() + px(45)) / wrap + 1;
        EXPECT_GT(lines, 1);
        const int line = std::max(layout().chineseGauge().height(), QFontMetrics(chinese.font()).lineSpacing());
        EXPECT_EQ(chinese.height(), lines * line);
        EXPECT_GE(chinese.height(), chinese.heightForWidth(wrap)) << "the caption fits its lines";
        // The English line as one label wraps the same way.
        EXPECT_EQ(p().SenEnglishTextLabel()->width(), wrap);
        EXPECT_EQ(p().VoiceEnglishTextLabel()->size(), p().SenEnglishTextLabel()->size());
        // The note row under the Chinese, inside the panel.
        const QTextEdit &note = *p().SenNoteText();
        EXPECT_EQ(note.y(), bottom(chinese) + px(m().SenYaHei ? 90 : 155));
        EXPECT_LE(bottom(note), panel.height());
        EXPECT_LE(right(note), panel.width());
        // The other panels' Chinese lines copy the sentence panel's.
        EXPECT_EQ(p().ClickWordChineseLabel()->geometry().topLeft().y(), chinese.y());
        EXPECT_EQ(p().WriteWordChineseLabel()->y(), chinese.y() + px(30));
        EXPECT_EQ(p().WriteWordChineseLabel()->size(), chinese.size());
    }
}

// The line-wrap rule: a line no wider than the wrap width keeps its one-line size, a
// wider one takes the wrap width and one line more than its width divided by it.
TEST_F(WindowLayoutTest, LineWrapRule)
{
    start();
    QLabel label;
    label.setText(QStringLiteral("Nice to meet you, Lucy. Where are you from? I come from a small town."));
    label.adjustSize();
    const int natural = label.width();
    const int line = 20;
    const int slack = 3;
    struct Case
    {
        int wrap;
        int width, height;
    } const cases[] = {
        {natural, natural, label.height()},                     // exactly fits: unchanged
        {natural + 50, natural, label.height()},                // fits with room
        {natural - 1, natural - 1, ((natural + slack) / (natural - 1) + 1) * line},
        {natural / 2, natural / 2, ((natural + slack) / (natural / 2) + 1) * line},
        {natural / 3, natural / 3, ((natural + slack) / (natural / 3) + 1) * line},
    };
    const QSize oneLine = label.size();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wrap);
        label.resize(5, 5);
        WindowLayout::wrapLine(label, c.wrap, line, slack);
        EXPECT_EQ(label.width(), c.width);
        EXPECT_EQ(label.height(), c.wrap >= natural ? oneLine.height() : c.height);
        EXPECT_EQ(label.wordWrap(), c.wrap < natural);
    }
}

// The word-browse tag row for each combination of grade, star and badge, and both badge
// layouts: the positions follow from the row's left end.
TEST_F(WindowLayoutTest, TagRowPlacesEachTag)
{
    start();
    QWidget &star = control(StudyMode::WordBrowse, "IconImage(64)");
    QWidget &grade = m().Picture7(64);
    QWidget &badge = m().Picture7(48);
    QWidget &hint = m().Picture7(63);
    struct Case
    {
        const char *gradeText;
        bool starShown, badgeShown;
        int winOrder;
    } const cases[] = {
        {"四级", true, true, 0}, {"四级", true, false, 0}, {"", true, true, 0},  {"", false, false, 0},
        {"GRE", false, true, 1}, {"", true, false, 1},     {"高中", false, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 star %2 badge %3 order %4")
                         .arg(QString::fromUtf8(c.gradeText))
                         .arg(c.starShown)
                         .arg(c.badgeShown)
                         .arg(c.winOrder)
                         .toStdString());
        m().WinOrder = c.winOrder;
        m().Label1(272).setText(QString::fromUtf8(c.gradeText));
        m().words().CardLevel.Label1_272 = QString::fromUtf8(c.gradeText); // what the label shows
        star.setVisible(c.starShown);
        badge.setVisible(c.badgeShown);
        layout().SetCnTop();
        const bool graded = *c.gradeText != 0;
        EXPECT_EQ(!grade.isHidden(), graded);
        EXPECT_EQ(!m().Label1(272).isHidden(), graded);
        EXPECT_EQ(!m().Picture7(65).isHidden(), graded);
        EXPECT_EQ(!m().words().wordCard().Picture7(64).isHidden(), graded);
        EXPECT_EQ(grade.y(), star.y() - px(15));
        EXPECT_EQ(grade.x(), c.starShown ? right(star) + px(75) : right(star) - px(60));
        EXPECT_EQ(badge.x(), right(grade));
        EXPECT_EQ(badge.y(), grade.y() - px(15));
        EXPECT_EQ(m().Label1(160).x(), px(c.winOrder == 0 ? 90 : 60));
        EXPECT_EQ(m().Label1(162).x(), px(c.winOrder == 0 ? 255 : 210));
        EXPECT_EQ(m().Label1(161).x(), right(m().Label1(162)) + px(30));
        EXPECT_EQ(badge.width(), right(m().Label1(161)) + px(90));
        const int hintLeft = (graded ? right(grade) : right(star)) + px(90) + (c.badgeShown ? badge.width() : 0);
        EXPECT_EQ(hint.x(), hintLeft);
    }
}

// The stack under the meaning line, top to bottom, and the word flow of the sentence: a
// word passes to a new row only when it ends in a lower-case letter and passes the limit.
TEST_F(WindowLayoutTest, WordBrowseStackInOrder)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    m().setMode(StudyMode::WordBrowse);
    replaceSentence(longEnglish(30), QStringLiteral("中文"));
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.what);
        layOut(size.width, size.height);
        QWidget &panel = *p().VoiceModePicture;
        QLabel &meaning = m().Label1(144);
        QWidget &spelling = m().Picture7(11);
        ControlArray<QLabel> &words = p().RecordWordLabel;
        QLabel &chinese = *p().VoiceChineseTextLabel();
        QWidget &strip = m().Picture7(62);
        QWidget &dictionary = control(StudyMode::WordBrowse, "RichTextBox5");
        EXPECT_EQ(spelling.y(), bottom(meaning) + px(75));
        EXPECT_EQ(words(0).y(), bottom(spelling) + px(60));
        const int count = show().SenWordCount;
        const int limit = panel.width() - px(500);
        int rows = 1;
        for (int i = 1; i <= count; ++i) {
            const QLabel &word = words(i);
            const QLabel &before = words(i - 1);
            const bool passes = before.x() + before.width() + word.width() > limit;
            const bool newRow = passes && SentenceSplit::endsInLowerCaseLetter(word.text());
            SCOPED_TRACE(i);
            if (newRow) {
                ++rows;
                EXPECT_EQ(word.x(), words(1).x());
                EXPECT_EQ(word.y(), bottom(before));
            } else {
                EXPECT_EQ(word.x(), right(before));
                EXPECT_EQ(word.y(), before.y());
            }
            if (SentenceSplit::endsInLowerCaseLetter(word.text()) && i > 1) {
                EXPECT_LE(right(word), std::max(limit, words(1).x() + word.width()));
            }
        }
        EXPECT_GT(rows, 1);
        EXPECT_EQ(chinese.y(), bottom(words(count)) + px(90));
        EXPECT_EQ(strip.y(), bottom(chinese) + px(240));
        EXPECT_EQ(dictionary.y(), bottom(strip) - px(30));
        EXPECT_EQ(right(dictionary), panel.width() - px(120));
        EXPECT_EQ(strip.width(), dictionary.width() - px(15));
        EXPECT_EQ(chinese.width(), show().SenTextMaxWidth);
    }
}

// Words ending in a capital ("TV", "I") never start a row of the word-browse sentence, even
// past the limit; the first lower-case word after them does.
TEST_F(WindowLayoutTest, WordBrowseRowKeepsWordsEndingInACapital)
{
    start();
    m().setMode(StudyMode::WordBrowse);
    QStringList tokens;
    for (int i = 0; i < 60; ++i)
        tokens << (i % 2 ? QStringLiteral("I$I$$$$$") : QStringLiteral("TV$TV$$$$$")) << QStringLiteral(" ");
    tokens << QStringLiteral("alpha$alpha$$$$$") << QStringLiteral(".");
    replaceSentence(u'^' + tokens.join(u'^') + u'^', QStringLiteral("中文"));
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.what);
        layOut(size.width, size.height);
        ControlArray<QLabel> &words = p().RecordWordLabel;
        const int count = show().SenWordCount;
        ASSERT_EQ(count, 122);
        const int limit = p().VoiceModePicture->width() - px(500);
        for (int i = 2; i < count - 1; ++i) {
            SCOPED_TRACE(words(i).text().toStdString() + " " + std::to_string(i));
            EXPECT_EQ(words(i).y(), words(1).y());
            EXPECT_EQ(words(i).x(), right(words(i - 1)));
        }
        EXPECT_GT(right(words(count - 2)), limit) << "the capitals run past the limit";
        EXPECT_EQ(words(count - 1).text(), QStringLiteral("alpha"));
        EXPECT_EQ(words(count - 1).x(), words(1).x());
        EXPECT_EQ(words(count - 1).y(), bottom(words(count - 2)));
    }
}

// A new sentence moves the word-browse stack: the sentence show lays out the tag row.
TEST_F(WindowLayoutTest, SentenceShowLaysOutTheTagRow)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 1);
    QLabel &meaning = m().Label1(144);
    meaning.move(meaning.x(), meaning.y() + px(600));
    m().setSentence(2);
    show().ShowCurrentSentence();
    EXPECT_EQ(m().Picture7(11).y(), bottom(meaning) + px(75));
    const int count = show().SenWordCount;
    EXPECT_EQ(p().VoiceChineseTextLabel()->y(), bottom(p().RecordWordLabel(count)) + px(90));
}

// An empty lesson: the layout runs at every size and the word-browse Chinese stands under
// the row's anchor.
TEST_F(WindowLayoutTest, EmptyLessonLaysOut)
{
    start();
    const QString book = m().CurrentBook;
    const int lesson = m().LessonIndex;
    form.reset();
    const QString file = ProgramPath(u"\\Book").add(book).add(QString::number(lesson), u".dat").path();
    ASSERT_FALSE(file.isEmpty());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.close();
    start();
    ASSERT_EQ(m().BasicLabel.count(), 0);
    for (int mode : {1, 2, 6, 7}) {
        m().setMode(studyMode(mode));
        for (const Size &size : sizes) {
            SCOPED_TRACE(size.what);
            layOut(size.width, size.height);
            EXPECT_EQ(show().SenWordCount, 0);
            EXPECT_TRUE(m().rect().contains(p().SenModePicture->geometry()));
            EXPECT_EQ(p().VoiceChineseTextLabel()->y(), bottom(p().RecordWordLabel(0)) + px(90));
            EXPECT_EQ(p().SenChineseLabel()->y(), bottom(p().SenWordLabel(0)) + px(m().SenYaHei ? 75 : 135));
        }
    }
}

} // namespace

