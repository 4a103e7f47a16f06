// Form20: the key-sentence selector, and showForm20, which opens it over the main window.
#include "notes/form20.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_view.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {

QFont simSun(double points)
{
    QFont font(QStringLiteral("新宋体"));
    font.setPointSizeF(points);
    return font;
}

// The sentence a row stands for.
constexpr int SentenceRole = Qt::UserRole;

} // namespace

// The book and lesson open at construction are remembered here, and Command2_Click compares them
// with the main window's before it writes anything. Form_Load comes last because it needs the
// controls registered with m_setup and the timers connected.
Form20::Form20(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
    , m_book(main.LastBook)
    , m_lesson(main.LastLessonIndex)
{
    m_frame.setUp(QStringLiteral("Form20"), QStringLiteral("重点句选择器"), QColor(224, 224, 224));
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("难度排序说明"));
    IconImage24->setToolTip(IconImage24->accessibleName());
    Label1_111 = m_frame.makeTitle(QStringLiteral("重点句选择器"));
    ExitCommand = m_frame.makeExitCommand();
    ExitCommand->setAccessibleName(QStringLiteral("关闭"));
    Shape1 = new QFrame(this);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(183, 183, 183); background: transparent; }"));

    Picture2 = new QWidget(this);
    // The loop runs over the addresses of the two members, so both lists get the same set-up. They
    // stay hidden until fill shows the one it fills.
    for (QListWidget **list : {&List1, &List3}) {
        *list = new QListWidget(Picture2);
        (*list)->setFont(simSun(10.5));
        (*list)->setFrameShape(QFrame::NoFrame);
        (*list)->setAccessibleName(QStringLiteral("句子列表"));
        (*list)->hide();
    }
    List1->setObjectName(QStringLiteral("List1"));
    List3->setObjectName(QStringLiteral("List3"));
    // Created after the lists in the same parent, so the strip stacks above them; its filled white
    // background keeps rows from showing through the waiting text.
    Picture1 = new QWidget(Picture2);
    Picture1->setAutoFillBackground(true);
    QPalette strip = Picture1->palette();
    strip.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(strip);
    Label5 = new QLabel(QStringLiteral("正在读取课文列表，请稍候..."), Picture1);
    Label5->setFont(simSun(9));

    Label4 = new QLabel(QStringLiteral("排序："), this);
    Option1 = new QRadioButton(QStringLiteral("课文"), this);
    Option2 = new QRadioButton(QStringLiteral("难度"), this);
    IconImage2 = new ImageButton(QStringLiteral("?"), this);
    IconImage2->setToolTip(QStringLiteral("难度排序说明"));
    IconImage2->setAccessibleName(QStringLiteral("难度排序说明"));
    IconImage2->setCursor(Qt::PointingHandCursor);
    Command2 = new ImageButton(QStringLiteral("确定"), this);
    Command1 = new ImageButton(QStringLiteral("取消"), this);
    Option1->setAccessibleName(Option1->text());
    Option2->setAccessibleName(Option2->text());
    Command2->setAccessibleName(Command2->caption());
    Command1->setAccessibleName(Command1->caption());

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 135, 148, 240, 240);
    m_setup.addControl(Label1_111, K::Label, 450, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 11355, 0, 645, 315);
    m_setup.addControl(Picture2, K::Other, 105, 555, 11775, 7875);
    // Positions count from the control's parent, here Picture2. The lists start 15 units outside
    // it and are wider by 30 (11805 against 11775), so their outer edges are clipped by Picture2.
    m_setup.addControl(List1, K::ListBox, -15, -15, 11805, 7910);
    m_setup.addControl(List3, K::ListBox, -15, -15, 11805, 7910);
    m_setup.addControl(Picture1, K::Other, 0, 0, 6720, 210);
    m_setup.addControl(Label5, K::Label, 0, 0, 6720, 210);
    m_setup.addControl(Label4, K::Label, 180, 8625);
    m_setup.addControl(Option1, K::OptionButton, 765, 8550, 990, 375);
    m_setup.addControl(Option2, K::OptionButton, 1590, 8550, 700, 375);
    m_setup.addControl(IconImage2, K::ImageButton, 2310, 8595, 240, 240);
    m_setup.addControl(Command2, K::ImageButton, 9090, 8505, 1380, 390);
    m_setup.addControl(Command1, K::ImageButton, 10515, 8505, 1365, 390);
    // The border stands 15 units outside Picture2 on each side: 105 - 15 = 90, 555 - 15 = 540,
    // 11775 + 30 = 11805 and 7875 + 30 = 7905.
    m_setup.addControl(Shape1, K::Other, 90, 540, 11805, 7905);

    Timer2.setSingleShot(true);
    Timer2.setInterval(10);
    Timer3.setSingleShot(true);
    Timer3.setInterval(10);
    connect(&Timer2, &QTimer::timeout, this, &Form20::Timer2_Timer);
    connect(&Timer3, &QTimer::timeout, this, &Form20::Timer3_Timer);
    // The clicked signal comes from the user's click and not from setChecked, so restoring the
    // stored order in Form_Load does not run these handlers.
    connect(Option1, &QRadioButton::clicked, this, &Form20::Option1_MouseUp);
    connect(Option2, &QRadioButton::clicked, this, &Form20::Option2_MouseUp);
    connect(Command2, &ImageButton::clicked, this, &Form20::Command2_Click);
    connect(Command1, &ImageButton::clicked, this, &QWidget::close);
    connect(ExitCommand, &ImageButton::clicked, this, &QWidget::close);
    connect(IconImage2, &ImageButton::clicked, this, [this] { IconImage_Click(2); });
    IconImage24->setAttribute(Qt::WA_NoMousePropagation);
    m_iconEvents.watch(IconImage24, 24, false);
    connect(&m_iconEvents, &MouseRelay::Click, this, &Form20::IconImage_Click);

    Form_Load();
}

