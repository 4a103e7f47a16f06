// PicturePageLayout: the demo picture book's pages and word regions.
#include "picture_pages.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double PageWidth = 900;
constexpr double PageHeight = 630;
constexpr double TwipsPerPixel = 15;

// Hinting off, so that the text scales with the page and the step-1 metrics hold at
// every step.
QFont pageFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont textFont() { return pageFont(22); }

QString twips(double pixels)
{
    return QString::number(std::lround(pixels * TwipsPerPixel));
}

// A plain figure: the child small with a yellow shirt, the grown-up taller in blue.
void figure(QPainter &p, QPointF feet, bool child)
{
    const double h = child ? 70 : 95;
    p.setPen(QPen(QColor(0x55, 0x44, 0x33), 2));
    p.setBrush(child ? QColor(0xf6, 0xc3, 0x3c) : QColor(0x4a, 0x7b, 0xc4));
    p.drawRoundedRect(QRectF(feet.x() - h * 0.18, feet.y() - h * 0.62, h * 0.36, h * 0.62), 6, 6);
    p.setBrush(QColor(0xf5, 0xd6, 0xb8));
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.78), h * 0.17, h * 0.17);
}

} // namespace

PicturePageLayout::PicturePageLayout(const QString &title, QVector<PageSentence> sentences)
    : m_title(title)
{
    const QFontMetricsF metrics(textFont());
    const double top = 70;
    const double step = (PageHeight - top - 20) / std::max<qsizetype>(5, sentences.size());
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const PageSentence &s = sentences[i];
        QString text;
        for (const SentenceTokens::Token &t : *s.tokens)
            text += t.text;
        const bool child = s.speaker == u"K";
        const double width = metrics.horizontalAdvance(text) + 40;
        const double height = metrics.height() + 24;
        // The child speaks from the left, the grown-up from the right; room is left after
        // the text for the courseware balloon.
        const double left = child ? 150 : PageWidth - 150 - width - 60;
        Bubble b;
        b.box = QRectF(left, top + i * step, width + 40, height);
        b.child = child;
        b.text = text;
        b.tail = child ? QPointF(95, b.box.bottom() + 10) : QPointF(PageWidth - 95, b.box.bottom() + 10);
        b.baseline = QPointF(b.box.left() + 20, b.box.top() + 12 + metrics.ascent());
        double x = b.baseline.x();
        SentenceTokens::Token *previous = nullptr;
        const auto setRegion = [](SentenceTokens::Token &t, const QRectF &box) {
            t.sixth = twips(box.left()) + u'/' + twips(box.top()) + u'/' + twips(box.width()) + u'/' + twips(box.height());
        };
        for (SentenceTokens::Token &t : *s.tokens) {
            const double advance = metrics.horizontalAdvance(t.text);
            if (t.word) {
                // The region spans the bubble's height, so that the Chinese shown under it
                // clears the bubble's border; the underline stays under the word itself.
                const QRectF box(x, b.box.top(), advance, b.box.height());
                const double under = b.baseline.y() - metrics.ascent() + metrics.height() - 1;
                m_boxes.append(box);
                setRegion(t, box);
                t.seventh = twips(box.left()) + u'/' + twips(under) + u'/' + twips(box.right() + 2) + u'/' + twips(under);
            } else if (previous && previous->word) {
                // A mark printed right after a word ("black.", "Look!") lies in the word's
                // region: a click on it is one on its word, and the courseware balloon, placed
                // after the sentence's last region, clears the sentence's closing mark.
                const QString mark = t.text.section(u' ', 0, 0);
                if (!mark.isEmpty()) {
                    QRectF &box = m_boxes.last();
                    box.setWidth(box.width() + metrics.horizontalAdvance(mark));
                    setRegion(*previous, box);
                }
            }
            previous = &t;
            x += advance;
        }
        m_bubbles.append(b);
    }
}

QByteArray PicturePageLayout::paint(double zoom) const
{
    QImage image(int(std::lround(PageWidth * zoom)), int(std::lround(PageHeight * zoom)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(zoom, zoom);
        // Sky, grass and a sun.
        QLinearGradient sky(0, 0, 0, PageHeight);
        sky.setColorAt(0, QColor(0xcf, 0xe9, 0xff));
        sky.setColorAt(1, QColor(0xf4, 0xfb, 0xff));
        p.fillRect(QRectF(0, 0, PageWidth, PageHeight), sky);
        p.fillRect(QRectF(0, PageHeight - 60, PageWidth, 60), QColor(0xa8, 0xd8, 0x8a));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xd8, 0x4d));
        p.drawEllipse(QPointF(PageWidth - 60, 45), 26, 26);
        p.setPen(QColor(0x33, 0x33, 0x66));
        p.setFont(pageFont(26, true));
        p.drawText(QPointF(30, 45), m_title);
        figure(p, QPointF(95, PageHeight - 30), true);
        figure(p, QPointF(PageWidth - 95, PageHeight - 30), false);
        for (const Bubble &b : m_bubbles) {
            QPainterPath path;
            path.addRoundedRect(b.box, 16, 16);
            QPainterPath tail;
            const QPointF root = b.child ? QPointF(b.box.left() + 30, b.box.bottom() - 2)
                                         : QPointF(b.box.right() - 30, b.box.bottom() - 2);
            tail.moveTo(root + QPointF(-10, 0));
            tail.lineTo(b.tail.x() > root.x() ? root + QPointF(30, 14) : root + QPointF(-30, 14));
            tail.lineTo(root + QPointF(10, 0));
            tail.closeSubpath();
            p.setPen(QPen(QColor(0x66, 0x66, 0x88), 2));
            p.setBrush(b.child ? QColor(0xff, 0xf7, 0xe0) : Qt::white);
            p.drawPath(path.united(tail));
            p.setPen(QColor(0x22, 0x22, 0x22));
            p.setFont(textFont());
            p.drawText(b.baseline, b.text);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

QByteArray tinySwf(int red, int green, int blue)
{
    // Header "FWS", version 6, the file length; then the stage rectangle (16-bit fields,
    // 0..18000 by 0..13500 twips), 12 frames a second, one frame; a background colour,
    // one frame shown, and the end tag.
    QByteArray body;
    const auto bits = [](QByteArray *out, const QVector<std::pair<quint32, int>> &fields) {
        quint64 acc = 0;
        int used = 0;
        for (auto [value, width] : fields) {
            for (int b = width - 1; b >= 0; --b) {
                acc = (acc << 1) | ((value >> b) & 1);
                if (++used == 8) {
                    out->append(char(acc));
                    acc = 0;
                    used = 0;
                }
            }
        }
        if (used > 0)
            out->append(char(acc << (8 - used)));
    };
    bits(&body, {{16, 5}, {0, 16}, {18000, 16}, {0, 16}, {13500, 16}});
    body.append("\x00\x0c\x01\x00", 4);          // 12.0 frames a second, one frame
    body.append("\x43\x02", 2);                  // SetBackgroundColor, 3 bytes
    body.append(char(red)).append(char(green)).append(char(blue));
    body.append("\x40\x00", 2);                  // ShowFrame
    body.append("\x00\x00", 2);                  // End
    const quint32 length = quint32(8 + body.size());
    QByteArray swf("FWS\x06", 4);
    for (int i = 0; i < 4; ++i)
        swf.append(char((length >> (8 * i)) & 0xff));
    return swf + body;
}
