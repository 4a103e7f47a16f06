// The text-drawing controls of a window with the places of their glyphs, measured as each
// kind of control lays out its text (the same rectangles, flags and fonts as its paint).
#include "text_controls.h"

#include "exercises/typing_box_size.h"
#include "lesson/lesson_rows.h"
#include "platform/image_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextDocument>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>
#include <QWidget>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace TextControls {

namespace {

// What a typing box is measured with while it is empty: the tallest glyphs a learner
// types into it. The one-line boxes take English words; the text boxes (notes, sentences)
// Chinese as well.
const QString TypedWord = QStringLiteral("Wgjyl");
const QString TypedProbe = QStringLiteral("Wgjyl国");

// Glyphs that stray this far out of view (anti-aliasing aside) are cut on screen.
constexpr double Slack = 0.5;

// `w` in the main window's coordinates; a tool window over it is placed by the screen.
QRect inWindow(const QWidget &w, const QWidget &window)
{
    if (w.window() == &window)
        return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
    return QRect(w.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), w.size());
}

// The ancestors of `w` within its own window, nearest first, its window last.
std::vector<const QWidget *> ancestors(const QWidget &w)
{
    std::vector<const QWidget *> up;
    for (const QWidget *p = &w; !p->isWindow() && p->parentWidget(); p = p->parentWidget())
        up.push_back(p->parentWidget());
    return up;
}

// Qt's own helper widgets carry names of their own; a reader knows them by their owner.
bool internalName(const QString &name)
{
    return name.isEmpty() || name.startsWith(QLatin1String("qt_"));
}

QString identityOf(const QWidget &w)
{
    if (!internalName(w.objectName()))
        return w.objectName();
    const QWidget *named = w.parentWidget();
    while (named && internalName(named->objectName()))
        named = named->parentWidget();
    QString what = QString::fromLatin1(w.metaObject()->className());
    if (named) {
        // The how-manieth of its class among the named owner's descendants, for a reader
        // counting them in the code that makes them.
        int nth = 0;
        for (const QWidget *other : named->findChildren<QWidget *>()) {
            if (other == &w)
                break;
            if (other->metaObject() == w.metaObject() && internalName(other->objectName()))
                ++nth;
        }
        what += QStringLiteral(" #%1 in %2").arg(nth + 1).arg(named->objectName());
    }
    return what;
}

QString oneLine(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+")), QStringLiteral(" / "));
    return text;
}

// The part of `w` that its ancestors up to the window leave in view.
QRect visiblePart(const QWidget &w, const QWidget &window)
{
    QRect r = inWindow(w, window);
    for (const QWidget *p : ancestors(w))
        r &= inWindow(*p, window);
    return r;
}

// The ancestor (or the control itself) whose edge cuts `ink`, for the message.
QString cutBy(const QWidget &w, const QWidget &window, const QRectF &ink)
{
    const auto holds = [&ink](const QRect &r) {
        return ink.left() >= r.left() - Slack && ink.top() >= r.top() - Slack
            && ink.right() <= r.left() + r.width() + Slack && ink.bottom() <= r.top() + r.height() + Slack;
    };
    if (!holds(inWindow(w, window)))
        return QStringLiteral("its own edge");
    for (const QWidget *p : ancestors(w))
        if (!holds(inWindow(*p, window)))
            return identityOf(*p);
    return QStringLiteral("nothing");
}

// Whether the edge that cuts `ink` is a scrolled pane's: the pane's content (the child on
// the way down to `w`) reaches past it, so the rest scrolls into view.
bool cutByScrolling(const QWidget &w, const QWidget &window, const QRectF &ink)
{
    const QWidget *child = &w;
    for (const QWidget *p : ancestors(w)) {
        if (p->isWindow())
            break;
        const QRectF pane = QRectF(inWindow(*p, window));
        if (!pane.adjusted(-Slack, -Slack, Slack, Slack).contains(ink & QRectF(inWindow(w, window)))) {
            const QRect content = child->geometry();
            return content.height() > p->height() || content.width() > p->width() || content.top() < 0
                || content.left() < 0;
        }
        child = p;
    }
    return false;
}

// How far `ink` reaches out of `area` on each side, as a phrase ("" when inside).
QString outside(const QRectF &ink, const QRect &area)
{
    QStringList sides;
    const double left = area.left() - ink.left();
    const double top = area.top() - ink.top();
    const double right = ink.right() - (area.left() + area.width());
    const double bottom = ink.bottom() - (area.top() + area.height());
    const auto add = [&sides](double by, const char *side) {
        if (by > Slack)
            sides << QStringLiteral("%1 by %2 px").arg(QString::fromLatin1(side)).arg(std::ceil(by - Slack));
    };
    add(left, "left");
    add(top, "top");
    add(right, "right");
    add(bottom, "bottom");
    return sides.join(QStringLiteral(", "));
}

