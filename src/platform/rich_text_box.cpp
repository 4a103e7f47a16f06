// RichTextBox: a QTextEdit over our RTF reader and writer, with text positions that count
// a paragraph end as "\r\n".
#include "platform/rich_text_box.h"

#include "platform/file_io.h"
#include "platform/rtf_document.h"
#include "platform/rtf_reader.h"
#include "platform/text_codec.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

namespace {

// Characters a text document takes as the end of a paragraph besides "\r\n".
bool isParagraphBreak(QChar c)
{
    // U+2028, the line separator, is not in this set, so it stays inside its paragraph as an
    // ordinary character.
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0)
           || c == QChar(0xFDD1);
}

// The text as the box holds it: every paragraph end written as "\r\n".
QString normalizeBreaks(const QString &text)
{
    const qsizetype n = text.size();
    // This first pass looks for a break that is not already "\r\n". Text without one is returned
    // as it came, so a long text in the right form is not built a second time.
    qsizetype i = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            ++i;
            continue;
        }
        if (isParagraphBreak(c))
            break;
    }
    if (i == n)
        return text;
    QString out;
    out.reserve(n + 16);
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text[k];
        if (!isParagraphBreak(c)) {
            out.append(c);
            continue;
        }
        // A "\r\n" pair counts as one break, so "a\nb\r\nc" becomes "a\r\nb\r\nc". Without the
        // skip its "\n" would be taken as a second break and add an empty paragraph.
        if (c == u'\r' && k + 1 < n && text[k + 1] == u'\n')
            ++k;
        out.append(u"\r\n");
    }
    return out;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    // With tracking on, moves with no button held reach mouseMoveEvent too, and mouseMove is
    // emitted for them with an empty button set.
    viewport()->setMouseTracking(true);
    // Any other change of the document (typing, clear(), setHtml()) is newer than content
    // still waiting to be shown, which is then dropped.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // ensureDocument() fills the document itself, and that change arrives here as well.
        // Without the flag it would clear m_rtf while the RTF is still being turned into the
        // document.
        if (m_building)
            return;
        m_textValid = false;
        m_pending = false;
        m_rtf.clear();
    });
}

bool RichTextBox::loadFile(const QString &path)
{
    bool ok = false;
    QByteArray bytes = FileIo::readWhole(path, &ok);
    // Nothing has been touched yet, so after a failed read the box keeps its old content.
    if (!ok)
        return false;
    if (TextCodec::isRtf(bytes)) {
        m_text = normalizeBreaks(Rtf::toPlainText(bytes));
        m_rtf = std::move(bytes);
    } else {
        m_text = normalizeBreaks(TextCodec::decodePlain(bytes));
        m_rtf.clear();
    }
    // Both flags go up before contentReplaced(): ensureDocument() returns at once unless m_pending
    // is set, and text() must answer from m_text while the document still holds the old content.
    m_textValid = true;
    m_pending = true;
    contentReplaced();
    return true;
}

bool RichTextBox::saveFile(const QString &path, FileType type, QString *error)
{
    // A text file gets only the characters. The RTF branch below writes the loaded bytes back
    // unchanged while they wait, makes RTF in the box's font from waiting plain text, and
    // otherwise converts the document.
    if (type == FileType::Text)
        return FileIo::writePlainText(path, text(), error);
    QByteArray rtf;
    if (m_pending)
        rtf = m_rtf.isEmpty() ? Rtf::fromText(m_text, font()) : m_rtf; // as loaded, untouched
    else
        rtf = Rtf::fromDocument(*document());
    return FileIo::writeAtomic(path, rtf, error);
}

QString RichTextBox::text() const
{
    // Content that is still waiting has a valid m_text, so the outdated document is not read here.
    // After an edit the text is put together once and kept until the next change.
    if (m_textValid)
        return m_text;
    QString out;
    // characterCount() has one separator for each paragraph. The block count adds room for the
    // second character of "\r\n".
    out.reserve(document()->characterCount() + document()->blockCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            out.append(u"\r\n");
        out.append(block.text());
    }
    m_text = out;
    m_textValid = true;
    return m_text;
}

