// LessonRows: the sentence rows, full-text labels and picture regions of a lesson.
#include "lesson/lesson_rows.h"

#include "lesson/study_panels.h"
#include "platform/drawn_icons.h"
#include "platform/look_change.h"
#include "platform/program_folder.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

RowLabel::RowLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(false);
}

void RowLabel::setCaption(const QString &text)
{
    setText(text);
    if (m_autoSize)
        sizeToCaption();
}

void RowLabel::setSizedCaption(const QString &text)
{
    m_autoSize = true;
    setText(text);
    sizeToCaption();
}

void RowLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        sizeToCaption();
}

namespace {

// A caption in a font: the key of a measured one-line size.
struct Caption
{
    QString text;
    QFont font;
    bool operator==(const Caption &other) const { return text == other.text && font == other.font; }
};

size_t qHash(const Caption &caption, size_t seed = 0)
{
    return qHashMulti(seed, caption.text, caption.font);
}

} // namespace

void RowLabel::sizeToCaption()
{
    // The size of a label with nothing but its caption on one line depends on the caption
    // and the font alone. A lesson's thousands of word labels repeat their words, and a
    // lesson opened again shows the same captions: each is measured (shaped) once.
    const bool plainLook = !wordWrap() && pixmap().isNull() && margin() == 0 && indent() < 0 && frameWidth() == 0
                           && textFormat() != Qt::RichText && !testAttribute(Qt::WA_StyleSheet)
                           && minimumSize().isNull() && maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A label sized so before (a lesson opened again) keeps its size; the caption was
    // found plain text then, and it is the same caption.
    if (plainLook && m_sizedSize.isValid() && size() == m_sizedSize && textFormat() == m_sizedFormat
        && text() == m_sizedText && font() == m_sizedFont && font().resolveMask() == m_sizedFont.resolveMask())
        return;
    m_sizedSize = QSize();
    const bool plain = plainLook && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (!plain) {
        adjustSize();
        return;
    }
    static QHash<Caption, QSize> measured;
    const Caption caption{text(), font()};
    if (const auto it = measured.constFind(caption); it != measured.cend()) {
        resize(*it);
    } else {
        adjustSize();
        if (measured.size() > 50000) // a bound for a very long run over many books
            measured.clear();
        measured.insert(caption, size());
    }
    m_sizedText = caption.text;
    m_sizedFont = caption.font;
    m_sizedFormat = textFormat();
    m_sizedSize = size();
}

int RowLabel::advance() const
{
    if (!m_autoSize || wordWrap())
        return width();
    // A label holds a caption or a picture, never both (setting one clears the other), so
    // a caption that stays means the same plain or rich text in the same font.
    const QString &caption = text();
    if (!m_advanceKnown || caption != m_advanceText || textFormat() != m_advanceFormat || font() != m_advanceFont) {
        m_advanceText = caption;
        m_advanceFont = font();
        m_advanceFormat = textFormat();
        m_advanceKnown = true;
        m_advance = -1;
        if (!caption.isEmpty() && pixmap().isNull() && m_advanceFormat != Qt::RichText
            && (m_advanceFormat != Qt::AutoText || !Qt::mightBeRichText(caption))) {
            // The lesson's labels repeat their captions: each advance is measured once per font.
            static QHash<Caption, int> advances;
            const Caption key{caption, m_advanceFont};
            auto it = advances.constFind(key);
            if (it == advances.cend()) {
                if (advances.size() > 50000)
                    advances.clear();
                it = advances.insert(key, int(std::ceil(QFontMetricsF(m_advanceFont).horizontalAdvance(caption) - 0.01)));
            }
            m_advance = *it;
        }
    }
    return m_advance < 0 ? width() : std::min(width(), m_advance);
}

namespace {

// Whether the label's own palette gives `role` the colour already in every group, as
// setColor would: setting it again would change nothing, yet still resolve the palette
// and send it to the label (a lesson opening sets the colours of thousands of labels).
bool ownColour(const QWidget &widget, QPalette::ColorRole role, const QColor &color)
{
    // The brush setColor makes is a plain solid one; it is compared without making one.
    const QPalette &p = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!p.isBrushSet(group, role))
            return false;
        const QBrush &brush = p.brush(group, role);
        if (brush.style() != Qt::SolidPattern || brush.color() != color || !brush.transform().isIdentity())
            return false;
    }
    return true;
}

void setOwnColour(QWidget &widget, QPalette::ColorRole role, const QColor &color)
{
    if (ownColour(widget, role, color))
        return;
    QPalette p = widget.palette();
    p.setColor(role, color);
    widget.setPalette(p);
}

} // namespace

