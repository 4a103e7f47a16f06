// Form24: the lesson review window.
#include "scores/review_window.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/review_schedule.h"
#include "data/study_list_record.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "scores/review_progress_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace {

const QColor ShapeColour(0xA3, 0xBA, 0xD2);

// The box is a child of `parent`, which deletes it. Its colours are set explicitly, and the
// accessible name repeats the caption text that the window shows above the box.
QListWidget *list(QWidget *parent, const QString &name)
{
    auto *box = new QListWidget(parent);
    box->setFont(ToolWindowFrame::simSun());
    box->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    box->setAccessibleName(name);
    return box;
}

} // namespace

// The window is a frameless tool window and a child of the main window, so Qt deletes it with
// `main`. The widgets come first, then their design places, then the signals, and Form_Load last,
// because it fills the lists and scales the controls registered here.
Form24::Form24(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    m_frame.setUp(QStringLiteral("Form24"), QStringLiteral("课程复习"), QColor(0xE0, 0xE0, 0xE0));
    // The places passed to addControl below are in the units of this 12000 by 9000 design, not in
    // pixels.
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("课程复习"));
    // A QLabel has no clicked signal, so the two icon labels report their clicks through
    // eventFilter.
    IconImage24->installEventFilter(this);
    Label1_3 = m_frame.makeTitle(QStringLiteral("课程复习"));
    ExitCommand = m_frame.makeExitCommand();
    const QFont font = ToolWindowFrame::simSun();
    Label1_0 = ToolWindowFrame::label(QStringLiteral("本册今天需要复习的课程："), Qt::black, font, this);
    Label1_1 = ToolWindowFrame::label(QStringLiteral("复习完成的课程："), Qt::black, font, this);
    Label1_2 = ToolWindowFrame::label(
        QStringLiteral("需要复习的课程根据艾宾浩斯遗忘曲线设置，点击需要复习的课程列表即可进入该课进行复习"), Qt::black,
        font, this);
    Shape1 = m_frame.makeShape();
    Shape2 = m_frame.makeShape();
    Picture1 = new QWidget(this);
    Picture2 = new QWidget(this);
    List1 = list(Picture1, QStringLiteral("本册今天需要复习的课程："));
    List2 = list(Picture2, QStringLiteral("复习完成的课程："));
    // The note's icon before it.
    IconImage65 = ToolWindowFrame::hintIcon(this, QStringLiteral("IconImage(65)"));
    IconImage2 = ToolWindowFrame::label(QStringLiteral("?"), QColor(0x33, 0x66, 0xCC), ToolWindowFrame::simSun(true), this);
    IconImage2->setAccessibleName(QStringLiteral("帮助"));
    IconImage2->setCursor(Qt::PointingHandCursor);
    IconImage2->installEventFilter(this);
    Command2 = new ImageButton(QStringLiteral("复习进度"), this);
    Command1 = new ImageButton(QStringLiteral("退出"), this);
    for (ImageButton *b : {Command1, Command2})
        b->setFont(font);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 135, 240, 240);
    m_setup.addControl(Label1_3, K::Label, 390, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 11350, 0, 645, 315);
    m_setup.addControl(Label1_0, K::Label, 137, 615);
    m_setup.addControl(Label1_1, K::Label, 6030, 615);
    m_setup.addControl(Picture1, K::Other, 105, 900, 5840, 7530);
    // List1 is a child of Picture1, so its place counts from that panel's corner. It starts 15
    // units outside the panel and ends at 5850 by 7555, past the panel's 5840 by 7530. The panel
    // clips its children, so the list's outer edge stays hidden. List2 sits in Picture2 in the
    // same way.
    m_setup.addControl(List1, K::ListBox, -15, -15, 5865, 7570);
    m_setup.addControl(Picture2, K::Other, 6030, 900, 5855, 7530);
    m_setup.addControl(List2, K::ListBox, -15, -15, 5880, 7570);
    // The shape is 15 units larger than Picture1 on each side: 90 against 105 at the left, 5960
    // against 5945 at the right. Form_Load places it again from the panel after scaling.
    m_setup.addControl(Shape1, K::Other, 90, 885, 5870, 7560);
    m_setup.addControl(Shape2, K::Other, 6015, 885, 5885, 7560);
    m_setup.addControl(IconImage65, K::Image, 120, 8580, 240, 240);
    m_setup.addControl(Label1_2, K::Label, 450, 8625);
    m_setup.addControl(IconImage2, K::Image, 7875, 8580, 240, 240);
    m_setup.addControl(Command2, K::ImageButton, 9105, 8505, 1380, 390);
    m_setup.addControl(Command1, K::ImageButton, 10530, 8505, 1365, 390);

    // List2 gets no click handler, so a lesson already reviewed today can't be opened from here.
    connect(List1, &QListWidget::itemClicked, this, &Form24::List1_Click);
    connect(Command2, &ImageButton::clicked, this, &Form24::Command2_Click);
    connect(Command1, &ImageButton::clicked, this, &Form24::Command1_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form24::Command1_Click);

    Form_Load();
}

Form24::~Form24() = default;

