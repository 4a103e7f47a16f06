// Form18: the new-word selector.
#include "words/selector_window.h"

#include "app/form1.h"
#include "words/form4.h"
#include "words/level_lookup.h"
#include "data/lesson_file.h"
#include "data/slot_names.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "tools/selector_shortcuts.h"
#include "words/word_tip.h"
#include "words/word_tip_lookup.h"
#include "words/words.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

#include <cstdlib>

namespace {

// Each option fills its own background with a pale blue, so it stands out from the grey the window
// fills itself with.
QRadioButton *option(const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setFont(ToolWindowFrame::simSun());
    button->setAutoFillBackground(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF7, 0xFF));
    button->setPalette(palette);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

Form18::Form18(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("生词选择器"));
    setAccessibleName(QStringLiteral("生词选择器"));
    // Any close() also destroys the window, and the list and its checks go with it. Code that
    // still needs the choice, as after a failed save, must therefore hide the window and not close
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(back);
    setAutoFillBackground(true);
    m_setup.setBackgroundFile(QStringLiteral("face08.jpg"));
    m_setup.setWindowDesign(7080, 9000, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("生词选择器"));
    Label1_111 = ToolWindowFrame::label(QStringLiteral("生词选择器"), Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Shape1 = m_frame.makeShape();
    Picture2 = new QWidget(this);
    List2 = new QListWidget(Picture2);
    QFont listFont = ToolWindowFrame::simSun();
    listFont.setPointSizeF(10.5);
    List2->setFont(listFont);
    List2->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    List2->setAccessibleName(QStringLiteral("生词列表"));
    List2->viewport()->setMouseTracking(true);
    // Mouse events of an item view go to its viewport, not to the list itself, so the filter has
    // to sit there. Mouse tracking makes moves arrive with no button held.
    List2->viewport()->installEventFilter(this);
    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    Label2 = ToolWindowFrame::label(QStringLiteral("正在读取单词列表，请稍候..."), Qt::black, ToolWindowFrame::simSun(), Picture1);
    Label3 = ToolWindowFrame::label(QStringLiteral("排序："), Qt::black, ToolWindowFrame::simSun(), this);
    Option1 = option(QStringLiteral("词频"), this);
    Option2 = option(QStringLiteral("级别"), this);
    Command2 = new ImageButton(QStringLiteral("确定"), this);
    Command1 = new ImageButton(QStringLiteral("取消"), this);
    Command2->setFont(ToolWindowFrame::simSun());
    Command1->setFont(ToolWindowFrame::simSun());

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 135, 135, 240, 240);
    m_setup.addControl(Label1_111, K::Label, 450, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 6435, 0, 645, 315);
    m_setup.addControl(Shape1, K::Other, 75, 523, 6900, 7980);
    m_setup.addControl(Picture2, K::Other, 90, 538, 6870, 7950);
    // The list is laid out slightly larger than Picture2 and starts at -15, so its parent clips
    // its outer edges and the border seen is that of Shape1.
    m_setup.addControl(List2, K::ListBox, -15, -15, 6915, 7980);
    m_setup.addControl(Picture1, K::Other, 120, 555, 4920, 225);
    m_setup.addControl(Label2, K::Label, 75, 30);
    m_setup.addControl(Label3, K::Label, 135, 8640);
    m_setup.addControl(Option1, K::OptionButton, 750, 8595, 825, 330);
    m_setup.addControl(Option2, K::OptionButton, 1635, 8595, 825, 330);
    m_setup.addControl(Command2, K::ImageButton, 4500, 8565, 1245, 345);
    m_setup.addControl(Command1, K::ImageButton, 5775, 8565, 1215, 345);

    connect(Command2, &ImageButton::clicked, this, &Form18::Command2_Click);
    connect(Command1, &ImageButton::clicked, this, &Form18::Command1_Click);
    connect(ExitCommand, &ImageButton::clicked, this, &Form18::Command1_Click);
    // clicked comes from the user's click and not from setChecked, so checking a button during the
    // load neither rebuilds the list nor stores the setting again. A click on the option already
    // chosen does rebuild it, and ticks not yet confirmed fall back to the lesson's marks.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        Time1();
        this->main.Slots.setTM(Slot::WordListGrouping, QStringLiteral("0"));
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        Time2();
        this->main.Slots.setTM(Slot::WordListGrouping, QStringLiteral("1"));
    });
    connect(&Timer3, &VbTimer::Timer, this, &Form18::Timer3_Timer);

    // The load.
    m_setup.scalingPhase();
    // Only a stored "0" selects frequency; any other value, an empty one included, opens the list
    // by grade.
    if (main.Slots.TM(Slot::WordListGrouping) == u"0") {
        Time1();
        Option1->setChecked(true);
    } else {
        Time2();
        Option2->setChecked(true);
    }
    Timer3.setEnabled(true);
    ToolWindowFrame::placeShape(m_setup, Shape1, Picture2);
    m_setup.fontPhase();
}

