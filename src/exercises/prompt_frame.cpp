// PromptFrame: the thin frame round a prompt panel of the exercises.
#include "exercises/prompt_frame.h"

#include "platform/event_hook.h"

#include <QFrame>
#include <QPointer>

namespace PromptFrame {

QFrame &attach(QWidget &prompt, int shapeIndex)
{
    const QString name = QStringLiteral("ModeShape(%1)").arg(shapeIndex);
    if (auto *made = prompt.findChild<QFrame *>(name, Qt::FindDirectChildrenOnly))
        return *made;
    auto *frame = new QFrame(&prompt);
    frame->setObjectName(name);
    frame->setStyleSheet(QStringLiteral("border: 1px solid #b35900; background: transparent;"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(prompt.rect());
    frame->lower();
    frame->show();
    // Every resize of the prompt, whoever makes it, takes the frame along.
    QPointer<QFrame> kept(frame);
    EventHook::on(prompt, QEvent::Resize, [kept, &prompt] {
        if (kept)
            kept->setGeometry(prompt.rect());
    });
    return *frame;
}

} // namespace PromptFrame
