// ImageButton: pictures and caption painted by hand, mouse events turned into the signals
// of the windows' handlers.
#include "platform/image_button.h"

#include "platform/program_folder.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

const QColor DisabledCaption(128, 128, 128);
const QColor CloseHover(232, 17, 35);
// The caption keeps this many pixels from the button's left and right edges.
constexpr int CaptionMargin = 3;

} // namespace

ImageButton::ImageButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setMouseTracking(true);
}

ImageButton::ImageButton(const QString &caption, QWidget *parent)
    : ImageButton(parent)
{
    setCaption(caption);
}

void ImageButton::setCaption(const QString &caption)
{
    // Kept apart from QAbstractButton's text, which would turn "&" into a shortcut.
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateAccessibleName();
    updateGeometry();
    update();
}

void ImageButton::setPictures(const QPixmap &normal, const QPixmap &hover, const QPixmap &pressed)
{
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
    m_disabled = QPixmap();
    updateGeometry();
    update();
}

QPixmap ImageButton::bitmap(const QString &fileName)
{
    const ResolvedPath path = ProgramPath(u"\\Bitmap").add(fileName).find();
    QPixmap pixmap;
    if (path.ok())
        pixmap.load(path.path);
    return pixmap;
}

bool ImageButton::loadPictures(const QString &normalFile, const QString &hoverFile, const QString &pressedFile)
{
    bool ok = true;
    const auto load = [&ok](const QString &name) {
        if (name.isEmpty())
            return QPixmap();
        QPixmap pixmap = bitmap(name);
        ok = ok && !pixmap.isNull();
        return pixmap;
    };
    const QPixmap normal = load(normalFile);
    const QPixmap hover = load(hoverFile);
    const QPixmap pressed = load(pressedFile);
    setPictures(normal, hover, pressed);
    return ok;
}

void ImageButton::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

void ImageButton::setCaptionAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ImageButton::setHoverStyle(int style)
{
    if (style == m_hoverStyle)
        return;
    m_hoverStyle = style;
    update();
}

QSize ImageButton::sizeHint() const
{
    if (!m_normal.isNull())
        return m_normal.deviceIndependentSize().toSize();
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(m_caption) + 16, metrics.height() + 8).expandedTo(QSize(16, 16));
}

int ImageButton::captionWidth() const
{
    int widest = 0;
    for (const QString &line : m_caption.split(u'\n'))
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    return widest + 2 * CaptionMargin + 2;
}

QSize ImageButton::minimumSizeHint() const
{
    return QSize(1, 1);
}

// The name a screen reader reads: the caption, or for a button without one its tip. A
// name that a window set itself is left alone.
void ImageButton::updateAccessibleName()
{
    const QString derived = m_caption.isEmpty() ? toolTip() : m_caption;
    if (accessibleName() == m_derivedName)
        setAccessibleName(derived);
    m_derivedName = derived;
}

bool ImageButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        updateAccessibleName();
    return QAbstractButton::event(event);
}

const QPixmap &ImageButton::currentPicture() const
{
    if (!isEnabled() && !m_normal.isNull()) {
        if (m_disabled.isNull()) {
            QStyleOption option;
            option.initFrom(this);
            m_disabled = style()->generatedIconPixmap(QIcon::Disabled, m_normal, &option);
        }
        return m_disabled;
    }
    if (isDown() && !m_pressed.isNull())
        return m_pressed;
    if (m_hovered && !m_hover.isNull())
        return m_hover;
    return m_normal;
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    const QPixmap &picture = currentPicture();
    const bool closeHover = isEnabled() && m_hovered && m_hoverStyle == 1 && m_hover.isNull();
    if (!picture.isNull()) {
        painter.drawPixmap(area, picture);
        if (closeHover) {
            QColor tint = CloseHover;
            tint.setAlpha(isDown() ? 200 : 150);
            painter.fillRect(area, tint);
        }
    } else {
        // The flat look: a plain face, lighter under the pointer, darker while pressed.
        const QPalette &pal = palette();
        QColor face = pal.color(QPalette::Button);
        if (closeHover)
            face = isDown() ? CloseHover.darker(120) : CloseHover;
        else if (isEnabled() && isDown())
            face = face.darker(118);
        else if (isEnabled() && m_hovered)
            face = face.lighter(108);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(closeHover ? Qt::NoPen : QPen(pal.color(QPalette::Mid), 1));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
    if (m_caption.isEmpty())
        return;
    QColor color = m_captionColor.isValid() ? m_captionColor : palette().color(QPalette::ButtonText);
    if (!isEnabled())
        color = DisabledCaption;
    else if (closeHover)
        color = Qt::white;
    painter.setPen(color);
    painter.setFont(font());
    QRect textArea = area.adjusted(CaptionMargin, 1, -CaptionMargin, -1);
    if (isDown() && picture.isNull())
        textArea.translate(0, 1);
    painter.drawText(textArea, int(m_alignment) | Qt::TextWordWrap, m_caption);
}

void ImageButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
    if (isEnabled())
        Q_EMIT mouseEnter();
}

void ImageButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    const bool was = m_hovered;
    m_hovered = false;
    update();
    if (was && isEnabled())
        Q_EMIT mouseLeave();
}

void ImageButton::hideEvent(QHideEvent *event)
{
    QAbstractButton::hideEvent(event);
    m_hovered = false;
}

// Mouse events end here: the panel under the button does not see them as its own.
void ImageButton::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    QAbstractButton::mouseReleaseEvent(event); // clicked(), after a left press inside
    event->accept();
}

// The second press of a left double click is the double click itself: no press of its
// own and no second click, and the release that follows is only a release.
void ImageButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}

void ImageButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    Q_EMIT mouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}
