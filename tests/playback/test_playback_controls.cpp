// The playback controls a learner touches, on the real main window over a copy of the demo
// folder: the engine panel's option buttons, the sentence panel's play button and its
// speed menu, the speaker icons of the text-recall list, the Chinese read-out's hand-over
// to the advance steps, and the short timers that lesson opening and sentence show arm.
#include "repeat_loop_fixture.h"

#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "speech/speech.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

class PlaybackControlsTest : public DemoFolderTest
{
protected:
    // The main window shown over the demo, its first sentence cut to 0.6 s.
    Form1 &startShort()
    {
        editLesson(DefaultBook, 1, [](QString &text) {
            text.replace(QStringLiteral("#0.300#3.195#"), QStringLiteral("#0.300#0.900#"));
        });
        Form1 &main = start();
        EXPECT_TRUE(main.BasicLabel.record(1).contains(QStringLiteral("#0.300#0.900#")));
        main.show();
        main.fulltext().om = 1;
        return main;
    }

    void enterMode(StudyMode mode)
    {
        m().setMode(mode);
        m().form2().ModeSelectProc();
    }

    Playback &play() { return m().playback(); }

    QMenu *speedMenu() { return m().form2().RightMenu; }

    // Closes the speed menu when it is up; whether it was.
    bool speedMenuWasShown()
    {
        QMenu *menu = speedMenu();
        const bool shown = menu && menu->isVisible();
        if (shown)
            menu->close();
        return shown;
    }
};

// A release over "备用引擎" switches to the backup engine, over "默认引擎" back; each choice
// is the engine the lesson plays in and is what the settings file holds after exit.
TEST_F(PlaybackControlsTest, EngineOptionButtonsSwitchTheEngineAndStoreTheChoice)
{
    Form1 &main = startShort();
    QWidget &panel = main.Picture7(12);
    panel.show();
    ASSERT_NE(play().Option3, nullptr);
    ASSERT_NE(play().Option4, nullptr);
    EXPECT_EQ(play().Option3->accessibleName(), QStringLiteral("备用引擎"));
    EXPECT_FALSE(play().backupEngine());

    QTest::mouseClick(play().Option3, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return play().PlayEngine == QStringLiteral("1"); }, 10000));
    EXPECT_TRUE(play().Option3->isChecked());
    EXPECT_TRUE(play().backupEngine());
    EXPECT_EQ(&play().lessonPlayer(), &play().MMControl2());
    EXPECT_TRUE(panel.isHidden()) << "the switch closes the engine panel";
    EXPECT_EQ(savedSettings().field(34), QStringLiteral("1"));

    panel.show();
    QTest::mouseClick(play().Option4, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return play().PlayEngine == QStringLiteral("2"); }, 10000));
    EXPECT_TRUE(play().Option4->isChecked());
    EXPECT_FALSE(play().Option3->isChecked());
    EXPECT_EQ(&play().lessonPlayer(), &play().WindowsMediaPlayer1());
    // The lesson starts again at its first sentence in the engine chosen.
    ASSERT_TRUE(waitFor([&] { return play().ReadTimer.enabled(); }, 5000));
    EXPECT_EQ(main.f, 1);

    // Back to the backup engine, then exit: the file holds the last choice.
    panel.show();
    QTest::mouseClick(play().Option3, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return play().PlayEngine == QStringLiteral("1"); }, 10000));
    main.ExitCommand_Click();
    EXPECT_EQ(savedSettings().field(34), QStringLiteral("1"));
}

