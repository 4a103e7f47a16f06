// Ordering: chip order and layout, the reset, the blanks and the scoring of a finished
// sentence, and the results box.
#include "exercises/ordering.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/ordering_rules.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "platform/number_text.h"
#include "playback/deferred_widgets.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

// Runs one sentence of the ordering exercise from chips to score. ShowClickSet sorts the
// sentence's words onto the chips and lays them out; RestOrder opens the blanks, sets the slot to
// 0 and calls OrderSenResult, which steps to the next blank each time it is called. When none is
// left, sentenceFinished stores the accuracy in the lesson record, saves, and has OrderRes rebuild
// the results box from the records. The slot, the mistakes, the hovered chip and the rate live in
// the lesson view and the mouse object, so the accessors here hand out references to them.
Ordering::Ordering(Form1 &main)
    : main(main)
{
}

Ordering::~Ordering() = default;

// Applies DpiRatio on top of main.tw. The chip's pressed offset in the mouse handlers calls
// main.tw directly and so leaves this ratio out.
int Ordering::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

int Ordering::chipCount() const
{
    return main.lesson().show().WordTokenCount;
}

int Ordering::tokenCount() const
{
    return main.lesson().show().SenWordCount;
}

// Assigning to the result writes the lesson view's own field. 0 means that no slot has been
// reached yet; tokens count from 1.
int &Ordering::OrderNextSlot() const
{
    return main.lesson().show().OrderSlotIndex;
}

int &Ordering::OrderMistakes() const
{
    return main.lesson().show().OrderMistakes;
}

// 0 means that no chip has been hovered since the last RestOrder.
int &Ordering::OrderHoverChip() const
{
    return main.chrome().mouse().OrderHoverIndex;
}

// Written when the sentence is finished and read again on the next panel release, which decides
// between the next sentence and a repeat.
double &Ordering::OrderSenRate() const
{
    return main.chrome().mouse().OrderSenAccuracy;
}

// Words start at chip 1. Chip 0 carries no word: it lends its font to the others and marks where
// the first row starts.
QLabel &Ordering::chip(int k) const
{
    return main.lesson().panels().ShowClickLabel(k);
}

// The answer line is the record of an open slot: showing it makes the token a blank, hiding it
// fills the blank. Code that places a word must therefore hide the line.
bool Ordering::isBlank(int i) const
{
    const QFrame *line = main.lesson().panels().OrderLine.at(i);
    return i >= 1 && i <= tokenCount() && line && !line->isHidden();
}

namespace {

// Falls back to white while the page picture does not exist.
QColor pageColour(Form1 &main)
{
    const QWidget *page = main.lesson().panels().AllWordTextPicture;
    return page ? backColor(*page) : QColor(Qt::white);
}

} // namespace

void Ordering::ShowClickSet()
{
    setUp();
    watchRows();
    StudyPanels &p = main.lesson().panels();
    // The chips take the sentence's words afresh, so each order keeps equal keys in their
    // sentence order, whichever order the chips had before.
    QStringList words;
    // Punctuation tokens get no chip; RestOrder shows them in the answer row from the start.
    for (int i = 1; i <= tokenCount(); ++i) {
        const QString caption = deferredCaption(p.SenWordLabel, i);
        if (SentenceSplit::isWord(caption))
            words.append(caption);
    }
    const QStringList ordered = OrderingRules::chipOrder(words, main.form2().WordOrderTab(0).isChecked());
    // With the ordered words "a" and "dog" the list becomes "$a$dog$", so each word has a "$" on
    // both sides.
    OrderChipList = QStringLiteral("$");
    for (const QString &word : ordered)
        OrderChipList += word + u'$';
    // A sentence without a first token takes the size from label 0 instead.
    const double size = p.SenWordLabel.exists(1) ? p.SenWordLabel(1).font().pointSizeF() : p.SenWordLabel(0).font().pointSizeF();
    const QColor page = pageColour(main);
    // Stops at the shorter of the two counts, which keeps ordered.at(k - 1) inside the list.
    for (int k = 1; k <= chipCount() && k <= ordered.size(); ++k) {
        QLabel &c = chip(k);
        QFont font = p.ShowClickLabel(0).font();
        font.setPointSizeF(size);
        c.setFont(font);
        c.setText(ordered.at(k - 1));
        c.setAccessibleName(c.text());
        c.setFrameShape(QFrame::NoFrame);
        setBackColor(c, page);
        c.setAutoFillBackground(true);
        c.show();
    }
    // Comes after the fonts and texts are set, because the layout measures each chip by them.
    layoutChips();
}

