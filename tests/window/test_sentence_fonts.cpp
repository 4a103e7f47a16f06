// The sentence views' fonts on the real main window over the demo: the items of
// "单句模式字体设置" through the font dialog CommonDialog1 (chosen, cancelled, reset), the
// carriers of every sentence panel read back, the row starts, the settings written, and
// the font-size steps of the sentence views and of the mini window's gauges.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/write_hear.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "words/words.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "platform/font_points.h"
#include "platform/rich_text_box.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace F = SettingsField;

bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

// What the dialog showed when it opened.
struct DialogSeen
{
    // Stays false when the answer finds no font dialog on top, so a test asserts it before it
    // relies on the other two fields.
    bool opened = false;
    QString objectName;
    QFont shown;
};

// Answers the next modal dialog: `pick` chosen and accepted, or cancelled without one.
void answerFontDialog(std::optional<QFont> pick, DialogSeen &seen)
{
    // The timer is queued before the menu item runs and fires inside the dialog's own event loop,
    // the only place it can be answered from while the item is still busy. `pick` is copied, but
    // `seen` is held by reference and must live until the timer has fired.
    QTimer::singleShot(0, [pick, &seen] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.opened = true;
        seen.objectName = dialog->objectName();
        // Read before the pick is set; afterwards this would give back the test's own choice and
        // not the font the dialog opened on.
        seen.shown = dialog->currentFont();
        // Both branches close the dialog. Left open, it would keep the triggered item from
        // returning.
        if (pick) {
            dialog->setCurrentFont(*pick);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

QFont font(const char *family, double points)
{
    QFont f(QString::fromUtf8(family));
    // The fractional setter is used because sizes here need not be whole, for example 14 points at
    // a ratio of 2/3.
    f.setPointSizeF(points);
    return f;
}

// Runs the menu items on a window started with known fonts. The tests take values before an item
// or a step, act, and compare the same controls by name or index afterwards.
class SentenceFontsTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in a helper only returns from that helper; this wrapper ends SetUp as
        // well, so the settings are not edited on a folder that was not prepared.
        ASSERT_NO_FATAL_FAILURE(useDemo());
        // The fonts are put into the settings before start() so that the window comes up with
        // them. The tests count on these numbers: English 12 and Chinese 11 are what the dialogs
        // must open on, and what a cancelled or unrelated item must leave alone.
        SettingsText text = SettingsText::read(home + u"/SETTING/SetFileDefault.dat"_s);
        text.setField(F::StartCount, u"5"_s);
        text.setField(F::SenWordLabelFontName, u"DejaVu Sans"_s);
        text.setField(F::SenWordLabelFontSize, u"12"_s);
        text.setField(F::SenChineseLabelFontName, u"Noto Sans CJK SC"_s);
        text.setField(F::SenChineseLabelFontSize, u"11"_s);
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        start({.show = true, .quiet = true});
        // The tests read word 1 and loop up to the word count, so a sentence with too few words
        // would let them pass on almost nothing.
        ASSERT_GE(m().lesson().show().SenWordCount, 3) << "the demo's sentence has words";
    }

    StudyPanels &p() { return m().lesson().panels(); }

    // Runs item `index` of "单句模式字体设置" as its menu item does, the dialog answered.
    DialogSeen chooseItem(int index, std::optional<QFont> pick)
    {
        DialogSeen seen;
        // No answer is queued for item 3, the reset. If no dialog's event loop ran the timer
        // during the call, it would fire later, when its reference to `seen` is no longer valid.
        if (index != 3)
            answerFontDialog(pick, seen);
        // trigger() returns once the item is through, dialog included, so `seen` is filled in by
        // the time it is returned.
        m().form2().SenSize(index).trigger();
        return seen;
    }

    // The rows that take the English font at its full size. RecordWordLabel is left out because it
    // stands at 0.79 of it and needs its own expectation. In each row element 0 is the anchor and
    // the words start at 1.
    std::vector<ControlArray<QLabel> *> englishRows()
    {
        return {&p().SenWordLabel, &p().BackLabel,      &p().ShowClickLabel,     &p().WriteWordLabel,
                &p().OrderLabel,   &p().ClickWordLabel, &p().CurrentWordSenLabel};
    }

    // Every control whose font or place the sentence fonts and steps set, by name.
    std::map<QString, QWidget *> carriers()
    {
        // The object name is the key, so the carriers need distinct names: a second one with the
        // same name would replace the first and drop it from the comparisons.
        std::map<QString, QWidget *> all;
        const auto add = [&all](QWidget *w) {
            // A control that does not exist is passed over and simply has no entry.
            if (w)
                all[w->objectName()] = w;
        };
        for (ControlArray<QLabel> *row : englishRows())
            row->forEach([&add](int, QLabel &label) { add(&label); });
        p().RecordWordLabel.forEach([&add](int, QLabel &label) { add(&label); });
        for (QWidget *w : std::initializer_list<QWidget *>{
                 p().SenChineseLabel(), p().WriteSenChineseLabel(), p().ClickWordChineseLabel(), p().WriteWordChineseLabel(),
                 p().VoiceChineseTextLabel(), p().WriteSenEnglishLabel(), p().RichTextBox2(), p().WriteText(),
                 p().WriteWordText(), p().SenEnglishTextLabel(), p().SenNoteText(), p().NoneNotePicture()})
            add(w);
        for (int n : {53, 55, 57, 59, 60, 75, 76, 114, 115, 116, 117, 118, 119, 120, 121, 122, 142, 143, 144, 151})
            if (QLabel *label = m().Label1.at(n)) {
                // The name is set here so that tests can look a gauge up as "Label1(75)" and so
                // that these labels do not share one key. Setting it again on a later call changes
                // nothing.
                label->setObjectName(u"Label1(%1)"_s.arg(n));
                add(label);
            }
        FillIn &fill = m().exercises().fillIn();
        add(&fill.CurrentWordWriteText());
        for (int n = 0; n < 4; ++n)
            add(&fill.CurrentWordTextLabel(n));
        add(&m().exercises().writeHear().Label4(0));
        return all;
    }

    // Holds plain values and no widget, so a snapshot taken before a step is not altered by the
    // step.
    struct Look
    {
        QString family;
        double points;
        QRect place;
    };
    std::map<QString, Look> looks()
    {
        std::map<QString, Look> all;
        // The size is recorded as the control holds it, already multiplied by the window's ratio,
        // and the place is relative to the control's parent.
        for (const auto &[name, w] : carriers())
            all[name] = {w->font().family(), w->font().pointSizeF(), w->geometry()};
        return all;
    }

    // Fields 93 to 96 after the next settings write. The file keeps 96-dpi points, which
    // the settings writer's own tests check at other resolutions; here at 96 dpi only.
    void expectStoredMasters(const char *english, const char *englishSize, const char *chineseSize,
                             const char *chinese)
    {
        // The ratio is 1440 / dpi / 15: 1 at 96 dpi and 2/3 at 144 dpi, where the check returns
        // without looking at the file.
        if (m().DpiRatio != 1)
            return;
        // Writes the settings out first; reading the file without this would give the values from
        // before the item ran.
        m().SetDat();
        const SettingsText text = SettingsText::read(setFile());
        EXPECT_EQ(text.field(F::SenWordLabelFontName), QString::fromUtf8(english));
        EXPECT_EQ(text.field(F::SenWordLabelFontSize), QString::fromUtf8(englishSize));
        EXPECT_EQ(text.field(F::SenChineseLabelFontSize), QString::fromUtf8(chineseSize));
        EXPECT_EQ(text.field(F::SenChineseLabelFontName), QString::fromUtf8(chinese));
    }

    // Multiplied by the ratio like the font sizes. At 96 dpi, with 1440 twips to the inch, 390
    // twips are 26 pixels.
    int rowStart() { return m().tw(390 * m().DpiRatio); }
};

} // namespace

