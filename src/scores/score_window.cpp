// ScoreWindow: the single-exercise and exam score windows.
#include "scores/score_window.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "library/tool_window_frame.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "scores/score_bar_delegate.h"
#include "scores/score_table_model.h"
#include "words/form4.h"

#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The subjects of the exercise window by tab index: study mode, history field, title and
// explanation.
struct Subject
{
    int mode;
    int field;
    const char16_t *title;
    const char16_t *explanation;
};
// Row order is the tab index that tabOfSubject returns and subjectOfTab takes, and TabCaptions
// follows the same order. Moving a row means changing all of them together.
constexpr Subject Subjects[] = {
    {10, 6, u"排序练习成绩", u"列表中的分数为该课排序完成后句子平均正确率"},
    {6, 11, u"词义选择成绩", u"列表中的分数为该课词义选择正确率"},
    {9, 8, u"单词填空成绩", u"列表中的分数为该课生词拼写正确率"},
    {4, 7, u"听写测试成绩", u"列表中的分数为该课听写完成后句子平均得分"},
    {8, 13, u"听译练习成绩", u"列表中的分数为该课听译练习正确率"},
};
// The tabs from left to right on the screen, by tab index.
constexpr int TabsOnScreen[] = {1, 2, 4, 0, 3};
// Indexed by tab index, not by place on the screen: the first tab on screen is TabsOnScreen[0] =
// 1, so it reads "词义选择".
constexpr const char16_t *TabCaptions[] = {u"排序练习", u"词义选择", u"句子填空", u"听写测试", u"听译练习"};

constexpr int ExamField = 14;
const QString ExamExplanation = u"列表中的分数为该课全部科目考试完成后的平均得分"_s;
// applyMode picks an entry by int(mode), so there must be one for each display mode, in the order
// of the ScoreDisplay::Mode values.
const QString ExamModeExplanations[] = {
    u"列表中的分数为本册每课和每次的考试得分"_s,
    u"列表中的分数为本册每课最近一次的考试得分"_s,
    u"列表中的分数为当前课每次考试得分"_s,
};

// Design values in twips at 96 dots per inch.
constexpr int WindowWidth = 7080;
constexpr int TitleBand = 420;
constexpr int ListLeft = 120;
constexpr int ListWidth = 6795;
constexpr int ListHeight = 7980;
// In twips. setColumns adds 315 to either title width; with five attempt columns the list takes
// 3100 + 315 + 5 * 630 = 6565 of ListWidth's 6795.
constexpr int TitleColumn = 3100;
constexpr int TitleColumnBars = 2600;
constexpr int AttemptColumn = 630;
// The title icon's left, the bottom line's icon and explanation lefts, and the icons' side.
constexpr int TitleIconLeft = 90;
constexpr int HintIconLeft = 105;
constexpr int ExplanationLeft = 435;
constexpr int ExplanationWidth = 5490;
constexpr int IconSide = 240;

const QColor Background(224, 224, 224);

} // namespace

// The main window is the parent and must outlive this one, as its reference is kept. build() has
// to run before selectTab and ListLoad, which use the controls it makes, and SubjectMode must be
// settled before ListLoad picks the field to show.
ScoreWindow::ScoreWindow(Form1 &main, Kind kind)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint), main(main), m_kind(kind)
{
    // Closing destroys the window. Scores holds it in a QPointer, which then turns null, so the
    // next opening builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = kind == Kind::Exam ? u"考试成绩"_s : u"单项测试成绩"_s;
    setObjectName(kind == Kind::Exam ? u"Form35"_s : u"Form25"_s);
    setWindowTitle(title);
    setAccessibleName(title);
    const QString face = ProgramFolder::path(kind == Kind::Exam ? u"\\Bitmap\\face08.jpg" : u"\\Bitmap\\face11.jpg");
    // When the picture cannot be loaded m_face stays null, and paintEvent draws plain colours
    // instead.
    if (QPixmap picture(face); !picture.isNull())
        m_face = new QPixmap(picture);
    build();
    // The subject of the study mode; a mode outside the five shows the ordering.
    if (kind == Kind::Exercises) {
        // Mode 11 is kept as it is, since it has the dictation tab. A mode such as 7 falls to tab
        // 0 without being 10 and is replaced by 10.
        SubjectMode = int(main.ModeIndex);
        if (tabOfSubject(SubjectMode) == 0 && SubjectMode != 10)
            SubjectMode = 10;
        selectTab(tabOfSubject(SubjectMode));
    }
    ListLoad();
    // For the exercises ListLoad has already applied the mode through LessonStudyList. The exam
    // needs its own call, made after ListLoad because that resets the explanation line which the
    // mode may replace.
    if (kind == Kind::Exam)
        applyStoredMode();
    // The list takes the keyboard, so the arrow keys scroll it at once.
    QTimer::singleShot(100, this, [this] { table->setFocus(); });
}

