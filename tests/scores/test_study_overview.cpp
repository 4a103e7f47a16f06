// "学习概况" through the full-text menu of the running program: the counters it derives, the
// points and their stars, and the two clocks.
#include "app/form1.h"
#include "app/startup_dates.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "scores/daily_points_window.h"
#include "scores/progress_window_rows.h"
#include "scores/scores.h"
#include "scores/study_rules.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

class StudyOverviewTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        start({.show = true, .quiet = true});
    }

    QString caption(int index) { return m().Label1(index).text(); }
    void set(int index, const char *text) { m().Label1(index).setText(QString::fromLatin1(text)); }
    void open() { m().form2().OpenWin(2).trigger(); }

    // Lit stars of a row, from its first IconImage.
    int lit(int firstImage)
    {
        int n = 0;
        for (int i = firstImage; i < firstImage + 5; ++i)
            n += m().lesson().opener().IconImage(i).property("lit").toBool() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(StudyOverviewTest, FillDerivesAveragesPointsAndStars)
{
    Scores &s = m().scores();
    Exercises &ex = m().exercises();
    const struct
    {
        double study, spoken;
        const char *sentenceStudies, *sentences;
        const char *total, *average, *averageTime, *stars;
    } rows[] = {
        // 5 × 12 + 30 + 1250 / 20 + 75 / 10 = 160, + 10 × 3 + 2 × 20.
        {1249, 75, "12", "3", "230", "76", "00:06:56", "000"},
        {7299, 75, "12", "3", "532", "177", "00:40:33", "000"},
        // 10000 from the sentences alone light one total star and three daily-average ones.
        {1249, 75, "2000", "3", "10170", "3390", "00:06:56", "103"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.total);
        s.StudyDate = 3;
        s.StudyTime = row.study;
        s.SpokenTime = row.spoken;
        ex.WriteSenCount = 3;
        ex.WriteWordCount = 20;
        set(164, row.sentenceStudies);
        set(167, row.sentences);
        set(171, "30");
        set(172, "0");
        set(202, "2");
        set(282, "3");
        m().Timer25(21).setEnabled(false); // no lesson voice: the speaking clock stays
        open();

        QWidget &panel = m().Picture7(46);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.size(), QSize(m().tw(9480), m().tw(5295)));
        EXPECT_EQ(s.StudyTime, row.study + 1);
        EXPECT_EQ(s.SpokenTime, row.spoken);
        EXPECT_FALSE(m().Timer25(20).enabled());
        EXPECT_EQ(caption(173), QString::fromLatin1(row.total));
        EXPECT_EQ(caption(194), QString::fromLatin1(row.average));
        EXPECT_EQ(caption(188), QString::fromLatin1(row.averageTime));
        EXPECT_EQ(caption(205), QStringLiteral("0.6次"));
        EXPECT_EQ(caption(185), QStringLiteral("0次"));
        EXPECT_EQ(caption(196), QStringLiteral("3天平均"));
        EXPECT_EQ(caption(216), QStringLiteral("3"));
        EXPECT_EQ(caption(213), QStringLiteral("6"));
        const QString stars = QStringLiteral("%1%2%3").arg(lit(49)).arg(lit(44)).arg(lit(39));
        EXPECT_EQ(stars, QString::fromLatin1(row.stars)) << "total, today, daily average";
        // The grid's captions are on screen, in their frames, below the frames' lines.
        EXPECT_EQ(qobject_cast<QGroupBox *>(m().Label1(173).parentWidget())->title(), QStringLiteral("积分评级"));
        for (QGroupBox *frame : panel.findChildren<QGroupBox *>())
            for (QLabel *label : frame->findChildren<QLabel *>())
                if (!label->text().isEmpty()) {
                    EXPECT_GE(label->y(), frame->contentsRect().top()) << label->text().toStdString();
                }
        EXPECT_GT(m().Label1(173).width(), 0);
        EXPECT_EQ(m().lesson().opener().IconImage(49).accessibleName(), QStringLiteral(">=10000分"));
        EXPECT_TRUE(m().lesson().opener().IconImage(49).toolTip().isEmpty()) << "the points tip tells it, alone";
        EXPECT_EQ(m().lesson().opener().IconImage(44).size(), QSize(m().tw(300), m().tw(285)));
    }
}