bool RowLabel::colourSet(QPalette::ColorRole role, const QColor &color) const
{
    if (m_colourKey == 0 || palette().cacheKey() != m_colourKey)
        return false;
    const QColor &set = role == QPalette::Window ? m_backSet : m_foreSet;
    return set.isValid() && set == color;
}

void RowLabel::setColour(QPalette::ColorRole role, const QColor &color)
{
    if (colourSet(role, color))
        return;
    setOwnColour(*this, role, color);
    // The palette now holds this colour; the other role's memo holds while the palette
    // is the same one.
    const qint64 key = palette().cacheKey();
    if (key != m_colourKey) {
        m_colourKey = key;
        m_foreSet = m_backSet = QColor();
    }
    (role == QPalette::Window ? m_backSet : m_foreSet) = color;
}

QColor RowLabel::backColor() const
{
    return palette().color(QPalette::Window);
}

void RowLabel::setBackColor(const QColor &color)
{
    setColour(QPalette::Window, color);
}

QColor RowLabel::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void RowLabel::setForeColor(const QColor &color)
{
    setColour(QPalette::WindowText, color);
}

void RowLabel::copyLook(const RowLabel &from)
{
    // A row taken back to its template (a word list made again) mostly has its look
    // already: setting an equal font or palette again still resolves it against the
    // parent's, and setting an equal pixmap drops the caption and the size hint, so only
    // what differs is set.
    LookChange::setFont(*this, from.font());
    LookChange::setPalette(*this, from.palette());
    setAutoFillBackground(from.autoFillBackground());
    setAlignment(from.alignment());
    setScaledContents(from.hasScaledContents());
    setWrapped(from.wordWrap());
    const QPixmap pixmap = from.pixmap();
    if (this->pixmap().cacheKey() != pixmap.cacheKey())
        setPixmap(pixmap);
    m_autoSize = from.m_autoSize;
    resize(from.size());
    move(from.pos());
}

void RowLabel::setWrapped(bool on)
{
    // Switching the wrap drops the label's measured size hint, so only a change switches.
    if (wordWrap() != on)
        setWordWrap(on);
}

void RowLabel::measure()
{
    if (m_measuredText == text() && m_measuredFont == font() && m_oneLine.isValid())
        return;
    setWrapped(false);
    m_oneLine = sizeHint();
    m_measuredText = text();
    m_measuredFont = font();
    m_wrapWidth = 0;
}

int RowLabel::fitTo(int limit)
{
    measure();
    if (limit <= 0 || m_oneLine.width() <= limit) {
        setWrapped(false);
        resize(m_oneLine);
    } else {
        setWrapped(true);
        resize(limit, (m_oneLine.width() / limit + 1) * m_oneLine.height());
    }
    return m_oneLine.width();
}

int RowLabel::wrappedHeight(int width)
{
    measure();
    if (m_wrapWidth != width) {
        const bool wrapped = wordWrap();
        setWrapped(true);
        m_wrapHeight = heightForWidth(width);
        setWrapped(wrapped);
        m_wrapWidth = width;
    }
    return m_wrapHeight;
}

RowLine::RowLine(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowLine::setLine(int x1, int x2, int y1, int y2)
{
    X1 = x1;
    X2 = x2;
    Y1 = y1;
    Y2 = y2;
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    setGeometry(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    update();
}

void RowLine::paintEvent(QPaintEvent *)
{
    // A line of no length (under a label without text) draws nothing.
    if (X1 == X2 && Y1 == Y2)
        return;
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    // A level or upright line fills the widget, one pixel thick: a pen centred on the
    // widget's edge would put half the line outside it, and under a scaled screen (1.5
    // device pixels to the pixel) that half is all there is to see.
    if (X1 == X2 || Y1 == Y2) {
        painter.fillRect(rect(), colour);
        return;
    }
    painter.setPen(colour);
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(X1, Y1) - origin, QPoint(X2, Y2) - origin);
}

namespace {

// An array whose element 0 is a hidden template in `parent`; every later element copies
// the template's look and starts hidden.
void poolOf(ControlArray<RowLabel> &array, QWidget *parent, const char *name)
{
    array.setFactory([&array, parent, name](int index) {
        auto *label = new RowLabel(parent);
        label->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
        if (index != 0) {
            if (const RowLabel *model = array.at(0))
                label->copyLook(*model);
        }
        label->hide();
        return label;
    });
}

void poolOf(ControlArray<RowLine> &array, QWidget *parent, const char *name)
{
    array.setFactory([&array, parent, name](int index) {
        auto *line = new RowLine(parent);
        line->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
        if (index != 0) {
            if (const RowLine *model = array.at(0))
                line->setPalette(model->palette());
        }
        line->hide();
        return line;
    });
}

void poolOf(ControlArray<QLineEdit> &array, QWidget *parent, const char *name)
{
    array.setFactory([&array, parent, name](int index) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
        // The box's right click belongs to the lesson view, not to the standard menu.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setFrame(false);
        if (index != 0) {
            if (const QLineEdit *model = array.at(0)) {
                box->setFont(model->font());
                box->setPalette(model->palette());
                box->setGeometry(model->geometry());
            }
        }
        box->hide();
        return box;
    });
}

// Keeps a layer at the origin of its container and at the container's size.
class LayerFollower : public QObject
{
public:
    LayerFollower(QWidget *container, QWidget *layer)
        : QObject(layer), m_layer(layer)
    {
        layer->setGeometry(container->rect());
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_layer->setGeometry(static_cast<QWidget *>(watched)->rect());
        return false;
    }

private:
    QWidget *m_layer;
};

} // namespace

