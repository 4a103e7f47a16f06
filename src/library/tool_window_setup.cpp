// ToolWinSetup: background, resolution scaling and fonts of the library's tool windows.
#include "library/tool_window_setup.h"

#include "platform/design_line.h"
#include "platform/image_button.h"
#include "platform/twips.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString YaHei = QStringLiteral("微软雅黑");
const QString SimSun = QStringLiteral("新宋体");

// `widget` given `font`, its size in points times r.
void scaleFont(QWidget *widget, QFont font, double r)
{
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * r);
        widget->setFont(font);
    }
}

void setFamily(QWidget *widget, const QString &family)
{
    QFont font = widget->font();
    font.setFamilies({family});
    widget->setFont(font);
}

} // namespace

ToolWinSetup::ToolWinSetup(QWidget &window, int dpi, int winOrder)
    : m_widget(window)
    , m_dpi(dpi)
    , m_winOrder(winOrder)
{
}

void ToolWinSetup::setWindowDesign(double width, double height, const QFont &font)
{
    m_windowTwips = QRectF(0, 0, width, height);
    m_widget.setFont(font);
    placeWindow();
}

void ToolWinSetup::addControl(QWidget *control, ToolControlKind kind, double left, double top,
                              double width, double height)
{
    if (!control)
        return;
    m_controls.append({control, kind, QRectF(left, top, width, height)});
    place(m_controls.last());
}

int ToolWinSetup::pixels(double twips) const
{
    return Twips::pixels(twips, m_dpi);
}

QRectF ToolWinSetup::twips(const QWidget *control) const
{
    for (const Control &c : m_controls) {
        if (c.widget == control)
            return c.twips;
    }
    return QRectF();
}

void ToolWinSetup::setTwips(QWidget *control, const QRectF &twips)
{
    if (Control *c = find(control)) {
        c->twips = twips;
        place(*c);
    }
}

ToolWinSetup::Control *ToolWinSetup::find(const QWidget *control)
{
    for (Control &c : m_controls) {
        if (c.widget == control)
            return &c;
    }
    return nullptr;
}

bool ToolWinSetup::onTitleBand(const Control &control) const
{
    return control.widget->parentWidget() == &m_widget && control.twips.top() < TitleBandHeight * m_r;
}

void ToolWinSetup::place(const Control &control)
{
    QWidget *w = control.widget;
    const QRectF &t = control.twips;
    if (t.width() > 0 && t.height() > 0) {
        w->setGeometry(Twips::pixels(t, m_dpi));
        // An option or check button grows, when its indicator and caption need it, to their
        // width and height (its middle kept): the indicator grows with the screen's
        // resolution while the design keeps its pixels.
        if (control.kind == ToolControlKind::OptionButton || control.kind == ToolControlKind::CheckBox) {
            const QSize needed = w->sizeHint();
            const int height = std::max(w->height(), needed.height());
            w->setGeometry(w->x(), w->y() - (height - w->height()) / 2, std::max(w->width(), needed.width()), height);
        }
        return;
    }
    // Sized to its text, as a label with AutoSize.
    w->adjustSize();
    int top = pixels(t.top());
    // The title keeps the middle of the design font's line, so that a taller substitute
    // font does not put it on the band's lower edge.
    const double points = w->font().pointSizeF();
    if (control.kind == ToolControlKind::Label && points > 0 && onTitleBand(control)) {
        const double line = DesignLine::twips(points) / Twips::perPixel(m_dpi);
        top = DesignLine::top(t.top() / Twips::perPixel(m_dpi), line, w->height());
    }
    w->move(pixels(t.left()), top);
}

void ToolWinSetup::placeWindow()
{
    m_widget.resize(pixels(m_windowTwips.width()), pixels(m_windowTwips.height()));
}

void ToolWinSetup::redraw(QWidget *control)
{
    // Assigning the caption again and toggling a disabled control makes it draw in its
    // new font while keeping its disabled look.
    if (auto *button = qobject_cast<ImageButton *>(control))
        button->setCaption(button->caption());
    if (!control->isEnabled()) {
        control->setEnabled(true);
        control->setEnabled(false);
    }
    control->update();
}

void ToolWinSetup::scalingPhase()
{
    const QPixmap background = ImageButton::bitmap(m_background);
    if (!background.isNull()) {
        QPalette palette = m_widget.palette();
        palette.setBrush(QPalette::Window, QBrush(background));
        m_widget.setPalette(palette);
        m_widget.setAutoFillBackground(true);
    }
    if (m_dpi <= 0)
        return;
    m_r = float(1440.0 / m_dpi / 15.0);
    if (m_dpi == 96 || m_r == 1)
        return;

    // Each font as designed, taken before any is scaled: a control without a font of its own
    // shows its window's or its container's, which would otherwise be scaled a second time.
    QList<QFont> designed;
    for (const Control &c : m_controls)
        designed.append(c.widget->font());
    m_windowTwips = Twips::times(m_windowTwips, m_r);
    scaleFont(&m_widget, m_widget.font(), m_r);
    placeWindow();
    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        Control &c = m_controls[i];
        c.twips = Twips::times(c.twips, m_r);
        scaleFont(c.widget, designed.at(i), m_r);
        place(c);
        switch (c.kind) {
        case ToolControlKind::ImageButton:
        case ToolControlKind::RichTextBox:
        case ToolControlKind::TreeView:
            redraw(c.widget);
            break;
        case ToolControlKind::Line:
            c.widget->raise();
            break;
        default:
            break;
        }
    }
    m_widget.show();
}

void ToolWinSetup::fontPhase()
{
    if (m_winOrder != 1)
        return;
    for (Control &c : m_controls) {
        switch (c.kind) {
        case ToolControlKind::ImageButton:
            setFamily(c.widget, YaHei);
            redraw(c.widget);
            break;
        case ToolControlKind::OptionButton:
        case ToolControlKind::Frame:
            setFamily(c.widget, YaHei);
            c.twips.moveTop(c.twips.top() - 15 * m_r);
            place(c);
            break;
        case ToolControlKind::ComboBox:
        case ToolControlKind::CheckBox:
        case ToolControlKind::TextBox:
        case ToolControlKind::ListBox:
            if (c.widget->font().family() == SimSun)
                setFamily(c.widget, YaHei);
            break;
        case ToolControlKind::Label:
            setFamily(c.widget, YaHei);
            c.twips.moveTop(c.twips.top() - 45 * m_r);
            place(c);
            break;
        default:
            break;
        }
    }
}
