// The playback options of the study modes' menus and the volume dialog over the real
// main window: what each item sets, its check marks, and the value SetDat writes.
#include "repeat_loop_fixture.h"

#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "modes/form2.h"
#include "playback/option_menus.h"
#include "playback/repeat_loop.h"
#include "platform/image_button.h"
#include "playback/volume_dialog.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

namespace {

// The items of a menu that carry the check mark.
QList<int> checkedItems(const MenuArray &menu)
{
    // The indexes come back in the order forEach visits the items. Comparing the list with a
    // one-element list proves two things at once: the expected item is marked and no other item
    // is. With no mark the list is empty.
    QList<int> checked;
    menu.forEach([&](int index, QAction &item) {
        if (item.isChecked())
            checked << index;
    });
    return checked;
}

class OptionMenusTest : public DemoFolderTest
{
};

// Every mode's read-count and pause items: the member, the timer, the marks and the
// settings fields that keep them.
TEST_F(OptionMenusTest, ReadCountAndPauseItemsSetTheirModeAndReachTheSettingsFile)
{
    Form1 &main = start();
    Playback &play = main.playback();
    // The table holds pointers to members, not references, so the same rows can be applied first
    // to this window and later to the one started after the save.
    struct Case {
        const char *mode;
        int modeIndex;
        MenuArray Form2::*countMenu;
        double Playback::*count;
        int countField;
        MenuArray Form2::*pauseMenu;
        double Playback::*code;
        int codeField;
    };
    // Each row pairs a mode's read count with its pause code, kept in neighbouring fields of the
    // settings text, such as 14 and 15 for the full text.
    const Case cases[] = {
        {"full text", 1, &Form2::AllModeReadSet, &Playback::AllReadCount, 14, &Form2::AllReadTimeSet, &Playback::Timer5Interval, 15},
        {"sentence study", 2, &Form2::SenModeReadSet, &Playback::SenReadCount, 10, &Form2::SenReadTimeSet, &Playback::Timer3Interval, 11},
        {"word-order dictation", 4, &Form2::WriteModeReadSet, &Playback::WriteReadCount, 12, &Form2::WriteReadTimeSet, &Playback::Timer4Interval, 13},
        {"word browse", 6, &Form2::RecordModeReadSet, &Playback::RecordReadCount, 70, &Form2::RecordReadTimeSet, &Playback::RecordInterval, 71},
        {"write what you hear", 7, &Form2::PenModeReadSet, &Playback::PenReadCount, 18, &Form2::PenReadTimeSet, &Playback::Timer7Interval, 19},
        {"listening recall", 8, &Form2::ClickModeReadSet, &Playback::ClickReadCount, 16, &Form2::ClickReadTimeSet, &Playback::Timer6Interval, 17},
        {"ordering", 10, &Form2::OrderModeReadSet, &Playback::OrderReadCount, 36, &Form2::OrderReadTimeSet, &Playback::Timer9Interval, 37},
        {"free spelling", 11, &Form2::BackModeReadSet, &Playback::BackReadCount, 38, &Form2::BackReadTimeSet, &Playback::Timer10Interval, 39},
        {"mini window", 12, &Form2::MiniModeReadSet, &Playback::MiniReadCount, 43, &Form2::MiniReadTimeSet, &Playback::Timer12Interval, 44},
    };
    Form2 &menus = main.form2();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        MenuArray &counts = menus.*c.countMenu;
        MenuArray &pauses = menus.*c.pauseMenu;
        // The result is dereferenced without a check, so a row may only name a mode for which
        // pauseTimer() returns a timer.
        VbTimer &timer = *play.loop().pauseTimer(studyMode(c.modeIndex));

        // Item 6 goes first so that choosing item 4 is a real change whatever was marked at the
        // start, and so that a mark left behind on item 6 would show up in the list.
        counts(6).trigger(); // "10次"
        counts(4).trigger(); // "5次"
        EXPECT_EQ(play.*c.count, 5);
        EXPECT_EQ(checkedItems(counts), QList<int>{4});

        // For a fixed pause the stored code and the timer's interval are the same number of
        // milliseconds.
        pauses(2).trigger(); // "2秒"
        EXPECT_EQ(play.*c.code, 2000);
        EXPECT_EQ(timer.interval(), 2000);
        EXPECT_EQ(checkedItems(pauses), QList<int>{2});

        // A pause measured in sentence lengths depends on ReadInterval, so the test fixes it: 1.5
        // times 2000 gives a timer interval of 3000. The member keeps the code 90000 instead,
        // which stands for the choice and not for one sentence's length.
        play.ReadInterval = 2000;
        pauses(11).trigger(); // "1.5句长" of the sentence on screen
        EXPECT_EQ(play.*c.code, 90000);
        EXPECT_EQ(timer.interval(), 3000);
        EXPECT_EQ(checkedItems(pauses), QList<int>{11});
        EXPECT_FALSE(timer.enabled()); // a pause choice starts nothing

        counts(0).trigger(); // "不朗读"
        EXPECT_EQ(play.*c.count, 0);
        EXPECT_EQ(checkedItems(counts), QList<int>{0});
        // This leaves a nonzero count for the save below, next to the pause code 90000 from item
        // 11, which the count items must not disturb.
        counts(3).trigger(); // "3次"
    }

