// RecallPanel: the mouse on the word labels, the translation and the panel background, the
// look-ups of a word and the hint box under it.
#include "exercises/recall_panel.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/choice_listen.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"
#include "window/panel_mouse.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>

namespace {

// The variant the handlers follow: "1" by cues, "2" listen-translate, any other text the
// variant "0", as the help line reads it.
RecallRules::Variant variantOf(const QString &tm27)
{
    // Falls back to BySound when the slot's text is no known variant, so an empty slot still gives
    // the handlers a mode to follow.
    return RecallRules::variant(tm27).value_or(RecallRules::Variant::BySound);
}

// 1 for left, 2 for right, 0 for any other button. RecallButton holds this number, and the double
// click goes by it.
int buttonNumber(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0;
}

} // namespace

// Runs the look-up steps for word i in the order of the list, not in numeric order by itself.
// Callers leave out what they don't want, or split the list to put work of their own between two
// steps. A number without a case is passed over.
void RecallPanel::lookUp(int i, std::initializer_list<int> steps)
{
    Words &words = main.words();
    DeferredActions &deferred = main.playback().deferred();
    // Shared by steps 1 and 4. Both indices are set before LoadWordToken is called, so it finds
    // word i already chosen.
    const auto loadToken = [&] {
        deferred.CueWordIndex = i;
        words.LoadTokenIndex = i;
        words.LoadWordToken();
    };
    for (const int step : steps) {
        switch (step) {
        case 1:
            deferred.SenCurrentWord = i;
            loadToken();
            break;
        case 2: words.ChosenWordIndex = i; break; // the word asked for by the word panels
        case 3: words.GetWord(); break;
        case 4: loadToken(); break;
        case 5:
            words.setCurrentWord(i);
            words.FindCurrentWord();
            break;
        case 6: words.ReadWord(); break;
        case 7:
            words.WordPictureSet();
            words.ShowWordPicture();
            break;
        case 8: words.SetWordButtons(); break;
        default: break;
        }
    }
}

void RecallPanel::showLevelTip(bool shown)
{
    // The flag is set even while there is no tip widget, so it records what was asked for, not
    // what is on the screen.
    main.exercises().Form26Shown = shown;
    if (QWidget *tip = main.words().Form26)
        tip->setVisible(shown);
}

// --- The hint box under a word --------------------------------------------------------------

void RecallPanel::keepHintBoxInside()
{
    Exercises &ex = main.exercises();
    const int margin = tw(180);
    // Only the right edge is held. In a window 1000 wide with a box 130 wide and a margin of 12, a
    // left of 900 ends at 1030, beyond 988, and is moved back to 858.
    if (ex.WordCueLeft + ex.WordCueWidth > main.width() - margin)
        ex.WordCueLeft = main.width() - ex.WordCueWidth - margin;
}

// Only places the box; it does not show it, and its width and cue step stay as they are.
// openHintBox is the one that starts the hint anew.
void RecallPanel::placeHintBox(int i)
{
    const QLabel *label = word(i);
    if (!label)
        return;
    Exercises &ex = main.exercises();
    ex.WordCueLeft = label->x() + tw(3125);
    ex.WordCueTop = label->y() + label->height() + tw(1700);
    keepHintBoxInside();
}

void RecallPanel::openHintBox(int i)
{
    const QLabel *label = word(i);
    if (!label)
        return;
    Exercises &ex = main.exercises();
    // A newly opened box begins at the first cue. The width has to be set before keepHintBoxInside
    // below, which reckons the right edge from it.
    main.lesson().show().CueStep = 0;
    ex.wnt = 0;
    ex.WordCueWidth = tw(1935);
    ex.SetOrderWidth();
    ex.SetCueStart();
    // Under the word, from the common left of the mode panels.
    ex.WordCueLeft = label->x() + main.lesson().panels().BackModePicture->x();
    ex.WordCueTop = label->y() + label->height() + tw(1700);
    keepHintBoxInside();
    ex.WordCueVisible = true;
}

// --- Word labels ----------------------------------------------------------------------------

void RecallPanel::ClickWordLabel_MouseDown(int i, Qt::MouseButton button)
{
    // Punctuation and other labels that are no word do nothing on a press, and neither does any
    // label while the listen-translate choices cover the panel.
    if (listenPanelShown() || !isWord(i))
        return;
    RecallButton = buttonNumber(button);
    frameAround(i);
    if (variantOf(variantText()) == RecallRules::Variant::BySound) {
        main.Timer25(28).setEnabled(true); // the whole sentence after a hold of 400 ms
        allShownCheck();
    }
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    EffectSound::shared().play(main.playback().clickSound(true));
    hideCard();
    main.exercises().ClickWordRead = false;
    main.playback().WordSoundStop();
    main.Timer25(29).setEnabled(false);
}