// Places each chip from the one before it, so the loop must run upwards from chip 1. Hidden chips
// are measured and placed like the rest: a used chip leaves its gap, and the others do not shift.
void Ordering::layoutChips()
{
    StudyPanels &p = main.lesson().panels();
    if (!p.OrderModePicture)
        return;
    QLabel &anchor = chip(0);
    const QLabel &last = p.OrderLabel(std::max(0, tokenCount()));
    // Chip 0 goes under the last answer slot; chip 1 takes its height from it, so this line sets
    // where the rows begin.
    anchor.move(p.OrderLabel(0).x(), last.y() + last.height() + tw(140));
    const int margin = p.OrderModePicture->width() - tw(300);
    const int firstLeft = p.OrderLabel(1).x();
    for (int k = 1; k <= chipCount(); ++k) {
        QLabel &c = chip(k);
        c.adjustSize();
        const QLabel &before = chip(k - 1);
        const int left = k == 1 ? firstLeft : before.x() + before.width() + tw(180);
        c.move(left, before.y());
        // The chip is tried on the current row first. With a margin at 580, a chip at 540 that is
        // 50 wide ends at 590 and moves to a new row, unless its text does not end in a letter.
        if (c.x() + c.width() > margin && SentenceSplit::endsInLetter(c.text()))
            c.move(firstLeft, before.y() + before.height() + tw(60));
        c.raise();
    }
}

// Expects the chips to be laid out already, since the Chinese text and the results box are placed
// below the last chip.
void Ordering::RestOrder()
{
    setUp();
    StudyPanels &p = main.lesson().panels();
    const QColor page = pageColour(main);
    for (int i = 1; i <= tokenCount(); ++i) {
        // A word token gets its line and hides its label, which still holds the expected word;
        // other tokens show their label and are never blanks.
        const bool word = SentenceSplit::isWord(deferredCaption(p.SenWordLabel, i));
        p.OrderLine(i).setVisible(word);
        p.OrderLabel(i).setVisible(!word);
    }
    for (int k = 1; k <= chipCount(); ++k)
        chip(k).show();
    // The search starts one past the slot, so 0 makes it find the first blank. If there is none,
    // the slot stays 0 and OrderSenResult returns without scoring.
    OrderNextSlot() = 0;
    OrderSenResult();
    OrderMistakes() = 0;
    main.Picture7(1).hide();
    for (int k = 1; k <= chipCount(); ++k) {
        setBackColor(chip(k), page);
        setHintBorder(chip(k), false);
    }
    OrderHoverChip() = 0;
    // Chips run downwards in order, so the last one stands on the lowest row. A sentence without
    // chips uses chip 0.
    const QLabel &last = chip(std::max(0, chipCount()));
    QLabel &chinese = main.Label1(120);
    chinese.move(chinese.x(), last.y() + last.height() + tw(main.SenYaHei ? 90 : 150));
    main.Label1(121).move(main.Label1(121).x(), chinese.y());
    QWidget &box = main.Picture7(55);
    box.move(box.x(), chinese.y() + chinese.height() + tw(135));
}

// With a label at y 40, 20 high, and tw(60) equal to 4, the marker's top is 46 on a blank and 60
// under a placed word.
void Ordering::placeMarker()
{
    const int slot = OrderNextSlot();
    QLabel &marker = main.Label1(68);
    const QLabel *label = main.lesson().panels().OrderLabel.at(slot);
    if (slot < 1 || !label) {
        marker.hide();
        return;
    }
    // On a blank the marker stands in its middle; the slot filled last shows its word, so
    // the marker goes under the word, where the blank's line was.
    const int top = isBlank(slot) ? label->y() + label->height() / 2 - tw(60) : label->y() + label->height();
    marker.move(label->x() + label->width() / 2 - tw(60), top);
    marker.show();
    marker.raise();
}

