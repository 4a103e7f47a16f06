// Form31: the wrong-word window.
#include "exercises/form31.h"

#include "app/form1.h"
#include "exercises/lesson_reopen.h"
#include "exercises/wrong_words_text.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "platform/image_button.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace {

// The colour goes in through the palette, not a style sheet, and the parent owns the label.
QLabel *label(const QString &caption, const QColor &colour, bool bold, QWidget *parent)
{
    auto *text = new QLabel(caption, parent);
    text->setFont(ToolWindowFrame::simSun(bold));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
    text->setAttribute(Qt::WA_TranslucentBackground);
    return text;
}

// The style sheet fixes black on white whatever the system palette. The name is for screen
// readers, as the caption above is a separate label with no tie to the list.
QListWidget *list(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setFont(ToolWindowFrame::simSun());
    list->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    list->setAccessibleName(name);
    return list;
}

} // namespace

// Creates the controls, registers their design geometry with m_setup, connects them, and calls
// Form_Load last, because the scaling there works on the controls registered before it. The window
// stays hidden until open() shows it.
Form31::Form31(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form31"));
    setWindowTitle(QStringLiteral("错词统计"));
    m_setup.setBackgroundFile(QStringLiteral("face07.jpg"));
    m_setup.setWindowDesign(5670, 7200, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("错词统计"));
    Label1 = label(QStringLiteral("错词统计"), Qt::white, true, this);
    ExitCommand = m_frame.makeExitCommand();
    Label2[0] = label(QStringLiteral("全部错词（错误次数/单词）："), Qt::black, false, this);
    Label2[1] = label(QStringLiteral("非生词错词："), Qt::black, false, this);
    Label2[2] = label(QStringLiteral("勾选错词后可以转为生词"), Qt::black, false, this);
    const QString grey = QStringLiteral("QFrame { border: 1px solid rgb(174, 174, 174); background: transparent; }");
    Shape1 = m_frame.makeShape();
    Shape1->setStyleSheet(grey);
    Shape2 = m_frame.makeShape();
    Shape2->setStyleSheet(grey);
    Picture1 = new QWidget(this);
    List2 = list(QStringLiteral("全部错词"), Picture1);
    Picture2 = new QWidget(this);
    List3 = list(QStringLiteral("非生词错词"), Picture2);
    Image1 = ToolWindowFrame::hintIcon(this);
    Command2 = new ImageButton(QStringLiteral("转为生词"), this);
    Command3 = new ImageButton(QStringLiteral("退出"), this);
    Command2->setFont(QFont(QStringLiteral("宋体"), 9));
    Command3->setFont(QFont(QStringLiteral("宋体"), 9));
    // Nothing is ticked yet; List3_MouseUp enables the button once an item is.
    Command2->setEnabled(false);

    using K = ToolControlKind;
    // The figures are left, top, width and height in the units of the 5670 by 7200 design; labels
    // are given a position only. The exit button ends flush with the right edge: 5025 + 645 =
    // 5670.
    m_setup.addControl(IconImage24, K::Image, 75, 150, 240, 240);
    m_setup.addControl(Label1, K::Label, 375, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 5025, 0, 645, 315);
    m_setup.addControl(Label2[0], K::Label, 120, 600);
    m_setup.addControl(Shape1, K::Other, 90, 870, 2715, 5820);
    // Picture1 lies 15 units inside Shape1 on each side (90 + 15 = 105, 2715 - 30 = 2685), which
    // leaves the grey frame visible around it.
    m_setup.addControl(Picture1, K::Other, 105, 885, 2685, 5790);
    // List2 is a child of Picture1, so its position counts from that widget's corner. It starts at
    // -15 and ends at 2700, past the 2685 of its parent, which clips the list's own edges. List3
    // does the same in Picture2.
    m_setup.addControl(List2, K::ListBox, -15, -15, 2715, 5815);
    m_setup.addControl(Label2[1], K::Label, 2850, 600);
    m_setup.addControl(Shape2, K::Other, 2865, 870, 2715, 5820);
    m_setup.addControl(Picture2, K::Other, 2880, 885, 2685, 5790);
    m_setup.addControl(List3, K::ListBox, -15, -15, 2715, 5815);
    m_setup.addControl(Image1, K::Image, 75, 6810, 240, 240);
    m_setup.addControl(Label2[2], K::Label, 375, 6855);
    m_setup.addControl(Command2, K::ImageButton, 2865, 6750, 1365, 360);
    m_setup.addControl(Command3, K::ImageButton, 4260, 6750, 1320, 360);

    connect(Command2, &ImageButton::clicked, this, &Form31::Command2_Click);
    connect(Command3, &ImageButton::clicked, this, &Form31::Command3_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form31::ExitCommand_Click);
    // The filter sits on the viewport because a list widget gets its mouse events there, not on
    // the list itself.
    List3->viewport()->installEventFilter(this);

    Form_Load();
}

Form31::~Form31() = default;

