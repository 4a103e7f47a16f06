// The study overview "学习概况" (Picture7(46)): its grid of counters, the averages, ratios,
// times and points that StudyFace derives, and the three star rows StudyStar draws.
#include "scores/scores.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "platform/twips.h"
#include "playback/playback.h"
#include "scores/study_rules.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using StudyRules::StarRow;

namespace {

// A label of the grid: its Label1 index, its place in its frame (twips) and its design
// caption (value labels show "0").
struct GridLabel
{
    int index;
    int left;
    int top;
    const char *caption;
};

struct FrameDesign
{
    const char *title;
    QRect twips; // in the panel
    std::initializer_list<GridLabel> labels;
};

const FrameDesign Frames[] = {
    {"句子统计", {120, 615, 4635, 2040}, {
        {197, 1357, 225, "今天"}, {196, 2310, 225, "平均每天"}, {195, 3695, 225, "合计"},
        {280, 315, 510, "学习句子："}, {282, 1470, 525, "0"}, {281, 2655, 525, "0"}, {279, 3840, 525, "0"},
        {177, 315, 885, "新学句子："}, {201, 1470, 900, "0"}, {191, 2655, 900, "0"}, {167, 3840, 900, "0"},
        {178, 315, 1245, "学习次数："}, {202, 1470, 1260, "0"}, {190, 2655, 1260, "0"}, {164, 3840, 1260, "0"},
        {179, 315, 1620, "每句学习："}, {205, 1470, 1635, "0"}, {187, 2655, 1635, "0"}, {176, 3840, 1635, "0"},
    }},
    {"单词统计", {4845, 615, 4515, 2040}, {
        {289, 1455, 225, "今天"}, {288, 2280, 225, "平均每天"}, {287, 3495, 225, "合计"},
        {284, 345, 510, "学习单词："}, {286, 1530, 510, "0"}, {285, 2535, 510, "0"}, {283, 3600, 510, "0"},
        {182, 345, 885, "新学单词："}, {200, 1530, 885, "0"}, {192, 2535, 885, "0"}, {171, 3600, 885, "0"},
        {183, 345, 1245, "学习次数："}, {199, 1530, 1245, "0"}, {193, 2535, 1245, "0"}, {172, 3600, 1245, "0"},
        {175, 345, 1620, "每词学习："}, {206, 1530, 1620, "0"}, {186, 2535, 1620, "0"}, {185, 3600, 1620, "0"},
    }},
    {"其它统计", {120, 2760, 4635, 2040}, {
        {292, 1365, 225, "今天"}, {291, 2370, 225, "平均每天"}, {290, 3705, 225, "合计"},
        {215, 315, 510, "拼写句子："}, {218, 1470, 525, "0"}, {217, 2655, 525, "0"}, {216, 3840, 525, "0"},
        {211, 315, 885, "拼写单词："}, {212, 1470, 900, "0"}, {213, 2655, 900, "0"}, {214, 3840, 900, "0"},
        {180, 315, 1245, "朗读时间："}, {204, 1320, 1260, "0"}, {189, 2505, 1260, "0"}, {145, 3690, 1260, "0"},
        {181, 315, 1620, "学习时间："}, {203, 1320, 1635, "0"}, {188, 2505, 1635, "0"}, {66, 3690, 1635, "0"},
    }},
    {"积分评级", {4860, 2775, 4500, 2025}, {
        {222, 405, 480, "今日积分："}, {198, 3465, 465, "0"},
        {223, 420, 915, "每日平均："}, {194, 3465, 870, "0"},
        {224, 420, 1350, "积分合计："}, {173, 3465, 1320, "0"},
    }},
};

// The star rows: first IconImage index, left of star 1 and top, in the points frame.
struct StarDesign
{
    StarRow row;
    int points; // Label1 index of the row's points
    int firstImage;
    int left;
    int top;
};
// In the order StudyStar draws them.
constexpr StarDesign StarRows[] = {
    {StarRow::DailyAverage, 194, 39, 1455, 825},
    {StarRow::Today, 198, 44, 1470, 405},
    {StarRow::Total, 173, 49, 1470, 1260},
};

// In the points frame (twips): the icon beside the daily-average points, which the fill
// moves along the figure, and the see-through hotspot over the three point figures. Both
// open "每日积分".
constexpr QRectF PointsIcon{3900, 840, 240, 240};
constexpr QRectF PointsHotspot{3420, 360, 1020, 1185};
constexpr int IconGap = 60;

// The icon's picture: a small calendar page with a rising bar chart, blue on white.
QPixmap pointsIconPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 16.0;
    const QColor blue(0x2f, 0x6d, 0xb5);
    painter.setPen(QPen(blue, unit));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5 * unit, 2.5 * unit, 13 * unit, 12 * unit), 1.5 * unit, 1.5 * unit);
    painter.fillRect(QRectF(1.5 * unit, 2.5 * unit, 13 * unit, 3 * unit), blue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0x8c, 0x1e));
    const double bars[] = {3, 5, 7};
    for (int k = 0; k < 3; ++k)
        painter.drawRect(QRectF((3.5 + 3.5 * k) * unit, (13.5 - bars[k]) * unit, 2.5 * unit, bars[k] * unit));
    return picture;
}

} // namespace

