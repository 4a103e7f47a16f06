// HintBox: a mouse release on a row image gives the row's hint, opens a reference (the
// phonetic chart, the word card) or, on the word row a second time, fills the word in.
#include "exercises/hint_box.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/effect_sound.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "words/words.h"

#include <QLabel>

namespace {

// Tips stand in view during the first four program starts only.
constexpr double TipStarts = 5;

} // namespace

// The text label is made on the first call for a given index and found again by its object name
// "tip", so later calls only change the text and size. Renaming it would stack a new label on
// every call. The box is neither shown nor moved here; the caller does both.
QWidget *HintBox::tipBox(int index, const QString &text)
{
    QWidget &tip = main.Picture7(index);
    auto *label = tip.findChild<QLabel *>(QStringLiteral("tip"));
    if (!label) {
        label = new QLabel(&tip);
        label->setObjectName(QStringLiteral("tip"));
        tip.setAutoFillBackground(true);
    }
    label->setText(text);
    label->adjustSize();
    // The label keeps 90 twips free at the left and 60 at the top; the 180 and 120 added to the
    // box's size repeat those margins at the right and bottom.
    label->move(tw(90), tw(60));
    tip.resize(label->width() + tw(180), label->height() + tw(120));
    return &tip;
}

// Rows 1 to 4 return from inside the switch, so everything after it belongs to the word row. Rows
// 1 to 3 answer to any mouse button, while rows 4 and 5 tell left from right and ignore the
// others.
void HintBox::WordCueImage_MouseUp(int row, Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    const StudyMode mode = main.mode();
    // Runs before loadSlot, so the study is counted while the earlier word is still the loaded
    // one.
    words.WordStudyAdd();
    if (QWidget *answer = main.lesson().panels().control(QStringLiteral("Text1(2)"));
        answer && !answer->isHidden() && mode == StudyMode::WordOrderDictation)
        ex.ReturnWrite();
    // Both tips go on every release, whichever row was hit; only the word-row branch that shows
    // the word can bring them back.
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    const bool test = ex.WriteTestMode == 1;
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;

    switch (row) {
    case 1:
        loadSlot();
        ex.SetCueChineseLabel();
        SetCueWidth();
        keepInside();
        if (test)
            ex.CueFractionDown();
        return;
    case 2:
        loadSlot();
        WordCuePicture->show();
        ex.wnt += 1;
        // Each release shows one letter more and starts over after the full word: with a
        // five-letter word, wnt goes 4, 5, then 6 is turned back to 1.
        if (ex.wnt > words.CardWord.size())
            ex.wnt = 1;
        ex.SetCueFristLabel();
        SetCueWidth();
        keepInside();
        if (test)
            ex.CueFractionDown();
        return;
    case 3:
        loadSlot();
        WordCuePicture->show();
        ex.SetWordReadLabel();
        words.ReadWord();
        if (test)
            ex.CueFractionDown();
        return;
    case 4:
        if (right) {
            main.reference().showForm19();
            return;
        }
        if (!left)
            return;
        loadSlot();
        WordCuePicture->show();
        ex.SetCuePronLabel();
        SetCueWidth();
        keepInside();
        if (test)
            ex.CueFractionDown();
        return;
    default:
        break;
    }

    // The word row.
    if (right) {
        // The word card of the token loaded last, spoken; no hint, no charge.
        words.showCardFor(words.TokenHeadword, true);
        return;
    }
    if (!left)
        return;
    ex.FinishPromptMode = 9;
    // Counts every left release on the word row, the filling ones too. When showing and filling
    // alternate, the fill tip can appear at releases 1 and 3 and no more.
    WordTipCount += 1;
    StudyPanels &panels = main.lesson().panels();
    // The row's caption is the only record of whether the word has been shown: a caption other
    // than CardWord means show it, an equal one means fill it in.
    if (CueLabel[5]->text() != words.CardWord) {
        // An unsolved slot holds its word in the colour of its own background, so black text makes
        // it readable in the sentence as well.
        if (mode == StudyMode::FreeSentenceSpelling)
            if (QLabel *slot = panels.BackLabel.at(ex.BackWordIndex))
                setForeColor(*slot, Qt::black);
        loadSlot();
        WordCuePicture->show();
        ex.SetCueWordTextLabel();
        SetCueWidth();
        keepInside();
        // Taken after SetCueWidth and keepInside, since both can change the box's geometry and the
        // tips hang from its lower edge.
        const QPoint below(WordCuePicture->x(), WordCuePicture->y() + WordCuePicture->height() + tw(45));
        QWidget *fillTip = tipBox(26, QStringLiteral("再次点击或直接双击将自动进行填写"));
        QWidget *phraseTip = tipBox(43, QStringLiteral("右键点击可查看词组单词解释"));
        fillTip->move(below);
        phraseTip->move(below);
        const bool early = main.StartCount < TipStarts;
        const bool dictation = mode == StudyMode::WordOrderDictation || mode == StudyMode::FreeSentenceSpelling;
        if (WordTipCount <= 3 && early && ((dictation && !test) || mode == StudyMode::ListeningRecall)) {
            fillTip->show();
            fillTip->raise();
        }
        const QString shown = CueLabel[5]->text();
        // A hyphen or a space marks a phrase, such as "look after" or "well-known". The count goes
        // up even when the conditions below keep the tip hidden.
        if (shown.contains(u'-') || shown.contains(u' ')) {
            PhraseTipCount += 1;
            if (PhraseTipCount <= 3 && early && (dictation || mode == StudyMode::ListeningRecall)) {
                // With the fill tip shown it stands under it, so neither hides the other.
                if (fillTip->isVisible())
                    phraseTip->move(below.x(), fillTip->y() + fillTip->height());
                phraseTip->show();
                phraseTip->raise();
            }
        }
        if (mode == StudyMode::WordOrderDictation && test)
            chargeWordHint();
        return;
    }

    // The word is shown already: a second release fills it in.
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    // In test mode the second release fills nothing in for the two dictation modes; listening
    // recall reveals its word in either case. Only recall plays a sound here, because fillBackWord
    // plays its own and revealRecallWord plays none.
    switch (mode) {
    case StudyMode::WordOrderDictation:
        if (!test)
            ex.WritWordNext();
        break;
    case StudyMode::FreeSentenceSpelling:
        if (!test) {
            fillBackWord();
        }
        break;
    case StudyMode::ListeningRecall:
        EffectSound::shared().play(ProgramPath(u"\\SETTING\\Sound\\MouUp.wav").path());
        revealRecallWord();
        break;
    default: break;
    }
}
