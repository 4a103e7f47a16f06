// RepeatLoop: the navigation buttons of the study panels, the sentence panel's show-Chinese
// check box and its background tied to their procedures.
#include "playback/repeat_loop.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"

#include <QLabel>

namespace {

// Looks up study-panel buttons by name and ties the sentence panel's controls to RepeatLoop's
// click procedures. The accessors ask the panels again on each call, so no button pointer is kept
// here. wireButtons registers wireSentencePanel as the sentence panel's build callback. That
// method connects three buttons directly and sends the check box, its caption and the background
// through one mouse relay, which tells them apart by index.
QWidget *panelButton(Form1 &main, const char *name)
{
    return &main.lesson().panels().button(QString::fromLatin1(name));
}

} // namespace

QWidget *RepeatLoop::SenBackCommand() const { return panelButton(main, "SenBackCommand"); }
QWidget *RepeatLoop::WriteSenBackCommand() const { return panelButton(main, "WriteSenBackCommand"); }
QWidget *RepeatLoop::WordBackCommand() const { return panelButton(main, "WordBackCommand"); }
QWidget *RepeatLoop::WriteCommand1() const { return panelButton(main, "WriteCommand(1)"); }
QWidget *RepeatLoop::SenNextCommand() const { return panelButton(main, "SenNextCommand"); }
QWidget *RepeatLoop::WriteSenNextCommand() const { return panelButton(main, "WriteSenNextCommand"); }
QWidget *RepeatLoop::WordNextCommand() const { return panelButton(main, "WordNextCommand"); }
QWidget *RepeatLoop::WriteCommand2() const { return panelButton(main, "WriteCommand(2)"); }

void RepeatLoop::wireButtons()
{
    StudyPanels &panels = main.lesson().panels();
    // The callback captures this, so the RepeatLoop must still exist whenever the panel is built.
    panels.onBuild(StudyMode::SentenceStudy, [this] { wireSentencePanel(); });
}

void RepeatLoop::wireSentencePanel()
{
    StudyPanels &panels = main.lesson().panels();
    // The button is both sender and context, so a connection ends with its button.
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
    // Both handlers below test these indices: 0 and 1 toggle the check box, 2 is the background.
    // Renumber them only together.
    relay->watch(panels.SenChineseCheckImage(), 0);
    relay->watch(panels.SenShowChineseLabel(), 1);
    relay->watch(panel, 2, false);
    for (QLabel *label : {panels.SenChineseCheckImage(), panels.SenShowChineseLabel()})
        label->setCursor(Qt::PointingHandCursor);
    QObject::connect(relay, &MouseRelay::MouseUp, panel,
                     [this, panel](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                         // Qt sends the release to the widget that took the press, even after the
                         // pointer has left it. On a 400 by 300 panel, a release at (450, 20)
                         // therefore does nothing.
                         if (index == 2 && button == Qt::LeftButton && panel->rect().contains(pos) && !panel->childAt(pos))
                             SenModePicture_Click();
                     });
    QObject::connect(relay, &MouseRelay::Click, panel, [this](int index) {
        // Index 2 is ignored here because MouseUp above answers for the background.
        if (index < 2)
            SenChineseCheckImage_Click();
    });
}