    // One save after the loop has to carry the choices of all the rows, so a mode's fields are
    // checked with the other modes changed as well.
    main.SetDat();
    const SettingsText saved = savedSettings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(saved.field(c.countField), QStringLiteral("3"));
        EXPECT_EQ(saved.field(c.codeField), QStringLiteral("90000"));
    }

    // The next start reads them back.
    Form1 &again = start();
    // The checks now go through the new window. The references taken earlier, such as menus and
    // play, still mean the first one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(again.playback().*c.count, 3);
        EXPECT_EQ(again.playback().*c.code, 90000);
        EXPECT_TRUE((again.form2().*c.countMenu)(3).isChecked());
    }
}

TEST_F(OptionMenusTest, SpeedItemShowsInEveryMenuSetsTheRateAndRestartsTheSentence)
{
    Form1 &main = start();
    Playback &play = main.playback();
    // A count other than 0 lets the later check tell a restarted sentence from one that was left
    // alone.
    play.CurrentReadCount = 2;
    main.form2().SenSpeedSet(1).trigger(); // "慢速" in sentence study
    // One choice has to show in every speed menu, not just in the one it was made in, so all the
    // menus are walked by number.
    for (int n = 0; n < OptionMenus::SpeedMenuCount; ++n) {
        const MenuArray &menu = *OptionMenus::speedMenu(main, n);
        SCOPED_TRACE(menu.name().toStdString());
        EXPECT_EQ(checkedItems(menu), QList<int>{1});
    }
    EXPECT_DOUBLE_EQ(play.WindowsMediaPlayer1().rate(), 0.5);
    EXPECT_EQ(play.CurrentReadCount, 0);
    EXPECT_TRUE(play.ReadTimer.enabled());

    // Going back through a different menu shows that the marks are kept in step whichever menu is
    // used.
    main.form2().PlaySpeedSet(0).trigger(); // "常速" from the play button's menu
    for (int n = 0; n < OptionMenus::SpeedMenuCount; ++n)
        EXPECT_EQ(checkedItems(*OptionMenus::speedMenu(main, n)), QList<int>{0});
    EXPECT_DOUBLE_EQ(play.WindowsMediaPlayer1().rate(), 1.0);
    play.VoicePause();
}

TEST_F(OptionMenusTest, SpeedItemUnderTheBackupEngineIsRefusedAndChangesNoMark)
{
    Form1 &main = start();
    Playback &play = main.playback();
    // Only the radio button is switched. The test does not call ChangePlayMode, so it asks for no
    // reopening of the lesson, and the rate checked at the end is still the default player's.
    play.Option3->setChecked(true);
    main.form2().MiniSpeedSet(1).trigger();
    // trigger() flips a checkable action's mark before its handler runs, so a refusal has to leave
    // item 1 unmarked and item 0 marked again.
    for (int n = 0; n < OptionMenus::SpeedMenuCount; ++n)
        EXPECT_EQ(checkedItems(*OptionMenus::speedMenu(main, n)), QList<int>{0});
    // The trigger has already returned while the box is open, so the message must not block: with
    // a modal exec() the test would wait here for someone to close it.
    QMessageBox *box = play.loop().rateMessage;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_TRUE(box->text().contains(QStringLiteral("不支持变速播放")));
    box->close();
    EXPECT_DOUBLE_EQ(play.WindowsMediaPlayer1().rate(), 1.0);
}

