// The stored fonts and colours of the views on the controls a user sees: the main window
// started over a copied demo program folder whose settings file holds fonts and colours
// other than the demo's, then the sentence labels, word rows, typing boxes and recall
// masks of the study panels read back, and the keys that find the hidden words of free
// spelling by the mask colour pressed on the window.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "platform/rich_text_box.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace {

namespace F = SettingsField;

// The stored values, and the colours they stand for (red + 256 green + 65536 blue).
const QString WordFamily = QStringLiteral("Courier New");
constexpr double WordPoints = 20;
const QString ChineseFamily = QStringLiteral("楷体");
constexpr double ChinesePoints = 14;
const QString FullTextFamily = QStringLiteral("DejaVu Serif");
constexpr double FullTextPoints = 16;
const QString FullChineseFamily = QStringLiteral("仿宋");
constexpr double FullChinesePoints = 15;
const QColor Background(199, 237, 204); // 13430215, the theme "护眼色（标准）"
const QColor EnglishMask(255, 51, 51);  // 3355647
const QColor ChineseMask(0, 255, 0);    // 65280

class ViewFontsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        SettingsText text = SettingsText::read(home + QStringLiteral("/SETTING/SetFileDefault.dat"));
        const std::pair<int, QString> fields[] = {
            {F::StartCount, QStringLiteral("5")}, // not the first start: the stored Chinese fonts
            {F::AllWordTextPictureBackColor, QStringLiteral("13430215")},
            {F::AllWordTextLabelFontSize, QString::number(FullTextPoints)},
            {F::AllWordTextLabelFontName, FullTextFamily},
            {F::AllChineseLabelFontSize, QString::number(FullChinesePoints)},
            {F::AllChineseLabelFontName, FullChineseFamily},
            {F::SenWordLabelFontName, WordFamily},
            {F::SenWordLabelFontSize, QString::number(WordPoints)},
            {F::SenChineseLabelFontSize, QString::number(ChinesePoints)},
            {F::SenChineseLabelFontName, ChineseFamily},
            {F::Label1_220BackColor, QStringLiteral("3355647")},
            {F::Label1_221BackColor, QStringLiteral("65280")},
        };
        for (const auto &[n, value] : fields)
            text.setField(n, value);
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        start({.show = true, .quiet = true});
        ASSERT_GE(show().SenWordCount, 3) << "the demo's reopened sentence has words";
    }

    StudyPanels &p() { return m().lesson().panels(); }
    LessonRows &rows() { return m().lesson().opener().rows(); }
    SentenceShow &show() { return m().lesson().show(); }

    static QColor back(const QWidget &w) { return w.palette().color(QPalette::Window); }
    static QColor fore(const QWidget &w) { return w.palette().color(QPalette::WindowText); }

    // The word slots of the current sentence (their labels carry the hand pointer).
    std::vector<int> wordSlots()
    {
        std::vector<int> slots;
        for (int k = 1; k <= show().SenWordCount; ++k)
            if (p().SenWordLabel(k).cursor().shape() == Qt::PointingHandCursor)
                slots.push_back(k);
        return slots;
    }

    // Free sentence spelling as the window enters it, its panel holding the keys.
    QWidget *enterFreeSpelling()
    {
        m().exercises().WriteMode = QStringLiteral("5");
        m().exercises().WriteTestMode = 0;
        m().setMode(StudyMode::FreeSentenceSpelling);
        m().form2().modeSwitch().ModeSelect();
        EXPECT_EQ(m().mode(), StudyMode::FreeSentenceSpelling);
        QWidget *panel = p().modePanel(StudyMode::FreeSentenceSpelling);
        panel->activateWindow();
        panel->setFocus();
        return panel;
    }
};

bool hasFont(const QWidget &w, const QString &family, double points)
{
    return w.font().family() == family && std::abs(w.font().pointSizeF() - points) < 0.01;
}