TEST_F(SentenceFontsTest, EnglishFontGoesOnEveryEnglishCarrierAndTheRowsStartAtTheirPlace)
{
    // Copies, not references: compared with a live font, the later checks would only compare each
    // label with itself.
    const QFont chineseBefore = p().SenChineseLabel()->font();
    const QFont miniEnglish = m().Label1(75).font();
    const QFont miniChinese = m().Label1(76).font();
    const QFont chineseGauge = m().Label1(53).font();
    // Dialog sizes are 96-dpi points and control sizes are those times this ratio, so a choice of
    // 20 is expected as 20 on the controls at 96 dpi and as 13.33 at 144.
    const double r = m().DpiRatio;
    const DialogSeen seen = chooseItem(0, font("DejaVu Serif", 20));
    ASSERT_TRUE(seen.opened) << "the item opens the font dialog";
    EXPECT_EQ(seen.objectName, u"CommonDialog1"_s);
    EXPECT_EQ(seen.shown.family(), u"DejaVu Sans"_s) << "the dialog opens on the English master";
    // The control itself holds 12 * r, so seeing a plain 12 shows that the size is converted back
    // on the way into the dialog.
    EXPECT_TRUE(near(seen.shown.pointSizeF(), 12)) << "in 96-dpi points";

    const int words = m().lesson().show().SenWordCount;
    for (ControlArray<QLabel> *row : englishRows())
        for (int i = 0; i <= words; ++i) {
            const QLabel *label = row->at(i);
            // Fatal because the label is dereferenced on the next lines.
            ASSERT_TRUE(label) << row->name() << i;
            EXPECT_EQ(label->font().family(), u"DejaVu Serif"_s) << row->name() << i;
            EXPECT_TRUE(near(label->font().pointSizeF(), 20 * r)) << row->name() << i << " " << label->font().pointSizeF();
        }
    for (int i = 0; i <= words; ++i) {
        const QLabel &label = p().RecordWordLabel(i);
        EXPECT_EQ(label.font().family(), u"DejaVu Serif"_s) << i;
        // 20 * 0.79 gives 15.8 points at 96 dpi.
        EXPECT_TRUE(near(label.font().pointSizeF(), 20 * 0.79 * r)) << "example row at 0.79: " << label.font().pointSizeF();
    }
    const struct
    {
        const char *what;
        QWidget *w;
        // False for the two controls whose size must follow the English font but whose face is not
        // checked here.
        bool name;
    } boxes[] = {{"fill-in box", &m().exercises().fillIn().CurrentWordWriteText(), true},
                 {"dictation box", p().WriteWordText(), true},
                 {"write-what-you-hear box", p().WriteText(), true},
                 {"write-what-you-hear cells", &m().exercises().writeHear().Label4(0), true},
                 {"write-what-you-hear line", p().WriteSenEnglishLabel(), false},
                 {"write-what-you-hear answer", p().RichTextBox2(), false},
                 {"gauge of the English line", &m().Label1(57), true},
                 {"gauge of typed text", &m().Label1(59), true},
                 {"gauge of one letter", &m().Label1(60), true}};
    for (const auto &box : boxes) {
        EXPECT_TRUE(near(box.w->font().pointSizeF(), 20 * r)) << box.what << " " << box.w->font().pointSizeF();
        if (box.name) {
            EXPECT_EQ(box.w->font().family(), u"DejaVu Serif"_s) << box.what;
        }
    }
    // The word-browse card at its ratios.
    EXPECT_EQ(m().Label1(142).font().family(), u"DejaVu Serif"_s);
    EXPECT_TRUE(near(m().Label1(142).font().pointSizeF(), 20 * 1.458 * r));
    EXPECT_TRUE(near(m().Label1(143).font().pointSizeF(), 20 * 0.55 * r));
    // The first line grows with its font, so the second must begin at or below its new bottom
    // edge; had it kept its old place, the two could overlap.
    EXPECT_GE(m().Label1(143).y(), m().Label1(142).y() + m().Label1(142).height()) << "the card restacked";

    // The Chinese gauges and the mini window's keep their fonts.
    EXPECT_EQ(m().Label1(53).font(), chineseGauge);
    // Item 0 changes gauges 57, 59 and 60 only; 53, 75 and 76 belong to the Chinese item, so they
    // are compared whole, face and size.
    EXPECT_EQ(m().Label1(75).font(), miniEnglish);
    EXPECT_EQ(m().Label1(76).font(), miniChinese);
    EXPECT_EQ(p().SenChineseLabel()->font(), chineseBefore);
    EXPECT_EQ(p().WriteWordChineseLabel()->font().family(), chineseBefore.family());

    // Word 1 of the sentence row and of the example row begin 390 twips in; the other
    // rows' anchors stand with the sentence row's.
    EXPECT_EQ(p().SenWordLabel(1).x(), rowStart());
    EXPECT_EQ(p().RecordWordLabel(1).x(), rowStart());
    // Only x is compared, as the rows need not share a height on their panels.
    for (ControlArray<QLabel> *row : englishRows())
        EXPECT_EQ((*row)(0).x(), p().SenWordLabel(0).x()) << row->name();
    EXPECT_FALSE(m().SenYaHei);

    // The masters reach the settings file at the next write.
    expectStoredMasters("DejaVu Serif", "20", "11", "Noto Sans CJK SC");
}