// Items are appended without clearing the lists, so this is meant to run once per window; a second
// run would list the lessons twice.
void Form24::Form_Load()
{
    // Scaling needs the controls registered by the constructor, and it comes before placeShape,
    // which sets the shapes from their panels.
    m_setup.scalingPhase();
    // The list of the loaded lesson's book, the one the main window keeps.
    m_book = main.StudyListBook;
    const StudyList &studyList = main.StudyListText;
    for (const QString &record : studyList.records()) {
        // A lesson that is not due today appears in neither list. A due one goes to List2 once it
        // counts as reviewed today, and to List1 until then.
        if (!ReviewSchedule::isReviewDueToday(record, main.CurrentTime))
            continue;
        const QString title = RecordFields::field(record, StudyListRecord::Title);
        (ReviewSchedule::isReviewedToday(record, main.CurrentTime) ? List2 : List1)->addItem(title);
    }
    ToolWindowFrame::placeShape(m_setup, Shape1, Picture1);
    ToolWindowFrame::placeShape(m_setup, Shape2, Picture2);
    m_setup.fontPhase();
}

// The order matters here: refuse first, then move the main window's indices, then load the lesson,
// and mark the review last. Each early return before the move leaves the main window's position
// untouched.
void Form24::List1_Click(QListWidgetItem *item)
{
    if (!item || List1->count() == 0)
        return;
    BookLibrary &library = main.bookLibrary();
    if (library.examMode()) {
        NoticeBox::open(this, QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"));
        return;
    }
    // The title is looked up in the main window's study list and the resulting number is applied
    // to its book tree, so both must still belong to the book that was listed. Otherwise an equal
    // title or place in another book could be opened.
    if (main.StudyListBook != m_book || main.CurrentBook != m_book) {
        NoticeBox::open(this, QStringLiteral("当前课本已更换，请重新打开“课程复习”。"));
        return;
    }
    const QString title = item->text();
    const int index = main.StudyListText.find(title);
    if (index < 0) {
        NoticeBox::open(this, QStringLiteral("当前课本已更换，请重新打开“课程复习”。"));
        return;
    }
    const int k = index + 1; // the record's place is the lesson's number in the book
    // Both indices are kept so that a failed move can be undone.
    const int node = main.NodeIndex;
    const int lesson = main.LessonIndex;
    // The node moves by the same distance as the lesson number. From lesson 3 at node 12, a click
    // on lesson 5 gives 12 + (5 - 3) = node 14. This relies on the book's lessons being
    // consecutive nodes, and it must run before LessonIndex is overwritten.
    main.NodeIndex += k - main.LessonIndex;
    main.LessonIndex = k;
    // A move that succeeds but ends in another book counts as a failure too. The old indices are
    // put back and TreeToNum runs again, so that what it derives from them matches the restored
    // position.
    if (!main.bookTree().TreeToNum() || main.CurrentBook != m_book) {
        main.NodeIndex = node;
        main.LessonIndex = lesson;
        main.bookTree().TreeToNum();
        NoticeBox::open(this, QStringLiteral("无法打开“%1”，复习未记录。").arg(title));
        return;
    }
    main.TreeView1->selectNode(main.NodeIndex);
    library.IntoLoad();

    // Marked only when that very lesson is the one open now.
    const int at = main.StudyListText.find(title);
    // IntoLoad returns nothing that is checked here, so success is judged by the main window's
    // state: the last loaded book and lesson must be the requested ones. The record is searched
    // for again by title because loading may have changed the list, and the earlier index is not
    // trusted.
    if (main.LastBook != m_book || main.LastLessonIndex != k || main.StudyListBook != m_book || at < 0) {
        // The box belongs to the main window, not to this one, which closes right after it.
        NoticeBox::open(&main, QStringLiteral("无法打开“%1”，复习未记录。").arg(title));
        close();
        return;
    }
    // The mark goes into the main window's list before the save, so it stays in memory even when
    // the save is skipped or fails.
    main.StudyListText.setRecord(at, ReviewSchedule::markReviewDone(main.StudyListText.record(at), main.CurrentTime));
    QString error;
    // The writable test comes first, so a list that may not be written is never passed to
    // saveForBook, and no message appears in that case.
    if (main.StudyListWritable && !main.StudyListText.saveForBook(m_book, &error))
        NoticeBox::open(&main, QStringLiteral("无法保存“setting\\studylist\\%1.dat”：%2").arg(m_book, error),
                        QMessageBox::Warning);
    close();
}

void Form24::Command2_Click()
{
    // m_form33 is a QPointer and turns null when the progress window is deleted, so a new one is
    // made then. An existing one is shown again where it was left, since it is centred only on
    // creation.
    if (!m_form33) {
        m_form33 = new Form33(main, this);
        // Subtracting the centre of the child's own rectangle gives its top left corner: a centre
        // at (600, 400) and a child centre of (200, 150) place it at (400, 250).
        m_form33->move(geometry().center() - m_form33->rect().center());
    }
    m_form33->show();
    m_form33->raise();
    m_form33->activateWindow();
}

Form33 *Form24::form33() const
{
    return m_form33;
}

void Form24::Command1_Click()
{
    close();
}

// `Index` is the number in the icon's name. The title icon arrives as 24 and does nothing; 2 shows
// the help text.
void Form24::IconImage_Click(int Index)
{
    if (Index != 2)
        return;
    NoticeBox::open(this, QStringLiteral("本模块根据艾宾浩斯遗忘曲线，能够在临界遗忘点及时提醒您复习所学过的课程，经过合理安排的7次复习，所学内容基本上就能牢记不忘。\r\n\r\n"
                                         "艾宾浩斯遗忘曲线原理：学习材料在初次记忆后的当天及第1天，第2天，第4天，第7天，第15天，第30天这7天中处于“遗忘临界日”，如果在这些天进行复习，则花较少时间就能很好巩固记忆效果。"));
}

bool Form24::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == IconImage2 || watched == IconImage24) && event->type() == QEvent::MouseButtonRelease) {
        IconImage_Click(watched == IconImage2 ? 2 : 24);
        // Returning true ends the event here, so the label itself doesn't receive the release.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
