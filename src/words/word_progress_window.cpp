// Form21: the word progress window, its lists, counts and badge, and its clicks.
#include "words/word_progress_window.h"

#include "app/form1.h"
#include "data/lesson_file.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "words/word_data.h"
#include "words/word_tip.h"
#include "words/word_tip_lookup.h"
#include "words/words.h"

#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>

#include <cstdlib>
#include <utility>

namespace {

// Makes one of the three lists, owned by its parent. Uniform item sizes let Qt measure one row for
// all, which suits these single-line items in one font.
QListWidget *wordList(QWidget *parent, const QString &name)
{
    auto *list = new QListWidget(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.5);
    list->setFont(font);
    list->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    list->setAccessibleName(name);
    list->setUniformItemSizes(true);
    return list;
}

int right(const QWidget *w)
{
    return w->x() + w->width();
}

// The pass marks offered in Combo1. The chosen text becomes a number in Combo1_Click.
const QStringList Thresholds = {QStringLiteral("3"),  QStringLiteral("5"),  QStringLiteral("8"),  QStringLiteral("10"),
                                QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"),
                                QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("45"), QStringLiteral("50"),
                                QString()};

} // namespace

// Creates the controls, registers each with its design position, connects the signals and only
// then scales and fills the window. A new control must be created before its addControl call and
// registered before the scaling phase in the load step below.
Form21::Form21(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("生词学习进度"));
    setAccessibleName(QStringLiteral("生词学习进度"));
    // Closing the window deletes it, along with its lists, timers and replay player.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(back);
    setAutoFillBackground(true);
    m_setup.setBackgroundFile(QStringLiteral("face01.jpg"));
    m_setup.setWindowDesign(12000, 9000, ToolWindowFrame::simSun());

    const QFont simSun = ToolWindowFrame::simSun();
    Label5 = ToolWindowFrame::label(QStringLiteral("生词学习进度"), Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Label2[1] = ToolWindowFrame::label(QStringLiteral("已学习生词数量："), Qt::black, simSun, this);
    Label3 = ToolWindowFrame::label(QStringLiteral("0"), Qt::black, simSun, this);
    Label2[2] = ToolWindowFrame::label(QStringLiteral("已掌握生词数量："), Qt::black, simSun, this);
    Label4 = ToolWindowFrame::label(QStringLiteral("0"), Qt::black, simSun, this);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setMouseTracking(true);
    Image1->setAccessibleName(QStringLiteral("勋章"));
    Image1->installEventFilter(this);
    Image1->setPixmap(ImageButton::bitmap(WordProgressRules::badgeFile(0)));
    Label2[4] = ToolWindowFrame::label(QStringLiteral("未掌握生词数量："), Qt::black, simSun, this);
    Label6 = ToolWindowFrame::label(QStringLiteral("0"), Qt::black, simSun, this);
    for (int i = 0; i < 3; ++i) {
        Shape1[i] = m_frame.makeShape();
        Picture2[i] = new QWidget(this);
    }
    List2 = wordList(Picture2[0], QStringLiteral("已学习生词"));
    List3 = wordList(Picture2[1], QStringLiteral("已掌握生词"));
    List1 = wordList(Picture2[2], QStringLiteral("未掌握生词"));
    Label2[5] = ToolWindowFrame::label(QStringLiteral("“未掌握生词”列表中的序号为学习次数，点击单词即可学习并计入学习次数"), Qt::black, simSun, this);
    Label8 = ToolWindowFrame::label(QStringLiteral("更多"), QColor(0, 0, 128), simSun, this);
    QFont underlined = simSun;
    underlined.setUnderline(true);
    Label8->setFont(underlined);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->installEventFilter(this);
    Label2[3] = ToolWindowFrame::label(QStringLiteral("生词掌握标准：>="), Qt::black, simSun, this);
    Shape1[3] = m_frame.makeShape();
    Picture3 = new QWidget(this);
    Combo1 = new QComboBox(Picture3);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(simSun);
    Combo1->setAccessibleName(QStringLiteral("生词掌握标准"));
    Label2[6] = ToolWindowFrame::label(QStringLiteral("次"), Qt::black, simSun, this);

    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette legend = Picture1->palette();
    legend.setColor(QPalette::Window, QColor(240, 247, 255));
    Picture1->setPalette(legend);
    Picture1->hide();

    using K = ToolControlKind;
    m_setup.addControl(Label5, K::Label, 435, 150);
    m_setup.addControl(ExitCommand, K::ImageButton, 11330, 0, 645, 315);
    m_setup.addControl(Label2[1], K::Label, 135, 570);
    m_setup.addControl(Label3, K::Label, 1620, 570);
    m_setup.addControl(Label2[2], K::Label, 4050, 570);
    m_setup.addControl(Label4, K::Label, 5535, 570);
    m_setup.addControl(Image1, K::Image, 5760, 540, 210, 210);
    m_setup.addControl(Label2[4], K::Label, 7950, 570);
    m_setup.addControl(Label6, K::Label, 9450, 570);
    const double listLeft[3] = {105, 4050, 7980};
    for (int i = 0; i < 3; ++i) {
        m_setup.addControl(Shape1[i], K::Other, listLeft[i] - 15, 825, 3900, 7675);
        m_setup.addControl(Picture2[i], K::Other, listLeft[i], 840, 3870, 7645);
    }
    // Each list starts 15 units outside its Picture2 on the left and top and is 30 larger both
    // ways (3900 against 3870, 7675 against 7645), so the parent clips the list's own border and
    // only Shape1 shows around it. Combo1 sits in Picture3 the same way.
    for (QListWidget *list : {List2, List3, List1})
        m_setup.addControl(list, K::ListBox, -15, -15, 3900, 7675);
    m_setup.addControl(Label2[5], K::Label, 375, 8655);
    m_setup.addControl(Label8, K::Label, 6540, 8655);
    m_setup.addControl(Label2[3], K::Label, 9300, 8640);
    m_setup.addControl(Shape1[3], K::Other, 10815, 8610, 750, 255);
    m_setup.addControl(Picture3, K::Other, 10830, 8625, 720, 225);
    m_setup.addControl(Combo1, K::ComboBox, -15, -15, 750, 255);
    m_setup.addControl(Label2[6], K::Label, 11640, 8640);
    m_setup.addControl(Picture1, K::Other, 5715, 825, 2700, 3825);
    // One legend line and picture for each badge, 340 units apart; the last text stands at 90 + 10
    // * 340 = 3490, inside the panel's height of 3825. A further badge row would need a taller
    // panel.
    for (int row = 0; row < WordProgressRules::BadgeRows; ++row) {
        QLabel *text = ToolWindowFrame::label(WordProgressRules::badgeLegend(row), Qt::black, simSun, Picture1);
        auto *picture = new QLabel(Picture1);
        picture->setScaledContents(true);
        picture->setPixmap(ImageButton::bitmap(WordProgressRules::badgeFile(row)));
        m_setup.addControl(text, K::Label, 150, 90 + row * 340);
        m_setup.addControl(picture, K::Image, 2250, 60 + row * 340, 210, 210);
    }

    connect(ExitCommand, &ImageButton::clicked, this, &Form21::ExitCommand_Click);
    connect(Combo1, &QComboBox::activated, this, &Form21::Combo1_Click);
    connect(&Timer1, &VbTimer::Timer, this, &Form21::Timer1_Timer);
    connect(&Timer2, &VbTimer::Timer, this, &Form21::Timer2_Timer);
    // Two filters for each list, because Qt sends key events to the list itself and mouse events
    // to its viewport.
    for (QListWidget *list : {List1, List2, List3}) {
        list->installEventFilter(this); // the keys held while clicking
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { List_DblClick(list); });
    }

    // The load.
    m_setup.scalingPhase();
    // The shapes are placed from the pictures they surround, so this has to follow the scaling.
    for (int i = 0; i < 3; ++i)
        ToolWindowFrame::placeShape(m_setup, Shape1[i], Picture2[i]);
    ToolWindowFrame::placeShape(m_setup, Shape1[3], Picture3);
    Combo1->addItems(Thresholds);
    // Shows the current pass mark even when it is not among the offered ones. Setting the text in
    // code does not emit activated, so Combo1_Click does not run and the lists are filled just
    // once, below.
    Combo1->setEditText(NumberText::str(main.words().WordPassNum));
    LoadCurrentList();
    m_setup.fontPhase();
    makeStrip();
    Timer1.setEnabled(true);
}