TEST_F(SentenceFontsTest, ChineseFontGoesOnTheChineseCarriersAndTheLineGauges)
{
    const QFont typedGauge = m().Label1(59).font();
    const QFont phonetic = m().exercises().fillIn().CurrentWordTextLabel(2).font();
    const QFont english = p().SenWordLabel(0).font();
    const double r = m().DpiRatio;
    const DialogSeen seen = chooseItem(1, font("Noto Serif CJK SC", 14));
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.shown.family(), u"Noto Sans CJK SC"_s);
    EXPECT_TRUE(near(seen.shown.pointSizeF(), 11)) << "in 96-dpi points";

    // Gauges 57 and 60 are in this list and also in the English item's, so they show whichever of
    // the two items ran last. Gauges 75 and 76 follow this item alone.
    const struct
    {
        const char *what;
        QWidget *w;
    } lines[] = {{"sentence Chinese", p().SenChineseLabel()},
                 {"gauge of one Chinese line", &m().Label1(53)},
                 {"gauge of one English line", &m().Label1(57)},
                 {"gauge of one typed letter", &m().Label1(60)},
                 {"mini window's English gauge", &m().Label1(75)},
                 {"mini window's Chinese gauge", &m().Label1(76)},
                 {"write-what-you-hear Chinese", p().WriteSenChineseLabel()},
                 {"recall Chinese", p().ClickWordChineseLabel()},
                 {"dictation Chinese", p().WriteWordChineseLabel()},
                 {"example Chinese", p().VoiceChineseTextLabel()},
                 {"card meaning", &m().Label1(144)}};
    for (const auto &line : lines) {
        EXPECT_EQ(line.w->font().family(), u"Noto Serif CJK SC"_s) << line.what;
        EXPECT_TRUE(near(line.w->font().pointSizeF(), 14 * r)) << line.what << " " << line.w->font().pointSizeF();
    }
    for (int n : {114, 115, 116, 117, 118, 119, 120, 121, 122, 151}) {
        EXPECT_EQ(m().Label1(n).font().family(), u"Noto Serif CJK SC"_s) << n;
        EXPECT_TRUE(near(m().Label1(n).font().pointSizeF(), 14 * r)) << n;
    }
    // The fill-in cue lines show the Chinese font's name; the phonetic keeps its own.
    FillIn &fill = m().exercises().fillIn();
    // Index 2, the phonetic, is skipped here and compared whole below. For the other three only
    // the face is checked, not the size.
    for (int n : {0, 1, 3})
        EXPECT_EQ(fill.CurrentWordTextLabel(n).font().family(), u"Noto Serif CJK SC"_s) << n;
    EXPECT_EQ(fill.CurrentWordTextLabel(2).font(), phonetic);
    // The gauge of typed text and the English master stay English.
    EXPECT_EQ(m().Label1(59).font(), typedGauge);
    EXPECT_EQ(p().SenWordLabel(0).font(), english);
    EXPECT_FALSE(m().SenYaHei);

    expectStoredMasters("DejaVu Sans", "12", "14", "Noto Serif CJK SC");

    // "英文字体" gives the line and letter gauges the English font again.
    chooseItem(0, font("DejaVu Serif", 16));
    // The first item has set these two to 14 points of the Chinese face; the second must replace
    // both face and size, while gauge 53 keeps the Chinese one.
    for (int n : {57, 60}) {
        EXPECT_EQ(m().Label1(n).font().family(), u"DejaVu Serif"_s) << n;
        EXPECT_TRUE(near(m().Label1(n).font().pointSizeF(), 16 * r)) << n;
    }
    EXPECT_EQ(m().Label1(53).font().family(), u"Noto Serif CJK SC"_s);
}

