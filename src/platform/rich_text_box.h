// RichTextBox: the rich-text box, a text edit that loads and saves its text as RTF or as
// plain text, with the selection properties the windows set.
//
// Text positions are character indices (from 0) into text(), where every paragraph ends
// with "\r\n" except the last one; the selection properties count the same way.
//
// A box that is not shown keeps loaded or assigned text as text and builds its document
// only when something needs the document (showing the box, the selection properties),
// so loading a file into a hidden box just to take its text does no layout work. Read
// the content through text(), not through toPlainText() or document().
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QTextEdit>

class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    // How saveFile writes: an RTF document, or plain text in code page 936.
    enum class FileType { Rtf = 0, Text = 1 };

    explicit RichTextBox(QWidget *parent = nullptr);

    // Replaces the content by the file's: an RTF document with its formatting, any other
    // file as plain text (code page 936, or UTF-8 after a byte-order mark). A file that
    // cannot be read leaves the content as it was and gives false.
    bool loadFile(const QString &path);

    // Replaces the file atomically with the content; a failed write leaves the old file
    // whole and gives false with the reason in *error.
    bool saveFile(const QString &path, FileType type = FileType::Rtf, QString *error = nullptr);

    // The text, paragraphs ended by "\r\n" (the last one by nothing).
    QString text() const;
    // Replaces the whole text; the formatting goes with it (the box's own font and colour).
    // "\r\n", a lone "\r" or "\n" each end a paragraph. The caret goes to the start.
    void setText(const QString &text);

    // The selection: its start, its length and its text. Setting the start puts the caret
    // there with nothing selected; setting the length selects from the start on. Both are
    // clamped to the text.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    // Replaces the selected text, in the formatting of its first character; the caret
    // ends after the new text with nothing selected.
    void setSelText(const QString &text);

    // Formatting of the selection (or, with nothing selected, of what is typed next). The
    // getters give the formatting of the selection's first character.
    QColor selColor() const;
    void setSelColor(const QColor &color);
    bool selBold() const;
    void setSelBold(bool bold);
    bool selItalic() const;
    void setSelItalic(bool italic);
    bool selUnderline() const;
    void setSelUnderline(bool underline);
    QString selFontName() const;
    void setSelFontName(const QString &family);
    double selFontSize() const;
    void setSelFontSize(double points);
    // Whether the paragraph of the selection start is bulleted; the setter acts on every
    // paragraph the selection touches.
    bool selBullet() const;
    void setSelBullet(bool bullet);

    // The position in text() of the character under a point of the viewport (the
    // coordinates of the mouse signals).
    int charFromPos(const QPoint &pos) const;

    // Hides the caret until the box loses the focus.
    void hideCaret();

Q_SIGNALS:
    // Mouse events over the text area, positions in viewport coordinates.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A left-button press and release on the box, after the caret has moved to the click.
    void clicked();
    void gotFocus();
    // The focus went to another control (not to a popup menu or another window).
    void lostFocus();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ensureDocument() const;
    void contentReplaced();
    int toDocumentPosition(int textPosition) const;
    int toTextPosition(int documentPosition) const;
    QTextCharFormat formatAtSelectionStart() const;
    void mergeSelectionFormat(const QTextCharFormat &format);

    // While m_pending is set the document does not hold the content yet: m_rtf holds the
    // RTF document to show, or, when empty, m_text is the plain text.
    mutable bool m_pending = false;
    mutable QByteArray m_rtf;
    mutable QString m_text;          // the content's text() ...
    mutable bool m_textValid = true; // ... while this is set
    mutable bool m_building = false; // the document is being filled from the content
    bool m_leftPressed = false;
};