TEST_F(StudyOverviewTest, FirstDayAndTheSpeakingClock)
{
    Scores &s = m().scores();
    s.StudyDate = 1;
    s.StudyTime = 99;
    s.SpokenTime = 19;
    set(164, "4");
    set(171, "0");
    m().Timer25(21).setEnabled(true); // the lesson voice plays: the fill ticks it once
    open();
    EXPECT_EQ(s.SpokenTime, 20);
    EXPECT_FALSE(m().Timer25(21).enabled());
    EXPECT_EQ(caption(145), QStringLiteral("00:00:20"));
    EXPECT_EQ(caption(66), QStringLiteral("00:01:40"));
    EXPECT_EQ(caption(173), QStringLiteral("27")); // 20 + 5 + 2
    EXPECT_EQ(caption(198), caption(173));
    EXPECT_EQ(caption(194), caption(173));
    EXPECT_EQ(caption(203), caption(66));
    EXPECT_EQ(caption(196), QStringLiteral("平均每天"));

    // The close button brings the study clock back; the speaking clock waits for the voice.
    m().Picture7(46).hide();
    m().Timer25(20).setEnabled(true);
    EXPECT_FALSE(m().Timer25(21).enabled());
}

// A first study day after today, as a clock set back after the first start leaves it: no
// day of study yet, so no average is taken and the three column captions say so.
TEST_F(StudyOverviewTest, NoStudyDayYet)
{
    SettingsText text = SettingsText::read(setFile());
    text.setField(SettingsField::FristDay, StartupDates::lastDateText(QDate::currentDate().addDays(1)));
    ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    start({.show = true, .quiet = true});
    ASSERT_EQ(m().scores().StudyDate, 0);
    set(164, "40");
    set(171, "0");
    set(191, "7");
    m().scores().StudyTime = 0;
    m().scores().SpokenTime = 0;
    open();
    for (int column : {196, 288, 291}) {
        const QLabel &label = m().Label1(column);
        EXPECT_EQ(label.text(), QStringLiteral("0天平均")) << column;
        EXPECT_TRUE(label.isVisible());
        EXPECT_GE(label.width(), label.sizeHint().width()) << column;
    }
    EXPECT_EQ(caption(191), QStringLiteral("7")) << "no average over no day";
    EXPECT_EQ(caption(173), QStringLiteral("200"));
    EXPECT_NE(caption(194), caption(173)) << "the first day's copies are not made";
}

// The panel's figures are a snapshot with the clocks stopped: the window told it is active
// again when a popup menu closes does not start them, so today's study time and its
// average (equal on the first day) stay equal while the panel is read.
TEST_F(StudyOverviewTest, TheClocksStayStoppedWhileThePanelIsRead)
{
    m().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    ASSERT_EQ(m().scores().StudyDate, 1);
    open();
    ASSERT_FALSE(m().Timer25(20).enabled());
    QEvent menuClosed(QEvent::ActivationChange);
    QApplication::sendEvent(&m(), &menuClosed);
    EXPECT_FALSE(m().Timer25(20).enabled());
    QTest::qWait(1300);
    EXPECT_EQ(caption(203), caption(188));
    EXPECT_EQ(caption(66), caption(188));

    // The panel's close button starts them again.
    QTest::mouseClick(m().form2().commandBar().button(27), Qt::LeftButton);
    EXPECT_FALSE(m().Picture7(46).isVisible());
    EXPECT_TRUE(m().Timer25(20).enabled());
}

TEST_F(StudyOverviewTest, ClocksSurviveARestart)
{
    Scores &s = m().scores();
    s.StudyTime = 3724;
    s.SpokenTime = 600;
    s.TodayStudyTime = 100;
    s.TodaySpokenTime = 50;
    s.mbw();
    m().SetDat();
    start({.quiet = true});
    EXPECT_EQ(m().scores().StudyTime, 3725);
    EXPECT_EQ(m().scores().SpokenTime, 600);
    EXPECT_EQ(m().scores().TodayStudyTime, 101);
    EXPECT_EQ(m().scores().TodaySpokenTime, 50);
    m().scores().mbw();
    EXPECT_EQ(caption(66), QStringLiteral("01:02:06"));
    EXPECT_EQ(caption(203), QStringLiteral("00:01:42"));
}

