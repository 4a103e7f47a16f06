// Form34: the favourites window.
#include "library/favourites_window.h"

#include "app/form1.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "library/favourites.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace {

QLabel *label(const QString &caption, const QColor &colour, const QFont &font, QWidget *parent)
{
    auto *text = new QLabel(caption, parent);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
    text->setAttribute(Qt::WA_TranslucentBackground);
    return text;
}

} // namespace

// The order matters: the controls are made, then registered with their design geometry, then
// connected, and only then does Form_Load() scale and fill them.
Form34::Form34(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("课文收藏夹"));
    // Closing destroys the window, so no pointer to it may be used after close() without a check.
    setAttribute(Qt::WA_DeleteOnClose);
    m_setup.setWindowDesign(7950, 5490, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("课文收藏夹"));
    Label10 = label(QStringLiteral("课文收藏夹"), Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Shape1 = m_frame.makeShape();
    Picture1 = new QWidget(this);
    List2 = new QListWidget(Picture1);
    List2->setFont(ToolWindowFrame::simSun());
    List2->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    List2->setAccessibleName(QStringLiteral("课文收藏夹"));
    Image1 = ToolWindowFrame::hintIcon(this);
    Label8 = label(QStringLiteral("双击列表中的课程即可进入学习"), Qt::black, ToolWindowFrame::simSun(), this);
    Command2 = new ImageButton(QStringLiteral("进入"), this);
    Command3 = new ImageButton(QStringLiteral("删除"), this);
    Command2->setFont(ToolWindowFrame::simSun());
    Command3->setFont(ToolWindowFrame::simSun());

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 105, 150, 240, 240);
    m_setup.addControl(Label10, K::Label, 405, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 7305, 0, 645, 315);
    m_setup.addControl(Shape1, K::Other, 75, 540, 7785, 4455);
    m_setup.addControl(Picture1, K::Other, 90, 555, 7755, 4425);
    // List2 is a child of Picture1 and reaches 15 units past it on each side (-15 + 7785 = 7770
    // against a width of 7755), so the parent clips the list's outer edge.
    m_setup.addControl(List2, K::ListBox, -15, -15, 7785, 4455);
    m_setup.addControl(Image1, K::Image, 90, 5100, 240, 240);
    m_setup.addControl(Label8, K::Label, 390, 5145);
    m_setup.addControl(Command2, K::ImageButton, 5340, 5040, 1245, 360);
    m_setup.addControl(Command3, K::ImageButton, 6615, 5040, 1245, 360);

    connect(Command2, &ImageButton::clicked, this, &Form34::Command2_Click);
    connect(Command3, &ImageButton::clicked, this, &Form34::Command3_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form34::ExitCommand_Click);
    // The clicked item is dropped; the handler works from the list's current row.
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });

    Form_Load();
}

Form34::~Form34() = default;

void Form34::Form_Load()
{
    m_setup.scalingPhase();
    // A missing or unreadable file reads as "*", which gives an empty list with both buttons
    // disabled instead of an error.
    m_document = Favourites::read();
    readList(m_document);
    // A one-pixel frame just outside the list's picture.
    ToolWindowFrame::placeShape(m_setup, Shape1, Picture1);
    m_setup.fontPhase();
}

// Both lists are cleared and filled together because the click handlers use a List2 row as an
// index into List1. A record "A/B#12" shows as "A/B", while List1 keeps the full text that
// Favourites::remove() must match.
void Form34::readList(const QString &text)
{
    List1.clear();
    List2->clear();
    for (const QString &record : Favourites::records(text)) {
        List1 << record;
        List2->addItem(Favourites::shownEntry(record));
    }
    const bool any = List2->count() > 0;
    if (any)
        List2->setCurrentRow(0);
    Command2->setEnabled(any);
    Command3->setEnabled(any);
}

void Form34::Command2_Click()
{
    // The current row is -1 when nothing is selected.
    const int row = List2->currentRow();
    if (row < 0 || row >= List1.size())
        return;
    // The node number after "#" is cut off here and plays no part in the search.
    const QString entry = Favourites::shownEntry(List1.at(row));
    const QString book = Favourites::bookOf(entry);
    const QString lesson = Favourites::lessonOf(entry);

    // Found by the titles, so a favourite still opens after the tree's numbers moved: the
    // book node first, then the first node of that lesson title from there on.
    const BookTreeModel &tree = main.bookTree();
    // Nodes are numbered from 1, so 0 can stand for "not found" and also ends the loop at the
    // first match.
    int bookNode = 0;
    for (int n = 1; n <= tree.count() && !bookNode; ++n) {
        if (tree.text(n) == book)
            bookNode = n;
    }
    if (!bookNode)
        return;
    int lessonNode = 0;
    // Starting at the book's node passes over equal lesson titles in the books before it.
    for (int n = bookNode; n <= tree.count() && !lessonNode; ++n) {
        if (tree.text(n) == lesson)
            lessonNode = n;
    }
    if (!lessonNode)
        return;

    // TreeToNum() takes no argument and works from main.NodeIndex, so the node is set before the
    // call and put back if it refuses; the open lesson then keeps its node and this window stays
    // open.
    const int previous = main.NodeIndex;
    main.NodeIndex = lessonNode;
    if (!main.bookTree().TreeToNum()) {
        main.NodeIndex = previous;
        return;
    }
    // The lesson loads only after TreeToNum() has accepted the node. The tree selection follows,
    // and close() comes last because it gives up this window.
    main.bookLibrary().IntoLoad();
    main.TreeView1->selectNode(main.NodeIndex);
    close();
}

void Form34::List2_DblClick()
{
    Command2_Click();
}

void Form34::Command3_Click()
{
    const int row = List2->currentRow();
    if (row < 0 || row >= List1.size())
        return;
    // The file is read again first, so a lesson added while the window was open stays.
    QString text;
    // On failure `text` holds the list as read from the file, but it is not used: m_document and
    // both lists stay as they were, so the selected row remains valid for another try.
    QString error;
    // A list that cannot be saved keeps the lesson, as shown, and the learner is told why.
    if (!Favourites::remove(List1.at(row), &text, &error)) {
        NoticeBox::open(this, QStringLiteral("无法保存收藏夹：%1").arg(error), QMessageBox::Warning)
            ->setObjectName(QStringLiteral("Form34Message"));
        return;
    }
    m_document = text;
    // Rebuilding from the written text also brings in records added elsewhere and drops every copy
    // of the removed one. The selection returns to the first entry, and the buttons go off when
    // none is left.
    readList(m_document);
}

void Form34::ExitCommand_Click()
{
    close();
}
