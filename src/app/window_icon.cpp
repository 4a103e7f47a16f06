// WindowIcon: the window's icon file, decoded on a helper thread while the window is built.
#include "app/window_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>

#include <algorithm>
#include <future>
#include <optional>

namespace {

// The colour depth the icon file gave a picture (the reader keeps it as a text key).
int fileDepth(const QImage &image)
{
    bool ok = false;
    const int depth = image.text(QStringLiteral("_q_icoOrigDepth")).toInt(&ok);
    return ok ? depth : image.depth();
}

// Every picture of the file, one per size: a size given twice keeps its deepest picture.
// QImage and QImageReader may be used on any thread.
QList<QImage> readPictures(const QString &path)
{
    QList<QImage> pictures;
    QImageReader reader(path);
    if (reader.format().isEmpty())
        return pictures;
    for (;;) {
        const QImage image = reader.read();
        if (!image.size().isValid())
            break;
        const auto same = std::find_if(pictures.begin(), pictures.end(),
                                       [&image](const QImage &p) { return p.size() == image.size(); });
        if (same == pictures.end())
            pictures.append(image);
        else if (fileDepth(image) > fileDepth(*same))
            *same = image;
        if (!reader.jumpToNextImage())
            break;
    }
    return pictures;
}

struct Prepared
{
    QString path;
    std::future<QList<QImage>> pictures;
};

std::optional<Prepared> &prepared()
{
    static std::optional<Prepared> slot;
    return slot;
}

} // namespace

void WindowIcon::prepare(const QString &path)
{
    prepared().reset(); // an earlier one not taken is waited for and dropped
    prepared() = Prepared{path, std::async(std::launch::async, readPictures, path)};
    // Pictures never taken are dropped while the application still stands: the reader's
    // thread uses the image plugins, and the pictures their data, which the application's
    // end takes away before static objects go.
    static const bool dropAtEnd = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine([] { prepared().reset(); });
        return true;
    }();
    static_cast<void>(dropAtEnd);
}

QIcon WindowIcon::take(const QString &path)
{
    std::optional<Prepared> &slot = prepared();
    const QList<QImage> pictures = slot && slot->path == path ? slot->pictures.get() : readPictures(path);
    slot.reset();
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}