// "语音选项" - "真人语音引擎" of the full-text menu opens the engine panel with its advice;
// the engine messages name that way. A switch asked for while another tries its engine
// is refused, and the first one decides.
TEST_F(PlaybackControlsTest, TheVoiceOptionsItemOpensTheEnginePanelAndOneSwitchRunsAtATime)
{
    Form1 &main = startShort();
    QWidget &panel = main.Picture7(12);
    ASSERT_TRUE(panel.isHidden());
    // The item as the learner finds it: "全文模式设置" - "语音选项" - "真人语音引擎".
    QAction *voice = nullptr;
    for (QAction *a : main.form2().AllModeSet->actions())
        if (a->text() == QStringLiteral("语音选项"))
            voice = a;
    ASSERT_TRUE(voice && voice->menu());
    QAction *engine = nullptr;
    for (QAction *a : voice->menu()->actions())
        if (a->text() == QStringLiteral("真人语音引擎"))
            engine = a;
    ASSERT_EQ(engine, &main.form2().bjk(9));
    engine->trigger();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(main.rect().contains(QRect(panel.mapTo(&main, QPoint(0, 0)), panel.size())));
    EXPECT_GT(panel.width(), play().Option3->width());
    EXPECT_GT(play().Option3->height(), 0);
    QMessageBox *box = play().lastMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_EQ(box->text(), QStringLiteral("如果使用默认引擎不能正常朗读，请选择备用引擎。"));
    box->close();

    // While the backup engine is tried, a click on "默认引擎" is refused.
    QStringList refusals;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (!play().switchingEngine())
            return;
        poll.stop();
        QTest::mouseClick(play().Option4, Qt::LeftButton);
        QTimer::singleShot(0, &poll, [&] {
            if (QMessageBox *refusal = play().lastMessage())
                refusals << refusal->text();
        });
    });
    poll.start();
    QTest::mouseClick(play().Option3, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return play().PlayEngine == QStringLiteral("1"); }, 10000));
    QTest::qWait(50);
    EXPECT_TRUE(refusals.contains(QStringLiteral("正在更换发音引擎，请稍候。"))) << refusals.join(u'|').toStdString();
    EXPECT_TRUE(play().Option3->isChecked());
    EXPECT_FALSE(play().Option4->isChecked());
    EXPECT_TRUE(play().backupEngine());
    EXPECT_EQ(savedSettings().field(34), QStringLiteral("1"));

    // The backup engine has no volume: the refusal names the way to the panel.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *open = qobject_cast<QMessageBox *>(w))
            open->close();
    main.form2().bjk(8).trigger();
    box = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *open = qobject_cast<QMessageBox *>(w); open && open->isVisible())
            box = open;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-"
                                          "“语音选项”-“真人语音引擎”，选择“默认引擎”。"));
    box->close();
}

