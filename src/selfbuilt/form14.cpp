// Form14: the course editor.
#include "selfbuilt/form14.h"

#include "app/form1.h"
#include "data/book_list.h"
#include "data/setting_slots.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "library/book_tree_model.h"
#include "library/book_tree_view.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "selfbuilt/course_lists.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/selfbuilt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// Edits the open lesson's title, its book's title and the book's lesson count in one go. Form_Load
// notes the book, lesson, tree node and title, and Command1_Click refuses once the main window has
// left them. It checks all the inputs before it writes, then applies only what changed: lesson
// title, book title, count. The lesson title goes first because the list file is still found under
// the old book name, which renameBook replaces. The names live in Form1, its tree and its slots as
// well as in files, so each step updates them together.
const QString Title = QStringLiteral("课程编辑");

// Frameless, because the panel placed behind the line draws the border.
QLineEdit *line(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setFont(ToolWindowFrame::simSun());
    edit->setAccessibleName(name);
    return edit;
}

} // namespace

Form14::Form14(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    EntryBoxes::setUpWindow(*this, m_setup, QStringLiteral("Form14"), Title, QStringLiteral("face02.jpg"), 5670, 3165);

    IconImage24 = EntryBoxes::titleIcon(this);
    Label1 = ToolWindowFrame::label(Title, Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Label2_0 = ToolWindowFrame::label(QStringLiteral("请输入当前课本名称："), Qt::black, ToolWindowFrame::simSun(), this);
    ModeShape1 = EntryBoxes::panel(this);
    Text2 = line(QStringLiteral("课本名称"), this);
    Label2_1 = ToolWindowFrame::label(QStringLiteral("请输入当前课程名称："), Qt::black, ToolWindowFrame::simSun(), this);
    ModeShape0 = EntryBoxes::panel(this);
    Text1 = line(QStringLiteral("课程名称"), this);
    Label2_2 = ToolWindowFrame::label(QStringLiteral("课程数："), Qt::black, ToolWindowFrame::simSun(), this);
    ModeShape2 = EntryBoxes::panel(this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // The count box's white frame is the combo's border: the combo shows only its text and
    // its arrow inside it.
    Combo1->setFrame(false);
    Combo1->setFont(ToolWindowFrame::simSun());
    Combo1->setAccessibleName(QStringLiteral("课程数"));
    Command1 = new ImageButton(QStringLiteral("确定"), this);
    Command3 = new ImageButton(QStringLiteral("取消"), this);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 105, 165, 240, 240);
    m_setup.addControl(Label1, K::Label, 405, 180);
    m_setup.addControl(ExitCommand, K::ImageButton, 5010, 0, 645, 315);
    m_setup.addControl(Label2_0, K::Label, 180, 645);
    m_setup.addControl(ModeShape1, K::Other, 180, 990, 5340, 480);
    m_setup.addControl(Text2, K::TextBox, 270, 1095, 5085, 300);
    m_setup.addControl(Label2_1, K::Label, 180, 1650);
    m_setup.addControl(ModeShape0, K::Other, 165, 1995, 5340, 480);
    m_setup.addControl(Text1, K::TextBox, 255, 2100, 5145, 285);
    m_setup.addControl(Label2_2, K::Label, 210, 2730);
    m_setup.addControl(ModeShape2, K::Other, 930, 2685, 840, 255);
    m_setup.addControl(Combo1, K::ComboBox, 975, 2700, 785, 225);
    m_setup.addControl(Command1, K::ImageButton, 2790, 2655, 1365, 390);
    m_setup.addControl(Command3, K::ImageButton, 4185, 2655, 1320, 390);
    // Tab order follows creation by default and Text2 is made before Text1; this puts the lesson
    // title first, then the book title, then the count.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Combo1);

    connect(Command1, &ImageButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &ImageButton::clicked, this, &QWidget::close);
    connect(ExitCommand, &ImageButton::clicked, this, &QWidget::close);

    Form_Load();
}

Form14::~Form14() = default;

// Gives 1 to 5, or 0 when none of the five new-book slots holds the name; callers use 0 as "not
// found". If two slots matched, the higher one would win.
int Form14::slotOf(const QString &book) const
{
    int found = 0;
    for (int k = 1; k <= 5; ++k)
        if (m_main.library.newBook(k) == book)
            found = k;
    return found;
}

void Form14::Form_Load()
{
    // The items have to be in before fitCountBox, which measures the widest of them.
    for (int n = 1; n <= CourseLists::MaxLessons; ++n)
        Combo1->addItem(QString::number(n));
    m_setup.scalingPhase();
    m_setup.fontPhase();
    // Runs after both set-up phases, since it measures the box with its scaled size and final
    // font.
    fitCountBox();
    m_book = m_main.CurrentBook;
    m_lesson = m_main.LessonIndex;
    m_node = m_main.NodeIndex;
    m_title = m_main.Label1(1).text();
    Text1->setText(m_title);
    // The box shows the name without its prefix; m_book keeps the full name, which the file and
    // slot look-ups use.
    Text2->setText(m_book.mid(CourseLists::Prefix.size()));
    if (const int slot = slotOf(m_book)) {
        // Kept as text, the same text the box shows, so an untouched box compares equal in
        // Command1_Click.
        OldLessonCount = QString::number(m_main.library.newBookLesson(slot));
        Combo1->setEditText(OldLessonCount);
    }
}

void Form14::fitCountBox()
{
    // As high as a line of its font needs: the design's 225 twips are a few pixels short of
    // it in the faces here and cut the bottom of the digits off. The box grows about its
    // design middle, its white frame with it.
    const int more = Combo1->fontMetrics().height() + 4 - Combo1->height();
    if (more > 0) {
        // Panel and combo move by the same amounts and stay aligned. If 3 pixels are missing, the
        // top rises by 1 and the bottom drops by 2, so an odd difference is not lost to rounding.
        for (QWidget *part : {static_cast<QWidget *>(ModeShape2), static_cast<QWidget *>(Combo1)})
            part->setGeometry(part->geometry().adjusted(0, -more / 2, 0, more - more / 2));
    }
    // As wide as its longest count needs: the design's width holds it only in faces with
    // narrow digits. The box grows to the right, into the room before the buttons.
    int widest = 0;
    for (int i = 0; i < Combo1->count(); ++i)
        widest = std::max(widest, Combo1->fontMetrics().horizontalAdvance(Combo1->itemText(i)));
    // initFrom copies only general widget state such as the rectangle and font; editable and frame
    // belong to combo boxes and must be set by hand for the style to lay out the right parts.
    QStyleOptionComboBox opt;
    opt.initFrom(Combo1);
    opt.editable = true;
    opt.frame = Combo1->hasFrame();
    const QRect field = Combo1->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, Combo1);
    // The edit field is what the style leaves beside the arrow. With a widest count of 21 pixels
    // and a field of 16, both widgets grow by 21 + 2 - 16 = 7.
    const int wider = widest + 2 - field.width();
    if (wider > 0) {
        for (QWidget *part : {static_cast<QWidget *>(ModeShape2), static_cast<QWidget *>(Combo1)})
            part->setGeometry(part->geometry().adjusted(0, 0, wider, 0));
    }
}

