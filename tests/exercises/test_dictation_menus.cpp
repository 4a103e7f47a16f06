// The dictation settings menus in the main window over a copied demo program folder: the
// three variant selectors (panel, tab, study mode, WriteMode and its settings field, the
// same row checked in all three menus), the pass mark, the show and hide items of the
// panels' Chinese and English lines, the word-level and fill-mode items.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/form31.h"
#include "exercises/write_hear_check.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

namespace {

// Each test gets its own demo folder and a freshly started, shown window. The accessors go through
// the current window on every call, so they stay usable after a test destroys the window and
// starts another. A pointer kept from before such a restart does not.
class DictationMenusTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp before the window is started, and GoogleTest then
        // skips the test body, so no test runs without its demo folder.
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
    }

    Form2 &menus() { return m().form2(); }
    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    // Tabs are indexed by the numeric value of the study mode, hence the cast.
    ImageButton *tab(StudyMode mode) { return menus().modeSwitch().tabs().TabImage(int(mode)); }
};

} // namespace

// Walks the three selector menus and, after every choice, compares all the places that reflect the
// variant: mode, WriteMode, panel, tab, check marks and the settings file. A last step restarts
// the window to see the choice come back.
TEST_F(DictationMenusTest, EachSelectorRowSwitchesTheVariantEverywhere)
{
    struct Case
    {
        int row;
        const char *caption;
        StudyMode mode;
        const char *writeMode;
        // A pointer to member rather than a widget pointer: the panel is looked up through p() at
        // the moment of each check, so the table can be built before any panel is needed.
        QWidget *StudyPanels::*panel;
    };
    // Row 1 is the slot-picking panel, row 2 the whole-sentence box.
    const Case cases[] = {
        {2, "句子自由拼写", StudyMode::WriteWhatYouHear, "1", &StudyPanels::WriteModePicture},
        {0, "单词顺序听写", StudyMode::WordOrderDictation, "2", &StudyPanels::WriteWordModePicture},
        {1, "听出哪词写哪词", StudyMode::FreeSentenceSpelling, "5", &StudyPanels::BackModePicture},
    };
    MenuArray *selectors[] = {&menus().LookWriteModeSet, &menus().PenWriteModeSet, &menus().BackWriteModeSet};
    // Each row chosen from each of the three menus.
    for (MenuArray *from : selectors) {
        // The order 2, 0, 1 makes each choice after the first a real change, even across menus:
        // one menu ends on row 1 and the next begins on row 2. A row that did nothing would leave
        // the previous variant's values and fail.
        for (const Case &c : cases) {
            EXPECT_EQ((*from)(c.row).text(), QString::fromUtf8(c.caption)) << from->name().toStdString();
            (*from)(c.row).trigger();
            EXPECT_EQ(m().mode(), c.mode) << c.row;
            EXPECT_EQ(ex().WriteMode, QString::fromLatin1(c.writeMode));
            // isHidden asks whether the widget itself was hidden, whatever its parents do.
            // isVisible would also depend on each ancestor being shown.
            EXPECT_FALSE((p().*c.panel)->isHidden()) << c.row;
            for (const Case &other : cases) {
                // Of the three dictation tabs just the chosen one may show; the other two must be
                // hidden, as must their panels.
                EXPECT_EQ(!tab(other.mode)->isHidden(), other.mode == c.mode) << c.row;
                if (other.mode != c.mode) {
                    EXPECT_TRUE((p().*other.panel)->isHidden()) << c.row << " " << other.row;
                }
            }
            // The row was triggered in one menu only, so the check marks in the other two prove
            // that the menus are kept in step.
            for (MenuArray *rows : selectors)
                for (int i = 0; i <= 2; ++i)
                    EXPECT_EQ((*rows)(i).isChecked(), i == c.row) << c.row << " item " << i;
            // SetDat writes the settings, and the field is then read from the file, not from
            // memory. Row 0, for example, must leave "2" there.
            m().SetDat();
            EXPECT_EQ(SettingsText::read(setFile()).field(SettingsField::WriteMode), QString::fromLatin1(c.writeMode));
        }
    }

    // The stored variant comes back at the next start: a dictation mode becomes its mode
    // and its row is checked.
    menus().PenWriteModeSet(0).trigger();
    // Row 0 sets WriteMode to "2" and row 2 then to "1", so "1" is the value that the restart
    // below must bring back.
    menus().PenWriteModeSet(2).trigger();
    m().SetDat();
    // The old window goes before the new one starts on the same folder, which still holds the
    // saved settings. The pointers in selectors belong to the old window and must not be used from
    // here on.
    form.reset();
    start({.show = true, .quiet = true});
    EXPECT_EQ(ex().WriteMode, QStringLiteral("1"));
    EXPECT_EQ(m().mode(), StudyMode::WriteWhatYouHear);
    EXPECT_TRUE(menus().LookWriteModeSet(2).isChecked());
    EXPECT_TRUE(menus().BackWriteModeSet(2).isChecked());
}

