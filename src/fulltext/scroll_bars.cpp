// ScrollBars: the full text's and the text panel's own scroll bars.
#include "fulltext/scroll_bars.h"

#include "app/form1.h"
#include "data/study_mode.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/scroll_steps.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include <cmath>

namespace {

// Design sizes, twips: the buttons, the thumb, the track, the caps; the thumb's highest
// top (under the up button) and the step of the buttons and the wheel.
constexpr int ButtonWidth = 240;
constexpr int ButtonHeight = 255;
constexpr int ThumbWidth = 240;
constexpr int ThumbHeight = 555;
constexpr int TrackWidth = 270;
constexpr int CapHeight = 255;
constexpr int ThumbTop = 255;
constexpr int Step = 500;

const QColor TrackColour(236, 239, 244);
const QColor ThumbColour(176, 186, 204);

// Setting the palette alone would not show: a plain child widget draws its Window colour only once
// autoFillBackground is on.
void paint(QWidget &widget, const QColor &colour)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

} // namespace

ScrollBars::ScrollBars(Form1 &main)
    : m_main(main)
{
    StudyPanels &panels = main.lesson().panels();
    // View, content and thumb come from the study panels and must be set before build(), which
    // parents the other parts to the view and takes over the thumb.
    m_full.view = panels.AllWordTextPicture;
    m_full.content = panels.AllWordMainPicture;
    m_full.thumb = panels.AllWordMoveImage;
    m_text.view = panels.TextPicture;
    m_text.content = panels.MainPicture;
    m_text.thumb = panels.MoveImage;
    // The last two arguments are the IconImage indexes of the top and the bottom cap; note that
    // the text panel's pair runs the other way round (12 top, 11 bottom).
    build(m_full, FullTextView, 9, 10);
    build(m_text, TextView, 12, 11);
    // These public pointers name the widgets held in the two Bar structs, so they stay null until
    // both build() calls are done.
    AllWordUpCommand = m_full.up;
    AllWordDownCommand = m_full.down;
    AllWordVScrollImage = m_full.track;
    UpCommand = m_text.up;
    DownCommand = m_text.down;
    VScrollImage = m_text.track;
    Combo2 = m_full.focusBox;
    Combo1 = m_text.focusBox;
    AllWordUpCommand->setObjectName(QStringLiteral("AllWordUpCommand"));
    AllWordDownCommand->setObjectName(QStringLiteral("AllWordDownCommand"));
    AllWordVScrollImage->setObjectName(QStringLiteral("AllWordVScrollImage"));
    UpCommand->setObjectName(QStringLiteral("UpCommand"));
    DownCommand->setObjectName(QStringLiteral("DownCommand"));
    VScrollImage->setObjectName(QStringLiteral("VScrollImage"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo1->setObjectName(QStringLiteral("Combo1"));

    connect(AllWordUpCommand, &QAbstractButton::clicked, this, [this] { AllWordUpCommand_Click(); });
    connect(AllWordDownCommand, &QAbstractButton::clicked, this, [this] { AllWordDownCommand_Click(); });
    connect(UpCommand, &QAbstractButton::clicked, this, [this] { UpCommand_Click(); });
    connect(DownCommand, &QAbstractButton::clicked, this, [this] { DownCommand_Click(); });
    // The view number doubles as the relay's index, which the handlers below cast back to View to
    // pick the bar.
    m_thumbEvents.watch(m_full.thumb, FullTextView);
    m_thumbEvents.watch(m_text.thumb, TextView);
    connect(&m_thumbEvents, &MouseRelay::MouseDown, this,
            [this](int index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { MoveImage_MouseDown(View(index), pos); });
    connect(&m_thumbEvents, &MouseRelay::MouseMove, this,
            [this](int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
                MoveImage_MouseMove(View(index), buttons, pos);
            });
    // Moves over the text list's content give the focus back to the mode's input.
    m_text.content->setMouseTracking(true);
    // With mouse tracking on, Qt reports moves over the content even while no button is held, and
    // the filter catches them.
    m_text.content->installEventFilter(this);
    layOut();
}

// Nothing is deleted here: the widgets made in build() are left to their Qt parents.
ScrollBars::~ScrollBars() = default;

void ScrollBars::MainPicture_MouseMove()
{
    if (!m_main.chrome().mouse().WordCardHold())
        m_main.Timer25(26).setEnabled(true);
    BookLibrary &library = m_main.bookLibrary();
    // TextHoverCount: TextMoveCount, the moves since the pointer left the book tree.
    library.TextHoverCount += 1;
    // The counter is raised before the test, so counting from 0 the moves 1 to 4 set the focus and
    // the fifth no longer does.
    if (library.TextHoverCount < 5)
        m_main.form2().SetFoc();
}

// Makes the track, buttons and focus box, and moves the existing thumb and caps into the view, so
// that layOut() can place them all in the view's coordinates. It gives them no geometry and leaves
// the bar hidden until setShown().
void ScrollBars::build(Bar &b, View view, int topCap, int bottomCap)
{
    StudyPanels &panels = m_main.lesson().panels();
    b.track = new QLabel(b.view);
    paint(*b.track, TrackColour);
    b.up = new ImageButton(QStringLiteral("▲"), b.view);
    b.down = new ImageButton(QStringLiteral("▼"), b.view);
    b.up->setAccessibleName(QStringLiteral("向上滚动"));
    b.down->setAccessibleName(QStringLiteral("向下滚动"));
    // A click on a button must not take the keyboard focus; afterButton() sends it on through
    // SetFoc().
    b.up->setFocusPolicy(Qt::NoFocus);
    b.down->setFocusPolicy(Qt::NoFocus);
    b.thumb->setParent(b.view);
    paint(*b.thumb, ThumbColour);
    b.thumb->setAccessibleName(QStringLiteral("滚动块"));
    LessonOpener &opener = m_main.lesson().opener();
    b.topCap = &opener.IconImage(topCap);
    b.bottomCap = &opener.IconImage(bottomCap);
    for (QLabel *cap : {b.topCap, b.bottomCap}) {
        cap->setParent(b.view);
        paint(*cap, TrackColour);
    }
    // Above the visible area of the view's panel, where no one sees or clicks it.
    b.focusBox = new QComboBox(b.view->parentWidget());
    // A hidden widget cannot take the keyboard focus in Qt, so the box is moved out of sight
    // instead.
    b.focusBox->move(0, -panels.px(2000));
    b.focusBox->setAccessibleName(view == FullTextView ? QStringLiteral("全文") : QStringLiteral("课文"));
    b.focusBox->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{b.track, b.up, b.down, b.thumb}) {
        // A press on a part of the bar is the bar's own: it never reaches the view behind,
        // whose right press opens the view's menu.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->hide();
    }
}

// Everything is worked out from the view's size at the time of the call, so it has to run again
// after the view is resized.
void ScrollBars::layOut()
{
    StudyPanels &panels = m_main.lesson().panels();
    for (Bar *b : {&m_full, &m_text}) {
        const int width = b->view->width();
        const int height = b->view->height();
        // The track's height is fixed and does not follow the view; whatever reaches below the
        // view is clipped, as for any child widget.
        b->track->setGeometry(width - panels.px(TrackWidth), 0, panels.px(TrackWidth), panels.px(21000));
        // Centres the buttons and the thumb on the track: (270 - 240) / 2 = 15 twips on either
        // side.
        const int left = b->track->x() + panels.px(15);
        b->up->setGeometry(left, 0, panels.px(ButtonWidth), panels.px(ButtonHeight));
        b->down->setGeometry(left, height - panels.px(ButtonHeight), panels.px(ButtonWidth), panels.px(ButtonHeight));
        // The thumb's top is kept as it was; after a change of height only placeThumb() brings it
        // back in line with the content.
        b->thumb->setGeometry(left, b->thumb->y(), panels.px(ThumbWidth), panels.px(ThumbHeight));
        b->topCap->setGeometry(b->track->x(), 0, panels.px(TrackWidth), panels.px(CapHeight));
        b->bottomCap->setGeometry(b->track->x(), height - panels.px(CapHeight) - panels.px(15), panels.px(TrackWidth),
                                  panels.px(CapHeight));
        // These siblings overlap in the same strip, so the track goes to the bottom and the rest
        // to the top, or it could cover them.
        b->track->lower();
        for (QWidget *w : std::initializer_list<QWidget *>{b->up, b->down, b->thumb, b->topCap, b->bottomCap})
            w->raise();
    }
}

// The caller decides whether the content fits; nothing is measured here. The thumb's hidden state
// set here is what Combo_KeyDown() and WheelChange1() later test to see whether the view scrolls.
void ScrollBars::setShown(View view, bool on)
{
    Bar &b = bar(view);
    for (QWidget *w : std::initializer_list<QWidget *>{b.down, b.up, b.thumb, b.track})
        w->setVisible(on);
    b.topCap->setVisible(!on);
    b.bottomCap->setVisible(!on);
}

// The distance in pixels that the thumb's top can cover. In twips, for a view 6000 high: the down
// button is at 5745, so the travel is 5745 - 0 - 555 - 255 = 4935. The top then runs from 255 to
// 5190, where the thumb's lower edge meets the down button at 5745.
int ScrollBars::travel(const Bar &b) const
{
    return b.down->y() - b.up->y() - b.thumb->height() - m_main.lesson().panels().px(ThumbTop);
}

void ScrollBars::placeThumb(View view)
{
    Bar &b = bar(view);
    const int H = b.content->height();
    const int V = b.view->height();
    // Content that fits has no scroll range to turn into a position, so the thumb stays where it
    // is.
    if (H <= V)
        return;
    const double top = ScrollSteps::thumbTop(b.content->y(), H, V, travel(b), m_main.lesson().panels().px(ThumbTop));
    b.thumb->move(b.thumb->x(), int(std::lround(top)));
}

void ScrollBars::stepUp(View view)
{
    Bar &b = bar(view);
    const int step = m_main.lesson().panels().px(Step);
    // The content moves first, because placeThumb() reads its new offset.
    b.content->move(b.content->x(), int(ScrollSteps::up(b.content->y(), step)));
    placeThumb(view);
}

void ScrollBars::stepDown(View view)
{
    Bar &b = bar(view);
    const int step = m_main.lesson().panels().px(Step);
    b.content->move(b.content->x(), int(ScrollSteps::down(b.content->y(), b.content->height(), b.view->height(), step)));
    placeThumb(view);
}

// The reverse of placeThumb(), used while dragging. Both must use the same ThumbTop and travel, or
// thumb and content would drift apart. The thumb is not placed again afterwards, so it stays under
// the pointer instead of jumping to a whole percent.
void ScrollBars::contentFromThumb(Bar &b)
{
    const double t = ScrollSteps::contentTop(b.thumb->y(), m_main.lesson().panels().px(ThumbTop), travel(b),
                                             b.content->height(), b.view->height());
    b.content->move(b.content->x(), int(std::lround(t)));
}

// Runs after the step, so SetNumForm() finds the content at its new offset. Only the full text's
// buttons pass true and clear the word card's flag.
void ScrollBars::afterButton(bool hideCard)
{
    m_main.form2().SetFoc();
    if (hideCard)
        m_main.words().WordCardShown = false;
    m_main.fulltext().SetNumForm();
}

void ScrollBars::AllWordUpCommand_Click()
{
    stepUp(FullTextView);
    afterButton(true);
}

void ScrollBars::AllWordDownCommand_Click()
{
    stepDown(FullTextView);
    afterButton(true);
}

void ScrollBars::UpCommand_Click()
{
    stepUp(TextView);
    afterButton(false);
}

void ScrollBars::DownCommand_Click()
{
    stepDown(TextView);
    afterButton(false);
}

// The view is ignored: one press point serves both thumbs, as a drag holds one at a time.
void ScrollBars::MoveImage_MouseDown(View, QPoint pos)
{
    MouseDownX = pos.x();
    MouseDownY = pos.y();
}

void ScrollBars::MoveImage_MouseMove(View view, Qt::MouseButtons buttons, QPoint pos)
{
    Bar &b = bar(view);
    // An exact comparison: with a second button held as well, the thumb does not move.
    if (buttons == Qt::LeftButton) {
        // Both points are in the thumb's own pixels. A press at y 10 and a move at y 14 mean the
        // pointer is 4 pixels below the grip, wherever the thumb now stands. The last two
        // arguments are the highest and lowest top allowed, the same range that travel() spans.
        const double top = ScrollSteps::draggedThumb(b.thumb->y(), std::lround(MouseDownY), pos.y(),
                                                     m_main.lesson().panels().px(ThumbTop),
                                                     b.down->y() - b.thumb->height());
        b.thumb->move(b.thumb->x(), int(top));
        // Must follow the move above, since it reads the thumb's new top.
        contentFromThumb(b);
    }
    if (view == FullTextView)
        m_main.words().WordCardShown = false;
    m_main.fulltext().SetNumForm();
}

void ScrollBars::Combo_KeyDown(View view)
{
    // isHidden() tells whether the thumb itself was hidden by setShown(); isVisible() would also
    // be false when just a parent panel is hidden.
    if (!bar(view).thumb->isHidden())
        placeThumb(view);
    m_main.fulltext().SetNumForm();
}

void ScrollBars::WheelChange1(const QString &direction)
{
    // The wheel goes by the study mode, not by the widget under the pointer; in other modes
    // nothing happens.
    const StudyMode mode = studyMode(m_main.ModeIndex);
    if (mode != StudyMode::FullText && mode != StudyMode::TextRecall)
        return;
    const View view = mode == StudyMode::FullText ? FullTextView : TextView;
    // Without a shown bar nothing scrolls and the card stays, but SetNumForm() below still runs.
    if (!bar(view).thumb->isHidden()) {
        m_main.words().WordCardShown = false;
        m_main.Picture7(16).hide();
        // Any text other than "+" counts as down.
        if (direction == u"+")
            stepUp(view);
        else
            stepDown(view);
    }
    m_main.fulltext().SetNumForm();
}

bool ScrollBars::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == m_text.content)
        MainPicture_MouseMove();
    if (event->type() == QEvent::KeyPress) {
        if (watched == m_full.focusBox)
            Combo_KeyDown(FullTextView);
        else if (watched == m_text.focusBox)
            Combo_KeyDown(TextView);
    }
    // The filter only listens: the base class returns false, so moves and keys still reach their
    // widget.
    return QObject::eventFilter(watched, event);
}
