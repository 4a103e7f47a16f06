// Form29: the lesson statistics window.
#include "scores/statistics_window.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "lesson/lesson_view.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/twips.h"
#include "scores/statistics_book.h"
#include "scores/statistics_rules.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace {

const QColor Sheet(240, 247, 255);
const QColor SquareBorder(199, 199, 199);

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Buttons fill with their button colour unless told otherwise.
    widget->setBackgroundRole(QPalette::Window);
    // Without this a plain child widget would not paint the palette colour, and the cover Picture1
    // would let the rows beneath it show through.
    widget->setAutoFillBackground(true);
}

// The frequency rows (k 5 to 0) and the exam rows (k 7 to 0): caption index, caption, top.
struct Row { int caption; const char *text; double top; };
// The position in the array is k, the index shared by Label8 and Label11. The first number of each
// row is the separate index into Label6, which does not follow k.
constexpr Row FrequencyRows[6] = {
    {8, "其他：", 4290}, {7, "一星级：", 3960}, {6, "二星级：", 3645},
    {5, "三星级：", 3315}, {4, "四星级：", 2985}, {3, "五星级：", 2655},
};
// Here too the position is k, matching Label10 and Label12, so row 0 is 其他 at the bottom and row 7
// is 初中 at the top.
constexpr Row ExamRows[8] = {
    {16, "其他：", 7260}, {15, "GRE：", 6930}, {9, "托福：", 6600}, {10, "雅思：", 6285},
    {11, "六级：", 5955}, {12, "四级：", 5625}, {13, "高中：", 5310}, {14, "初中：", 4980},
};

} // namespace

StatisticsBar::StatisticsBar(QWidget *parent) : QWidget(parent) {}

void StatisticsBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour);
}

DifficultySquares::DifficultySquares(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("课文难度：1/10"));
}

void DifficultySquares::setFilled(int filled, const QColor &colour)
{
    m_filled = filled;
    m_colour = colour;
    setAccessibleName(QStringLiteral("课文难度：%1/10").arg(filled));
    // Only schedules the repaint; paintEvent later reads the two fields, so they must be set
    // before.
    update();
}

void DifficultySquares::paintEvent(QPaintEvent *)
{
    // Ten squares of 270 twips, one every 315, in the widget's 3105 twips.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Deriving the scale from the present width keeps the squares fitting at every resolution. The
    // tenth square ends at 9 * 315 + 270 = 3105, exactly the widget's right edge.
    const double unit = width() / 3105.0;
    for (int i = 0; i < 10; ++i) {
        // The half-pixel inset keeps the one-pixel outline inside the widget, where it would
        // otherwise be clipped at the edges.
        const QRectF square(i * 315 * unit + 0.5, 0.5, 270 * unit - 1, height() - 1.0);
        const bool on = i < m_filled;
        painter.setPen(on ? m_colour : SquareBorder);
        painter.setBrush(on ? m_colour : QColor(Qt::white));
        painter.drawRoundedRect(square, 3, 3);
    }
}