void RichTextBox::setText(const QString &text)
{
    m_text = normalizeBreaks(text);
    m_textValid = true;
    // Bytes left from an earlier load must go, since ensureDocument() and saveFile() prefer m_rtf
    // to m_text when it is not empty.
    m_rtf.clear();
    m_pending = true;
    contentReplaced();
}

// A shown box shows the new content at once; a hidden one waits until it is needed.
void RichTextBox::contentReplaced()
{
    if (isVisible())
        ensureDocument();
}

void RichTextBox::ensureDocument() const
{
    // Callers that need the document, its cursor or its layout come through here first. An edit
    // made before the waiting content is in would change the old document, and the contentsChanged
    // handler would then drop the new content.
    if (!m_pending)
        return;
    m_building = true;
    if (m_rtf.isEmpty()) {
        document()->setPlainText(m_text); // blocks joined by "\r\n" give m_text back exactly
    } else {
        Rtf::toDocument(m_rtf, *document());
        m_rtf.clear();
        // Positions are counted over the document's blocks, so text() has to be rebuilt from the
        // same blocks for the two to agree.
        m_textValid = false; // the document's own text from now on
    }
    m_building = false;
    // Cleared before the cursor is set: setTextCursor() can emit signals, and a handler that asks
    // for the selection comes back into this method, which must then return at once.
    m_pending = false;
    // A fresh caret at the start, without the formatting the old one would type with.
    const_cast<RichTextBox *>(this)->setTextCursor(QTextCursor(document()));
}

// Text positions count "\r\n" between paragraphs, the document one separator: the text
// position of block k's start is the block's document position + k.
int RichTextBox::toTextPosition(int documentPosition) const
{
    // With the paragraphs "ab" and "cd", "c" is at document position 3 in block 1, so its text
    // position is 4, its index in "ab\r\ncd". A position outside the blocks is counted as in the
    // last one.
    const QTextBlock block = document()->findBlock(documentPosition);
    return documentPosition + (block.isValid() ? block.blockNumber() : document()->blockCount() - 1);
}

int RichTextBox::toDocumentPosition(int textPosition) const
{
    const QTextDocument *doc = document();
    if (textPosition <= 0)
        return 0;
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) { // the last block whose text start is at or before the position
        // The middle is rounded up because low = mid has to make progress: with low 0 and high 1,
        // rounding down would give 0 again and the loop would not end.
        const int mid = (low + high + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= textPosition)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    // The limit is the paragraph's end, as length() includes the separator. In "ab\r\ncd",
    // position 3, between "\r" and "\n", gives document position 2, and position 99 gives 5, the
    // end of the text.
    const int offset = std::min(textPosition - (block.position() + low), block.length() - 1);
    return block.position() + offset;
}

