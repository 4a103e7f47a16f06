// Form12: the sentence-split dialog.
#include "selfbuilt/form12.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/lesson_edit_rules.h"
#include "selfbuilt/selfbuilt.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Cuts the current sentence into two records at marks the user sets. Construction copies the
// sentence's texts and notes its lesson, number and record; open() does not fill the boxes again,
// so a dialog brought back to the front keeps its typed marks. The player buttons play the
// sentence and put the player's position into the time box. Command3_Click compares the noted
// sentence with the main window, has LessonEditRules check the input, encodes both halves and
// gives SelfBuilt the whole changed record list to write.
const QString Title = QStringLiteral("句子拆分");

QPushButton *button(const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setFont(ToolWindowFrame::simSun());
    b->setAccessibleName(caption);
    return b;
}

} // namespace

Form12::Form12(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    EntryBoxes::setUpWindow(*this, m_setup, QStringLiteral("Form12"), Title, QStringLiteral("face04.jpg"), 7950, 5490);

    IconImage24 = EntryBoxes::titleIcon(this);
    Label1 = ToolWindowFrame::label(Title, Qt::white, ToolWindowFrame::simSun(true), this);
    Label4 = ToolWindowFrame::label(QStringLiteral("（正在生成句子文件，请稍候...）"), Qt::white,
                                    ToolWindowFrame::simSun(), this);
    Label4->hide();
    ExitCommand = m_frame.makeExitCommand();
    Label2 = ToolWindowFrame::label(QStringLiteral("请在英文句子中需要拆分的位置插入分隔符*"), Qt::black,
                                    ToolWindowFrame::simSun(), this);
    Text7 = EntryBoxes::box(QStringLiteral("英文句子"), EntryBoxes::designFont(QStringLiteral("Arial"), 12), this);
    Label3 = ToolWindowFrame::label(QStringLiteral("请在中文句子中需要拆分的位置插入分隔符*"), Qt::black,
                                    ToolWindowFrame::simSun(), this);
    Text9 = EntryBoxes::box(QStringLiteral("中文句子"), EntryBoxes::designFont(QStringLiteral("新宋体"), 10.5), this);
    Label5 = ToolWindowFrame::label(
        QStringLiteral("请点击“朗读”按钮，当朗读至分隔符时点击“语音截取”按钮，然后点击拆分按钮："), Qt::black,
        ToolWindowFrame::simSun(), this);
    Command4 = button(QStringLiteral("朗读"), this);
    Command5 = button(QStringLiteral("语音截取"), this);
    // The time stands at 0 until it is captured or typed.
    Text10 = new QLineEdit(QStringLiteral("0"), this);
    Text10->setFont(EntryBoxes::designFont(QStringLiteral("新宋体"), 9));
    Text10->setAccessibleName(QStringLiteral("拆分时间"));
    Command3 = button(QStringLiteral("拆分"), this);
    Command2 = button(QStringLiteral("取消"), this);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 120, 150, 240, 240);
    m_setup.addControl(Label1, K::Label, 420, 165);
    m_setup.addControl(Label4, K::Label, 1440, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 7305, 0, 645, 315);
    m_setup.addControl(Label2, K::Label, 180, 600);
    m_setup.addControl(Text7, K::TextBox, 180, 900, 7590, 1380);
    m_setup.addControl(Label3, K::Label, 180, 2400);
    m_setup.addControl(Text9, K::TextBox, 180, 2700, 7590, 1080);
    m_setup.addControl(Label5, K::Label, 180, 3930);
    m_setup.addControl(Command4, K::Other, 180, 4500, 1200, 420);
    m_setup.addControl(Command5, K::Other, 1500, 4500, 1200, 420);
    m_setup.addControl(Text10, K::TextBox, 2820, 4545, 1500, 330);
    m_setup.addControl(Command3, K::Other, 5100, 4500, 1260, 420);
    m_setup.addControl(Command2, K::Other, 6510, 4500, 1260, 420);

    connect(Command4, &QPushButton::clicked, this, &Form12::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form12::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(ExitCommand, &ImageButton::clicked, this, &QWidget::close);

    // Comes last, because it runs the set-up phases over the controls added above and fills the
    // text boxes.
    Form_Load();
}