// Controls are created at design positions, then connected, then scaled, and the count itself is
// left to Timer1. `levels` is kept by reference, so the caller must keep it alive as long as the
// window.
Form29::Form29(Form1 &main, const StatisticsLevels &levels)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_levels(levels)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("课文统计"));
    // Closing destroys the window, so nobody may use a plain pointer to it after close().
    setAttribute(Qt::WA_DeleteOnClose);
    fillBackground(this, Sheet);
    m_setup.setWindowDesign(6420, 8445, ToolWindowFrame::simSun());
    m_setup.setBackgroundFile(QStringLiteral("face10.jpg"));
    using K = ToolControlKind;

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("课文统计"));
    m_setup.addControl(IconImage24, K::Image, 90, 135, 240, 240);
    Label1 = label(QStringLiteral("课文统计"), 390, 165, true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    ExitCommand = m_frame.makeExitCommand();
    m_setup.addControl(ExitCommand, K::ImageButton, 5775, 0, 645, 315);

    Option3 = new QRadioButton(QStringLiteral("本课"), this);
    Option4 = new QRadioButton(QStringLiteral("本册"), this);
    for (QRadioButton *option : {Option3, Option4}) {
        option->setAccessibleName(option->text());
        option->setFont(ToolWindowFrame::simSun());
        fillBackground(option, Sheet);
    }
    // Setting the option in code does not emit clicked, so this does not start a count; the end of
    // the constructor does.
    Option3->setChecked(true);
    m_setup.addControl(Option3, K::OptionButton, 195, 600, 1005, 255);
    m_setup.addControl(Option4, K::OptionButton, 1275, 600, 705, 255);
    Label16 = label(QStringLiteral("刷新"), 5880, 570);
    QFont underlined = Label16->font();
    underlined.setUnderline(true);
    Label16->setFont(underlined);
    QPalette navy = Label16->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label16->setPalette(navy);
    Label16->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so eventFilter turns the mouse release into Label16_Click.
    Label16->installEventFilter(this);
    Label16->hide();

    Label6[21] = label(QStringLiteral("综合统计："), 225, 960, true);
    Label6[0] = label(QStringLiteral("单词数量："), 225, 1305);
    Label5 = label(QStringLiteral("0"), 1215, 1305);
    Label6[1] = label(QStringLiteral("（重复）"), 1575, 1305);
    Label4 = label(QStringLiteral("0"), 2550, 1305);
    Label6[2] = label(QStringLiteral("（不重复）"), 2820, 1305);
    Label6[17] = label(QStringLiteral("句子数量："), 225, 1635);
    Label13 = label(QStringLiteral("0"), 1215, 1635);
    Label6[18] = label(QStringLiteral("每句单词数："), 1605, 1635);
    Label14 = label(QStringLiteral("0"), 2805, 1635);
    Label6[23] = label(QStringLiteral("朗读速度："), 225, 1965);
    Label17 = label(QStringLiteral("0"), 1215, 1965);
    Label6[24] = label(QStringLiteral("词"), 2070, 1965);
    Label6[25] = label(QStringLiteral("/"), 2475, 1965);
    Label6[26] = label(QStringLiteral("分"), 2910, 1965);
    Label18 = label(QStringLiteral("[]"), 3765, 1965);

    Label6[20] = label(QStringLiteral("单词频率："), 225, 2310, true);
    for (int k = 0; k < 6; ++k) {
        const Row &row = FrequencyRows[k];
        Label6[size_t(row.caption)] = label(QString::fromUtf8(row.text), 225, row.top);
        Label8[size_t(k)] = label(QStringLiteral("0"), 1215, row.top);
        Label11[size_t(k)] = new StatisticsBar(this);
        // The width given here is only a start; LabelWidth replaces it with the share and keeps
        // the left edge, top and height.
        m_setup.addControl(Label11[size_t(k)], K::Other, 1680, row.top - 15, 495, 210);
    }
    Label6[19] = label(QStringLiteral("单词级别："), 225, 4650, true);
    for (int k = 0; k < 8; ++k) {
        const Row &row = ExamRows[k];
        Label6[size_t(row.caption)] = label(QString::fromUtf8(row.text), 225, row.top);
        Label10[size_t(k)] = label(QStringLiteral("0"), 1185, row.top);
        Label12[size_t(k)] = new StatisticsBar(this);
        m_setup.addControl(Label12[size_t(k)], K::Other, 1665, row.top - 15, 855, 210);
    }

    Picture2 = new QWidget(this);
    fillBackground(Picture2, Sheet);
    m_setup.addControl(Picture2, K::Other, 225, 7620, 6105, 735);
    Label6[22] = new QLabel(QStringLiteral("课文难度："), Picture2);
    Label6[22]->setFont(ToolWindowFrame::simSun(true));
    // Positions of controls inside Picture2 are relative to Picture2, not to the window.
    m_setup.addControl(Label6[22], K::Label, 30, 0);
    Shape1 = new DifficultySquares(Picture2);
    m_setup.addControl(Shape1, K::Other, 0, 315, 3105, 270);
    Label15 = new QLabel(QStringLiteral("0"), Picture2);
    m_setup.addControl(Label15, K::Label, 3330, 345);
    // Never shown to the user, but still needed: ShapeWidth reads the difficulty score back from
    // this label's text.
    Label15->hide();

    Picture1 = new QWidget(this);
    fillBackground(Picture1, Sheet);
    // The cover starts above the option buttons and "刷新" and spans them too, so they cannot be
    // clicked with the mouse while a count is pending.
    m_setup.addControl(Picture1, K::Other, 90, 570, 6300, 8445 - 570 - 30);
    Label2 = new QLabel(QStringLiteral("正在进行课文统计，请稍候..."), Picture1);
    Label2->setFont(ToolWindowFrame::simSun());
    m_setup.addControl(Label2, K::Label, 90, 15);

    // Runs after all labels exist, including those inside Picture1 and Picture2. Value labels get
    // a new accessible name with each new text in setFigures and LessonSpeed.
    for (QLabel *text : findChildren<QLabel *>())
        if (!text->text().isEmpty())
            text->setAccessibleName(text->text());

    connect(ExitCommand, &ImageButton::clicked, this, &Form29::ExitCommand_Click);
    connect(Option3, &QRadioButton::clicked, this, &Form29::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &Form29::Option4_Click);
    connect(&Timer1, &VbTimer::Timer, this, &Form29::Timer1_Timer);

    // The load: the lesson is counted once the window is up.
    m_setup.scalingPhase();
    Picture1->show();
    Picture1->raise();
    Label13->setText(QString::number(qMax(0, main.SenCountLabel)));
    Label13->adjustSize();
    // The sentence count goes into m_shown as well as the label, because a reset keeps this figure
    // from m_shown and would otherwise bring back "0".
    m_shown.values[StatisticsFigures::Sentences] = Label13->text();
    m_setup.fontPhase();
    // The lesson count takes LastBook, while the whole-book count in BookWord takes CurrentBook.
    // Both are copied into members so that the later timer pass works on a fixed text and book.
    StatText = main.lesson().LessonData;
    StatBook = main.LastBook;
    // The pass waits for the timer so that control returns to the event loop first and the window
    // and its cover can be painted.
    Timer1.setEnabled(true);
}

