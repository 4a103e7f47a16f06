// FreeSpelling: the word slots: hover, clicks and the arrow keys that choose a slot, the
// slot marker and the word-level tip over the chosen slot.
#include "exercises/free_spelling.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/tip_place.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QMouseEvent>

namespace {

constexpr const char *SlotProperty = "freeSpellingSlot"; // the slot number of a watched label

void showTip(Form1 &main, bool shown)
{
    main.exercises().Form26Shown = shown;
    if (QWidget *tip = main.words().Form26)
        tip->setVisible(shown);
}

} // namespace

// --- Mouse events of the slots and the panel ----------------------------------------------

void FreeSpelling::watchSlots()
{
    // The slot labels are made as sentences need them; each is watched once.
    ControlArray<QLabel> &slots = main.lesson().panels().BackLabel;
    for (int k = m_watchedSlots + 1; k <= slotCount(); ++k) {
        QLabel &slot = slots(k);
        slot.setProperty(SlotProperty, k);
        slot.installEventFilter(this);
        slot.setAttribute(Qt::WA_Hover);
        m_watchedSlots = k;
    }
}

bool FreeSpelling::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove
        && type != QEvent::HoverMove)
        return false;
    StudyPanels &panels = main.lesson().panels();
    const auto *mouse = type == QEvent::HoverMove ? nullptr : static_cast<QMouseEvent *>(event);
    if (watched == panels.BackModePicture) {
        if (type == QEvent::MouseButtonPress)
            BackModePicture_MouseDown(mouse->button());
        else if (type == QEvent::MouseMove)
            BackModePicture_MouseMove();
        else if (type == QEvent::MouseButtonRelease)
            BackModePicture_MouseUp(mouse->button());
        return false;
    }
    const int k = watched->property(SlotProperty).toInt();
    if (k < 1 || panels.BackLabel.at(k) != watched)
        return false;
    if (type == QEvent::HoverMove || type == QEvent::MouseMove) {
        BackLabel_MouseMove(k);
        return false;
    }
    if (type == QEvent::MouseButtonRelease)
        BackLabel_MouseUp(k, mouse->button());
    // A slot's press and release are its own: the panel behind does not see them.
    return true;
}

void FreeSpelling::BackLabel_MouseMove(int k)
{
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    if (!main.chrome().mouse().WordCardHold() && k != LastHoverIndex && isWordSlot(k))
        main.Timer25(26).setEnabled(true);
    LastHoverIndex = k;
}

void FreeSpelling::BackLabel_MouseUp(int k, Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    main.Timer25(26).setEnabled(false);
    main.chrome().mouse().WordCardHold() = false;
    QLabel *slot = main.lesson().panels().BackLabel.at(k);
    if (!slot)
        return;

    if (button == Qt::RightButton) {
        if (isWordSlot(k)) {
            // With Ctrl held the word's new-word mark is toggled first.
            Words &words = main.words();
            words.setCurrentWord(k);
            words.SetSenKeyWord();
            mask(k);
            main.words().WordCardShown = false;
            ex.WordCueVisible = false;
            main.Picture7(2).hide();
        }
        return;
    }
    if (button != Qt::LeftButton)
        return;

    main.words().WordCardShown = false;
    if (isMasked(k)) {
        ex.FinishPromptMode = 7;
        main.form2().keys().CueFromKey = 0;
        ClickedBackIndex = k;
        BackIndexChosen = true;
        BackCaption();
        ex.BackWordIndex = k;
        placeMarker(k, 15, false);
        SetBackXY();
        showMarker();
        SetBackLevel();
        BackText().clear();
        ex.BackFillCount = 0;
        if (main.Picture7(2).isHidden()) {
            main.playback().deferred().CueWordIndex = k;
            if (ex.WordCueVisible && k == LastClickIndex) {
                ex.SetBackLabel();
            } else {
                const QWidget *panel = main.lesson().panels().BackModePicture;
                openHintBox((panel ? panel->x() : 0) + slot->x(), slot->y() + slot->height() + tw(1760));
            }
        }
        LastClickIndex = k;
        return;
    }
    // A revealed word is looked up and spoken.
    // A revealed word acts as a word of the sentence row (with Ctrl the sentence's key
    // mark, with Shift the notebook) and is looked up and spoken.
    main.playback().deferred().SenCurrentWord = k;
    if (isWordSlot(k))
        main.fulltext().mouse().WordAction(k, false);
}

