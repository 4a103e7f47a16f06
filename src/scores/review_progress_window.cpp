// Form33: the review progress window.
#include "scores/review_progress_window.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/review_schedule.h"
#include "data/study_list_record.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "scores/list_scroll_bar.h"
#include "scores/progress_window_rows.h"

#include <QKeyEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPixmap>

namespace {

// Columns of a row, twips: the title, then seven review cells of 450 each.
constexpr double TitleColumn = 3465;
constexpr double CellWidth = 450;
constexpr double RowPitch = 285;
constexpr int TitleCol = 0;
// Follows the title (0) and the review cells (1 to 7), so it has to move if the number of reviews
// changes.
constexpr int RateCol = 8;

// The order must match the items ListLoad appends to each row: title, reviews, rate.
QList<ProgressRows::Column> columns()
{
    QList<ProgressRows::Column> c{{TitleColumn, 270, false, true}};
    for (int k = 1; k <= ReviewSchedule::ReviewCount; ++k)
        c.append({CellWidth, 0, true, true, QColor(64, 64, 64)});
    c.append({0, 0, false, false}); // the lesson's rate text, never shown
    return c;
}

} // namespace

Form33::Form33(Form1 &main, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    m_frame.setUp(QStringLiteral("Form33"), QStringLiteral("复习进度"), QColor(224, 224, 224));
    m_setup.setWindowDesign(7080, 9000, ToolWindowFrame::simSun());
    m_setup.setBackgroundFile(QStringLiteral("face08.jpg"));
    const QFont font = ToolWindowFrame::simSun();

    QLabel *title = m_frame.makeTitle(QStringLiteral("复习进度"));
    ExitCommand = m_frame.makeExitCommand();
    QFrame *shape = m_frame.makeShape();
    Picture5 = new QWidget(this);
    Picture5->setAutoFillBackground(true);
    QPalette white = Picture5->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture5->setPalette(white);
    auto *header = new QWidget(Picture5);
    header->setAutoFillBackground(true);
    QPalette grey = header->palette();
    grey.setColor(QPalette::Window, QColor(245, 245, 245));
    header->setPalette(grey);
    QLabel *studied = ToolWindowFrame::label(QStringLiteral("已学课程"), Qt::black, font, header);
    QLabel *reviews = ToolWindowFrame::label(QStringLiteral("复习情况（第1-7次）"), Qt::black, font, header);
    Picture2 = new ProgressRows(m_setup, columns(), RowPitch, Picture5);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("复习进度"));
    QLabel *legend = ToolWindowFrame::label(QStringLiteral("□:待复习，√:已复习，×:未复习"), Qt::black, font, this);
    Label4_1 = ToolWindowFrame::label(QStringLiteral("复习完成率："), Qt::black, font, this);
    Label12 = ToolWindowFrame::label(QStringLiteral("0"), Qt::black, font, this);
    Label12->setObjectName(QStringLiteral("Label12"));
    IconImage2 = ToolWindowFrame::label(QStringLiteral("?"), QColor(0x33, 0x66, 0xCC), ToolWindowFrame::simSun(true), this);
    IconImage2->setAccessibleName(QStringLiteral("帮助"));
    IconImage2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter picks up the mouse release.
    IconImage2->installEventFilter(this);

    using K = ToolControlKind;
    m_setup.addControl(title, K::Label, 420, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 6420, 0, 645, 315);
    m_setup.addControl(shape, K::Other, 105, 555, 6825, 8010);
    m_setup.addControl(Picture5, K::Other, 120, 570, 6795, 7980);
    // The height is only a start value; finish() replaces it with that of all rows.
    m_setup.addControl(Picture2, K::Other, 0, 0, 6525, 7980);
    m_setup.addControl(header, K::Other, 0, 0, 6525, 300);
    m_setup.addControl(studied, K::Label, 900, 45);
    m_setup.addControl(reviews, K::Label, 3900, 45);
    m_setup.addControl(legend, K::Label, 150, 8640);
    m_setup.addControl(Label4_1, K::Label, 4800, 8640);
    m_setup.addControl(Label12, K::Label, 6000, 8640);
    m_setup.addControl(IconImage2, K::Image, 6720, 8610, 240, 240);
    // The list was created after the header in the same parent and would cover it; raised, the
    // header stays in place while the rows scroll beneath.
    header->raise();
    m_bar = new ListScrollBar(m_setup, *this, Picture5, Picture2,
                              {{6538, 0}, {6538, 7740}, {6538, 255}, {6525, 0}, {6525, 0}, {6525, 7230}, {7260, 10140}});
    // The tip of a review cell names its review (columns 1 to 7).
    Picture2->tipAt = [](const QModelIndex &index, double) { return ReviewSchedule::reviewTip(index.column()); };
    connect(ExitCommand, &ImageButton::clicked, this, &Form33::ExitCommand_Click);
    connect(&Timer2, &VbTimer::Timer, this, &Form33::Timer2_Timer);
    // Loading fills Picture2, Label12 and m_bar, so it has to wait until all of them exist.
    Form_Load();
    // The window opens centred on its owner, the lesson review window.
    if (owner)
        move(owner->geometry().center() - rect().center());
    // Started after the centring, because Timer2_Timer shifts the window relative to where it then
    // stands.
    Timer2.setEnabled(true);
}

