// LessonOpener: the dictation score strip Picture7(27) that the two scored dictations share:
// its rows of captions and counters, its progress bar, and what it shows of the lesson's
// stored scores.
#include "lesson/lesson_opener.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/box_caption.h"
#include "platform/caption_fit.h"
#include "platform/drawn_icons.h"
#include "window/window_chrome.h"

#include <QLabel>
#include <QPalette>

#include <cmath>

namespace {

// Design places inside the strip, twips. The sentence score stands on the first row (the
// badge "（完成）" follows it there), the lesson's progress on the second.
constexpr int StripWidth = 5600;
constexpr int RowHeight = 330;
constexpr int AverageLeft = 2000;
constexpr int TrackLeft = 3600;
constexpr int TrackWidth = 1500;
constexpr int TrackHeight = 150;
constexpr int IconSide = 240;

// The strip's left from the sentence panel's (also WindowChrome::SetPassCountPos): 45
// twips inside the panel's frame, whose line stands 45 twips in (the design's 60 put the
// first caption on the line). Between a
// row's items whose design places are too close for their text, a gap of 120 twips.
constexpr int StripLeft = 90;
constexpr int Gap = 120;

const QColor TrackColor(222, 226, 232);
const QColor BarColor(46, 160, 67);

QLabel *caption(QWidget &strip, const char *text, int left, int top)
{
    QLabel *label = boxCaption(QString::fromUtf8(text), strip);
    label->setAccessibleName(label->text());
    label->move(left, top);
    label->adjustSize();
    CaptionFit::follow(*label);
    return label;
}

void fill(QWidget &widget, const QColor &color)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

void setTextColour(QWidget &widget, const QColor &color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

// The first row's items after the sentence score and its badge, at their design places
// or, where the text needs more room than the design left, one gap after what precedes
// them: the widest score "100" and its badge, then the average caption and its "100".
// The score-table icon follows the track, and the strip widens to hold it.
void placeFirstRow(Form1 &main, QLabel &table)
{
    StudyPanels &p = main.lesson().panels();
    QWidget &strip = main.Picture7(27);
    auto *averageCaption = strip.findChild<QLabel *>(QStringLiteral("AverageCaption"), Qt::FindDirectChildrenOnly);
    QWidget *track = p.ProgressPicture;
    if (!averageCaption || !track || !p.ScoreLabel || !p.DoneBadge)
        return;
    const auto widest = [](const QLabel &label) {
        return std::max(label.width(), label.fontMetrics().horizontalAdvance(QStringLiteral("100")));
    };
    const QLabel &score = *p.ScoreLabel;
    const int scoreEnd = score.x() + widest(score) + p.px(60) + p.DoneBadge->width();
    averageCaption->move(std::max(p.px(AverageLeft), scoreEnd + p.px(Gap)), 0);
    QLabel &average = main.Label1(316);
    average.move(averageCaption->x() + averageCaption->width(), average.y());
    track->move(std::max(p.px(TrackLeft), average.x() + widest(average) + p.px(Gap)), track->y());
    QLabel &again = main.Label1(297);
    again.move(track->x(), again.y());
    table.move(track->x() + track->width() + p.px(120), table.y());
    strip.resize(std::max(strip.width(), table.x() + table.width()), strip.height());
}

} // namespace

void LessonOpener::makeScoreStrip()
{
    StudyPanels &p = main.lesson().panels();
    // The strip is the main window's own: it stands over whichever scored dictation shows.
    QWidget &strip = main.Picture7(27);
    strip.setParent(&main);
    strip.hide();
    strip.setGeometry(p.SenModePicture->x() + p.px(StripLeft), p.SenModePicture->y() + p.px(3000), p.px(StripWidth),
                      p.px(2 * RowHeight));
    strip.setAccessibleName(QStringLiteral("听写成绩"));

    // First row: "本句得分：" with the sentence's stored score and its badge, "每句平均：".
    const QLabel *scoreCaption = caption(strip, "本句得分：", 0, 0);
    QLabel &score = main.Label1(305);
    score.setParent(&strip);
    score.move(scoreCaption->width(), 0);
    score.show();
    p.ScoreLabel = &score;
    QWidget &badge = main.Picture7(35);
    badge.setParent(&strip);
    auto *done = new QLabel(QStringLiteral("（完成）"), &badge);
    // Coloured by its palette: a style sheet of its own would give it the application's
    // unscaled font instead of the window's.
    setTextColour(*done, QColor(0x1a, 0x7f, 0x37));
    done->adjustSize();
    badge.resize(done->size());
    badge.setAccessibleName(done->text());
    badge.setCursor(Qt::PointingHandCursor);
    badge.hide();
    p.DoneBadge = &badge;
    QLabel *averageCaption = caption(strip, "每句平均：", p.px(AverageLeft), 0);
    averageCaption->setObjectName(QStringLiteral("AverageCaption"));
    QLabel &average = main.Label1(316);
    average.setParent(&strip);
    average.move(averageCaption->x() + averageCaption->width(), 0);
    average.show();
    CaptionFit::follow(average);

    // The progress track with the bar that slides in from its left, and the score-table
    // icon right of it.
    auto *track = new QWidget(&strip);
    track->setObjectName(QStringLiteral("ProgressPicture"));
    track->setGeometry(p.px(TrackLeft), (p.px(RowHeight) - p.px(TrackHeight)) / 2, p.px(TrackWidth), p.px(TrackHeight));
    fill(*track, TrackColor);
    auto *bar = new QWidget(track);
    bar->setObjectName(QStringLiteral("WidthPicture"));
    bar->setGeometry(-track->width(), 0, track->width(), track->height());
    fill(*bar, BarColor);
    p.ProgressPicture = track;
    p.WidthPicture = bar;
    QLabel &table = IconImage(26);
    table.setParent(&strip);
    table.setPixmap(DrawnIcons::magnifier(p.px(IconSide)));
    table.resize(p.px(IconSide), p.px(IconSide));
    table.move(track->x() + track->width() + p.px(120), (p.px(RowHeight) - table.height()) / 2);
    table.setToolTip(QStringLiteral("查看成绩"));
    table.setAccessibleName(table.toolTip());
    table.show();

    // Second row: "完成句子：" with the scored share, the pass counter, and once every
    // sentence is scored the tick and "再次测试".
    const int second = p.px(RowHeight);
    const QLabel *progressCaption = caption(strip, "完成句子：", 0, second);
    QLabel &progress = main.Label1(27);
    progress.setParent(&strip);
    progress.move(progressCaption->width(), second);
    progress.show();
    CaptionFit::follow(progress);
    QLabel &pass = main.Label1(296);
    pass.setParent(&strip);
    if (pass.text().isEmpty())
        pass.setText(QStringLiteral("[第 遍]"));
    pass.move(pass.x(), second);
    pass.setCursor(Qt::PointingHandCursor);
    pass.show();
    QLabel &finished = IconImage(36);
    finished.setParent(&strip);
    finished.setPixmap(DrawnIcons::tick(p.px(IconSide)));
    finished.resize(p.px(IconSide), p.px(IconSide));
    finished.move(finished.x(), second);
    finished.setAccessibleName(QStringLiteral("本课听写已完成"));
    finished.hide();
    QLabel &again = main.Label1(297);
    again.setParent(&strip);
    if (again.text().isEmpty())
        again.setText(QStringLiteral("再次测试"));
    again.setAccessibleName(again.text()); // drawn as a link (LinkLabels)
    again.move(p.px(TrackLeft), second);
    again.hide();
    CaptionFit::follow(again);
    placeFirstRow(main, table);
}

void LessonOpener::dictationStrip()
{
    QLabel &progress = main.Label1(27);
    progress.setText(QStringLiteral("%1 / %2").arg(WriteCountLabel).arg(main.SenCountLabel));
    progress.adjustSize();
    const bool complete = WriteCountLabel == main.SenCountLabel;
    IconImage(36).setVisible(complete);
    main.Label1(297).setVisible(complete);
    main.Label1(316).adjustSize();
    QLabel &pass = main.Label1(296);
    pass.adjustSize();
    CaptionFit::follow(pass);
    main.chrome().SetPassCountPos();

    // The bar's right edge stands at the scored share of the track.
    StudyPanels &p = main.lesson().panels();
    if (p.ProgressPicture && p.WidthPicture) {
        const int track = p.ProgressPicture->width();
        const int share = main.SenCountLabel > 0
                              ? int(std::lround(double(track) * WriteCountLabel / main.SenCountLabel))
                              : 0;
        p.WidthPicture->move(share - p.WidthPicture->width(), 0);
    }
    // The fonts the window chose since the strip was made may need more room on its
    // first row.
    placeFirstRow(main, IconImage(26));
}
