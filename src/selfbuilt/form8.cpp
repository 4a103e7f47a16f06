// Form8: the add-sentence dialog.
#include "selfbuilt/form8.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "library/book_tree_model.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/selfbuilt.h"
#include "selfbuilt/sentence_encoder.h"
#include "speech/speech.h"
#include "words/words.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Collects an English and Chinese pair and appends it as a record to a lesson of a self-built
// book. The target lives in SelfBuilt's PickBook and PickIndex, not in the dialog: selectTarget
// copies it into the two combo boxes, and choosing an entry writes it back. Both the OK button and
// callers with many pairs end in addSentences, which checks the target, rereads the lesson file,
// appends the encoded records, saves once and has the main window open the lesson.
const QString Title = QStringLiteral("添加句子");
const QString Busy = QStringLiteral("正在生成句子文件，请稍候...");

QComboBox *combo(const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setEditable(true); // typed text changes nothing; only a chosen entry acts
    list->setFont(ToolWindowFrame::simSun());
    list->setAccessibleName(name);
    return list;
}

} // namespace

Form8::Form8(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    EntryBoxes::setUpWindow(*this, m_setup, QStringLiteral("Form8"), Title, QStringLiteral("face04.jpg"), 7950, 5505);

    IconImage24 = EntryBoxes::titleIcon(this);
    Label1 = ToolWindowFrame::label(Title, Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Label7 = ToolWindowFrame::link(QStringLiteral("设置语音"), this);
    Label7->installEventFilter(this);
    Line1 = ToolWindowFrame::underline(this);
    Label2 = ToolWindowFrame::label(QStringLiteral("请输入英文句子："), Qt::black, ToolWindowFrame::simSun(), this);
    ModeShape1 = EntryBoxes::panel(this);
    Text2 = EntryBoxes::box(QStringLiteral("英文句子"), EntryBoxes::designFont(QStringLiteral("Arial"), 14.25), this);
    Label3 = ToolWindowFrame::label(QStringLiteral("请输入中文句子："), Qt::black, ToolWindowFrame::simSun(), this);
    ModeShape0 = EntryBoxes::panel(this);
    Text3 = EntryBoxes::box(QStringLiteral("中文句子"), EntryBoxes::designFont(QStringLiteral("新宋体"), 10.5), this);
    Label5 = ToolWindowFrame::label(QStringLiteral("添加至："), Qt::black, ToolWindowFrame::simSun(), this);
    Combo2 = combo(QStringLiteral("课本"), this);
    Combo1 = combo(QStringLiteral("课程"), this);
    Command1 = new ImageButton(QStringLiteral("确定"), this);
    Command2 = new ImageButton(QStringLiteral("批量添加"), this);

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 120, 150, 240, 240);
    m_setup.addControl(Label1, K::Label, 420, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 7305, 0, 645, 315);
    m_setup.addControl(Label7, K::Label, 7005, 600);
    m_setup.addControl(Line1, K::Line, 6990, 795, 720, 15);
    m_setup.addControl(Label2, K::Label, 180, 600);
    m_setup.addControl(ModeShape1, K::Other, 135, 915, 7695, 1755);
    m_setup.addControl(Text2, K::TextBox, 225, 1020, 7515, 1530);
    m_setup.addControl(Label3, K::Label, 195, 2820);
    m_setup.addControl(ModeShape0, K::Other, 135, 3120, 7680, 1515);
    m_setup.addControl(Text3, K::TextBox, 240, 3210, 7500, 1305);
    m_setup.addControl(Label5, K::Label, 195, 4755);
    m_setup.addControl(Combo2, K::ComboBox, 180, 5025, 1650, 300);
    m_setup.addControl(Combo1, K::ComboBox, 1860, 5010, 3000, 300);
    m_setup.addControl(Command1, K::ImageButton, 4995, 4965, 1365, 390);
    m_setup.addControl(Command2, K::ImageButton, 6405, 4965, 1380, 390);

    connect(Command1, &ImageButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &ImageButton::clicked, this, [this] { m_main.selfbuilt().showForm10(); });
    // The batch add's pairs go through this dialog; it stays open behind the batch.
    connect(ExitCommand, &ImageButton::clicked, this, &Form8::ExitCommand_Click);
    // activated comes only from a choice by the user; setCurrentIndex in selectTarget and
    // Combo2_Click does not raise it, so showing a target never changes it.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, &Form8::Combo2_Click);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &Form8::Combo1_Click);

    Form_Load();
}

