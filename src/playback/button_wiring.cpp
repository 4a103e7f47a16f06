// RepeatLoop: the navigation buttons of the study panels tied to their procedures.
#include "playback/repeat_loop.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"

void RepeatLoop::wireButtons()
{
    StudyPanels &panels = main.lesson().panels();
    SenBackCommand = panels.button(QStringLiteral("SenBackCommand"));
    SenNextCommand = panels.button(QStringLiteral("SenNextCommand"));
    WriteSenBackCommand = panels.button(QStringLiteral("WriteSenBackCommand"));
    WriteSenNextCommand = panels.button(QStringLiteral("WriteSenNextCommand"));
    WordBackCommand = panels.button(QStringLiteral("WordBackCommand"));
    WordNextCommand = panels.button(QStringLiteral("WordNextCommand"));
    WriteCommand1 = panels.button(QStringLiteral("WriteCommand(1)"));
    WriteCommand2 = panels.button(QStringLiteral("WriteCommand(2)"));

    const auto onClick = [](ImageButton *button, auto handler) {
        if (button)
            QObject::connect(button, &ImageButton::clicked, button, handler);
    };
    onClick(panels.button(QStringLiteral("SenBackCommand")), [this] { SenBackCommand_Click(); });
    onClick(panels.button(QStringLiteral("SenNextCommand")), [this] { SenNextCommand_Click(); });
    onClick(panels.button(QStringLiteral("SenBegainCommand")), [this] { SenBegainCommand_Click(); });
}
