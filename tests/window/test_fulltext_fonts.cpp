// The colour themes and the full-text fonts on the real main window over a copy of the demo
// folder: the items of "设置背景颜色" on every surface that shares the text background, the
// word list's header band and the cover colours, written at exit and found again at the next
// start; the font dialog of "全文模式字体设置" on the full text, the sentence list and the word
// list; and the size steps, which lay the pages out again in place.
#include "app/font_copy.h"
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "playback/playback.h"
#include "window/fulltext_fonts.h"
#include "window/view_fonts.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "common_dialog.h"
#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace F = SettingsField;

qint64 rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * qint64(blue);
}

qint64 back(const QWidget &w)
{
    return ViewFonts::number(w.palette().color(QPalette::Window));
}

bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

class FullTextFontsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        begin();
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                dialog->reject();
        DemoFormTest::TearDown();
    }

    // A start in the full text on the demo's lesson, its play stopped.
    void begin()
    {
        start({.show = true, .quiet = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty());
        m().setMode(StudyMode::FullText);
        m().form2().modeSwitch().ModeSelect();
        quiet();
        ASSERT_GE(m().AllSenCount, 2) << "the demo's lesson has sentences";
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // Exit's write of the settings, and the next start over them.
    void restart()
    {
        m().SetDat();
        begin();
    }

    QString storedField(int n) { return SettingsText::read(setFile()).field(n); }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    StudyPanels &panels() { return m().lesson().panels(); }
    WordList &list() { return m().words().wordList(); }
    int layouts() { return m().fulltext().LayoutRuns; }

    std::vector<int> checkedThemes()
    {
        std::vector<int> items;
        for (int i = 0; i <= 4; ++i)
            if (i != 3 && m().form2().BackColorSet(i).isChecked())
                items.push_back(i);
        return items;
    }

    // "自定义" and the colour dialog it opens: `colour` chosen, or cancelled when invalid.
    void custom(const QColor &colour)
    {
        m().form2().BackColorSet(4).trigger();
        std::function<void(QColorDialog &)> choose;
        if (colour.isValid())
            choose = [colour](QColorDialog &d) { d.setCurrentColor(colour); };
        ASSERT_TRUE(answerCommonDialog<QColorDialog>(m(), choose));
        quiet();
    }

    // "英文字体" (0) or "中文字体" (1) and the font dialog: `font` chosen, or cancelled
    // when `font` is null. Returns the font the dialog showed first.
    QFont chooseFont(int item, const QFont *font)
    {
        m().form2().AllFontSize(item).trigger();
        auto *dialog = openCommonDialog<QFontDialog>(m());
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return {};
        const QFont shown = dialog->currentFont();
        std::function<void(QFontDialog &)> choose;
        if (font)
            choose = [font](QFontDialog &d) { d.setCurrentFont(*font); };
        answerCommonDialog<QFontDialog>(m(), choose);
        quiet();
        return shown;
    }
};

// What a theme leaves, as the menu sets it and as the next start finds it.
struct Theme
{
    const char *what;
    int item;
    qint64 background, menuHeader, startHeader, englishCover, chineseCover;
};

TEST_F(FullTextFontsTest, EachColourItemColoursItsSurfacesAndComesBackAtTheNextStart)
{
    const Theme themes[] = {
        {"护眼色（浅灰）", 1, rgb(241, 245, 251), rgb(238, 238, 238), rgb(237, 237, 237), rgb(230, 230, 230), rgb(225, 225, 225)},
        {"护眼色（标准）", 2, rgb(199, 237, 204), rgb(227, 227, 227), rgb(227, 227, 227), rgb(220, 220, 220), rgb(215, 215, 215)},
        {"默认", 0, rgb(255, 255, 255), rgb(240, 240, 240), rgb(240, 240, 240), rgb(240, 240, 240), rgb(235, 235, 235)},
    };
    ASSERT_GE(list().WordListCount, 1) << "the demo's lesson lists new words";
    for (const Theme &t : themes) {
        SCOPED_TRACE(t.what);
        const int before = layouts();
        m().form2().BackColorSet(t.item).trigger();
        quiet();
        EXPECT_GT(layouts(), before) << "the lesson opened again";
        EXPECT_EQ(checkedThemes(), std::vector<int>{t.item});

        // The text background on the full text, the word list, the sentence list, the
        // study panels, the badge window and the boxes beside them.
        for (QWidget *surface : {panels().AllWordTextPicture, panels().AllWordMainPicture, list().WordListPicture,
                                 panels().TextPicture, panels().MainPicture, static_cast<QWidget *>(&m().form32()),
                                 &m().Picture7(37), &m().Picture7(71), &m().Picture7(27)})
            EXPECT_EQ(back(*surface), t.background) << surface->objectName().toStdString();
        // The header band behind the column titles: as wide as the list, as high as the
        // band, in the header colour, and the reset box in the band's colour.
        QLabel &band = m().Label1(134);
        EXPECT_EQ(back(band), t.menuHeader);
        EXPECT_TRUE(band.autoFillBackground());
        EXPECT_EQ(band.width(), list().WordListPicture->width());
        EXPECT_EQ(band.height(), m().Label1(152).height());
        EXPECT_GT(band.height(), m().Label1(130).height());
        EXPECT_EQ(back(m().Picture7(45)), t.menuHeader);
        // The cover colours, the hint text and the sentence list's Chinese lines.
        EXPECT_EQ(FontCopy::backColour(m().Label1(220)), t.englishCover);
        EXPECT_EQ(FontCopy::backColour(m().Label1(221)), t.chineseCover);
        EXPECT_EQ(FontCopy::textColour(m().Label1(114)), t.chineseCover);
        EXPECT_EQ(rows().ChineseTextLabel(1).backColor(), ViewFonts::colour(t.chineseCover));

        restart();
        EXPECT_EQ(storedField(F::AllWordTextPictureBackColor), QString::number(t.background));
        EXPECT_EQ(storedField(F::Label1_220BackColor), QString::number(t.englishCover));
        EXPECT_EQ(storedField(F::Label1_221BackColor), QString::number(t.chineseCover));
        EXPECT_EQ(back(*panels().AllWordTextPicture), t.background);
        EXPECT_EQ(back(*list().WordListPicture), t.background);
        EXPECT_EQ(checkedThemes(), std::vector<int>{t.item});
        EXPECT_EQ(back(m().Label1(134)), t.startHeader);
        EXPECT_EQ(back(m().Picture7(45)), t.startHeader);
        EXPECT_EQ(FontCopy::backColour(m().Label1(220)), t.englishCover);
        EXPECT_EQ(FontCopy::backColour(m().Label1(221)), t.chineseCover);
    }

    // A custom colour changes the background alone and takes every mark off; at the next
    // start a colour that is a preset's is that preset.
    m().form2().BackColorSet(1).trigger();
    quiet();
    ASSERT_NO_FATAL_FAILURE(custom(QColor(199, 237, 204)));
    EXPECT_EQ(back(*panels().AllWordTextPicture), rgb(199, 237, 204));
    EXPECT_EQ(back(*panels().MainPicture), rgb(199, 237, 204));
    EXPECT_TRUE(checkedThemes().empty());
    EXPECT_EQ(back(m().Label1(134)), rgb(238, 238, 238));
    EXPECT_EQ(FontCopy::backColour(m().Label1(221)), rgb(225, 225, 225));
    restart();
    EXPECT_EQ(checkedThemes(), std::vector<int>{2});
    EXPECT_EQ(back(m().Label1(134)), rgb(227, 227, 227));
}

TEST_F(FullTextFontsTest, ACancelledCustomColourChangesAndReopensNothing)
{
    m().form2().BackColorSet(2).trigger();
    quiet();
    const int before = layouts();
    ASSERT_NO_FATAL_FAILURE(custom(QColor()));
    EXPECT_EQ(layouts(), before);
    EXPECT_EQ(back(*panels().AllWordTextPicture), rgb(199, 237, 204));
    EXPECT_EQ(checkedThemes(), std::vector<int>{2});
    EXPECT_EQ(back(m().Label1(134)), rgb(227, 227, 227));
}

TEST_F(FullTextFontsTest, TheColourDialogOpensOnTheColourInUse)
{
    const struct
    {
        const char *what;
        std::function<void()> before;
        QColor inUse;
    } cases[] = {
        {"默认 at the start", [] {}, QColor(255, 255, 255)},
        {"护眼色（标准）", [this] { m().form2().BackColorSet(2).trigger(); }, QColor(199, 237, 204)},
        {"a custom colour", [this] { custom(QColor(250, 240, 200)); }, QColor(250, 240, 200)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        quiet();
        m().form2().BackColorSet(4).trigger();
        auto *dialog = openCommonDialog<QColorDialog>(m());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), c.inUse);
        ASSERT_TRUE(answerCommonDialog<QColorDialog>(m(), {}));
        EXPECT_EQ(back(*panels().AllWordTextPicture), ViewFonts::number(c.inUse)) << "a cancel keeps the colour";
    }
}

