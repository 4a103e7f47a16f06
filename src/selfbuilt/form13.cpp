// Form13: the add-phrase dialog.
#include "selfbuilt/form13.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/record_rebuild.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {
// Makes a bracketed run of words in the current sentence into one phrase token. Each open() picks
// the sentence shown at that moment and loads its English afresh, dropping earlier edits.
// Command3_Click cuts the text at the brackets, fetches the picked record, builds a new English
// field and has SelfBuilt put the new record in place of the old. When a step fails, the dialog
// stays open with the typed text.
const QString Caption = QStringLiteral("添加词组");
}

Form13::Form13(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    EntryBoxes::setUpWindow(*this, m_setup, QStringLiteral("Form13"), Caption, QStringLiteral("face02.jpg"), 5685, 3165);

    IconImage24 = EntryBoxes::titleIcon(this);
    Label1 = ToolWindowFrame::label(Caption, Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Label2 = ToolWindowFrame::label(QStringLiteral("请将需要添加的词组用[ ]号括起来："), Qt::black,
                                    ToolWindowFrame::simSun(), this);
    ModeShape1 = EntryBoxes::panel(this);
    Text4 = EntryBoxes::box(QStringLiteral("英文句子"), EntryBoxes::designFont(QStringLiteral("Arial"), 12), this);
    Command3 = new ImageButton(QStringLiteral("确定"), this);
    Command2 = new ImageButton(QStringLiteral("取消"), this);
    Label4 = ToolWindowFrame::label(QStringLiteral("正在生成句子文件，请稍候..."), Qt::black,
                                    ToolWindowFrame::simSun(true), this);
    Label4->hide();

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 120, 150, 240, 240);
    m_setup.addControl(Label1, K::Label, 405, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 5025, 0, 645, 315);
    m_setup.addControl(Label2, K::Label, 135, 615);
    m_setup.addControl(ModeShape1, K::Other, 60, 870, 5520, 1740);
    m_setup.addControl(Text4, K::TextBox, 135, 930, 5370, 1590);
    m_setup.addControl(Command3, K::ImageButton, 2850, 2670, 1320, 390);
    m_setup.addControl(Command2, K::ImageButton, 4200, 2670, 1380, 390);
    m_setup.addControl(Label4, K::Label, 135, 2790);
    m_setup.scalingPhase();
    m_setup.fontPhase();

    connect(Command3, &ImageButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &ImageButton::clicked, this, &QWidget::close);
    connect(ExitCommand, &ImageButton::clicked, this, &QWidget::close);
}

Form13::~Form13() = default;

void Form13::open()
{
    // The sentence shown now is the one the phrase goes into.
    m_pick = m_main.selfbuilt().currentSentence();
    Text4->setPlainText(m_main.lesson().panels().SenEnglishTextLabel()->text());
    // Centred at every opening, unlike dialogs that keep the place the user moved them to.
    EntryBoxes::showAt(*this, EntryBoxes::centredOn(m_main, *this), Text4);
}

bool Form13::Command3_Click()
{
    // The text goes in with CR LF line breaks. Without a cut, the result carries the message to
    // show instead.
    const PhraseMarks::Result marks = PhraseMarks::cut(EntryBoxes::typed(Text4));
    if (!marks.cut) {
        NoticeBox::open(this, marks.refusal);
        return false;
    }
    SelfBuilt &self = m_main.selfbuilt();
    // The old record is needed twice: for the fields that stay unchanged, and for replaceSentence,
    // which takes it beside the new one.
    const std::optional<QString> old = self.pickedRecord(m_pick, this);
    if (!old)
        return false;
    Label4->show();
    const WordDictionaryText &dictionary = m_main.words().WordData;
    const WordDictionaryText &phrases = self.phraseList();
    using SentenceEncoder::Variant;
    // With "I [look after] him", the text on each side of the brackets is encoded word by word as
    // usual, while "look after" becomes a single token between the two results.
    const QString english = SentenceEncoder::englishField(marks.cut->before, Variant::AddPhrase, dictionary, phrases)
                            + PhraseMarks::token(marks.cut->phrase)
                            + SentenceEncoder::englishField(marks.cut->after, Variant::AddPhrase, dictionary, phrases);
    const std::optional<QString> record = RecordRebuild::withEnglish(*old, english);
    // The test of record comes first: when the rebuild gives nothing, replaceSentence is not
    // called and the empty optional is not read.
    const bool added = record && self.replaceSentence(m_pick, *old, *record, this);
    // Taken down before the result is looked at, so the note is gone on success and failure alike.
    Label4->hide();
    if (!added)
        return false;
    hide();
    QMessageBox *box = NoticeBox::open(
        &m_main, QStringLiteral("词组添加完毕，请右键点击句子中新添加的词组，在弹出的查词窗口中点击文本图标-“编辑单词”-“修改词义”为该词组释添加词义。"));
    // The dialog is only hidden until the user dismisses the notice, and closes then. With the
    // dialog as receiver, the connection ends if it is destroyed first.
    connect(box, &QMessageBox::finished, this, &QWidget::close);
    return true;
}