// The outlines' bounds of a laid-out line's glyphs, in the layout's coordinates (a glyph
// run's own bounding rectangle is its face's ascent and descent, not the ink).
QRectF inkOf(const QTextLine &line)
{
    QRectF ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i) {
            const QRectF outline = font.pathForGlyph(glyphs[i]).boundingRect();
            if (!outline.isEmpty())
                ink |= outline.translated(places[i]);
        }
    }
    return ink;
}

// `text` as QPainter::drawText(area, flags, text) lays it out: its lines' box, placed by
// the alignment, and the glyphs' own ink (fallback faces included, each with its own
// ascent and descent).
struct Laid
{
    QRectF box;
    QRectF ink;
    int lines = 0;
    double baseline = 0; // of the last line
};

Laid layOut(const QWidget &w, const QFont &font, const QRectF &area, int flags, QString text)
{
    Laid laid;
    if (flags & Qt::TextShowMnemonic)
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    text.replace(u'\n', QChar::LineSeparator);
    QPaintDevice *device = const_cast<QWidget *>(&w);
    QTextLayout layout(text, font, device);
    QTextOption option;
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    option.setWrapMode(flags & Qt::TextWordWrap     ? QTextOption::WordWrap
                       : flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                      : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const double lineWidth = wrap ? std::max(0.0, area.width()) : double(0x01000000);
    const double leading = QFontMetricsF(font, device).leading();
    double height = 0;
    double width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
        ++laid.lines;
    }
    layout.endLayout();
    double yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = area.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (area.height() - height) / 2;
    double xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = area.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (area.width() - width) / 2;
    laid.box = QRectF(area.x() + xoff, area.y() + yoff, width, height);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        double lineX = 0;
        if (flags & Qt::AlignRight)
            lineX = area.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            lineX = (area.width() - line.horizontalAdvance()) / 2;
        laid.ink |= inkOf(line).translated(area.x() + lineX, area.y() + yoff);
        laid.baseline = area.y() + yoff + line.y() + line.ascent();
    }
    return laid;
}

// The ink of one line of `text` relative to its baseline, the line starting at x 0.
QRectF inkOnBaseline(const QWidget &w, const QString &text)
{
    QTextLayout layout(text, w.font(), const_cast<QWidget *>(&w));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(double(0x01000000));
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    return line.isValid() ? inkOf(line).translated(0, -line.ascent()) : QRectF();
}

// The widest line of `text` in `fm`.
double widestLine(const QFontMetricsF &fm, const QString &text)
{
    double widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Whether a style sheet paints the control's background.
bool sheetPaintsBackground(const QWidget &w)
{
    const QString sheet = w.styleSheet();
    static const QRegularExpression background(QStringLiteral("background(-color)?\\s*:\\s*([^;}]*)"));
    const QRegularExpressionMatch match = background.match(sheet);
    if (!match.hasMatch())
        return false;
    const QString value = match.captured(2).trimmed();
    return !value.startsWith(QLatin1String("transparent")) && !value.contains(QRegularExpression(QStringLiteral(",\\s*0\\s*\\)")))
        && value != QLatin1String("none");
}

bool paintsFace(const QWidget &w)
{
    return (w.autoFillBackground() && w.palette().color(w.backgroundRole()).alpha() > 0) || sheetPaintsBackground(w);
}

QFontMetricsF metricsOf(const QWidget &w)
{
    return QFontMetricsF(w.font(), const_cast<QWidget *>(&w));
}

void measureLabel(const QLabel &label, TextControl &c, const QRect &origin)
{
    QRect cr = label.contentsRect();
    const int margin = label.margin();
    cr.adjust(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth())
        indent = int(QFontMetrics(label.font()).horizontalAdvance(u'x') / 2 - margin);
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            cr.setLeft(cr.left() + indent);
        if (align & Qt::AlignRight)
            cr.setRight(cr.right() - indent);
        if (align & Qt::AlignTop)
            cr.setTop(cr.top() + indent);
        if (align & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - indent);
    }
    const QRectF area = QRectF(cr).translated(origin.topLeft());
    const bool rich = label.textFormat() == Qt::RichText
                   || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        // Rich text takes the size the label's own layout asks for.
        QSize needed = label.sizeHint();
        if (label.wordWrap())
            needed.setHeight(label.heightForWidth(label.width()));
        const QRect placed = QStyle::alignedRect(label.layoutDirection(), align, needed.boundedTo(QSize(label.width(), 100000)),
                                                 QRect(origin.topLeft(), label.size()));
        c.ink = QRectF(placed.left(), placed.top(), needed.width(), needed.height());
        QTextDocument plain;
        plain.setHtml(label.text());
        c.text = oneLine(plain.toPlainText());
        if (!label.wordWrap() && needed.width() > label.width())
            c.misfits << QStringLiteral("text wider than the label: needs %1 px, has %2").arg(needed.width()).arg(label.width());
        return;
    }
    int flags = int(align);
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const Laid laid = layOut(label, label.font(), area, flags, label.text());
    c.ink = laid.ink;
    c.baseline = laid.baseline;
    if (!label.wordWrap()) {
        if (laid.box.width() > area.width() + Slack)
            c.misfits << QStringLiteral("text wider than the label: needs %1 px, has %2")
                             .arg(std::ceil(laid.box.width()))
                             .arg(area.width());
    } else {
        if (laid.box.height() > area.height() + Slack)
            c.misfits << QStringLiteral("wrapped text taller than the label: %1 lines need %2 px, has %3")
                             .arg(laid.lines)
                             .arg(std::ceil(laid.box.height()))
                             .arg(area.height());
        if (laid.box.width() > area.width() + Slack)
            c.misfits << QStringLiteral("a word wider than the label: needs %1 px, has %2")
                             .arg(std::ceil(laid.box.width()))
                             .arg(area.width());
    }
}

