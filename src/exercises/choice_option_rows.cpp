// ChoiceOptionRows: option labels and marks of the choice panels.
#include "exercises/choice_option_rows.h"

#include "app/form1.h"
#include "exercises/choice_rules.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/box_caption.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_widgets.h"

#include <QLabel>
#include <QPixmap>

namespace ChoiceOptionRows {

namespace {

// Builds and lays out the controls of a multiple-choice panel: four option labels with their
// marks, and two rows of statistics with a progress bar. For a given area make must run first,
// because the later steps find its controls again by object name; placeRows then shuffles the
// rows, while setMark and highlight change how an option looks. The statistics figures are the
// main form's own labels, which placeStatistics moves into the box and fitStatistics lays out
// again after their texts change. Positions are given in twips and scaled by the DPI ratio before
// conversion.
int tw(Form1 &main, double twips)
{
    return main.tw(twips * main.DpiRatio);
}

} // namespace

// A second call for the same area would add controls with the same names, which at() could not
// tell apart. The heights set here are provisional: placeRows gives every row a new y and keeps
// only the x.
void make(Form1 &main, QWidget &area, const QString &labels, const QString &marks, const char *property,
          QObject *filter)
{
    const QFont chinese = main.lesson().panels().chineseFont();
    for (int k = 1; k <= 4; ++k) {
        auto *option = new QLabel(QString(QChar(u'a' + k - 1)), &area);
        option->setObjectName(QStringLiteral("%1(%2)").arg(labels).arg(k));
        option->setFont(chinese);
        auto *mark = new QLabel(&area);
        mark->setObjectName(QStringLiteral("%1(%2)").arg(marks).arg(k));
        mark->setAccessibleName(QStringLiteral("选项%1").arg(QChar(u'a' + k - 1)));
        for (QLabel *w : {option, mark}) {
            w->setCursor(Qt::PointingHandCursor);
            w->setProperty(property, k);
            // Without tracking, Qt sends move events only while a button is held, so the filter
            // would miss plain hovering.
            w->setMouseTracking(true);
            w->installEventFilter(filter);
        }
        option->move(tw(main, 780), tw(main, 30 + 400 * (k - 1)));
        option->adjustSize();
        setMark(*mark, false);
        mark->move(tw(main, 390), option->y());
    }
}

// Searches all descendants of the area for a name such as "Image4(2)". The name must exist, so k
// has to be 1 to 4 and the array made in this same area; the assertion checks this in debug builds
// only.
QLabel &at(QWidget &area, const QString &array, int k)
{
    QLabel *label = area.findChild<QLabel *>(QStringLiteral("%1(%2)").arg(array).arg(k));
    Q_ASSERT(label);
    return *label;
}

void setMark(QLabel &mark, bool chosen)
{
    // The file is read again at each call. Picture and sign can differ in size, hence the
    // adjustSize at the end, whose height placeRows relies on.
    const QPixmap pixmap(ProgramPath(chosen ? u"\\Bitmap\\option_1.bmp" : u"\\Bitmap\\option_0.bmp").path());
    if (pixmap.isNull()) {
        mark.setPixmap(QPixmap());
        mark.setText(chosen ? QStringLiteral("●") : QStringLiteral("○"));
    } else {
        mark.setPixmap(pixmap);
    }
    mark.adjustSize();
}

void placeRows(Form1 &main, QWidget &area, const QString &labels, const QString &marks, int firstTop, int markDrop)
{
    // Each entry is an option number and its index the row. Draw 3 gives {3, 4, 1, 2}: with
    // firstTop 30, option 3 stands at 30 twips, 4 at 430, the right option 1 at 830 and 2 at 1230.
    const std::array<int, 4> rows = ChoiceRules::rowOrder(ChoiceRules::drawRow());
    for (int row = 0; row < 4; ++row) {
        const int k = rows[std::size_t(row)];
        QLabel &option = at(area, labels, k);
        QLabel &mark = at(area, marks, k);
        option.move(option.x(), tw(main, firstTop + 400 * row));
        // Must come before the move below, which centres the mark by the height it has after this
        // call.
        setMark(mark, false);
        // The designed drop where a panel gives one; else the mark stands level with the
        // middle of its text, which the substitute fonts make taller than the mark.
        mark.move(mark.x(), markDrop != 0 ? option.y() + tw(main, markDrop)
                                          : option.y() + (option.height() - mark.height()) / 2);
    }
}

void highlight(QWidget &area, const QString &labels, int k)
{
    // Recolours all four labels, so the earlier highlight needs no remembering; k = 0 matches no
    // label and leaves them black.
    for (int j = 1; j <= 4; ++j)
        setForeColor(at(area, labels, j), j == k ? QColor(Qt::blue) : QColor(Qt::black));
}

void placeStatistics(Form1 &main, QWidget &box, const Statistics &row, int top)
{
    const QString item = QString::fromUtf16(row.item);
    // A heading at `left` on a row, the figure 60 twips after it.
    const auto headed = [&](const QString &heading, QWidget &figure, int left, int rowTop) {
        // The heading text is part of the object name, so a repeated call for the same box finds
        // and reuses its heading instead of stacking a second one on top.
        const QString name = QStringLiteral("ChoiceHeading(%1)").arg(heading);
        auto *label = box.findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
        if (!label) {
            label = boxCaption(heading, box);
            label->setObjectName(name);
            label->setAccessibleName(heading);
        }
        label->adjustSize();
        label->move(tw(main, left), tw(main, rowTop));
        label->show();
        // Takes the figure away from whatever panel held it before. Qt hides a widget when its
        // parent is set, so the show() below is needed even if it was visible.
        figure.setParent(&box);
        figure.move(label->x() + label->width() + tw(main, 60), label->y());
        figure.show();
        // A figure that is a label shrinks to its text; a plain widget passed as the track gets
        // its size further down.
        if (auto *text = qobject_cast<QLabel *>(&figure))
            text->adjustSize();
    };
    headed(QStringLiteral("已测") + item + u'：', main.Label1(row.answered), 0, top);
    headed(QStringLiteral("答对") + item + u'：', main.Label1(row.right), 1800, top);
    headed(QStringLiteral("正确率："), main.Label1(row.accuracy), 3600, top);
    QLabel &status = main.Label1(row.status);
    status.setParent(&box);
    status.move(tw(main, 5400), tw(main, top));
    status.adjustSize();
    status.show();

    const int second = top + 375;
    headed(QStringLiteral("测试进度："), *row.track, 0, second);
    QWidget &track = *row.track;
    // Parentheses have to be escaped in a style sheet selector: a name like Bar(2) becomes
    // Bar\(2\). Selecting by name also keeps the border off the fill, which is a child of the
    // track.
    const QString selector = QString(track.objectName()).replace(u'(', QStringLiteral("\\(")).replace(u')', QStringLiteral("\\)"));
    track.setStyleSheet(QStringLiteral("#%1 { border: 1px solid #7a93b8; }").arg(selector));
    track.setAttribute(Qt::WA_StyledBackground);
    track.resize(tw(main, 1080), tw(main, 135));
    // Centres the thin bar on the height of a text figure; headed() had put it at the top of the
    // row.
    track.move(track.x(), track.y() + (main.Label1(row.answered).height() - track.height()) / 2);
    QWidget &fill = *row.fill;
    setBackColor(fill, QColor(1, 76, 182));
    fill.setAutoFillBackground(true);
    // As a child of the track the fill is clipped to it, so moving it left by its own width hides
    // it completely.
    fill.setParent(&track);
    fill.resize(track.size());
    fill.show();
    QLabel &progress = main.Label1(row.progress);
    progress.setParent(&box);
    progress.move(track.x() + track.width() + tw(main, 120), main.Label1(row.answered).y() + tw(main, 375));
    progress.show();
    QLabel &pass = main.Label1(row.pass);
    pass.setParent(&box);
    pass.show();
    // The completion mark keeps whether it shows.
    const bool completeShown = !row.complete->isHidden();
    // Setting the parent hides the mark, which is why its state was read beforehand and is
    // restored below.
    row.complete->setParent(&box);
    if (auto *mark = qobject_cast<QLabel *>(row.complete)) {
        mark->setText(QStringLiteral("✔"));
        mark->adjustSize();
    }
    row.complete->setVisible(completeShown);
    // Gives the pass counter and the completion mark their places; so far they have only changed
    // parent.
    fitStatistics(main, row, 0);
}

void fitStatistics(Form1 &main, const Statistics &row, int total)
{
    // All widths must be up to date first, since the pass counter is placed by the progress
    // figure's right edge and the mark by the pass counter's.
    for (int n : {row.answered, row.right, row.accuracy, row.status, row.progress, row.pass})
        main.Label1(n).adjustSize();
    const QLabel &progress = main.Label1(row.progress);
    QLabel &pass = main.Label1(row.pass);
    pass.move(progress.x() + progress.width() + tw(main, row.passGap), progress.y());
    row.complete->move(pass.x() + pass.width() + tw(main, row.markGap),
                       pass.y() + (pass.height() - row.complete->height()) / 2);
    // The fill slides in from the left: its right edge at the answered share, out of
    // sight before the first answer.
    LessonCounters::Score score;
    // The count is read back from the label's text, so callers must write the new figure before
    // calling this.
    score.answered = NumberText::valInt(main.Label1(row.answered).text());
    score.total = total;
    int left = -row.fill->width();
    if (score.answered > 0)
        score.fillLeft(row.track->width(), row.fill->width(), &left);
    row.fill->move(left, 0);
}

} // namespace ChoiceOptionRows
