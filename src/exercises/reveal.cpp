// Reveal: cover colours and the pointer over the text-recall panel.
#include "exercises/reveal.h"

#include "app/font_copy.h"
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/recall_rules.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "window/panel_mouse.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"

#include <QColorDialog>
#include <QHoverEvent>
#include <QLabel>

namespace {

qint64 settingColour(const QColor &c)
{
    // Red sits in the lowest byte: RGB(10, 20, 30) gives 10 + 5120 + 1966080 = 1971210. Alpha is
    // dropped.
    return c.red() + 256 * c.green() + 65536 * qint64(c.blue());
}

} // namespace

void paintHiddenChineseBars(Form1 &main, const QColor &colour)
{
    StudyPanels &panels = main.lesson().panels();
    for (const int n : {114, 151, 115, 117, 119, 121, 122}) {
        if (!panels.fillsLabel1(n))
            continue;
        QLabel &bar = main.Label1(n);
        QPalette palette = bar.palette();
        palette.setColor(QPalette::WindowText, colour);
        bar.setPalette(palette);
    }
}

Reveal &Exercises::reveal()
{
    // Made on first use and then kept, so the event filter and the dialog connections stay with
    // one object. Making it does not watch the panel; wire() has to be called for that.
    if (!m_reveal)
        m_reveal = std::make_shared<Reveal>(m_main);
    return *m_reveal;
}

Reveal::Reveal(Form1 &main)
    : main(main)
{
}

void Reveal::wire()
{
    if (m_wired)
        return;
    m_wired = true;
    // Hover events: the panel's moves are not passed on to the window behind it.
    QWidget *panel = main.lesson().panels().TextModePicture;
    // With this attribute Qt sends HoverMove to the panel while no button is pressed, which
    // eventFilter relies on.
    panel->setAttribute(Qt::WA_Hover);
    panel->installEventFilter(this);
}

bool Reveal::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *panel = main.lesson().panels().TextModePicture;
    if (watched == panel && event->type() == QEvent::HoverMove) {
        const QPoint pos = static_cast<QHoverEvent *>(event)->position().toPoint();
        // The position is in the panel's own coordinates; a child found there means the pointer is
        // over a control, not the background, and the move is ignored.
        if (!panel->childAt(pos))
            TextModePicture_MouseMove();
    }
    // The event is observed, not consumed, so the panel still handles it.
    return false;
}

void Reveal::TextModePicture_MouseMove()
{
    // Counted before the test: moves 1 to 4 take the focus, the fifth does not. The counter
    // belongs to the book library, so the count goes on until it is reset there.
    if (RecallRules::hoverTakesFocus(++main.bookLibrary().TextHoverCount))
        main.form2().SetFoc();
    if (!main.Picture7(8).isHidden())
        main.Picture7(8).hide();
    if (!main.chrome().mouse().WordCardHold()) // WordCardPinned
        main.Timer25(26).setEnabled(true);
}

void Reveal::FaceColor_Click(int Index)
{
    if (Index != 0 && Index != 1)
        return;
    const QLabel &holder = main.Label1(Index == 0 ? 220 : 221);
    // open() returns at once and the choice arrives later by signal, so the dialog lives on the
    // heap, deletes itself on closing, and the lambda copies Index.
    auto *dialog = new QColorDialog(holder.palette().color(QPalette::Window), &main);
    dialog->setObjectName(QStringLiteral("CommonDialog1"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this, Index](const QColor &chosen) {
        if (chosen.isValid())
            setCoverColour(Index, chosen);
    });
    dialog->open();
}

void Reveal::setCoverColour(int Index, const QColor &chosen)
{
    if (Index != 0 && Index != 1)
        return;
    // The colours must be in place before LoadData, which opens the lesson with them.
    applyCoverColour(Index, chosen);
    main.LoadData();
}

void Reveal::applyCoverColour(int Index, const QColor &chosen)
{
    const qint64 stored = RecallRules::storedCoverColour(settingColour(chosen));
    // Taken from the stored value, not from chosen, so a black choice reaches the rows as RGB(1,
    // 1, 1) too.
    const QColor colour = ViewFonts::colour(stored);
    // The English branch leaves rows already made as they are, so a direct caller has to open the
    // lesson afterwards; the Chinese branch recolours its rows on the spot.
    if (Index == 0) {
        FontCopy::backColour(main.Label1(220), stored, false);
        // The English rows' template too, as the start-up gives it: rows covered after the
        // change are covered in the new colour, not in the one read at start.
        main.lesson().opener().rows().EnglishTextLabel(0).setBackColor(colour);
    } else if (Index == 1) {
        FontCopy::backColour(main.Label1(221), stored, false);
        paintHiddenChineseBars(main, colour);
        // The Chinese templates of the rows, then every row made already.
        LessonRows &rows = main.lesson().opener().rows();
        for (ControlArray<RowLabel> *array : {&rows.ChinesePointLabel, &rows.ChineseTextLabel}) {
            // UBound is the last index, hence <=, and index 0 is the template. Indexes without a
            // label give null and are skipped.
            for (int i = 0; i <= array->UBound(); ++i) {
                if (RowLabel *label = array->at(i)) {
                    label->setOpaque(true);
                    label->setBackColor(colour);
                }
            }
        }
    }
}
