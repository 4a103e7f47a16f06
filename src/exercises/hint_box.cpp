// HintBox: the hint box's controls, its width, its place and the charges of its hints.
#include "exercises/hint_box.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "fulltext/form32.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "platform/number_text.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>

namespace {

// Design values of the box, in twips.
constexpr int ResetWidth = 1935;  // width for a new hint target
constexpr int RowsInset = 538;    // the rows' width is the box's less this after a reset
constexpr int RowLeft = 525;
constexpr int RowHeight = 390;
// The fifth row starts at 60 + 4 * 420 + 5 = 1745 and is 390 high, so it ends at 2135 and leaves
// 60 twips below it. A change to the row pitch or row height in build() has to be matched here.
constexpr int BoxHeight = 2195;   // below the fifth row's top 1745
constexpr int LabelGap = 185;     // right of a hint label inside its row
constexpr int TagGap = 60;        // right of the last level tag inside row 5
constexpr int RowGap = 15;        // between a row's right edge and the box's
constexpr int InnerFrame = 45;    // ModeShape(17) is narrower than the box by this
constexpr int WindowMargin = 180; // least distance from the window's right edge

// Entry 0 is an empty filler so that the tables are indexed directly with the row numbers 1 to 5.
const char *const LabelNames[6] = {"", "CueChineseLabel", "CueFristLabel", "WordReadLabel", "CuePronLabel",
                                   "CueWordTextLabel"};
// What each row's image gives, as its accessible name and its kind mark.
const char16_t *const RowKinds[6] = {u"", u"提示词义", u"提示字母", u"提示读音", u"提示音标", u"提示单词"};
const char16_t *const RowMarks[6] = {u"", u"词义", u"字母", u"读音", u"音标", u"单词"};

} // namespace