void measureImageButton(const ImageButton &button, TextControl &c, const QRect &origin)
{
    // As ImageButton::paintEvent draws its caption.
    const QRectF area = QRectF(QRect(QPoint(0, 0), button.size()).adjusted(3, 1, -3, -1)).translated(origin.topLeft());
    const int flags = int(button.captionAlignment()) | Qt::TextWordWrap;
    const Laid laid = layOut(button, button.font(), area, flags, button.caption());
    c.ink = laid.ink;
    c.baseline = laid.baseline;
    if (laid.lines > button.caption().count(u'\n') + 1)
        c.misfits << QStringLiteral("caption wraps into %1 lines: one line needs %2 px, has %3")
                         .arg(laid.lines)
                         .arg(std::ceil(widestLine(metricsOf(button), button.caption())))
                         .arg(area.width());
    c.opaque = true; // its picture, or the flat face it draws without one
    c.button = true;
}

void measureCheck(const QAbstractButton &button, TextControl &c, const QRect &origin, const QWidget &window)
{
    const bool radio = qobject_cast<const QRadioButton *>(&button) != nullptr;
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.text = button.text();
    opt.icon = button.icon();
    opt.iconSize = button.iconSize();
    opt.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QStyle *style = button.style();
    const QRect contents = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                 &opt, &button);
    const QRect indicator = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                  &opt, &button);
    const int flags = int(QStyle::visualAlignment(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter))
                    | Qt::TextShowMnemonic;
    const QRectF area = QRectF(contents).translated(origin.topLeft());
    const Laid laid = layOut(button, button.font(), area, flags, button.text());
    c.ink = laid.ink;
    c.baseline = laid.baseline;
    const double widest = laid.box.width();
    if (widest > area.width() + Slack)
        c.misfits << QStringLiteral("text wider than its place: needs %1 px, has %2").arg(std::ceil(widest)).arg(area.width());
    const QRect mark = indicator.translated(origin.topLeft());
    const QString cut = outside(QRectF(mark), c.visible);
    if (!cut.isEmpty())
        c.misfits << QStringLiteral("%1 mark (%2 x %3 px) cut by %4: %5")
                         .arg(radio ? QStringLiteral("radio") : QStringLiteral("check"))
                         .arg(mark.width())
                         .arg(mark.height())
                         .arg(cutBy(button, window, QRectF(mark)))
                         .arg(cut);
}

void measurePushButton(const QPushButton &button, TextControl &c, const QRect &origin)
{
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.text = button.text();
    opt.icon = button.icon();
    opt.iconSize = button.iconSize();
    opt.features = button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button);
    const QRectF area = QRectF(contents).translated(origin.topLeft());
    const Laid laid = layOut(button, button.font(), area, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    c.ink = laid.ink;
    c.baseline = laid.baseline;
    const double widest = laid.box.width() + (button.icon().isNull() ? 0 : button.iconSize().width() + 4);
    if (widest > area.width() + Slack)
        c.misfits << QStringLiteral("text wider than the button: needs %1 px, has %2").arg(std::ceil(widest)).arg(area.width());
    c.opaque = !button.isFlat();
    c.button = c.opaque;
}