// The Chinese font chosen while the fill-in panel is not shown: the panel, shown after a
// colour theme that it catches up with, keeps the Chinese font on its letter gauge, as it
// does after the reset; after "英文字体" it takes the English one.
TEST_F(SentenceFontsTest, ALetterGaugeCaughtUpLaterKeepsTheFontTheLastItemGaveIt)
{
    const double r = m().DpiRatio;
    const struct
    {
        const char *what;
        // Kept as a function so that the item runs inside the loop, after the fill-in panel has
        // been left.
        std::function<void()> item;
        const char *family;
        double points;
    } cases[] = {
        {"中文字体", [this] { chooseItem(1, font("Noto Serif CJK SC", 14)); }, "Noto Serif CJK SC", 14},
        {"英文字体", [this] { chooseItem(0, font("DejaVu Serif", 16)); }, "DejaVu Serif", 16},
        {"恢复默认", [this] { m().WinOrder = 0; chooseItem(3, std::nullopt); }, "新宋体", 10.5},
    };
    // The cases share one window and run in order, so each begins with the fonts the one before it
    // left.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m().setMode(StudyMode::SentenceStudy);
        m().form2().modeSwitch().ModeSelect();
        // With the panel on show the theme would reach it at once, and there would be no catching
        // up to test.
        ASSERT_TRUE(p().CurrentWordModePicture->isHidden());
        c.item();
        // The theme must change after the item and before the panel is shown again. That order
        // makes the panel catch up when it appears, the moment at which its letter gauge could get
        // a wrong font.
        m().form2().BackColorSet(2).trigger();
        m().setMode(StudyMode::SentenceFillIn);
        m().form2().modeSwitch().ModeSelect();
        ASSERT_TRUE(p().CurrentWordModePicture->isVisible());
        const QFont gauge = m().Label1(60).font();
        EXPECT_EQ(gauge.family(), QString::fromUtf8(c.family));
        EXPECT_TRUE(near(gauge.pointSizeF(), c.points * r)) << gauge.pointSizeF();
        // Gauge 57 is checked with gauge 60 because the two should not end up in different faces.
        EXPECT_EQ(m().Label1(57).font().family(), QString::fromUtf8(c.family));
    }
}

