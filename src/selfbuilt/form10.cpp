// Form10: the batch-add dialog.
#include "selfbuilt/form10.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "reference/reference.h"
#include "selfbuilt/batch_text.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/selfbuilt.h"
#include "window/window_chrome.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

const QString EnglishFirst = QStringLiteral("文本格式：一行英文，一行中文，英文在上，中文在下");
const QString ChineseFirst = QStringLiteral("文本格式：一行中文，一行英文，中文在上，英文在下");
const QString BatchWarning = QStringLiteral("课文转换需要一定时间，请耐心等待，在此期间软件将会自动最小化，您可以进行其他工作，转换完成后自动恢复界面。");

QRadioButton *option(const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setFont(ToolWindowFrame::simSun());
    button->setAccessibleName(caption);
    return button;
}

} // namespace

Form10::Form10(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("批量添加句子"));
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());

    IconImage24 = EntryBoxes::titleIcon(this);
    Label1 = ToolWindowFrame::label(QStringLiteral("批量添加句子"), Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Label2 = ToolWindowFrame::label(EnglishFirst, Qt::black, ToolWindowFrame::simSun(), this);
    Label7 = ToolWindowFrame::link(QStringLiteral("查看示例文本"), this);
    Label7->installEventFilter(this);
    Line1 = ToolWindowFrame::underline(this);
    Text1 = new QPlainTextEdit(this);
    QFont song(QStringLiteral("新宋体"));
    song.setPointSizeF(10.5);
    Text1->setFont(song);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setAccessibleName(QStringLiteral("批量添加句子"));
    Label3 = ToolWindowFrame::label(QStringLiteral("格式选择："), Qt::black, ToolWindowFrame::simSun(), this);
    Option1 = option(QStringLiteral("英上中下"), this);
    Option2 = option(QStringLiteral("中上英下"), this);
    Command1 = new ImageButton(QStringLiteral("确定"), this);
    Command2 = new ImageButton(QStringLiteral("取消"), this);
    Command1->setFont(QFont(QStringLiteral("宋体"), 9));
    Command2->setFont(QFont(QStringLiteral("宋体"), 9));

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 135, 240, 240);
    m_setup.addControl(Label1, K::Label, 390, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 11340, 0, 645, 315);
    m_setup.addControl(Label2, K::Label, 180, 615);
    m_setup.addControl(Label7, K::Label, 10635, 600);
    m_setup.addControl(Line1, K::Line, 10620, 795, 1125, 15);
    m_setup.addControl(Text1, K::TextBox, 105, 930, 11775, 7485);
    m_setup.addControl(Label3, K::Label, 195, 8595);
    m_setup.addControl(Option1, K::OptionButton, 1260, 8505, 1170, 390);
    m_setup.addControl(Option2, K::OptionButton, 2565, 8520, 1215, 345);
    m_setup.addControl(Command1, K::ImageButton, 9075, 8505, 1365, 390);
    m_setup.addControl(Command2, K::ImageButton, 10485, 8505, 1380, 390);

    connect(Command1, &ImageButton::clicked, this, &Form10::Command1_Click);
    connect(Command2, &ImageButton::clicked, this, &Form10::Command2_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form10::Command2_Click);
    connect(Option1, &QRadioButton::clicked, this, &Form10::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Form10::Option2_Click);

    m_setup.scalingPhase();
    ++m_main.selfbuilt().InputLoad; // no sentence is spoken while the batch dialog is open
    m_holdsVoice = true;
    const bool english = m_main.Slots.TM(Slot::BatchLayout) == u"0";
    (english ? Option1 : Option2)->setChecked(true);
    Label2->setText(english ? EnglishFirst : ChineseFirst);
    Label2->adjustSize();
    m_setup.fontPhase();
}

Form10::~Form10() = default;