void measureLineEdit(const QLineEdit &edit, TextControl &c, const QRect &origin)
{
    // As QLineEdit::paintEvent places its line: the contents less the text margins,
    // 2 px in from the sides, the line centred and clipped to that rectangle.
    const QStyleOptionFrame panel = TypingBoxSize::frameOption(edit);
    QRect r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &edit);
    r = r.marginsRemoved(edit.textMargins());
    const QFontMetrics fm(edit.font(), const_cast<QLineEdit *>(&edit));
    const QString shown = edit.echoMode() == QLineEdit::Normal ? edit.text() : QString();
    const QString measured = shown.isEmpty() ? TypedWord : shown;
    const int lineHeight = std::max(fm.boundingRect(measured).height(), fm.height());
    const Qt::Alignment va = edit.alignment() & Qt::AlignVertical_Mask;
    double top = 0;
    if (va == Qt::AlignBottom)
        top = r.y() + r.height() - lineHeight - 1;
    else if (va == Qt::AlignTop)
        top = r.y() + 1;
    else
        top = r.y() + (r.height() - lineHeight + 1) / 2;
    const QRectF line(r.x() + 2, top, r.width() - 4, lineHeight);
    // The box draws its line's baseline one ascent of its own face below the line's top.
    const QRectF tight = inkOnBaseline(edit, measured);
    const double baseline = top + fm.ascent();
    const QRectF clip = QRectF(r).translated(origin.topLeft());
    c.ink = QRectF(QPointF(line.left(), baseline + tight.top()), QPointF(line.right(), baseline + tight.bottom()))
                .translated(origin.topLeft());
    c.baseline = baseline + origin.top();
    const QString what = shown.isEmpty() ? QStringLiteral("a typed word") : QStringLiteral("the text");
    const QString cut = outside(c.ink, clip.toAlignedRect());
    if (!cut.isEmpty())
        c.misfits << QStringLiteral("%1 cut by the box's %2 px line: %3").arg(what).arg(r.height()).arg(cut);
    else if (const QString hidden = outside(c.ink, c.visible); !hidden.isEmpty())
        c.misfits << QStringLiteral("%1 cut by %2: %3").arg(what, cutBy(edit, *edit.window(), c.ink), hidden);
    if (!shown.isEmpty() && fm.horizontalAdvance(shown) > line.width() + Slack)
        c.misfits << QStringLiteral("text wider than the box: needs %1 px, has %2 (its start scrolls out of view)")
                         .arg(std::ceil(fm.horizontalAdvance(shown)))
                         .arg(line.width());
    if (!edit.isReadOnly())
        c.ink = QRectF(line).translated(origin.topLeft()); // typed text may go anywhere on the line
    c.opaque = edit.hasFrame() || paintsFace(edit) || edit.palette().color(QPalette::Base).alpha() > 0;
}

void measureTextBox(const QAbstractScrollArea &box, const QTextDocument &doc, bool readOnly, TextControl &c,
                    const QWidget &window)
{
    const QWidget &viewport = *box.viewport();
    const QRect area = inWindow(viewport, window) & c.visible;
    const QPointF origin = QPointF(inWindow(viewport, window).topLeft())
                         - QPointF(box.horizontalScrollBar()->value(), box.verticalScrollBar()->value());
    // The glyphs of the lines as the document laid them out; in an empty box, where the
    // first typed line goes.
    QRectF ink;
    const bool empty = doc.isEmpty();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (empty) {
                QTextLayout probe(TypedProbe, doc.defaultFont(), const_cast<QWidget *>(&viewport));
                probe.beginLayout();
                QTextLine typed = probe.createLine();
                typed.setLineWidth(double(0x01000000));
                typed.setPosition(QPointF(0, 0));
                probe.endLayout();
                ink |= inkOf(typed).translated(layout->position() + line.position()
                                               + QPointF(0, line.ascent() - typed.ascent()));
            } else {
                ink |= inkOf(line).translated(layout->position());
            }
        }
    }
    ink.translate(origin);
    // A direction that scrolls brings the rest into view.
    QRectF seen = ink;
    if (box.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !empty) {
        seen.setTop(std::max(seen.top(), double(area.top())));
        seen.setBottom(std::min(seen.bottom(), double(area.top() + area.height())));
    }
    if (box.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !empty) {
        seen.setLeft(std::max(seen.left(), double(area.left())));
        seen.setRight(std::min(seen.right(), double(area.left() + area.width())));
    }
    if (!seen.isEmpty()) {
        if (const QString cut = outside(seen, area); !cut.isEmpty())
            c.misfits << QStringLiteral("%1 cut by %2: %3")
                             .arg(empty ? QStringLiteral("a typed line") : QStringLiteral("the text's glyphs"),
                                  cutBy(viewport, window, seen), cut);
    }
    // The box itself cut by the panel it stands in: typed or shown lines go out of view.
    const QRect whole = inWindow(viewport, window);
    if (const QString cut = outside(QRectF(whole), c.visible); !cut.isEmpty())
        c.misfits << QStringLiteral("the box's text area cut by %1: %2").arg(cutBy(viewport, window, QRectF(whole)), cut);
    // Typed text may fill the box; shown text covers its lines.
    c.ink = readOnly && !ink.isEmpty() ? ink : QRectF(whole);
    c.opaque = viewport.autoFillBackground() && !sheetPaintsBackground(box) ? box.palette().color(QPalette::Base).alpha() > 0
                                                                            : paintsFace(box);
}