// A stored face that is not installed ("Arial") is drawn in a substitute: the dialog opens
// on the face drawn, and choosing that face keeps the stored name.
TEST_F(SentenceFontsTest, ChoosingTheFaceDrawnKeepsTheStoredName)
{
    // A reference to the live label, since element 0 serves as the English master whose font the
    // dialog opens on.
    QLabel &master = p().SenWordLabel(0);
    master.setFont(font("Arial", 12 * m().DpiRatio));
    // QFontInfo tells the face really used, whereas QFont::family() gives back the name asked for,
    // here "Arial".
    const QString drawn = QFontInfo(master.font()).family();
    // The test needs a substitution to take place, so it stops on a system where "Arial" resolves
    // to itself.
    ASSERT_NE(drawn, u"Arial"_s) << "this system has a face named Arial";
    const DialogSeen seen = chooseItem(0, font(drawn.toUtf8().constData(), 14));
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.shown.family(), drawn);
    EXPECT_EQ(p().SenWordLabel(0).font().family(), u"Arial"_s);
    // Keeping the name does not discard the choice: the size still goes from 12 to 14.
    EXPECT_NEAR(p().SenWordLabel(0).font().pointSizeF(), 14 * m().DpiRatio, 0.01);
}

TEST_F(SentenceFontsTest, CancelledDialogChangesNothingAndReopensNothing)
{
    for (int item : {0, 1}) {
        const auto before = looks();
        const bool yaHei = m().SenYaHei;
        // Seven is only a marker different from 0. If it is still there after the item, the lesson
        // was not opened again.
        m().fulltext().KeySenFilterCount = 7; // the lesson's opening sets it to 0
        const DialogSeen seen = chooseItem(item, std::nullopt);
        ASSERT_TRUE(seen.opened) << item;
        EXPECT_EQ(m().fulltext().KeySenFilterCount, 7) << "item " << item << " reopened the lesson";
        EXPECT_EQ(m().SenYaHei, yaHei);
        const auto after = looks();
        for (const auto &[name, look] : before) {
            EXPECT_EQ(after.at(name).family, look.family) << item << " " << name.toStdString();
            // Compared exactly and not through near(), because a cancelled dialog should not even
            // recompute a size.
            EXPECT_EQ(after.at(name).points, look.points) << item << " " << name.toStdString();
            EXPECT_EQ(after.at(name).place, look.place) << item << " " << name.toStdString();
        }
    }
    // The separator does nothing either.
    m().fulltext().KeySenFilterCount = 7;
    // Called directly with the separator's index, with no dialog answer queued, as none should
    // open.
    m().form2().SenSize_Click(2);
    EXPECT_EQ(m().fulltext().KeySenFilterCount, 7);
}