ScoreWindow::~ScoreWindow()
{
    // The pixmap is no QObject and has no parent to delete it, unlike the controls. It may be null
    // here.
    delete m_face;
}

// Scales a design length by the screen's ratio before the main window converts it: at a DpiRatio
// of 1.25 the width 7080 is passed on as 8850.
int ScoreWindow::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

QFont ScoreWindow::designFont(const QString &family, bool bold) const
{
    return FontPoints::font(family, 9, main.DpiRatio, bold);
}

// 0 stands both for the ordering and for any unknown mode, so a caller that must tell them apart
// also compares with 10, as the constructor does.
int ScoreWindow::tabOfSubject(int subject)
{
    switch (subject) {
    case 6: return 1;
    case 9: return 2;
    case 4: case 11: return 3;
    case 8: return 4;
    default: return 0;
    }
}

// Not a full inverse of tabOfSubject: 11 gives tab 3, and tab 3 gives back 4. Both read field 7,
// so the scores shown are the same.
int ScoreWindow::subjectOfTab(int tab)
{
    return tab >= 0 && tab < 5 ? Subjects[tab].mode : 10;
}

// The exam ignores SubjectMode, which stays 0 there. For an exercise, mode 9 gives tab 2 and so
// field 8.
int ScoreWindow::subjectField() const
{
    if (m_kind == Kind::Exam)
        return ExamField;
    return Subjects[tabOfSubject(SubjectMode)].field;
}