// The typing boxes of free spelling and of the fill-in show their text on the text
// background, read from the screen: made after the colour was chosen, and made before a
// colour chosen while their panel is hidden.
TEST_F(FullTextFontsTest, TheTypingBoxesStandOnTheTextBackground)
{
    const auto boxOf = [this](StudyMode mode) -> QLineEdit & {
        return mode == StudyMode::FreeSentenceSpelling ? m().exercises().freeSpelling().BackText()
                                                       : m().exercises().fillIn().CurrentWordWriteText();
    };
    const auto show = [this](StudyMode mode) {
        // The dictation mode shows free spelling when its variant says so.
        m().exercises().WriteMode = u"5"_s;
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        quiet();
    };
    const struct
    {
        const char *what;
        int theme;
        StudyMode colouredIn; // the mode shown when the colour is chosen
        qint64 background;
    } steps[] = {
        {"boxes made after the colour", 2, StudyMode::FullText, rgb(199, 237, 204)},
        {"boxes made before, panels hidden", 1, StudyMode::FullText, rgb(241, 245, 251)},
        {"fill-in shown, free spelling hidden", 2, StudyMode::SentenceFillIn, rgb(199, 237, 204)},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        show(step.colouredIn);
        m().form2().BackColorSet(step.theme).trigger();
        quiet();
        for (StudyMode mode : {StudyMode::FreeSentenceSpelling, StudyMode::SentenceFillIn}) {
            SCOPED_TRACE(int(mode));
            show(mode);
            QLineEdit &box = boxOf(mode);
            ASSERT_TRUE(box.isVisible());
            ASSERT_TRUE(box.text().isEmpty());
            ASSERT_GT(box.width(), 8);
            ASSERT_GT(box.height(), 8);
            // Inside the box, clear of its frame, its text line and its foot.
            const QImage seen = box.parentWidget()->grab(box.geometry()).toImage();
            const QPoint inside(box.width() * 3 / 4, box.height() / 4 + 2);
            EXPECT_EQ(ViewFonts::number(seen.pixelColor(inside)), step.background);
            EXPECT_EQ(ViewFonts::number(box.palette().color(QPalette::Base)), step.background);
        }
    }
}

