// ToolWindowFrame: the parts the borderless tool windows of the book library share.
#include "library/tool_window_frame.h"

#include "library/tool_window_setup.h"
#include "platform/drawn_icons.h"
#include "platform/image_button.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

// Gives a tool window its shared look and lets its bare background drag it. The constructor puts
// an event filter on the window, so mouse events pass through eventFilter before the window
// handles them. The drag state lives in two members: a press sets them and later moves read them.
// The makers return child widgets without a position, which the caller or a ToolWinSetup then
// places. placeShape works on that set-up's twips, so it needs the content and the frame control
// to be added there first.
ToolWindowFrame::ToolWindowFrame(QWidget &window)
    : m_window(window)
{
    m_window.installEventFilter(this);
}

QFont ToolWindowFrame::simSun(bool bold)
{
    // The size must be set in points, because ToolWinSetup scales point sizes: 9 pt is 12 pixels
    // at 96 dots per inch, and 4.5 pt is 12 pixels at 192.
    QFont font(QStringLiteral("新宋体"));
    font.setPointSizeF(9);
    font.setBold(bold);
    return font;
}

QLabel *ToolWindowFrame::label(const QString &caption, const QColor &colour, const QFont &font, QWidget *parent)
{
    auto *text = new QLabel(caption, parent);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
    text->setAttribute(Qt::WA_TranslucentBackground);
    // A later setText does not change this name; code that changes the caption has to set both.
    text->setAccessibleName(caption);
    return text;
}

void ToolWindowFrame::setUp(const QString &name, const QString &title, const QColor &background)
{
    m_window.setObjectName(name);
    m_window.setWindowTitle(title);
    // Closing destroys the window, so it must be created with new, and pointers to it or its
    // children end there.
    m_window.setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = m_window.palette();
    // ToolWinSetup::scalingPhase puts its picture into this same palette role, so a call after
    // that phase would replace the picture with the plain colour.
    palette.setColor(QPalette::Window, background);
    m_window.setPalette(palette);
    m_window.setAutoFillBackground(true);
}

QLabel *ToolWindowFrame::makeTitle(const QString &text)
{
    auto *label = new QLabel(text, &m_window);
    label->setFont(simSun(true));
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    return label;
}

QLabel *ToolWindowFrame::titleIcon(QWidget *parent, const QString &name)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("IconImage(24)"));
    icon->setScaledContents(true);
    icon->setPixmap(ImageButton::bitmap(QStringLiteral("logo.ico")));
    icon->setAccessibleName(name);
    return icon;
}

QLabel *ToolWindowFrame::hintIcon(QWidget *parent, const QString &objectName)
{
    // Drawn larger than its 16 pixels, so that it stays sharp on a screen the toolkit scales.
    auto *icon = new QLabel(parent);
    icon->setObjectName(objectName);
    icon->setScaledContents(true);
    icon->setPixmap(DrawnIcons::hint(48));
    icon->setAccessibleName(QStringLiteral("提示"));
    return icon;
}

namespace {
const QColor LinkBlue(0, 0, 128);
}

QLabel *ToolWindowFrame::link(const QString &caption, QWidget *parent)
{
    QLabel *text = label(caption, LinkBlue, simSun(), parent);
    text->setCursor(Qt::PointingHandCursor);
    return text;
}

QFrame *ToolWindowFrame::underline(QWidget *parent)
{
    auto *line = new QFrame(parent);
    // The line is the widget's own filled background, not a drawn frame; its thickness is the
    // height the caller gives it.
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette blue = line->palette();
    blue.setColor(QPalette::Window, LinkBlue);
    line->setPalette(blue);
    return line;
}

ImageButton *ToolWindowFrame::makeExitCommand()
{
    return makeExitCommand(m_window);
}

ImageButton *ToolWindowFrame::makeExitCommand(QWidget &window)
{
    // The close picture: a white cross on the title band, red under the pointer. Drawn at
    // the design size, 645 x 315 twips.
    auto *button = new ImageButton(&window);
    button->setObjectName(QStringLiteral("ExitCommand"));
    // 645 / 15 = 43 and 315 / 15 = 21 pixels, at 15 twips per pixel.
    const DrawnIcons::ButtonPictures close = DrawnIcons::windowButtonOnBand(QSize(43, 21), DrawnIcons::WindowGlyph::Close);
    button->setPictures(close.normal, close.hover, close.pressed);
    button->setHoverStyle(1);
    button->setToolTip(QStringLiteral("关闭"));
    return button;
}

QFrame *ToolWindowFrame::makeShape()
{
    auto *shape = new QFrame(&m_window);
    // The selector also matches QFrame descendants, QLabel among them, so a label made a child of
    // the shape would get a border too. Content belongs beside it, as a sibling.
    shape->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(163, 186, 210); background: transparent; }"));
    return shape;
}

void ToolWindowFrame::placeShape(ToolWinSetup &setup, QFrame *shape, const QWidget *content)
{
    const QRectF inner = setup.twips(content);
    const double r = setup.r();
    // At r = 1, content at (120, 600) sized 3000 x 1500 gives (105, 585) sized 3030 x 1530. At 192
    // dots per inch r is 0.5, and 7.5 twips are again one pixel. The shape does not follow if the
    // content is moved later.
    setup.setTwips(shape, QRectF(inner.left() - 15 * r, inner.top() - 15 * r,
                                 inner.width() + 30 * r, inner.height() + 30 * r));
    // Keeps the shape from covering the content and taking its mouse presses.
    shape->lower();
}

bool ToolWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees a press on itself and one that a control passed on (a label): only
    // its own background drags it. A double click comes to the window as a press too.
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            m_dragging = m_window.childAt(at) == nullptr;
            if (m_dragging)
                m_pressPoint = at;
            break;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Release is not handled: a move without the left button, or with a second one held,
            // is ignored, and the next press sets m_dragging afresh.
            if (m_dragging && mouse->buttons() == Qt::LeftButton)
                m_window.move(m_window.pos() + mouse->position().toPoint() - m_pressPoint);
            break;
        }
        default:
            break;
        }
    }
    // The base returns false, so the window still gets the events used for dragging.
    return QObject::eventFilter(watched, event);
}