Form20::~Form20() = default;

void Form20::Form_Load()
{
    m_setup.scalingPhase();
    // The stored order: "0" the lesson's, any other the difficulty order. The rows are
    // built once the window is up.
    Picture1->show();
    Picture1->raise();
    if (main.Slots.TM(Slot::SelectorOrder) == u"0") {
        // setChecked emits no clicked signal, so the timer that builds the rows has to be started
        // here as well.
        Option1->setChecked(true);
        Timer2.start();
    } else {
        Option2->setChecked(true);
        Timer3.start();
    }
    ToolWindowFrame::placeShape(m_setup, Shape1, Picture2);
    m_setup.fontPhase();
    // The help icon stays its design gap right of "难度", which grows with its indicator at
    // a higher resolution.
    const int after = Option2->x() + Option2->width() + m_setup.pixels(20 * m_setup.r());
    // In the design Option2 ends at 1590 + 700 = 2290 and the icon starts at 2310, hence the gap
    // of 20. The icon is only ever pushed right; where the text leaves room it keeps its scaled
    // place.
    if (IconImage2->x() < after)
        IconImage2->move(after, IconImage2->y());
}

// Shows one list and fills it with a row per sentence; texts needs an entry for each index of
// sentences. Ticks are read afresh from the records, so changing the order drops ticks that
// Command2 has not yet written.
void Form20::fill(QListWidget *list, const QList<int> &sentences, const QStringList &texts)
{
    List1->clear();
    List3->clear();
    List1->setVisible(list == List1);
    List3->setVisible(list == List3);
    for (int k = 0; k < sentences.size(); ++k) {
        auto *item = new QListWidgetItem(texts.at(k), list);
        // Without the selectable flag a row can be ticked but not highlighted as a selection.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The row keeps its sentence number because in difficulty order the row index says nothing
        // about the record; Command2_Click finds the record through it.
        item->setData(SentenceRole, sentences.at(k));
        // A record that holds "@" anywhere is taken as a key sentence here.
        const bool key = main.BasicLabel.record(sentences.at(k)).contains(u'@');
        item->setCheckState(key ? Qt::Checked : Qt::Unchecked);
    }
    list->setCurrentRow(-1);
}

