// FreeSpelling: the typing box BackText: its change, key-press and mouse-up handling, the
// wrong-word check at a separator and the acceptance of the chosen word.
#include "exercises/free_spelling.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/word_order_rules.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "modes/key_shortcuts.h"
#include "modes/menu_array.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/no_context_menu.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace {

void playEffect(const char16_t *relative)
{
    EffectSound::shared().play(ProgramPath(relative).path());
}

} // namespace

// --- The change of the box ---------------------------------------------------------------

void FreeSpelling::chargeWrongWord(int slot, int rightLetters)
{
    if (QLabel *wrong = main.lesson().panels().label(QStringLiteral("WrongCountLabel")))
        wrong->setText(NumberText::str(NumberText::val(wrong->text()) + 1));
    QLabel &list = main.Label1(153);
    list.setText(list.text() + NumberText::str(slot) + QLatin1Char('*'));
    main.exercises().wnt = rightLetters; // the next letters hint shows these and one more
    playEffect(u"\\SETTING\\Sound\\Wrong.wav");
    if (!testMenuChecked())
        return;
    const int charge = WordOrderRules::wrongLetterPenalty(main.form2().hints().SenSlotCount());
    if (QLabel *score = main.lesson().panels().label(QStringLiteral("SenFractionLabel")))
        score->setText(NumberText::str(WordOrderRules::charged(int(NumberText::val(score->text())), charge)));
}

void FreeSpelling::BackText_Change()
{
    QLineEdit &box = BackText();
    Exercises &ex = main.exercises();
    QString text = box.text();

    // 1. A leading space (the one that accepted the word before, or went on to this
    //    sentence) is dropped, and so is what the sentence prints after the word accepted,
    //    typed as written. A space the gap does not take types nothing and ends the gap,
    //    so a mark typed after it is the learner's own input; only before any word of the
    //    sentence is written it leaves the gap as it was: the Space that went on to this
    //    sentence keeps its opening marks.
    const bool blank = text.startsWith(u' ');
    WrittenMarks::Gap gap = m_gap;
    const bool taken = gap.swallow(text);
    if (taken || !blank || !noWordWritten())
        m_gap = gap;
    if (taken || blank) {
        box.clear(); // runs this handler on the empty box
        ex.BackFillCount = 0;
        main.Picture7(24).hide();
        SetBackNo();
        return;
    }

    // 2. The wrong-word check at a separator typed after as many letters as the word: the
    //    separator is dropped, the part from the first wrong letter on selected, and the
    //    word charged as a mistake, also when its letters were right (the word-correct
    //    prompt then shows again below).
    const int chosenSlot = ex.BackWordIndex;
    const QString word = slotCaption(chosenSlot);
    //    The word typed right and followed by the mark the sentence prints after it is
    //    taken as written: accepted as by Space, at no cost.
    if (!word.isEmpty() && isMasked(chosenSlot) && text.size() == word.size() + 1
        && text.startsWith(word, Qt::CaseInsensitive)) {
        const QString printed = printedAfter(chosenSlot);
        if (const QChar mark = text.back(); WrittenMarks::isOwnMark(mark, printed)) {
            acceptWord(true);
            countWrittenSentence();
            m_gap.wordEndedBy(mark);
            return;
        }
    }
    if (text.size() - 1 >= word.size() && !text.isEmpty() && WordOrderRules::isWordEnd(text.back())) {
        text.chop(1);
        box.setText(text);
        box.setCursorPosition(int(text.size()));
        int i = 0;
        while (i < text.size() && (i < word.size() ? text.at(i).toLower() == word.at(i).toLower() : false))
            ++i;
        // i is now the number of right leading letters.
        box.setSelection(i, int(text.size()) - i);
        if (countWrongWord())
            chargeWrongWord(chosenSlot, i);
    }

    // 3. The word is not known right until step 6 says so.
    main.Picture7(6).hide();
    main.chrome().mouse().WordCardHold() = false;

    // 4. The box grows with its text.
    QLabel &measure = main.Label1(67);
    measure.setText(text);
    measure.adjustSize();
    box.resize(std::max(tw(1245), measure.width()), box.height());
    placeBoxParts();

    // 5. The typed text chooses its slot unless the learner chose one.
    if (!BackIndexChosen) {
        const int n = slotCount();
        const auto choose = [this, &ex](int k) {
            ex.BackWordIndex = k;
            placeMarker(k, 15, false);
            SetBackXY();
        };
        for (int k = 1; k <= n; ++k)
            if (isMasked(k) && slotCaption(k).startsWith(text, Qt::CaseInsensitive)) {
                choose(k);
                break;
            }
        for (int k = 1; k <= n; ++k)
            if (isMasked(k) && slotCaption(k).compare(text, Qt::CaseInsensitive) == 0) {
                choose(k);
                break;
            }
    }

    // 6. The word typed right: the prompt to accept it.
    const int chosen = ex.BackWordIndex;
    if (chosen >= 1 && chosen <= slotCount() && !text.isEmpty()
        && text.compare(slotCaption(chosen), Qt::CaseInsensitive) == 0) {
        QWidget &prompt = main.Picture7(6);
        prompt.move(prompt.x(), box.y() + tw(60) - prompt.height() / 2);
        if (main.form2().BackSetNum(1).isChecked()) {
            Words &words = main.words();
            main.playback().deferred().SenCurrentWord = chosen;
            words.ChosenWordIndex = chosen;
            words.GetWord();
            words.lookUpToken(chosen);
            words.ReadWord();
            words.WordPictureSet();
            ex.WordCueVisible = false;
            words.ShowWordPicture();
            words.SetWordButtons();
        }
        prompt.show();
        prompt.raise();
        main.chrome().mouse().WordCardHold() = true;
        if (QLabel *slot = main.lesson().panels().BackLabel.at(chosen))
            slot->setCursor(Qt::PointingHandCursor);
    }
}

