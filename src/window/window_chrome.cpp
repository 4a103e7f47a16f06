// WindowChrome: the main window's frame (title band, window buttons, border tiles and the
// corner grip), made in code, and the forwards to the re-layout, mini mode and panel mouse.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "platform/drawn_icons.h"
#include "platform/image_button.h"
#include "video/video.h"
#include "window/mini_mode.h"
#include "window/panel_mouse.h"
#include "window/window_frame_design.h"
#include "window/window_layout.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Splits a 0xRRGGBB number into its bytes: 0x102030 gives red 16, green 32 and blue 48. Bits above
// the lowest 24 are dropped, so an alpha byte has no effect and the colour is opaque.
QColor rgb(unsigned value)
{
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// A tile of the frame: its mouse events are its own (the relay reports them) and do not
// reach the window behind it.
class FrameTile : public QLabel
{
public:
    explicit FrameTile(QWidget *parent) : QLabel(parent) {}

protected:
    // Qt offers a mouse event that a widget ignores to its parent next, so each of the four kinds
    // has to be accepted here to stay on the tile.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
};

using Glyph = DrawnIcons::WindowGlyph;

// A window button's picture: the title band's colour behind a white glyph; `shade`
// lightens (hover) or darkens (pressed) the background.
QPixmap buttonPicture(QSize size, Glyph glyph, int shade)
{
    QColor band = rgb(FrameDesign::TitleTop);
    // lighter() and darker() take percentages: a shade of 40 becomes lighter(140), 1.4 times the
    // brightness, and -30 becomes darker(130), the brightness divided by 1.3. A shade of 0 keeps
    // the band's colour.
    if (shade > 0)
        band = band.lighter(100 + shade);
    else if (shade < 0)
        band = band.darker(100 - shade);
    return DrawnIcons::windowButton(size, glyph, band);
}

// The corner grip: dots in a triangle towards the bottom right corner.
QPixmap gripPicture(QSize size)
{
    // A pixmap of no size cannot be painted on, so an empty size is raised to one pixel each way.
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    // A new pixmap starts with undefined contents; the fill also lets what lies behind the grip
    // show between the dots.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // A dot is a tenth of the width but at least 2 pixels, and the gap between dots is as wide as
    // a dot: a width of 20 gives dots of 2 at steps of 4.
    const int dot = std::max(2, picture.width() / 10);
    const int step = dot * 2;
    // Row 0 has one dot, in the last column, and each row below has one more, up to four. At a
    // width of 20 the bottom row stands at x = 4, 8, 12 and 16, measured from the right edge so
    // that the triangle stays in its corner.
    for (int row = 0; row < 4; ++row) {
        for (int col = 3 - row; col < 4; ++col) {
            const int x = picture.width() - (4 - col) * step;
            const int y = picture.height() - (4 - row) * step;
            p.fillRect(x, y, dot, dot, QColor(128, 128, 128));
        }
    }
    return picture;
}

} // namespace

// makeFrame already scales by DpiRatio and registers with the lesson's panels, so both must be
// ready in the main window before this object is made.
WindowChrome::WindowChrome(Form1 &main)
    : m_main(main)
    , m_layout(std::make_unique<WindowLayout>(main))
    , m_mini(std::make_unique<MiniMode>(main))
    , m_mouse(std::make_unique<PanelMouse>(main))
{
    makeFrame();
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    // With the main window as the context object, Qt drops the connection when that window is
    // destroyed. The true asks for the re-layout along with the settling.
    QObject::connect(&m_settle, &QTimer::timeout, &m_main, [this] { settleOutsideChange(true); });
}

// Defined here because the header only forward-declares the three helper classes, and unique_ptr
// needs the complete types to delete them.
WindowChrome::~WindowChrome() = default;

// Design measures are in twips for an unscaled screen: they are scaled by DpiRatio first and then
// turned into pixels.
int WindowChrome::px(double twips) const
{
    return m_main.tw(twips * m_main.DpiRatio);
}