void Ordering::OrderSenResult()
{
    setUp();
    int &slot = OrderNextSlot();
    bool found = false;
    // Looks forward only. With word, comma, word as tokens 1 to 3, the slot goes from 1 to 3,
    // because the comma has no visible line. When nothing is found the slot keeps its last value.
    for (int k = slot + 1; k <= tokenCount(); ++k) {
        if (isBlank(k)) {
            slot = k;
            found = true;
            break;
        }
    }
    placeMarker();
    // A sentence without words has no blank and nothing to score.
    if (found || chipCount() == 0 || slot == 0)
        return;
    sentenceFinished();
}

void Ordering::sentenceFinished()
{
    StudyPanels &p = main.lesson().panels();
    // Shown before OrderRes runs, which tests this box to decide where the results box goes.
    main.Picture7(1).show();
    const int rate = OrderingRules::sentenceAccuracy(chipCount(), OrderMistakes());
    OrderSenRate() = rate;
    main.Label1(248).setText(QString::number(rate) + u'%');
    // Records count from 1. With no valid current sentence the rate is shown but not stored.
    if (main.f >= 1 && main.f <= main.BasicLabel.count()) {
        main.BasicLabel.setRecord(main.f, OrderingRules::withAccuracy(main.BasicLabel.record(main.f), rate));
        main.SaveData();
    }
    // Must precede the message below: it rewrites labels 249 and 251, the passed and total
    // sentences, from the record just stored.
    OrderRes();

    const Exercises &ex = main.exercises();
    QString line = QStringLiteral("本句正确率：") + QString::number(rate);
    // The rate has to exceed the limit: with a limit of 80, 80 fails and 81 passes. Equal counts
    // in the two labels mean the whole lesson is done.
    if (rate > ex.OrderRightRes && main.Label1(249).text() != main.Label1(251).text())
        line += QStringLiteral("%，您已完成本句排序，请点击页面空白处进入下一句");
    else if (rate > ex.OrderRightRes)
        line += QStringLiteral("%，恭喜您已完成本课全部句子的排序，如需重新进行测试点击“再次测试”。");
    else
        line += QStringLiteral("%，低于句子完成标准（正确率") + NumberText::str(ex.OrderRightRes)
                + QStringLiteral("%），您未能完成本句排序，请点击页面空白处重做");
    QLabel &result = main.Label1(61);
    result.setText(line);
    result.setAccessibleName(line);
    result.adjustSize();
    QWidget &box = main.Picture7(1);
    box.resize(result.width() + tw(260), box.height());

    // The chips are gone: the Chinese moves up under the answer row, the boxes under it.
    const QLabel &sentenceChinese = *p.SenChineseLabel();
    main.Label1(120).move(main.Label1(120).x(), sentenceChinese.y());
    main.Label1(121).move(main.Label1(121).x(), sentenceChinese.y());
    box.move(box.x(), sentenceChinese.y() + sentenceChinese.height() + tw(138));
    box.raise();
    QWidget &results = main.Picture7(55);
    results.move(results.x(), box.y() + box.height() + tw(60));
}