// The engine panel stands on its own sheet over the full text: its title "真人语音设置" at
// the top beside the close button, the frame with the two options under it, every part
// inside the panel and none over another.
TEST_F(PlaybackControlsTest, TheEnginePanelCoversTheViewUnderItWithItsTitleOnTop)
{
    Form1 &main = startShort();
    main.form2().bjk(9).trigger();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->close();
    QWidget &panel = main.Picture7(12);
    ASSERT_TRUE(panel.isVisible());
    QLabel *title = nullptr;
    for (QLabel *label : panel.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("真人语音设置"))
            title = label;
    ASSERT_NE(title, nullptr);
    ImageButton *close = main.form2().commandBar().button(4);
    ASSERT_NE(close, nullptr);
    auto *frame = qobject_cast<QWidget *>(play().Option3->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_LT(title->geometry().bottom(), frame->y()) << "the title above the frame";
    EXPECT_FALSE(title->geometry().intersects(close->geometry()));
    for (const QWidget *part : {static_cast<const QWidget *>(title), static_cast<const QWidget *>(close), static_cast<const QWidget *>(frame)})
        EXPECT_TRUE(panel.rect().contains(part->geometry())) << part->objectName().toStdString();
    EXPECT_EQ(close->geometry().topRight(), panel.rect().topRight());

    // The sheet is drawn: a bare point of the panel shows its colour, not the text behind.
    const QImage shot = main.grab().toImage();
    QPoint bare(-1, -1);
    for (int y = panel.height() - 2; y > 0 && bare.x() < 0; --y)
        if (!panel.childAt(panel.width() / 2, y))
            bare = QPoint(panel.width() / 2, y);
    ASSERT_GE(bare.x(), 0);
    EXPECT_EQ(shot.pixelColor(panel.mapTo(&main, bare)), QColor(245, 247, 250));
    panel.hide();
}

// Each refusal of the backup engine (speed, volume, full screen) names one way to the engine
// panel, and the way is there: the tab, the settings icon at the right of its panel's top,
// the menu items, and in the panel they open the option to choose.
TEST_F(PlaybackControlsTest, BackupEngineRefusalsNameAWayThatLeadsToTheEnginePanel)
{
    Form1 &main = startShort();
    QWidget &panel = main.Picture7(12);
    panel.show();
    QTest::mouseClick(play().Option3, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return play().PlayEngine == QStringLiteral("1"); }, 10000));
    const auto openBox = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                return box;
        return static_cast<QMessageBox *>(nullptr);
    };
    const auto closeBoxes = [&] {
        while (QMessageBox *box = openBox())
            box->close();
    };
    closeBoxes();
    Form2 &menus = main.form2();
    const struct
    {
        const char *feature;
        QAction *item;
    } refusals[] = {
        {"变速播放", &menus.AllSpeedSet(1)},
        {"音量调节功能", &menus.bjk(8)},
        {"全屏播放", menus.AllScreen},
    };
    static const QRegularExpression quoted(QStringLiteral("“([^”]+)”"));
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.feature);
        ASSERT_NE(refusal.item, nullptr);
        refusal.item->trigger();
        QMessageBox *box = openBox();
        ASSERT_NE(box, nullptr);
        const QString text = box->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("您当前使用的备用发音引擎不支持") + QString::fromUtf8(refusal.feature)))
            << text.toStdString();
        closeBoxes();
        QStringList way;
        for (const QRegularExpressionMatch &match : quoted.globalMatch(text))
            way << match.captured(1);
        ASSERT_GE(way.size(), 4) << text.toStdString();

        // The tab, then the settings icon at its panel's top right.
        ImageButton *tab = nullptr;
        for (auto *button : main.findChildren<ImageButton *>())
            if (button->objectName().startsWith(QStringLiteral("TabImage(")) && button->isVisible()
                && button->caption() == way[0])
                tab = button;
        ASSERT_NE(tab, nullptr) << way[0].toStdString();
        QTest::mouseClick(tab, Qt::LeftButton);
        play().ReadTimer.setEnabled(false);
        QWidget *modePanel = main.lesson().panels().modePanel(main.mode());
        ASSERT_TRUE(modePanel && modePanel->isVisible());
        QWidget *icon = nullptr;
        for (QWidget *w : modePanel->findChildren<QWidget *>())
            if (w->isVisible() && w->accessibleName() == way[1])
                icon = w;
        ASSERT_NE(icon, nullptr) << way[1].toStdString();
        const QRect at(icon->mapTo(modePanel, QPoint(0, 0)), icon->size());
        EXPECT_GT(at.center().x(), modePanel->width() / 2);
        EXPECT_LT(at.center().y(), modePanel->height() / 4);
        // The menu it pops (run modally), then each item of the way in turn; the last one
        // opens the panel once the menu is closed.
        QAction *last = nullptr;
        QString missing = QStringLiteral("no menu");
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            missing.clear();
            QMenu *inner = menu;
            for (qsizetype i = 2; i + 1 < way.size() && missing.isEmpty(); ++i) {
                QAction *found = nullptr;
                for (QAction *a : inner ? inner->actions() : QList<QAction *>())
                    if (a->isVisible() && a->text() == way[i])
                        found = a;
                if (!found)
                    missing = way[i];
                last = found;
                inner = found ? found->menu() : nullptr;
            }
            menu->close();
        });
        poll.start();
        QTest::mouseClick(icon, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !poll.isActive(); }, 3000));
        ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
        ASSERT_NE(last, nullptr);
        panel.hide();
        last->trigger();
        closeBoxes();
        EXPECT_TRUE(panel.isVisible());
        QRadioButton *choice = nullptr;
        for (QRadioButton *option : panel.findChildren<QRadioButton *>())
            if (option->isVisible() && option->text() == way.last())
                choice = option;
        EXPECT_NE(choice, nullptr) << way.last().toStdString();
        panel.hide();
    }
}