// The steps depend on their order: the factories are set before the arrays are indexed, the
// controls are placed before pictures are drawn at their sizes, and the buttons exist before their
// signals are connected.
void WindowChrome::makeFrame()
{
    // The window draws its own frame.
    m_main.setWindowFlags(m_main.windowFlags() | Qt::FramelessWindowHint);

    // The tile belongs to the main window, which deletes it as its child. The factories below hold
    // this lambda by copy, as they outlive the call of makeFrame.
    const auto tile = [this](const QString &name, int index, unsigned colour) {
        auto *label = new FrameTile(&m_main);
        label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        label->setStyleSheet(QStringLiteral("background-color: %1;").arg(rgb(colour).name()));
        return label;
    };
    FaceImage.setFactory([this](int index) {
        auto *label = new FrameTile(&m_main);
        label->setObjectName(QStringLiteral("FaceImage(%1)").arg(index));
        label->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);")
                                 .arg(rgb(FrameDesign::TitleTop).name(), rgb(FrameDesign::TitleBottom).name()));
        // The index goes with the watch, so one relay can serve the whole array and its signals
        // tell which tile was meant.
        FaceImageEvents.watch(label, index);
        label->lower(); // behind every other control of the window
        return label;
    });
    Image14.setFactory([tile](int index) { return tile(QStringLiteral("Image14"), index, FrameDesign::Border); });
    Image5.setFactory([tile](int index) { return tile(QStringLiteral("Image5"), index, FrameDesign::Border); });
    Image8.setFactory([tile](int index) { return tile(QStringLiteral("Image8"), index, FrameDesign::Border); });
    Image6.setFactory([tile](int index) {
        QLabel *strip = tile(QStringLiteral("Image6"), index, FrameDesign::Separator);
        strip->lower(); // behind the book tree and the panels it borders
        return strip;
    });
    // All pieces made here report to the relay, but the handlers act only on index 1, the grip.
    Image9.setFactory([this, tile](int index) {
        QLabel *label = tile(QStringLiteral("Image9"), index, FrameDesign::Border);
        Image9Events.watch(label, index);
        return label;
    });

    using FrameDesign::Place;
    const auto place = [this](QWidget &widget, const Place &design) {
        widget.setGeometry(px(design.left), px(design.top), px(design.width), px(design.height));
    };
    place(FaceImage(0), FrameDesign::TitleBand);
    place(Image9(2), FrameDesign::EdgePiece);
    place(Image9(0), FrameDesign::CornerPiece);
    QLabel &grip = Image9(1);
    place(grip, FrameDesign::CornerGrip);
    // The factory gave the grip the border colour like its neighbours; it is cleared so that the
    // transparent parts of the dot picture do not show as a solid block.
    grip.setStyleSheet(QString());
    grip.setPixmap(gripPicture(grip.size()));
    grip.setAccessibleName(QStringLiteral("调整窗口大小"));
    // Only the thickness of the borders and the separator is final here, and the top of the left
    // border. Their lengths are provisional until tileFrame stretches them to the window.
    Image14(0).resize(px(FrameDesign::BorderWidth), px(FrameDesign::CornerGrip.height));
    Image5(0).resize(px(FrameDesign::CornerGrip.width), px(FrameDesign::BorderWidth));
    Image8(0).setGeometry(0, px(FrameDesign::LeftBorderTop), px(FrameDesign::BorderWidth), px(FrameDesign::CornerGrip.height));
    Image6(0).resize(px(FrameDesign::SeparatorWidth), px(FrameDesign::CornerGrip.height));

    const auto button = [this, &place](const QString &name, const QString &accessible, const Place &design, Glyph glyph) {
        auto *b = new ImageButton(&m_main);
        b->setObjectName(name);
        place(*b, design);
        // The pictures are drawn at the button's own size, so it must be placed first. In order:
        // normal, hover (40 lighter) and pressed (30 darker).
        b->setPictures(buttonPicture(b->size(), glyph, 0), buttonPicture(b->size(), glyph, 40),
                       buttonPicture(b->size(), glyph, -30));
        b->setAccessibleName(accessible);
        // A click leaves the keyboard focus where it was, for instance in an input box.
        b->setFocusPolicy(Qt::NoFocus);
        b->raise();
        return b;
    };
    ExitCommand = button(QStringLiteral("ExitCommand"), QStringLiteral("退出"), FrameDesign::ExitCommand, Glyph::Close);
    // The exit button has no hover picture of its own: its hover look is the control's.
    ExitCommand->setPictures(ExitCommand->picture(), QPixmap(), ExitCommand->pressedPicture());
    MaxCommand = button(QStringLiteral("MaxCommand"), QStringLiteral("最大化"), FrameDesign::MaxCommand, Glyph::Maximise);
    NormalCommand = button(QStringLiteral("NormalCommand"), QStringLiteral("还原"), FrameDesign::NormalCommand, Glyph::Restore);
    MiniCommand = button(QStringLiteral("MiniCommand"), QStringLiteral("最小化"), FrameDesign::MiniCommand, Glyph::Minimise);
    // The frame starts out in its normal-size look. One of the two buttons must be hidden from the
    // start, as Form_DblClick tells the state by which one shows.
    NormalCommand->hide();

    QObject::connect(ExitCommand, &QAbstractButton::clicked, &m_main, [this] { m_main.ExitCommand_Click(); });
    QObject::connect(MaxCommand, &QAbstractButton::clicked, &m_main, [this] { MaxCommand_Click(); });
    QObject::connect(NormalCommand, &QAbstractButton::clicked, &m_main, [this] { NormalCommand_Click(); });
    QObject::connect(MiniCommand, &QAbstractButton::clicked, &m_main, [this] { MiniCommand_Click(); });
    // Entering is handled like moving, so the hover look does not wait for a first movement inside
    // the button.
    for (ImageButton *b : {ExitCommand, MaxCommand, NormalCommand, MiniCommand}) {
        QObject::connect(b, &ImageButton::mouseMove, &m_main, [this, b] { WindowButton_MouseMove(b); });
        QObject::connect(b, &ImageButton::mouseEnter, &m_main, [this, b] { WindowButton_MouseMove(b); });
    }

    QObject::connect(&FaceImageEvents, &MouseRelay::MouseDown, &m_main,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { FaceImage_MouseDown(i, b, s, p); });
    QObject::connect(&FaceImageEvents, &MouseRelay::MouseMove, &m_main,
                     [this](int i, Qt::MouseButtons b, Qt::KeyboardModifiers s, QPoint p) { FaceImage_MouseMove(i, b, s, p); });
    QObject::connect(&FaceImageEvents, &MouseRelay::DblClick, &m_main, [this](int i) { FaceImage_DblClick(i); });
    QObject::connect(&Image9Events, &MouseRelay::MouseMove, &m_main,
                     [this](int i, Qt::MouseButtons b, Qt::KeyboardModifiers s, QPoint p) { Image9_MouseMove(i, b, s, p); });
    QObject::connect(&Image9Events, &MouseRelay::MouseUp, &m_main,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { Image9_MouseUp(i, b, s, p); });
    // The control bar belongs to the video panel, so watching it is left to that panel's build
    // step instead of being done with the rest of the frame.
    m_main.lesson().panels().onBuild(StudyMode::VideoPlay, [this] {
        Picture4Events.watch(m_main.lesson().panels().Picture4(), 0);
        QObject::connect(&Picture4Events, &MouseRelay::MouseMove, &m_main, [this] { Picture4_MouseMove(); });
    });
    QObject::connect(&Timer8, &VbTimer::Timer, &m_main, [this] { m_main.video().Timer8_Timer(); });
}