TEST_F(SentenceFontsTest, ResetGivesTheDefaultFontsScaledWithAndWithoutYaHei)
{
    const double r = m().DpiRatio;
    // The second case starts from the first one's result, so it also shows SenYaHei turning from
    // false to true.
    const struct
    {
        int winOrder;
        const char *chinese;
        double chinesePoints;
        bool yaHei;
    } cases[] = {{0, "新宋体", 10.5, false}, {1, "微软雅黑", 12, true}};
    for (const auto &c : cases) {
        // Set before the reset, which picks the Chinese default by it: 10.5 points for 0, 12
        // points for 1.
        m().WinOrder = c.winOrder;
        m().fulltext().KeySenFilterCount = 7;
        chooseItem(3, std::nullopt);
        EXPECT_EQ(m().fulltext().KeySenFilterCount, 0) << "the reset reopens the lesson";
        EXPECT_EQ(p().SenChineseLabel()->font().family(), QString::fromUtf8(c.chinese));
        EXPECT_TRUE(near(p().SenChineseLabel()->font().pointSizeF(), c.chinesePoints * r));
        EXPECT_EQ(m().SenYaHei, c.yaHei);
        EXPECT_EQ(m().Label1(144).font().family(), QString::fromUtf8(c.chinese));
        EXPECT_TRUE(near(p().VoiceChineseTextLabel()->font().pointSizeF(), c.chinesePoints * r));
        for (ControlArray<QLabel> *row : englishRows()) {
            EXPECT_EQ((*row)(1).font().family(), u"Arial"_s) << row->name();
            EXPECT_TRUE(near((*row)(1).font().pointSizeF(), 18 * r)) << row->name();
        }
        EXPECT_TRUE(near(p().RecordWordLabel(1).font().pointSizeF(), 18 * 0.79 * r));
        EXPECT_TRUE(near(m().Label1(142).font().pointSizeF(), 18 * 1.458 * r));
        EXPECT_EQ(m().exercises().fillIn().CurrentWordWriteText().font().family(), u"Arial"_s);
        EXPECT_TRUE(near(m().exercises().fillIn().CurrentWordWriteText().font().pointSizeF(), 18 * r));
        EXPECT_EQ(p().WriteText()->font().family(), u"Arial"_s);
        EXPECT_TRUE(near(p().WriteText()->font().pointSizeF(), 15 * r)) << "write what you hear types at 15";
        EXPECT_EQ(p().SenWordLabel(1).x(), rowStart());
        // The check mark is looked up by name, and its place is tested only if it is found. At 96
        // dpi 735 twips are 49 pixels.
        if (QLabel *check = p().label(u"EnglishCheckImage"_s)) {
            EXPECT_EQ(check->y(), m().tw(735 * r));
        }
    }
    // Stands after the loop, so it expects the fonts of the last case, the one with WinOrder 1.
    expectStoredMasters("Arial", "18", "12", "微软雅黑");
}