// ModeSelectProc may exchange one dictation mode for another to match WriteMode, but has to keep a
// mode that is no dictation.
TEST_F(DictationMenusTest, OtherModesAndUnknownVariantsAreLeftAlone)
{
    menus().PenWriteModeSet(0).trigger();
    m().setMode(StudyMode::SentenceStudy);
    menus().ModeSelectProc();
    EXPECT_EQ(m().mode(), StudyMode::SentenceStudy);

    // The word-order variant chosen while the write-what-you-hear panel is open: the next
    // mode switch turns mode 7 into 4.
    m().setMode(StudyMode::WriteWhatYouHear);
    // WriteMode is still "2" from the menu choice at the top; setMode changed the mode alone. This
    // call brings the two together again.
    menus().ModeSelectProc();
    EXPECT_EQ(m().mode(), StudyMode::WordOrderDictation);

    // "9" matches none of the three variants and is put straight into the field, since no menu row
    // yields it. SetWriteModeIndex must then keep the current mode instead of falling back to
    // another variant.
    ex().WriteMode = QStringLiteral("9");
    m().setMode(StudyMode::FreeSentenceSpelling);
    ex().SetWriteModeIndex();
    EXPECT_EQ(m().mode(), StudyMode::FreeSentenceSpelling);
}

TEST_F(DictationMenusTest, PassMarkStartsAtNoneAndTheMenusSetIt)
{
    // -1000 goes with no row being checked in either menu.
    EXPECT_EQ(ex().SetFraction, -1000);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FALSE(menus().WriteFraSet(i).isChecked());
        EXPECT_FALSE(menus().SetPass(i).isChecked());
    }
    menus().WriteFraSet(2).trigger();
    EXPECT_EQ(ex().SetFraction, 80);
    EXPECT_TRUE(menus().WriteFraSet(2).isChecked());
    // Both menus set the same SetFraction, so the later choice wins whichever menu it came from:
    // 80 from the first, then 100 and 60 from this one.
    menus().SetPass(4).trigger();
    EXPECT_EQ(ex().SetFraction, 100);
    EXPECT_TRUE(menus().SetPass(4).isChecked());
    menus().SetPass(0).trigger();
    EXPECT_EQ(ex().SetFraction, 60);
    EXPECT_FALSE(menus().SetPass(4).isChecked());

    // A pass mark stored by an older run in field 9 is not read back.
    m().SetDat();
    // The mark stood at 60 when SetDat ran, so -1000 after the restart can only be the starting
    // value.
    form.reset();
    start({.show = true, .quiet = true});
    EXPECT_EQ(ex().SetFraction, -1000);
}

