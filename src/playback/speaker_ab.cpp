// Playback: the speaker icons of the text-recall panel and the A-B repeat button.
#include "playback/playback.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

void Playback::makeABButton()
{
    QWidget *panel = m_main.lesson().panels().SenModePicture;
    ABReadCommand = new ImageButton(QStringLiteral("A-B"), panel);
    ABReadCommand->setObjectName(QStringLiteral("ABReadCommand"));
    ABReadCommand->setEnabled(false);
    // The free slot of the sentence panel's button row, between the steps and the recorder.
    const QRect place = PanelDesign::buttonSlot(3);
    StudyPanels &panels = m_main.lesson().panels();
    ABReadCommand->setGeometry(panels.px(place.x()), panels.px(place.y()), panels.px(place.width()),
                               panels.px(place.height()));
    // Any mouse button presses it.
    QObject::connect(ABReadCommand, &ImageButton::mouseDown, ABReadCommand, [this] { hms(); });
    QObject::connect(ABReadCommand, &ImageButton::mouseEnter, ABReadCommand, [this] { ABReadCommand_Event15(); });
}

void Playback::makeSenPlayButton()
{
    // The play button of the sentence panel, above the free slot of the button row.
    StudyPanels &panels = m_main.lesson().panels();
    SenPlayCommand = new ImageButton(QStringLiteral("朗读"), panels.SenModePicture);
    SenPlayCommand->setObjectName(QStringLiteral("SenPlayCommand"));
    SenPlayCommand->setCursor(Qt::PointingHandCursor);
    const QRect place = PanelDesign::senPlayPlace();
    SenPlayCommand->setGeometry(panels.px(place.x()), panels.px(place.y()), panels.px(place.width()),
                                panels.px(place.height()));
    QObject::connect(SenPlayCommand, &ImageButton::clicked, SenPlayCommand, [this] { SenPlayCommand_Click(); });
    QObject::connect(SenPlayCommand, &ImageButton::mouseDown, SenPlayCommand,
                     [this](Qt::MouseButton button) { SenPlayCommand_Event14(button); });
}

void Playback::resetAB()
{
    ABReadStep = 0;
    if (ABReadCommand)
        ABReadCommand->setCaption(QStringLiteral("A-B"));
    m_main.Picture7(39).hide();
}

void Playback::showABTip(const QString &tip)
{
    QWidget &box = m_main.Picture7(39);
    QLabel &label = m_main.Label1(84);
    if (label.parentWidget() != &box) {
        label.setParent(&box);
        label.move(m_main.tw(75 * m_main.DpiRatio), m_main.tw(45 * m_main.DpiRatio));
    }
    label.setText(tip);
    label.adjustSize();
    label.show();
    box.resize(label.width() + m_main.tw(150 * m_main.DpiRatio), label.height() + m_main.tw(90 * m_main.DpiRatio));
    if (ABReadCommand) {
        // Beside the button, in the main window.
        const QPoint at = ABReadCommand->mapTo(&m_main, QPoint(ABReadCommand->width(), 0));
        box.move(at.x() + m_main.tw(60 * m_main.DpiRatio), at.y());
    }
    box.show();
    box.raise();
}

void Playback::hms()
{
    ABReadStep += 1;
    if (!ABReadCommand)
        return;
    if (ABReadStep == 1) {
        ABReadCommand->setCaption(QStringLiteral("结束点"));
        VoiceGetPosition();
        m_main.S1 = NumberText::str(GetCurrentPosition);
        showABTip(QStringLiteral("点击选取朗读结束点"));
    } else if (ABReadStep == 2) {
        ABReadCommand->setCaption(QStringLiteral("A-B复读"));
        VoiceGetPosition();
        m_main.S2 = NumberText::str(GetCurrentPosition);
        showABTip(QStringLiteral("点击可进行A-B复读"));
    } else {
        // Later presses keep the end point of the second press and play the stretch.
        ABReadCommand->setCaption(QStringLiteral("A-B复读"));
        showABTip(QStringLiteral("点击“朗读”按钮恢复整句朗读"));
        CurrentReadCount = 0;
        VoiceSetPosition();
        VoicePlay();
        ReadTimer.setEnabled(true);
        CloseTimer();
    }
}