void measureCombo(const QComboBox &combo, TextControl &c, const QRect &origin)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = combo.isEditable();
    opt.frame = combo.hasFrame();
    opt.currentText = combo.currentText();
    opt.subControls = QStyle::SC_All;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
    const QRectF area = QRectF(field.adjusted(1, 0, -1, 0)).translated(origin.topLeft());
    const Laid laid = layOut(combo, combo.font(), area, Qt::AlignLeft | Qt::AlignVCenter, combo.currentText());
    c.ink = laid.ink;
    // The style draws the choice unclipped and unelided in its field: what shows past the
    // field's edge is its glyphs.
    if (const QString cut = outside(laid.ink, area.toAlignedRect()); !cut.isEmpty())
        c.misfits << QStringLiteral("the choice cut by its field (%1 x %2 px): %3").arg(area.width()).arg(area.height()).arg(cut);
    c.opaque = true;
}

// The sections of a header whose text is cut (elided) or too tall.
void measureHeader(const QHeaderView &header, TextControl &c)
{
    const QAbstractItemModel *model = header.model();
    if (!model)
        return;
    QStyleOptionHeader opt;
    opt.initFrom(&header);
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, &header);
    const int count = header.orientation() == Qt::Horizontal ? model->columnCount(header.rootIndex())
                                                             : model->rowCount(header.rootIndex());
    QStringList texts;
    for (int section = 0; section < count; ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) <= 0)
            continue;
        const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        texts << text;
        QFont font = header.font();
        const QVariant modelFont = model->headerData(section, header.orientation(), Qt::FontRole);
        if (modelFont.canConvert<QFont>())
            font = qvariant_cast<QFont>(modelFont).resolve(font);
        const QFontMetricsF fm(font, const_cast<QHeaderView *>(&header));
        const double needed = fm.horizontalAdvance(text) + 2 * margin;
        const int across = header.orientation() == Qt::Horizontal ? header.sectionSize(section) : header.width();
        const int down = header.orientation() == Qt::Horizontal ? header.height() : header.sectionSize(section);
        if (needed > across + Slack)
            c.misfits << QStringLiteral("header section %1 \"%2\" elided: needs %3 px, has %4")
                             .arg(section)
                             .arg(text)
                             .arg(std::ceil(needed))
                             .arg(across);
        if (fm.height() > down + Slack)
            c.misfits << QStringLiteral("header section %1 \"%2\" cut: its line needs %3 px, has %4")
                             .arg(section)
                             .arg(text)
                             .arg(std::ceil(fm.height()))
                             .arg(down);
    }
    c.text = texts.join(QStringLiteral(" | "));
}

// The colour `w` is drawn on: its own face, or that of the nearest ancestor with one.
QColor groundOf(const QWidget &w)
{
    for (const QWidget *p = &w; p; p = p->parentWidget())
        if (paintsFace(*p))
            return p->palette().color(p->backgroundRole());
    return w.palette().color(QPalette::Window);
}

// A label or picture button whose text has the colour it is drawn on (a word to be typed,
// kept in place but unseen).
bool unseenText(const QWidget &w)
{
    const QColor text = qobject_cast<const ImageButton *>(&w)
                          ? static_cast<const ImageButton &>(w).captionColor()
                          : w.palette().color(w.foregroundRole());
    if (!text.isValid())
        return false;
    return text.alpha() == 0 || text.rgb() == groundOf(w).rgb();
}

// Fills `c` for `w` when it is a control that draws text; false for any other widget.
bool measure(const QWidget &w, const QWidget &window, TextControl &c)
{
    const QRect origin = inWindow(w, window);
    if ((qobject_cast<const QLabel *>(&w) || qobject_cast<const ImageButton *>(&w)) && unseenText(w))
        return false;
    if (const auto *button = qobject_cast<const ImageButton *>(&w)) {
        if (button->caption().isEmpty())
            return false;
        c.text = oneLine(button->caption());
        measureImageButton(*button, c, origin);
        return true;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return false;
        c.text = oneLine(label->text());
        measureLabel(*label, c, origin);
        c.opaque = paintsFace(*label);
        return true;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&w)) {
        if (button->text().isEmpty())
            return false;
        c.text = oneLine(QString(button->text()).remove(u'&'));
        if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button))
            measureCheck(*button, c, origin, window);
        else if (const auto *push = qobject_cast<const QPushButton *>(button))
            measurePushButton(*push, c, origin);
        else
            return false;
        return true;
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&w)) {
        // A combo box's or a spin box's own line is measured with its owner.
        if (qobject_cast<const QComboBox *>(w.parentWidget()))
            return false;
        c.text = oneLine(edit->text());
        measureLineEdit(*edit, c, origin);
        return true;
    }
    if (const auto *edit = qobject_cast<const QTextEdit *>(&w)) {
        c.text = oneLine(edit->toPlainText());
        measureTextBox(*edit, *edit->document(), edit->isReadOnly(), c, window);
        return true;
    }
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(&w)) {
        c.text = oneLine(edit->toPlainText());
        measureTextBox(*edit, *edit->document(), edit->isReadOnly(), c, window);
        return true;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(&w)) {
        c.text = oneLine(combo->currentText());
        measureCombo(*combo, c, origin);
        return true;
    }
    if (const auto *header = qobject_cast<const QHeaderView *>(&w)) {
        measureHeader(*header, c);
        c.ink = QRectF(origin);
        c.opaque = true;
        return !c.text.isEmpty();
    }
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&w)) {
        // A list, tree or table: its rows are drawn over its own face in its viewport.
        const QAbstractItemModel *model = view->model();
        if (!model || model->rowCount(view->rootIndex()) == 0)
            return false;
        c.text = oneLine(model->index(0, 0, view->rootIndex()).data().toString()) + QStringLiteral(" ...");
        // Its text: the rows in view, from the top row down.
        const QRect port = view->viewport()->rect();
        const QPoint at = view->viewport()->mapTo(&window, QPoint(0, 0));
        QRect rows;
        QModelIndex row = view->indexAt(QPoint(port.left() + 1, port.top() + 1));
        for (int n = 0; row.isValid() && n < 200; ++n) {
            const QRect r = view->visualRect(row);
            if (r.top() > port.bottom())
                break;
            rows |= QRect(port.left(), r.top(), port.width(), r.height()) & port;
            row = view->indexAt(QPoint(port.left() + 1, r.bottom() + 2));
            if (r.height() <= 0)
                break;
        }
        if (rows.isEmpty())
            return false;
        c.ink = QRectF(rows.translated(at));
        c.opaque = true;
        return true;
    }
    return false;
}