Form29::~Form29() = default;

// Serves captions placed directly on the window. Those inside Picture1 and Picture2 are built by
// hand because they need another parent.
QLabel *Form29::label(const QString &text, double left, double top, bool bold)
{
    auto *caption = new QLabel(text, this);
    caption->setFont(ToolWindowFrame::simSun(bold));
    m_setup.addControl(caption, ToolControlKind::Label, left, top);
    return caption;
}

bool Form29::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the casts, which are valid only for mouse events. Releasing
    // outside the label does nothing, so a press can be cancelled by dragging away.
    if (watched == Label16 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && Label16->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        Label16_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form29::startLesson()
{
    psw();
    StatText = main.lesson().LessonData;
    StatBook = main.LastBook;
    // Drops a request to replace the book's cache left by an earlier "本册" whose pass has not run
    // yet.
    m_replaceCache = false;
    Picture1->show();
    Picture1->raise();
    Timer1.setEnabled(true);
}

void Form29::Option3_Click()
{
    Label16->hide();
    startLesson();
}

void Form29::Option4_Click()
{
    const QString &book = main.CurrentBook;
    // Set before the cache is looked at, so "刷新" is also offered when the figures come straight
    // from the cache.
    Label16->setVisible(BookKinds::isNotebook(book) || book.startsWith(u"[自建]"));
    m_replaceCache = false;
    // A whole cache is shown at once without a pass. A damaged one sets m_replaceCache so that the
    // pass overwrites it; a missing one needs no flag, since the pass writes whenever no file
    // exists.
    if (StatisticsBook::cacheExists(book)) {
        if (const auto cached = StatisticsBook::readCache(book)) {
            showCache(*cached);
            return;
        }
        // A cache that is not whole: the book is counted and the cache written anew.
        m_replaceCache = true;
    }
    BookWord();
}

void Form29::Label16_Click()
{
    // Deleting the file is what makes the pass write a new one: Timer1_Timer then finds no cache,
    // so the flag can stay false.
    StatisticsBook::removeCache(main.CurrentBook);
    m_replaceCache = false;
    BookWord();
}

void Form29::ExitCommand_Click()
{
    close();
}

void Form29::BookWord()
{
    Picture1->show();
    Picture1->raise();
    psw();
    // StatBook is set first because join reads it, and the pass later saves the cache under it
    // even if the main window has moved to another book.
    StatBook = main.CurrentBook;
    StatText = StatisticsBook::join(StatBook, main.lesson().BookLessonCountLabel);
    Timer1.setEnabled(true);
}

void Form29::psw()
{
    // The reset gives shares of "0", not "0%", so LabelWidth shrinks the bars to nothing without
    // hiding them.
    setFigures(StatisticsFigures::reset(m_shown));
    for (StatisticsBar *bar : Label11)
        bar->show();
    for (StatisticsBar *bar : Label12)
        bar->show();
}

void Form29::showCache(const StatisticsFigures &figures)
{
    // The reset comes first because it shows every bar again. LabelWidth only ever hides bars, so
    // one hidden by an earlier "0%" would stay hidden under the new figures.
    psw();
    setFigures(figures);
}

void Form29::Timer1_Timer()
{
    Picture1->show();
    // Runs in the window's own thread, so the window does not respond until the count is done.
    // m_shown supplies the captions for figures that cannot be computed.
    const StatisticsFigures figures = StatisticsPass::run(StatText, m_levels, m_shown, StatBook);
    // The bars are made visible before setFigures, which then hides those whose share is "0%".
    for (StatisticsBar *bar : Label11)
        bar->show();
    for (StatisticsBar *bar : Label12)
        bar->show();
    // The figures are set and placed while the cover is still up, so the rows are not seen half
    // updated.
    setFigures(figures);
    Picture1->hide();
    QString error;
    // The order of the tests matters, because writeCache does its work inside the condition. It
    // runs only for "本册" and only when the cache is missing or marked for replacement; a whole
    // cache is left alone.
    if (Option4->isChecked() && (m_replaceCache || !StatisticsBook::cacheExists(StatBook))
        && !StatisticsBook::writeCache(StatBook, figures, &error))
        // The figures stay on screen; the next "本册" counts the book again.
        NoticeBox::open(this, QStringLiteral("无法保存“Book\\%1\\Book.txt”：%2").arg(StatBook, error), QMessageBox::Warning);
    // Cleared after every pass, even when writing failed, so the request cannot carry over to the
    // next book.
    m_replaceCache = false;
}

void Form29::setFigures(const StatisticsFigures &figures)
{
    using F = StatisticsFigures;
    // Stored as the base for the next reset and pass, which take their kept figures from here.
    m_shown = figures;
    const auto set = [](QLabel *label, const QString &text) {
        label->setText(text);
        label->setAccessibleName(text);
        // The label must fit its new text at once, because flow places the neighbour by this
        // label's actual width.
        label->adjustSize();
    };
    set(Label5, figures.values[F::Words]);
    set(Label4, figures.values[F::Distinct]);
    set(Label13, figures.values[F::Sentences]);
    set(Label14, figures.values[F::PerSentence]);
    for (int k = 0; k < 6; ++k)
        set(Label8[size_t(k)], figures.frequencyShare(k));
    for (int k = 0; k < 8; ++k)
        set(Label10[size_t(k)], figures.examShare(k));
    set(Label15, figures.values[F::Difficulty]);
    set(Label17, figures.values[F::Speed]);
    // Everything from here on reads the labels rather than `figures`, so it has to follow the
    // calls that set their texts.
    placeRows();
    LabelWidth(Label8.data(), Label11.data(), 6);
    LabelWidth(Label10.data(), Label12.data(), 8);
    ShapeWidth();
    LessonSpeed();
}

void Form29::flow(QWidget *after, QWidget *placed, double gap)
{
    const QRectF before = m_setup.twips(after);
    QRectF place = m_setup.twips(placed);
    // Only the left edge moves. The width is measured in pixels because it depends on the text,
    // then turned into twips; the gap is a design value and is scaled by r().
    place.moveLeft(before.left() + Twips::fromPixels(after->width(), m_setup.dpi()) + gap * m_setup.r());
    m_setup.setTwips(placed, place);
}

void Form29::placeRows()
{
    // The order from left to right is required: each label is placed from the position its left
    // neighbour has just received. The second row starts afresh at Label13.
    flow(Label5, Label6[1], 120);
    flow(Label6[1], Label4, 137);
    flow(Label4, Label6[2], 120);
    flow(Label13, Label6[18], 180);
    flow(Label6[18], Label14, 60);
}

void Form29::LabelWidth(QLabel *const *values, StatisticsBar *const *bars, int count)
{
    // A full bar is 3000 twips at every resolution; "0%" hides the bar, the reset's "0" not.
    for (int k = count - 1; k >= 0; --k) {
        StatisticsBar *bar = bars[k];
        const QRectF place = m_setup.twips(bar);
        // "28%" gives 28 / 100 * 3000 = 840 twips.
        const double width = NumberText::val(values[k]->text()) / 100 * 3000;
        bar->setGeometry(m_setup.pixels(place.left()), m_setup.pixels(place.top()),
                         qMax(0, m_setup.pixels(width)), m_setup.pixels(place.height()));
        // The five-star bar holds the colour for all the others, and ShapeWidth uses it for the
        // squares too, so changing that one field recolours the whole window at the next update.
        bar->colour = Label11[5]->colour;
        bar->setAccessibleName(values[k]->text());
        if (values[k]->text() == u"0%")
            bar->hide();
    }
}

void Form29::ShapeWidth()
{
    Shape1->setFilled(StatisticsRules::filledSquares(NumberText::val(Label15->text())), Label11[5]->colour);
}

void Form29::LessonSpeed()
{
    // Label17 has changed width with the new speed, so the captions after it are moved one by one
    // from left to right.
    flow(Label17, Label6[24], 60);
    flow(Label6[24], Label6[25], 30);
    flow(Label6[25], Label6[26], 30);
    // The class is read from the speed caption, so a speed of "0" also shows "[慢速]".
    Label18->setText(StatisticsRules::speedClass(NumberText::val(Label17->text())));
    Label18->setAccessibleName(Label18->text());
    Label18->adjustSize();
    // Comes last because it needs the final place of Label6[26], set by the chain above.
    flow(Label6[26], Label18, 60);
}
