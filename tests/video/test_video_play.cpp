// The demo's video course on the real main window over a copy of the demo folder, its
// players on the null outputs: continuous play with the markers and the lesson end, the
// play-once button, the video window and its size steps, the subtitle strip and full screen.
#include "video_fixture.h"

#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "video/video_form.h"
#include "video/video_geometry.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/form4.h"
#include "words/words.h"
#include "wordcard/word_picture_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegion>

namespace {

class VideoPlayTest : public VideoFolderTest
{
protected:
    RowLabel &marker(int i) { return m().lesson().opener().rows().Label3(i); }
    double end(int sentence) const
    {
        const QStringList fields = form->BasicLabel.record(sentence).split(u'#');
        return NumberText::val(fields.value(3));
    }
    double startOf(int sentence) const
    {
        const QStringList fields = form->BasicLabel.record(sentence).split(u'#');
        return NumberText::val(fields.value(2));
    }

    // The share of the pixels of `box` that `mask` holds.
    static double maskShare(const QRegion &mask, const QRect &box)
    {
        qint64 area = 0;
        for (const QRect &part : mask.intersected(box))
            area += qint64(part.width()) * part.height();
        return box.isEmpty() ? 0.0 : double(area) / (qint64(box.width()) * box.height());
    }

    QMessageBox *openMessage()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                return box;
        return nullptr;
    }
};

// A marker click plays on from its sentence; the watch moves the current sentence on as the
// film passes each end, and at the end of the last sentence play stops with "播放" shown,
// or, with "自动跳转下一课", lesson 2 opens and plays on from its own first sentence.
TEST_F(VideoPlayTest, MarkersStartContinuousPlayThatEndsWithTheLesson)
{
    for (const bool autoNext : {false, true}) {
        SCOPED_TRACE(autoNext ? "automatic next lesson" : "pause at the end");
        Form1 &main = openVideo(5);
        const int n = main.SenCountLabel;
        ASSERT_EQ(n, 7);
        EXPECT_EQ(main.lesson().panels().modePanel(StudyMode::VideoPlay)->isVisible(), true);
        ASSERT_GT(marker(n - 1).width(), 0);
        main.form2().htm(1).setChecked(!autoNext);
        main.form2().AutoNextLesson->setChecked(!autoNext);
        main.form2().htm(1).trigger(); // toggles both items
        ASSERT_EQ(main.form2().AutoNextLesson->isChecked(), autoNext);

        QTest::mouseClick(&marker(n - 1), Qt::LeftButton);
        EXPECT_EQ(main.f, n - 1);
        EXPECT_TRUE(video().VideoTimer.enabled());
        EXPECT_FALSE(play().ReadTimer.enabled());
        EXPECT_TRUE(video().VideoPauseCommand->isVisible());
        EXPECT_FALSE(video().VideoReadCommand->isVisible());
        EXPECT_NE(marker(n - 1).backColor(), marker(n).backColor()); // played markers coloured

        // Past the end of sentence n - 1 the last one is current; play goes on through it.
        ASSERT_TRUE(waitFor([&] { return main.f == n; }, 8000));
        EXPECT_GE(play().GetCurrentPosition, end(n - 1));
        EXPECT_TRUE(video().VideoTimer.enabled());

        if (!autoNext) {
            ASSERT_TRUE(waitFor([&] { return !video().VideoTimer.enabled(); }, 9000));
            EXPECT_EQ(main.LessonIndex, 1);
            EXPECT_EQ(main.f, n);
            EXPECT_TRUE(video().VideoReadCommand->isVisible());
            EXPECT_FALSE(video().VideoPauseCommand->isVisible());
            EXPECT_GE(play().lessonPlayer().position(), end(n) - 0.02);
            // Played again after the end, the lesson starts from its first sentence.
            QTest::mouseClick(video().VideoReadCommand, Qt::LeftButton);
            EXPECT_EQ(main.f, 1);
            EXPECT_TRUE(video().VideoTimer.enabled());
            ASSERT_TRUE(waitFor([&] { return play().lessonPlayer().position() > startOf(1) + 0.2; }, 4000));
            EXPECT_EQ(main.f, 1);
        } else {
            ASSERT_TRUE(waitFor([&] { return main.LessonIndex == 2; }, 9000));
            EXPECT_TRUE(play().GetCurrentPath.endsWith(QStringLiteral("2.wmv")));
            EXPECT_EQ(main.f, 1);
            EXPECT_TRUE(video().VideoTimer.enabled());
            // The new lesson plays its own first sentence rather than stepping on by the
            // old lesson's position.
            ASSERT_TRUE(waitFor([&] { return play().lessonPlayer().position() > startOf(1) + 0.3; }, 5000));
            QTest::qWait(200);
            EXPECT_EQ(main.f, 1);
        }
        pause();
        EXPECT_FALSE(video().VideoTimer.enabled());
    }
}