TEST_F(StudyOverviewTest, PointsIconAndHotspotOpenTheDailyPoints)
{
    Scores &s = m().scores();
    QLabel &average = m().Label1(194);
    QLabel &icon = m().lesson().opener().IconImage(25);
    QLabel &hotspot = m().Label1(184);
    // The icon follows the daily-average figure, whatever its width.
    for (const char *sentences : {"2", "20000"}) {
        SCOPED_TRACE(sentences);
        s.StudyDate = 2;
        set(164, sentences);
        open();
        ASSERT_TRUE(icon.isVisible());
        EXPECT_EQ(icon.parentWidget(), average.parentWidget());
        EXPECT_EQ(icon.size(), QSize(m().tw(240), m().tw(240)));
        EXPECT_FALSE(icon.pixmap().isNull());
        EXPECT_EQ(icon.x(), average.x() + average.width() + m().tw(60));
        EXPECT_TRUE(icon.geometry().intersects(QRect(0, average.y(), 10000, average.height())));
        EXPECT_LE(icon.geometry().right(), icon.parentWidget()->width());
    }
    // The hotspot has no caption and lies over the three point figures.
    ASSERT_TRUE(hotspot.isVisible());
    EXPECT_TRUE(hotspot.text().isEmpty());
    for (int figure : {198, 194, 173})
        EXPECT_TRUE(hotspot.geometry().contains(m().Label1(figure).geometry().center())) << figure;

    // A press on the icon, then a click on the hotspot, each bring up "每日积分".
    const auto shown = [&] { return s.form23() && s.form23()->isVisible(); };
    QTest::mousePress(&icon, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(shown());
    EXPECT_EQ(s.form23()->windowTitle(), QStringLiteral("每日积分"));
    EXPECT_EQ(s.form23()->width(), m().tw(7080));
    QTest::mouseRelease(&icon, Qt::LeftButton, {}, QPoint(4, 4));
    delete s.form23();
    ASSERT_FALSE(s.form23());
    QTest::mouseClick(&hotspot, Qt::LeftButton, {}, m().Label1(194).geometry().center() - hotspot.pos());
    EXPECT_TRUE(shown());
}

// The pointer over a star of the points rows shows the tip with the star's threshold
// under it, as wide as its text needs; moving over the frame itself hides it again.
TEST_F(StudyOverviewTest, AStarOfThePointsRowsShowsItsThreshold)
{
    open();
    const double r = m().DpiRatio;
    QWidget &tip = m().Picture7(21);
    QLabel &label = m().Label1(225);
    const struct
    {
        int star;
        const char *threshold;
    } rows[] = {{52, ">=500000分"}, {44, ">=1000分"}, {39, ">=1000分"}, {49, ">=10000分"}, {43, ">=10000分"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.star);
        QLabel &star = m().lesson().opener().IconImage(row.star);
        ASSERT_TRUE(star.isVisible());
        QTest::mouseMove(&star, star.rect().center());
        const QWidget &frame = *star.parentWidget();
        ASSERT_TRUE(tip.isVisible());
        EXPECT_EQ(tip.parentWidget(), frame.parentWidget());
        EXPECT_EQ(label.text(), QString::fromUtf8(row.threshold));
        EXPECT_EQ(label.parentWidget(), &tip);
        EXPECT_EQ(tip.pos(), QPoint(frame.x() + star.x() + m().tw(150 * r), frame.y() + star.y() + star.height() + m().tw(30 * r)));
        EXPECT_EQ(tip.width(), label.width() + m().tw(138 * r));
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
        EXPECT_TRUE(tip.rect().contains(label.geometry())) << "the threshold stands whole in its tip";
        QWidget &frame2 = *star.parentWidget();
        QTest::mouseMove(&frame2, QPoint(2, frame2.height() - 2));
        EXPECT_FALSE(tip.isVisible()) << "off the stars, over the frame";
    }
}

// The demo folder as it is built, its own settings included: the learner's week of study
// that its daily points, word study records and settings tell, and what the overview and
// "每日积分" make of them.
class DemoLearnerTest : public DemoFormTest
{
};

TEST_F(DemoLearnerTest, TheOverviewAndTheDailyPointsTellOneHistory)
{
    useDemo(DemoFolder::Sound::Link);
    ASSERT_TRUE(QFile::remove(setFile()));
    ASSERT_TRUE(QFile::copy(DemoFolder::dir() + QStringLiteral("/SETTING/SetFile.dat"), setFile()));
    start({.show = true, .quiet = true});
    Scores &s = m().scores();
    const QString caption172 = m().Label1(172).text();
    // The clock as at the start of the day; the stored total is the week's.
    s.TodayStudyTime = 0;
    s.StudyTime = SettingsText::read(setFile()).field(SettingsField::StudyTime).toDouble();
    s.SpokenTime = 0;
    m().Timer25(21).setEnabled(false);
    m().form2().OpenWin(2).trigger();

    const auto number = [this](int index) { return m().Label1(index).text().toLongLong(); };
    // A week of study before the day the folder was built: no first day's copies.
    const int days = s.StudyDate;
    ASSERT_GE(days, 8);
    for (int column : {196, 288, 291})
        EXPECT_EQ(m().Label1(column).text(), QStringLiteral("%1天平均").arg(days));
    EXPECT_EQ(caption172, QStringLiteral("73"));
    EXPECT_EQ(m().Label1(172).text(), caption172) << "the fill keeps the stored word studies";
    // The words: ten new words, each on one day; seven studies a word.
    EXPECT_EQ(m().Label1(171).text(), QStringLiteral("10"));
    EXPECT_EQ(m().Label1(283).text(), QStringLiteral("10"));
    EXPECT_LE(number(200), number(286)) << "new words today among the words studied today";
    EXPECT_EQ(m().Label1(185).text(), QStringLiteral("7.3次"));
    EXPECT_EQ(m().Label1(186).text(), QStringLiteral("7.3次"));
    EXPECT_EQ(m().Label1(188).text(), StudyRules::clockText(qint64(s.StudyTime) / days));
    const qint64 today = number(198);
    const qint64 total = number(173);
    EXPECT_EQ(number(194), total / days);

    // "每日积分": the seven days of study, the days since without a run at 0, then today
    // with its points.
    QTest::mouseClick(m().form2().commandBar().button(26), Qt::LeftButton);
    Form23 *daily = s.form23();
    ASSERT_TRUE(daily);
    const QAbstractItemModel &list = *daily->Picture2->model();
    ASSERT_EQ(list.rowCount(), days);
    qint64 week = 0;
    for (int r = 0; r + 1 < list.rowCount(); ++r)
        week += list.index(r, 1).data().toString().toLongLong();
    EXPECT_EQ(list.index(list.rowCount() - 1, 1).data().toString(), QString::number(today));
    EXPECT_EQ(number(198), today) << "today's points stay as they were";
    // The total counts each word once where the days count its every study.
    EXPECT_EQ(total, week + today - (73 - 10));

    // "学习概况" again: every figure from the same records, the clocks one tick on.
    daily->close();
    m().form2().OpenWin(2).trigger();
    EXPECT_EQ(m().Label1(172).text(), caption172);
    EXPECT_EQ(m().Label1(171).text(), QStringLiteral("10"));
    EXPECT_EQ(m().Label1(185).text(), QStringLiteral("7.3次"));
    EXPECT_EQ(m().Label1(203).text(), StudyRules::clockText(qint64(s.TodayStudyTime)));
    EXPECT_EQ(m().Label1(66).text(), StudyRules::clockText(qint64(s.StudyTime)));
    EXPECT_EQ(m().Label1(188).text(), StudyRules::clockText(qint64(s.StudyTime) / days));
    StudyRules::PointCounts counts;
    counts.sentenceStudies = number(202);
    counts.words = number(199);
    counts.studySeconds = s.TodayStudyTime;
    counts.spokenSeconds = s.TodaySpokenTime;
    counts.spelledSentences = m().exercises().TodaySenCount;
    counts.spelledWords = m().exercises().TodayWordCount;
    EXPECT_EQ(number(198), StudyRules::points(counts));
    EXPECT_EQ(number(194), number(173) / days);
    EXPECT_GE(number(173), total) << "the points only grow";
}
