// PanelMouse: the IconImage icons of the panels: small commands, the points and level
// tips, and the header piece that drags the window.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/word_order_dictation.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/event_hook.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/volume_dialog.h"
#include "scores/scores.h"
#include "scores/study_rules.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace {

// The icons that act on the mouse; the others are pictures only.
constexpr int ActiveIcons[] = {2,  13, 17, 18, 20, 23, 25, 26, 28, 32, 33, 34, 35, 36, 39, 40, 41, 42, 43, 44,
                               45, 46, 47, 48, 49, 50, 51, 52, 53, 55, 56, 60, 64, 66, 67};
// Each index here is also in ActiveIcons, which it must be for wireIcons to reach it. The icons
// watched without a hand are 20, 34, 36, 39 to 53, 55 and 60.
constexpr int HandIcons[] = {2, 13, 17, 18, 23, 25, 26, 28, 32, 33, 35, 56, 64, 66, 67};

} // namespace

// Icons are registered to be watched once they are made, and they all report through the one relay
// IconImageEvents with their index. Call it once: a second call would connect the handlers again,
// and a press would then shift an icon by two pixels.
void PanelMouse::wireIcons()
{
    StudyPanels &panels = main.lesson().panels();
    for (int index : ActiveIcons) {
        // The header piece is the tab row's end piece: it is watched where the row makes it.
        if (index == 20)
            continue;
        // An icon a panel's design names is that panel's own control; the others are the
        // lesson opener's icons, wherever their panels put them.
        const QString name = QStringLiteral("IconImage(%1)").arg(index);
        // The lambdas run when the panel or icon is made, after this loop has ended, so name and
        // index are captured by value.
        if (const StudyMode mode = StudyPanels::panelOf(name); mode != StudyMode::None)
            panels.onBuild(mode, [this, &panels, mode, name, index] {
                if (auto *icon = qobject_cast<QLabel *>(panels.control(mode, name)))
                    watchIcon(*icon, index);
            });
        else
            panels.whenIconMade(index, [this, index](QLabel &icon) { watchIcon(icon, index); });
    }
    QObject::connect(&IconImageEvents, &MouseRelay::DblClick, &IconImageEvents, [this](int i) { IconImage_DblClick(i); });
    QObject::connect(&IconImageEvents, &MouseRelay::MouseDown, &IconImageEvents,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { IconImage_MouseDown(i, b, s, p); });
    QObject::connect(&IconImageEvents, &MouseRelay::MouseMove, &IconImageEvents,
                     [this](int i, Qt::MouseButtons b, Qt::KeyboardModifiers s, QPoint p) { IconImage_MouseMove(i, b, s, p); });
    QObject::connect(&IconImageEvents, &MouseRelay::MouseUp, &IconImageEvents,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) { IconImage_MouseUp(i, b, s, p); });
}

void PanelMouse::watchIcon(QLabel &icon, int index)
{
    // Keeps the icon's mouse events from passing on to its parent widget, which would otherwise
    // get those the icon leaves unaccepted.
    icon.setAttribute(Qt::WA_NoMousePropagation);
    IconImageEvents.watch(&icon, index);
    if (std::find(std::begin(HandIcons), std::end(HandIcons), index) != std::end(HandIcons))
        icon.setCursor(Qt::PointingHandCursor);
}

// Looks an icon up by the same three routes that wireIcons uses, so the two have to change
// together. The result can be null on the panel route, where the control may be no QLabel, so
// callers check it.
QLabel *PanelMouse::iconImage(int index)
{
    if (index == 20)
        return main.form2().modeSwitch().tabs().IconImage20;
    const QString name = QStringLiteral("IconImage(%1)").arg(index);
    if (const StudyMode mode = StudyPanels::panelOf(name); mode != StudyMode::None)
        return qobject_cast<QLabel *>(main.lesson().panels().control(mode, name));
    return &main.lesson().opener().IconImage(index);
}

QString PanelMouse::pointsThreshold(int index)
{
    if (index < 39 || index > 53)
        return QString();
    // 39 to 43 the daily average, 44 to 48 today, 49 to 53 the total.
    using StudyRules::StarRow;
    // The highest block is tested first, so each test needs only a lower bound. The blocks are
    // five long and start at 39, which lets the remainder give the star: 46 is in today's row and
    // (46 - 39) % 5 + 1 = 3.
    const StarRow row = index >= 49 ? StarRow::Total : index >= 44 ? StarRow::Today : StarRow::DailyAverage;
    return StudyRules::starTip(row, (index - 39) % 5 + 1);
}