TEST_F(OptionMenusTest, WordRepeatItemsSetTheirValueAndReachTheSettingsFile)
{
    Form1 &main = start();
    Form2 &menus = main.form2();
    struct Case {
        // The values live in different objects, so each row reads its own through a function. What
        // is stored can differ from what is set: the last two rows store the item's index, so 5 s
        // is 5000 in WordSoundLen but 6 in the file.
        const char *item;
        MenuArray Form2::*menu;
        int index;
        std::function<QString()> value; // the value set, as text
        int field;
        QString stored;
    };
    const Case cases[] = {
        {"3 readings", &Form2::WordReadNumSet, 2, [&] { return QString::number(main.words().WordReadCount); }, 68, "3"},
        {"20 readings", &Form2::WordReadNumSet, 6, [&] { return QString::number(main.words().WordReadCount); }, 68, "20"},
        {"no pause", &Form2::WordIntTimeSet, 0, [&] { return QString::number(main.Timer25(11).interval()); }, 69, "10"},
        {"60 s", &Form2::WordIntTimeSet, 8, [&] { return QString::number(main.Timer25(11).interval()); }, 69, "60000"},
        {"0.3 s", &Form2::CueReadInt, 0, [&] { return QString::number(main.exercises().WordSoundLen); }, 147, "0"},
        {"5 s", &Form2::CueReadInt, 6, [&] { return QString::number(main.exercises().WordSoundLen); }, 147, "6"},
    };
    // These values are matched to the rows above by position alone, so a row added or moved there
    // needs the same change here.
    const QString expected[] = {"3", "20", "10", "60000", "300", "5000"};
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        MenuArray &menu = menus.*c.menu;
        menu(c.index).trigger();
        EXPECT_EQ(c.value(), expected[i++]);
        EXPECT_EQ(checkedItems(menu), QList<int>{c.index});
        // The save is made for each row because rows share fields: 3 and 20 readings both land in
        // field 68, and the later one must replace the earlier.
        main.SetDat();
        EXPECT_EQ(savedSettings().field(c.field), c.stored);
    }
}

// "句子连续播放" switches continuous play of the full text (on replays the sentence, the
// end-action submenu usable only while on); "连续播放完成后" keeps one end action; both
// reach the settings file. "自动跳转下一课" gives its mark to the video menu's copy.
TEST_F(OptionMenusTest, ContinuousPlayEndActionAndAutomaticNextLesson)
{
    Form1 &main = start();
    Form2 &menus = main.form2();
    Playback &play = main.playback();
    // The slot, the mark and the submenu are set by hand to one consistent "off" state, so the
    // outcome does not hang on what the settings held at the start.
    main.Slots.setTM(Slot::ContinuousPlay, QStringLiteral("0"));
    menus.bjk(5).setChecked(false);
    menus.bjk(6).setEnabled(false);

    play.CurrentReadCount = 2;
    menus.bjk(5).trigger();
    EXPECT_TRUE(menus.bjk(5).isChecked());
    EXPECT_TRUE(menus.bjk(6).isEnabled());
    EXPECT_EQ(main.Slots.TM(Slot::ContinuousPlay), QStringLiteral("1"));
    EXPECT_TRUE(play.ReadTimer.enabled()); // the sentence plays again
    EXPECT_EQ(play.CurrentReadCount, 0);
    // The replay is stopped and its watch switched off here. Otherwise the later check that
    // switching off plays nothing could see a timer still running from this play.
    play.VoicePause();
    play.ReadTimer.setEnabled(false);

    // Each step picks an item other than the one before, and the loop ends on 0, so the choice of
    // item 1 after it is again a real change.
    for (int end : {2, 1, 0}) {
        SCOPED_TRACE(end);
        menus.ReadEnd(end).trigger();
        EXPECT_EQ(checkedItems(menus.ReadEnd), QList<int>{end});
        EXPECT_EQ(main.Slots.TM(Slot::ContinuousPlayEnd), QString::number(end));
    }
    menus.ReadEnd(1).trigger();
    // This save comes while continuous play is still on and end action 1 is chosen, so both fields
    // hold "1".
    main.SetDat();
    EXPECT_EQ(savedSettings().field(134), QStringLiteral("1"));
    EXPECT_EQ(savedSettings().field(120), QStringLiteral("1"));

    menus.bjk(5).trigger();
    EXPECT_FALSE(menus.bjk(5).isChecked());
    EXPECT_FALSE(menus.bjk(6).isEnabled());
    EXPECT_EQ(main.Slots.TM(Slot::ContinuousPlay), QStringLiteral("0"));
    EXPECT_FALSE(play.ReadTimer.enabled()); // switching off plays nothing
    EXPECT_EQ(checkedItems(menus.ReadEnd), QList<int>{1}); // the end action is kept

    // setChecked() only prepares the mark and does not emit triggered(). trigger() then flips it,
    // and the copy htm(1) has to follow in both directions.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        menus.AutoNextLesson->setChecked(before);
        menus.AutoNextLesson->trigger();
        EXPECT_EQ(menus.AutoNextLesson->isChecked(), !before);
        EXPECT_EQ(menus.htm(1).isChecked(), !before);
    }
}