// The play button "朗读" replays the sentence and ends an A-B stretch; a right-button press
// opens the speed menu under the default engine only.
TEST_F(PlaybackControlsTest, SentencePlayButtonAndItsSpeedMenu)
{
    Form1 &main = startShort();
    enterMode(StudyMode::SentenceStudy);
    ImageButton *button = main.findChild<ImageButton *>(QStringLiteral("SenPlayCommand"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(play().SenPlayCommand, button);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("朗读"));
    EXPECT_TRUE(button->isVisible());

    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    const QString start = main.S1;
    const QString end = main.S2;
    // An A-B stretch inside the sentence.
    play().ABReadCommand->setCaption(QStringLiteral("A-B复读"));
    play().ABReadStep = 2;
    main.S1 = QStringLiteral("1.0");
    main.S2 = QStringLiteral("1.2");
    play().CurrentReadCount = 3;

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(main.S1, start);
    EXPECT_EQ(main.S2, end);
    EXPECT_EQ(play().ABReadCommand->caption(), QStringLiteral("A-B"));
    EXPECT_EQ(play().ABReadStep, 0);
    EXPECT_EQ(play().CurrentReadCount, 0);
    EXPECT_TRUE(play().ReadTimer.enabled());
    EXPECT_FALSE(speedMenuWasShown()) << "a left click opens no menu";

    QTest::mousePress(button, Qt::RightButton);
    QTest::mouseRelease(button, Qt::RightButton);
    EXPECT_TRUE(speedMenuWasShown());

    // Under the backup engine the right button does nothing.
    play().Option3->setChecked(true);
    QTest::mousePress(button, Qt::RightButton);
    QTest::mouseRelease(button, Qt::RightButton);
    EXPECT_FALSE(speedMenuWasShown());
}

// A speaker icon of the text-recall list plays its sentence with a pressed look that comes
// back; the right button also opens the speed menu; a double click shows the study count.
// The click sounds are looked up once, not at each press.
TEST_F(PlaybackControlsTest, SpeakerIconsPlayTheirSentence)
{
    Form1 &main = startShort();
    enterMode(StudyMode::TextRecall);
    LessonRows &rows = main.lesson().opener().rows();
    ASSERT_GE(rows.HornImage.UBound(), 3);
    RowLabel &icon = rows.HornImage(2);
    EXPECT_EQ(icon.accessibleName(), QStringLiteral("朗读"));
    const QPoint rest = icon.pos();
    const int lookups = play().ClickSoundLookups;

    QTest::mousePress(&icon, Qt::LeftButton);
    EXPECT_GT(icon.x(), rest.x());
    EXPECT_GT(icon.y(), rest.y());
    QTest::mouseRelease(&icon, Qt::LeftButton);
    EXPECT_EQ(icon.pos(), rest);
    EXPECT_EQ(main.f, 2);
    EXPECT_EQ(main.words().SeeMode, 1);
    EXPECT_TRUE(play().ReadTimer.enabled());
    EXPECT_FALSE(speedMenuWasShown());

    RowLabel &third = rows.HornImage(3);
    QTest::mousePress(&third, Qt::RightButton);
    QTest::mouseRelease(&third, Qt::RightButton);
    EXPECT_EQ(main.f, 3);
    EXPECT_TRUE(speedMenuWasShown());

    // Press, release, double click, release: the icon ends where it started.
    QTest::mousePress(&icon, Qt::LeftButton);
    QTest::mouseRelease(&icon, Qt::LeftButton);
    QTest::mouseDClick(&icon, Qt::LeftButton);
    QTest::mouseRelease(&icon, Qt::LeftButton);
    EXPECT_EQ(icon.pos(), rest);
    EXPECT_EQ(main.f, 2);
    QMessageBox *box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = main.findChild<QMessageBox *>(QStringLiteral("StudyCountMessage"))); },
                        3000));
    // The badge's count of the sentence the click made current.
    EXPECT_EQ(box->text(), main.form32().Label2->text());
    bool number = false;
    box->text().toInt(&number);
    EXPECT_TRUE(number) << box->text().toStdString();
    box->close();

    for (int i = 0; i < 5; ++i) {
        QTest::mousePress(&third, Qt::LeftButton);
        QTest::mouseRelease(&third, Qt::LeftButton);
    }
    EXPECT_LE(play().ClickSoundLookups, std::max(lookups, 1));
}

