// Form11: the help and sample-text viewer, and Reference::showForm11, which opens it.
#include "reference/form11.h"

#include "app/form1.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "platform/shell.h"
#include "reference/reference.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QUrl>

namespace VoicePackLinks {

QString label(int index)
{
    static const QString labels[Count] = {
        QStringLiteral("离线语音包下载地址1（推荐）"),
        QStringLiteral("离线语音包下载地址2（备选）"),
        QStringLiteral("离线语音包下载地址3（备选）"),
    };
    return index >= 0 && index < Count ? labels[index] : QString();
}

int linkAt(const QString &text, int caret)
{
    for (int i = 0; i < Count; ++i) {
        const QString name = label(i);
        const qsizetype at = text.indexOf(name); // p - 1
        if (at >= 0 && at < caret && caret <= at + name.size())
            return i;
    }
    return -1;
}

QStringList pages()
{
    const QString text = FileIo::readText(ProgramFolder::path(u"\\SETTING\\VoicePackLinks.dat"));
    QStringList lines = text.split(u'\n');
    QStringList out;
    for (int i = 0; i < Count; ++i)
        out.append(i < lines.size() ? lines[i].trimmed() : QString());
    return out;
}

} // namespace VoicePackLinks

Form11::Form11(Form1 &main, QWidget *owner)
    : QWidget(owner ? owner : &main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("示例文本"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(palette);
    setAutoFillBackground(true);
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("示例文本"));
    Label1 = new QLabel(QStringLiteral("示例文本"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ToolWindowFrame::simSun(true));
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    ExitCommand = m_frame.makeExitCommand();
    ExitCommand->setAccessibleName(QStringLiteral("关闭"));
    Shape1 = new QFrame(this);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(120, 155, 190); background: white; }"));
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFrameShape(QFrame::NoFrame);
    QFont pane(QStringLiteral("新宋体"));
    pane.setPointSizeF(10.5);
    RichTextBox1->setFont(pane);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 150, 240, 240);
    m_setup.addControl(Label1, K::Label, 390, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 11325, 0, 645, 315);
    m_setup.addControl(Shape1, K::Other, 60, 525, 11865, 8400);
    m_setup.addControl(RichTextBox1, K::RichTextBox, 165, 600, 11655, 8235);
    Shape1->lower();

    connect(RichTextBox1, &RichTextBox::clicked, this, &Form11::RichTextBox1_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form11::ExitCommand_Click);

    Form_Load();
}

Form11::~Form11() = default;

void Form11::Form_Load()
{
    m_setup.scalingPhase();
    m_setup.fontPhase();
}

void Form11::showText(const QString &title, const QString &file)
{
    Label1->setText(title);
    Label1->adjustSize();
    IconImage24->setAccessibleName(title);
    RichTextBox1->setAccessibleName(title);
    const QString path = ProgramFolder::path(file);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !RichTextBox1->loadFile(path))
        RichTextBox1->setText(QStringLiteral("找不到说明文件“%1”，请检查程序文件夹中是否有这个文件。").arg(file));
}

void Form11::RichTextBox1_Click()
{
    // The caret lies at the clicked character; at most the link under it opens.
    const int link = VoicePackLinks::linkAt(RichTextBox1->text(), RichTextBox1->selStart());
    if (link < 0)
        return;
    const QString page = VoicePackLinks::pages().value(link);
    if (page.isEmpty()) {
        NoticeBox::open(this, QStringLiteral("未设置离线语音包下载地址。"), QMessageBox::Information,
                        QStringLiteral("下载地址写在程序文件夹的 SETTING\\VoicePackLinks.dat 中，每行一个 http 或 https 地址。"));
        return;
    }
    if (!Shell::openUrl(QUrl(page, QUrl::StrictMode)))
        NoticeBox::open(this, QStringLiteral("无法打开下载地址：%1").arg(page));
}

void Form11::ExitCommand_Click()
{
    close();
}

void Reference::showForm11(const QString &title, const QString &file, QWidget *owner)
{
    // One viewer: a second caller replaces its title and text and brings it to the front.
    Form11 *window = form11();
    if (!window) {
        window = new Form11(m_main, owner);
        window->move(m_main.geometry().center() - window->rect().center());
        m_form11 = window;
    }
    window->showText(title, file);
    window->show();
    window->raise();
    window->activateWindow();
}

Form11 *Reference::form11() const
{
    return static_cast<Form11 *>(m_form11.data());
}