// The sentence-study settings menu: "自动进入下一句" and "手动进入下一句" set the next-sentence
// mode, "显示中文"/"隐藏中文" switches the panel's Chinese line; both reach the settings file.
TEST_F(OptionMenusTest, SentenceStudyPlayModeAndChineseItems)
{
    Form1 &main = start();
    Form2 &menus = main.form2();
    // The sequence switches both ways and ends on 1, the value the settings file is expected to
    // hold below.
    for (int item : {1, 0, 1}) {
        SCOPED_TRACE(item);
        menus.SenReadSet(item).trigger();
        EXPECT_EQ(main.playback().PlayMode, item);
        EXPECT_EQ(checkedItems(menus.SenReadSet), QList<int>{item});
    }
    // The flag is set to 1 so that the first trigger hides the Chinese line. The item's text names
    // what the next click will do, so it offers to show the line while the line is hidden.
    main.fulltext().SenChineseCheck = 1;
    menus.SenModeChinese->trigger();
    EXPECT_EQ(main.fulltext().SenChineseCheck, 0);
    EXPECT_EQ(menus.SenModeChinese->text(), QStringLiteral("显示中文"));
    // At this point PlayMode is 1 and the Chinese flag is 0, so the two fields expect different
    // values and a mix-up between them would be noticed.
    main.SetDat();
    EXPECT_EQ(savedSettings().field(25), QStringLiteral("1"));
    EXPECT_EQ(savedSettings().field(20), QStringLiteral("0"));
    menus.SenModeChinese->trigger();
    EXPECT_EQ(main.fulltext().SenChineseCheck, 1);
    EXPECT_EQ(menus.SenModeChinese->text(), QStringLiteral("隐藏中文"));
}

class VolumeDialogTest : public DemoFolderTest
{
};

// The full-text menu's "音量调节" opens the dialog, but not under the backup engine.
TEST_F(VolumeDialogTest, TheMenuItemOpensTheDialogOnlyUnderTheDefaultEngine)
{
    Form1 &main = start();
    main.form2().bjk(8).trigger();
    Form17 *dialog = main.findChild<Form17 *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->ExitCommand_Click();

    main.playback().Option3->setChecked(true);
    main.form2().bjk(8).trigger();
    QMessageBox *refusal = nullptr;
    // The refusal is found by its wording among all the message boxes under the main window, so
    // other open boxes do not matter.
    for (QMessageBox *box : main.findChildren<QMessageBox *>())
        if (box->text().contains(QStringLiteral("不支持音量调节")))
            refusal = box;
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->windowTitle(), QStringLiteral("提示"));
    refusal->close();
}