TEST_F(ViewFontsTest, SentenceLabelsWordRowsAndTypingBoxesShowTheStoredFonts)
{
    // The sentence rows of every panel, shown or not, and the Chinese lines.
    const struct {
        const char *what;
        ControlArray<QLabel> &row;
        double points;
    } wordRows[] = {
        {"sentence study", p().SenWordLabel, WordPoints},
        {"listening recall", p().ClickWordLabel, WordPoints},
        {"fill-in", p().CurrentWordSenLabel, WordPoints},
        {"word-order dictation", p().WriteWordLabel, WordPoints},
        {"ordering", p().OrderLabel, WordPoints},
        {"free spelling", p().BackLabel, WordPoints},
        {"word browse, at 0.79 of the word size", p().RecordWordLabel, WordPoints * 0.79},
    };
    for (const auto &row : wordRows)
        for (int k = 1; k <= show().SenWordCount; ++k)
            EXPECT_TRUE(hasFont(row.row(k), WordFamily, row.points))
                << row.what << " " << k << ": " << row.row(k).font().toString().toStdString();
    for (int j = 1; j <= show().WordTokenCount; ++j)
        EXPECT_EQ(p().ShowClickLabel(j).font().family(), WordFamily) << "ordering chip " << j;
    // A sentence word is drawn in the stored font: its label is as wide as the word in it.
    const QLabel &first = p().SenWordLabel(1);
    EXPECT_EQ(first.width(), first.sizeHint().width());

    for (QLabel *line : {p().SenChineseLabel(), p().ClickWordChineseLabel(), p().WriteSenChineseLabel(),
                         p().VoiceChineseTextLabel(), p().WriteWordChineseLabel()})
        EXPECT_TRUE(hasFont(*line, ChineseFamily, ChinesePoints)) << line->objectName().toStdString();

    // The typing boxes of the dictations.
    EXPECT_TRUE(hasFont(*p().WriteWordText(), WordFamily, WordPoints));
    EXPECT_TRUE(hasFont(*p().WriteText(), WordFamily, WordPoints));
    EXPECT_EQ(p().control(QStringLiteral("Text1(2)"))->font().family(), WordFamily);
    // Write what you hear keeps the word size under either font of its line.
    EXPECT_DOUBLE_EQ(p().WriteSenEnglishLabel()->font().pointSizeF(), WordPoints);
    EXPECT_DOUBLE_EQ(p().RichTextBox2()->font().pointSizeF(), WordPoints);

    // The full text and the sentence list.
    ASSERT_GE(rows().AllWordTextLabel.UBound(), 1);
    EXPECT_TRUE(hasFont(rows().AllWordTextLabel(1), FullTextFamily, FullTextPoints));
    EXPECT_TRUE(hasFont(rows().EnglishTextLabel(1), FullTextFamily, FullTextPoints));
    EXPECT_TRUE(hasFont(rows().ChineseTextLabel(1), FullChineseFamily, FullChinesePoints));
}

TEST_F(ViewFontsTest, MasksAndBackgroundsShowTheStoredColours)
{
    // The holders of the two mask colours.
    EXPECT_EQ(back(m().Label1(220)), EnglishMask);
    EXPECT_EQ(back(m().Label1(221)), ChineseMask);

    // The study panels share the stored background.
    for (int mode : {1, 2, 4, 6, 8, 9, 10, 11})
        EXPECT_EQ(back(*p().modePanel(studyMode(mode))), Background) << "panel of mode " << mode;
    EXPECT_EQ(back(*p().AllWordTextPicture), Background);

    // Hidden words: blocks of the mask colour in listening recall and free spelling,
    // words of the background colour (unseen on it) above their lines in the dictation.
    const std::vector<int> words = wordSlots();
    ASSERT_FALSE(words.empty());
    for (const int k : words) {
        for (const QLabel *mask : {&p().ClickWordLabel(k), &p().BackLabel(k)}) {
            EXPECT_EQ(back(*mask), EnglishMask) << mask->objectName().toStdString();
            EXPECT_EQ(fore(*mask), EnglishMask) << mask->objectName().toStdString();
            EXPECT_TRUE(mask->autoFillBackground()) << mask->objectName().toStdString();
        }
        EXPECT_EQ(fore(p().WriteWordLabel(k)), Background) << k;
    }

    // Text recall's masks carry the English and the Chinese mask colour; the usage lines
    // are written in the Chinese one.
    EXPECT_EQ(rows().EnglishTextLabel(1).backColor(), EnglishMask);
    EXPECT_EQ(rows().ChineseTextLabel(1).backColor(), ChineseMask);
    EXPECT_EQ(rows().ChinesePointLabel(0).backColor(), ChineseMask);
    for (int line : {114, 115, 117, 119, 121, 122, 151})
        EXPECT_EQ(fore(m().Label1(line)), ChineseMask) << "Label1(" << line << ")";
}

TEST_F(ViewFontsTest, FreeSpellingKeysFindTheHiddenWordsByTheMaskColour)
{
    QWidget *panel = enterFreeSpelling();
    const std::vector<int> words = wordSlots();
    ASSERT_GE(words.size(), 2u);
    for (const int k : words)
        ASSERT_EQ(fore(p().BackLabel(k)), EnglishMask) << "slot " << k << " starts hidden";

    // F10 shows every hidden word, the blocks staying as they are.
    QTest::keyClick(panel, Qt::Key_F10);
    for (const int k : words) {
        EXPECT_EQ(fore(p().BackLabel(k)), QColor(Qt::black)) << "slot " << k;
        EXPECT_EQ(back(p().BackLabel(k)), EnglishMask) << "slot " << k;
    }

    // F5 shows the current word, a second F5 takes it as filled in: it stands on the
    // background, and the words not filled in yet are hidden again.
    const int current = words.front();
    m().exercises().BackWordIndex = current; // the exercise's current word
    QTest::keyClick(panel, Qt::Key_F5);
    QTest::keyClick(panel, Qt::Key_F5);
    EXPECT_EQ(back(p().BackLabel(current)), Background);
    EXPECT_EQ(fore(p().BackLabel(current)), QColor(Qt::black));
    for (const int k : words) {
        if (k == current)
            continue;
        EXPECT_EQ(fore(p().BackLabel(k)), EnglishMask) << "slot " << k << " hidden again";
        EXPECT_EQ(back(p().BackLabel(k)), EnglishMask) << "slot " << k;
    }
}

} // namespace