Form8::~Form8() = default;

// The loop runs on after a match, so with the same title in slots 2 and 4 the result is 4. The 0
// for an unknown book is what fillLessons and addSentences test for.
int Form8::slotOf(const QString &book) const
{
    int found = 0;
    for (int k = 1; k <= 5; ++k)
        if (m_main.library.newBook(k) == book)
            found = k;
    return found;
}

// The list ends at the shorter of the slot's lesson count and the titles read: a count of 20 with
// 18 titles gives 18 entries. A book in no slot gives an empty list. The number of entries matters
// beyond display, since addSentences uses it as the highest lesson number it accepts.
void Form8::fillLessons(const QString &book)
{
    const int slot = slotOf(book);
    const int count = slot ? m_main.library.newBookLesson(slot) : 0;
    const QStringList titles = BookList::titles(BookList::read(book));
    m_filling = true;
    Combo1->clear();
    for (int i = 0; i < count && i < titles.size(); ++i)
        Combo1->addItem(titles.at(i));
    m_filling = false;
}

void Form8::selectTarget()
{
    SelfBuilt &self = m_main.selfbuilt();
    m_filling = true;
    Combo2->clear();
    for (int k = 1; k <= 5; ++k)
        Combo2->addItem(m_main.library.newBook(k));
    // Slot numbers start at 1 and combo positions at 0. A book in no slot gives -1, which selects
    // nothing, and the line below still shows its name as plain text.
    Combo2->setCurrentIndex(slotOf(self.PickBook) - 1);
    Combo2->setEditText(self.PickBook);
    m_filling = false;
    fillLessons(self.PickBook);
    // A target beyond the book's lessons selects none.
    Combo1->setCurrentIndex(self.PickIndex.toInt() - 1);
    // PickIndex "3" selects position 2; text that is no number converts to 0 and so gives -1. The
    // edit field is emptied here so that no lesson title stands there without a selection behind
    // it.
    if (Combo1->currentIndex() < 0)
        Combo1->setEditText(QString());
}

void Form8::Form_Load()
{
    m_setup.scalingPhase();
    m_setup.fontPhase();
}

void Form8::open()
{
    // Read again at each opening, since PickBook and PickIndex may have been changed elsewhere in
    // the meantime.
    selectTarget();
    EntryBoxes::showAt(*this, EntryBoxes::centredOn(m_main, *this), Text2);
}

void Form8::Combo2_Click(int position)
{
    if (!isVisible() || m_filling || position < 0)
        return;
    SelfBuilt &self = m_main.selfbuilt();
    self.PickBook = m_main.library.newBook(position + 1);
    // Set by hand because selecting the first lesson below does not raise activated, so
    // Combo1_Click will not run. Choosing position 2 thus gives the title of slot 3 and lesson
    // "1".
    self.PickIndex = QStringLiteral("1");
    fillLessons(self.PickBook);
    Combo1->setCurrentIndex(0);
}

void Form8::Combo1_Click(int position)
{
    if (!isVisible() || m_filling || position < 0)
        return;
    m_main.selfbuilt().PickIndex = QString::number(position + 1);
}

bool Form8::Command1_Click()
{
    const SentenceEncoder::Texts boxes{EntryBoxes::typed(Text2), EntryBoxes::typed(Text3)};
    if (boxes.english.isEmpty()) {
        NoticeBox::open(this, QStringLiteral("请输入英文！"));
        return false;
    }
    // With a single pair the count is 1 only if it was encoded and the file saved; a refused
    // target, a failed save or an unusable English text all leave 0.
    return addSentences({boxes}, this).sentences == 1;
}