void Playback::ABReadCommand_Event15()
{
    if (ABReadStep != 0 || !ABReadCommand)
        return;
    ABReadCommand->setCaption(QStringLiteral("开始点"));
    showABTip(QStringLiteral("点击选取朗读开始点"));
}

void Playback::wireSpeakerIcons()
{
    // Every speaker icon of the text-recall list, those made now and those the lesson
    // loader makes later, reports its mouse events with its sentence number.
    m_hornRelay = new MouseRelay(m_main.lesson().panels().MainPicture);
    ControlArray<RowLabel> &horns = m_main.lesson().opener().rows().HornImage;
    const auto watch = [this](RowLabel &icon, int index) {
        icon.setAccessibleName(QStringLiteral("朗读"));
        icon.setCursor(Qt::PointingHandCursor);
        m_hornRelay->watch(&icon, index, false);
    };
    for (int i = 1; i <= horns.UBound(); ++i)
        if (RowLabel *icon = horns.at(i))
            watch(*icon, i);
    horns.setFactory([make = horns.factory(), watch](int index) {
        RowLabel *icon = make(index);
        if (index != 0)
            watch(*icon, index);
        return icon;
    });
    const auto icon = [this](int index) { return m_main.lesson().opener().rows().HornImage.at(index); };
    QObject::connect(m_hornRelay, &MouseRelay::MouseDown, m_hornRelay,
                     [this, icon](int index, Qt::MouseButton button) { HornImage_MouseDown(index, icon(index), button); });
    QObject::connect(m_hornRelay, &MouseRelay::MouseUp, m_hornRelay,
                     [this, icon](int index, Qt::MouseButton button) { HornImage_MouseUp(index, icon(index), button); });
    QObject::connect(m_hornRelay, &MouseRelay::DblClick, m_hornRelay, [this] { HornImage_DblClick(); });
}

const QString &Playback::clickSound(bool down)
{
    // Looked up once per program folder: a press must not walk the folders again.
    const QString root = ProgramFolder::root();
    if (m_clickSoundRoot != root || m_clickSounds[0].isEmpty()) {
        m_clickSoundRoot = root;
        m_clickSounds[0] = ProgramPath(u"\\SETTING\\Sound\\MouUp.wav").path();
        m_clickSounds[1] = ProgramPath(u"\\SETTING\\Sound\\MouDown.wav").path();
        ++ClickSoundLookups;
    }
    return m_clickSounds[down ? 1 : 0];
}

void Playback::HornImage_MouseDown(int, QWidget *icon, Qt::MouseButton)
{
    // The pressed look: 15 twips right (not scaled) and 15 × DpiRatio down.
    if (icon && m_hornPressed != icon) {
        icon->move(icon->x() + m_main.tw(15), icon->y() + m_main.tw(15 * m_main.DpiRatio));
        m_hornPressed = icon;
    }
    EffectSound::shared().play(clickSound(true));
}

void Playback::HornImage_DblClick()
{
    // The study count of the sentence, a moment after the double click.
    m_main.Timer25(47).setEnabled(true);
}

void Playback::HornImage_MouseUp(int index, QWidget *icon, Qt::MouseButton button)
{
    m_main.lesson().ViewMode = 1;
    m_main.words().SeeMode = 1;
    // Back from the pressed look; the release that ends a double click had no press of
    // its own, so that icon stays where it is.
    if (icon && m_hornPressed == icon) {
        icon->move(icon->x() - m_main.tw(15), icon->y() - m_main.tw(15 * m_main.DpiRatio));
        m_hornPressed = nullptr;
    }
    EffectSound::shared().play(clickSound(false));
    m_main.setSentence(index);
    m_main.lesson().ShowCurrentSentence();
    VoiceSetPosition();
    VoicePlay();
    if (!electronicVoiceCase())
        ReadTimer.setEnabled(true);
    CloseTimer();
    if (button == Qt::RightButton && !backupEngine())
        if (QMenu *menu = m_main.form2().RightMenu)
            menu->popup(QCursor::pos());
    m_main.form2().SetFoc();
}
