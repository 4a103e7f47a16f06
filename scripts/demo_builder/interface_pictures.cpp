// The interface pictures of the Bitmap folder, drawn here: flat, a few colours.
#include "interface_pictures.h"

#include "gif_writer.h"
#include "ico_writer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

const QColor kBlue(0x2f, 0x80, 0xed);
const QColor kDarkBlue(0x1c, 0x4f, 0x9c);
const QColor kGreen(0x27, 0xae, 0x60);
const QColor kRed(0xe0, 0x4f, 0x4f);
const QColor kOrange(0xf2, 0x99, 0x4a);
const QColor kGrey(0x8a, 0x94, 0xa6);
const QColor kSlate(0x5b, 0x67, 0x78);

using Draw = std::function<void(QPainter &, double size)>;

QImage paint(int width, int height, const Draw &draw, const QColor &background = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, width);
    p.end();
    return image;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

void logo(QPainter &p, double s)
{
    // A blue tile with a white speech bubble holding three sound bars.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.22, s * 0.22);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(s * 0.16, s * 0.18, s * 0.68, s * 0.50), s * 0.14, s * 0.14);
    QPainterPath tail;
    tail.moveTo(s * 0.30, s * 0.64);
    tail.lineTo(s * 0.26, s * 0.84);
    tail.lineTo(s * 0.48, s * 0.66);
    tail.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));
    p.setBrush(kOrange);
    const double bar = s * 0.09;
    const double heights[] = {0.18, 0.30, 0.18};
    for (int i = 0; i < 3; ++i) {
        const double h = s * heights[i];
        const double x = s * (0.33 + 0.13 * i);
        p.drawRoundedRect(QRectF(x, s * 0.43 - h / 2, bar, h), bar / 2, bar / 2);
    }
}

