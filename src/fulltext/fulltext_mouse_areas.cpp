// FullTextMouse: the Chinese lines, the speaker, note and key icons and the empty areas of
// the full-text view.
#include "fulltext/fulltext_mouse.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/effect_sound.h"
#include "library/book_library.h"
#include "data/slot_names.h"
#include "platform/notice_box.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

// --- Chinese lines ---------------------------------------------------------------------------

void FullTextMouse::AllChineseLabel_Click()
{
    hideWordCard();
    main.Picture7(49).hide();
    main.Timer25(26).setEnabled(false);
    // The flag is dropped along with the card and its timer, so a click on a Chinese line leaves
    // no request to keep the card behind.
    main.playback().deferred().KeepWordCard = false;
}

// A press on the text area: a right one opens the context menu, worded for sentence f.
void FullTextMouse::contextPress(Qt::MouseButton Button)
{
    // Set before the menu opens, because SetAllMenu returns only once the menu has closed and the
    // chosen handler has run.
    main.words().SeeMode = 1;
    if (Button == Qt::RightButton) {
        // The caption must be refreshed first, since the menu is already on screen while
        // SetAllMenu runs.
        keySentenceCaption();
        SetAllMenu();
    }
}

void FullTextMouse::AllChineseLabel_MouseDown(Qt::MouseButton Button)
{
    contextPress(Button);
}

void FullTextMouse::AllChineseLabel_MouseMove()
{
    main.form2().modeSwitch().KeyReturn();
    markers();
    if (!keepWordCard())
        main.Timer25(26).setEnabled(true);
}

// --- Speaker, note and key icons -------------------------------------------------------------

void FullTextMouse::AllVoiceImage_MouseDown(int Index)
{
    // The pressed look: 15 twips right and down, unscaled.
    RowLabel *icon = main.lesson().opener().rows().AllVoiceImage.at(Index);
    // Only one icon is remembered as pressed. A repeated press on the same icon is not shifted
    // again, so the single shift back on release is enough.
    if (icon && m_pressedVoice != icon) {
        icon->move(icon->x() + main.tw(15), icon->y() + main.tw(15));
        m_pressedVoice = icon;
    }
    EffectSound::shared().play(main.playback().clickSound(true));
}

void FullTextMouse::AllVoiceImage_MouseUp(int Index, Qt::MouseButton Button)
{
    // Sentence numbers run from 1 to AllSenCount. Any other index leaves the click count, the
    // current sentence and the playback untouched.
    if (Index < 1 || Index > main.AllSenCount)
        return;
    main.Timer25(46).setEnabled(true);
    markers();
    main.words().SeeMode = 1;
    ++VoiceClickCount;
    RowLabel *icon = main.lesson().opener().rows().AllVoiceImage.at(Index);
    // The release that ends a double click had no press of its own.
    if (icon && m_pressedVoice == icon) {
        // The exact reverse of the press shift, with the same tw(15), so the icon lands on its old
        // pixel. Clearing the pointer lets the next press shift it again.
        icon->move(icon->x() - main.tw(15), icon->y() - main.tw(15));
        m_pressedVoice = nullptr;
    }
    Playback &play = main.playback();
    EffectSound::shared().play(play.clickSound(false));
    // The display and playback calls below take no index, so the sentence has to be made current
    // before them.
    main.setSentence(Index);
    main.lesson().ShowCurrentSentence();
    play.VoiceSetPosition();
    play.VoicePlay();
    play.ReadTimer.setEnabled(true);
    play.CloseTimer();
    if (!play.backupEngine()) {
        QWidget &hint = main.Picture7(30);
        // VoiceClickCount already includes this release: the first three can show the hint, while
        // the fourth compares 4 with 3 and hides it.
        if (VoiceClickCount <= 3 && main.StartCount == 1 && icon) {
            // The icon and the hint may have different parents, so the point goes through the main
            // window's coordinates and then into those of the hint's parent. Only the height is
            // used; the hint keeps its x.
            const QPoint at = icon->mapTo(&main, QPoint(0, main.lesson().panels().px(330)));
            const QPoint here = hint.parentWidget() ? hint.parentWidget()->mapFrom(&main, at) : at;
            hint.move(hint.x(), here.y());
            hint.show();
            hint.raise();
        } else {
            hint.hide();
        }
        // The speed menu; modal, so its choice has run before the focus goes back.
        if (Button == Qt::RightButton)
            if (QMenu *menu = main.form2().RightMenu)
                menu->exec(QCursor::pos());
    }
    setFoc();
}