// Runs once, from the constructor, after the window title is set, because the icon and Label10
// take their text from it. In the exam window Image3 and Label1 stay null, so code that uses them
// must check the kind or the pointer first.
void ScoreWindow::build()
{
    const bool exam = m_kind == Kind::Exam;
    resize(px(WindowWidth), px(exam ? 9000 : 9225));
    const QString yahei = u"微软雅黑"_s;
    const QString song = u"新宋体"_s;
    const QString uiFont = main.WinOrder == 1 ? yahei : song;

    IconImage24 = ToolWindowFrame::titleIcon(this, windowTitle());
    IconImage24->setGeometry(px(TitleIconLeft), px(exam ? 135 : 120), px(IconSide), px(IconSide));

    Label10 = new QLabel(windowTitle(), this);
    Label10->setObjectName(u"Label10"_s);
    Label10->setStyleSheet(u"color: white; font-weight: bold;"_s);
    Label10->setFont(designFont(uiFont, true));
    Label10->move(px(exam ? 400 : 360), px(exam ? 150 : 135) - px(60));
    Label10->adjustSize();

    // The tool windows' close button; the window drags itself, so no frame of theirs.
    ExitCommand = ToolWindowFrame::makeExitCommand(*this);
    // 6435 + 645 = 7080, so the button ends flush with the window's right edge.
    ExitCommand->setGeometry(px(6435), 0, px(645), px(315));
    connect(ExitCommand, &ImageButton::clicked, this, &QWidget::close);

    // The exercise list starts lower to leave room for the tabs. It ends at 830 + 7980 = 8810,
    // above the bottom line at 8910; the exam list ends at 8550, above 8670.
    const int listTop = exam ? 570 : 830;
    if (!exam) {
        Image3 = new QTabBar(this);
        Image3->setObjectName(u"Image3"_s);
        Image3->setAccessibleName(u"科目"_s);
        Image3->setExpanding(false);
        Image3->setDrawBase(false);
        // A tab's position in the bar therefore differs from its tab index, and both handlers
        // below translate it through TabsOnScreen.
        for (int tab : TabsOnScreen)
            Image3->addTab(QString::fromUtf16(TabCaptions[tab]));
        Image3->setFont(designFont(uiFont));
        // The tab pictures of the program folder when it has them.
        const QString unselected = ProgramFolder::path(u"\\Bitmap\\o.bmp");
        const QString selected = ProgramFolder::path(u"\\Bitmap\\t.bmp");
        // Both pictures are needed, otherwise the tabs keep their ordinary look. The first arg
        // call fills %1 and %2 together, the later ones %3 and %4. Five tabs of 945 take 4725 of
        // the bar's 4800 twips.
        if (QFileInfo::exists(unselected) && QFileInfo::exists(selected))
            Image3->setStyleSheet(u"QTabBar::tab { border-image: url(\"%1\"); width: %3px; height: %4px; margin-right: -1px; }"
                                  u"QTabBar::tab:selected { border-image: url(\"%2\"); }"_s
                                      .arg(unselected, selected)
                                      .arg(px(945))
                                      .arg(px(300)));
        Image3->setGeometry(px(105), px(510), px(4800), px(320));
        // A click reloads even the tab already chosen; the keys change the tab too.
        connect(Image3, &QTabBar::tabBarClicked, this, [this](int position) {
            // Qt reports position -1 for a click on the bar beside the tabs.
            if (position >= 0 && position < 5)
                Image3_Click(TabsOnScreen[position]);
        });
        connect(Image3, &QTabBar::currentChanged, this, [this](int position) {
            // m_selecting silences the change that selectTab itself makes. The comparison with
            // SubjectMode drops a change to the subject already shown, so the list is not loaded
            // twice.
            if (!m_selecting && position >= 0 && position < 5 && tabOfSubject(SubjectMode) != TabsOnScreen[position])
                Image3_Click(TabsOnScreen[position]);
        });
        Label1 = new QLabel(QString::fromUtf16(u"单词排序成绩"), this);
        Label1->setObjectName(u"Label1"_s);
        Label1->hide();
    }

    // Pages are chosen by number in the Command methods: 0 is the table and 1 the panel of bars,
    // so the order of the two addWidget calls matters.
    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(px(ListLeft), px(listTop), px(ListWidth), px(ListHeight));

    // A view does not own its model, so the window is made the parent. The same holds for the
    // delegates, whose parents are their views.
    model = new ScoreTableModel(main.StudyListText, exam ? u"次"_s : u"遍"_s, this);
    table = new QTableView;
    table->setObjectName(u"Picture2"_s);
    table->setAccessibleName(exam ? u"考试成绩列表"_s : u"成绩列表"_s);
    table->setModel(model);
    m_tableDelegate = new ScoreBarDelegate(ScoreTableModel::Latest, table);
    table->setItemDelegate(m_tableDelegate);
    table->setFont(designFont(song));
    table->horizontalHeader()->setFont(designFont(uiFont));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(px(285));
    table->horizontalHeader()->setHighlightSections(false);
    // Qt stretches the last visible column, so the spare width is filled whichever columns
    // setColumns leaves shown.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    table->setStyleSheet(u"QTableView { background: white; gridline-color: #e6e6e6; selection-background-color: #dcebfb;"
                         u" selection-color: black; }"
                         u"QHeaderView::section { background: #f5f5f5; color: #202020; border: none;"
                         u" border-right: 1px solid #e6e6e6; border-bottom: 1px solid #e6e6e6; }"_s);
    m_pages->addWidget(table);

    auto *panel = new QWidget;
    // The style sheet below selects the panel by this name; renaming it would lose the white
    // background and the border.
    panel->setObjectName(u"Picture6"_s);
    panel->setStyleSheet(u"#Picture6 { background: white; border: 1px solid #c0c0c0; }"_s);
    Label4_8 = new QLabel(panel);
    Label4_8->setObjectName(u"Label4(8)"_s);
    Label4_8->setFont(designFont(uiFont));
    Label4_8->setAlignment(Qt::AlignCenter);
    Label4_8->setGeometry(0, px(45), px(ListWidth), px(270));
    barModel = new AttemptBarsModel(this);
    bars = new QTableView(panel);
    bars->setObjectName(u"Label12"_s);
    bars->setModel(barModel);
    m_barDelegate = new ScoreBarDelegate(AttemptBarsModel::Score, bars);
    bars->setItemDelegate(m_barDelegate);
    bars->setFont(designFont(song));
    bars->verticalHeader()->hide();
    bars->verticalHeader()->setDefaultSectionSize(px(262));
    bars->horizontalHeader()->setStretchLastSection(true);
    // Widths can be set only once the model has given the header its columns, so this comes after
    // setModel.
    bars->setColumnWidth(AttemptBarsModel::Number, px(800));
    bars->setSelectionMode(QAbstractItemView::NoSelection);
    bars->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bars->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bars->setShowGrid(false);
    // Copies the lesson table's style, which must therefore be set before this point.
    bars->setStyleSheet(table->styleSheet());
    bars->setGeometry(0, px(330), px(ListWidth), px(ListHeight) - px(330));
    m_pages->addWidget(panel);

    const int bottom = exam ? 8670 : 8910;
    Image1 = ToolWindowFrame::hintIcon(this);
    Image1->setGeometry(px(HintIconLeft), px(bottom), px(IconSide), px(IconSide));
    Label8 = new QLabel(QString::fromUtf16(u"按空格关闭"), this);
    Label8->setObjectName(u"Label8"_s);
    Label8->setFont(designFont(uiFont));
    Label8->setGeometry(px(ExplanationLeft), px(bottom + 30), px(ExplanationWidth), px(240));

    Label15 = new QLabel(ScoreDisplay::linkCaption(ScoreDisplay::List), this);
    Label15->setObjectName(u"Label15"_s);
    Label15->setAccessibleName(u"显示模式"_s);
    Label15->setStyleSheet(u"color: #000080; text-decoration: underline;"_s);
    Label15->setFont(designFont(song));
    Label15->setCursor(Qt::PointingHandCursor);
    Label15->setGeometry(px(5985), px(bottom + 15), px(exam ? 1110 : 1065) - px(180), px(240));
    // The loop at the end of build reaches this label too. Installing the same filter again only
    // moves it, so a click is still handled once.
    Label15->installEventFilter(this);
    auto *arrow = new QLabel(u"▼"_s, this);
    arrow->setObjectName(u"Label16(9)"_s);
    arrow->setStyleSheet(u"color: #000080; font-size: 7px;"_s);
    arrow->setGeometry(px(6825), px(bottom + 60), px(180), px(180));
    // The link runs to 5985 + 1065 - 180 = 6870 in the exercise window and the arrow starts at
    // 6825. Without this the arrow would take the mouse over the link's end.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The space key closes the window whichever control has the focus.
    installEventFilter(this);
    // Covers the children existing now, nested ones and the views' inner widgets included. A
    // control added after this loop would not get the filter.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// Takes a tab index and looks for its position: index 0 is found at position 3. The flag is up