LessonRows::LessonRows(StudyPanels &panels)
    : panels(panels)
{
    QWidget *text = panels.MainPicture;
    QWidget *full = panels.AllWordMainPicture;
    // Word labels share their content picture with thousands of markers and underlines
    // otherwise; each label the window repaints is measured against every sibling above it.
    FullTextOverlay = new QWidget(full);
    FullTextOverlay->setObjectName(QStringLiteral("FullTextOverlay"));
    FullTextOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    new LayerFollower(full, FullTextOverlay);
    FullTextOverlay->show();
    QWidget *overlay = FullTextOverlay;
    QWidget *page = panels.Picture2;
    QWidget *video = panels.VideoModePicture;

    poolOf(EnglishTextLabel, text, "EnglishTextLabel");
    poolOf(Text2, text, "Text2");
    poolOf(ChineseTextLabel, text, "ChineseTextLabel");
    poolOf(ChinesePointLabel, text, "ChinesePointLabel");
    poolOf(SenLine, text, "SenLine");
    poolOf(HornImage, text, "HornImage");
    poolOf(NoteImage, full, "NoteImage");
    poolOf(KeyImage, full, "KeyImage");
    poolOf(SenNumLabel, full, "SenNumLabel");
    poolOf(AllVoiceImage, full, "AllVoiceImage");
    poolOf(Label3, video, "Label3");
    poolOf(AllChineseLabel, full, "AllChineseLabel");
    poolOf(FlashImage, page, "FlashImage");
    poolOf(CharLabel, full, "CharLabel");
    poolOf(AllWordTextLabel, full, "AllWordTextLabel");
    poolOf(WordShape, overlay, "WordShape");
    poolOf(AllWordLine, overlay, "AllWordLine");
    poolOf(PictureClickLabel, page, "PictureClickLabel");
    poolOf(PictureClickLine, page, "PictureClickLine");

    // The templates, as laid out at design time.
    EnglishTextLabel(0).move(26, 0);
    EnglishTextLabel(0).setAutoSize(true);
    Text2(0).move(26, 0);
    ChineseTextLabel(0).move(26, 0);
    ChineseTextLabel(0).setAutoSize(true);
    ChinesePointLabel(0).setAutoSize(true);
    SenLine(0);
    // The icons' templates carry their pictures, which every row copies: the text panel's
    // speaker from the program folder's picture, the others drawn (and the speaker too
    // while that picture is missing).
    const auto icon = [](RowLabel &label, const QPixmap &picture) {
        label.setScaledContents(true);
        label.setPixmap(picture);
        label.resize(16, 16);
    };
    const QPixmap senRead(ProgramFolder::path(u"\\Bitmap\\SenRead.gif"));
    icon(HornImage(0), senRead.isNull() ? DrawnIcons::speaker(16) : senRead);
    icon(NoteImage(0), DrawnIcons::note(16));
    icon(KeyImage(0), DrawnIcons::keyMark(16));
    SenNumLabel(0).setAutoSize(true);
    icon(AllVoiceImage(0), DrawnIcons::speaker(16));
    Label3(0);
    AllChineseLabel(0).setAutoSize(true);
    FlashImage(0).resize(20, 25); // the courseware balloon
    CharLabel(0).setAutoSize(true);
    RowLabel &word = AllWordTextLabel(0);
    word.setForeColor(Qt::black);
    word.setOpaque(false);
    word.setAutoSize(true);
    WordShape(0).resize(6, 6);
    AllWordLine(0);
    PictureClickLabel(0).setAutoSize(true);
    PictureClickLine(0);
}

LessonRows::~LessonRows() = default;