// The dialog as the learner sees it: the white title and the close button's white cross on
// the blue title band, the pale sheet under the whole radio row, and a press on the sheet
// moves the window with the left button.
TEST_F(VolumeDialogTest, TheDialogHasTheToolWindowsFrame)
{
    Form1 &main = start();
    main.show();
    main.form2().bjk(8).trigger();
    Form17 *dialog = main.findChild<Form17 *>();
    ASSERT_NE(dialog, nullptr);
    // The picture, the positions and the mouse steps below need a dialog that is really on screen,
    // so the test stops here if it does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const double r = main.DpiRatio;
    EXPECT_EQ(dialog->size(), QSize(main.tw(5670 * r), main.tw(2250 * r)));
    const QImage shot = dialog->grab().toImage();
    // Each channel may differ by up to 8. For the sheet's red of 240 that accepts 232 to 248,
    // which leaves room for small rendering differences.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
    };
    // Blue must also exceed red by more than 80. The pale sheet fails this, as 255 - 240 is only
    // 15, and so does white, so only the title band's kind of blue passes.
    const auto bluish = [](QColor c) { return c.blue() > 170 && c.blue() - c.red() > 80; };
    // The lightest pixel of a rectangle of the picture.
    const auto lightest = [&shot](const QRect &area) {
        // bottom() and right() of a QRect are the last row and column inside it, hence the
        // inclusive loops. An empty rectangle gives 0 and so fails the brightness checks.
        int best = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, qGray(shot.pixel(x, y)));
        return best;
    };

    const QLabel &title = dialog->Label1(111);
    EXPECT_EQ(title.text(), QStringLiteral("音量调节"));
    EXPECT_GT(title.width(), 0);
    EXPECT_GE(lightest(title.geometry()), 235) << "white letters";
    // Both samples lie just outside the label, one on each side, so the band's colour is measured
    // without touching the letters.
    EXPECT_TRUE(bluish(shot.pixelColor(title.x() - 2, title.geometry().center().y())));
    EXPECT_TRUE(bluish(shot.pixelColor(title.geometry().right() + 3, title.geometry().center().y())));

    ImageButton *close = dialog->ExitCommand;
    EXPECT_EQ(close->size(), QSize(main.tw(645 * r), main.tw(315 * r)));
    // right() is the last column inside the button, so width() - 1 means that it touches the
    // dialog's right edge with no gap.
    EXPECT_EQ(close->geometry().right(), dialog->width() - 1);
    EXPECT_EQ(close->y(), 0);
    EXPECT_EQ(close->toolTip(), QStringLiteral("关闭"));
    EXPECT_GE(lightest(close->geometry()), 235) << "a white cross";
    // A point two pixels in from the corner keeps clear of the cross and shows the button's own
    // background.
    EXPECT_TRUE(bluish(shot.pixelColor(close->geometry().topLeft() + QPoint(2, 2))));

    const QColor sheet(240, 247, 255);
    // The samples run along the middle of the radio row: just inside the right end of each option,
    // a little past the second, and near the dialog's edge. An option painting a background of its
    // own would show up here.
    const int row = dialog->Option2->geometry().center().y();
    for (int x : {dialog->Option1->geometry().right() - 2, dialog->Option2->geometry().right() - 2,
                  dialog->Option2->geometry().right() + 20, dialog->width() - 20}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(shot.pixelColor(x, row), sheet)) << shot.pixelColor(x, row).name().toStdString();
    }

    // Dragged by the sheet between the options and the sliders.
    const QPoint grip(dialog->width() - 20, dialog->Slider1->y() - 4);
    // The grip has to be bare sheet. A child widget at this point would receive a learner's press
    // in place of the dialog.
    ASSERT_EQ(dialog->childAt(grip), nullptr);
    const QPoint before = dialog->pos();
    QTest::mousePress(dialog, Qt::LeftButton, {}, grip);
    // The move is built by hand because QTest::mouseMove() takes no button, while a drag has to
    // report the left button as held. For a move event the held button belongs in buttons(), and
    // button() stays NoButton.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(25, 10)), dialog->mapToGlobal(QPointF(grip + QPoint(25, 10))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog, &move);
    QTest::mouseRelease(dialog, Qt::LeftButton, {}, grip + QPoint(25, 10));
    EXPECT_EQ(dialog->pos(), before + QPoint(25, 10));

    // The QPointer turns null when the dialog is deleted, while the plain pointer would dangle.
    // The deletion may come after the click returns, hence the wait. The close button is a part of
    // the dialog and must not be used afterwards either.
    QPointer<Form17> gone(dialog);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 2000)) << "closed and deleted";
}

TEST_F(VolumeDialogTest, AutomaticModeShowsThePlayersVolumes)
{
    Form1 &main = start();
    main.Slots.setTM(Slot::VolumeMode, QStringLiteral("0"));
    Form17 *dialog = Form17::open(main, &main);
    QTest::mouseClick(dialog->Option1, Qt::LeftButton);
    EXPECT_TRUE(dialog->Option1->isChecked());
    EXPECT_EQ(main.Slots.TM(Slot::VolumeMode), QStringLiteral("0"));
    // Automatic mode sets the word volume to 70. The sentence slider is compared with the player's
    // own volume, so this test does not fix that number.
    EXPECT_EQ(dialog->Slider2->value(), 70);
    EXPECT_EQ(dialog->Slider1->value(), main.playback().WindowsMediaPlayer1().volume());
    EXPECT_EQ(main.playback().WindowsMediaPlayer2().volume(), 70);
    dialog->ExitCommand_Click();
}

