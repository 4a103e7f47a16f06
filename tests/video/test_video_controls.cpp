// The video panel's smaller controls on the real main window over a copy of the demo
// folder, players on the null outputs: the lesson-end hint of "下一句", the speed menu of
// "播放本句", the subtitle switches on the bar, the mouse over the panel and its picture,
// the media-player window's play-state rules and its scale at load, the drag of the
// backup engine's floating video box, and the bar's volume icon opening "音量调节".
#include "video_fixture.h"

#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/volume_dialog.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "video/video_form.h"
#include "words/form4.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

namespace {

const QString LessonEndHint = QStringLiteral("继续点击将进入下一课，点击“■”返回首句");

class VideoControlsTest : public VideoFolderTest
{
protected:
    // Makes sentence i current through its marker, then pauses.
    void toSentence(int i)
    {
        QTest::mouseClick(&m().lesson().opener().rows().Label3(i), Qt::LeftButton);
        pause();
    }

    static void enter(QWidget *widget)
    {
        const QPointF at(2, 2);
        QEnterEvent event(at, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }

    StudyPanels &panels() { return m().lesson().panels(); }

    // The backup engine chosen and the sentence panel entered: the floating video box shown
    // with its display.
    void backupVideoBox(QWidget *&box, QWidget *&display)
    {
        play().Option3->setChecked(true);
        ASSERT_TRUE(waitFor([&] { return play().backupEngine(); }, 5000));
        m().form2().modeSwitch().TabImage_Click(2);
        box = video().Picture13;
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        display = box->findChild<QWidget *>(QStringLiteral("Picture12"));
        ASSERT_NE(display, nullptr);
    }
};

// The pointer entering "下一句" at the last sentence shows the hint box for 1.5 s: on the
// window, at the first-sentence button, while "自动跳转下一课" is checked; out of sight while
// it is not; not at all before the last sentence.
TEST_F(VideoControlsTest, NextButtonAtTheLastSentenceShowsTheLessonEndHint)
{
    struct Row {
        const char *what;
        bool autoNext;
        bool lastSentence;
        bool shown;    // shown at all
        bool onScreen; // inside the window
    } rows[] = {
        {"last sentence, next lesson on", true, true, true, true},
        {"last sentence, next lesson off", false, true, true, false},
        {"earlier sentence", true, false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Form1 &main = openVideo(5);
        main.form2().AutoNextLesson->setChecked(row.autoNext);
        main.form2().htm(1).setChecked(row.autoNext);
        main.bookLibrary().CommandCaption();
        toSentence(row.lastSentence ? main.SenCountLabel : main.SenCountLabel - 1);
        QWidget &tip = main.Picture7(15);
        tip.hide();
        enter(video().VideoNextCommand);
        EXPECT_EQ(tip.isVisible(), row.shown);
        if (!row.shown) {
            EXPECT_FALSE(main.Timer25(7).enabled());
            continue;
        }
        const QLabel &hint = main.Label1(131);
        EXPECT_EQ(hint.text(), LessonEndHint);
        EXPECT_EQ(hint.parentWidget(), &tip);
        EXPECT_TRUE(hint.isVisible());
        // The whole text fits in the box.
        EXPECT_TRUE(tip.rect().contains(hint.geometry())) << tip.width() << "x" << tip.height();
        EXPECT_GT(hint.width(), 100);
        const QRect onWindow(tip.mapTo(&main, QPoint(0, 0)), tip.size());
        if (row.onScreen) {
            EXPECT_TRUE(main.rect().contains(onWindow));
            EXPECT_EQ(onWindow.x(), video().VideoBegainCommand->mapTo(&main, QPoint(0, 0)).x());
            EXPECT_EQ(onWindow.y(), main.height() - main.tw(550 * main.DpiRatio));
        } else {
            EXPECT_LE(onWindow.right(), 0);
        }
        EXPECT_TRUE(main.Timer25(7).enabled());
        EXPECT_TRUE(waitFor([&] { return !tip.isVisible(); }, 2500));
    }
}

// The video bar made after the steps that set its state: the lesson-end hint for the next
// lesson, placed at the lesson's last sentence, stands at its first-sentence button, and the
// subtitle switches show what the video menu chose.
TEST_F(VideoControlsTest, TheVideoBarMadeLateTakesTheStateSetBeforeIt)
{
    Form1 &main = start();
    main.show();
    main.form2().AutoNextLesson->setChecked(true);
    main.form2().htm(1).setChecked(true);
    ASSERT_EQ(main.mode(), StudyMode::FullText) << "the demo starts in the full text";
    openBookLesson(main, VideoBook, 1);
    pause();
    main.setSentence(main.SenCountLabel);
    main.lesson().ShowCurrentSentence();
    pause();
    main.form2().VideoSetEnglish->trigger(); // off
    ASSERT_EQ(video().VideoBegainCommand, nullptr) << "the premise: the video panel's bar is not made yet";

    main.form2().modeSwitch().TabImage_Click(5);
    pause();
    ASSERT_EQ(main.f, main.SenCountLabel);
    QWidget &tip = main.Picture7(15);
    tip.hide();
    enter(video().VideoNextCommand);
    ASSERT_TRUE(tip.isVisible());
    const QRect onWindow(tip.mapTo(&main, QPoint(0, 0)), tip.size());
    EXPECT_EQ(onWindow.x(), video().VideoBegainCommand->mapTo(&main, QPoint(0, 0)).x());
    EXPECT_TRUE(main.rect().contains(onWindow));

    const struct
    {
        QLabel *image;
        const char *picture;
    } switches[] = {{video().Image12, "EnglishCheck_0.jpg"}, {video().Image13, "ChineseCheck_1.jpg"}};
    for (const auto &sw : switches) {
        SCOPED_TRACE(sw.picture);
        ASSERT_NE(sw.image, nullptr);
        const QImage shown = sw.image->pixmap().toImage();
        const QImage file(ProgramFolder::path(QStringLiteral("\\Bitmap\\") + QString::fromLatin1(sw.picture)));
        ASSERT_FALSE(file.isNull());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
    }
}

// A right-button press on "播放本句" offers "常速" and "慢速" under the default engine;
// choosing one stops continuous play and plays the sentence once at that rate. The backup
// engine offers no menu.
TEST_F(VideoControlsTest, PlayOnceButtonOffersTheSpeedsOnTheRightButton)
{
    Form1 &main = openVideo(5);
    toSentence(2);
    QTest::mouseClick(video().VideoReadCommand, Qt::LeftButton);
    ASSERT_TRUE(video().VideoTimer.enabled());
    QMenu *speeds = main.form2().RightMenu;
    ASSERT_NE(speeds, nullptr);
    QTest::mousePress(video().VideoPlayCommand, Qt::RightButton);
    ASSERT_TRUE(speeds->isVisible());
    QStringList captions;
    for (QAction *item : speeds->actions())
        captions << item->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("常速")) && captions.contains(QStringLiteral("慢速")))
        << captions.join(u',').toStdString();
    speeds->close();
    QTest::mouseRelease(video().VideoPlayCommand, Qt::RightButton);
    // The right button neither plays nor stops.
    EXPECT_TRUE(video().VideoTimer.enabled());
    EXPECT_FALSE(play().ReadTimer.enabled());
    main.form2().PlaySpeedSet(1).trigger();
    EXPECT_FALSE(video().VideoTimer.enabled());
    EXPECT_TRUE(play().ReadTimer.enabled());
    EXPECT_DOUBLE_EQ(play().lessonPlayer().rate(), 0.5);
    EXPECT_EQ(main.f, 2);
    main.form2().PlaySpeedSet(0).trigger();
    EXPECT_DOUBLE_EQ(play().lessonPlayer().rate(), 1.0);
    pause();