Form33::~Form33() = default;

void Form33::Form_Load()
{
    // ListLoad sizes the rows and places the scroll thumb with the scale from m_setup, so the
    // scaling phase goes first.
    m_setup.scalingPhase();
    ListLoad();
    m_setup.fontPhase();
}

// Meant to run once per window: rows are appended without emptying the model, and m_markedRow is
// not reset.
void Form33::ListLoad()
{
    using namespace ReviewSchedule;
    StudyList &list = main.StudyListText;
    QStandardItemModel &model = Picture2->rowModel();
    const QString current = main.Label1(13).text();
    int rateSum = 0;
    int rows = 0;
    for (int i = 0; i < list.count(); ++i) {
        const QString before = list.record(i);
        const QString first = RecordFields::field(before, StudyListRecord::FirstStudy);
        // Lessons without a first study date get no row, so list index and row number drift apart:
        // if record 1 of 0 to 2 is skipped, record 2 becomes row 1. Hence the separate count in
        // rows.
        if (first.isEmpty())
            continue;
        // A date that is no date is listed as it stands; it takes no part in the schedule.
        const std::optional<int> d = dayDifference(first, main.CurrentTime);
        const QString record = markReviewsMissed(before, main.CurrentTime);
        if (record != before)
            list.setRecord(i, record);
        // Without a valid date the cells are built with −1 days and no rate is computed.
        const QList<Cell> row = cells(RecordFields::field(record, StudyListRecord::ReviewMarks), d.value_or(-1));
        const std::optional<int> lessonRate = d ? rate(row, *d) : std::nullopt;
        const QString title = RecordFields::field(record, StudyListRecord::Title);
        auto *titleItem = new QStandardItem(title);
        titleItem->setToolTip(title);
        QList<QStandardItem *> items{titleItem};
        // Columns count the reviews from 1, the cells in row from 0.
        for (int k = 1; k <= ReviewCount; ++k) {
            items << new QStandardItem(cellSymbol(row.at(k - 1)));
        }
        items << new QStandardItem(lessonRate ? QStringLiteral("%1%").arg(*lessonRate) : QStringLiteral("0"));
        model.appendRow(items);
        // Only the first lesson with the current title is marked; a later duplicate finds
        // m_markedRow already set.
        if (m_markedRow < 0 && title == current) {
            m_markedRow = rows;
            titleItem->setData(true, ProgressRows::MarkerRole);
        }
        // A lesson without a rate adds 0 but still counts as a row: 100, 50 and none give 150 / 3
        // = 50%.
        rateSum += lessonRate.value_or(0);
        ++rows;
    }
    // Saved at every opening, before anything shows.
    QString error;
    // A failed save only brings up the warning; the rows are still shown, with the missed reviews
    // kept in the list in memory.
    if (main.StudyListWritable && !main.StudyListBook.isEmpty() && !list.saveForBook(main.StudyListBook, &error))
        NoticeBox::open(this, QStringLiteral("无法保存“setting\\studylist\\%1.dat”：%2").arg(main.StudyListBook, error),
                        QMessageBox::Warning);
    // The band of 330 twips leaves the first row 30 below the header, which is 300 high.
    Picture2->finish(rows, 330);
    // Has to follow finish(), which attaches the model; before that the view has no column 8 to
    // hide.
    Picture2->setColumnHidden(RateCol, true);
    if (rows > 0) {
        // Whole-number division drops the fraction, so 200 over 3 rows shows 66%. With no rows the
        // label keeps its "0" and nothing is divided by zero.
        Label12->setText(QStringLiteral("%1%").arg(rateSum / rows));
        Label12->setAccessibleName(Label12->text());
    }
    Label12->adjustSize();
    m_bar->ShowListBar();
    // The current lesson's row in view, 45 twips above the viewport's foot.
    if (m_markedRow >= 0) {
        // The top of the following row is the foot of the marked one, with the band above the rows
        // included.
        const double bottom = Picture2->rowTop(m_markedRow + 1);
        if (bottom > m_bar->V() && m_bar->shown()) {
            // The qMax keeps the value from falling below V() − H(). At scale 1 with V() 7980 and
            // H() 10000, a bottom of 9000 gives −1065, while 10000 would give −2065 and is held at
            // −2020.
            m_bar->setT(qMax(m_bar->V() - m_bar->H(), -(bottom - m_bar->V() + 45 * m_setup.r())));
            m_bar->PlaceListThumb();
        }
    }
}

void Form33::Timer2_Timer()
{
    move(x(), y() - m_setup.pixels(180 * m_setup.r()));
}

void Form33::ExitCommand_Click()
{
    close();
}

void Form33::keyPressEvent(QKeyEvent *event)
{
    // Space also hands the focus to form2, which ExitCommand_Click does not do; other keys take
    // the default path.
    if (event->key() == Qt::Key_Space) {
        close();
        main.form2().SetFoc();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form33::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button released on the icon opens the explanation, and returning true keeps the
    // event from the label itself.
    if (watched == IconImage2 && event->type() == QEvent::MouseButtonRelease) {
        NoticeBox::open(this, QStringLiteral("从课程第一次学习截至目前为止，需要复习的课程总数与实际复习课程总数的百分比，比值越高则记忆效果越佳。"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