void Form14::open()
{
    // Read before bringUp, which shows the dialog. If it is on screen already, the caret stays
    // where the user has it.
    const bool first = !isVisible();
    EntryBoxes::bringUp(*this, m_main, true);
    // The caret goes into the lesson title once the window is up.
    if (first)
        QTimer::singleShot(100, this, [this] {
            activateWindow();
            // This focus reason does not select the text as tabbing in would, and end(false) sets
            // the caret behind it, so the first key adds to the title instead of replacing it.
            Text1->setFocus(Qt::OtherFocusReason);
            Text1->end(false);
        });
}

bool Form14::Command1_Click()
{
    Form1 &main = m_main;
    // Shows the message and returns false, so a check can report and leave in one statement.
    const auto refuse = [this](const QString &message) {
        NoticeBox::open(this, message);
        return false;
    };
    // The editor works on the lesson it opened on, and only while that lesson is loaded.
    const int slot = slotOf(m_book);
    // The title is compared besides the numbers, so a lesson renamed elsewhere meanwhile is
    // refused too. Slot 0 means that the book is no longer among the five.
    if (!slot || main.CurrentBook != m_book || main.LessonIndex != m_lesson || main.NodeIndex != m_node
        || main.LastBook != m_book || main.Label1(1).text() != m_title)
        return refuse(QStringLiteral("当前课程已改变，请关闭本窗口后重新打开“课程编辑”。"));

    bool listRead = false;
    const QString bookList = BookList::read(m_book, &listRead);
    const QStringList titles = BookList::titles(bookList);
    // m_lesson counts from 1 and picks a line of this list below, so it must lie within the titles
    // read.
    if (!listRead || m_lesson < 1 || m_lesson > titles.size())
        return refuse(QStringLiteral("无法读取课本列表：setting\\booklist\\%1.dat").arg(m_book));

    const std::optional<QString> lesson = CourseLists::lessonTitle(Text1->text());
    if (!lesson)
        return refuse(QStringLiteral("请输入课程名称。"));
    const bool lessonChanged = *lesson != m_title;
    // Only a changed title is compared with the others, at exact spelling and leaving out the
    // lesson's own entry; a duplicate already in the list does not block a new count or book
    // title.
    if (lessonChanged) {
        for (int i = 0; i < titles.size(); ++i)
            if (i != m_lesson - 1 && titles.at(i) == *lesson)
                return refuse(QStringLiteral("本课本中已有名为“%1”的课程。").arg(*lesson));
    }

    const std::optional<QString> book = CourseLists::bookTitle(Text2->text());
    if (!book)
        return refuse(QStringLiteral("请输入课本名称（不能含有“\\”）。"));
    const bool bookChanged = *book != m_book;
    // The new name must be free both in the five slots and among the book titles of the tree.
    if (bookChanged && (slotOf(*book) || main.bookTree().IsBookTitle(*book)))
        return refuse(QStringLiteral("已有名为“%1”的课本。").arg(*book));
    // The moves are worked out here for their error, so an impossible book name is refused before
    // the lesson title is written. renameBook works them out again to carry them out.
    QString moveError;
    const QList<CourseLists::Move> moves = bookChanged ? CourseLists::bookMoves(m_book, *book, &moveError) : QList<CourseLists::Move>();
    if (!moveError.isEmpty())
        return refuse(moveError);

    // Compared as text: "20" left alone skips the check, while "020" counts as a change and goes
    // through checkCount.
    const bool countChanged = Combo1->currentText() != OldLessonCount;
    CourseLists::CountCheck count;
    if (countChanged) {
        count = CourseLists::checkCount(Combo1->currentText(), m_lesson, int(titles.size()));
        if (!count.refusal.isEmpty())
            return refuse(count.refusal);
    }

    if (lessonChanged) {
        const ResolvedPath path = BookList::location(m_book).prepare();
        QString error = path.error;
        // A path that could not be prepared skips the write and reports its own error. The file
        // comes before renameLesson, so a failed save leaves the titles on screen as they were.
        if (!path.ok() || !FileIo::writeRtfText(path.path, *CourseLists::withLessonTitle(bookList, m_lesson, *lesson), &error))
            return refuse(QStringLiteral("课本列表无法保存：%1").arg(error));
        renameLesson(*lesson);
    }
    if (bookChanged && !renameBook(*book))
        return false;
    // The slot number found at the start still holds, because renameBook puts the new name into
    // the same slot.
    if (countChanged)
        setCount(slot, count.count);
    // Book title and count both change slots, so one SetDat after them covers both; a new lesson
    // title alone changes none.
    if (bookChanged || countChanged)
        main.SetDat();
    close();
    return true;
}

