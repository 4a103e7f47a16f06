// Form5: the grammar course window, and Reference::showForm5, which opens it.
#include "reference/form5.h"

#include "app/form1.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "reference/grammar_topics.h"
#include "reference/reference.h"

#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The node pictures: 1 a page of text (a topic), 2 a closed blue book (a chapter).
QIcon nodePicture(bool chapter)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(70, 90, 130));
    if (chapter) {
        p.setBrush(QColor(60, 110, 200));
        p.drawRect(3, 1, 10, 13);
        p.setPen(Qt::white);
        p.drawLine(5, 3, 5, 12);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 13);
        for (int y = 4; y <= 11; y += 3)
            p.drawLine(5, y, 11, y);
    }
    return QIcon(picture);
}

QFrame *shape(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(120, 155, 190); background: white; }"));
    return frame;
}

} // namespace

Form5::Form5(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("语法"));
    setAccessibleName(QStringLiteral("语法教程"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(palette);
    setAutoFillBackground(true);
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("语法教程"));
    Label1_111 = new QLabel(QStringLiteral("语法教程"), this);
    Label1_111->setObjectName(QStringLiteral("Label1(111)"));
    Label1_111->setFont(ToolWindowFrame::simSun(true));
    QPalette white = Label1_111->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1_111->setPalette(white);
    ExitCommand = m_frame.makeExitCommand();
    ExitCommand->setAccessibleName(QStringLiteral("关闭"));
    ModeShape0 = shape(this, "ModeShape(0)");
    ModeShape1 = shape(this, "ModeShape(1)");
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setAccessibleName(QStringLiteral("语法目录"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setFont(ToolWindowFrame::simSun());
    // A title longer than the tree is wide stays whole: the tree scrolls sideways to it.
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("语法内容"));
    RichTextBox1->setFrameShape(QFrame::NoFrame);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setFont(ToolWindowFrame::simSun());

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 120, 150, 240, 240);
    m_setup.addControl(Label1_111, K::Label, 435, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 11355, 0, 645, 315);
    m_setup.addControl(ModeShape0, K::Other, 75, 510, 3180, 8415);
    m_setup.addControl(ModeShape1, K::Other, 3285, 510, 8655, 8415);
    m_setup.addControl(TreeView1, K::TreeView, 90, 540, 3120, 8340);
    m_setup.addControl(RichTextBox1, K::RichTextBox, 3315, 540, 8580, 8205);
    ModeShape0->lower();
    ModeShape1->lower();

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { TreeView1_NodeClick(node); });
    connect(ExitCommand, &ImageButton::clicked, this, &Form5::ExitCommand_Click);

    Form_Load();
}

Form5::~Form5() = default;

QString Form5::fullPath(const QTreeWidgetItem *node)
{
    if (!node)
        return {};
    return node->parent() ? node->parent()->text(0) + u'\\' + node->text(0) : node->text(0);
}

void Form5::Form_Load()
{
    m_setup.scalingPhase();
    const QIcon chapterPicture = nodePicture(true);
    const QIcon topicPicture = nodePicture(false);
    for (const GrammarTopics::Chapter &chapter : GrammarTopics::chapters()) {
        auto *node = new QTreeWidgetItem(TreeView1, {chapter.title});
        node->setIcon(0, chapterPicture);
        for (const QString &topic : chapter.topics)
            (new QTreeWidgetItem(node, {topic}))->setIcon(0, topicPicture);
    }
    TreeView1->expandAll();

    // Only a name of the table is a topic: anything else stored opens no file.
    const QString stored = main.reference().GraLesson;
    if (!GrammarTopics::topicNames().contains(stored))
        return;
    loadTopic(stored);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (GrammarTopics::topicName(fullPath(*it)) == stored) {
            TreeView1->setCurrentItem(*it);
            TreeView1->scrollToItem(*it);
            break;
        }
    }
}

bool Form5::loadTopic(const QString &name)
{
    const ResolvedPath file = ProgramPath(u"\\SETTING\\Grammar").add(name, u".txt").find();
    if (!file.ok() || !QFileInfo(file.path).isFile())
        return false;
    return RichTextBox1->loadFile(file.path);
}

void Form5::TreeView1_NodeClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const QString name = GrammarTopics::topicName(fullPath(node));
    if (!loadTopic(name))
        NoticeBox::open(this, QStringLiteral("文件不存在"));
    main.reference().GraLesson = name;
}

void Form5::ExitCommand_Click()
{
    close();
}

void Reference::showForm5()
{
    // One window: choosing the command again only brings it forward.
    auto *window = static_cast<Form5 *>(m_form5.data());
    if (!window) {
        window = new Form5(m_main);
        window->move(m_main.geometry().center() - window->rect().center());
        m_form5 = window;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

Form5 *Reference::form5() const
{
    return static_cast<Form5 *>(m_form5.data());
}