TEST_F(SentenceFontsTest, BigThenSmallStepRestoresEverySizeAndPlace)
{
    // A step shows the sentence's chosen word again (GetWord); so does the "before", to
    // compare the steps alone (the start-up leaves the dictation's word current).
    m().words().GetWord();
    const auto before = looks();
    const int words = m().lesson().show().SenWordCount;
    const int elements = p().SenWordLabel.count();
    ViewFonts &fonts = m().fonts();
    // A step is 3 points at 96 dpi and 2 at 144. The fill-in cue lines move by the smaller `t`,
    // which is 2 points at 96 dpi.
    const double s = 3 * m().DpiRatio;
    const double t = 2 * m().DpiRatio;

    fonts.SenSetFontBig();
    EXPECT_EQ(p().SenWordLabel.count(), elements) << "a step makes no word label";
    // These rows start at the stored 12 points, so one step up must give 15 at 96 dpi.
    for (ControlArray<QLabel> *row : {&p().SenWordLabel, &p().CurrentWordSenLabel, &p().ClickWordLabel, &p().WriteWordLabel})
        for (int i = 0; i <= words; ++i)
            EXPECT_TRUE(near((*row)(i).font().pointSizeF(), 12 * m().DpiRatio + s)) << row->name() << i;
    const auto big = looks();
    // Checked as a difference from the earlier size. The example row moves by the whole step too,
    // not by 0.79 of it.
    for (const char *name : {"SenChineseLabel", "Label1(53)", "Label1(57)", "Label1(75)", "Label1(76)", "RichTextBox2",
                             "Label1(142)", "RecordWordLabel(0)"})
        EXPECT_TRUE(near(big.at(QString::fromLatin1(name)).points, before.at(QString::fromLatin1(name)).points + s))
            << name;
    for (const char *name : {"CurrentWordTextLabel(0)", "CurrentWordTextLabel(1)", "CurrentWordTextLabel(3)"})
        EXPECT_TRUE(near(big.at(QString::fromLatin1(name)).points, before.at(QString::fromLatin1(name)).points + t))
            << name;
    EXPECT_EQ(p().SenWordLabel(1).x(), rowStart());

    fonts.SenSetFontSmall();
    const auto after = looks();
    // The phonetic cue line follows the word line's size; the note box and its marker go
    // under the first word; the labels past the sentence's words stand hidden on the
    // example row's line. Everything else is as it was.
    FillIn &fill = m().exercises().fillIn();
    EXPECT_EQ(fill.CurrentWordTextLabel(2).font().pointSizeF(), fill.CurrentWordTextLabel(0).font().pointSizeF());
    EXPECT_EQ(p().SenNoteText()->x(), p().SenWordLabel(1).x());
    EXPECT_EQ(p().NoneNotePicture()->x(), p().SenNoteText()->x());
    // These names are left out of the general comparison because the checks above already state
    // where they must end up.
    const std::set<QString> ruled{u"CurrentWordTextLabel(2)"_s, u"SenNoteText"_s, u"NoneNotePicture"_s};
    for (const auto &[name, look] : before) {
        if (ruled.count(name))
            continue;
        EXPECT_EQ(after.at(name).family, look.family) << name.toStdString();
        EXPECT_TRUE(near(after.at(name).points, look.points)) << name.toStdString();
        // isHidden() is true only for a control hidden itself, not for one whose panel is hidden,
        // so places on panels out of view are still compared. The widget is looked up again
        // because a Look holds none.
        if (!carriers().at(name)->isHidden()) {
            EXPECT_EQ(after.at(name).place, look.place) << name.toStdString();
        }
    }
}