// Brings the study list, the tree's data, its widget and two labels to the new title. A study list
// that cannot be saved is reported, but the rename carries on, as the book list is already
// written.
bool Form14::renameLesson(const QString &title)
{
    Form1 &main = m_main;
    // The lesson's own study-list record, found by its field 1.
    if (main.StudyListBook == m_book) {
        // Looked up by the old title, which m_title still holds; a negative result means that the
        // lesson has no record, and there is nothing to rename.
        const int record = main.StudyListText.find(m_title);
        if (record >= 0) {
            main.StudyListText.setField(record, 1, StudyListRecord::titleKey(title));
            QString error;
            // Said over the main window: the editor closes once the rename is done.
            if (main.StudyListWritable && !main.StudyListText.saveForBook(main.StudyListBook, &error))
                NoticeBox::open(&main, QStringLiteral("学习记录无法保存：%1").arg(error));
        }
    }
    main.bookTree().setText(m_node, title);
    // The tree widget may not exist, or may have no item for the node; the tree's own data above
    // is updated either way.
    if (QTreeWidgetItem *item = main.TreeView1 ? main.TreeView1->item(m_node) : nullptr) {
        item->setText(0, title);
        // The accessible text is stored apart from the visible one and would otherwise keep the
        // old title for a screen reader.
        item->setData(0, Qt::AccessibleTextRole, title);
    }
    main.Label1(1).setText(title);
    main.Label1(13).setText(title);
    return true;
}