void RecallPanel::ClickWordLabel_MouseUp(int i, Qt::MouseButton button)
{
    // The release does the real work of a click; the press only gives feedback and starts the hold
    // timer. Labels that are no word skip the whole block but still reach GetWord at the end.
    if (listenPanelShown())
        return;
    Exercises &ex = main.exercises();
    Words &words = main.words();
    if (isWord(i)) {
        const RecallRules::Variant variant = variantOf(variantText());
        const bool bySound = variant == RecallRules::Variant::BySound;
        main.Timer25(26).setEnabled(false);
        cardKeep() = false;
        RecallButton = buttonNumber(button);
        if (bySound)
            main.Timer25(28).setEnabled(false); // released within 400 ms: no whole-sentence toggle
        EffectSound::shared().play(main.playback().clickSound(false));
        main.playback().deferred().CueWordIndex = i; // CueLabelIndex: the hint box serves word i
        words.ChosenWordIndex = i;

        // In the variants by cues and listen-translate a left click simply toggles the word. The
        // hint box is closed, then given its new place under this word for a later opening.
        if (button == Qt::LeftButton && !bySound) {
            ex.WordCueVisible = false;
            if (isMasked(i))
                unmask(i);
            else
                mask(i);
            placeHintBox(i);
            allShownCheck();
        } else if (button == Qt::LeftButton) {
            // By sound the first left click uncovers the word and the next one, now that it is
            // shown, looks it up. With the card already open a left click changes nothing here.
            if (isMasked(i)) {
                unmask(i);
                placeHintBox(i);
                allShownCheck();
            } else if (!cardShown()) {
                lookUp(i, {1, 2, 3, 4, 5, 6, 7, 8}); // the card shows the meaning
            }
        }
        if (button == Qt::RightButton) {
            showLevelTip(false);
            if (!bySound) {
                main.Timer25(1).setEnabled(false); // a right click cancels a pending toggle
                if (isMasked(i)) {
                    // A further right click on the same masked word moves its open hint on by one
                    // cue; a different word or a closed box starts from the first. RecallLastClick
                    // still holds the previous click here, because it is updated only at the end
                    // of the block.
                    if (ex.WordCueVisible && i == RecallLastClick)
                        ex.NextCueStep();
                    else
                        openHintBox(i);
                } else {
                    // The list is split because the current word and the sentence's key word are
                    // set between step 1 and the rest.
                    lookUp(i, {1});
                    words.setCurrentWord(i);
                    words.SetSenKeyWord();
                    lookUp(i, {2, 3, 4, 5, 6, 7, 8});
                }
            } else {
                // By sound a right click covers the word again and reads it aloud. The old sound
                // is stopped before the look-up, since step 6 starts the new reading and a later
                // stop would cut it off. Step 7 is left out, so no word picture is asked for.
                hideCard();
                ex.ClickWordRead = false;
                main.Picture7(57).hide();
                mask(i);
                main.Timer25(29).setEnabled(false);
                main.playback().WordSoundStop();
                lookUp(i, {1, 2, 3, 4, 5, 6});
                ex.ClickWordRead = true;
                lookUp(i, {8});
            }
        }
        RecallLastClick = i;
    }
    words.GetWord();
}

void RecallPanel::ClickWordLabel_DblClick(int i)
{
    // Comes after the first press and release, so their effect on the word is already in place.
    if (listenPanelShown() || !isWord(i))
        return;
    const RecallRules::Variant variant = variantOf(variantText());
    if (variant != RecallRules::Variant::BySound) {
        // The two releases toggle the word twice; the sentence toggles 200 ms later.
        main.Timer25(1).setEnabled(true);
        return;
    }
    // The last press decides: a double click with the right button is left to the ordinary press
    // and release handlers.
    if (RecallButton != 1)
        return;
    main.exercises().WordCueVisible = false;
    if (isMasked(i)) {
        hideCard();
        mask(i);
    } else {
        // A word that was masked before the double click was uncovered by the first release, so it
        // arrives here as a shown word and gets its look-up at once.
        unmask(i);
        lookUp(i, {1, 2, 4, 5, 6, 7, 8});
        allShownCheck();
    }
}