// Fills `c` for a control without text that paints over what lies under it: a picture
// (where it is drawn) or a plain face; false for any other widget.
bool cover(const QWidget &w, const QRect &origin, TextControl &c)
{
    // Qt's own parts (a scroll area's viewport) belong to their owner.
    if (w.objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (const auto *line = dynamic_cast<const RowLine *>(&w)) {
        if (line->X1 == line->X2 && line->Y1 == line->Y2)
            return false;
        const QPoint parent = origin.topLeft() - line->pos();
        c.ink = QRectF(QRect(QPoint(std::min(line->X1, line->X2), std::min(line->Y1, line->Y2)),
                             QPoint(std::max(line->X1, line->X2), std::max(line->Y1, line->Y2)))
                           .translated(parent));
        c.text = QStringLiteral("(line)");
        c.line = true;
        return true;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&w)) {
        if (!label->text().isEmpty())
            return false;
        if (const QPixmap picture = label->pixmap(); !picture.isNull()) {
            const QRect drawn = label->hasScaledContents()
                                  ? label->contentsRect()
                                  : QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                        picture.deviceIndependentSize().toSize(), label->contentsRect());
            c.ink = QRectF(drawn.translated(origin.topLeft()));
            c.text = QStringLiteral("(picture)");
            return true;
        }
    } else if (const auto *button = qobject_cast<const ImageButton *>(&w)) {
        if (!button->caption().isEmpty() || button->picture().isNull())
            return false;
        c.ink = QRectF(origin);
        c.text = QStringLiteral("(picture)");
        return true;
    } else if (w.metaObject() != &QWidget::staticMetaObject && w.metaObject() != &QFrame::staticMetaObject) {
        return false;
    }
    if (!paintsFace(w))
        return false;
    c.ink = QRectF(origin);
    // A face a few pixels across is a drawn line (an underline, a border).
    c.line = origin.width() <= 3 || origin.height() <= 3;
    c.text = c.line ? QStringLiteral("(line)") : QStringLiteral("(face)");
    return true;
}