TEST_F(VolumeDialogTest, MovingTheSentenceSliderSwitchesToManualAndStoresItsValue)
{
    Form1 &main = start();
    main.Slots.setTM(Slot::VolumeMode, QStringLiteral("0"));
    // 33 differs from the automatic 70, so the checks below would notice if switching to manual
    // stored the shown word volume over the learner's own.
    main.Slots.setTM(Slot::WordVolume, QStringLiteral("33"));
    Form17 *dialog = Form17::open(main, &main);
    QTest::mouseClick(dialog->Option1, Qt::LeftButton);
    const int before = dialog->Slider1->value();
    dialog->Slider1->setFocus();
    // The key is chosen so that the slider has room to move: from 100 it goes down, while from 3
    // it goes up. At the end of its range it would stay put and report no change.
    QTest::keyClick(dialog->Slider1, before >= 5 ? Qt::Key_PageDown : Qt::Key_PageUp);
    const int moved = dialog->Slider1->value();
    ASSERT_NE(moved, before);
    EXPECT_EQ(main.playback().WindowsMediaPlayer1().volume(), moved);
    EXPECT_TRUE(dialog->Option2->isChecked());
    EXPECT_EQ(main.Slots.TM(Slot::VolumeMode), QStringLiteral("1"));
    EXPECT_EQ(main.Slots.TM(Slot::LessonVolume), QString::number(moved));
    EXPECT_EQ(main.Slots.TM(Slot::WordVolume), QStringLiteral("33"));

    main.SetDat();
    EXPECT_EQ(savedSettings().field(125), QStringLiteral("1"));
    EXPECT_EQ(savedSettings().field(126), QString::number(moved));
    dialog->ExitCommand_Click();

    // The next lesson preparation applies the manual values.
    main.playback().VoiceSet();
    // In manual mode VoiceSet takes both volumes from the slots, so the word player gets 33 and
    // not the automatic 70.
    EXPECT_EQ(main.playback().WindowsMediaPlayer1().volume(), moved);
    EXPECT_EQ(main.playback().WindowsMediaPlayer2().volume(), 33);
}

TEST_F(VolumeDialogTest, ManualModeWithAnEmptySentenceVolumeGivesZero)
{
    Form1 &main = start();
    main.Slots.setTM(Slot::VolumeMode, QStringLiteral("0"));
    // An empty slot has to count as 0, not as "keep the present volume". The word volume of 40
    // beside it shows that the other slot is still read normally.
    main.Slots.setTM(Slot::LessonVolume, QString());
    main.Slots.setTM(Slot::WordVolume, QStringLiteral("40"));
    Form17 *dialog = Form17::open(main, &main);
    // The click alone brings the stored values to the sliders and the players; no VoiceSet or save
    // is needed in between.
    QTest::mouseClick(dialog->Option2, Qt::LeftButton);
    EXPECT_EQ(main.Slots.TM(Slot::VolumeMode), QStringLiteral("1"));
    EXPECT_EQ(dialog->Slider1->value(), 0);
    EXPECT_EQ(dialog->Slider2->value(), 40);
    EXPECT_EQ(main.playback().WindowsMediaPlayer1().volume(), 0);
    EXPECT_EQ(main.playback().WindowsMediaPlayer2().volume(), 40);
    dialog->ExitCommand_Click();
}

TEST_F(VolumeDialogTest, ChineseReadingOnShowsTheTip)
{
    Form1 &main = start();
    // The slot is set before the dialog opens, because the tip is expected to be there as soon as
    // open() returns.
    main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("1"));
    Form17 *dialog = Form17::open(main, &main);
    ASSERT_NE(dialog->tipMessage(), nullptr);
    EXPECT_TRUE(dialog->tipMessage()->text().startsWith(QStringLiteral("提示：如果您需要提高中文朗读音量")));
    dialog->tipMessage()->close();
    dialog->ExitCommand_Click();
}

} // namespace