// The order matters: geometry is scaled first, the shapes are then placed around their pictures,
// and the lists get their font after fontPhase so that theirs is the last one set.
void Form31::Form_Load()
{
    m_setup.scalingPhase();
    ToolWindowFrame::placeShape(m_setup, Shape1, Picture1);
    ToolWindowFrame::placeShape(m_setup, Shape2, Picture2);
    m_setup.fontPhase();
    // The lists keep the design font whatever the labels take.
    List2->setFont(ToolWindowFrame::simSun());
    List3->setFont(ToolWindowFrame::simSun());
}

// Centres the window on the main window, frame included: an owner centre of (800, 450) and a size
// of 378 by 480 put the corner at (611, 210). The lists are rebuilt on every opening, so they
// follow the current wrong words.
void Form31::open()
{
    const QRect owner = m_main.frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    Command1_Click();
}

// Rebuilds everything from WrongWordText. Ticks are lost with the old items, hence the button is
// disabled first.
void Form31::Command1_Click()
{
    Command2->setEnabled(false);
    List1.clear();
    List2->clear();
    List3->clear();

    const QString &text = m_main.lesson().opener().WrongWordText;
    const QStringList shown = WrongWords::byCount(WrongWords::entries(text));
    // The same entries as List2, in reverse order.
    List1 = QStringList(shown.rbegin(), shown.rend());
    List2->addItems(shown);

    // A word marked new anywhere in the lesson is left off the right-hand list.
    const QString lesson = m_main.BasicLabel.lessonText();
    // Each entry holds the error count and the word; headword() takes out the word for the lookup,
    // while the item keeps the whole entry as its text.
    for (const QString &entry : shown) {
        if (WrongWords::isNewWordIn(lesson, WrongWords::headword(entry)))
            continue;
        auto *item = new QListWidgetItem(entry, List3);
        // These flags replace the defaults and leave out selection, so a click can turn a tick but
        // never highlights the row.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // An explicit state is needed: Qt draws no check box for an item that has none, even when
        // it is checkable.
        item->setCheckState(Qt::Unchecked);
    }
    List2->setCurrentRow(-1);
    List3->setCurrentRow(-1);
    List2->clearSelection();
    List3->clearSelection();
}

// Looks at the items afresh instead of following single clicks, and stops at the first tick. An
// empty list disables the button.
void Form31::List3_MouseUp()
{
    bool any = false;
    for (int i = 0; i < List3->count() && !any; ++i)
        any = List3->item(i)->checkState() == Qt::Checked;
    Command2->setEnabled(any);
}

bool Form31::eventFilter(QObject *watched, QEvent *event)
{
    // The count follows the release, once the list has turned the tick it fell on.
    if (watched == List3->viewport() && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &Form31::List3_MouseUp, Qt::QueuedConnection);
    // The base filter returns false, so the release still reaches the list; swallowing it here
    // would keep the tick from turning.
    return QWidget::eventFilter(watched, event);
}

// Sorts every word of List3 into one of two groups, since convertWords acts on the unticked ones
// as well. The words are read from the items, which hiding the window leaves in place.
void Form31::Command2_Click()
{
    hide();
    QStringList ticked;
    QStringList unticked;
    for (int i = 0; i < List3->count(); ++i) {
        const QListWidgetItem *item = List3->item(i);
        (item->checkState() == Qt::Checked ? ticked : unticked) << WrongWords::headword(item->text());
    }
    convertWords(ticked, unticked);
}

// Ticked words gain one new-word mark in the shown records; unticked words lose theirs throughout
// the whole lesson.
void Form31::convertWords(const QStringList &ticked, const QStringList &unticked)
{
    // The shown records are the lesson's own (in the key-sentence view a subset tied to
    // the whole lesson by position), so a mark set in either view lands in the lesson.
    ShownRecords &records = m_main.BasicLabel;
    // Records count from 1. A word is marked in the first record that takes it and the search ends
    // there: if records 3 and 7 both would, only 3 changes. A word that no shown record takes
    // changes nothing.
    for (const QString &word : ticked) {
        for (int f = 1; f <= records.count(); ++f) {
            bool marked = false;
            const QString record = WrongWords::withNewWord(records.record(f), word, &marked);
            if (marked) {
                records.setRecord(f, record);
                break;
            }
        }
    }
    // wholeLesson() is read again for each word, so a record already changed for one word is the
    // starting point for the next; a copy taken before the loop would undo earlier removals. The
    // list index is n - 1 because records count from 1.
    for (const QString &word : unticked) {
        for (int n = 1; n <= records.wholeCount(); ++n)
            records.setWholeRecord(n, WrongWords::withoutNewWord(records.wholeLesson().at(n - 1), word));
    }

    // Saved and shown again; a lesson that cannot be saved keeps the marks in memory.
    LessonReopen::saveAndReopen(m_main);
}

void Form31::Command3_Click()
{
    hide();
}

// Like Command3_Click it only hides the window and converts nothing; ticks left behind vanish when
// open() rebuilds the lists.
void Form31::ExitCommand_Click()
{
    hide();
}