void PanelMouse::IconImage_DblClick(int Index)
{
    if (Index != 20)
        return;
    WindowChrome &chrome = main.chrome();
    // isHidden tells whether the button itself was hidden, whatever its parents show. A missing or
    // hidden MaxCommand leads to NormalCommand_Click, so the double click toggles between the two.
    if (chrome.MaxCommand && !chrome.MaxCommand->isHidden())
        chrome.MaxCommand_Click();
    else
        chrome.NormalCommand_Click();
}

void PanelMouse::IconImage_MouseDown(int Index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    Form1 &m = main;
    // Looked up before the switch, so without its icon an index does nothing at all, even where
    // the case does not use the picture.
    QLabel *icon = iconImage(Index);
    if (!icon)
        return;
    switch (Index) {
    case 17:
        popup(m.form2().MiniSet);
        break;
    case 18:
        // The media-player window is passed when there is one, else the main window.
        Form17::open(m, m.video().VideoForm ? m.video().VideoForm : &m);
        break;
    case 20:
        dragStart(pos);
        break;
    case 25:
        m.scores().showForm23();
        break;
    case 33:
        // The press only changes the picture; the word is read on release, where the picture
        // changes back.
        icon->setPixmap(QPixmap(ProgramFolder::path(u"\\Bitmap\\Read_1.gif")));
        break;
    case 35:
        m.scores().ShowResults();
        // The one-pixel shift makes the icon look pressed. IconImage_MouseUp takes it back, so an
        // index that shifts here needs its case there too, or the icon would creep with each
        // click.
        icon->move(icon->x() + 1, icon->y() + 1);
        break;
    case 34:
    case 36:
        icon->move(icon->x() + 1, icon->y() + 1);
        break;
    case 55:
    case 56:
        // 55 and 56 answer alike, though only 56 has the hand cursor.
        message(QStringLiteral("该句已拼写完成"));
        break;
    case 64:
    case 66:
    case 67:
        m.words().skl();
        break;
    default:
        break;
    }
}

void PanelMouse::IconImage_MouseMove(int Index, Qt::MouseButtons Button, Qt::KeyboardModifiers, QPoint pos)
{
    // The star and level tips are brought up from here, on a move over the icon; 67 shares the
    // press action of 64 and 66 but has no tip.
    if (Index >= 39 && Index <= 53)
        pointsTip(Index);
    if (Index == 64 || Index == 66 || Index == 60)
        levelTip(Index);
    if (Index == 20) {
        // Button holds the set of buttons held down, and the comparison is exact: with the right
        // button held as well, the window is not dragged.
        if (Button == Qt::LeftButton)
            iconWindowDrag(Button, pos);
        main.setCursor(Qt::ArrowCursor);
    }
}

void PanelMouse::IconImage_MouseUp(int Index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    Form1 &m = main;
    Exercises &ex = m.exercises();
    QLabel *icon = iconImage(Index);
    if (!icon)
        return;
    switch (Index) {
    case 2:
        m.playback().VoicePause();
        m.form2().links().WordHelp();
        break;
    case 13:
        // Text and count are cleared before SetBackNo and hideCard run, so both work on the
        // emptied state.
        ex.BackText.clear();
        ex.BackFillCount = 0;
        m.Picture7(24).hide();
        ex.SetBackNo();
        hideCard();
        break;
    case 23:
        // The input box may not exist; the counts and Picture7(37) are reset all the same.
        if (QLineEdit *box = m.lesson().panels().WriteWordText())
            box->clear();
        ex.WriteFillCount = 0;
        ex.WriteMatchCount = 0;
        m.Picture7(37).hide();
        break;
    case 26:
        m.scores().ShowResults();
        break;
    case 28:
        message(QStringLiteral("当前句为重点句"));
        break;
    case 32:
        m.words().Text1_3.clear();
        m.words().SpellHintCount = 0;
        break;
    case 33:
        icon->setPixmap(QPixmap(ProgramFolder::path(u"\\Bitmap\\Read_0.gif")));
        // Playback is paused before the word is read, so that the two do not sound together.
        m.playback().VoicePause();
        m.words().ReadWord();
        break;
    case 34:
    case 35:
    case 36:
        // Undoes the shift of the press: an icon at x 20 stood at 21 while held and returns to 20.
        icon->move(icon->x() - 1, icon->y() - 1);
        break;
    default:
        break;
    }
}