// The border lines a control draws around itself (a style sheet's border, a frame's
// box), one cover each.
void bordersOf(const QWidget &w, const QRect &box, const QRect &visible, bool tool, std::vector<TextControl> &out)
{
    if (w.objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QAbstractScrollArea *>(&w)
        || qobject_cast<const QLineEdit *>(&w) || qobject_cast<const QAbstractButton *>(&w))
        return;
    int widths[4] = {0, 0, 0, 0}; // top, right, bottom, left
    static const QRegularExpression border(QStringLiteral("border(-top|-right|-bottom|-left)?\\s*:\\s*(\\d+)px"));
    for (auto it = border.globalMatch(w.styleSheet()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int width = m.captured(2).toInt();
        const QString side = m.captured(1);
        if (side.isEmpty())
            std::fill(std::begin(widths), std::end(widths), width);
        else
            widths[side == QLatin1String("-top") ? 0 : side == QLatin1String("-right") ? 1 : side == QLatin1String("-bottom") ? 2 : 3] = width;
    }
    if (const auto *frame = qobject_cast<const QFrame *>(&w); frame && !frame->styleSheet().contains(QLatin1String("border"))) {
        const QFrame::Shape shape = frame->frameShape();
        if (shape == QFrame::Box || shape == QFrame::Panel || shape == QFrame::StyledPanel || shape == QFrame::WinPanel)
            std::fill(std::begin(widths), std::end(widths), std::max(1, frame->frameWidth()));
    }
    static const char *const sides[4] = {"top", "right", "bottom", "left"};
    for (int i = 0; i < 4; ++i) {
        if (widths[i] <= 0)
            continue;
        QRect edge = box;
        if (i == 0)
            edge.setHeight(widths[i]);
        else if (i == 2)
            edge.setTop(box.bottom() - widths[i] + 1);
        else if (i == 1)
            edge.setLeft(box.right() - widths[i] + 1);
        else
            edge.setWidth(widths[i]);
        edge &= visible;
        if (edge.isEmpty())
            continue;
        TextControl c;
        c.widget = &w;
        c.tool = tool;
        c.box = box;
        c.visible = visible;
        c.ink = QRectF(edge);
        c.identity = QStringLiteral("%1 %2 border").arg(identityOf(w), QString::fromLatin1(sides[i]));
        c.text = QStringLiteral("(line)");
        c.cover = c.opaque = c.line = true;
        out.push_back(std::move(c));
    }
}

// The controls of `root` (the main window or a tool window over it), in the main window's
// coordinates.
void walk(const QWidget &w, const QWidget &window, const QWidget &root, std::vector<TextControl> &out)
{
    if (&w != &root && (w.isWindow() || !w.isVisible()))
        return;
    TextControl c;
    c.widget = &w;
    c.tool = &root != &window;
    c.box = inWindow(w, window);
    c.visible = visiblePart(w, window);
    if (&w == &root && &root != &window) {
        // A tool window over the main window: its own face hides what lies under it.
        if (!w.testAttribute(Qt::WA_TranslucentBackground)) {
            c.identity = identityOf(w);
            c.ink = QRectF(c.box);
            c.text = QStringLiteral("(face)");
            c.cover = c.opaque = true;
            out.push_back(c);
        }
    } else if (&w != &root && !c.visible.isEmpty() && measure(w, window, c)) {
        c.identity = identityOf(w);
        const QRectF ink = c.ink;
        const QString cut = ink.isEmpty() ? QString() : outside(ink, c.visible);
        // A typing box's line is checked against its own clip above.
        // Typing boxes check their own lines; a view's rows scroll.
        const bool own = qobject_cast<const QLineEdit *>(&w) || qobject_cast<const QAbstractScrollArea *>(&w);
        if (!cut.isEmpty() && !own && !cutByScrolling(w, window, ink))
            c.misfits << QStringLiteral("glyphs cut by %1: %2").arg(cutBy(w, window, ink), cut);
        out.push_back(std::move(c));
    } else if (&w != &root && !c.visible.isEmpty() && cover(w, c.box, c)) {
        c.identity = identityOf(w);
        c.cover = true;
        c.opaque = true;
        out.push_back(std::move(c));
    }
    if (&w != &root && !c.visible.isEmpty())
        bordersOf(w, c.box, c.visible, c.tool, out);
    for (const QObject *child : w.children())
        if (const auto *cw = qobject_cast<const QWidget *>(child))
            walk(*cw, window, root, out);
}

// The chain from `w` up to its window, `w` first.
std::vector<const QWidget *> chain(const QWidget *w)
{
    std::vector<const QWidget *> up{w};
    for (const QWidget *p : ancestors(*w))
        up.push_back(p);
    return up;
}

// The top-level windows in the order they were last shown or raised, the latest last: a
// screen without a window manager puts each window it maps or raises over the others.
class WindowStack : public QObject
{
public:
    // Whether window `a` stands over window `b`: a window kept on top over one that is
    // not, else the one shown or raised later.
    bool over(const QWidget *a, const QWidget *b) const
    {
        const bool aTop = a->windowFlags() & Qt::WindowStaysOnTopHint;
        const bool bTop = b->windowFlags() & Qt::WindowStaysOnTopHint;
        if (aTop != bTop)
            return aTop;
        return m_order.indexOf(a) > m_order.indexOf(b);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow()) {
                m_order.removeAll(w);
                m_order.append(w);
            }
        return false;
    }

private:
    QList<const QObject *> m_order;
};

QPointer<WindowStack> windowStack;

} // namespace

bool windowOver(const QWidget &a, const QWidget &b);