// "播放本句" plays the current sentence once: the sentence-end watch stops it at S2 and shows
// "播放"; continuous play stays off and the sentence stays current.
TEST_F(VideoPlayTest, PlayOnceStopsAtTheSentenceEnd)
{
    Form1 &main = openVideo(5);
    QTest::mouseClick(&marker(2), Qt::LeftButton);
    ASSERT_EQ(main.f, 2);
    QTest::mouseClick(video().VideoPlayCommand, Qt::LeftButton);
    EXPECT_FALSE(video().VideoTimer.enabled());
    EXPECT_TRUE(play().ReadTimer.enabled());
    ASSERT_TRUE(waitFor([&] { return !play().ReadTimer.enabled(); }, 6000));
    const double at = play().lessonPlayer().position();
    EXPECT_GE(at, end(2) - 0.02);
    EXPECT_LE(at, end(2) + 0.1);
    EXPECT_EQ(main.f, 2);
    EXPECT_TRUE(video().VideoReadCommand->isVisible());
    EXPECT_FALSE(video().VideoPauseCommand->isVisible());
    // The next and previous buttons play single sentences under the sentence-end watch.
    QTest::mouseClick(video().VideoNextCommand, Qt::LeftButton);
    EXPECT_EQ(main.f, 3);
    EXPECT_FALSE(video().VideoTimer.enabled());
    QTest::mouseClick(video().VideoBackCommand, Qt::LeftButton);
    EXPECT_EQ(main.f, 2);
    QTest::mouseClick(video().VideoBegainCommand, Qt::LeftButton);
    EXPECT_EQ(main.f, 1);
    EXPECT_TRUE(video().VideoReadCommand->isVisible());
    pause();
}