void speaker(QPainter &p, double s, const QColor &colour, int waves)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPolygonF body;
    body << QPointF(s * 0.10, s * 0.36) << QPointF(s * 0.30, s * 0.36) << QPointF(s * 0.56, s * 0.12)
         << QPointF(s * 0.56, s * 0.88) << QPointF(s * 0.30, s * 0.64) << QPointF(s * 0.10, s * 0.64);
    p.drawPolygon(body);
    QPen pen(colour, std::max(1.2, s * 0.09), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < waves; ++i) {
        const double r = s * (0.16 + 0.16 * i);
        p.drawArc(QRectF(s * 0.56 - r, s * 0.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void pointer(QPainter &p, double s)
{
    // An arrow pointer: "look here".
    QPolygonF arrow;
    arrow << QPointF(s * 0.22, s * 0.08) << QPointF(s * 0.80, s * 0.56) << QPointF(s * 0.52, s * 0.58)
          << QPointF(s * 0.68, s * 0.88) << QPointF(s * 0.56, s * 0.94) << QPointF(s * 0.40, s * 0.64)
          << QPointF(s * 0.22, s * 0.82);
    p.setPen(QPen(kSlate, std::max(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kOrange);
    p.drawPolygon(arrow);
}

void plusBadge(QPainter &p, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.90, s * 0.90));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.44, s * 0.24, s * 0.12, s * 0.52));
    p.drawRect(QRectF(s * 0.24, s * 0.44, s * 0.52, s * 0.12));
}

void checkBox(QPainter &p, double s, const QColor *on)
{
    const QRectF box(s * 0.08, s * 0.08, s * 0.84, s * 0.84);
    if (!on) {
        p.setPen(QPen(kGrey, 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, s * 0.14, s * 0.14);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(*on);
    p.drawRoundedRect(box, s * 0.14, s * 0.14);
    QPainterPath tick;
    tick.moveTo(s * 0.26, s * 0.52);
    tick.lineTo(s * 0.43, s * 0.69);
    tick.lineTo(s * 0.75, s * 0.33);
    p.setPen(QPen(Qt::white, std::max(1.5, s * 0.13), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void star(QPainter &p, double s, bool lit)
{
    QPolygonF shape;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0 ? 0.47 : 0.20) * s;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        shape << QPointF(s * 0.5 + r * std::cos(a), s * 0.52 + r * std::sin(a));
    }
    p.setPen(QPen(lit ? kOrange.darker(115) : kGrey, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(lit ? kOrange : QColor(0xe6, 0xe9, 0xee));
    p.drawPolygon(shape);
}

void optionMark(QPainter &p, double s, bool chosen)
{
    p.setPen(QPen(chosen ? kBlue : kGrey, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    if (chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.44));
    }
}

} // namespace

QVector<InterfacePicture> makeInterfacePictures()
{
    QVector<InterfacePicture> out;
    auto gif = [&out](const char *name, const Draw &draw) {
        out.append({QString::fromLatin1(name), GifWriter::encode(paint(16, 16, draw))});
    };
    auto jpg = [&out](const char *name, int w, int h, const Draw &draw) {
        out.append({QString::fromLatin1(name), encoded(paint(w, h, draw, Qt::white), "JPG", 95)});
    };
    auto bmp = [&out](const char *name, int size, const Draw &draw) {
        out.append({QString::fromLatin1(name),
                    encoded(paint(size, size, draw, Qt::white).convertToFormat(QImage::Format_RGB32), "BMP")});
    };

    QList<QImage> logos;
    for (int size : {16, 24, 32, 48, 256})
        logos.append(paint(size, size, logo));
    out.append({QStringLiteral("logo.ico"), IcoWriter::encode(logos)});

    gif("Point.gif", pointer);
    gif("Read_0.gif", [](QPainter &p, double s) { speaker(p, s, kSlate, 1); });
    gif("Read_1.gif", [](QPainter &p, double s) { speaker(p, s, kBlue, 2); });
    gif("SenRead.gif", [](QPainter &p, double s) { speaker(p, s, kDarkBlue, 2); });
    gif("WordAdd.gif", plusBadge);

    const int box = 15;
    jpg("check_0.jpg", box, box, [](QPainter &p, double s) { checkBox(p, s, nullptr); });
    jpg("check_1.jpg", box, box, [](QPainter &p, double s) { checkBox(p, s, &kBlue); });
    jpg("EnglishCheck_0.jpg", box, box, [](QPainter &p, double s) { checkBox(p, s, nullptr); });
    jpg("EnglishCheck_1.jpg", box, box, [](QPainter &p, double s) { checkBox(p, s, &kBlue); });
    jpg("ChineseCheck_0.jpg", box, box, [](QPainter &p, double s) { checkBox(p, s, nullptr); });
    jpg("ChineseCheck_1.jpg", box, box, [](QPainter &p, double s) { checkBox(p, s, &kRed); });

    // A star cell is 20 x 19 pixels.
    jpg("Star_0.jpg", 20, 19, [](QPainter &p, double s) { star(p, s * 0.95, false); });
    jpg("Star_1.jpg", 20, 19, [](QPainter &p, double s) { star(p, s * 0.95, true); });

    // The skin of the help viewer (800 x 600 pixels): a blue band under the white title
    // and the close button, a light grey sheet below it.
    jpg("face01.jpg", 800, 600, [](QPainter &p, double s) {
        p.fillRect(QRectF(0, 0, s, s * 0.75), QColor(0xe0, 0xe0, 0xe0));
        p.fillRect(QRectF(0, 0, s, 35), kBlue);
    });

    // The skins of the add-phrase, sentence-edit and add-sentence dialogs (379 x 211,
    // 430 x 267 and 530 x 367 pixels): the title band, light grey below it.
    const auto entryFace = [](QPainter &p, double s) {
        p.fillRect(QRectF(0, 0, s, s), QColor(0xe0, 0xe0, 0xe0));
        p.fillRect(QRectF(0, 0, s, 28), kBlue);
    };
    jpg("face02.jpg", 379, 211, entryFace);
    jpg("face03.jpg", 430, 267, entryFace);
    jpg("face04.jpg", 530, 367, entryFace);

    // The skin of the voice-making window (642 x 439 pixels): the title band, light grey
    // below it.
    jpg("face05.jpg", 642, 439, [](QPainter &p, double s) {
        p.fillRect(QRectF(0, 0, s, s), QColor(0xe0, 0xe0, 0xe0));
        p.fillRect(QRectF(0, 0, s, 28), kBlue);
    });

    // The skins of the volume dialog (378 x 150 pixels) and of the wrong-word statistics
    // (378 x 480): the title band under the white title and the close button, the pale
    // blue sheet the controls stand on, a thin frame round it.
    const auto framedSheet = [](QPainter &p, double s) {
        const double h = p.device()->height();
        p.fillRect(QRectF(0, 0, s, h), QColor(240, 247, 255));
        p.fillRect(QRectF(0, 0, s, 28), kBlue);
        p.setPen(QColor(163, 186, 210));
        p.drawRect(QRectF(0.5, 28.5, s - 1, h - 29));
    };
    jpg("face06.jpg", 378, 150, framedSheet);
    jpg("face07.jpg", 378, 480, framedSheet);

    // The skin of the lesson statistics (428 x 563 pixels): the blue title band, a light
    // sheet below it.
    jpg("face10.jpg", 428, 563, [](QPainter &p, double s) {
        p.fillRect(QRectF(0, 0, s, s * 563 / 428), QColor(240, 247, 255));
        p.fillRect(QRectF(0, 0, s, 26), kBlue);
    });

    // The frequency levels: n lit stars of five in a row, for the panels and the tag strip
    // (word<n>.gif), the hint box (wordcue<n>.bmp) and the card's phrase parts (word<n>.bmp).
    const auto stars = [](int lit) {
        return [lit](QPainter &p, double) {
            const double cell = 12;
            for (int i = 0; i < 5; ++i) {
                p.save();
                p.translate(i * cell, 0);
                star(p, cell, i < lit);
                p.restore();
            }
        };
    };
    for (int n = 1; n <= 5; ++n) {
        const QImage row = paint(60, 12, stars(n));
        out.append({QStringLiteral("word%1.gif").arg(n), GifWriter::encode(row)});
        const QImage onWhite = paint(60, 12, stars(n), Qt::white).convertToFormat(QImage::Format_RGB32);
        out.append({QStringLiteral("wordcue%1.bmp").arg(n), encoded(onWhite, "BMP")});
        out.append({QStringLiteral("word%1.bmp").arg(n), encoded(onWhite, "BMP")});
    }

    // The skin of the new-word selector (472 x 600 pixels), drawn like face01.jpg.
    jpg("face08.jpg", 472, 600, [](QPainter &p, double s) {
        p.fillRect(QRectF(0, 0, s, s * 600 / 472), QColor(0xe0, 0xe0, 0xe0));
        p.fillRect(QRectF(0, 0, s, 35), kBlue);
    });

    // The badges of the word progress window (w0.jpg to w10.jpg, 14 x 14 pixels): a grey
    // disc for fewer than ten mastered words, then medals that warm from green to gold and
    // gain rings as the count grows.
    const QColor medals[] = {kGrey, kGreen, kGreen, kBlue, kBlue, kDarkBlue, kOrange, kOrange, kRed, kRed, QColor(0xd4, 0xa0, 0x17)};
    for (int n = 0; n <= 10; ++n) {
        const QColor colour = medals[n];
        const int rings = n == 0 ? 0 : (n - 1) % 2 + 1;
        jpg(qPrintable(QStringLiteral("w%1.jpg").arg(n)), 14, 14, [colour, rings](QPainter &p, double s) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, 1.0));
            for (int ring = 0; ring < rings; ++ring) {
                const double inset = s * (0.25 + 0.14 * ring);
                p.drawEllipse(QRectF(inset, inset, s - 2 * inset, s - 2 * inset));
            }
        });
    }

    // The skin of the single-exercise score window (7080 x 9225 twips): the blue title band
    // over a light grey sheet, a thin frame round it. The exam window takes face08.jpg.
    const auto scoreFace = [](QPainter &p, double s) {
        const double h = s * (p.device()->height() / double(p.device()->width()));
        p.fillRect(QRectF(0, 0, s, h), QColor(0xe0, 0xe0, 0xe0));
        p.fillRect(QRectF(0, 0, s, 28), kDarkBlue);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(QRectF(0.5, 0.5, s - 1, h - 1));
    };
    jpg("face11.jpg", 472, 615, scoreFace);
    // The subject tabs of "单项测试成绩" (960 x 300 twips): a grey tab and the chosen white one.
    const auto tab = [](bool chosen) {
        return [chosen](QPainter &p, double s) {
            const double h = s * 20 / 64;
            p.setPen(QColor(0xb0, 0xb0, 0xb0));
            p.setBrush(chosen ? QColor(Qt::white) : QColor(0xd4, 0xd4, 0xd4));
            p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, h + 4), 3, 3);
        };
    };
    const auto tabBmp = [&out](const char *name, const Draw &draw) {
        out.append({QString::fromLatin1(name),
                    encoded(paint(64, 20, draw, QColor(0xe0, 0xe0, 0xe0)).convertToFormat(QImage::Format_RGB32), "BMP")});
    };
    tabBmp("o.bmp", tab(false));
    tabBmp("t.bmp", tab(true));

    bmp("option_0.bmp", 13, [](QPainter &p, double s) { optionMark(p, s, false); });
    bmp("option_1.bmp", 13, [](QPainter &p, double s) { optionMark(p, s, true); });
    return out;
}
