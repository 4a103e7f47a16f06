// Form3: the lesson study progress window.
#include "scores/progress_window.h"

#include "app/form1.h"
#include "data/book_list.h"
#include "data/lesson_progress.h"
#include "data/record_fields.h"
#include "data/study_list_record.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "scores/list_scroll_bar.h"
#include "scores/progress_window_rows.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

constexpr double RowPitch = 330;
constexpr double HeaderHeight = 300;
// The column numbers follow the order of columns(); change both together.
constexpr int TitleCol = 0, BarCol = 1, LevelCol = 2, AverageCol = 3;

QList<ProgressRows::Column> columns()
{
    // The widths add up to 11460, the design width given to Picture2 and to the header: 3615 +
    // 5385 + 1245 + 1215.
    return {{3615, 255, false, false}, {5385, 0, false, false}, {1245, 0, false, false}, {1215, 0, false, false}};
}

} // namespace

// Builds and registers the fixed controls only. The rows are filled by Timer1_Timer, which
// Form_Load starts at the end, when every control it touches exists.
Form3::Form3(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    m_frame.setUp(QStringLiteral("Form3"), QStringLiteral("课文学习进度"), QColor(0xE0, 0xE0, 0xE0));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    const QFont font = ToolWindowFrame::simSun();

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("课文学习进度"));
    QLabel *title = m_frame.makeTitle(QStringLiteral("课文学习进度"));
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
    // The list is a child of Picture5, which clips it; scrolling moves the whole list up inside
    // that viewport.
    Picture2 = new ProgressRows(m_setup, columns(), RowPitch, Picture5);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("课文学习进度"));
    Picture1 = ToolWindowFrame::label(QStringLiteral("正在读取课程列表，请稍候..."), QColor(0x40, 0x40, 0x40), font, this);
    Picture1->setAutoFillBackground(true);
    QPalette notice = Picture1->palette();
    notice.setColor(QPalette::Window, QColor(0xF0, 0xF7, 0xFF));
    Picture1->setPalette(notice);
    Picture1->setAttribute(Qt::WA_TranslucentBackground, false);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 135, 240, 240);
    m_setup.addControl(title, K::Label, 405, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 11340, 0, 645, 315);
    m_setup.addControl(shape, K::Other, 90, 523, 11775, 8340);
    m_setup.addControl(Picture5, K::Other, 105, 538, 11745, 8310);
    m_setup.addControl(Picture2, K::Other, 0, 0, 11460, 8310);
    // The header belongs to the viewport and not to the list, so it stays in place while the list
    // scrolls. It is raised below so that the rows pass underneath it.
    m_setup.addControl(header, K::Other, 0, 0, 11460, 270);
    const struct {
        const char16_t *text;
        double left;
    } heads[] = {{u"课程名称", 960}, {u"学习进度", 5600}, {u"每句学习次数", 9250}};
    for (const auto &head : heads)
        m_setup.addControl(ToolWindowFrame::label(QString::fromUtf16(head.text), QColor(0x26, 0x26, 0x26), font, header),
                           K::Label, head.left, 30);
    m_setup.addControl(Picture1, K::Label, 90, 523, 11820, 8415);
    header->raise();
    // The places follow the order of ListScrollLayout: up, down, thumb, track, idle strip, idle
    // foot, key box. Created after the header was raised, the bar's parts lie above it.
    m_bar = new ListScrollBar(m_setup, *this, Picture5, Picture2,
                              {{11505, 0}, {11490, 8060}, {11505, 255}, {11475, 15}, {11475, 0}, {11475, 7530}, {7425, 10140}});
    Picture2->tipAt = [this](const QModelIndex &index, double offset) {
        // The pictures' zones are counted from 30 twips inside the column, so that margin is taken
        // off first. At a ratio of 1 an offset of 300 becomes 270, which is the second zone, "2次".
        return index.column() == LevelCol ? levelTip(offset - 30 * m_setup.r(), m_setup.r()) : QString();
    };
    connect(Picture2, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == LevelCol)
            Image1_MouseUp(index.row());
    });
    connect(ExitCommand, &ImageButton::clicked, this, &Form3::ExitCommand_Click);
    Form_Load();
}

Form3::~Form3() = default;

void Form3::Form_Load()
{
    m_setup.scalingPhase();
    // The notice covers the list until the rows are in. The short timer lets control return to the
    // event loop first, so the window can appear with the notice before the reading starts.
    Picture1->raise();
    QTimer::singleShot(10, this, &Form3::Timer1_Timer);
}

QString Form3::levelPicture(double a)
{
    if (a == 0)
        return QStringLiteral("l0.jpg");
    static const struct {
        double from;
        const char *picture;
    } levels[] = {{10, "l5.jpg"}, {5, "l4.jpg"}, {3, "l3.jpg"}, {2, "l2.jpg"}, {1, "l1.jpg"}};
    // The thresholds run downwards, so the first match is the highest one reached: 4.9 gives
    // l3.jpg and 5 gives l4.jpg. An average between 0 and 1 matches none and returns an empty
    // name, which the caller replaces with l0.jpg.
    for (const auto &level : levels)
        if (a >= level.from)
            return QString::fromLatin1(level.picture);
    return {};
}