void Form20::Timer2_Timer()
{
    Picture1->hide();
    QList<int> sentences;
    QStringList texts;
    // Records are numbered from 1, so the last one is count() itself; a lesson without records
    // gives an empty list.
    for (int i = 1; i <= main.BasicLabel.count(); ++i) {
        sentences.append(i);
        texts.append(LessonView::englishText(main.BasicLabel.record(i)));
    }
    fill(List1, sentences, texts);
}

void Form20::Timer3_Timer()
{
    // The rows of the full text's difficulty order, hardest first: "<key>:<text>*<n>".
    const SentenceOrder::DifficultyRows difficulty{main.words().foldedLevels()};
    const QStringList rows = difficulty.rows(main.lesson().LessonData, main.BasicLabel.records(), true);
    QList<int> sentences;
    QStringList texts;
    for (const QString &row : rows) {
        // The first colon and the last star bound the text, so it may hold both signs itself. In
        // "5:Go: now*12" they stand at 1 and 9, and the text is the 7 characters from 2, "Go:
        // now".
        const qsizetype colon = row.indexOf(u':');
        const qsizetype star = row.lastIndexOf(u'*');
        // The piece handed over still begins with the star, "*12" in that example.
        sentences.append(SentenceOrder::sentenceOfRow(QStringView(row).mid(star)));
        texts.append(row.mid(colon + 1, star - colon - 1));
    }
    fill(List3, sentences, texts);
    Picture1->hide();
}

void Form20::Option1_MouseUp()
{
    Timer2.start();
    main.Slots.setTM(Slot::SelectorOrder, QStringLiteral("0"));
}

void Form20::Option2_MouseUp()
{
    // The strip is shown before the timer starts, so the event loop has a chance to paint it
    // before Timer3_Timer holds the thread with the sorting.
    Picture1->show();
    Picture1->raise();
    Timer3.start();
    // The order is stored at the click, so it stays chosen even if the selector is then cancelled;
    // the ticks wait for Command2.
    main.Slots.setTM(Slot::SelectorOrder, QStringLiteral("1"));
}

void Form20::Command2_Click()
{
    // Only over the lesson it was opened for; the main window closes it when another opens.
    if (main.LastBook != m_book || main.LastLessonIndex != m_lesson) {
        // Closes without writing, since the sentence numbers in the rows would point into another
        // lesson's records.
        close();
        return;
    }
    QListWidget *list = Option1->isChecked() ? List1 : List3;
    for (int k = 0; k < list->count(); ++k) {
        const QListWidgetItem *item = list->item(k);
        const int i = item->data(SentenceRole).toInt();
        const QString record = main.BasicLabel.record(i);
        // Every row is written, changed or not: unticking removes an earlier mark, and withKeyMark
        // also receives records that already carry one.
        main.BasicLabel.setRecord(i, item->checkState() == Qt::Checked ? SentenceRecord::withKeyMark(record)
                                                                       : SentenceRecord::withoutKeyMark(record));
    }
    // A lesson that could not be saved is told by the save; the selector stays with the
    // learner's choices, which a reopening would drop.
    if (!main.SaveData())
        return;
    // Reached only after a successful save, so LoadData does not run when SaveData fails.
    close();
    main.LoadData();
}

// The number is ignored because the title icon (24) and the "?" button (2) open the same
// explanation.
void Form20::IconImage_Click(int)
{
    NoticeBox::open(this, QStringLiteral("句中包含的单词数量和生词数量越多，单词级别（比如四级、雅思等）越高，句子难度则越高，反之则越低。"));
}

void Notes::showForm20()
{
    // One selector at a time, over the lesson open now.
    if (m_form20) {
        m_form20->raise();
        return;
    }
    m_form20 = new Form20(m_main);
    // The constructor has already scaled the form, so its size can be used for centring. A main
    // window at (100, 100) of 1000 × 800 has its centre at (599, 499); a 600 × 450 form, with
    // centre (299, 224), goes to (300, 275).
    m_form20->move(m_main.geometry().center() - m_form20->rect().center());
    m_form20->show();
}