void Form10::closeEvent(QCloseEvent *event)
{
    // Given back as the dialog closes: a dialog still open when the program ends goes with
    // the main window, after the main window's parts.
    if (m_holdsVoice) {
        --m_main.selfbuilt().InputLoad;
        m_holdsVoice = false;
    }
    QWidget::closeEvent(event);
}

void Form10::open()
{
    EntryBoxes::bringUp(*this, m_main, false);
    Text1->setFocus();
}

void Form10::Option1_Click()
{
    Label2->setText(EnglishFirst);
    Label2->adjustSize();
    m_main.Slots.setTM(Slot::BatchLayout, QStringLiteral("0"));
}

void Form10::Option2_Click()
{
    Label2->setText(ChineseFirst);
    Label2->adjustSize();
    m_main.Slots.setTM(Slot::BatchLayout, QStringLiteral("1"));
}

void Form10::Label7_Click()
{
    m_main.reference().showForm11(QStringLiteral("示例文本"),
                                  Option1->isChecked() ? QStringLiteral("\\SETTING\\1.txt") : QStringLiteral("\\SETTING\\2.txt"),
                                  &m_main);
}

void Form10::Command1_Click()
{
    QString pasted = Text1->toPlainText();
    pasted.replace(u'\n', QStringLiteral("\r\n"));
    // A text of empty lines alone has nothing to add: refused as a text without lines is.
    if (!BatchText::hasLines(pasted) || BatchText::lines(pasted).isEmpty()) {
        NoticeBox::open(this, QStringLiteral("格式不正确！"));
        return;
    }
    // The box stands over this dialog, which takes no click until it is closed; the batch
    // runs once it is.
    QMessageBox *warning = NoticeBox::open(this, BatchWarning);
    connect(warning, &QMessageBox::finished, this, &Form10::runBatch);
}

void Form10::runBatch()
{
    QString pasted = Text1->toPlainText();
    pasted.replace(u'\n', QStringLiteral("\r\n"));
    const QStringList lines = BatchText::lines(pasted);
    SelfBuilt &self = m_main.selfbuilt();
    self.showForm8(); // loaded again when it was closed meanwhile
    Form8 *form8 = self.form8();
    const SentenceEncoder::Texts boxes{form8->Text2->toPlainText(), form8->Text3->toPlainText()};
    const QList<SentenceEncoder::Texts> pairs = BatchText::pairs(lines, Option1->isChecked(), boxes);

    // The main window is out of the way while the lesson is written and opened, and back,
    // laid out for its size, whatever came of it: in the sentence order in force, on the
    // sentence it shows (the new one, which the opening has shown and played), scrolled to
    // it. Every pair is checked and encoded as OK does it; the lesson is written and opened
    // once, at the end.
    WindowChrome &chrome = m_main.chrome();
    chrome.MiniCommand_Click();
    const Form8::Added added = form8->addSentences(pairs, this);
    m_main.setWindowState(m_main.windowState() & ~Qt::WindowMinimized);
    if (added.failed || added.sentences == 0) {
        chrome.tnk(WindowChrome::SortedSentence::Kept);
        // Until the lesson is saved this dialog stays open with the text, under the refusal.
        if (!added.failed)
            NoticeBox::open(this, QStringLiteral("请输入英文！"));
        return;
    }
    Text1->clear();
    hide();
    form8->hide();
    chrome.tnk(WindowChrome::SortedSentence::Kept);
    // Both dialogs close now: what is said stands over the main window.
    NoticeBox::open(&m_main, QStringLiteral("批量添加句子完成！"));
    if (added.withoutEnglish > 0)
        NoticeBox::open(&m_main, QStringLiteral("请输入英文！"), QMessageBox::Information,
                        QStringLiteral("有 %1 句没有英文，未添加。").arg(added.withoutEnglish));
    form8->close();
    close();
}

void Form10::Command2_Click()
{
    close();
}

bool Form10::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label7 && event->type() == QEvent::MouseButtonRelease
        && Label7->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        Label7_Click();
    return QWidget::eventFilter(watched, event);
}