Form21::~Form21() = default;

// Scales a design length by the window's ratio before turning it into pixels. It serves whatever
// is placed by hand after the set-up, such as the strip, the badge and the margins.
int Form21::px(double twips) const
{
    return m_setup.pixels(twips * m_setup.r());
}

// Null until the first replay. The window keeps ownership, so the pointer must not be deleted by
// the caller or kept after the window closes.
MediaEngine *Form21::replayPlayer() const
{
    return m_player.get();
}

// Appends to the lists without clearing them, so they must be empty beforehand: the constructor
// calls it on new lists, and later calls go through reloadLists.
void Form21::LoadCurrentList()
{
    const WordProgressRules::Lists lists =
        WordProgressRules::lists(main.tallies.WordStudyData, main.words().WordPassNum);
    List2->addItems(lists.learned);
    List3->addItems(lists.mastered);
    List1->addItems(lists.notMastered);
    // Without any record text the counts and AllRecords stay as they are. The badge below is
    // chosen from the text of Label4, so it then agrees with the number still shown.
    if (lists.counted) {
        AllRecords = lists.all;
        for (const auto &[label, count] : {std::pair{Label3, lists.learned.size()}, std::pair{Label4, lists.mastered.size()},
                                           std::pair{Label6, lists.notMastered.size()}}) {
            label->setText(NumberText::str(qint64(count)));
            label->setAccessibleName(label->text());
            label->adjustSize();
        }
    }
    // The badge of the mastered count; a missing picture keeps the one shown.
    const int row = WordProgressRules::badge(int(NumberText::valInt(Label4->text())));
    const QPixmap badge = ImageButton::bitmap(WordProgressRules::badgeFile(row));
    if (!badge.isNull())
        Image1->setPixmap(badge);
    Image1->setToolTip(WordProgressRules::badgeLegend(row));
    // Label4 changes width with its number, so the badge is moved only after adjustSize above.
    Image1->move(right(Label4) + px(90), Image1->y());
}

