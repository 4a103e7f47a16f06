// ListScrollBar: the list windows' scroll bar over the shared scroll arithmetic.
#include "scores/list_scroll_bar.h"

#include "library/tool_window_setup.h"
#include "platform/image_button.h"
#include "platform/scroll_steps.h"
#include "platform/twips.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Twips: the buttons, the thumb, the track, the idle strip and its foot; the step of the
// buttons and keys, which stays 500 at every resolution.
constexpr double ButtonWidth = 240, ButtonHeight = 255;
constexpr double ThumbWidth = 240, ThumbHeight = 555;
// The track is far taller than a viewport such as Form3's 8310; as a child of the viewport it is
// cut off at the viewport's foot, so it needs no height of its own for each window.
constexpr double TrackWidth = 270, TrackHeight = 21000;
constexpr double StripWidth = 255, FootHeight = 765;
constexpr double Step = 500;
// The thumb's topmost place is the foot of the up button, which is 255 high. highest() scales it
// with the window.
constexpr double TrackTop = 255;

// Key codes as Combo4_KeyDown takes them; eventFilter turns Qt's arrow keys into these two.
constexpr int KeyUp = 38;
constexpr int KeyDown = 40;

void paint(QWidget *widget, const QColor &colour)
{
    // Without the automatic fill a child widget shows its parent through, and the palette's window
    // colour would never be seen.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

// Builds the parts inside the viewport and the key box in the window, registers them with `setup`
// in design twips, and starts in the idle state until ShowListBar compares the heights. The window
// is the QObject parent, so the bar is destroyed with it.
ListScrollBar::ListScrollBar(ToolWinSetup &setup, QWidget &window, QWidget *viewport, QWidget *list,
                             const ListScrollLayout &layout)
    : QObject(&window)
    , m_setup(setup)
    , m_viewport(viewport)
    , m_list(list)
{
    using K = ToolControlKind;
    Image32 = new QLabel(viewport);
    Image32->setObjectName(QStringLiteral("Image32"));
    paint(Image32, QColor(236, 239, 244));
    EnFaImage = new QLabel(viewport);
    EnFaImage->setObjectName(QStringLiteral("EnFaImage"));
    EnUnderImage = new QLabel(viewport);
    EnUnderImage->setObjectName(QStringLiteral("EnUnderImage"));
    for (QLabel *strip : {EnFaImage, EnUnderImage})
        paint(strip, QColor(245, 245, 245));
    Command32 = new ImageButton(QStringLiteral("▲"), viewport);
    Command33 = new ImageButton(QStringLiteral("▼"), viewport);
    Command32->setObjectName(QStringLiteral("Command32"));
    Command33->setObjectName(QStringLiteral("Command33"));
    Command32->setAccessibleName(QStringLiteral("向上滚动"));
    Command33->setAccessibleName(QStringLiteral("向下滚动"));
    Image33 = new QLabel(viewport);
    Image33->setObjectName(QStringLiteral("Image33"));
    Image33->setAccessibleName(QStringLiteral("滚动块"));
    paint(Image33, QColor(176, 186, 204));
    Combo4 = new QComboBox(&window);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setAccessibleName(QStringLiteral("列表"));

    setup.addControl(Image32, K::Image, layout.track.x(), layout.track.y(), TrackWidth, TrackHeight);
    setup.addControl(EnFaImage, K::Image, layout.idleStrip.x(), layout.idleStrip.y(), StripWidth, TrackHeight);
    setup.addControl(EnUnderImage, K::Image, layout.idleFoot.x(), layout.idleFoot.y(), StripWidth, FootHeight);
    setup.addControl(Command32, K::ImageButton, layout.up.x(), layout.up.y(), ButtonWidth, ButtonHeight);
    setup.addControl(Command33, K::ImageButton, layout.down.x(), layout.down.y(), ButtonWidth, ButtonHeight);
    setup.addControl(Image33, K::Image, layout.thumb.x(), layout.thumb.y(), ThumbWidth, ThumbHeight);
    // The key box is placed out of sight rather than hidden, because a hidden widget cannot hold
    // the keyboard focus. In Form3 it stands at 10140, below the window's design height of 9000.
    setup.addControl(Combo4, K::ComboBox, layout.keyBox.x(), layout.keyBox.y(), 1200, 300);
    // Without a focus policy a click on these parts leaves the focus where it is, so the arrow
    // keys keep reaching the key box.
    for (QWidget *w : std::initializer_list<QWidget *>{Command32, Command33, Image33, Image32}) {
        w->setFocusPolicy(Qt::NoFocus);
        w->hide();
    }
    // The order sets the stacking: the track over the idle foot, then the buttons and the thumb
    // over the track. Raised last, the track would cover them and take their clicks.
    EnUnderImage->raise();
    Image32->raise();
    for (QWidget *w : std::initializer_list<QWidget *>{Command32, Command33, Image33})
        w->raise();

    connect(Command32, &ImageButton::clicked, this, &ListScrollBar::Command32_Click);
    connect(Command33, &ImageButton::clicked, this, &ListScrollBar::Command33_Click);
    Image33->installEventFilter(this);
    Combo4->installEventFilter(this);
    list->installEventFilter(this);
    // A view's clicks reach its viewport, not the view.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(list))
        area->viewport()->installEventFilter(this);
    // Combo4 is the timer's context object, so the call is dropped if the key box is destroyed
    // within the 100 ms.
    QTimer::singleShot(100, Combo4, [this] { focusKeyBox(); });
}

double ListScrollBar::T() const
{
    return m_setup.twips(m_list).top();
}

double ListScrollBar::H() const
{
    return m_setup.twips(m_list).height();
}

double ListScrollBar::V() const
{
    return m_setup.twips(m_viewport).height();
}

void ListScrollBar::setT(double top)
{
    // Only the top changes; the size stays, so H() gives the same value after a move. Nothing is
    // limited here: callers pass a top that is already within range, and place the thumb
    // themselves.
    QRectF place = m_setup.twips(m_list);
    place.moveTop(top);
    m_setup.setTwips(m_list, place);
}

double ListScrollBar::t() const
{
    return m_setup.twips(Image33).top();
}

double ListScrollBar::highest() const
{
    return TrackTop * m_setup.r();
}

double ListScrollBar::travel() const
{
    // The distance the thumb can move. In Form3's layout at a ratio of 1 it is 8060 - 0 - 555 -
    // 255 = 7250: the thumb's top runs from 255 to 7505, where its foot meets the down button.
    // This agrees with the drag's limits because the up button stands at 0.
    const double D = m_setup.twips(Command33).top();
    const double U = m_setup.twips(Command32).top();
    return D - U - m_setup.twips(Image33).height() - highest();
}

void ListScrollBar::setThumb(double top)
{
    QRectF place = m_setup.twips(Image33);
    place.moveTop(top);
    m_setup.setTwips(Image33, place);
}

void ListScrollBar::ShowListBar()
{
    // A list exactly as high as the viewport counts as fitting. The state is not followed
    // automatically, so call this again whenever the list's height changes.
    const bool on = H() > V();
    for (QWidget *w : std::initializer_list<QWidget *>{Command32, Command33, Image32, Image33})
        w->setVisible(on);
    EnFaImage->setVisible(!on);
    EnUnderImage->setVisible(!on);
}

bool ListScrollBar::shown() const
{
    // isHidden() reads the part's own flag. isVisible() would also be false while the window
    // itself is not shown yet, and the answer would then depend on when it is asked.
    return !Command32->isHidden();
}

void ListScrollBar::PlaceListThumb()
{
    setThumb(ScrollSteps::thumbTop(T(), H(), V(), travel(), highest()));
}

void ListScrollBar::toEnd()
{
    // Expects a list taller than the viewport: 10000 in 8310 gives a top of -1690, which puts the
    // list's last line at the viewport's foot.
    setT(V() - H());
    setThumb(m_setup.twips(Command33).top() - m_setup.twips(Image33).height());
}

void ListScrollBar::Command32_Click()
{
    setT(ScrollSteps::up(T(), Step));
    PlaceListThumb();
    focusKeyBox();
}

void ListScrollBar::Command33_Click()
{
    setT(ScrollSteps::down(T(), H(), V(), Step));
    PlaceListThumb();
    focusKeyBox();
}

void ListScrollBar::Combo4_KeyDown(int keyCode)
{
    // The key box holds the focus even while the idle strip shows, so arrow keys still arrive
    // then; this keeps a list that fits from moving.
    if (!shown())
        return;
    if (keyCode == KeyUp)
        setT(ScrollSteps::up(T(), Step));
    else if (keyCode == KeyDown)
        setT(ScrollSteps::down(T(), H(), V(), Step));
    PlaceListThumb();
}

void ListScrollBar::Image33_MouseDown(QPointF twips)
{
    // The point is measured from the thumb's own corner, so it tells where on the thumb it was
    // gripped.
    MouseDownX = twips.x();
    MouseDownY = twips.y();
}

void ListScrollBar::Image33_MouseMove(Qt::MouseButtons buttons, QPointF twips)
{
    // An exact comparison: a drag with a second button held down as well is ignored.
    if (buttons != Qt::LeftButton)
        return;
    // The positions are relative to the thumb, which moves along with the drag, so the press point
    // stays valid and is not updated here. The thumb leads and the list's top is derived from it,
    // the reverse of PlaceListThumb.
    const double lowest = m_setup.twips(Command33).top() - m_setup.twips(Image33).height();
    const double top = ScrollSteps::draggedThumb(t(), MouseDownY, twips.y(), highest(), lowest);
    setThumb(top);
    setT(ScrollSteps::contentTop(top, highest(), travel(), H(), V()));
}

void ListScrollBar::focusKeyBox()
{
    Combo4->setFocus(Qt::OtherFocusReason);
}

bool ListScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    const int dpi = m_setup.dpi();
    // Presses and moves on the thumb are converted from pixels to twips and end here; its releases
    // pass on.
    if (watched == Image33) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPointF at(Twips::fromPixels(mouse->position().x(), dpi), Twips::fromPixels(mouse->position().y(), dpi));
            if (event->type() == QEvent::MouseButtonPress)
                Image33_MouseDown(at);
            else
                Image33_MouseMove(mouse->buttons(), at);
            return true;
        }
    } else if (watched == Combo4 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Any other key becomes 0, which scrolls nothing, and goes on to the combo box.
        Combo4_KeyDown(key == Qt::Key_Up ? KeyUp : key == Qt::Key_Down ? KeyDown : 0);
        // The key box has no entries; its arrows only scroll the list.
        return key == Qt::Key_Up || key == Qt::Key_Down;
    } else if (event->type() == QEvent::MouseButtonRelease && watched != Combo4) {
        // Reached for releases on the list or its inner viewport. The event is not consumed, so
        // the list still handles its own click.
        focusKeyBox();
    }
    return QObject::eventFilter(watched, event);
}