    play().Option3->setChecked(true);
    ASSERT_TRUE(waitFor([&] { return play().backupEngine(); }, 5000));
    QTest::mousePress(video().VideoPlayCommand, Qt::RightButton);
    EXPECT_FALSE(speeds->isVisible());
    QTest::mouseRelease(video().VideoPlayCommand, Qt::RightButton);
    pause();
    play().Option4->setChecked(true);
}

// The switches right of the buttons: a release of any button on the picture or its caption
// turns the English words or the Chinese line off and on again, with its picture, its menu
// item's caption and the strip.
TEST_F(VideoControlsTest, SubtitleSwitchesOnTheBar)
{
    Form1 &main = openVideo(5);
    video().VideoEnglishCheck = 1;
    video().VideoChineseCheck = 1;
    toSentence(5);
    video().showSubtitleSwitches();
    Form15 &strip = video().subtitleStrip();
    QWidget *bar = panels().Picture4();
    struct Row {
        const char *what;
        bool english;
        bool onCaption;
        Qt::MouseButton button;
    } rows[] = {
        {"English by its picture", true, false, Qt::LeftButton},
        {"English by its caption, right button", true, true, Qt::RightButton},
        {"Chinese by its picture, right button", false, false, Qt::RightButton},
        {"Chinese by its caption", false, true, Qt::LeftButton},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QLabel *image = row.english ? video().Image12 : video().Image13;
        ASSERT_NE(image, nullptr);
        QLabel *caption = bar->findChild<QLabel *>(image->objectName() + QStringLiteral(".caption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), row.english ? QStringLiteral("英文") : QStringLiteral("中文"));
        // Both on the bar, clear of the buttons.
        for (QWidget *w : {static_cast<QWidget *>(image), static_cast<QWidget *>(caption)}) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(bar->rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_FALSE(w->geometry().intersects(video().VideoPlayCommand->geometry()));
        }
        EXPECT_FALSE(image->geometry().intersects(caption->geometry()));
        const QAction *item = row.english ? main.form2().VideoSetEnglish : main.form2().VideoSetChinese;
        const QString shown = row.english ? QStringLiteral("关闭英文字幕") : QStringLiteral("关闭中文字幕");
        const QString hidden = row.english ? QStringLiteral("显示英文字幕") : QStringLiteral("显示中文字幕");
        const QString name = row.english ? QStringLiteral("EnglishCheck") : QStringLiteral("ChineseCheck");
        const QWidget &subtitle = row.english ? static_cast<QWidget &>(strip.Label1(1)) : *strip.Label2;
        for (const bool on : {false, true}) {
            QWidget *target = row.onCaption ? static_cast<QWidget *>(caption) : image;
            QTest::mouseClick(target, row.button);
            EXPECT_EQ(row.english ? video().VideoEnglishCheck : video().VideoChineseCheck, on ? 1 : 0);
            EXPECT_EQ(item->text(), on ? shown : hidden);
            const QString picture = QStringLiteral("\\Bitmap\\%1_%2.jpg").arg(name).arg(on ? 1 : 0);
            EXPECT_EQ(row.english ? video().Image12Picture : video().Image13Picture, picture);
            const QImage expected(ProgramFolder::path(picture));
            ASSERT_FALSE(expected.isNull()) << picture.toStdString();
            EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                      expected.convertToFormat(QImage::Format_RGB32));
            EXPECT_EQ(subtitle.isVisible(), on);
        }
    }
}

// Over the panel's background and over the video picture the marker tip goes, and the word
// card too unless it is being edited or the pointer is over the subtitle words; a release
// on the picture over a word opens that word, the bar's press and the panel's click close
// the card.
TEST_F(VideoControlsTest, MouseOverThePanelAndItsPicture)
{
    Form1 &main = openVideo(5);
    video().VideoEnglishCheck = 1;
    toSentence(5); // "How long is the flight to London?"
    Words &words = main.words();
    QWidget &tip = main.Picture7(36);
    QWidget *panel = panels().VideoModePicture;
    QWidget *picture = panels().Picture8();
    Form15 &strip = video().subtitleStrip();
    ASSERT_TRUE(strip.isVisible());
    const QPoint bare = QPoint(panel->width() - 3, 3);
    ASSERT_EQ(panel->childAt(bare), nullptr);

    struct Row {
        const char *what;
        bool overPicture;
        bool editing;
        bool pointerOnWords;
        bool cardStays;
    } rows[] = {
        {"panel background", false, false, false, false},
        {"panel background while the card is edited", false, true, false, true},
        {"picture away from the words", true, false, false, false},
        {"picture under the words", true, false, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QTest::mouseMove(&main.lesson().opener().rows().Label3(3));
        ASSERT_TRUE(tip.isVisible());
        words.WordCardShown = true;
        main.playback().deferred().WordEditMode = row.editing;
        QCursor::setPos(row.pointerOnWords ? strip.Label1(2).mapToGlobal(QPoint(2, 2))
                                           : picture->mapToGlobal(QPoint(3, 3)));
        QMouseEvent move(QEvent::MouseMove, QPointF(row.overPicture ? QPoint(3, 3) : bare),
                         QCursor::pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row.overPicture ? picture : panel, &move);
        EXPECT_FALSE(tip.isVisible());
        EXPECT_EQ(bool(words.WordCardShown), row.cardStays);
        main.playback().deferred().WordEditMode = false;
    }

    // A release on the picture picks the word under the pointer; beside the words nothing.
    int flight = 0;
    for (int i = 1; i <= strip.wordCount; ++i)
        if (strip.Label1(i).text() == QStringLiteral("flight"))
            flight = i;
    ASSERT_GT(flight, 0);
    words.WordCardShown = false;
    QCursor::setPos(strip.Label1(flight).mapToGlobal(QPoint(3, 3)));
    QTest::mouseRelease(picture, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(video().VideoButton, 2);
    EXPECT_EQ(strip.VideoIndex, flight);
    EXPECT_EQ(words.CurrentWord, QStringLiteral("flight"));
    EXPECT_TRUE(words.WordCardShown);
    strip.VideoIndex = 0;
    QCursor::setPos(picture->mapToGlobal(QPoint(3, 3)));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(video().VideoButton, 1);
    EXPECT_EQ(strip.VideoIndex, 0);

    // The bar's own press and the panel's click close the card; a press on a button of the
    // bar leaves it to the button.
    QTest::mousePress(panels().Picture4(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(panels().Picture4(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(words.WordCardShown);
    words.WordCardShown = true;
    QTest::mouseClick(panel, Qt::LeftButton, {}, bare);
    EXPECT_FALSE(words.WordCardShown);
}

// The lesson player starting to play in word browse or the fill-in is paused at once unless
// a sentence was asked for; in other modes it plays. At every change of its state the window
// goes back to its place for the mode.
TEST_F(VideoControlsTest, PlayerPausesItselfInWordStudyUnlessASentenceWasAskedFor)
{
    struct Row {
        int tab;
        bool asked; // NoteReadSen
        bool plays;
    } rows[] = {
        {6, false, false}, {6, true, true}, {9, false, false}, {9, true, true}, {2, false, true}, {1, false, true},
    };
    Form1 &main = openVideo(2);
    VideoForm &form = video().videoForm();
    const double r = main.DpiRatio;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.tab);
        SCOPED_TRACE(row.asked);
        main.form2().modeSwitch().TabImage_Click(row.tab);
        pause();
        main.NoteReadSen = row.asked;
        form.move(main.x() + 400, main.y() + 300); // put out of its place
        play().VoiceSetPosition();
        play().VoicePlay();
        const auto playing = [&] { return play().lessonPlayer().playState() == MediaEngine::PlayState::Playing; };
        // Word browse opens the lesson file again first; the play starts once it is loaded.
        if (row.plays) {
            EXPECT_TRUE(waitFor(playing, 8000));
        } else {
            waitFor([&] { return play().lessonPlayer().playState() != MediaEngine::PlayState::Transitioning; }, 8000);
            QTest::qWait(300);
            EXPECT_FALSE(playing());
        }
        EXPECT_EQ(form.pos(), QPoint(main.x() + main.tw(105 * r), main.y() + main.tw(1670 * r)));
        pause();
    }
    // In the video mode the window covers the video picture again.
    main.form2().modeSwitch().TabImage_Click(5);
    form.move(main.x() + 400, main.y() + 300);
    play().VoicePlay();
    EXPECT_EQ(form.geometry(), QRect(main.x() + panels().VideoModePicture->x() + main.tw(75 * r),
                                     main.y() + main.tw(2030 * r), panels().Picture8()->width(),
                                     panels().Picture8()->height()));
    pause();
}

// At load the window takes its scale from the screen: at 96 dots per inch nothing changes;
// elsewhere its twips shrink so that it keeps its design size on the screen, with the player
// filling it; the mouse handlers take that scale.
TEST_F(VideoControlsTest, WindowScaleAtLoad)
{
    Form1 &main = start();
    const int dpi = main.DPI;
    const double ratio = main.DpiRatio;
    for (const int screen : {96, 120, 144}) {
        SCOPED_TRACE(screen);
        main.DPI = screen;
        main.DpiRatio = 1440.0 / screen / 15;
        VideoForm form(main);
        const QSize design = form.size();
        const QFont font = form.font();
        form.Form_Load();
        const double scale = 1440.0 / screen / 15;
        EXPECT_DOUBLE_EQ(form.scale(), scale);
        EXPECT_FALSE(form.isVisible());
        if (screen == 96) {
            EXPECT_EQ(form.size(), design);
            EXPECT_EQ(form.font(), font);
            continue;
        }
        // 2955 x 2310 twips at 96 dots per inch.
        EXPECT_NEAR(form.width(), 197, 1);
        EXPECT_NEAR(form.height(), 154, 1);
        EXPECT_EQ(form.WindowsMediaPlayer1->geometry(), form.rect());
        if (font.pointSizeF() > 0) {
            EXPECT_NEAR(form.font().pointSizeF(), font.pointSizeF() * scale, 0.01);
        }
    }
    main.DPI = dpi;
    main.DpiRatio = ratio;
}

// Under the backup engine the floating video box of the other modes follows a drag with the
// left button, on its display or on its edge; other buttons leave it; a new layout puts it
// back in its corner.
TEST_F(VideoControlsTest, BackupEngineVideoBoxIsDraggedWithTheLeftButton)
{
    Form1 &main = openVideo(2);
    QWidget *box = nullptr;
    QWidget *display = nullptr;
    ASSERT_NO_FATAL_FAILURE(backupVideoBox(box, display));
    const QPoint home = box->pos();

    struct Row {
        const char *what;
        bool onDisplay;
        Qt::MouseButton button;
        QPoint step;
        bool moves;
    } rows[] = {
        {"left button on the display", true, Qt::LeftButton, {30, 20}, true},
        {"left button on the box", false, Qt::LeftButton, {-24, 12}, true},
        {"right button", true, Qt::RightButton, {30, 20}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *grip = row.onDisplay ? display : box;
        const QPoint from = row.onDisplay ? QPoint(10, 10) : QPoint(box->width() - 1, box->height() - 1);
        const QPoint before = box->pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), grip->mapToGlobal(QPointF(from)), row.button,
                          row.button, Qt::NoModifier);
        QApplication::sendEvent(grip, &press);
        // Each step is reported where the box stands now.
        for (int i = 1; i <= 2; ++i) {
            const QPoint at = from + row.step / 2;
            QMouseEvent move(QEvent::MouseMove, QPointF(at), grip->mapToGlobal(QPointF(at)), Qt::NoButton,
                             row.button, Qt::NoModifier);
            QApplication::sendEvent(grip, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(from), grip->mapToGlobal(QPointF(from)), row.button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &release);
        EXPECT_EQ(box->pos(), row.moves ? before + row.step : before);
    }
    EXPECT_NE(box->pos(), home);
    main.form2().modeSwitch().TabImage_Click(2);
    EXPECT_NE(box->pos(), home) << "a change of mode keeps the learner's place";
    main.chrome().tnk();
    EXPECT_EQ(box->pos(), home);
    pause();
    play().Option4->setChecked(true);
}

// The video box's close button stands at the right end of its title strip, over none of
// the picture; a click moves the box, still shown, beyond the window's left edge until a
// layout of the window puts it back; a change of mode does not.
TEST_F(VideoControlsTest, BackupEngineVideoBoxCloseButtonPutsItOutOfSight)
{
    Form1 &main = openVideo(2);
    QWidget *box = nullptr;
    QWidget *display = nullptr;
    ASSERT_NO_FATAL_FAILURE(backupVideoBox(box, display));
    ImageButton *close = main.form2().commandBar().button(1);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->parentWidget(), box);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(close->toolTip(), QStringLiteral("关闭"));
    EXPECT_GE(close->width(), 20);
    EXPECT_GE(close->height(), 15);
    EXPECT_EQ(close->geometry().right(), box->width() - 1) << "at the box's right edge";
    EXPECT_EQ(close->y(), 0);
    EXPECT_FALSE(close->geometry().intersects(display->geometry())) << "over none of the picture";
    EXPECT_EQ(display->geometry().bottom(), box->height() - 1);
    EXPECT_EQ(box->childAt(close->geometry().center()), close);
    const QPoint home = box->pos();

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(box->isVisible()) << "out of sight, not hidden";
    EXPECT_EQ(box->x(), -box->width() - main.tw(60 * main.DpiRatio));
    EXPECT_EQ(box->y(), home.y());
    EXPECT_FALSE(QRect(QPoint(0, 0), main.size()).intersects(box->geometry()));

    main.form2().modeSwitch().TabImage_Click(8);
    main.form2().modeSwitch().TabImage_Click(2);
    EXPECT_LT(box->x(), 0);
    main.chrome().tnk();
    EXPECT_EQ(box->pos(), home);
    pause();
    play().Option4->setChecked(true);
}

} // namespace

// A press held on the picture in the video mode detours into word browse; its release
// comes outside the video mode, so the first click on the word panel only ends the held
// press and the next one returns to the video.
TEST_F(VideoControlsTest, AHeldPressOnThePictureIsNoReturnClickInWordBrowse)
{
    Form1 &main = openVideo(5);
    toSentence(5);
    QWidget *picture = video().videoForm().WindowsMediaPlayer1;
    const QPoint away(5, 5); // above the subtitles
    QCursor::setPos(picture->mapToGlobal(away));
    QTest::mousePress(picture, Qt::RightButton, {}, away);
    EXPECT_TRUE(video().VideoWrite);
    ASSERT_TRUE(waitFor([&] { return main.mode() == StudyMode::WordBrowse; }, 3000));
    pause();
    ASSERT_TRUE(main.Picture7(63).isVisible()) << "the return hint";
    QTest::mouseRelease(picture, Qt::RightButton, {}, away);
    if (QMenu *menu = main.form4().VideoWin)
        menu->close();
    EXPECT_TRUE(video().VideoWrite);

    QWidget *panel = panels().VoiceModePicture;
    QPoint bare(-1, -1);
    for (int y = panel->height() - 5; y > 0 && bare.x() < 0; y -= 7)
        for (int x = 5; x < panel->width(); x += 7)
            if (!panel->childAt(x, y)) {
                bare = QPoint(x, y);
                break;
            }
    ASSERT_GE(bare.x(), 0);
    QTest::mouseClick(panel, Qt::LeftButton, {}, bare);
    EXPECT_EQ(main.mode(), StudyMode::WordBrowse);
    EXPECT_FALSE(video().VideoWrite);
    QTest::mouseClick(panel, Qt::LeftButton, {}, bare);
    EXPECT_EQ(main.mode(), StudyMode::VideoPlay);
    pause();
}

// "播放" and "暂停" are the bar's round main button: a blue disc with the white play triangle
// or pause bars, named and tipped by its caption, taller than the buttons beside it and on
// their middle line.
TEST_F(VideoControlsTest, ThePlayPairIsTheBarsRoundMainButton)
{
    openVideo(5);
    const auto bluish = [](QColor c) { return c.blue() > 140 && c.blue() - c.red() > 70; };
    const auto white = [](QColor c) { return qGray(c.rgb()) > 230; };
    const ImageButton *side = video().VideoBegainCommand;
    ASSERT_FALSE(side->caption().isEmpty());
    const struct
    {
        ImageButton *button;
        const char *name;
        bool pause;
    } pair[] = {{video().VideoReadCommand, "播放", false}, {video().VideoPauseCommand, "暂停", true}};
    for (const auto &b : pair) {
        SCOPED_TRACE(b.name);
        ImageButton &button = *b.button;
        EXPECT_EQ(button.accessibleName(), QString::fromUtf8(b.name));
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(b.name));
        EXPECT_TRUE(button.caption().isEmpty()) << "a picture, not a caption";
        EXPECT_GT(button.height(), side->height());
        EXPECT_LT(button.y(), side->y());
        EXPECT_LE(std::abs(button.geometry().center().y() - side->geometry().center().y()), 1);
        const QImage face = button.grab().toImage();
        const QPoint c = button.rect().center();
        const int d = std::min(button.width(), button.height()) - 2;
        EXPECT_TRUE(bluish(face.pixelColor(c.x(), c.y() - d * 2 / 5))) << "the disc";
        EXPECT_TRUE(bluish(face.pixelColor(c.x() - d * 2 / 5, c.y()))) << "the disc";
        EXPECT_FALSE(bluish(face.pixelColor(1, 1))) << "round: its corners are the bar's";
        const int bar = int(d * 0.36 * 0.25); // where the left pause bar stands
        EXPECT_TRUE(white(face.pixelColor(c.x() - bar, c.y())));
        EXPECT_EQ(white(face.pixelColor(c.x(), c.y())), !b.pause) << "the triangle fills the middle, the bars not";
    }
}

// The bar's captions stand on one line: a button whose caption needs more than its design
// width takes it, and the controls right of it move on, so that nothing on the bar covers
// another control or leaves the bar.
TEST_F(VideoControlsTest, TheBarsCaptionsFitTheirButtons)
{
    openVideo(5);
    QWidget *bar = panels().Picture4();
    for (ImageButton *button : {video().VideoBegainCommand, video().VideoBackCommand, video().VideoReadCommand,
                                video().VideoPauseCommand, video().VideoNextCommand, video().VideoPlayCommand}) {
        SCOPED_TRACE(button->caption().toStdString());
        EXPECT_GE(button->width(), button->captionWidth());
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->caption()) + 6);
    }
    QList<QWidget *> shown;
    for (QWidget *child : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown << child;
    ASSERT_GE(shown.size(), 8); // five buttons, two switches and their captions
    for (QWidget *a : shown) {
        EXPECT_TRUE(bar->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget *b : shown)
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
            }
    }
}

// The bar made when the video mode is first entered carries the volume icon left of "首句",
// level with it; a press there, on the widget found at that point, opens "音量调节" over
// the media-player window, whole, with its title and sliders; its close button closes it.
TEST_F(VideoControlsTest, TheBarsVolumeIconOpensTheVolumeDialog)
{
    Form1 &main = start();
    main.show();
    openBookLesson(main, VideoBook, 1);
    pause();
    ASSERT_EQ(video().VideoBegainCommand, nullptr) << "the premise: the video panel's bar is not made yet";
    main.form2().modeSwitch().TabImage_Click(5);
    pause();

    QWidget *bar = panels().Picture4();
    const ImageButton *first = video().VideoBegainCommand;
    const double r = main.DpiRatio;
    // The icon's middle: 540 twips left of "首句", level with its middle.
    const QPoint at(first->x() - main.tw(540 * r), first->geometry().center().y());
    auto *icon = qobject_cast<QLabel *>(bar->childAt(at));
    ASSERT_NE(icon, nullptr) << "nothing stands left of the buttons";
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("音量调节"));
    EXPECT_EQ(icon->size(), QSize(main.tw(720 * r), main.tw(240 * r)));
    EXPECT_EQ(icon->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_FALSE(icon->pixmap().isNull());
    // Its picture on screen: the speaker at its left, the ramp's lit part further right.
    const QImage shown = bar->grab(icon->geometry()).toImage();
    const QColor plain = bar->grab(QRect(1, 1, 1, 1)).toImage().pixelColor(0, 0);
    const int mid = shown.height() / 2;
    EXPECT_NE(shown.pixelColor(shown.height() / 3, mid), plain) << "the speaker";
    EXPECT_NE(shown.pixelColor(shown.width() / 2, shown.height() * 3 / 4), plain) << "the ramp";
    QWidget *player = video().VideoForm;
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->findChild<Form17 *>(), nullptr);