// Clearing also drops each list's current item. Whoever wants a selection afterwards has to save
// the row first and set it again, as removeClick does.
void Form21::reloadLists()
{
    List3->clear();
    List2->clear();
    List1->clear();
    LoadCurrentList();
}

// The new pass mark is stored in words(), where LoadCurrentList and studyClick both read it, so it
// has to be set before the lists are rebuilt.
void Form21::Combo1_Click(int index)
{
    main.words().WordPassNum = NumberText::val(Combo1->itemText(index));
    reloadLists();
}

void Form21::Label8_Click()
{
    NoticeBox::titled(this, QStringLiteral("操作说明"),
                      QStringLiteral("双击列表中的单词： 查看并朗读单词所在句\n"
                                     "加入单词至列表：所有学过的生词会自动加入至列表，其他单词需要先在课文中设为生词，并至少学习一次后即可加入至列表\n"
                                     "移除列表中的单词：按住Ctrl键点击列表中的单词"));
}

// With Qt::WA_DeleteOnClose the deletion is deferred to the event loop, so main can still be used
// after close().
void Form21::ExitCommand_Click()
{
    close();
    main.words().unloadWordTip();
}

// Only items of List1 carry the "[nn] " count in front; in the other two lists the item text is
// the word.
QString Form21::wordOfItem(const QListWidget *list, const QString &text) const
{
    return list == List1 ? WordProgressRules::notMasteredWord(text) : text;
}

// Runs from eventFilter when the button is released, by which time the press has already set the
// current item. It decides between studying and removing by KeyHeld, and clears that flag on every
// path so that one held key does not affect the next click.
void Form21::List_MouseUp(QListWidget *list, const QPoint &pointer)
{
    if (list->count() == 0) {
        KeyHeld = false;
        return;
    }
    // A click while the strip is hidden ends a replay; the release that ends a double
    // click finds the strip just shown and lets its replay go on.
    if (Picture4->isHidden() && m_player)
        m_player->stop();
    if (const QListWidgetItem *item = list->currentItem()) {
        // Set before either branch, since studyClick, removeClick and later LoadWordLabel all read
        // ListWord.
        ListWord = wordOfItem(list, item->text());
        if (KeyHeld)
            removeClick(list);
        else
            studyClick(list, pointer);
    }
    KeyHeld = false;
}

