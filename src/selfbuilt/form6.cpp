// Form6: the sentence-edit dialog.
#include "selfbuilt/form6.h"

#include "app/form1.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/record_rebuild.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
// Keeps an edit dialog for the current sentence's English and Chinese alive between uses. fill
// stores the incoming texts and, unless an edit is open on screen, loads the boxes and notes the
// sentence they came from in m_pick. Command1_Click rebuilds that sentence's record from the boxes
// and passes old and new record to SelfBuilt to be replaced and saved. open and offScreen only
// move the window in and out of view.
const QString Caption = QStringLiteral("句子修改");
}

Form6::Form6(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    EntryBoxes::setUpWindow(*this, m_setup, QStringLiteral("Form6"), Caption, QStringLiteral("face03.jpg"), 6450, 4005);

    IconImage = EntryBoxes::titleIcon(this);
    Title = ToolWindowFrame::label(Caption, Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    EnglishCaption = ToolWindowFrame::label(QStringLiteral("英文："), Qt::black, ToolWindowFrame::simSun(), this);
    EnglishPanel = EntryBoxes::panel(this);
    Text2 = EntryBoxes::box(QStringLiteral("英文"), EntryBoxes::designFont(QStringLiteral("Arial"), 10.5), this);
    ChineseCaption = ToolWindowFrame::label(QStringLiteral("中文："), Qt::black, ToolWindowFrame::simSun(), this);
    ChinesePanel = EntryBoxes::panel(this);
    Text3 = EntryBoxes::box(QStringLiteral("中文"), ToolWindowFrame::simSun(), this);
    QFont bold = ToolWindowFrame::simSun(true);
    Label4 = ToolWindowFrame::label(QStringLiteral("正在生成句子文件，请稍候..."), Qt::black, bold, this);
    Label4->hide();
    Command1 = new ImageButton(QStringLiteral("确定"), this);
    Command2 = new ImageButton(QStringLiteral("取消"), this);

    using K = ToolControlKind;
    m_setup.addControl(IconImage, K::Image, 105, 150, 240, 240);
    m_setup.addControl(Title, K::Label, 420, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 5790, 0, 645, 315);
    m_setup.addControl(EnglishCaption, K::Label, 165, 600);
    m_setup.addControl(EnglishPanel, K::Other, 120, 855, 6180, 1140);
    m_setup.addControl(Text2, K::TextBox, 210, 930, 6015, 1020);
    m_setup.addControl(ChineseCaption, K::Label, 135, 2115);
    m_setup.addControl(ChinesePanel, K::Other, 105, 2400, 6180, 960);
    m_setup.addControl(Text3, K::TextBox, 210, 2505, 6060, 795);
    m_setup.addControl(Label4, K::Label, 195, 3555);
    m_setup.addControl(Command1, K::ImageButton, 3480, 3450, 1365, 390);
    m_setup.addControl(Command2, K::ImageButton, 4890, 3450, 1380, 390);
    m_setup.scalingPhase();
    m_setup.fontPhase();

    connect(Command1, &ImageButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &ImageButton::clicked, this, &Form6::Command2_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form6::ExitCommand_Click);
    // setPlainText also emits textChanged, so m_filling marks the changes fill makes itself;
    // without it every refill would count as typing and block the next one.
    for (QPlainTextEdit *edit : {Text2, Text3})
        connect(edit, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_filling)
                m_edited = true;
        });
}

Form6::~Form6() = default;

void Form6::fill(const QString &english, const QString &chinese)
{
    // Stored even when the boxes are left alone below, so that "取消" goes back to the newest
    // sentence and not to the one being edited.
    m_english = english;
    m_chinese = chinese;
    // What the user is editing on screen stays; OK then finds its sentence gone.
    if (m_onScreen && m_edited)
        return;
    m_filling = true;
    Text2->setPlainText(english);
    Text3->setPlainText(chinese);
    m_filling = false;
    m_edited = false;
    // Taken only together with the boxes. After the early return above it still names the sentence
    // the typing belongs to.
    m_pick = m_main.selfbuilt().currentSentence();
}

void Form6::open()
{
    const QRect owner = m_main.frameGeometry();
    const int left = owner.x() + (owner.width() / 2 - width() / 2) + m_main.tw(360);
    const int top = owner.y() + (owner.height() / 2 - height() / 2);
    // Set before the window appears, so a fill arriving from here on already respects edited
    // boxes.
    m_onScreen = true;
    EntryBoxes::showAt(*this, QPoint(left, top), Text2);
}

void Form6::offScreen()
{
    // From here on a fill may overwrite the boxes even if m_edited is still set; closing keeps the
    // typing only until the next sentence is shown.
    m_onScreen = false;
    hide();
    move(x(), m_main.tw(-8560));
}

bool Form6::Command1_Click()
{
    SelfBuilt &self = m_main.selfbuilt();
    const std::optional<QString> old = self.pickedRecord(m_pick, this);
    if (!old)
        return false;
    const QString english = SentenceEncoder::englishField(EntryBoxes::typed(Text2), SentenceEncoder::Variant::SentenceEdit,
                                                          m_main.words().WordData, self.phraseList());
    // The English is encoded against the dictionary and phrase list first, while the Chinese goes
    // in as typed. Up to here nothing has been written, so a refusal leaves lesson and boxes as
    // they were.
    const std::optional<QString> record = RecordRebuild::withTexts(*old, english, EntryBoxes::typed(Text3));
    if (!record)
        return false;
    Label4->show();
    // The reopening refills the boxes with the edited sentence; a failed save keeps the typing.
    const bool typing = m_edited;
    // The dialog is still on screen, so with the flag set fill would return early, leaving the old
    // texts and the old m_pick in place after the save.
    m_edited = false;
    const bool edited = self.replaceSentence(m_pick, *old, *record, this);
    Label4->hide();
    if (!edited) {
        // Puts back the earlier value, not simply true: an OK on untouched boxes must not turn
        // them into edited ones.
        m_edited = typing;
        return false;
    }
    offScreen();
    // Owned by the main window because this dialog has just been hidden.
    NoticeBox::open(&m_main, QStringLiteral("句子修改完毕"));
    return true;
}

void Form6::Command2_Click()
{
    offScreen();
    // Cleared before fill so the typed texts are replaced. fill gets references to the very
    // members it assigns, which leaves them unchanged, and it picks the current sentence anew.
    m_edited = false;
    fill(m_english, m_chinese);
}

void Form6::ExitCommand_Click()
{
    offScreen();
}
