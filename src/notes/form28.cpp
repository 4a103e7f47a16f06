// Form28: the lesson notes window, and wsv, which opens it for the current lesson.
#include "notes/form28.h"

#include "app/form1.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

// Shows one lesson's rich-text note in a tool window and keeps it written to its own file. wsv
// makes the window if there is none and hands it the current book and lesson; openNote saves the
// note shown before, then loads the new one. m_path is what the steps share: it is set only after
// a load succeeded, and save writes nothing while it is empty, so a note that failed to load is
// not overwritten. Losing focus and closing both go through save, and a failed save refuses the
// close.
Form28::Form28(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    m_frame.setUp(QStringLiteral("Form28"), QStringLiteral("课文笔记"), QColor(224, 224, 224));
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("课文笔记"));
    Label1 = m_frame.makeTitle(QStringLiteral("课文笔记"));
    ExitCommand = m_frame.makeExitCommand();
    ExitCommand->setAccessibleName(QStringLiteral("关闭"));
    Shape1 = m_frame.makeShape();
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("课文笔记"));
    RichTextBox1->setFrameShape(QFrame::NoFrame);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 135, 240, 240);
    m_setup.addControl(Label1, K::Label, 390, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 11355, 0, 645, 315);
    // In the 12000 by 9000 design the frame leaves 75 units free at the left, right and bottom (75
    // + 11850 = 11925), and the editor lies 15 units inside it on all sides (90 + 11820 = 11910).
    m_setup.addControl(Shape1, K::Other, 75, 540, 11850, 8385);
    m_setup.addControl(RichTextBox1, K::RichTextBox, 90, 555, 11820, 8355);

    Timer1.setSingleShot(true);
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &Form28::Timer1_Timer);
    connect(RichTextBox1, &RichTextBox::lostFocus, this, &Form28::RichTextBox1_LostFocus);
    connect(ExitCommand, &ImageButton::clicked, this, &Form28::ExitCommand_Click);

    Form_Load();
}

Form28::~Form28() = default;

void Form28::Form_Load()
{
    m_setup.scalingPhase();
    ToolWindowFrame::placeShape(m_setup, Shape1, RichTextBox1);
    m_setup.fontPhase();
    Timer1.start();
}

bool Form28::openNote(const QString &book, int lesson)
{
    const ResolvedPath file = ProgramPath(u"\\Book").add(book).add(QString::number(lesson), u".rtf").find();
    // The note is already open: it is not loaded again, which would drop text typed since the last
    // save.
    if (file.ok() && file.path == m_path)
        return true;
    // What was typed belongs to the note it was opened for.
    if (!save())
        return false;
    // From here no note is open until a load succeeds. The path goes before the text, so that no
    // save can put the emptied editor into the former note's file.
    m_path.clear();
    RichTextBox1->setText(QString());
    if (!file.ok()) {
        NoticeBox::open(this, QStringLiteral("课文笔记无法保存：%1").arg(file.error), QMessageBox::Warning);
        return false;
    }
    QString error;
    // A lesson without a note gets an empty file first, so that loadFile has something to read; an
    // existing file is left alone.
    if (!QFileInfo::exists(file.path) && !FileIo::writeRtfText(file.path, QString(), &error)) {
        NoticeBox::open(this, QStringLiteral("课文笔记无法保存：%1").arg(error), QMessageBox::Warning);
        return false;
    }
    if (!RichTextBox1->loadFile(file.path)) {
        // A note that cannot be read is never written over by an empty one.
        NoticeBox::open(this, QStringLiteral("课文笔记无法读取：%1").arg(file.path), QMessageBox::Warning);
        return false;
    }
    m_path = file.path;
    m_book = book;
    m_lesson = lesson;
    return true;
}

bool Form28::save()
{
    // With no note open there is nothing to lose, and true lets openNote and closeEvent go on.
    if (m_path.isEmpty())
        return true;
    QString error;
    if (RichTextBox1->saveFile(m_path, RichTextBox::FileType::Rtf, &error))
        return true;
    NoticeBox::open(this, QStringLiteral("课文笔记无法保存：%1").arg(error), QMessageBox::Warning);
    return false;
}

void Form28::RichTextBox1_LostFocus()
{
    save();
}

void Form28::ExitCommand_Click()
{
    close();
}

void Form28::Timer1_Timer()
{
    RichTextBox1->setFocus();
}

void Form28::closeEvent(QCloseEvent *event)
{
    // A note that could not be written stays open with its text.
    if (save())
        event->accept();
    else
        event->ignore();
}

void Notes::wsv()
{
    if (!m_form28) {
        m_form28 = new Form28(m_main);
        // Only a newly made window is centred over the main one; one that still exists keeps its
        // place.
        m_form28->move(m_main.geometry().center() - m_form28->rect().center());
    }
    m_form28->show();
    m_form28->raise();
    // The window is shown first, so a notice from openNote appears over a visible window. If the
    // former note cannot be saved, it stays in the editor.
    m_form28->openNote(m_main.CurrentBook, m_main.LessonIndex);
    m_form28->activateWindow();
    m_form28->RichTextBox1->setFocus();
}