// Fills and shows the word tip, remembers the record's place for a following double click and
// moves the hidden strip to where that double click will show it.
void Form21::studyClick(QListWidget *list, const QPoint &pointer)
{
    Form22 &tip = main.words().wordTip(this);
    const QString text = list->currentItem()->text();
    // A repeated click on the same item, such as the second release of a double click, keeps the
    // tip's contents and the place already stored. The comparison uses the whole item text, so in
    // List1 a changed count makes it a new item.
    if (text != LastClickedItem) {
        tip.setLines(WordTipLookup::find(main.words().WordData, ListWord));
        qint64 count = 0;
        if (const auto record = WordStudyRecords::studied(main.tallies.WordStudyData, ListWord)) {
            count = record->count;
            const WordProgressRules::Place place = WordProgressRules::placeOf(record->place);
            Text7 = place.code;
            Text8 = place.lessonText;
        }
        Form22::setCaption(tip.Label1, u'[' + NumberText::str(count) + u']');
        tip.Label1->show();
        // The same test as in lists(), so the tip and the lists agree on what counts as mastered.
        const bool mastered = double(count) >= main.words().WordPassNum;
        tip.Label2->setVisible(mastered);
        tip.layOut(list == List1 && !mastered ? tip.Label1 : tip.Label2);
    }
    LastClickedItem = text;

    tip.showAt(this, pointer);
    if (list == List1) {
        // QRect::right() is the last column inside the rectangle, hence the + 1: a screen 1920
        // wide starting at 0 gives 1920. Without a screen the tip's own right edge is used, so the
        // test below fails and the tip stays put.
        const int screenRight = (screen() ? screen()->geometry().right() + 1 : tip.x() + tip.width());
        if (tip.x() + tip.width() > screenRight)
            tip.move(screenRight - tip.width() - px(60), tip.y());
    }
    // The strip stands where a double click will show it.
    const QPoint corner = mapFromGlobal(pointer + QPoint(px(150), px(150)));
    // Keeps the strip inside the window's right edge, using the width it has now. With a window of
    // 800, a strip of 600 and a margin of 2, left is at most 198.
    int left = corner.x();
    if (left + Picture4->width() > width() - px(30))
        left = width() - Picture4->width() - px(30);
    Picture4->move(left, corner.y() + px(450));

    main.words().soundWordTip();
    // The keyboard goes back to the list, so that the filter on it sees a key pressed for the next
    // click.
    list->setFocus();
    // The height Timer1_Timer measures from: the tip and the strip stay up while the cursor
    // remains near it.
    ClickCursorY = pointer.y();
}

// Takes the word out of the learned words and its mark out of the lesson text, then rebuilds the
// lists. A lesson that cannot be read or saved does not stop the removal; it only sets the message
// shown at the end.
void Form21::removeClick(QListWidget *list)
{
    // Saved now because reloadLists clears the lists and with them the current row.
    RemoveListIndex = list->currentRow();
    // A copy, so the word stays the same for the whole removal whatever happens to ListWord.
    const QString word = ListWord;
    bool lessonChanged = false;
    QString problem;
    if (const auto record = WordStudyRecords::unmarked(main.tallies.WordStudyData, word)) {
        const WordProgressRules::Place place = WordProgressRules::placeOf(record->place);
        Text7 = place.code;
        Text8 = place.lessonText;
        WordBookCode = Text7;
        WordToBook();
        // A lesson file that did not load is neither searched nor written.
        bool read = false;
        QString path;
        if (const auto file = WordProgressRules::lessonFile(WordBookName, place)) {
            path = file->find().path;
            const QString text = path.isEmpty() ? QString() : LessonFile::read(path, &read);
            if (read)
                RichTextBox1 = text;
        }
        if (!read) {
            problem = QStringLiteral("课文文件无法读取，只从列表中移除了该词。");
        } else {
            const QString unmarkedText = WordProgressRules::withoutMark(RichTextBox1, word);
            QString error;
            // The file is written only if a mark was really taken off. RichTextBox1 takes the new
            // text only once the save has succeeded, so it does not run ahead of the file.
            if (unmarkedText != RichTextBox1) {
                if (LessonFile::savePlain(path, unmarkedText, &error)) {
                    RichTextBox1 = unmarkedText;
                    lessonChanged = true;
                } else {
                    problem = QStringLiteral("课文文件未能保存，只从列表中移除了该词：") + error;
                }
            }
        }
        // When the changed lesson is the one open in the main window, it is loaded again;
        // otherwise the main window would go on showing the mark.
        if (lessonChanged && WordBookName == main.CurrentBook && place.lesson == main.LessonIndex)
            main.LoadData();
    }
    reloadLists();
    QListWidget *shown = list == List1 ? List1 : list;
    // Selects the row that moved up into the removed one's place. After removing row 9 of ten
    // items the count is 9, so the index becomes 8; an emptied list gives -1 and no row is
    // selected.
    if (RemoveListIndex > shown->count() - 1)
        RemoveListIndex = shown->count() - 1;
    if (RemoveListIndex >= 0)
        shown->setCurrentRow(RemoveListIndex);
    // Opened last, so the lists behind the message already show the result.
    if (!problem.isEmpty())
        NoticeBox::open(this, problem);
}