// The layout goes first because tileFrame reads the top of a panel to place the separator.
void WindowChrome::relayout()
{
    layout().WinMax();
    tileFrame();
}

// Can be run again at any size: each tile keeps the thickness set in makeFrame, and just its
// position and length follow the window.
void WindowChrome::tileFrame()
{
    // One tile of each kind, stretched: the title band over the width, the borders along
    // the right and bottom edges, under the grip and the buttons.
    const int W = m_main.width();
    const int H = m_main.height();
    FaceImage(0).setGeometry(0, 0, W, FaceImage(0).height());
    FaceImage(0).lower();
    QLabel &right = Image14(0);
    right.setGeometry(W - right.width(), 0, right.width(), H);
    QLabel &bottom = Image5(0);
    bottom.setGeometry(0, H - bottom.height(), W, bottom.height());
    QLabel &left = Image8(0);
    // The border starts below the title area. In a window shorter than that start the height
    // becomes 0 instead of negative.
    left.setGeometry(0, left.y(), left.width(), std::max(0, H - left.y()));
    QLabel &corner = Image9(0);
    corner.move(0, H - corner.height());
    // The separator from the panels' top down to 400 twips above the bottom.
    QLabel &separator = Image6(0);
    // The panel's top is where the strip begins, so its height is what remains: with a window
    // height of 700, a foot of 27 pixels and a top of 100 it is 573, and never below 0.
    const int top = m_main.lesson().panels().AllWordModePicture->y();
    separator.setGeometry(px(FrameDesign::SeparatorLeft), top, separator.width(),
                          std::max(0, H - px(FrameDesign::SeparatorFoot) - top));
    separator.lower();
    // Each raise() puts its tile on top of the ones before, so the bottom strip ends highest of
    // the four. The corner piece is raised with them and then put back beneath the book tree.
    for (QLabel *edge : {&left, &corner, &right, &bottom})
        edge->raise();
    // The corner piece is a picture of the window's own, which the book tree covers where
    // the two meet (its last row reaches below the piece's top).
    if (m_main.TreeView1)
        corner.stackUnder(m_main.TreeView1);
    // Must follow the raising of the borders: the right and bottom strips meet in the grip's
    // corner and would otherwise cover it and take its mouse events.
    Image9(1).raise();
    for (ImageButton *b : {ExitCommand, MaxCommand, NormalCommand, MiniCommand})
        b->raise();
}

void WindowChrome::SetModeCommand()
{
    m_mouse->SetModeCommand();
}

void WindowChrome::MiniClose()
{
    m_mini->MiniClose();
}

// Remembers where the window was grabbed; dragStep measures each later move against this point.
void WindowChrome::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    DragX = pos.x();
    DragY = pos.y();
}

void WindowChrome::Form_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos)
{
    dragStep(buttons, pos);
}

void WindowChrome::Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    // A drag ends because the next move no longer reports the left button.
}

// Shares DragX and DragY with the background drag. The point is in the tile's pixels here, which
// works because the moves that follow are reported in the same tile's pixels.
void WindowChrome::FaceImage_MouseDown(int, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    DragX = pos.x();
    DragY = pos.y();
}

void WindowChrome::FaceImage_MouseMove(int, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos)
{
    dragStep(buttons, pos);
}

// Switches between the two states by the button on show. isHidden() asks for the button's own
// flag, so the answer also holds while the window itself is not visible.
void WindowChrome::Form_DblClick()
{
    if (!MaxCommand->isHidden())
        MaxCommand_Click();
    else
        NormalCommand_Click();
}

void WindowChrome::FaceImage_DblClick(int)
{
    Form_DblClick();
}