Form18::~Form18() = default;

void Form18::Time1()
{
    buildList(SelectorList::Grouping::Frequency);
}

void Form18::Time2()
{
    buildList(SelectorList::Grouping::Grade);
}

// Neither option button leads here, and the stored grouping and the buttons keep their state.
void Form18::Time3()
{
    buildList(SelectorList::Grouping::Untagged);
}

// Entries and checks are collected as parallel lists, where index i is row i in both, and the
// answer is read back by the same index. The boxes are really ticked before Command2_Click runs,
// because that method takes its choice from the list widget alone.
void Form18::Command3_Click()
{
    QStringList entries;
    QList<bool> checked;
    for (int i = 0; i < List2->count(); ++i) {
        entries << List2->item(i)->text();
        checked << (List2->item(i)->checkState() == Qt::Checked);
    }
    const QList<bool> chosen = SelectorShortcuts::autoChoice(entries, checked);
    // value(i) gives false past the end, so an answer shorter than the list leaves the remaining
    // rows unchecked.
    for (int i = 0; i < List2->count(); ++i)
        List2->item(i)->setCheckState(chosen.value(i) ? Qt::Checked : Qt::Unchecked);
    List2->setCurrentRow(List2->count() > 0 ? 0 : -1);
    Command2_Click();
}