// Hides the tip and the strip once the cursor is more than 2 pixels above or below the last click;
// sideways movement does not count. A running replay is not stopped here.
void Form21::Timer1_Timer()
{
    if (std::abs(QCursor::pos().y() - ClickCursorY) <= 2)
        return;
    // Asks only for a tip that already exists, whereas wordTip(this) is the call studyClick uses
    // to get one for showing.
    if (Form22 *tip = main.words().wordTipIfLoaded())
        tip->hide();
    Picture4->hide();
}

// Sees the events of the lists, their viewports, Label8 and the badge before those widgets do. It
// consumes nothing itself: each event is passed to the base class, so selection and double clicks
// go on working.
bool Form21::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QListWidget *list : {List1, List2, List3}) {
            if (watched == list->viewport()) {
                const auto *mouse = static_cast<QMouseEvent *>(event);
                // A modifier held since before the window had the keyboard sent it no
                // key-down: the click's own state tells it.
                if (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                    KeyHeld = true;
                // KeyHeld must be settled before this call, which reads it and then clears it.
                List_MouseUp(list, mouse->globalPosition().toPoint());
            }
        }
        if (watched == Label8)
            Label8_Click();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (qobject_cast<QListWidget *>(watched)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Any key counts, not only Ctrl. A key held down produces repeated release events,
            // which are ignored so that the flag lasts until the key is really let go.
            if (event->type() == QEvent::KeyPress)
                KeyHeld = true;
            else if (!key->isAutoRepeat())
                KeyHeld = false;
        }
    } else if (event->type() == QEvent::MouseMove && watched == Image1) {
        // The legend stays up until the mouse moves over the window's own surface, where
        // mouseMoveEvent hides it. It is raised because it overlaps the lists.
        Picture1->show();
        Picture1->raise();
    }
    return QWidget::eventFilter(watched, event);
}

// Covers keys that reach the window itself; those going to a list are caught in eventFilter. Both
// set the same flag.
void Form21::keyPressEvent(QKeyEvent *event)
{
    KeyHeld = true;
    QWidget::keyPressEvent(event);
}

void Form21::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        KeyHeld = false;
    QWidget::keyReleaseEvent(event);
}

// Comes without a pressed button only because the constructor turns mouse tracking on for the
// window.
void Form21::mouseMoveEvent(QMouseEvent *event)
{
    Picture1->hide();
    QWidget::mouseMoveEvent(event);
}

// --- Opening the window ------------------------------------------------------------------

void Words::showForm21()
{
    // At most one window is kept: while one exists it is brought to the front with its position
    // and lists unchanged, and only a new one is centred.
    if (!m_form21) {
        m_form21 = new Form21(m_main);
        // Subtracting half the new window's size from the main window's centre gives its top left
        // corner. The constructor has already scaled the window, so the size is final here.
        m_form21->move(m_main.geometry().center() - m_form21->rect().center());
    }
    m_form21->show();
    m_form21->raise();
    m_form21->activateWindow();
}

// May be null, so callers have to check before using it.
Form21 *Words::form21() const
{
    return m_form21;
}
