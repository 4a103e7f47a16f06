// Form15: the subtitle strip window, its fill, mask and hit tests, and its word handlers.
#include "video/subtitle_strip.h"

#include "app/form1.h"
#include "modes/form2.h"
#include "platform/font_points.h"
#include "platform/mouse_relay.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/view_fonts.h"
#include "words/words.h"

#include <QImage>
#include <QList>
#include <QRegion>

Form15::Form15(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_main(main)
    , m_owned(*this, main)
{
    setObjectName(QStringLiteral("Form15"));
    // It takes no keyboard focus (a click on a word leaves the keys with the main window);
    // over the video window, which is raised with it.
    m_owned.setRaise([this] { m_main.video().raiseVideoWindows(); });
    setAccessibleName(QStringLiteral("字幕"));
    // The mask keeps only the letters' pixels (applyMask); the background shows just under
    // their soft edges, where a dark one reads as an outline over the film.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, Qt::white);
    setPalette(look);

    QLabel &model = Label1(0);
    model.setParent(this);
    model.setText(QStringLiteral("w"));
    QFont english(QStringLiteral("Arial"));
    english.setPointSizeF(FontPoints::control(36, main.DpiRatio));
    english.setBold(true);
    model.setFont(english);
    model.move(main.tw(90), main.tw(-15));
    model.adjustSize();
    model.hide();
    Label1.setFactory([this](int) {
        auto *label = new QLabel(this);
        label->setFont(Label1(0).font());
        label->setCursor(Qt::PointingHandCursor);
        label->hide();
        return label;
    });

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont chinese(QStringLiteral("新宋体"));
    chinese.setPointSizeF(FontPoints::control(24, main.DpiRatio));
    chinese.setBold(true);
    Label2->setFont(chinese);
    Label2->setWordWrap(false);
    Label2->move(main.tw(120), main.tw(500));
    applyStoredFonts();

    m_relay = new MouseRelay(this);
    connect(m_relay, &MouseRelay::MouseDown, this, [this](int i, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        Video &video = m_main.video();
        video.VideoButton = button == Qt::RightButton ? 2 : button == Qt::MiddleButton ? 4 : 1;
        m_main.form2().SetFoc();
        m_main.Timer25(m_main.playback().deferred().AllMiniWord ? 37 : 42).setEnabled(true);
        video.VideoWrite = false;
        VideoIndex = i;
        video.VideoWord();
    });
    connect(m_relay, &MouseRelay::MouseUp, this, [this](int, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        m_main.Timer25(42).setEnabled(false);
        m_main.Timer25(37).setEnabled(false);
    });
    connect(m_relay, &MouseRelay::MouseMove, this, [this](int i, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
        if (!m_main.playback().deferred().WordEditMode && i != VideoIndex)
            m_main.words().WordCardShown = false;
    });
}

Form15::~Form15() = default;

void Form15::setVisible(bool visible)
{
    m_owned.setVisible(visible);
}

void Form15::applyStoredFonts()
{
    // The stored name and size of each font (settings fields 97 to 100, 96-dpi points);
    // bold stays.
    const ViewFonts &fonts = m_main.fonts();
    const double r = m_main.DpiRatio;
    const auto take = [r](QWidget &label, const StoredFont &stored) {
        QFont font = label.font();
        if (!stored.name.isEmpty())
            font.setFamily(stored.name);
        if (stored.size > 0)
            font.setPointSizeF(FontPoints::control(stored.size, r));
        label.setFont(font);
    };
    take(Label1(0), fonts.Form15Label1_0);
    take(*Label2, fonts.Form15Label2);
}

void Form15::fill(const QStringList &words, const QString &chinese)
{
    for (int i = 1; i <= Label1.UBound(); ++i)
        if (QLabel *label = Label1.at(i))
            label->hide();
    wordCount = int(words.size());
    for (int i = 1; i <= wordCount; ++i) {
        QLabel &label = Label1(i);
        label.setFont(Label1(0).font());
        label.setText(words[i - 1]);
        label.setAccessibleName(words[i - 1]);
        label.adjustSize();
        m_relay->watch(&label, i);
    }
    Label2->setText(chinese);
    Label2->setAccessibleName(chinese);
}

namespace {

// The pixels a label's text covers, in the strip's coordinates: the label drawn alone on a
// transparent image, and every pixel it touched kept (the edges of the letters included), so
// the video shows between and around the letters.
QRegion glyphRegion(QLabel &label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // One rectangle per run of covered pixels, row by row: the banded order QRegion keeps.
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool covered = x < image.width() && qAlpha(line[x]) != 0;
            if (covered && start < 0) {
                start = x;
            } else if (!covered && start >= 0) {
                runs.append(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region.translated(label.pos());
}

} // namespace

void Form15::applyMask()
{
    const Video &video = m_main.video();
    QRegion shown;
    for (int i = 1; i <= wordCount; ++i) {
        QLabel &label = Label1(i);
        label.setVisible(video.VideoEnglishCheck == 1);
        if (label.isVisibleTo(this))
            shown += glyphRegion(label);
    }
    Label2->setVisible(video.VideoChineseCheck != 0);
    if (Label2->isVisibleTo(this))
        shown += glyphRegion(*Label2);
    // An empty mask would show the whole window: keep one transparent pixel instead.
    setMask(shown.isEmpty() ? QRegion(0, 0, 1, 1) : shown);
}

QRect Form15::screenRect(int i) const
{
    const QLabel &label = i <= wordCount && i >= 1 ? *Label1.at(i) : *Label1.at(0);
    return QRect(mapToGlobal(label.pos()), label.size());
}

bool Form15::insideWords(QPoint global, double below) const
{
    if (wordCount < 1)
        return false;
    const QRect first = screenRect(1), last = screenRect(wordCount);
    const int allowance = m_main.tw(below);
    return global.x() >= first.left() && global.x() <= last.left() + last.width() && global.y() >= first.top()
           && global.y() <= last.top() + last.height() + allowance;
}

int Form15::wordAt(QPoint global) const
{
    for (int i = 1; i <= wordCount; ++i) {
        const QRect r = screenRect(i);
        if (global.x() < r.left() + r.width() && global.y() < r.top() + r.height())
            return i;
    }
    return 0;
}