// Rebuilds the box from the records alone, so it can run after a finished sentence as well as
// after the accuracies were cleared.
void Ordering::OrderRes()
{
    setUp();
    const Exercises &ex = main.exercises();
    const QString stored = OrderingRules::storedAccuracy(main.BasicLabel.record(main.f));
    QWidget &results = main.Picture7(55);
    if (!main.Picture7(1).isHidden()) {
        const QWidget &box = main.Picture7(1);
        results.move(results.x(), box.y() + box.height() + tw(60));
    } else {
        const QLabel &chinese = main.Label1(120);
        results.move(results.x(), chinese.y() + chinese.height() + tw(135));
    }

    QLabel &accuracy = main.Label1(248);
    QLabel &done = main.Label1(255);
    QLabel &doneIcon = main.lesson().opener().IconImage(58);
    // An empty field means not yet scored, which differs from a stored 0.
    if (stored.isEmpty()) {
        accuracy.setText(QStringLiteral("-"));
        done.clear();
        doneIcon.hide();
    } else {
        accuracy.setText(stored + u'%');
        const bool passed = NumberText::val(stored) > ex.OrderRightRes;
        done.setText(passed ? QStringLiteral("（完成）") : QString());
        doneIcon.setVisible(passed);
    }
    showCount(246, chipCount());
    // Counting starts afresh for the next attempt, while the label may still show the clicks
    // worked back from the stored accuracy.
    OrderClickCount = 0;
    if (accuracy.text() == u"-") {
        showCount(247, OrderClickCount);
    } else {
        // A stored accuracy of 0 gives no click count back: the label keeps its text.
        const int back = OrderingRules::storedClicks(chipCount(), NumberText::val(stored));
        if (back >= 0)
            showCount(247, back);
    }

    const int sentences = std::max(0, main.SenCountLabel);
    main.Label1(251).setText(QString::number(sentences));
    const OrderingRules::LessonResult lesson = OrderingRules::lessonResult(main.BasicLabel.records(), ex.OrderRightRes);
    OrderTotal = lesson.total;
    main.Label1(249).setText(QString::number(lesson.passed));
    if (lesson.passed > 0)
        OrderLesson = lesson.score;
    main.Label1(318).setText(lesson.average);

    const bool complete = main.Label1(249).text() == main.Label1(251).text();
    // While this icon is shown, ShowClickLabel_MouseUp refuses left clicks on the chips.
    main.lesson().opener().IconImage(59).setVisible(complete);
    main.Label1(295).setVisible(complete);
    main.form2().OrderRightSet(2).setVisible(false);

    QLabel &bar = main.Label1(257);
    const QWidget &track = main.Picture7(56);
    // A track 72 wide with 3 of 4 sentences passed gives a bar of 54. The test on sentences also
    // keeps the division from a zero divisor.
    if (lesson.passed > 0 && sentences > 0) {
        bar.resize(int(double(track.width()) * lesson.passed / sentences), bar.height());
        bar.show();
    } else {
        bar.hide();
    }

    // Row 5 from left to right, row 3 after the accuracy.
    const auto after = [this](QWidget &w, const QWidget &left, double gap) {
        w.move(left.x() + left.width() + tw(gap), w.y());
    };
    // Widths must be fitted before the moves below, which read them.
    for (int n : {249, 250, 251, 256, 294, 248, 255, 318})
        main.Label1(n).adjustSize();
    // Each move starts from the label placed just before it, so these calls must keep their order
    // from left to right.
    after(main.Label1(250), main.Label1(249), 75);
    after(main.Label1(251), main.Label1(250), 75);
    after(main.Label1(256), main.Label1(251), 75);
    after(main.Label1(294), main.Label1(256), -30);
    after(main.lesson().opener().IconImage(59), main.Label1(294), 60);
    after(doneIcon, accuracy, 120);
    after(done, doneIcon, 30);
}

void Ordering::setHintBorder(QLabel &chip, bool shown)
{
    const QFrame::Shape shape = shown ? QFrame::Box : QFrame::NoFrame;
    // A chip already in the wanted state keeps its laid-out size, so RestOrder can pass every chip
    // through here.
    if (chip.frameShape() == shape)
        return;
    // The border takes its width inside the label: the chip grows by it, or its word would
    // lose its last letter. Without an indent (a frame brings half an "x" of it) the border
    // stands close round the word and stays clear of the next chip.
    chip.setIndent(0);
    chip.setFrameShape(shape);
    chip.resize(chip.sizeHint());
}

void Ordering::showCount(int index, int value)
{
    // A count grows from its design caption "0" to two digits and more: the label takes
    // the width of its text.
    QLabel &label = main.Label1(index);
    label.setText(QString::number(value));
    label.adjustSize();
}

void Ordering::ClearToOrder()
{
    const QStringList records = main.BasicLabel.wholeLesson();
    // The list counts from 0, the records from 1.
    for (int n = 1; n <= records.size(); ++n)
        main.BasicLabel.setWholeRecord(n, OrderingRules::withoutAccuracy(records.at(n - 1)));
    OrderTotal = 0;
    // Reset by hand, because OrderRes leaves the score untouched when no sentence has passed.
    OrderLesson = QStringLiteral("0");
    main.SaveData();
    OrderRes();
}

// ---- the exercises' calls ----------------------------------------------------------------

Ordering &Exercises::ordering()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::Ordering);
    // Made on first use and then kept, so the click count and the numbers of watched chips and
    // slots carry over between calls.
    if (!m_ordering)
        m_ordering = std::make_shared<Ordering>(m_main);
    return *m_ordering;
}

void Exercises::OrderSenResult()
{
    ordering().OrderSenResult();
}

void Exercises::OrderRes()
{
    ordering().OrderRes();
}

void Exercises::RestOrder()
{
    ordering().RestOrder();
}