int RichTextBox::selStart() const
{
    ensureDocument();
    return toTextPosition(textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    ensureDocument();
    // A new cursor has no selection, so setting the start drops the old one. A caller that wants a
    // range sets the start first and the length after it.
    QTextCursor cursor(document());
    cursor.setPosition(toDocumentPosition(start));
    setTextCursor(cursor);
}

int RichTextBox::selLength() const
{
    ensureDocument();
    const QTextCursor cursor = textCursor();
    // Both ends are converted before subtracting, so a paragraph end inside the selection counts
    // as two: "ab" and "cd" selected whole give 6, though the document positions differ by 5.
    return toTextPosition(cursor.selectionEnd()) - toTextPosition(cursor.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    ensureDocument();
    const QTextCursor current = textCursor();
    const int start = current.selectionStart();
    // The length is counted in text positions, and a negative one selects nothing. A length that
    // ends between "\r" and "\n" stops before the paragraph end: from 0 in "ab\r\ncd", 3 selects
    // just "ab".
    const int end = toDocumentPosition(toTextPosition(start) + std::max(length, 0));
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::selText() const
{
    ensureDocument();
    const QTextCursor cursor = textCursor();
    QString out;
    for (int p = cursor.selectionStart(); p < cursor.selectionEnd();) {
        const QTextBlock block = document()->findBlock(p);
        // The part taken from this paragraph ends before its separator or at the selection's end,
        // whichever comes first. In an empty paragraph it is empty, and the step over the
        // separator below moves the loop on.
        const int end = std::min(cursor.selectionEnd(), block.position() + block.length() - 1);
        out.append(block.text().mid(p - block.position(), end - p));
        p = end;
        if (p < cursor.selectionEnd()) { // the selection goes on past this paragraph's end
            out.append(u"\r\n");
            ++p;
        }
    }
    return out;
}

void RichTextBox::setSelText(const QString &text)
{
    ensureDocument();
    // Read before the insertion, which removes the selected characters and their format with them.
    // The new text takes the format of the first character it replaces.
    const QTextCharFormat format = formatAtSelectionStart();
    QTextCursor cursor = textCursor();
    cursor.insertText(normalizeBreaks(text), format);
    cursor.clearSelection();
    setTextCursor(cursor);
}

// The format of the selection's first character; with nothing selected, that of the
// character before the caret (what typing continues with).
QTextCharFormat RichTextBox::formatAtSelectionStart() const
{
    const QTextCursor current = textCursor();
    if (!current.hasSelection())
        return current.charFormat();
    // charFormat() describes the character before the cursor, hence the step of one: for a
    // selection from 5 to 8 the cursor stands at 6 and reads character 5.
    QTextCursor cursor(document());
    cursor.setPosition(current.selectionStart() + 1);
    return cursor.charFormat();
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat &format)
{
    ensureDocument();
    // A merge changes only the properties set in `format`, so making a selection bold leaves its
    // colours and sizes as they were. With nothing selected it applies to what is typed next.
    mergeCurrentCharFormat(format);
}

QColor RichTextBox::selColor() const
{
    ensureDocument();
    const QTextCharFormat format = formatAtSelectionStart();
    // Text without a colour of its own is reported in the palette's text colour, which is what the
    // box draws it with.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        return format.foreground().color();
    return palette().color(QPalette::Text);
}

void RichTextBox::setSelColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    mergeSelectionFormat(format);
}

bool RichTextBox::selBold() const
{
    ensureDocument();
    const QTextCharFormat format = formatAtSelectionStart();
    // Demi-bold counts as bold here, while setSelBold() writes only Bold or Normal. Turning bold
    // off therefore brings demi-bold text down to normal weight.
    if (format.hasProperty(QTextFormat::FontWeight))
        return format.fontWeight() >= QFont::DemiBold;
    return font().bold();
}

void RichTextBox::setSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

bool RichTextBox::selItalic() const
{
    ensureDocument();
    const QTextCharFormat format = formatAtSelectionStart();
    return format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : font().italic();
}

void RichTextBox::setSelItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeSelectionFormat(format);
}

bool RichTextBox::selUnderline() const
{
    ensureDocument();
    const QTextCharFormat format = formatAtSelectionStart();
    // Underlining can be stored under either property. When one is set its value decides, even if
    // it says no underline; the box's own font is asked only when both are absent.
    if (format.hasProperty(QTextFormat::FontUnderline) || format.hasProperty(QTextFormat::TextUnderlineStyle))
        return format.fontUnderline();
    return font().underline();
}

void RichTextBox::setSelUnderline(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    mergeSelectionFormat(format);
}

QString RichTextBox::selFontName() const
{
    ensureDocument();
    const QTextCharFormat format = formatAtSelectionStart();
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        // A format may list several families, with the later ones as substitutes; the first is
        // reported. An empty list falls back to the box's font.
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty())
            return families.first();
    }
    return font().family();
}

void RichTextBox::setSelFontName(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeSelectionFormat(format);
}

double RichTextBox::selFontSize() const
{
    ensureDocument();
    const QTextCharFormat format = formatAtSelectionStart();
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : font().pointSizeF();
}

void RichTextBox::setSelFontSize(double points)
{
    // Written as a negation so that NaN is refused too, along with zero and negative sizes.
    if (!(points > 0))
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectionFormat(format);
}

bool RichTextBox::selBullet() const
{
    ensureDocument();
    // Only the paragraph the caret is in is looked at, and a list of any style counts, a numbered
    // one too.
    return textCursor().block().textList() != nullptr;
}