void Scores::buildStudyOverview()
{
    QWidget &panel = m_main.Picture7(46);
    if (panel.property("overviewBuilt").toBool())
        return;
    panel.setProperty("overviewBuilt", true);
    const auto place = [this](const QRectF &twips) { return m_main.tw(Twips::times(twips, m_main.DpiRatio)); };
    panel.resize(place(QRectF(0, 0, 9480, 5295)).size());

    const QList<QGroupBox *> boxes = panel.findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    for (const FrameDesign &design : Frames) {
        const QString title = QString::fromUtf8(design.title);
        QGroupBox *frame = nullptr;
        for (QGroupBox *box : boxes)
            if (box->title() == title)
                frame = box;
        if (!frame)
            frame = new QGroupBox(title, &panel);
        frame->setGeometry(place(design.twips));
        for (const GridLabel &cell : design.labels) {
            QLabel &label = m_main.Label1(cell.index);
            label.setParent(frame);
            // A counter's caption is kept; an empty one takes the design caption.
            if (label.text().isEmpty())
                label.setText(QString::fromUtf8(cell.caption));
            label.setAccessibleName(label.text());
            label.move(place(QRectF(cell.left, cell.top, 0, 0)).topLeft());
            label.adjustSize();
            label.show();
        }
        if (title == u"积分评级") {
            for (const StarDesign &stars : StarRows) {
                for (int k = 1; k <= 5; ++k) {
                    QLabel &star = m_main.lesson().opener().IconImage(stars.firstImage + k - 1);
                    star.setParent(frame);
                    star.setGeometry(place(QRectF(stars.left + 375 * (k - 1), stars.top, 300, 285)));
                    // Named by its threshold; the points tip Picture7(21) shows it on hover,
                    // so no tooltip of the toolkit stands over the rows as well.
                    star.setAccessibleName(StudyRules::starTip(stars.row, k));
                    star.show();
                }
            }
            QLabel &icon = m_main.lesson().opener().IconImage(25);
            icon.setParent(frame);
            icon.setGeometry(place(PointsIcon));
            icon.setPixmap(pointsIconPicture(icon.width()));
            icon.setToolTip(QStringLiteral("每日积分"));
            icon.setAccessibleName(icon.toolTip());
            icon.show();
            QLabel &hotspot = m_main.Label1(184);
            hotspot.setParent(frame);
            hotspot.clear();
            hotspot.setGeometry(place(PointsHotspot));
            hotspot.setCursor(Qt::PointingHandCursor);
            hotspot.setToolTip(QStringLiteral("每日积分"));
            hotspot.setAccessibleName(hotspot.toolTip());
            // Over the figures, so a click on any of them opens the window; the icon on top.
            hotspot.show();
            hotspot.raise();
            icon.raise();
        }
    }
}