void FreeSpelling::placeMarker(int k, int gapTwips, bool scaled)
{
    const QLabel *slot = main.lesson().panels().BackLabel.at(k);
    const QWidget *panel = main.lesson().panels().BackModePicture;
    if (!slot || !panel || k < 1 || k > slotCount())
        return;
    QWidget &marker = main.Picture7(24);
    const int gap = scaled ? tw(gapTwips) : main.tw(gapTwips);
    marker.move(panel->x() + slot->x() + slot->width() / 2 - tw(30), panel->y() + slot->y() + slot->height() + gap);
}

// --- Accepting a word --------------------------------------------------------------------

void FreeSpelling::acceptWord(bool spaceKey)
{
    Exercises &ex = main.exercises();
    if (spaceKey) {
        ex.Form26Shown = false;
        if (QWidget *tip = main.words().Form26)
            tip->hide();
        ex.WriteWordCount += 1;
        ex.TodayWordCount += 1;
        main.lesson().show().CurrentWriteCount += 1;
    }
    reveal(ex.BackWordIndex);
    m_gap = WrittenMarks::Gap(printedAfter(ex.BackWordIndex));
    main.words().ChosenWordIndex = ex.BackWordIndex;
    main.words().GetWord();
    BackText().clear();
    ex.BackFillCount = 0;
    FindNextBack();
    main.Picture7(24).hide();
    SetBackNo();
    playEffect(u"\\SETTING\\Sound\\WordRight.wav");
    const QColor colour = backColor(main.Label1(220));
    for (int k = 1; k <= slotCount(); ++k)
        if (isMasked(k))
            if (QLabel *slot = main.lesson().panels().BackLabel.at(k))
                setForeColor(*slot, colour);
}

void FreeSpelling::countWrittenSentence()
{
    // 8. The sentence is written once all its words came by Space or their own marks.
    Exercises &ex = main.exercises();
    if (!m_sentenceCounted && main.lesson().show().CurrentWriteCount >= main.form2().hints().SenSlotCount()) {
        m_sentenceCounted = true;
        ex.WriteSenCount += 1;
        ex.TodaySenCount += 1;
    }
}

bool FreeSpelling::noWordWritten() const
{
    for (int k = 1; k <= slotCount(); ++k)
        if (isWordSlot(k) && !isMasked(k))
            return false;
    return true;
}

QString FreeSpelling::printedAfter(int k) const
{
    return WrittenMarks::after(main.BasicLabel.record(main.f), k);
}

void FreeSpelling::sentenceShown()
{
    m_sentenceCounted = false;
    m_gap = WrittenMarks::Gap(printedAfter(0));
}

// --- The key press in the box ------------------------------------------------------------