void Form18::buildList(SelectorList::Grouping grouping)
{
    // The build below holds up the event loop, so the wait panel must be painted at once with
    // repaint(); a queued update would come only after the panel is hidden again. During the load
    // the window is not yet visible and this paints nothing.
    Picture1->show();
    Picture1->raise();
    Picture1->repaint();
    List2->clear();
    // The tool window can stay open while another lesson is opened. Command2_Click compares this
    // pair with the open lesson to decide where the choice is written, so it must be set with
    // every rebuild.
    m_listedBook = main.LastBook;
    m_listedLesson = main.LastLessonIndex;
    const QList<SelectorList::Item> items = SelectorList::build(shownLesson(), main.words().foldedLevels(), grouping);
    for (const SelectorList::Item &entry : items) {
        auto *item = new QListWidgetItem(entry.text(), List2);
        // The line can be ticked but not edited: choices() and the word tip get the headword back
        // out of the line's text.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    List2->setCurrentRow(-1);
    Picture1->hide();
}

// In lesson mode 0 Command2_Click saves this text as the complete lesson file, so there the shown
// records must be the whole lesson.
QString Form18::shownLesson() const
{
    // The shown records: the whole lesson, or in the key-sentence view its key sentences.
    return LessonFile::join(main.BasicLabel.records());
}

// Unchecked words are passed on too, since they are the ones that lose their marks. A line
// "[五星级]apple" yields the word "apple" with its check state.
QList<SelectorList::Choice> Form18::choices() const
{
    QList<SelectorList::Choice> list;
    for (int i = 0; i < List2->count(); ++i) {
        const QListWidgetItem *item = List2->item(i);
        list << SelectorList::Choice{SelectorList::wordOf(item->text()), item->checkState() == Qt::Checked};
    }
    return list;
}

// The choice takes one of three ways: into the file of a lesson no longer open, into the open
// lesson as a whole, or into the records of the key-sentence view. Each way reports failure
// through error alone, and an empty error at the end means success and closes the window.
void Form18::Command2_Click()
{
    hide();
    const QList<SelectorList::Choice> chosen = choices();
    Form1 &m = main;
    const bool listedIsOpen = m_listedBook == m.LastBook && m_listedLesson == m.LastLessonIndex;
    QString error;
    if (!listedIsOpen) {
        // Another lesson is open now: the choice goes into the listed lesson's own file.
        const ResolvedPath path = LessonFile::location(m_listedBook, m_listedLesson).prepare();
        // Stays false when the path cannot be prepared as well as when the read fails, so no text
        // is saved over a lesson that was not read.
        bool read = false;
        const QString text = path.ok() ? LessonFile::read(path.path, &read) : QString();
        if (!read)
            error = QStringLiteral("课文文件无法读取，生词未能保存。");
        else if (!LessonFile::save(path.path, SelectorList::applied(text, chosen), &error))
            error = QStringLiteral("生词未能保存：") + error;
    } else if (m.notes().ShowLessonMode == 0) {
        // The marks go into a separate string, and LoadData runs only once that is saved, so a
        // failed save leaves the open lesson untouched.
        const QString text = SelectorList::applied(shownLesson(), chosen);
        const ResolvedPath path = LessonFile::location(m.LastBook, m.LastLessonIndex).prepare();
        if (!m.LessonWritable || !path.ok())
            error = QStringLiteral("课文文件无法读取，生词未能保存。");
        else if (!LessonFile::save(path.path, text, &error))
            error = QStringLiteral("生词未能保存：") + error;
        else
            m.LoadData();
    } else {
        // apply() changes the records in place before it is known whether the file can be written,
        // so the whole lesson is copied first. The copy counts from 0 and the records from 1:
        // record 1 is restored from before.at(0).
        const QStringList before = m.BasicLabel.wholeLesson();
        SelectorList::apply(m.BasicLabel, chosen);
        m.lesson().LessonData = LessonFile::join(m.BasicLabel.records());
        if (!m.SaveData()) {
            // The lesson stays as its file has it, in memory and in the full text.
            for (int n = 1; n <= int(before.size()); ++n)
                m.BasicLabel.setWholeRecord(n, before.at(n - 1));
            m.lesson().LessonData = m.BasicLabel.lessonText();
            error = QStringLiteral("课文文件无法保存，生词未能保存。");
        }
        // Runs after a failed save too, and must follow the restoring above so that it works on
        // the records as they finally stand.
        m.fulltext().wsd();
    }
    if (!error.isEmpty()) {
        // The choice stays in the window for another try.
        show();
        NoticeBox::open(this, error, QMessageBox::Warning);
        return;
    }
    close();
}

void Form18::Command1_Click()
{
    close();
}

// Called from the event filter before the list handles the release, so the check state read here
// would still be the old one. The tip is looked up only when the line differs from the last one;
// otherwise it keeps its contents.
void Form18::List2_MouseUp(const QPoint &pointer)
{
    Form22 &tip = main.words().wordTip(this);
    const QListWidgetItem *item = List2->currentItem();
    const QString text = item ? item->text() : QString();
    if (item && text != m_lastItem) {
        tip.setLines(WordTipLookup::find(main.words().WordData, SelectorList::wordOf(text)));
        tip.Label1->hide();
        tip.Label2->hide();
        tip.layOut(tip.WordChineseTextLabel);
    }
    m_lastItem = text;
    // A release over the check-box column only ticks the word.
    const int x = List2->viewport()->mapFromGlobal(pointer).x();
    if (item && x > m_setup.pixels(300 * m_setup.r())) {
        tip.showAt(this, pointer);
        main.words().soundWordTip();
    }
    List2->setFocus();
    m_lastY = pointer.y();
}

// Polling the cursor also notices a pointer that has left the list, where no move events arrive.
// After a release at y 500 the tip stays from 498 to 502 and is hidden at 497 or 503; sideways
// movement does not count.
void Form18::Timer3_Timer()
{
    if (std::abs(QCursor::pos().y() - m_lastY) > 2) {
        if (Form22 *tip = main.words().wordTipIfLoaded())
            tip->hide();
    }
}

bool Form18::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List2->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            List2->setFocus();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The press has made the item current; the list ticks it after this.
            List2_MouseUp(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
    }
    // The base class lets the event through, so the list still receives the release and ticks the
    // box.
    return QWidget::eventFilter(watched, event);
}

// --- Opening the selector ----------------------------------------------------------------

Form18 &Words::loadForm18()
{
    if (!m_form18) {
        m_form18 = new Form18(m_main);
        // Centres the window over the main one: with the main centre at (800, 500) and a window of
        // 472 by 600, the corner goes to (565, 201). This happens only on creation, so a window
        // the user has moved stays in place.
        m_form18->move(m_main.geometry().center() - m_form18->rect().center());
    }
    return *m_form18;
}

void Words::showForm18()
{
    // Open already: brought to the front with its list and checks as they are.
    loadForm18();
    m_form18->show();
    m_form18->raise();
    m_form18->activateWindow();
}

// Creates nothing, unlike loadForm18, so the result can be null.
Form18 *Words::form18() const
{
    return m_form18;
}

// The folded lists are made on first use and kept, so switching the grouping or reopening the
// selector does not fold them again.
const WordLevels::FoldedLists &Words::foldedLevels()
{
    if (!m_foldedLevels)
        m_foldedLevels = std::make_shared<const WordLevels::FoldedLists>(m_main.form4().lists);
    return *m_foldedLevels;
}
