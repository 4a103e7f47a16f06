// TypedLineEdit: the typing box of the exercises.
#include "platform/typed_line_edit.h"

#include "platform/typing_box.h"
#include "platform/virtual_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

TypedLineEdit::TypedLineEdit(QWidget *parent, const QString &name, const QString &accessibleName,
                             KeyPress keyPress, MouseUp mouseUp, bool escapeIsTyped)
    : QLineEdit(parent)
    , m_keyPress(std::move(keyPress))
    , m_mouseUp(std::move(mouseUp))
    , m_escapeIsTyped(escapeIsTyped)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    // Text dropped into the box would be inserted by QLineEdit itself, without passing m_keyPress.
    setDragEnabled(false);
    setAcceptDrops(false);
    TypingBox::mark(*this);
}

void TypedLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Tested before the key is turned into a code, since QLineEdit's own paste would insert the
    // whole text unchecked.
    if (event == QKeySequence::Paste) {
        typeText(QApplication::clipboard()->text());
        return;
    }
    int ascii = m_escapeIsTyped && event->key() == Qt::Key_Escape
                    ? 27
                    : VirtualKeys::keyAscii(event->key(), event->modifiers(), event->text());
    if (ascii == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler gets `ascii` by reference, so the code before the call is kept to tell a changed
    // character from an unchanged one: 'a' turned into 'A' is inserted here as 65, while an
    // unchanged 'a' goes on to QLineEdit with its event.
    const int typed = ascii;
    m_keyPress(ascii);
    // Enter and Escape have no action of their own in the box.
    if (ascii == 0 || ascii == '\r' || ascii == 27)
        return;
    // A character the handler changed goes in as changed.
    if (ascii != typed && ascii >= ' ') {
        insert(QString(QChar(char16_t(ascii))));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TypedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The pre-edit part stays with the box; the committed part is typed.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    // This event carries no commit string, so the base class only updates the composition; passing
    // the original on would insert the committed text a second time, past the handler.
    QLineEdit::inputMethodEvent(&preedit);
    typeText(commit);
}

void TypedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // Returns before the base class, which would paste the selection itself; m_mouseUp is not
    // called for this button.
    if (event->button() == Qt::MiddleButton) {
        typeText(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (m_mouseUp)
        m_mouseUp(event->button());
}

void TypedLineEdit::typeText(const QString &text)
{
    // `c` is a copy, so the text stays as it was. Tabs and line breaks become blanks and other
    // unprintable characters are dropped: "a\tb" reaches the handler as 97, 32, 98.
    for (QChar c : text) {
        if (c.isSpace())
            c = u' ';
        else if (!c.isPrint())
            continue;
        int ascii = c.unicode();
        m_keyPress(ascii);
        if (ascii != 0)
            insert(QString(QChar(char16_t(ascii))));
    }
}