QString Form3::levelTip(double offset, double r)
{
    static const char *const counts[] = {"1", "2", "3", "5", "10次及以上"};
    int zone = 0;
    // Each zone is 240 twips wide, scaled by `r`. At a ratio of 1 an offset of 500 passes 240 and
    // 480 but not 720, so it is zone 2, "3次". Offsets left of the first zone count as zone 0 and
    // those beyond the last as zone 4.
    while (zone < 4 && offset >= 240 * r * (zone + 1))
        ++zone;
    const QString count = QString::fromUtf8(counts[zone]);
    // The last text already contains its "次", so none is added for zone 4.
    return QStringLiteral("平均每句学习") + count + (zone < 4 ? QStringLiteral("次") : QString());
}

void Form3::Timer1_Timer()
{
    // The rows are built once per window; a further call changes nothing.
    if (m_built)
        return;
    m_built = true;
    // The lesson's figures go into the main window's list, the one every window shares.
    StudyList &list = main.StudyListText;
    const QString book = main.StudyListBook;
    // The open lesson's figures are entered only when the shown list belongs to the book last
    // used; for another book the list is displayed as it stands.
    if (book == main.LastBook && !book.isEmpty()) {
        applyProgress(list, main.Label1(13).text(), LessonProgress::of(main.BasicLabel));
        QString error;
        // A list that may not be written still shows the new figures, without a save or a message.
        // A failed save only warns, and the rows are filled all the same.
        if (main.StudyListWritable && !list.saveForBook(book, &error))
            NoticeBox::open(this, QStringLiteral("无法保存“setting\\studylist\\%1.dat”：%2").arg(book, error),
                            QMessageBox::Warning);
    }

    const QStringList titles = BookList::titles(BookList::read(book));
    // The book's titles and the stored records can differ in number, and the longer one decides.
    // With 10 titles and 12 records the last two rows take their titles from the records.
    const int rows = int(qMax<qsizetype>(titles.size(), list.count()));
    QStandardItemModel &model = Picture2->rowModel();
    model.setRowCount(rows);
    // Each level picture is loaded once and shared by the rows that need it.
    QHash<QString, QPixmap> pictures;
    for (int k = 0; k < rows; ++k) {
        const QString record = list.record(k);
        const QString title = k < titles.size() ? titles.at(k) : RecordFields::field(record, StudyListRecord::Title);
        const double percent = NumberText::val(RecordFields::field(record, StudyListRecord::Percent));
        const double average = NumberText::val(RecordFields::field(record, StudyListRecord::Average));
        auto *titleItem = new QStandardItem(title);
        titleItem->setToolTip(title);
        // `k` counts from 0 and LessonIndex from 1. The book is compared too, because the same
        // number in another book is a different lesson.
        if (k + 1 == main.LessonIndex && book == main.CurrentBook)
            titleItem->setData(true, ProgressRows::MarkerRole);
        model.setItem(k, TitleCol, titleItem);
        auto *bar = new QStandardItem;
        // Whole percents only: under 1 % shows no bar.
        bar->setData(percent, ProgressRows::BarRole);
        // The conversion cuts the fraction off: 45.7 is read out as "45%".
        bar->setData(QStringLiteral("%1%").arg(qint64(percent)), Qt::AccessibleTextRole);
        model.setItem(k, BarCol, bar);
        const QString picture = levelPicture(average).isEmpty() ? QStringLiteral("l0.jpg") : levelPicture(average);
        if (!pictures.contains(picture))
            pictures.insert(picture, ImageButton::bitmap(picture));
        auto *level = new QStandardItem;
        level->setData(pictures.value(picture), Qt::DecorationRole);
        level->setData(picture, Qt::AccessibleTextRole);
        model.setItem(k, LevelCol, level);
        // Image1_MouseUp reads this text back for its message, so it has to stay the bare number.
        model.setItem(k, AverageCol, new QStandardItem(NumberText::str(average)));
    }
    Picture2->finish(rows, HeaderHeight);
    Picture1->hide();
    // Comes after the rows are finished, because the choice between bar and idle strip depends on
    // the list's height.
    m_bar->ShowListBar();
    const int current = main.LessonIndex - 1;
    // Brings the current lesson into view. A LessonIndex of 0 or one past the last row is skipped,
    // and so is a list that fits.
    if (current >= 0 && current < rows && m_bar->shown()) {
        // The top of the following row is the foot of the current one.
        const double bottom = Picture2->rowTop(current + 1);
        if (bottom > m_bar->V()) {
            // Moves the row's foot 150 scaled twips above the viewport's foot, but not past the
            // list's end. At a ratio of 1, with a foot of 9000 and a viewport of 8310, the top
            // would be -840; a list 9100 high allows only -790, and the larger value wins.
            m_bar->setT(qMax(m_bar->V() - m_bar->H(), -(bottom - m_bar->V() + 150 * m_setup.r())));
            // setT moves the list alone, so the thumb has to be placed after it.
            m_bar->PlaceListThumb();
        }
    }
    m_setup.fontPhase();
}

void Form3::ExitCommand_Click()
{
    close();
}

void Form3::Image1_MouseUp(int row)
{
    const QString average = Picture2->rowModel().data(Picture2->rowModel().index(row, AverageCol)).toString();
    NoticeBox::open(this, QStringLiteral("平均每句学习") + average + QStringLiteral("次"));
}