// around setCurrentIndex because that call emits currentChanged at once.
void ScoreWindow::selectTab(int index)
{
    if (!Image3)
        return;
    m_selecting = true;
    for (int position = 0; position < 5; ++position)
        if (TabsOnScreen[position] == index)
            Image3->setCurrentIndex(position);
    m_selecting = false;
}

// SubjectMode still holds the old subject while selectTab runs, which is why m_selecting is needed
// there. It must be set before ListLoad, which reads the title, explanation and field from it.
void ScoreWindow::Image3_Click(int index)
{
    selectTab(index);
    SubjectMode = subjectOfTab(index);
    ListLoad();
}

void ScoreWindow::ListLoad()
{
    if (m_kind == Kind::Exercises) {
        const Subject &subject = Subjects[tabOfSubject(SubjectMode)];
        Label1->setText(QString::fromUtf16(subject.title));
        Label8->setText(QString::fromUtf16(subject.explanation));
    } else {
        Label8->setText(ExamExplanation);
    }
    // Remembered so that redraw can tell whether the next load is for the same book.
    m_book = main.CurrentBook;
    const int rows = ScoreTable::rowCount(main.CurrentBook, main.lesson().BookLessonCountLabel, main.library);
    // The current lesson is looked up only when the study list belongs to the current book.
    // Otherwise -1 is passed, so that a match in another book's list is not taken for it.
    const int record = main.StudyListBook == main.CurrentBook ? main.StudyListText.find(main.Label1(13).text()) : -1;
    model->setTable(subjectField(), rows, main.LessonIndex, record);
    setColumns();
    // LessonIndex counts from 1 and rows from 0. With 12 rows, lesson 12 selects row 11, while 0
    // or 13 selects nothing.
    const int current = main.LessonIndex - 1;
    if (current >= 0 && current < rows) {
        table->selectRow(current);
        table->scrollTo(model->index(current, 0));
    }
    LessonStudyList();
}

void ScoreWindow::LessonStudyList()
{
    // The exam's mode is applied by the callers of ListLoad instead.
    if (m_kind == Kind::Exercises)
        applyStoredMode();
    Label4_8->setText(main.Label1(1).text() + u" -- 每次成绩"_s);
    bars->setAccessibleName(Label4_8->text());
    const int current = main.LessonIndex - 1;
    // The history comes from the lesson table's model, so the model must already be filled. A
    // lesson outside the rows gives an empty history.
    barModel->setHistory(current >= 0 && current < model->rowCount() ? model->history(current) : QString());
}

void ScoreWindow::redraw()
{
    // The book and the scroll position are both read before ListLoad, which overwrites m_book and
    // scrolls to the current lesson. With a new book that scrolling is left to stand.
    const bool sameBook = m_book == main.CurrentBook;
    const int scroll = table->verticalScrollBar()->value();
    ListLoad();
    if (m_kind == Kind::Exam)
        applyStoredMode();
    if (sameBook)
        table->verticalScrollBar()->setValue(scroll);
}