HintBox::HintBox(Form1 &main)
    : main(main)
{
    build();
    connect(&m_images, &MouseRelay::MouseUp, this,
            [this](int row, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { WordCueImage_MouseUp(row, button); });
    connect(&m_labels, &MouseRelay::Click, this, [this](int row) {
        // A click on a hint label shows the hint of the word loaded last, free of charge.
        Exercises &ex = this->main.exercises();
        switch (row) {
        case 2:
            // The letter count is set, not advanced, so repeated clicks give the same hint, while
            // AutoCue() adds one on each run and wraps at the word's size.
            ex.wnt = 1;
            ex.SetCueFristLabel();
            break;
        case 3:
            ex.SetWordReadLabel();
            this->main.words().ReadWord();
            break;
        case 4: ex.SetCuePronLabel(); break;
        case 5: ex.SetCueWordTextLabel(); break;
        default: break; // the meaning label takes no click
        }
    });
}

// Scales design twips by DpiRatio before the window's own conversion: at a ratio of 1.25, 60 twips
// are converted as 75. Values that must stay unscaled call main.tw() directly, as setRow() does
// for the label's left.
int HintBox::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

QString HintBox::keyCaption(int row)
{
    return QStringLiteral("(F%1)").arg(row);
}

// No separate flag records whether a row holds a hint: the key caption itself, such as "(F4)" for
// row 4, is the mark. A caption written in any other form makes the row count as filled.
bool HintBox::isReset(int row) const
{
    return CueLabel[row]->text() == keyCaption(row);
}

void HintBox::build()
{
    // Ownership follows the Qt parents: the window owns the box, and the box owns its rows and
    // frames. The members set below are plain pointers into that tree.
    auto *box = new QWidget(&main);
    WordCuePicture = box;
    box->setObjectName(QStringLiteral("WordCuePicture"));
    box->setAccessibleName(QStringLiteral("提示"));
    box->setAutoFillBackground(true);
    QPalette back = box->palette();
    back.setColor(QPalette::Window, QColor(240, 240, 240));
    box->setPalette(back);
    // Keeps mouse events that the box does not handle from passing on to the window behind it.
    box->setAttribute(Qt::WA_NoMousePropagation);
    box->resize(tw(ResetWidth), tw(BoxHeight));
    box->hide();

    const int labelLeft = tw(645);
    for (int n = 1; n <= 5; ++n) {
        auto *row = new QWidget(box);
        row->setObjectName(QStringLiteral("CueOrderPicture(%1)").arg(n));
        row->setGeometry(tw(RowLeft), tw(60 + (n - 1) * 420 + (n == 5 ? 5 : 0)), tw(ResetWidth - RowsInset),
                         tw(RowHeight));
        CueOrderPicture[n] = row;

        auto *image = new QLabel(row);
        image->setObjectName(QStringLiteral("WordCueImage(%1)").arg(n));
        image->setAccessibleName(QString::fromUtf16(RowKinds[n]));
        image->setToolTip(image->accessibleName());
        image->setCursor(Qt::PointingHandCursor);
        // The image is as wide as the box and is clipped by its row, so the row's whole area takes
        // the click except where the hint label lies, which is watched separately.
        image->setGeometry(0, 0, box->width(), row->height());
        m_images.watch(image, n);
        WordCueImage[n] = image;

        auto *mark = new QLabel(QString::fromUtf16(RowMarks[n]), row);
        mark->setObjectName(QStringLiteral("Image3(%1)").arg(n - 1));
        // The mark lies over the image, so it has to let the mouse through or clicks on it would
        // not reach the image.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->adjustSize();
        mark->move(tw(30), (row->height() - mark->height()) / 2);
        Image3[n] = mark;

        // The caption is a placeholder that resetRow() replaces at the end of build(). The x set
        // below does last: setRow() keeps it as long as CueLabelLeft is not above 0.
        auto *label = new QLabel(QStringLiteral("[提示]"), row);
        label->setObjectName(QString::fromLatin1(LabelNames[n]));
        label->move(labelLeft, tw(75));
        label->adjustSize();
        m_labels.watch(label, n);
        CueLabel[n] = label;
    }

    // The word's level marks right of the word in row 5.
    QWidget *wordRow = CueOrderPicture[5];
    IconImage68 = new QLabel(wordRow);
    IconImage68->setObjectName(QStringLiteral("IconImage(68)"));
    IconImage68->resize(tw(240), tw(240));
    IconImage68->hide();
    // Once these pictures are children of row 5 their x counts from the row's left edge, which is
    // what lets SetCueWidth() compare a tag's right end with the row's width.
    for (int tag : {66, 58}) {
        QWidget &picture = main.Picture7(tag);
        picture.setParent(wordRow);
        picture.hide();
    }
    main.Label1(268).setParent(wordRow);
    main.Label1(268).hide();
    // The labels become children of the two pictures, so hiding or moving a picture takes its
    // labels along.
    main.Label1(274).setParent(&main.Picture7(66));
    for (int count : {163, 168, 169})
        main.Label1(count).setParent(&main.Picture7(58));

    Shape1 = new QFrame(box);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    ModeShape17 = new QFrame(box);
    ModeShape17->setObjectName(QStringLiteral("ModeShape(17)"));
    for (QFrame *frame : {Shape1, ModeShape17}) {
        frame->setFrameShape(QFrame::Box);
        // The frames are created after the rows and cover the whole box, so without this they
        // would take the clicks meant for the images and labels.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Shape1->setGeometry(0, 0, box->width(), box->height());
    ModeShape17->setGeometry(tw(InnerFrame) / 2, tw(InnerFrame) / 2, box->width() - tw(InnerFrame),
                             box->height() - tw(InnerFrame));
    // This has to come last, because resetRow() uses the labels and, for row 5, the level marks
    // created above.
    for (int n = 1; n <= 5; ++n)
        resetRow(n);
}

void HintBox::setRow(int n, const QString &family, double size, bool bold, int top, QColor color,
                     const QString &caption)
{
    // Font and text are set before adjustSize(), since the resulting label width is what
    // SetCueWidth() measures. The row and the box themselves are not resized here.
    QLabel &label = *CueLabel[n];
    QFont font(family);
    font.setPointSizeF(size * main.DpiRatio);
    font.setBold(bold);
    label.setFont(font);
    label.setText(caption);
    label.setAccessibleName(caption);
    label.adjustSize();
    // The labels' left within their rows, set at start for the font found.
    const double left = main.exercises().CueLabelLeft;
    label.move(left > 0 ? main.tw(left) : label.x(), tw(top));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

void HintBox::fillRow(int n, const QString &caption)
{
    const bool yahei = main.WinOrder != 0;
    // Rows 2 and 5 both take the default branch, so the letters appear in the same font as the
    // word.
    switch (n) {
    case 1:
    case 3:
        setRow(n, yahei ? QStringLiteral("微软雅黑") : QStringLiteral("Arial"), 10.5, false, yahei ? 45 : 90,
               yahei ? QColor(20, 20, 20) : QColor(30, 30, 30), caption);
        break;
    case 4: setRow(n, QStringLiteral("pron"), 9.75, true, 90, QColor(30, 30, 30), caption); break;
    default: {
        // The word row shows the word in the sentence word font.
        const QString family = main.lesson().panels().SenWordLabel(0).font().family();
        setRow(n, family.isEmpty() ? QStringLiteral("Arial") : family, 12, false, 75, QColor(30, 30, 30), caption);
        break;
    }
    }
}

void HintBox::resetRow(int n)
{
    const bool yahei = main.WinOrder != 0;
    setRow(n, yahei ? QStringLiteral("微软雅黑") : QStringLiteral("新宋体"), 9, false, yahei ? 75 : 120,
           yahei ? QColor(30, 30, 30) : QColor(50, 50, 50), keyCaption(n));
    // The level marks belong to the word that row 5 was showing, so they go when its caption does.
    if (n == 5)
        for (QWidget *mark : {static_cast<QWidget *>(&main.Label1(268)), static_cast<QWidget *>(IconImage68),
                              &main.Picture7(66), &main.Picture7(58)})
            mark->hide();
}

// --- Width and place -------------------------------------------------------------------------

void HintBox::SetOrderWidth()
{
    // Here the rows follow the box and may shrink, the reverse of SetCueWidth(). At the reset
    // width of 1935 each row gets 1935 - 538 = 1397 twips.
    const int rows = WordCuePicture->width() - tw(RowsInset);
    for (int n = 1; n <= 5; ++n) {
        CueOrderPicture[n]->resize(rows, CueOrderPicture[n]->height());
        WordCueImage[n]->resize(WordCuePicture->width(), WordCueImage[n]->height());
    }
}

// Widens the box to its longest hint and then gives all five rows the same width. If a label of
// row 1 ends at 1800, the row needs 1800 + 185 = 1985 twips; the box has just 1935 - 525 = 1410
// for it and grows to 525 + 1985 + 15 = 2525. The last loop then sets each row to 2525 - 525 - 15
// = 1985. Shrinking is left to resetForTarget().
void HintBox::SetCueWidth()
{
    QWidget &box = *WordCuePicture;
    const int left = CueOrderPicture[1]->x();
    // A row wide enough for `right`, and the box wide enough for the row: it only grows.
    auto fit = [&](int n, int right) {
        QWidget &row = *CueOrderPicture[n];
        if (right > row.width())
            row.resize(right, row.height());
        if (box.width() - left < row.width())
            box.resize(left + row.width() + tw(RowGap), box.height());
    };
    for (int n : {1, 2, 4})
        fit(n, CueLabel[n]->x() + CueLabel[n]->width() + tw(LabelGap));
    QWidget &count = main.Picture7(58);
    // Picture7(58) ends the row when it is shown, otherwise Picture7(66) does. isHidden() reads
    // the widget's own flag, so the choice also works while the box is not on screen.
    const QWidget &tag = count.isHidden() ? main.Picture7(66) : count;
    fit(5, tag.x() + tag.width() + tw(TagGap));

    Shape1->resize(box.width(), Shape1->height());
    ModeShape17->resize(box.width() - tw(InnerFrame), ModeShape17->height());
    for (int n = 1; n <= 5; ++n) {
        WordCueImage[n]->resize(box.width(), WordCueImage[n]->height());
        CueOrderPicture[n]->resize(box.width() - left - tw(RowGap), CueOrderPicture[n]->height());
    }
    main.form32().hide();
}

// Needs the final width, so it runs after SetCueWidth(). In a window 1000 pixels wide with a
// margin of 12, a box 150 wide at x 900 would end at 1050 and is moved to 838. The other three
// edges are not checked.
void HintBox::keepInside()
{
    QWidget &box = *WordCuePicture;
    const int margin = tw(WindowMargin);
    if (box.x() + box.width() > main.width() - margin)
        box.move(main.width() - box.width() - margin, box.y());
}

void HintBox::placeUnder(int slot, int gap)
{
    StudyPanels &panels = main.lesson().panels();
    // Only the panel's x is added to the slot's position; the vertical offset has to be contained
    // in gap. If the slot has no label the box keeps its place, apart from the edge check below.
    if (const QLabel *word = panels.ClickWordLabel.at(slot))
        WordCuePicture->move((panels.BackModePicture ? panels.BackModePicture->x() : 0) + word->x(),
                             word->y() + word->height() + tw(gap));
    keepInside();
}

void HintBox::placeUnderTyping(bool keep)
{
    StudyPanels &panels = main.lesson().panels();
    const QWidget &strip = main.Picture7(3);
    const QWidget *input = strip.findChild<QWidget *>(QStringLiteral("BackText"));
    // The 15 twips are not scaled.
    WordCuePicture->move((input ? input->x() : 0) + strip.x() + (panels.BackModePicture ? panels.BackModePicture->x() : 0)
                             - main.tw(15),
                         strip.y() + tw(2160));
    // Without keep the box stays exactly under the input, even where it passes the right margin.
    if (keep)
        keepInside();
}

void HintBox::placeAtCueWord()
{
    // The place depends on CueWordIndex, so callers set it first, as AutoCue() does before each
    // kind.
    placeUnder(main.playback().deferred().CueWordIndex, 1700);
}

void HintBox::PlaceCueBox()
{
    // Moving comes before showing, so the box does not appear at its previous place. While
    // Picture7(5) is shown the box is still moved and raised, but its visibility is left as it
    // was.
    placeAtCueWord();
    if (main.Picture7(5).isHidden())
        WordCuePicture->show();
    WordCuePicture->raise();
    main.form32().hide();
}

void HintBox::resetForTarget()
{
    Exercises &ex = main.exercises();
    main.lesson().show().CueStep = 0;
    ex.wnt = 0;
    // The box is narrowed before SetOrderWidth() and the frames, because they take their widths
    // from it. This undoes what SetCueWidth() added for the previous word.
    WordCuePicture->resize(tw(ResetWidth), WordCuePicture->height());
    SetOrderWidth();
    Shape1->resize(WordCuePicture->width(), Shape1->height());
    ModeShape17->resize(WordCuePicture->width() - tw(InnerFrame), ModeShape17->height());
    ex.SetCueStart();
}

// --- Charges ---------------------------------------------------------------------------------

void HintBox::chargeWordHint()
{
    // One word hint costs 15 points with up to 5 slots, 10 with 6 to 10 and 5 with 11 or more.
    charge(QStringLiteral("WordCueCountLabel"), byLength(15, 10, 5));
}

// The parameters are named after the sentence's length, not the size of the charge: small applies
// up to 5 slots, middle up to 10, large beyond that.
int HintBox::byLength(int small, int middle, int large) const
{
    const int slots = main.form2().hints().SenSlotCount();
    return slots <= 5 ? small : slots <= 10 ? middle : large;
}

// The labels themselves hold the numbers: each charge reads the text, changes it and writes it
// back. FreeSpelling::BackResults() takes the sentence's score from the same SenFractionLabel, so
// its text must stay a plain number.
void HintBox::charge(const QString &counter, int points)
{
    StudyPanels &panels = main.lesson().panels();
    if (QLabel *count = panels.label(counter))
        count->setText(NumberText::str(NumberText::val(count->text()) + 1));
    QLabel *score = panels.label(QStringLiteral("SenFractionLabel"));
    if (!score)
        return;
    // The score stops at 0: with 10 points left, a charge of 15 writes "0". The hint has been
    // counted above all the same.
    const double left = NumberText::val(score->text()) - points;
    score->setText(left < 0 ? QStringLiteral("0") : NumberText::str(left));
}

void HintBox::loadSlot()
{
    // Loads the word at CueWordIndex, so that index has to be set first. The hint setters called
    // afterwards, and later clicks on the hint labels, work on the word loaded here.
    main.words().lookUpToken(main.playback().deferred().CueWordIndex);
}

// --- The procedures of the exercises that the box serves --------------------------------------

HintBox &Exercises::hints()
{
    // The box is built on the first call. m_hints is still null while the constructor runs, so
    // nothing called from HintBox::build() may come back through hints(), or a second box would be
    // started.
    if (!m_hints)
        m_hints = std::make_unique<HintBox>(m_main);
    return *m_hints;
}

QWidget &Exercises::cueBox()
{
    return *hints().WordCuePicture;
}

QLabel &Exercises::cueRow(int row)
{
    // Valid rows are 1 to 5; build() fills no entry 0.
    return *hints().CueLabel[row];
}

// These forwards let the other panels reach the box through Exercises, as FreeSpelling does with
// SetBackLabel(). Each goes through hints(), so whichever is called first also builds the box.
void Exercises::SetOrderWidth() { hints().SetOrderWidth(); }
void Exercises::SetCueWidth() { hints().SetCueWidth(); }
void Exercises::PlaceCueBox() { hints().PlaceCueBox(); }
void Exercises::WriteCueOrder() { hints().WriteCueOrder(); }
void Exercises::NextCueStep() { hints().NextCueStep(); }
void Exercises::SetBackLabel() { hints().SetBackLabel(); }
