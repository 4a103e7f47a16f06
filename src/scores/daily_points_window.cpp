// Form23: the daily points window and the update of the daily points file.
#include "scores/daily_points_window.h"

#include "app/form1.h"
#include "app/startup_dates.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "scores/daily_points_file.h"
#include "scores/list_scroll_bar.h"
#include "scores/progress_window_rows.h"
#include "scores/scores.h"

#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr double RowPitch = 300;
constexpr double HeaderHeight = 330;
// Must match the rating's place in columns() and the column Form_Load fills with pictures, as the
// tip is shown for this column alone.
constexpr int RatingCol = 2;
const QString FileName = QStringLiteral("\\setting\\DateStudy.dat");

QList<ProgressRows::Column> columns()
{
    // The three widths add up to 6630, the design width Picture2 gets in the constructor; change
    // them together.
    return {{2160, 495, false, true}, {2190, 855, false, true}, {2280, 555, false, false}};
}

} // namespace

// Builds every control first, registers each with its design place in m_setup, and runs Form_Load
// last, because that fills Picture2 and works the scroll bar, which must both exist by then.
Form23::Form23(Form1 &main, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    m_frame.setUp(QStringLiteral("Form23"), QStringLiteral("每日积分"), QColor(0xE0, 0xE0, 0xE0));
    m_setup.setWindowDesign(7080, 9000, ToolWindowFrame::simSun());
    m_setup.setBackgroundFile(QStringLiteral("face08.jpg"));
    const QFont font = ToolWindowFrame::simSun();

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("每日积分"));
    QLabel *title = m_frame.makeTitle(QStringLiteral("每日积分"));
    ExitCommand = m_frame.makeExitCommand();
    QFrame *shape = m_frame.makeShape();
    Picture5 = new QWidget(this);
    Picture5->setAutoFillBackground(true);
    QPalette white = Picture5->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture5->setPalette(white);
    auto *header = new QWidget(Picture5);
    header->setAutoFillBackground(true);
    header->setPalette(white);
    Picture2 = new ProgressRows(m_setup, columns(), RowPitch, Picture5);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("每日积分"));

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 120, 135, 240, 240);
    m_setup.addControl(title, K::Label, 420, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 6420, 0, 645, 315);
    m_setup.addControl(shape, K::Other, 75, 525, 6915, 8400);
    // Lies 15 units inside the shape on all four sides: 75 + 15 = 90 on the left, and 6915 - 30 =
    // 6885 in width.
    m_setup.addControl(Picture5, K::Other, 90, 540, 6885, 8370);
    m_setup.addControl(Picture2, K::Other, 0, 0, 6630, 8370);
    m_setup.addControl(header, K::Other, 15, 0, 6600, 315);
    const struct {
        const char16_t *text;
        double left;
    } heads[] = {{u"日期", 690}, {u"学习积分", 2715}, {u"积分评级", 5070}};
    for (const auto &head : heads)
        m_setup.addControl(ToolWindowFrame::label(QString::fromUtf16(head.text), Qt::black, font, header), K::Label,
                           head.left, 60);
    // The header and Picture2 are siblings that both start at the top of Picture5, and Picture2
    // was made later and so stacks above. Without this the rows would cover the headings.
    header->raise();
    m_bar = new ListScrollBar(m_setup, *this, Picture5, Picture2,
                              {{6630, 0}, {6630, 8100}, {6630, 255}, {6615, 0}, {6630, 0}, {6630, 7590}, {9225, 7125}});
    // Called with a cell and an offset into it; columns other than the rating answer with an empty
    // text. The 30-unit margin is scaled by r before it is taken off, since ratingTip expects an
    // offset that starts at the picture's edge.
    Picture2->tipAt = [this](const QModelIndex &index, double offset) {
        if (index.column() != RatingCol)
            return QString();
        return DailyPoints::ratingTip(offset - 30 * m_setup.r(), m_setup.r());
    };
    connect(ExitCommand, &ImageButton::clicked, this, &Form23::ExitCommand_Click);
    Form_Load();
}

Form23::~Form23() = default;

QString Form23::updateFile(Form1 &main, bool silent, QString *problem)
{
    // Has to run before the label is read, because the points are taken from the label's text and
    // not from a stored number.
    main.scores().StudyFace();
    const QString points = main.Label1(198).text();
    const ResolvedPath path = ProgramPath(FileName).prepare();
    QString before;
    // Stays true for a file that does not exist, so a first run goes on to write a new one. An
    // existing file without a complete record, even an empty one, counts as unreadable and is left
    // untouched.
    bool readable = true;
    if (path.ok() && QFileInfo(path.path).isFile()) {
        before = FileIo::readText(path.path, &readable);
        readable = readable && DailyPoints::holdsRecord(before);
    }
    // Worked out even when the file is unreadable; the caller then gets a text with today's record
    // alone, which is shown but not written.
    const QString after = DailyPoints::update(readable ? before : QString(), main.CurrentTime, points);
    QString message;
    if (!readable) {
        // Kept as it is: what it holds may still be recovered by hand.
        message = QStringLiteral("每日积分文件无法读取：%1").arg(FileName);
    } else {
        // Starts with the path's own error, so the message has a cause when prepare() failed and
        // the write is never tried. Otherwise writeRtfText is handed the variable to fill.
        QString error = path.error;
        if (!path.ok() || !FileIo::writeRtfText(path.path, after, &error))
            message = QStringLiteral("每日积分文件无法保存：%1\n%2").arg(FileName, error);
    }
    // Set on success as well, to an empty text, and regardless of `silent`, so a silent caller can
    // still learn of a failure.
    if (problem)
        *problem = message;
    if (!message.isEmpty() && !silent)
        NoticeBox::open(&main, message, QMessageBox::Warning);
    return after;
}

void Form23::Form_Load()
{
    m_setup.scalingPhase();
    // Not silent, so a failed update is reported in a box over the main window. The rows come from
    // the returned text and not from a second reading, and so appear even when saving failed.
    const QString text = updateFile(main, false);
    QStandardItemModel &model = Picture2->rowModel();
    const QStringList records = DailyPoints::records(text);
    // The six pictures are read once for all rows.
    QHash<QString, QPixmap> pictures;
    model.setRowCount(int(records.size()));
    for (int n = 0; n < records.size(); ++n) {
        const DailyPoints::Record day = DailyPoints::parse(records.at(n));
        const QString picture = DailyPoints::ratingPicture(day.points);
        // Tests for the key and not for a usable picture, so one that fails to load is not tried
        // again for each row.
        if (!pictures.contains(picture))
            pictures.insert(picture, ImageButton::bitmap(picture));
        model.setItem(n, 0, new QStandardItem(day.date));
        model.setItem(n, 1, new QStandardItem(day.points));
        auto *rating = new QStandardItem;
        rating->setData(pictures.value(picture), Qt::DecorationRole);
        // The cell shows a picture and no text, so the file name is given as its accessible text.
        rating->setData(picture, Qt::AccessibleTextRole);
        model.setItem(n, 2, rating);
    }
    Picture2->finish(int(records.size()), HeaderHeight);
    m_bar->ShowListBar();
    // Rows stand in file order with the latest record last, so a list long enough for a bar is
    // scrolled to its end. Without a bar the list keeps its place and width and takes a new
    // height.
    if (m_bar->shown()) {
        m_bar->toEnd();
    } else {
        QRectF place = m_setup.twips(Picture2);
        place.setHeight(m_bar->V());
        m_setup.setTwips(Picture2, place);
    }
    m_setup.fontPhase();
}

void Form23::ExitCommand_Click()
{
    close();
}