void ScoreWindow::setColumns()
{
    // This local hides the member of the same name. Outside LatestBars the attempt columns are
    // shown, so in LessonBars the covered table keeps its list layout.
    const bool bars = m_mode == ScoreDisplay::LatestBars;
    for (int c = ScoreTableModel::FirstAttempt; c <= ScoreTableModel::LastAttempt; ++c) {
        table->setColumnHidden(c, bars);
        table->setColumnWidth(c, px(AttemptColumn));
    }
    table->setColumnHidden(ScoreTableModel::Latest, !bars);
    // The title column narrows from 3415 to 2915 twips to give the bars more room.
    table->setColumnWidth(ScoreTableModel::Title, px(bars ? TitleColumnBars : TitleColumn) + px(315));
}

void ScoreWindow::Command4_Click()
{
    // The mode is set before setColumns, which reads it. Neither the link's caption nor the stored
    // slot changes here; applyMode sets the caption, and the menu handlers in Scores write the
    // slot.
    m_mode = ScoreDisplay::List;
    m_pages->setCurrentIndex(0);
    setColumns();
}

void ScoreWindow::Command3_Click()
{
    m_mode = ScoreDisplay::LatestBars;
    m_pages->setCurrentIndex(0);
    setColumns();
}

void ScoreWindow::Command5_Click()
{
    // The columns are left alone because page 1 covers the table; the other two modes set them
    // again on return.
    m_mode = ScoreDisplay::LessonBars;
    m_pages->setCurrentIndex(1);
}

void ScoreWindow::applyMode(ScoreDisplay::Mode mode)
{
    switch (mode) {
    case ScoreDisplay::List: Command4_Click(); break;
    case ScoreDisplay::LatestBars: Command3_Click(); break;
    case ScoreDisplay::LessonBars: Command5_Click(); break;
    }
    Label15->setText(ScoreDisplay::linkCaption(mode));
    if (m_kind == Kind::Exam)
        Label8->setText(ExamModeExplanations[int(mode)]);
}

// Each kind of window has its own slot, so the two keep separate modes. The menu handlers store a
// choice before applying it, so calling this on a reload does not undo what the learner picked.
void ScoreWindow::applyStoredMode()
{
    // A slot without a mode shows the list; the exam window then keeps the table's own
    // explanation.
    const QString slot = main.Slots.TM(m_kind == Kind::Exam ? Slot::ExamTableDisplay : Slot::ScoreTableDisplay);
    if (ScoreDisplay::isStored(slot)) {
        applyMode(ScoreDisplay::fromSlot(slot));
        return;
    }
    Command4_Click();
    Label15->setText(ScoreDisplay::linkCaption(ScoreDisplay::List));
}

void ScoreWindow::Label15_Click()
{
    Form4 &menus = main.form4();
    QMenu *menu = m_kind == Kind::Exam ? menus.TestList : menus.ModeWin;
    // popup returns at once. The choice arrives later through the handlers in Scores, which call
    // applyMode on this window.
    menu->popup(QCursor::pos());
}

bool ScoreWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The type is checked first because the cast is valid only for key events. Returning true
    // keeps the space from the control that had the focus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Deletion on close is deferred to the event loop, so main can still be used on the next
        // line.
        close();
        main.form2().SetFoc();
        return true;
    }
    if (watched == Label15 && event->type() == QEvent::MouseButtonRelease) {
        Label15_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScoreWindow::mousePressEvent(QMouseEvent *event)
{
    // Kept in window coordinates, as the point that must stay under the pointer during a drag.
    m_down = event->position().toPoint();
}

// Moves the window by the pointer's distance from m_down. Pressed at (50, 10) and now at (58, 13),
// a window at (300, 200) goes to (308, 203), which puts the pointer back over (50, 10).
void ScoreWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Dragged by its background with the left button alone.
    if (event->buttons() == Qt::LeftButton)
        move(pos() + event->position().toPoint() - m_down);
}

void ScoreWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture is stretched to the whole window and includes the title area. Without it, the
    // blue band keeps the white title readable.
    if (m_face) {
        painter.drawPixmap(rect(), *m_face);
        return;
    }
    painter.fillRect(rect(), Background);
    painter.fillRect(QRect(0, 0, width(), px(TitleBand)), QColor(0x2f, 0x6d, 0xb5));
}

void ScoreWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows leave the window where the learner dragged it. A window opened after closing is
    // a new object and is centred again.
    if (m_placed)
        return;
    // Centred on the main window when first shown.
    m_placed = true;
    const QRect owner = main.frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
}