bool Form14::renameBook(const QString &title)
{
    Form1 &main = m_main;
    QString error;
    const QList<CourseLists::Move> moves = CourseLists::bookMoves(m_book, title, &error);
    if (!error.isEmpty()) {
        NoticeBox::open(this, error);
        return false;
    }
    // What the lesson holds goes to the old places first; the sound file is let go.
    main.SaveData();
    // Windows can refuse to move a file that is held open. The failure path below opens the sound
    // again, as the lesson stays loaded.
    main.playback().VoiceClose();
    QString failed;
    // The names in memory change only after the files have moved, so on failure the main window
    // and m_book still carry the old name.
    if (!CourseLists::moveAll(moves, &failed)) {
        NoticeBox::open(this, QStringLiteral("无法重命名“%1”，课本名称未改变。").arg(QDir::toNativeSeparators(failed)),
                        QMessageBox::Warning);
        main.playback().VoiceOpen();
        return false;
    }

    const QString old = m_book;
    // Looked up before the next line overwrites the slot, after which the old name would no longer
    // be found.
    const int slot = slotOf(old);
    main.library.newBook(slot) = title;
    // The name slots lie in two runs, three and two long: book 2 goes to NewBook1 + 1, book 5 to
    // NewBook4 + 1.
    main.Slots.setTM(slot <= 3 ? Slot::NewBook1 + slot - 1 : Slot::NewBook4 + slot - 4, title);
    main.CurrentBook = title;
    main.LastBook = title;
    main.StudyListBook = title;
    // The picked book is followed only if it was this one; a pick of another book stays.
    if (main.selfbuilt().PickBook == old)
        main.selfbuilt().PickBook = title;
    const int bookNode = main.bookTree().bookOf(m_node);
    main.bookTree().setText(bookNode, title);
    if (QTreeWidgetItem *item = main.TreeView1 ? main.TreeView1->item(bookNode) : nullptr) {
        item->setText(0, title);
        item->setData(0, Qt::AccessibleTextRole, title);
    }
    m_book = title;
    // Comes last, when the main window and this dialog already carry the new name.
    main.LoadData();
    return true;
}

void Form14::setCount(int slot, int count)
{
    Form1 &main = m_main;
    // The count is set in the library and in its slot before the tree is rebuilt below.
    main.library.newBookLesson(slot) = count;
    // The counts lie in a single run of five, unlike the names: book 4 goes to NewBookLesson1 + 3.
    main.Slots.setTM(Slot::NewBookLesson1 + slot - 1, QString::number(count));
    // The tree built anew with the book's new lessons; the open lesson's node keeps its number.
    main.bkw();
    main.bookTree().LoadPickNode();
    // The rebuilt tree needs its selection set again, after the nodes are back; without a tree
    // widget there is nothing to select.
    if (main.TreeView1)
        main.TreeView1->selectNode(main.NodeIndex);
}