void FreeSpelling::BackText_KeyPress(int &KeyAscii)
{
    Exercises &ex = main.exercises();
    QLineEdit &box = BackText();

    // 1. Every key.
    setWordPrompt(QStringLiteral("请按空格键继续，或按删除键重写"));
    ex.FinishPromptMode = 2;
    main.form2().keys().CueFromKey = 1;
    main.words().WordCardShown = false;
    showMarker();
    SetBackLevel();

    // 2. Space accepts a word typed right; every other key clicks.
    if (KeyAscii == ' ' && !main.Picture7(6).isHidden()) {
        acceptWord(true);
        countWrittenSentence();
    } else {
        playEffect(u"\\SETTING\\Sound\\type.wav");
    }

    // 3. Backspace in an empty box.
    if (KeyAscii == 8 && box.text().isEmpty()) {
        if (BackIndexChosen) {
            showMarker();
            SetBackLevel();
        } else {
            main.Picture7(24).hide();
            SetBackNo();
        }
    }

    // 4. No slot to mark once the sentence is complete.
    const bool complete = !main.Picture7(2).isHidden();
    if (complete)
        main.Picture7(24).move(main.Picture7(24).x(), -tw(90));

    // 5, 6. "=" fills the chosen word, "\" one more letter of it.
    if (KeyAscii == '=' || KeyAscii == '\\') {
        const bool oneLetter = KeyAscii == '\\';
        KeyAscii = 0;
        setWordPrompt(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
        main.words().WordCardShown = false;
        ex.FinishPromptMode = oneLetter ? 10 : 11;
        if (testMode()) {
            notice(QStringLiteral("测试模式下请使用键盘进行输入"));
            return;
        }
        typedFill(oneLetter);
        return;
    }

    // 7. "w" at a complete sentence writes the misspelled words again.
    if (KeyAscii == 'w' && complete && main.mode() == StudyMode::FreeSentenceSpelling) {
        KeyAscii = 0;
        rewriteMistakes();
    }
}

void FreeSpelling::typedFill(bool oneLetter)
{
    Exercises &ex = main.exercises();
    showMarker();
    SetBackLevel();
    if (!main.Picture7(2).isHidden()) {
        nextSentence();
    } else if (!main.Picture7(6).isHidden()) {
        acceptWord(false);
    } else {
        const int k = ex.BackWordIndex;
        if (k < 1 || k > slotCount())
            return; // no slot chosen: nothing to fill
        const QString word = slotCaption(k);
        QLineEdit &box = BackText();
        if (oneLetter) {
            ex.BackFillCount += 1;
            box.setText(word.left(ex.BackFillCount));
        } else {
            box.setText(word);
        }
        box.setCursorPosition(int(box.text().size()));
    }
}

void FreeSpelling::rewriteMistakes()
{
    const QString list = main.Label1(153).text();
    if (list == QLatin1String("*")) {
        notice(QStringLiteral("本次拼写没有错词"));
        return;
    }
    maskAllWords();
    for (int k = 1; k <= slotCount(); ++k)
        if (isMasked(k) && !list.contains(QLatin1Char('*') + QString::number(k) + QLatin1Char('*')))
            reveal(k);
    FindNextBack();
}

// --- The mouse in the box ----------------------------------------------------------------

void FreeSpelling::BackText_MouseUp(Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    setWordPrompt(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    main.words().WordCardShown = false;
    ex.FinishPromptMode = 6;
    if (button == Qt::LeftButton) {
        if (testMode()) {
            notice(QStringLiteral("测试模式下请使用键盘进行输入"));
            return;
        }
        typedFill(true);
    } else if (button == Qt::RightButton) {
        main.form2().keys().CueFromKey = 1;
        if (!main.Picture7(2).isHidden()) {
            nextSentence();
            return;
        }
        showMarker();
        SetBackLevel();
        main.playback().deferred().CueWordIndex = ex.BackWordIndex;
        if (ex.WordCueVisible) {
            ex.SetBackLabel();
            return;
        }
        const QWidget &area = main.Picture7(3);
        const QWidget *panel = main.lesson().panels().BackModePicture;
        openHintBox((panel ? panel->x() : 0) + area.x() + BackText().x() - main.tw(15), area.y() + tw(2160));
    }
}

void FreeSpelling::openHintBox(int left, int top)
{
    Exercises &ex = main.exercises();
    ex.wnt = 0;
    ex.WordCueWidth = tw(1935);
    ex.SetOrderWidth();
    ex.SetCueStart();
    ex.WordCueLeft = left;
    ex.WordCueTop = top;
    if (ex.WordCueLeft + ex.WordCueWidth > main.width() - main.tw(180))
        ex.WordCueLeft = main.width() - ex.WordCueWidth - tw(180);
    ex.WordCueVisible = true;
}