void FullTextMouse::AllVoiceImage_MouseMove(int Index)
{
    // Each arg call fills the lowest-numbered marker left, so the sentence count must come before
    // Index. With 20 sentences, icon 3 gives 20 and then 3.
    if (RowLabel *icon = main.lesson().opener().rows().AllVoiceImage.at(Index))
        icon->setToolTip(QStringLiteral("本课共有%1句，当前是第%2句").arg(main.SenCountLabel).arg(Index));
}

void FullTextMouse::NoteImage_Click(int Index)
{
    if (Index < 1 || Index > main.AllSenCount)
        return;
    main.setSentence(Index);
    main.lesson().ShowCurrentSentence();
    main.playback().VoicePause();
    main.fulltext().SetAnnoShow();
}

void FullTextMouse::KeyImage_Click()
{
    NoticeBox::open(&main, QStringLiteral("当前句为重点句"));
}

// --- Empty areas ----------------------------------------------------------------------------

void FullTextMouse::AllWordModePicture_Click()
{
    hideWordCard();
    main.Picture7(49).hide();
    setFoc();
    main.playback().deferred().KeepWordCard = false;
}

void FullTextMouse::AllWordModePicture_MouseMove()
{
    // AllWordMainPicture_MouseMove advances the same counter. Moves that bring it to 1 through 4
    // take the focus; from 5 on, hovering leaves the focus where it is.
    if (++main.bookLibrary().AllHoverCount < 5)
        setFoc();
    if (main.words().WordStudyIndex == 3)
        main.Timer25(14).setEnabled(false);
    if (!keepWordCard())
        main.Timer25(26).setEnabled(true);
}

void FullTextMouse::AllWordTextPicture_Click()
{
    hideWordCard();
    // Box 30 is the hint a speaker icon's release can show, and 16 is the Chinese tip.
    for (int tip : {41, 30, 16, 49})
        main.Picture7(tip).hide();
    main.NoteReadSen = true;
    main.playback().VoicePause();
    setFoc();
    main.playback().deferred().WordEditMode = false;
}

void FullTextMouse::AllWordTextPicture_MouseDown(Qt::MouseButton Button)
{
    contextPress(Button);
    // After a right press this runs once the menu has closed, so the tip can stay visible beside
    // the open menu.
    main.Picture7(16).hide();
    setFoc();
}

// A move over the viewport or the content: the held keys let go, the word list's pending
// read-out and pop-ups dropped, the Chinese tip hidden unless continuous play shows it.
void FullTextMouse::viewMove()
{
    main.form2().modeSwitch().KeyReturn();
    markers();
    main.Picture7(49).hide();
    if (main.words().WordStudyIndex == 3)
        main.Timer25(14).setEnabled(false);
    if (main.Slots.TM(Slot::ContinuousPlay) == u"0")
        main.Picture7(16).hide();
    if (!keepWordCard())
        main.Timer25(26).setEnabled(true);
    for (int tag : {61, 67, 71})
        main.Picture7(tag).hide();
}

void FullTextMouse::AllWordTextPicture_MouseMove()
{
    viewMove();
}

void FullTextMouse::AllWordMainPicture_Click()
{
    // Takes over the viewport's whole click handling, including the pause and the end of word
    // editing, and adds only box 8.
    AllWordTextPicture_Click();
    main.Picture7(8).hide();
}

void FullTextMouse::AllWordMainPicture_MouseDown(Qt::MouseButton Button)
{
    // Unlike a press on the viewport, this one leaves the Chinese tip alone.
    contextPress(Button);
    setFoc();
}

void FullTextMouse::AllWordMainPicture_MouseMove()
{
    viewMove();
    main.Picture7(8).hide();
    if (++main.bookLibrary().AllHoverCount < 5)
        setFoc();
    main.words().ModeShape29Visible = false;
}
