// PanelMouse: the mouse on the background of the word-browse panel VoiceModePicture, and
// the hint of its "下一课" button.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_focus.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

void PanelMouse::wireVoiceMode()
{
    main.lesson().panels().onBuild(StudyMode::WordBrowse, [this] { wireVoiceModePanel(); });
}

void PanelMouse::wireVoiceModePanel()
{
    StudyPanels &p = main.lesson().panels();
    QWidget *panel = p.VoiceModePicture;
    auto *relay = new MouseRelay(panel);
    relay->watch(panel, 0);
    // Presses on the panel's own controls are theirs; only the background counts here.
    const auto background = [panel](QPoint pos) { return panel->childAt(pos) == nullptr; };
    QObject::connect(relay, &MouseRelay::MouseDown, relay,
                     [this, background](int, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                         if (background(pos))
                             VoiceModePicture_MouseDown(b);
                     });
    QObject::connect(relay, &MouseRelay::MouseMove, relay,
                     [this, background](int, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                         if (background(pos))
                             VoiceModePicture_MouseMove();
                     });
    QObject::connect(relay, &MouseRelay::MouseUp, relay,
                     [this, background](int, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                         if (background(pos))
                             VoiceModePicture_MouseUp(b);
                     });
    // "下一课": its hover shows how to get back to the first word for a moment.
    ImageButton &nextLesson = p.button(QStringLiteral("VoiceModeCommand(0)"));
    QObject::connect(&nextLesson, &ImageButton::mouseEnter, &nextLesson, [this] {
        main.Picture7(17).show();
        main.Picture7(17).raise();
        main.Timer25(7).setEnabled(true);
    });
}

void PanelMouse::VoiceModePicture_MouseDown(Qt::MouseButton Button)
{
    Form1 &m = main;
    Words &words = m.words();
    if (Button == Qt::LeftButton) {
        m.playback().VoicePause();
        // The next word comes once the current one was answered (meaning choice) or its
        // meaning was uncovered ("点出词义"); plain browsing steps nowhere.
        const bool answered = words.SelectModePictureVisible && m.Picture7(63).isHidden()
            && m.Label1(329).text() != QStringLiteral("（未测试）");
        const bool uncovered = !words.SelectModePictureVisible && m.form2().WordLate(1).isChecked()
            && m.Label1(144).text() == words.WordChineseText;
        if (answered || uncovered)
            wordAdvance();
    } else if (Button == Qt::RightButton) {
        m.Picture7(63).hide();
        popup(m.form2().RecordSet);
    }
    hideCard();
    setFoc();
    WordCardHold() = false;
}

void PanelMouse::VoiceModePicture_MouseMove()
{
    // A word held on another panel or on the card is let go here: the word reads again.
    WordReadMuted() = false;
    tipRelease();
    main.Picture7(60).hide();
    if (!WordCardHold()) {
        cardHideArm();
        setFoc();
    }
    main.Picture7(68).hide();
    main.Picture7(74).hide();
    // The meaning options lose the pointer's highlight.
    main.exercises().meaningChoice().SelectModePicture_MouseMove();
}

void PanelMouse::VoiceModePicture_MouseUp(Qt::MouseButton Button)
{
    WordReadMuted() = false;
    if (Button == Qt::LeftButton)
        main.form2().focus().GoAll();
}
