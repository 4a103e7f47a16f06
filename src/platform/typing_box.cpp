// TypingBox: marking the typing boxes, and the keys they hold.
#include "platform/typing_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace TypingBox {

namespace {

constexpr const char *Property = "typingBox";

} // namespace

void mark(QWidget &box)
{
    box.setProperty(Property, true);
}

bool isTypingBox(const QObject *object)
{
    return object && object->property(Property).toBool();
}

bool holdsKey(const QObject *target, const QKeyEvent &key)
{
    return key.type() == QEvent::KeyPress && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
           && isTypingBox(target);
}

} // namespace TypingBox