void PanelMouse::pointsTip(int index)
{
    Form1 &m = main;
    QLabel *star = iconImage(index);
    // The tip is placed in the star's grandparent, so a star without a frame, or a frame without a
    // parent, gets no tip.
    QWidget *frame = star ? star->parentWidget() : nullptr;
    QWidget *panel = frame ? frame->parentWidget() : nullptr;
    if (!panel)
        return;
    QWidget &tip = m.Picture7(21);
    // Once the tip stands in this panel, further moves skip the block and do not add the hook
    // again. Tracking is needed because Qt otherwise sends a widget move events only while a
    // button is held.
    if (tip.parentWidget() != panel) {
        // The pointer over the frame itself, off the stars, takes the tip away.
        frame->setMouseTracking(true);
        EventHook::on(*frame, QEvent::MouseMove, [&tip] { tip.hide(); });
    }
    // A star's position counts from its frame, so the frame's own offset is added to reach panel
    // coordinates: a frame at 100 and a star at 30 give 130 before the scaled margin.
    const double r = m.DpiRatio;
    // The stars stand in the frame Frame1(2), the tip in the panel around it.
    showTip(tip, m.Label1(225), *panel, pointsThreshold(index),
            {frame->x() + star->x() + m.tw(150 * r), frame->y() + star->y() + star->height() + m.tw(30 * r)},
            m.tw(138 * r));
}

void PanelMouse::levelTip(int icon)
{
    Form1 &m = main;
    const QString level = m.words().Label7_0;
    const int gap = m.tw(30 * m.DpiRatio);
    if (icon == 60) {
        // The tip stands on the word card, under its level name.
        if (!m.words().cardLoaded())
            return;
        WordPictureForm &card = m.words().wordCard();
        QWidget &tip = card.Picture7(58);
        QLabel &label = card.Label1(254);
        tip.show();
        tip.raise();
        // Only the height is set here; the left edge has to wait until fitTip has fitted the tip
        // to its text.
        tip.move(tip.x(), card.Label10->y() + card.Label10->height() + gap);
        label.setText(level);
        label.setAccessibleName(level);
        label.adjustSize();
        card.fitTip(tip, label);
        // Tests the tip where it now stands, not where the level name is. On a card 300 wide, a
        // tip 80 wide at 230 is moved to 220. On the next move 220 + 80 equals 300 and it stays,
        // which is why the comparison includes equality; otherwise it would jump between two
        // places.
        if (tip.x() + tip.width() >= card.width())
            tip.move(card.width() - tip.width(), tip.y());
        else
            tip.move(card.Label10->x(), tip.y());
        return;
    }
    QLabel *strip = iconImage(icon);
    if (!strip || !strip->parentWidget())
        return;
    QWidget &panel = *strip->parentWidget();
    // The tip of 64 hangs below the strip's lower edge and puts Picture7(68) away; that of 66
    // stands at a fixed distance from the strip's top, whatever its height.
    if (icon == 64) {
        showTip(m.Picture7(60), m.Label1(265), panel, level, {strip->x(), strip->y() + strip->height() + gap});
        m.Picture7(68).hide();
    } else if (icon == 66) {
        showTip(m.Picture7(69), m.Label1(278), panel, level, {strip->x(), strip->y() + m.tw(220 * m.DpiRatio)});
    }
}

void PanelMouse::iconWindowDrag(Qt::MouseButtons, QPoint pos)
{
    Form1 &m = main;
    WindowChrome &chrome = m.chrome();
    StudyPanels &panels = m.lesson().panels();
    const double r = m.DpiRatio;
    const StudyMode mode = m.mode();
    if (chrome.WindowsMode == QLatin1String("0")) {
        // The position counts from the icon, which travels with the window. Grabbed at 10 with the
        // pointer now at 14, the window moves by 4 and the pointer is over 10 again, so DragX and
        // DragY stay valid through the whole drag.
        m.move(m.x() + pos.x() - int(chrome.DragX), m.y() + pos.y() - int(chrome.DragY));
        m.fulltext().SetNumForm();
        // The word-level tip stays at the dictation input box, placed as the box places it.
        if (mode == StudyMode::WordOrderDictation && m.words().Form26 && panels.WriteWordText())
            m.exercises().wordOrder().placeLevelTip();
        if (mode == StudyMode::FreeSentenceSpelling)
            m.exercises().SetBackXY();
        // Comes after the move, so the place stored is the new one.
        chrome.storePlace();
    }
    // The media-player window follows in every window state, unless the backup engine
    // plays (the subtitle strip and the video hints stay as they are).
    QWidget *player = m.video().VideoForm;
    if (m.playback().backupEngine() || !player)
        return;
    // The player is a window of its own and is placed from the main window's position, which was
    // updated above. The mini window hides it, video mode sets it by the video picture, and other
    // modes use a fixed offset.
    if (mode == StudyMode::MiniWindow)
        player->hide();
    else if (mode == StudyMode::VideoPlay)
        player->move(m.x() + panels.VideoModePicture->x() + m.tw(75 * r), m.y() + m.tw(2030 * r));
    else
        player->move(m.x() + m.tw(105 * r), m.y() + m.tw(1670 * r));
}