TEST_F(DictationMenusTest, ShowAndHideItemsToggleTheLinesAndTheirCaptions)
{
    // The checks below read the write-what-you-hear panel, so its variant is chosen first. The two
    // sentence texts are then kept as the reference for what a shown line must hold.
    menus().PenWriteModeSet(2).trigger();
    const QString chinese = p().SenChineseLabel()->text();
    const QString english = p().SenEnglishTextLabel()->text();
    ASSERT_FALSE(chinese.isEmpty());

    // Write what you hear: the Chinese line, by menu item and by its check picture.
    for (int round = 0; round < 2; ++round) {
        // The starting state may be shown or hidden, so each round notes it, flips it once and
        // flips it back through the menu. Round 0 flips by menu item, round 1 by the check
        // picture, both from the same state.
        const double before = ex().WriteChineseCheck;
        const QString caption = menus().SetChineseText->text();
        const QString line = p().WriteSenChineseLabel()->text();
        if (round == 0)
            menus().SetChineseText->trigger();
        else
            QTest::mouseClick(p().label(QStringLiteral("ChineseCheckImage")), Qt::LeftButton);
        EXPECT_NE(ex().WriteChineseCheck, before);
        // A hidden Chinese line is not empty: it holds the text of Label1(114).
        EXPECT_EQ(p().WriteSenChineseLabel()->text(), ex().WriteChineseCheck == 1 ? chinese : m().Label1(114).text());
        EXPECT_EQ(menus().SetChineseText->text(), ex().WriteChineseCheck == 1 ? QStringLiteral("隐藏中文")
                                                                               : QStringLiteral("显示中文"));
        menus().SetChineseText->trigger();
        EXPECT_EQ(ex().WriteChineseCheck, before);
        EXPECT_EQ(menus().SetChineseText->text(), caption);
        EXPECT_EQ(p().WriteSenChineseLabel()->text(), line);
    }

    // A click on the Chinese line shows it in black for the moment; a second hides it.
    if (ex().WriteChineseCheck == 1)
        menus().SetChineseText->trigger();
    // The line was put into its hidden state just above, so the first click has to reveal the
    // sentence and the second has to bring the placeholder back.
    QTest::mouseClick(p().WriteSenChineseLabel(), Qt::LeftButton);
    EXPECT_EQ(p().WriteSenChineseLabel()->text(), chinese);
    QTest::mouseClick(p().WriteSenChineseLabel(), Qt::LeftButton);
    EXPECT_EQ(p().WriteSenChineseLabel()->text(), m().Label1(114).text());
    EXPECT_EQ(ex().WriteChineseCheck, 0);

    // The English line: the mask or the sentence.
    if (ex().WriteEnglishCheck == 1)
        menus().SetEnglishText->trigger();
    // The expected text comes from the same mask function the program has, so this checks that the
    // mask is displayed, not how it is formed.
    EXPECT_EQ(p().RichTextBox2()->toPlainText(), WriteHearCheck::mask(english));
    menus().SetEnglishText->trigger();
    EXPECT_EQ(ex().WriteEnglishCheck, 1);
    EXPECT_EQ(p().RichTextBox2()->toPlainText(), english);
    EXPECT_EQ(p().RichTextBox2()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(menus().SetEnglishText->text(), QStringLiteral("隐藏英文"));
    menus().SetEnglishText->trigger();
    EXPECT_EQ(ex().WriteEnglishCheck, 0);
    EXPECT_EQ(p().RichTextBox2()->toPlainText(), WriteHearCheck::mask(english));
    EXPECT_EQ(p().WriteSenEnglishLabel()->text(), WriteHearCheck::mask(english));
    EXPECT_EQ(menus().SetEnglishText->text(), QStringLiteral("显示英文"));

    // The other two panels' Chinese items.
    for (int round = 0; round < 2; ++round) {
        // Two rounds flip each setting twice, so both states are checked whichever one the window
        // started in. In each state exactly one of the Chinese line and its counterpart label is
        // showing.
        const double word = ex().WordChineseCheck;
        menus().SenSetChinese->trigger();
        EXPECT_NE(ex().WordChineseCheck, word);
        EXPECT_EQ(p().WriteWordChineseLabel()->isHidden(), ex().WordChineseCheck == 0);
        EXPECT_EQ(m().Label1(115).isHidden(), ex().WordChineseCheck == 1);
        EXPECT_EQ(menus().SenSetChinese->text(), ex().WordChineseCheck == 1 ? QStringLiteral("隐藏中文")
                                                                              : QStringLiteral("显示中文"));
        const double back = ex().BackChineseCheck;
        menus().BackSetChinese->trigger();
        EXPECT_NE(ex().BackChineseCheck, back);
        EXPECT_EQ(m().Label1(116).isHidden(), ex().BackChineseCheck == 0);
        EXPECT_EQ(m().Label1(117).isHidden(), ex().BackChineseCheck == 1);
    }
}

TEST_F(DictationMenusTest, WordLevelReadWordAndFillModeItems)
{
    // Read before the trigger, because the slot must hold the opposite afterwards: "0" if the item
    // was checked, "1" if not.
    const bool level = menus().WriteSetNum(0).isChecked();
    menus().WriteSetNum(0).trigger();
    EXPECT_EQ(m().Slots.TM(Slot::DictationWordLevel), level ? QStringLiteral("0") : QStringLiteral("1"));
    menus().BackSetNum(2).trigger();
    EXPECT_EQ(m().Slots.TM(Slot::SpellingWordLevel), menus().BackSetNum(2).isChecked() ? QStringLiteral("1")
                                                                                         : QStringLiteral("0"));
    const bool read = menus().WriteReadWord->isChecked();
    menus().WriteReadWord->trigger();
    EXPECT_NE(menus().WriteReadWord->isChecked(), read);

    // Starting at 2 and going on to 0 and 1 makes each later step a change, and the inner loop
    // shows that the previous row loses its check.
    for (int i : {2, 0, 1}) {
        menus().FillWordMode(i).trigger();
        EXPECT_EQ(ex().FillModeIndex, i);
        for (int k = 0; k <= 2; ++k)
            EXPECT_EQ(menus().FillWordMode(k).isChecked(), k == i);
    }
}

// The scoring rules have to open without blocking: trigger must return while the box is still up,
// or the search below would never run.
TEST_F(DictationMenusTest, ScoringRulesAndWrongWordWindow)
{
    menus().WriteSetList(0).trigger();
    QMessageBox *box = nullptr;
    // The box is found among the application's top-level windows by being visible and by its
    // title, so another message box is not taken for it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible() && b->windowTitle() == QStringLiteral("评分标准"))
            box = b;
    // An assertion rather than an expectation, since the lines after it dereference the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("听写中使用词义")));
    box->close();
    menus().SetBackPass(4).trigger();
    EXPECT_TRUE(m().form31().isVisible());
}
