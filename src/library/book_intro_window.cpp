// Form30: the book introduction window, and wsf, which shows it for the current book.
#include "library/book_intro_window.h"

#include "app/form1.h"
#include "library/book_library.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "reference/reference.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>

Form30::Form30(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(QStringLiteral("教材简介"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);
    setAutoFillBackground(true);
    m_setup.setWindowDesign(7950, 5490, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("教材简介"));
    Label1 = new QLabel(QStringLiteral("教材简介"), this);
    Label1->setFont(ToolWindowFrame::simSun(true));
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    ExitCommand = m_frame.makeExitCommand();
    Shape1 = m_frame.makeShape();
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("教材简介"));
    RichTextBox1->setFrameShape(QFrame::NoFrame);
    RichTextBox1->setFont(ToolWindowFrame::simSun());
    // An empty introduction is no blank page: the box says there is none yet and that one
    // can be written here. The hint is no text of the box and is never saved.
    RichTextBox1->setPlaceholderText(QStringLiteral("本教材暂无简介，可在此输入简介。"));

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 120, 240, 240);
    m_setup.addControl(Label1, K::Label, 390, 135);
    m_setup.addControl(ExitCommand, K::ImageButton, 7290, 0, 645, 315);
    m_setup.addControl(Shape1, K::Other, 60, 525, 7800, 4875);
    m_setup.addControl(RichTextBox1, K::RichTextBox, 75, 540, 7770, 4845);

    connect(RichTextBox1, &RichTextBox::lostFocus, this, &Form30::RichTextBox1_LostFocus);
    connect(ExitCommand, &ImageButton::clicked, this, &Form30::ExitCommand_Click);

    Form_Load();
}

Form30::~Form30() = default;

void Form30::Form_Load()
{
    m_setup.scalingPhase();
    // A one-pixel frame just outside the text.
    ToolWindowFrame::placeShape(m_setup, Shape1, RichTextBox1);
    m_setup.fontPhase();
}

void Form30::loadBook(const QString &book)
{
    // What was typed belongs to the book it was loaded for: when it cannot be saved, the
    // box keeps it (the learner has been told why) instead of another book's text.
    if (!save())
        return;
    const ResolvedPath file = ProgramPath(u"\\Book").add(book).fixed(u"Book.rtf").find();
    m_path = file.ok() ? file.path : QString();
    if (m_path.isEmpty()) {
        RichTextBox1->setText(QString());
    } else {
        if (!QFileInfo::exists(m_path))
            FileIo::writeRtfText(m_path, QString());
        if (!RichTextBox1->loadFile(m_path))
            RichTextBox1->setText(QString());
    }
    // Only what the learner types is written back: a file the box could not read stays
    // as it is.
    m_savedText = RichTextBox1->text();
}

bool Form30::save()
{
    const QString text = RichTextBox1->text();
    if (m_path.isEmpty() || text == m_savedText)
        return true;
    QString error;
    if (RichTextBox1->saveFile(m_path, RichTextBox::FileType::Rtf, &error)) {
        m_savedText = text;
        return true;
    }
    // Told once for each text; a later change is tried and told again.
    if (text != m_reportedText) {
        m_reportedText = text;
        NoticeBox::open(this, saveFailure(error), QMessageBox::Warning)->setObjectName(QStringLiteral("Form30Message"));
    }
    return false;
}

QString Form30::saveFailure(const QString &error) const
{
    return QStringLiteral("无法保存教材简介“%1”：%2").arg(QFileInfo(m_path).fileName(), error);
}

void Form30::hideKeepingText()
{
    save();
    hide();
}

void Form30::RichTextBox1_LostFocus()
{
    save();
}

void Form30::ExitCommand_Click()
{
    close();
}

void Form30::closeEvent(QCloseEvent *event)
{
    if (save()) {
        event->accept();
        return;
    }
    // The text that could not be saved goes only when the learner says so.
    QMessageBox ask(QMessageBox::Warning, QStringLiteral("提示"),
                    QStringLiteral("教材简介没有保存，关闭窗口将丢失所作的修改。仍要关闭吗？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("Form30Close"));
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void Reference::wsf()
{
    // The introduction window shown modeless over the main window with the current
    // book's introduction.
    Form30 &window = m_main.bookLibrary().form30();
    if (!window.isVisible()) {
        window.move(m_main.geometry().center() - window.rect().center());
        window.show();
    }
    window.loadBook(m_main.CurrentBook);
}