TEST_F(SentenceFontsTest, MiniStepsChangeOnlyTheMiniGauges)
{
    const auto before = looks();
    const double s = 3 * m().DpiRatio;
    m().fonts().MiniSetFontBig();
    const auto after = looks();
    for (const auto &[name, look] : before) {
        const bool gauge = name == u"Label1(75)" || name == u"Label1(76)";
        // For any carrier other than the two gauges the expected change is 0, so a mini step that
        // leaks into the sentence views fails here.
        EXPECT_TRUE(near(after.at(name).points, look.points + (gauge ? s : 0))) << name.toStdString();
        EXPECT_EQ(after.at(name).family, look.family) << name.toStdString();
    }
    m().fonts().MiniSetFontSmall();
    m().fonts().MiniSetFontSmall();
    // One step up and two down leave the gauge one step below its start, which shows that the
    // small step is not just an undo of the big one.
    EXPECT_TRUE(near(m().Label1(76).font().pointSizeF(), before.at(u"Label1(76)"_s).points - s));
}

TEST_F(SentenceFontsTest, InMiniModeAWrappedChineseLineIsWholeGaugeLinesAfterAStep)
{
    // A Chinese line too wide for the screen: the mini window wraps it, as many lines of
    // the gauge's height as it needs; a step changes the gauge, not the line's font.
    m().setSentence(1);
    m().lesson().ShowCurrentSentence();
    // A size at which the sentence's Chinese is two and a half screens wide.
    const QString text = p().SenChineseLabel()->text();
    // The loop below depends on this: an empty text has a width of 0 at any size, so it would
    // never end.
    ASSERT_FALSE(text.isEmpty());
    const int screen = m().screen()->geometry().width();
    double points = 20;
    // Measured at the size the control will draw, not at the stored one. The points grow 20, 30,
    // 45, 67.5 and so on until the text is wide enough; for a screen of 1920 pixels that is 4800.
    while (QFontMetrics(font("Noto Sans CJK SC", FontPoints::control(points, m().DpiRatio))).horizontalAdvance(text)
           < screen * 5 / 2)
        points *= 1.5;
    // Given before the mini window is entered, so that its line comes up in this font.
    m().fonts().MiniChineseTextLabel = {u"Noto Sans CJK SC"_s, points};
    MiniMode &mini = m().chrome().mini();
    mini.EnterMiniMode();
    // The timer and the voice are stopped so that playback does not go on while the steps are
    // being measured.
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    ASSERT_EQ(m().mode(), StudyMode::MiniWindow);
    QLabel &chinese = *mini.window().MiniChineseTextLabel();
    const QFont lineFont = chinese.font();
    // The three rounds leave the gauge one step above its start, back at it, and one step below,
    // so the wrapping is checked for a taller, an equal and a shorter line.
    for (const bool bigger : {true, false, false}) {
        if (bigger)
            m().fonts().MiniSetFontBig();
        else
            m().fonts().MiniSetFontSmall();
        // Read anew in each round because the step has just changed the gauge. The assertion after
        // it keeps the division and the remainder below from working with zero.
        const int line = m().Label1(76).height();
        ASSERT_GT(line, 0);
        ASSERT_TRUE(chinese.wordWrap()) << "the line wraps";
        // With a gauge of 20 pixels a height of 60 is three whole lines, while 65 leaves 5 over
        // and fails.
        EXPECT_EQ(chinese.height() % line, 0) << chinese.height() << " over lines of " << line;
        EXPECT_GE(chinese.height() / line, 2);
        EXPECT_EQ(chinese.font(), lineFont) << "the visible line keeps its font";
    }
}