// With the Chinese read-out on (any value but "0" in the advancing modes) the read-out
// follows the last play, is read TM13 times, and then the mode goes on to sentence 2.
TEST_F(PlaybackControlsTest, ChineseReadOutHandsOverToTheAdvance)
{
    struct Case
    {
        int mode;
        const char *readOut; // TM14
    };
    const Case cases[] = {{2, "1"}, {2, "2"}, {1, "1"}, {12, "1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", TM14 " << c.readOut);
        form.reset();
        Form1 &main = startShort();
        enterMode(studyMode(c.mode));
        Form2 &menus = main.form2();
        main.Slots.setTM(Slot::ChineseReadOut, QString::fromLatin1(c.readOut));
        main.Slots.setTM(Slot::ChineseReadTimes, QStringLiteral("2"));
        main.Slots.setTM(Slot::ContinuousPlay, QStringLiteral("1")); // continuous play of the full text
        main.words().SeeMode = 1;
        play().PlayMode = 1;                       // automatic next sentence
        menus.SenModeReadSet(1).trigger();         // "1次"
        menus.SenReadTimeSet(0).trigger();         // "无间隔"
        menus.AllModeReadSet(1).trigger();
        menus.AllReadTimeSet(0).trigger();
        menus.MiniModeReadSet(1).trigger();
        menus.MiniReadTimeSet(0).trigger();
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();

        QElapsedTimer clock;
        clock.start();
        int readings = -1;
        QObject::connect(&main.speech().Form16Timer4, &VbTimer::Timer, form.get(),
                         [&] { readings = main.speech().Form16Readings; });
        play().SenPlaySound();
        ASSERT_TRUE(waitFor([&] { return main.f == 2; }, 20000))
            << "count " << play().CurrentReadCount << ", readings " << main.speech().Form16Readings;
        // A play of 0.6 s, then two readings, each followed by the one-second step.
        EXPECT_GE(clock.elapsed(), 2500);
        EXPECT_EQ(readings, 2);
        EXPECT_FALSE(main.speech().Form16Timer1.enabled());
    }
}

// Showing a sentence in word browse leaves the player paused at its start, no watch
// running; opening a lesson in word-order dictation gives the focus to its input; the
// first run with the flat book list starts the extra study time.
TEST_F(PlaybackControlsTest, ShortTimersArmedByShowingAndOpening)
{
    Form1 &main = startShort();
    enterMode(StudyMode::WordBrowse);
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    EXPECT_TRUE(play().loop().Timer19.enabled());
    ASSERT_TRUE(waitFor([&] { return !play().loop().Timer19.enabled(); }, 2000));
    EXPECT_FALSE(play().ReadTimer.enabled());
    const double start = main.S1.toDouble();
    ASSERT_TRUE(waitFor([&] { return std::abs(play().lessonPlayer().position() - start) < 0.15; }, 3000))
        << play().lessonPlayer().position();
    QTest::qWait(300);
    EXPECT_LT(std::abs(play().lessonPlayer().position() - start), 0.15) << "the player stays paused";

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    enterMode(StudyMode::WordOrderDictation);
    main.TreeView1->setFocus();
    main.StartCount = 1;
    main.TreeStyle = 0;
    main.Timer25(30).setEnabled(false);
    main.LoadData();
    EXPECT_TRUE(play().loop().Timer18.enabled());
    EXPECT_TRUE(main.Timer25(30).enabled());
    QLineEdit *input = main.lesson().panels().WriteWordText();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == input; }, 2000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");

    // From the second start on the element stays off.
    main.Timer25(30).setEnabled(false);
    main.StartCount = 2;
    main.LoadData();
    EXPECT_FALSE(main.Timer25(30).enabled());
}

} // namespace
