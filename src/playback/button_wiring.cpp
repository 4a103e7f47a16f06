// RepeatLoop: the navigation buttons of the study panels, the sentence panel's show-Chinese
// check box and its background tied to their procedures.
#include "playback/repeat_loop.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"

#include <QLabel>

void RepeatLoop::wireButtons()
{
    StudyPanels &panels = main.lesson().panels();
    SenBackCommand = &panels.button(QStringLiteral("SenBackCommand"));
    SenNextCommand = &panels.button(QStringLiteral("SenNextCommand"));
    WriteSenBackCommand = &panels.button(QStringLiteral("WriteSenBackCommand"));
    WriteSenNextCommand = &panels.button(QStringLiteral("WriteSenNextCommand"));
    WordBackCommand = &panels.button(QStringLiteral("WordBackCommand"));
    WordNextCommand = &panels.button(QStringLiteral("WordNextCommand"));
    WriteCommand1 = &panels.button(QStringLiteral("WriteCommand(1)"));
    WriteCommand2 = &panels.button(QStringLiteral("WriteCommand(2)"));

    const auto onClick = [](ImageButton &button, auto handler) {
        QObject::connect(&button, &ImageButton::clicked, &button, handler);
    };
    onClick(panels.button(QStringLiteral("SenBackCommand")), [this] { SenBackCommand_Click(); });
    onClick(panels.button(QStringLiteral("SenNextCommand")), [this] { SenNextCommand_Click(); });
    onClick(panels.button(QStringLiteral("SenBegainCommand")), [this] { SenBegainCommand_Click(); });

    // The sentence panel's show-Chinese check box and its caption, and the panel's own
    // background (a click that a control of the panel passed on is not the background's).
    QWidget *panel = panels.SenModePicture;
    auto *relay = new MouseRelay(panel);
    relay->watch(panels.SenChineseCheckImage, 0);
    relay->watch(panels.SenShowChineseLabel, 1);
    relay->watch(panel, 2, false);
    for (QLabel *label : {panels.SenChineseCheckImage, panels.SenShowChineseLabel})
        label->setCursor(Qt::PointingHandCursor);
    QObject::connect(relay, &MouseRelay::MouseUp, panel,
                     [this, panel](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                         if (index == 2 && button == Qt::LeftButton && panel->rect().contains(pos) && !panel->childAt(pos))
                             SenModePicture_Click();
                     });
    QObject::connect(relay, &MouseRelay::Click, panel, [this](int index) {
        if (index < 2)
            SenChineseCheckImage_Click();
    });
}