void RecallPanel::ClickWordLabel_MouseMove(int i)
{
    if (listenPanelShown())
        return;
    Exercises &ex = main.exercises();
    Words &words = main.words();
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    // Moves come in a stream while the pointer is over a label. Comparing with the last index
    // keeps the look-up, the level count and the reading to one run for each entry.
    const bool entered = i != RecallHoverIndex;
    if (entered)
        ex.ClickWordRead = false;
    // Hovering over a covered word gives its sound and level without uncovering it; a shown word
    // only loses the frame and the tip.
    if (hiddenWord(i)) {
        const bool bySound = variantOf(variantText()) == RecallRules::Variant::BySound;
        if (QWidget *tip = words.Form26) {
            // Follows the pointer on every move, not just on entry. The position is turned into
            // twips at 15 to the pixel, so the added 150 puts the tip 10 pixels right of and below
            // the pointer before scaling.
            const QPoint at = QCursor::pos();
            tip->move(main.tw((at.x() * 15 + 150) * main.DpiRatio), main.tw((at.y() * 15 + 150) * main.DpiRatio));
        }
        if (entered) {
            hideCard();
            frameAround(i);
            if (m_frame) {
                m_frame->show();
                ex.ModeShape31Visible = true;
            }
            ex.WordCueVisible = false;
            main.Timer25(29).setEnabled(false);
            if (bySound)
                main.playback().WordSoundStop();
            // Reading (6) and the buttons (8) are left out because they follow below, after the
            // level has been set; the reading is for the variant by sound only.
            lookUp(i, {1, 2, 4, 5});
            if (bySound)
                main.playback().VoicePause();
            words.SetWordLevel();
            words.WordStudyAdd();
            if (main.Slots.TM(Slot::RecallWordLevel) == u"1")
                showLevelTip(true);
            words.SetLevelPicture();
            if (bySound)
                words.ReadWord();
            ex.ClickWordRead = true;
            words.SetWordButtons();
        }
    } else {
        hideFrame();
        showLevelTip(false);
    }
    // Stored after the block above, which needs the old value to tell an entry from a move within
    // the label.
    RecallHoverIndex = i;
    const QLabel *label = word(i);
    const QChar first = label && !label->text().isEmpty() ? label->text().at(0).toLower() : QChar();
    // The card's timer starts only on reaching a new label whose text begins with a letter from a
    // to z in either case: "Don't" starts it, "3" or a comma does not. An empty label gives a null
    // character, which fails the range as well.
    if (!cardKeep() && i != ex.HoverLabelIndex && first >= u'a' && first <= u'z')
        main.Timer25(26).setEnabled(true);
    ex.HoverLabelIndex = i;
}

// --- The translation and the background -----------------------------------------------------

void RecallPanel::ClickWordChineseLabel_Click()
{
    setChineseShown(false);
}

void RecallPanel::ClickWordModePicture_MouseDown(Qt::MouseButton button)
{
    PanelMouse::pauseOrMenu(main, button, main.form2().ClickSet);
}

void RecallPanel::ClickWordModePicture_MouseMove()
{
    showLevelTip(false);
    if (!main.Picture7(17).isHidden() && !main.Timer25(7).enabled())
        main.Picture7(17).hide();
    hideFrame();
    // No word has index 0, so coming back to the same word from the background counts as a new
    // entry.
    RecallHoverIndex = 0;
    main.exercises().ClickWordRead = false;
    main.Timer25(29).setEnabled(false);
    if (!cardKeep())
        main.Timer25(26).setEnabled(true);
    // The listen-translate options lose their highlight when the pointer leaves them for
    // the panel around their box.
    main.exercises().listenChoice().SoundChineseModePicture_MouseMove();
}

void RecallPanel::ClickWordModePicture_Click()
{
    Exercises &ex = main.exercises();
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    // Taken before the boxes are closed below. A click with the card or the hint box open
    // therefore only closes them, and it takes another click to move on.
    const bool boxesClosed = !cardShown() && !ex.WordCueVisible;
    if (listenPanelShown()) {
        // With the choices shown the sentence has to be answered first: the label reads "not
        // tested" until then, and the click does not advance.
        if (boxesClosed && main.Label1(344).text() != QStringLiteral("（未测试）"))
            advance();
    } else if (boxesClosed && firstMasked() == 0) {
        advance();
    }
    ex.WordCueVisible = false;
    hideCard();
    cardKeep() = false;
}