Form12::~Form12() = default;

void Form12::Form_Load()
{
    m_setup.scalingPhase();
    m_setup.fontPhase();
    // The sentence as the main window shows it, and which record of which lesson it is.
    Text7->setPlainText(m_main.lesson().SenEnglishTextLabel()->text());
    Text9->setPlainText(m_main.lesson().SenChineseLabel()->text());
    // These four values tie the dialog to its sentence; Command3_Click refuses as soon as one of
    // them differs.
    m_book = m_main.LastBook;
    m_lesson = m_main.LastLessonIndex;
    m_sentence = m_main.f;
    // The record's text is kept besides its number, so a sentence changed in place, or another one
    // moved to the same number, is noticed too.
    m_record = m_main.BasicLabel.record(m_main.f);
}

void Form12::open()
{
    EntryBoxes::bringUp(*this, m_main, true);
}

void Form12::Command4_Click()
{
    m_main.playback().SenPlayCommand_Click();
}

// Reads the engine in use and formats the position by that engine's unit: 2500 from the backup
// engine and 2.5 from the default one are the same moment.
void Form12::Command5_Click()
{
    Playback &play = m_main.playback();
    // The backup engine counts whole milliseconds, the default engine seconds.
    if (play.backupEngine())
        Text10->setText(LessonEditRules::timeTextOfMilliseconds(std::llround(play.MMControl2().position())));
    else
        Text10->setText(LessonEditRules::timeText(play.WindowsMediaPlayer1().position()));
}

// Nothing is written until three checks have passed in turn: the sentence is still the noted one,
// the marks and the time are accepted, and the lesson can be edited.
bool Form12::Command3_Click()
{
    Form1 &main = m_main;
    SelfBuilt &self = main.selfbuilt();
    // m_sentence is used as an index further down, so with another lesson or sentence loaded the
    // split would overwrite a record the user never saw here.
    if (main.LastBook != m_book || main.LastLessonIndex != m_lesson || main.f != m_sentence
        || main.BasicLabel.record(main.f) != m_record) {
        NoticeBox::open(this, QStringLiteral("当前句子已改变，请关闭本窗口后重新打开“拆分句子”。"));
        return false;
    }
    // The check gets the noted record together with the raw contents of the three boxes; its parts
    // are used only when the refusal is empty.
    const LessonEditRules::SplitCheck check =
        LessonEditRules::checkSplit({m_record, Text7->toPlainText(), Text9->toPlainText(), Text10->text()});
    if (!check.refusal.isEmpty()) {
        NoticeBox::open(this, check.refusal);
        return false;
    }
    if (!self.loadedLessonEditable(this))
        return false;

    // Both ways out below have to hide this note again, since the dialog stays open after a failed
    // write.
    Label4->show();
    const WordDictionaryText &dictionary = main.words().WordData;
    const WordDictionaryText &phrases = self.phraseList();
    using SentenceEncoder::Variant;
    // Each half's English is encoded separately, so the words on either side of the cut get their
    // tokens from their own half.
    const QStringList halves = LessonEditRules::splitRecords(
        check.parts, SentenceEncoder::englishField(check.parts.english1, Variant::SentenceSplit, dictionary, phrases),
        SentenceEncoder::englishField(check.parts.english2, Variant::SentenceSplit, dictionary, phrases));
    // A copy of the list: the main window's records stay as they are if the write fails.
    QStringList records = main.BasicLabel.records();
    // Sentences count from 1 and the list from 0. For sentence 3, index 2 first becomes the second
    // half; the first half inserted at index 2 then pushes it to index 3, which gives sentences 3
    // and 4.
    records.replace(m_sentence - 1, halves.at(1));
    records.insert(m_sentence - 1, halves.at(0));
    if (!self.rewriteLesson(records, m_sentence)) {
        Label4->hide();
        return false;
    }
    // Hidden before the notice opens, which therefore belongs to the main window and outlives this
    // dialog.
    hide();
    Label4->hide();
    NoticeBox::open(&main, QStringLiteral("句子修改完毕"));
    close();
    return true;
}