void RichTextBox::setSelBullet(bool bullet)
{
    ensureDocument();
    const QTextCursor cursor = textCursor();
    // The paragraph holding the selection's end is included, even when the selection stops at its
    // very start. With nothing selected, first and last are the same and one paragraph is changed.
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        QTextList *list = block.textList();
        if (!bullet && list) {
            // Leaving a list, the paragraph takes over the list's indent, so the indent is set
            // back to 0 below. The format is read after the removal; one read before would still
            // name the list and put the paragraph back into it.
            list->remove(block);
            QTextCursor c(block);
            QTextBlockFormat format = c.blockFormat();
            format.setIndent(0);
            c.setBlockFormat(format);
        } else if (bullet && !list) {
            // A bulleted paragraph right after another joins its list.
            const QTextBlock previous = block.previous();
            if (previous.isValid() && previous.textList()
                && previous.textList()->format().style() == QTextListFormat::ListDisc) {
                previous.textList()->add(block);
            } else {
                // The first paragraph of a selection usually lands here, and those after it then
                // join its list above. A numbered list just before is not joined, and paragraphs
                // already in some list are left as they are.
                QTextListFormat format;
                format.setStyle(QTextListFormat::ListDisc);
                QTextCursor(block).createList(format);
            }
        }
        if (block == last)
            break;
    }
}

int RichTextBox::charFromPos(const QPoint &pos) const
{
    ensureDocument();
    // This cursor stands at the nearest gap between characters, which for a point on a character's
    // right half is the gap after it. It serves to find the paragraph; the line's own lookup below
    // finds the character under the point.
    const QTextCursor cursor = cursorForPosition(pos);
    const QTextBlock block = cursor.block();
    const QTextLayout *layout = block.layout();
    if (layout) {
        // The point goes from the viewport to the document by adding the scroll offsets, then to
        // the paragraph by subtracting its top left corner, because the lines' positions are
        // relative to their paragraph.
        const QPointF point = QPointF(pos) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value())
                              - document()->documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (point.y() >= line.y() && point.y() < line.y() + line.height()) {
                const int offset = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
                return toTextPosition(block.position() + offset);
            }
        }
    }
    // The point is on no line of the paragraph, below the last one for example, so the nearest
    // caret position is the answer.
    return toTextPosition(cursor.position());
}

void RichTextBox::hideCaret()
{
    // This lasts until the box loses the focus: focusOutEvent() sets the width back to 1.
    setCursorWidth(0);
}

void RichTextBox::showEvent(QShowEvent *event)
{
    // Content set while the box was hidden is put into the document here, before the box is
    // painted.
    ensureDocument();
    QTextEdit::showEvent(event);
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!isReadOnly() && (mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::ShiftModifier))) {
        // The rich-text box's own formatting keys.
        switch (event->key()) {
        // The state is read from the selection's first character and its opposite set on the whole
        // selection, so a mixed selection becomes uniform. Italic and underline work alike.
        case Qt::Key_B: setSelBold(!selBold()); return;
        case Qt::Key_I: setSelItalic(!selItalic()); return;
        case Qt::Key_U: setSelUnderline(!selUnderline()); return;
        default: break;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (mods & Qt::ShiftModifier)) {
        // Shift+Enter starts a paragraph as Enter does: a line break inside a paragraph
        // would not survive as one character in the saved text.
        QKeyEvent plain(event->type(), event->key(), mods & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&plain);
        // The sender looks at the original event, not at the copy, to see whether the key was
        // taken.
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    // Qt handles the press first, so a mouseDown handler finds the caret and selection as the
    // press left them.
    QTextEdit::mousePressEvent(event);
    event->accept(); // the box's own, whatever the button: the panel under it does not see it
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    event->accept();
    // A click needs a left press that began in this box and a release inside it. The release
    // arrives even when the pointer has left the box, hence the check of the place. It is worked
    // out before m_leftPressed is cleared below.
    const bool click = event->button() == Qt::LeftButton && m_leftPressed
                       && viewport()->rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    Q_EMIT mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (click)
        Q_EMIT clicked();
}

void RichTextBox::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    Q_EMIT mouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    Q_EMIT gotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    setCursorWidth(1);
    // An opened menu or a switch to another window takes the focus only for a while, so lostFocus
    // is held back. gotFocus is still emitted on the return, so the two signals do not come in
    // strict pairs.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT lostFocus();
}