// Outside the video mode the video window lies over the video area above the book tree;
// "视频窗口" pops up on a release over the picture, and its size steps widen the area, the
// tree and the panels. In the video mode the window covers the video picture; in the mini
// window it is hidden.
TEST_F(VideoPlayTest, VideoWindowPlacesAndSizeSteps)
{
    Form1 &main = openVideo(2);
    const double r = main.DpiRatio;
    VideoForm &form = video().videoForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(main.x() + main.tw(105 * r), main.y() + main.tw(1670 * r)));
    ASSERT_NE(video().Picture6, nullptr);
    EXPECT_TRUE(video().Picture6->isVisible());
    EXPECT_EQ(main.TreeView1->y(), video().Picture6->y() + video().Picture6->height() + main.tw(15 * r));

    QTest::mouseRelease(form.WindowsMediaPlayer1, Qt::RightButton);
    QMenu *menu = main.form4().VideoWin;
    ASSERT_TRUE(menu->isVisible());
    menu->close();

    struct Row {
        int index; // item clicked
        int step;  // step afterwards
        bool bigger, smaller; // the two items enabled afterwards
    } rows[] = {{0, 2, true, true}, {0, 3, true, true}, {0, 4, false, true}, {1, 3, true, true}, {1, 2, true, true},
                {1, 1, true, false}};
    main.video().VideoSizeIndex = 1;
    for (const Row &row : rows) {
        main.form4().VideoSize(row.index).trigger();
        EXPECT_EQ(video().VideoSizeIndex, row.step);
        EXPECT_EQ(video().CurrentVideoSize, row.step);
        EXPECT_EQ(main.form4().VideoSize(0).isEnabled(), row.bigger) << row.step;
        EXPECT_EQ(main.form4().VideoSize(1).isEnabled(), row.smaller) << row.step;
        VideoGeometry::Step step;
        ASSERT_TRUE(VideoGeometry::step(row.step, r, &step));
        EXPECT_EQ(video().Picture6->size(), QSize(main.tw(step.areaWidth), main.tw(step.areaHeight))) << row.step;
        EXPECT_EQ(form.size(), video().Picture6->size()) << row.step;
        EXPECT_EQ(main.TreeView1->width(), video().Picture6->width()) << row.step;
        EXPECT_EQ(main.lesson().panels().SenModePicture->x(), main.tw(step.panelsLeft)) << row.step;
        // Group 4: the player is larger than the window and shifted up and left.
        const QRectF crop = VideoGeometry::playerRect(4, row.step, r, step.areaWidth, step.areaHeight);
        EXPECT_EQ(form.WindowsMediaPlayer1->geometry(), main.tw(crop)) << row.step;
    }

    // "关闭视频" hides the picture; a click on the bare window shows it again.
    main.form4().VideoSize(3).trigger();
    EXPECT_EQ(main.form4().VideoSize(3).text(), QStringLiteral("打开视频"));
    EXPECT_FALSE(form.WindowsMediaPlayer1->isVisible());
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(form.WindowsMediaPlayer1->isVisible());
    EXPECT_EQ(main.form4().VideoSize(3).text(), QStringLiteral("关闭视频"));

    main.form2().modeSwitch().TabImage_Click(5);
    StudyPanels &p = main.lesson().panels();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(video().Picture6->isVisible());
    EXPECT_EQ(form.geometry(), QRect(main.x() + p.VideoModePicture->x() + main.tw(75 * r), main.y() + main.tw(2030 * r),
                                     p.Picture8()->width(), p.Picture8()->height()));
    EXPECT_EQ(form.WindowsMediaPlayer1->geometry(), QRect(QPoint(0, 0), form.size()));
    // A right-button release there opens the video settings menu.
    QTest::mouseRelease(form.WindowsMediaPlayer1, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_TRUE(main.form2().VideoModeSet->isVisible());
    main.form2().VideoModeSet->close();

    main.setMode(StudyMode::MiniWindow);
    video().PlaceVideoWindow();
    QTest::qWait(0); // a window hidden goes at the end of the event loop's pass
    EXPECT_FALSE(form.isVisible());
}