namespace {

// Whether `a` is drawn after (over) `b`; neither holds the other.
bool drawnOver(const QWidget &a, const QWidget &b)
{
    if (a.window() != b.window())
        return windowOver(*a.window(), *b.window());
    const std::vector<const QWidget *> ua = chain(&a);
    const std::vector<const QWidget *> ub = chain(&b);
    auto ia = ua.rbegin();
    auto ib = ub.rbegin();
    while (ia + 1 != ua.rend() && ib + 1 != ub.rend() && *(ia + 1) == *(ib + 1)) {
        ++ia;
        ++ib;
    }
    const QWidget *parent = *ia;
    const QObjectList &children = parent->children();
    return children.indexOf(const_cast<QWidget *>(*(ia + 1))) > children.indexOf(const_cast<QWidget *>(*(ib + 1)));
}

bool holds(const QWidget &outer, const QWidget &inner)
{
    for (const QWidget *p : ancestors(inner))
        if (p == &outer)
            return true;
    return false;
}

// Whether `text` stands on the face of a control that holds it, drawn over `under` and
// painting all of `area`.
bool sitsOnOwnFace(const std::vector<TextControl> &controls, const TextControl &text, const TextControl &under,
                   const QRectF &area)
{
    for (const TextControl &face : controls) {
        if (!face.cover || face.line || !face.opaque || face.widget->window() != text.widget->window()
            || !holds(*face.widget, *text.widget) || face.widget == under.widget || holds(*face.widget, *under.widget)
            || holds(*under.widget, *face.widget))
            continue;
        if (drawnOver(*face.widget, *under.widget) && (face.ink & QRectF(face.visible)).contains(area))
            return true;
    }
    return false;
}

} // namespace

bool windowOver(const QWidget &a, const QWidget &b)
{
    if (windowStack)
        return windowStack->over(&a, &b);
    const QWidgetList tops = QApplication::topLevelWidgets();
    return tops.indexOf(&a) > tops.indexOf(&b);
}

void watchWindows()
{
    if (!windowStack) {
        windowStack = new WindowStack;
        windowStack->setParent(qApp);
        qApp->installEventFilter(windowStack);
    }
}

std::vector<TextControl> collect(const QWidget &window)
{
    std::vector<TextControl> out;
    walk(window, window, window, out);
    // The tool windows and tips shown over it (popup menus aside: they close on the next
    // click); the windows that own it stand under it.
    const auto owns = [&window](const QWidget *top) {
        for (const QWidget *p = window.parentWidget(); p; p = p->parentWidget())
            if (p == top)
                return true;
        return false;
    };
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible() || qobject_cast<const QMenu *>(top) || owns(top)
            || !QRect(top->mapToGlobal(QPoint(0, 0)), top->size()).intersects(area))
            continue;
        walk(*top, window, *top, out);
    }
    return out;
}

std::vector<Overlap> overlaps(const std::vector<TextControl> &controls)
{
    std::vector<Overlap> found;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const TextControl &a = controls[i];
            const TextControl &b = controls[j];
            // A control's own border against its text is its own drawing: what of its text
            // does not fit inside the border is its misfit.
            if (a.ink.isEmpty() || b.ink.isEmpty() || (a.cover && b.cover) || a.widget == b.widget
                || holds(*a.widget, *b.widget) || holds(*b.widget, *a.widget))
                continue;
            // A tool window stands over the main window.
            const bool aOver = a.tool != b.tool ? a.tool : drawnOver(*a.widget, *b.widget);
            const TextControl &over = aOver ? a : b;
            const TextControl &under = aOver ? b : a;
            // Text drawn inside a picture or a face is what they are for; text that runs over
            // their edge (a counter over an icon, a legend across a border) is not. Over a
            // line, text is fine when the line keeps below its baseline (an underline).
            const TextControl &text = over.cover ? under : over;
            const TextControl &mark = over.cover ? over : under;
            if (under.cover && !under.line) {
                // A box's or a list's face over a face is one background over another;
                // over a picture's edge it cuts the picture.
                if (over.opaque && under.text != QLatin1String("(picture)"))
                    continue;
                const QRectF shown = (over.opaque ? QRectF(over.visible) : over.ink) & QRectF(over.visible);
                if (under.ink.adjusted(-Slack, -Slack, Slack, Slack).contains(shown))
                    continue;
            }
            if (mark.cover && mark.line && !std::isnan(text.baseline)
                && (mark.ink & QRectF(mark.visible)).top() >= text.baseline - Slack)
                continue;
            const QRectF paints = over.cover   ? over.ink & QRectF(over.visible)
                                : over.opaque ? QRectF(over.visible)
                                              : over.ink & QRectF(over.visible);
            // A button shows its whole face: what covers an edge of it cuts the button.
            // (A line along it is its neighbour's edge.)
            const QRectF underSeen = under.button && !over.line ? QRectF(under.visible) : under.ink & QRectF(under.visible);
            const QRectF covered = paints & underSeen;
            if (covered.width() < 1 || covered.height() < 1)
                continue;
            // A text on a face of its own (a tip's text on the tip) over a face or a line
            // under that face: the tip's face hides what is under it there.
            if (!over.cover && under.cover && sitsOnOwnFace(controls, over, under, covered))
                continue;
            const bool whole = covered.width() >= underSeen.width() - Slack && covered.height() >= underSeen.height() - Slack;
            found.push_back({&over, &under, covered.toAlignedRect(), whole && !over.line});
        }
    }
    return found;
}

QString rectText(const QRectF &r)
{
    const QRect a = r.toAlignedRect();
    return QStringLiteral("(%1,%2 %3x%4)").arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height());
}

} // namespace TextControls
