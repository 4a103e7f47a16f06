// TypedLineEdit: a one-line typing box whose every character passes its key-press handler
// first, as the exercises check each typed letter. Keys, pastes (the clipboard and the X11
// selection) and committed input-method text all arrive as characters typed one by one, so
// no letter bypasses the check; the handler may change a character or swallow it (0).
#pragma once

#include <QLineEdit>

#include <functional>

class TypedLineEdit : public QLineEdit
{
public:
    using KeyPress = std::function<void(int &ascii)>;
    using MouseUp = std::function<void(Qt::MouseButton)>;

    // With `escapeIsTyped` the Escape key reaches the handler as 27.
    TypedLineEdit(QWidget *parent, const QString &name, const QString &accessibleName, KeyPress keyPress,
                  MouseUp mouseUp, bool escapeIsTyped = false);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void typeText(const QString &text);

    KeyPress m_keyPress;
    MouseUp m_mouseUp;
    bool m_escapeIsTyped;
};