    QTest::mouseClick(icon, Qt::LeftButton, {}, icon->mapFrom(bar, at));
    auto *dialog = player->findChild<Form17 *>();
    ASSERT_NE(dialog, nullptr) << "owned by the media-player window";
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("音量调节"));
    EXPECT_EQ(dialog->size(), QSize(main.tw(5670 * r), main.tw(2250 * r)));
    EXPECT_LE(std::abs(dialog->frameGeometry().center().x() - player->frameGeometry().center().x()), 1);
    EXPECT_LE(std::abs(dialog->frameGeometry().center().y() - player->frameGeometry().center().y()), 1);
    for (QWidget *w : {static_cast<QWidget *>(&dialog->Label1(111)), static_cast<QWidget *>(&dialog->Label1(0)),
                       static_cast<QWidget *>(dialog->Slider1), static_cast<QWidget *>(dialog->Slider2)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(dialog->rect().contains(w->geometry()));
    }
    EXPECT_EQ(dialog->Label1(111).text(), QStringLiteral("音量调节"));
    EXPECT_GE(dialog->Label1(111).width(), dialog->Label1(111).fontMetrics().horizontalAdvance(QStringLiteral("音量调节")));

    QPointer<Form17> open(dialog);
    QTest::mouseClick(dialog->ExitCommand, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }, 2000));
}