// In the video mode the strip lies along the bottom of the video with the current sentence's
// words; a click on a word opens the word card for it; the Chinese switch resizes the strip.
TEST_F(VideoPlayTest, SubtitleStripShowsTheSentenceAndOpensWords)
{
    Form1 &main = openVideo(5);
    video().VideoEnglishCheck = 1;
    video().VideoChineseCheck = 1;
    QTest::mouseClick(&marker(5), Qt::LeftButton); // "How long is the flight to London?"
    pause();
    Form15 &strip = video().subtitleStrip();
    VideoForm &form = video().videoForm();
    ASSERT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.x(), form.x());
    EXPECT_EQ(strip.width(), form.width());
    EXPECT_EQ(strip.y() + strip.height(), form.y() + form.height());
    ASSERT_GE(strip.wordCount, 5);
    EXPECT_EQ(strip.Label1(1).text(), QStringLiteral("How"));
    EXPECT_TRUE(strip.Label1(1).isVisible());
    EXPECT_EQ(strip.Label2->text(), QStringLiteral("飞往伦敦要多长时间？"));
    EXPECT_TRUE(strip.Label2->isVisible());
    // Centred on one line under each other.
    EXPECT_EQ(strip.Label1(2).y(), strip.Label1(1).y());
    EXPECT_GE(strip.Label2->y(), strip.Label1(1).y() + strip.Label1(1).height());
    EXPECT_NEAR(strip.Label2->x() + strip.Label2->width() / 2, strip.width() / 2, 2);
    // Masked to the letters: a word's box is mostly the film, with its letters' pixels in
    // the mask and its corners and the gaps between the words out of it.
    EXPECT_FALSE(strip.mask().contains(QPoint(1, strip.height() - 1)));
    for (int i = 1; i <= strip.wordCount; ++i) {
        if (strip.Label1(i).text().trimmed().isEmpty())
            continue; // a blank between words has no letters
        const QRect box = strip.Label1(i).geometry();
        const double covered = maskShare(strip.mask(), box);
        EXPECT_GT(covered, 0.03) << i;
        EXPECT_LT(covered, 0.6) << i;
        EXPECT_FALSE(strip.mask().contains(box.topLeft())) << i;
        EXPECT_FALSE(strip.mask().contains(box.bottomRight())) << i;
    }
    const QRect chinese = strip.Label2->geometry();
    EXPECT_GT(maskShare(strip.mask(), chinese), 0.03);
    EXPECT_LT(maskShare(strip.mask(), chinese), 0.7);

    int flight = 0;
    for (int i = 1; i <= strip.wordCount; ++i)
        if (strip.Label1(i).text() == QStringLiteral("flight"))
            flight = i;
    ASSERT_GT(flight, 0);
    QTest::mouseClick(&strip.Label1(flight), Qt::LeftButton);
    EXPECT_EQ(strip.VideoIndex, flight);
    EXPECT_EQ(main.words().CurrentWord, QStringLiteral("flight"));
    EXPECT_TRUE(main.words().WordCardShown);
    main.words().WordCardShown = false;

    // Chinese off: the strip ends 235 twips under the English.
    const int withChinese = strip.height();
    main.form2().VideoSetChinese->trigger();
    EXPECT_EQ(main.form2().VideoSetChinese->text(), QStringLiteral("显示中文字幕"));
    EXPECT_FALSE(strip.Label2->isVisible());
    EXPECT_LT(strip.height(), withChinese);
    const QLabel &last = strip.Label1(strip.wordCount);
    EXPECT_NEAR(strip.height(), last.y() + last.height() + main.tw(235 * main.DpiRatio), 1);
    EXPECT_EQ(strip.y() + strip.height(), form.y() + form.height());
    main.form2().VideoSetEnglish->trigger();
    EXPECT_EQ(main.form2().VideoSetEnglish->text(), QStringLiteral("显示英文字幕"));
    EXPECT_FALSE(strip.Label1(1).isVisible());
}

// A double click on the picture enters full screen and plays on; the window and the video
// cover the screen; a second double click leaves it. Under the backup engine the menu item
// is refused and the caption stays.
TEST_F(VideoPlayTest, FullScreenByDoubleClickAndItsRefusalUnderTheBackupEngine)
{
    Form1 &main = openVideo(5);
    VideoForm &form = video().videoForm();
    QAction *item = main.form2().AllScreen;
    ASSERT_EQ(item->text(), QStringLiteral("全屏播放"));
    QTest::mouseDClick(form.WindowsMediaPlayer1, Qt::LeftButton);
    EXPECT_EQ(item->text(), QStringLiteral("退出全屏"));
    EXPECT_TRUE(video().VideoTimer.enabled());
    const QRect screen = main.screen()->geometry();
    EXPECT_EQ(form.geometry(), screen);
    EXPECT_EQ(form.WindowsMediaPlayer1->size(), screen.size());
    EXPECT_EQ(video().subtitleStrip().width(), screen.width());
    EXPECT_FALSE(form.ExitCommand->isVisible());
    video().AllBar();
    EXPECT_TRUE(form.ExitCommand->isVisible());
    EXPECT_LT(form.height(), screen.height());
    QTest::mouseDClick(form.WindowsMediaPlayer1, Qt::LeftButton);
    EXPECT_EQ(item->text(), QStringLiteral("全屏播放"));
    EXPECT_FALSE(form.ExitCommand->isVisible());
    StudyPanels &p = main.lesson().panels();
    EXPECT_EQ(form.size(), p.Picture8()->size());
    pause();

    play().Option3->setChecked(true);
    item->trigger();
    QMessageBox *box = openMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击“设置”-"
                                          "“语音选项”-“真人语音引擎”，选择“默认引擎”。"));
    EXPECT_EQ(item->text(), QStringLiteral("全屏播放"));
    box->close();
    play().Option4->setChecked(true);
}

