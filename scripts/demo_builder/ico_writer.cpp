// A Windows icon file holding several sizes of one picture (Qt's own writer keeps one).
#include "ico_writer.h"

#include <QBuffer>
#include <QImage>

namespace {

void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

} // namespace

namespace IcoWriter {

QByteArray encode(const QList<QImage> &images)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray out;
    put16(out, 0);                      // reserved
    put16(out, 1);                      // an icon
    put16(out, quint32(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        out.append(char(images[i].width() >= 256 ? 0 : images[i].width())); // 0 means 256
        out.append(char(images[i].height() >= 256 ? 0 : images[i].height()));
        out.append('\0');               // no palette
        out.append('\0');
        put16(out, 1);                  // planes
        put16(out, 32);                 // bits per pixel
        put32(out, quint32(pngs[i].size()));
        put32(out, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

} // namespace IcoWriter