void Scores::StudyFace()
{
    buildStudyOverview();
    Form1 &m = m_main;
    const auto number = [&m](int index) { return NumberText::val(m.Label1(index).text()); };
    const auto write = [&m](int index, const QString &text) {
        QLabel &label = m.Label1(index);
        label.setText(text);
        label.setAccessibleName(text);
        label.adjustSize();
    };
    const auto average = [&](int target, double value) {
        if (const auto a = StudyRules::average(value, StudyDate))
            write(target, QString::number(*a));
    };
    Exercises &ex = m.exercises();

    // One tick of each clock; the speaking clock only while the lesson voice plays.
    mbw();
    if (m.Timer25(21).enabled())
        mbl();
    write(214, NumberText::str(ex.WriteWordCount));
    write(216, NumberText::str(ex.WriteSenCount));
    average(213, number(214));
    average(217, number(216));
    write(212, NumberText::str(ex.TodayWordCount));
    write(218, NumberText::str(ex.TodaySenCount));
    m.Timer25(20).setEnabled(false);
    m.Timer25(21).setEnabled(false);

    QWidget &panel = m.Picture7(46);
    int left = m.width() / 2 - panel.width() / 2 + m.tw(760 * m.DpiRatio);
    if (QWidget *study = m.lesson().panels().SenModePicture; study && left < study->x())
        left = study->x();
    panel.move(left, m.height() / 2 - panel.height() / 2);

    const QString sentenceRatio = StudyRules::ratioText(number(164), number(167));
    const QString wordRatio = m.Label1(172).text() == u"0" ? QStringLiteral("0次")
                                                          : StudyRules::ratioText(number(172), number(171));
    StudyRules::PointCounts total;
    total.sentenceStudies = number(164);
    total.words = number(171);
    total.studySeconds = StudyTime;
    total.spokenSeconds = SpokenTime;
    total.spelledSentences = ex.WriteSenCount;
    total.spelledWords = ex.WriteWordCount;
    write(173, QString::number(StudyRules::points(total)));
    write(176, sentenceRatio);
    write(185, wordRatio);
    average(191, number(167));
    average(281, number(279));
    average(285, number(283));
    average(190, number(164));
    write(187, m.Label1(176).text());
    average(192, number(171));
    average(193, number(172));
    write(186, m.Label1(185).text());
    if (const auto spoken = StudyRules::average(SpokenTime, StudyDate))
        write(189, StudyRules::clockText(*spoken));
    if (const auto study = StudyRules::average(StudyTime, StudyDate))
        write(188, StudyRules::clockText(*study));
    average(194, number(173));
    if (number(282) > 0)
        write(205, StudyRules::ratioText(number(202), number(282)));
    write(206, number(286) > 0 && m.Label1(199).text() != u"0" ? StudyRules::ratioText(number(199), number(286))
                                                               : QStringLiteral("0次"));
    StudyRules::PointCounts today;
    today.sentenceStudies = number(202);
    today.words = number(199);
    today.studySeconds = TodayStudyTime;
    today.spokenSeconds = TodaySpokenTime;
    today.spelledSentences = ex.TodaySenCount;
    today.spelledWords = ex.TodayWordCount;
    write(198, QString::number(StudyRules::points(today)));

    if (StudyDate == 1) {
        // On the first day today, the average and the total agree.
        static constexpr std::pair<int, int> FirstDay[] = {
            {198, 173}, {194, 173}, {203, 66}, {188, 66}, {204, 145}, {189, 145}, {199, 172},
            {193, 172}, {200, 171}, {192, 171}, {202, 164}, {190, 164}, {201, 167}, {191, 167},
            {187, 205}, {176, 205}, {201, 282}, {191, 281}, {167, 279}, {192, 285}, {171, 283},
        };
        for (const auto &[target, source] : FirstDay)
            write(target, m.Label1(source).text());
    } else {
        // Any other day count, 0 when today lies before the first study day.
        for (int column : {196, 288, 291})
            write(column, QString::number(StudyDate) + QStringLiteral("天平均"));
    }
    // The icon follows the daily-average figure, which has just taken its new width.
    const QLabel &daily = m.Label1(194);
    QLabel &icon = m.lesson().opener().IconImage(25);
    icon.move(daily.x() + daily.width() + m.tw(IconGap * m.DpiRatio), icon.y());
    StudyStar();
    m.playback().VoicePause();
}

void Scores::StudyStar()
{
    for (const StarDesign &stars : StarRows) {
        const auto lit = StudyRules::litStars(stars.row, m_main.Label1(stars.points).text());
        if (!lit)
            continue;
        // Each picture is read again, so a replaced file shows at the next fill; a missing
        // one ends the refresh where it is.
        for (int k = 1; k <= 5; ++k) {
            const QPixmap picture = ImageButton::bitmap(k <= *lit ? QStringLiteral("Star_1.jpg") : QStringLiteral("Star_0.jpg"));
            if (picture.isNull())
                return;
            QLabel &star = m_main.lesson().opener().IconImage(stars.firstImage + k - 1);
            star.setPixmap(picture);
            star.setProperty("lit", k <= *lit);
        }
    }
}