// Works in the order check, read, encode, save, open, so each refusal up to the save leaves the
// lesson file's text as it was. Pairs are gathered in memory and written in one save, hence either
// all encodable pairs are added or none.
Form8::Added Form8::addSentences(const QList<SentenceEncoder::Texts> &pairs, QWidget *noticeOver)
{
    Added result;
    // Sets failed on the shared result and returns a copy of it, so counts gathered before the
    // refusal go back to the caller too.
    const auto refuse = [&](const QString &message) {
        NoticeBox::open(noticeOver, message);
        result.failed = true;
        return result;
    };
    // Only a lesson of a slot, within its lessons, is written: the main window then opens
    // that lesson, and another book's would be changed otherwise.
    SelfBuilt &self = m_main.selfbuilt();
    bool numeric = false;
    const int lesson = self.PickIndex.toInt(&numeric);
    const int slot = slotOf(self.PickBook);
    // The conversion flag keeps text such as "abc" apart from a number. The upper limit is the
    // number of entries in the lesson box: with 20 entries, lesson 20 is accepted and 21 refused.
    if (!slot || !BookKinds::isSelfBuilt(self.PickBook) || !numeric || lesson < 1 || lesson > Combo1->count())
        return refuse(QStringLiteral("请在“添加至：”中选择一个自建课本中的课程。"));

    const QString path = LessonFile::location(self.PickBook, lesson).prepare().path;
    if (path.isEmpty())
        return refuse(QStringLiteral("课文文件无法保存：%1").arg(self.PickBook));
    // The file is read again, so a study mark or an edit made since the last sentence stays;
    // a file that is there but cannot be read is never replaced.
    QString lessonText = QStringLiteral("*");
    // A lesson without a file yet is no error: the text starts as a lone "*" and the first record
    // follows it.
    if (QFileInfo::exists(path)) {
        bool ok = false;
        const QString onDisk = LessonFile::read(path, &ok);
        if (!ok)
            return refuse(QStringLiteral("无法读取课文文件：%1").arg(path));
        lessonText = onDisk.trimmed().isEmpty() ? QStringLiteral("*") : onDisk;
        // Line breaks at the end would hide the closing "*" from the test below. "*a*" followed by
        // a line break becomes "*a*", and "*a" gains its missing mark, so appending b gives
        // "*a*b*" in both cases.
        while (lessonText.endsWith(u'\n') || lessonText.endsWith(u'\r'))
            lessonText.chop(1);
        if (!lessonText.endsWith(u'*'))
            lessonText += u'*';
    }

    const WordDictionaryText &dictionary = m_main.words().WordData;
    const WordDictionaryText &phrases = self.phraseList();
    for (const SentenceEncoder::Texts &pair : pairs) {
        if (const std::optional<QString> record = SentenceEncoder::record(pair, dictionary, phrases)) {
            lessonText += *record + u'*';
            ++result.sentences;
        } else {
            // A pair that yields no record is counted and skipped; the pairs after it are still
            // added.
            ++result.withoutEnglish;
        }
    }
    // Leaves without touching the file or the open lesson. failed stays false, so the caller tells
    // this case by withoutEnglish.
    if (result.sentences == 0)
        return result;
    Label1->setText(Busy);
    Label1->adjustSize();
    QString error;
    const bool saved = LessonFile::save(path, lessonText, &error);
    if (saved) {
        // The boxes are emptied only once the text is on disk; after a failed save the user can
        // press OK again without retyping. OpenPick follows the save so that the lesson it opens
        // has the new records.
        Text2->clear();
        Text3->clear();
        self.OpenPick();
    }
    Label1->setText(Title);
    Label1->adjustSize();
    if (!saved) {
        // The records were counted while encoding, but none reached the disk, so the count goes
        // back to 0 before the refusal returns it.
        result.sentences = 0;
        return refuse(QStringLiteral("课文文件无法保存：%1").arg(error));
    }
    return result;
}

void Form8::Label7_Click()
{
    m_main.speech().showForm7();
    NoticeBox::open(this, QStringLiteral("“自建课本”中的句子默认使用电子发音，如果您需要使用真人发音，请在句子添加完成后，点击“全文浏览”界面右上角“设置”，在弹出的菜单中点击“添加真人语音”。"));
}

void Form8::ExitCommand_Click()
{
    close();
}

bool Form8::eventFilter(QObject *watched, QEvent *event)
{
    // The link gives way under the press and comes back with the release, which clicks.
    if (watched == Label7) {
        // Worked out afresh at press and release from the same scale, so the release undoes
        // exactly what the press moved: with a step of 1 the link goes from (100, 50) to (101, 51)
        // and back.
        const int step = m_setup.pixels(15 * m_setup.r());
        if (event->type() == QEvent::MouseButtonPress) {
            Label7->move(Label7->pos() + QPoint(step, step));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            Label7->move(Label7->pos() - QPoint(step, step));
            // The position is relative to the label, so a press that is dragged off the link and
            // released elsewhere restores the link without clicking it.
            if (Label7->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                Label7_Click();
        }
    }
    return QWidget::eventFilter(watched, event);
}