// A lesson whose video file is missing opens with the notice, one that cannot be played
// with the engine's message, told once; either way the lesson opens with its sentences.
TEST_F(VideoPlayTest, MissingOrUnplayableVideoIsToldOnceAndTheLessonStillOpens)
{
    const QString file = home + QStringLiteral("/Sound/") + VideoBook + QStringLiteral("/2.wmv");
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "unplayable");
        QFile::remove(file);
        if (!missing)
            writeFile(QStringLiteral("Sound/") + VideoBook + QStringLiteral("/2.wmv"), QByteArray(4096, 'x'));
        Form1 &main = openVideo(2, 2);
        QStringList told;
        waitFor([&] {
            for (QMessageBox *box : main.findChildren<QMessageBox *>())
                if (box->isVisible()) {
                    told << box->text();
                    box->close();
                }
            return false;
        }, 1500);
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        if (missing)
            EXPECT_TRUE(told[0].contains(QStringLiteral("没有安装语音文件"))) << told[0].toStdString();
        else
            EXPECT_FALSE(told[0].contains(QStringLiteral("没有安装语音文件"))) << told[0].toStdString();
        EXPECT_EQ(main.SenCountLabel, 7);
        EXPECT_FALSE(main.lesson().panels().SenEnglishTextLabel()->text().isEmpty());
        // Playing the sentence again tells nothing more.
        QTest::mouseClick(&main.lesson().panels().button(QStringLiteral("SenNextCommand")), Qt::LeftButton);
        EXPECT_EQ(main.f, 2);
        QTest::qWait(300);
        int more = 0;
        for (QMessageBox *box : main.findChildren<QMessageBox *>())
            more += box->isVisible() && box->text() == told[0];
        EXPECT_EQ(more, 0);
        pause();
    }
}

} // namespace

// A layout made in the video mode leaves the left column to the first switch out of it,
// which lays the window out once more; a second switch does not. Maximising or restoring
// the window in the video mode is such a layout, as a start in it is.
TEST_F(VideoPlayTest, ALayoutInTheVideoModeIsCaughtUpOnceWhenLeavingIt)
{
    Form1 &main = openVideo(2);
    WindowLayout &work = main.chrome().layout();
    const auto layoutsOf = [&](int tab) {
        const int before = work.WinMaxRuns;
        main.form2().modeSwitch().TabImage_Click(tab);
        pause();
        return work.WinMaxRuns - before;
    };
    layoutsOf(5);
    layoutsOf(2);
    layoutsOf(5);
    const int plain = layoutsOf(2);
    EXPECT_EQ(layoutsOf(1), plain) << "no layout in the video mode since the last switch";

    // Maximised and restored in the video mode.
    layoutsOf(5);
    WindowChrome &chrome = main.chrome();
    QTest::mouseClick(chrome.MaxCommand, Qt::LeftButton);
    QTest::mouseClick(chrome.NormalCommand, Qt::LeftButton);
    EXPECT_EQ(video().VideoLayoutMode, StudyMode::VideoPlay);
    EXPECT_EQ(layoutsOf(2), plain + 1) << "the catch-up";
    EXPECT_EQ(video().VideoLayoutMode, StudyMode::None);
    EXPECT_EQ(layoutsOf(1), plain);
}