// --- The arrow keys ------------------------------------------------------------------------

void FreeSpelling::arrowStart()
{
    // The hint box starts afresh and hidden; the slot is the learner's choice now.
    Exercises &ex = main.exercises();
    openHintBox(ex.WordCueLeft, ex.WordCueTop);
    ex.WordCueVisible = false;
    BackIndexChosen = true;
    BackCaption();
    BackText().clear();
    ex.BackFillCount = 0;
}

void FreeSpelling::arrowEnd(int k)
{
    if (k != 0) {
        main.exercises().BackWordIndex = k;
        placeMarker(k, 15, true);
        SetBackXY();
    }
    showMarker();
    SetBackLevel();
}

int FreeSpelling::firstMasked(int from, int to) const
{
    const int step = from <= to ? 1 : -1;
    for (int k = from; k >= 1 && k <= slotCount() && k != to + step; k += step)
        if (isMasked(k))
            return k;
    return 0;
}

void FreeSpelling::OrderPointBack()
{
    const int current = main.exercises().BackWordIndex;
    arrowStart();
    int k = 0;
    if (!main.Picture7(24).isHidden()) {
        if (current <= 1)
            return;
        k = firstMasked(std::min(current - 1, slotCount()), 1);
        if (k == 0)
            k = firstMasked(1, slotCount());
        if (k == 0)
            return; // nothing is masked: the choice stays
    }
    arrowEnd(k);
}

void FreeSpelling::OrderPointNext()
{
    const int current = main.exercises().BackWordIndex;
    arrowStart();
    int k = 0;
    if (!main.Picture7(24).isHidden()) {
        // From the slot before the last one the choice stays.
        if (current >= slotCount() - 1)
            return;
        k = firstMasked(current + 1, slotCount());
        if (k == 0)
            k = firstMasked(slotCount(), 1);
        if (k == 0)
            return;
    }
    arrowEnd(k);
}

// --- The word-level tip --------------------------------------------------------------------

void FreeSpelling::SetBackXY()
{
    if (main.mode() != StudyMode::FreeSentenceSpelling)
        return;
    QWidget *tip = main.words().Form26;
    StudyPanels &panels = main.lesson().panels();
    const QLabel *slot = panels.BackLabel.at(main.exercises().BackWordIndex);
    if (!tip || !slot || !panels.SenModePicture)
        return;
    // Centred above the slot, clear of the panel's top line, whose labels stand over the
    // first slots.
    const int x = panels.SenModePicture->x() + slot->x() + slot->width() / 2 - tip->width() / 2;
    const int y = main.Picture7(24).y() - slot->height() - tip->height();
    QWidget *panel = panels.BackModePicture;
    const QLabel *position = main.Label1.at(83);
    QRect place(panel->mapFrom(&main, QPoint(x, y)), tip->size());
    place = TipPlace::clearOf(place,
                              {panels.label(StudyMode::FreeSentenceSpelling, QStringLiteral("StudyCount")),
                               position && position->parentWidget() == panel ? position : nullptr},
                              tw(60));
    const QPoint at = panel->mapTo(&main, place.topLeft());
    tip->move(tip->isWindow() ? main.mapToGlobal(at) : at);
}

void FreeSpelling::SetBackLevel()
{
    showTip(main, false);
    main.Timer25(49).setEnabled(true);
    SetBackXY();
    if (main.Slots.TM(Slot::SpellingWordLevel) == QLatin1String("1"))
        showTip(main, true);
    main.form2().SetFoc();
}

void FreeSpelling::SetBackNo()
{
    if (main.mode() != StudyMode::FreeSentenceSpelling)
        return;
    showTip(main, false);
    main.Timer25(50).setEnabled(true);
}