TEST_F(FullTextFontsTest, AStoredBackgroundThatIsNoColourStartsWhite)
{
    const struct
    {
        const char *stored;
        qint64 background;
        std::vector<int> marks;
        qint64 header;
    } cases[] = {
        {"", rgb(255, 255, 255), {0}, rgb(240, 240, 240)},
        {"grün", rgb(255, 255, 255), {0}, rgb(240, 240, 240)},
        {"8421504", rgb(128, 128, 128), {}, rgb(245, 245, 245)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        SettingsText text = SettingsText::read(setFile());
        text.setField(F::AllWordTextPictureBackColor, QString::fromUtf8(c.stored));
        form.reset();
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        begin();
        EXPECT_EQ(back(*panels().AllWordTextPicture), c.background);
        EXPECT_EQ(checkedThemes(), c.marks);
        EXPECT_EQ(back(m().Label1(134)), c.header);
        EXPECT_EQ(back(m().Picture7(45)), c.header);
    }
}

TEST_F(FullTextFontsTest, AStoredFontThatIsNoFontStartsAtTheDesignFont)
{
    const struct
    {
        int field;
        const char *stored;
    } cases[] = {
        {F::AllWordTextLabelFontSize, "groß"}, {F::AllWordTextLabelFontSize, "-3"}, {F::AllWordTextLabelFontSize, "0"},
        {F::AllWordTextLabelFontName, ""},     {F::AllChineseLabelFontSize, ""},    {F::AllChineseLabelFontSize, "-1"},
        {F::AllChineseLabelFontName, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.stored);
        SettingsText text = SettingsText::read(QString(home + QStringLiteral("/SETTING/SetFileDefault.dat")));
        text.setField(F::StartCount, QStringLiteral("5"));
        text.setField(F::AllWordTextLabelFontSize, QStringLiteral("16"));
        text.setField(F::AllWordTextLabelFontName, QStringLiteral("DejaVu Serif"));
        text.setField(F::AllChineseLabelFontSize, QStringLiteral("12"));
        text.setField(F::AllChineseLabelFontName, QStringLiteral("仿宋"));
        text.setField(c.field, QString::fromUtf8(c.stored));
        form.reset();
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        begin();
        const QFont english = rows().AllWordTextLabel(0).font();
        const QFont chinese = rows().AllChineseLabel(0).font();
        const bool englishSize = c.field == F::AllWordTextLabelFontSize;
        const bool chineseSize = c.field == F::AllChineseLabelFontSize;
        EXPECT_TRUE(near(english.pointSizeF(), englishSize ? 14.25 : 16)) << english.pointSizeF();
        EXPECT_EQ(english.family(), c.field == F::AllWordTextLabelFontName ? u"Times New Roman"_s : u"DejaVu Serif"_s);
        EXPECT_TRUE(near(chinese.pointSizeF(), chineseSize ? 10.5 : 12)) << chinese.pointSizeF();
        EXPECT_EQ(chinese.family(), c.field == F::AllChineseLabelFontName ? u"新宋体"_s : u"仿宋"_s);
        // The copies follow the template.
        EXPECT_TRUE(near(list().WordPronLabel(1).font().pointSizeF(), 0.684 * english.pointSizeF()));
    }
}

TEST_F(FullTextFontsTest, AFontNameWithASlashComesBackFromTheFileAsItWas)
{
    // The file's separator is "/": the writer keeps the name's "/" as "／", the reader
    // turns it back, for the full text's and the sentence view's fonts alike.
    SettingsText text = SettingsText::read(setFile());
    text.setField(F::AllWordTextLabelFontName, QStringLiteral("Serif／Mono"));
    text.setField(F::SenWordLabelFontName, QStringLiteral("Sans／Light"));
    form.reset();
    ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    begin();
    EXPECT_EQ(rows().AllWordTextLabel(0).font().family(), QStringLiteral("Serif/Mono"));
    EXPECT_EQ(list().WordEnglishLabel(0).font().family(), QStringLiteral("Serif/Mono"));
    EXPECT_EQ(panels().SenWordLabel(0).font().family(), QStringLiteral("Sans/Light"));
    m().SetDat();
    EXPECT_EQ(storedField(F::AllWordTextLabelFontName), QStringLiteral("Serif／Mono"));
    EXPECT_EQ(storedField(F::SenWordLabelFontName), QStringLiteral("Sans／Light"));
}

TEST_F(FullTextFontsTest, TheFontDialogSetsTheFullTextTheSentenceListAndTheWordList)
{
    ASSERT_GE(list().WordListCount, 1);
    // The dialog opens on the font's size, in whole points.
    const QFont english(QStringLiteral("DejaVu Serif"), 20);
    const QFont shown = chooseFont(0, &english);
    EXPECT_EQ(shown.pointSize(), 14) << "the dialog's sizes are whole points";

    for (QWidget *carrier : {static_cast<QWidget *>(&rows().AllWordTextLabel(0)), static_cast<QWidget *>(&rows().AllWordTextLabel(1)),
                             static_cast<QWidget *>(&rows().EnglishTextLabel(1)), static_cast<QWidget *>(&rows().Text2(1)),
                             static_cast<QWidget *>(&list().WordEnglishLabel(1))}) {
        EXPECT_TRUE(near(carrier->font().pointSizeF(), 20)) << carrier->objectName().toStdString();
    }
    EXPECT_EQ(rows().AllWordTextLabel(1).font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(list().WordEnglishLabel(1).font().family(), QStringLiteral("DejaVu Serif"));
    // The word list's rows, made again by the reload, in its ratios of the English size.
    for (int i = 1; i <= list().WordListCount; ++i) {
        EXPECT_TRUE(near(list().WordPronLabel(i).font().pointSizeF(), 13.68)) << i;
        EXPECT_TRUE(near(list().WordChineseLabel(i).font().pointSizeF(), 14.8)) << i;
    }
    // The bigger words stand on taller rows.
    EXPECT_GE(list().WordEnglishLabel(1).height(), QFontMetrics(english).height());

    // The Chinese font twice: the lines take it, the meaning column its name only, and the
    // sentence list stays where the first choice put it. A face other than the one the
    // stored "新宋体" is drawn in, which the dialog would take as no change.
    const QFont chinese(QStringLiteral("Noto Serif CJK SC"), 14);
    chooseFont(1, &chinese);
    const QRect firstRow = rows().EnglishTextLabel(1).geometry();
    const int anchorTop = rows().ChineseTextLabel(0).y();
    EXPECT_TRUE(near(rows().AllChineseLabel(1).font().pointSizeF(), 14));
    EXPECT_TRUE(near(rows().ChineseTextLabel(1).font().pointSizeF(), 14));
    EXPECT_EQ(rows().AllChineseLabel(1).font().family(), chinese.family());
    EXPECT_EQ(list().WordChineseLabel(1).font().family(), chinese.family());
    EXPECT_TRUE(near(list().WordChineseLabel(1).font().pointSizeF(), 14.8));
    EXPECT_FALSE(m().AllYaHei);
    chooseFont(1, &chinese);
    EXPECT_EQ(rows().EnglishTextLabel(1).geometry(), firstRow);
    EXPECT_EQ(rows().ChineseTextLabel(0).y(), anchorTop);

    // At exit the file keeps the chosen fonts.
    m().SetDat();
    EXPECT_EQ(storedField(F::AllWordTextLabelFontSize), QStringLiteral("20"));
    EXPECT_EQ(storedField(F::AllWordTextLabelFontName), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(storedField(F::AllChineseLabelFontSize), QStringLiteral("14"));

    // A cancelled dialog, which showed the chosen font, changes and reopens nothing.
    const int before = layouts();
    const QFont again = chooseFont(0, nullptr);
    EXPECT_EQ(again.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(again.pointSize(), 20);
    EXPECT_EQ(layouts(), before);
    EXPECT_TRUE(near(rows().AllWordTextLabel(0).font().pointSizeF(), 20));

    // "恢复默认": the design fonts on every carrier (no "微软雅黑" here).
    ASSERT_EQ(m().WinOrder, 0);
    m().form2().AllFontSize(3).trigger();
    quiet();
    EXPECT_GT(layouts(), before);
    for (QWidget *carrier : {static_cast<QWidget *>(&rows().AllWordTextLabel(1)), static_cast<QWidget *>(&rows().EnglishTextLabel(1)),
                             static_cast<QWidget *>(&list().WordEnglishLabel(1))}) {
        EXPECT_EQ(carrier->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_TRUE(near(carrier->font().pointSizeF(), 14.25));
    }
    for (QWidget *carrier : {static_cast<QWidget *>(&rows().AllChineseLabel(1)), static_cast<QWidget *>(&rows().ChineseTextLabel(1)),
                             static_cast<QWidget *>(&list().WordChineseLabel(1))}) {
        EXPECT_EQ(carrier->font().family(), QStringLiteral("新宋体"));
        EXPECT_TRUE(near(carrier->font().pointSizeF(), 10.5));
    }
    EXPECT_TRUE(near(list().WordPronLabel(1).font().pointSizeF(), 9.75));
    EXPECT_FALSE(m().AllYaHei);
}

// Every size and rectangle of the text, the sentence list and the word list.
struct Look
{
    std::vector<double> sizes;
    std::vector<QRect> rects;
    bool operator==(const Look &) const = default;
};

// "Times New Roman" and "新宋体" are drawn in substitutes here: the dialog opens on the face
// drawn, and accepting it unchanged keeps the stored names.
TEST_F(FullTextFontsTest, TheDialogAcceptedUnchangedKeepsTheStoredNames)
{
    const struct
    {
        int item;
        QWidget &carrier;
        int field;
    } items[] = {
        {0, rows().AllWordTextLabel(0), F::AllWordTextLabelFontName},
        {1, rows().AllChineseLabel(0), F::AllChineseLabelFontName},
    };
    for (const auto &i : items) {
        SCOPED_TRACE(i.item);
        const QString stored = i.carrier.font().family();
        const double size = i.carrier.font().pointSizeF();
        m().form2().AllFontSize(i.item).trigger();
        auto *dialog = openCommonDialog<QFontDialog>(m());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentFont().family(), QFontInfo(i.carrier.font()).family());
        ASSERT_TRUE(answerCommonDialog<QFontDialog>(m(), [](QFontDialog &) {}));
        quiet();
        EXPECT_EQ(i.carrier.font().family(), stored);
        EXPECT_NEAR(i.carrier.font().pointSizeF(), std::round(size), 0.01) << "the dialog's sizes are whole points";
        m().SetDat();
        EXPECT_EQ(storedField(i.field), stored);
    }
}

TEST_F(FullTextFontsTest, AStepDownAndAStepUpGiveBackEverySizeAndRow)
{
    ASSERT_GE(list().WordListCount, 2);
    const auto look = [this] {
        Look l;
        for (int i = 0; i <= m().lesson().opener().AllWordCount; ++i)
            l.sizes.push_back(rows().AllWordTextLabel(i).font().pointSizeF());
        for (int i = 0; i <= m().AllSenCount; ++i) {
            for (RowLabel *line : {&rows().AllChineseLabel(i), &rows().EnglishTextLabel(i), &rows().ChineseTextLabel(i)})
                l.sizes.push_back(line->font().pointSizeF());
            l.sizes.push_back(rows().Text2(i).font().pointSizeF());
            if (i > 0) {
                l.rects.push_back(rows().EnglishTextLabel(i).geometry());
                l.rects.push_back(rows().ChineseTextLabel(i).geometry());
            }
        }
        for (int i = 0; i <= list().WordListCount; ++i) {
            for (RowLabel *cell : {&list().WordEnglishLabel(i), &list().WordPronLabel(i), &list().WordChineseLabel(i)}) {
                l.sizes.push_back(cell->font().pointSizeF());
                if (i > 0)
                    l.rects.push_back(cell->geometry());
            }
        }
        l.rects.push_back(list().WordListPicture->geometry());
        return l;
    };
    const auto labels = [this] { return m().findChildren<QLabel *>().size(); };
    const Look before = look();
    const qsizetype made = labels();
    const double english = rows().AllWordTextLabel(1).font().pointSizeF();
    const double phonetic = list().WordPronLabel(0).font().pointSizeF();
    const int secondRow = list().WordEnglishLabel(2).y();
    const int anchorBottom = rows().ChineseTextLabel(0).y() + rows().ChineseTextLabel(0).height();

    FullTextFonts::AllSetFontSmall(m());
    EXPECT_EQ(labels(), made) << "a step makes no label";
    EXPECT_TRUE(near(rows().AllWordTextLabel(1).font().pointSizeF(), english - 3));
    EXPECT_TRUE(near(rows().EnglishTextLabel(1).font().pointSizeF(), english - 3));
    EXPECT_TRUE(near(rows().Text2(1).font().pointSizeF(), english - 3));
    for (int i = 0; i <= list().WordListCount; ++i)
        EXPECT_TRUE(near(list().WordPronLabel(i).font().pointSizeF(), phonetic - 2)) << i;
    EXPECT_EQ(rows().ChineseTextLabel(0).y() + rows().ChineseTextLabel(0).height(), anchorBottom);
    // Smaller words, shorter rows: the second word row moves up.
    EXPECT_LT(list().WordEnglishLabel(2).y(), secondRow);
    EXPECT_NE(look(), before);

    FullTextFonts::AllSetFontBig(m());
    EXPECT_EQ(labels(), made);
    const Look after = look();
    EXPECT_EQ(after.sizes, before.sizes);
    ASSERT_EQ(after.rects.size(), before.rects.size());
    for (size_t k = 0; k < after.rects.size(); ++k)
        EXPECT_EQ(after.rects[k], before.rects[k]) << k;
}

} // namespace
