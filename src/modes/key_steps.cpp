// KeyShortcuts: the steps several keys share, and the longer steps of single keys (the
// error charge, the pass mark, the speed toggle, the revealed words, the redo of the
// misspelled words).
#include "modes/key_shortcuts.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/word_order_dictation.h"
#include "exercises/free_spelling.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/deferred_widgets.h"
#include "playback/option_menus.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QAction>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// Carries out the steps that the key handlers call, working through the same buttons, flags and
// click methods as the window's controls. Stepping methods first test whether the matching command
// is enabled, so a key can do no more than the button would. The longer steps at the end read
// their state from the window itself: scores and lists of misspelled words from label texts,
// hidden words from label colours. Such labels are therefore data, and a change to their format or
// colour changes what the keys do.
bool shown(const QWidget *w)
{
    return w && !w->isHidden();
}

bool enabled(const QWidget *w)
{
    return w && w->isEnabled();
}

} // namespace

// --- Steps several keys share --------------------------------------------------------------

void KeyShortcuts::sentenceAdvance()
{
    RepeatLoop &loop = main.playback().loop();
    if (enabled(loop.SenNextCommand()))
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click(); // the last sentence: next lesson or the first sentence
}

// At most one command runs: Command6 is only tried when Command1 is disabled, and with both
// disabled the key does nothing.
void KeyShortcuts::wordAdvance()
{
    Words &words = main.words();
    if (words.Command1Enabled)
        words.Command1_Click();
    else if (words.Command6Enabled)
        words.Command6_Click();
}

void KeyShortcuts::wordBack()
{
    if (main.words().Command5Enabled)
        main.words().Command5_Click();
}

void KeyShortcuts::dictationWordBack()
{
    if (!main.exercises().WriteCommand6Enabled)
        return;
    // The focus moves, but the key being handled still goes to the control that had it, because
    // the key preview keeps that target.
    if (QWidget *panel = main.lesson().panels().WriteWordModePicture)
        panel->setFocus();
    main.exercises().WritWordBack();
}

void KeyShortcuts::dictationWordNext()
{
    if (!main.exercises().WriteCommand5Enabled)
        return;
    if (QWidget *panel = main.lesson().panels().WriteWordModePicture)
        panel->setFocus();
    main.exercises().WritWordNext();
}

void KeyShortcuts::rightInWordOrder()
{
    // A held key steps through the words by its repeat; the next sentence only comes
    // after the key was let go and pressed again.
    if (main.exercises().WriteCommand5Enabled)
        dictationWordNext();
    else if (KeyUpSeen == 1)
        sentenceAdvance();
}

void KeyShortcuts::fillInWordFill()
{
    // The setting is compared as text: anything other than "0" refuses the fill and shows the
    // message.
    if (main.Slots.TM(Slot::FillInTestMode) == QLatin1String("0"))
        main.exercises().hmk();
    else
        information(QStringLiteral("测试模式下请使用键盘进行输入"));
}

void KeyShortcuts::clearFillInBox()
{
    Exercises &ex = main.exercises();
    ex.CurrentWordWriteText.clear();
    ex.CurrentWordFillCount = 0;
    // Follows the box's text, so straight after the clearing it becomes false.
    ex.Command7_2Enabled = !ex.CurrentWordWriteText.isEmpty();
}

void KeyShortcuts::writePanelFocus()
{
    // The panel gets the focus first and SetFoc has the last word. If SetFoc finds no control that
    // can take the focus, it stays on the panel.
    if (QWidget *panel = main.lesson().panels().WriteModePicture)
        panel->setFocus();
    main.form2().SetFoc();
}

void KeyShortcuts::freeSpellingWordReset()
{
    // BackWordIndex is not touched, so the same word is typed again from its first letter.
    // SetBackNo comes last, when the box and the count are already empty.
    Exercises &ex = main.exercises();
    ex.BackText.clear();
    ex.BackFillCount = 0;
    main.Picture7(24).hide();
    ex.SetBackNo();
}

void KeyShortcuts::information(const QString &text)
{
    m_message = NoticeBox::open(&main, text);
}

// --- Steps of single keys ---------------------------------------------------------------

void KeyShortcuts::errorCharge()
{
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    if (QLabel *score = panels.label(QStringLiteral("SenFractionLabel"))) {
        // Each Backspace costs one point and the score stops at 0: 87 becomes 86, and 0.5 becomes
        // 0 instead of -0.5.
        const double value = NumberText::val(score->text()) - 1;
        score->setText(value < 0 ? QStringLiteral("0") : NumberText::str(value));
    }
    QLabel &wrongSlots = main.Label1(153);
    // Adds the slot number and a star, so "*" becomes "*3*" and then "*3*5*". A slot is added
    // again for each further Backspace in it.
    wrongSlots.setText(wrongSlots.text() + NumberText::str(ex.BackWordIndex) + QLatin1Char('*'));
    // The Backspace has not reached the box yet. For a word of five letters, five typed letters
    // count it as a wrong word, while three only cost the point and the note above.
    if (ex.BackText.size() >= deferredCaption(panels.BackLabel, ex.BackWordIndex).size())
        ex.freeSpelling().countWrongWord();
    ex.BackFillCount = std::max(0, ex.BackFillCount - 1);
}

void KeyShortcuts::passMarkStep()
{
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    const QLabel *label = panels.label(QStringLiteral("SenFractionLabel"));
    // A missing score label counts as a score of 0.
    const double score = label ? NumberText::val(label->text()) : 0;
    if (mode() == StudyMode::FreeSentenceSpelling) {
        const QWidget *done = panels.DoneBadge ? static_cast<QWidget *>(panels.DoneBadge) : &main.Picture7(35);
        // With a pass mark of 80, a score of 80 goes on and 75 repeats the sentence, unless the
        // done badge shows, which lets any score through. Word-order dictation below has no such
        // exception.
        if (!shown(done) && score < ex.SetFraction)
            ex.BackToRest();
        else
            sentenceAdvance();
    } else if (mode() == StudyMode::WordOrderDictation) {
        if (score < ex.SetFraction) {
            ex.WriteToRest();
        } else {
            sentenceAdvance();
            main.playback().loop().Timer18.setEnabled(true);
        }
    }
}

void KeyShortcuts::speedToggle()
{
    Playback &play = main.playback();
    if (play.backupEngine()) {
        // The backup engine has no speed: the speed menus' refusal, and nothing changes.
        OptionMenus(main).SetRateMenu();
        return;
    }
    MediaEngine &player = play.WindowsMediaPlayer1();
    // The exact comparison works because 0.5 has an exact binary form. Any rate other than 0.5 is
    // switched to 0.5, and 0.5 goes back to 1.0.
    const bool slow = player.rate() == 0.5;
    player.setRate(slow ? 1.0 : 0.5);
    // Entry 0 stands for normal speed and entry 1 for half. Every speed menu is updated, so that
    // they all show the same choice.
    const int checked = slow ? 0 : 1;
    for (int n = 0; n < OptionMenus::SpeedMenuCount; ++n) {
        MenuArray &menu = *OptionMenus::speedMenu(main, n);
        menu(1 - checked).setChecked(false);
        menu(checked).setChecked(true);
    }
}

void KeyShortcuts::revealHiddenWords()
{
    StudyPanels &panels = main.lesson().panels();
    // Label1(220) supplies the background colour that marks a hidden slot; its colour and that of
    // the slots must stay the same for the match to work.
    const QColor hidden = backColor(main.Label1(220));
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i) {
        QLabel *slot = panels.BackLabel.at(i);
        if (slot && backColor(*slot) == hidden)
            setForeColor(*slot, Qt::black);
    }
    main.exercises().SetShowEnglish();
}

void KeyShortcuts::redoMisspelledWords()
{
    // A list of slot numbers between stars, such as "*2*12*"; a lone star means no misspelled
    // word.
    const QString wrong = main.Label1(89).text();
    if (wrong == QLatin1String("*")) {
        information(QStringLiteral("本次拼写没有错词"));
        return;
    }
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    SentenceShow &show = main.lesson().show();
    // Text in the colour of the area behind it cannot be seen, which is how the words to redo are
    // hidden.
    const QColor area = panels.AllWordTextPicture ? backColor(*panels.AllWordTextPicture) : QColor(Qt::white);
    for (int i = 1; i <= show.SenWordCount; ++i) {
        QLabel *word = panels.WriteWordLabel.at(i);
        if (!word || word->cursor().shape() != Qt::PointingHandCursor)
            continue; // not a word slot
        // The stars on both sides keep slot 1 from matching inside "*12*".
        const bool misspelled = wrong.contains(QLatin1Char('*') + NumberText::str(i) + QLatin1Char('*'));
        setForeColor(*word, misspelled ? area : QColor(Qt::black));
        panels.WriteWordLine(i).setVisible(misspelled);
    }
    show.CueStep = 0;
    // Slots count from 1, so 0 stands before the first one and WriteWordAdvance below starts from
    // the beginning.
    ex.WriteWordIndex = 0;
    show.LastWord.clear();
    // Must come before SetFoc, because KeyFocus gives no focus target in this mode while the box
    // is hidden.
    if (panels.WriteWordText())
        panels.WriteWordText()->show();
    // The word-level tip window at the box.
    ex.wordOrder().showLevelTip();
    main.form2().SetFoc();
    ex.WriteWordAdvance();
    ex.WordCueVisible = false;
    main.words().WordCardShown = false;
    if (panels.WriteWordText())
        panels.WriteWordText()->clear();
    ex.WriteFillCount = 0;
    // The fill button the sentence end disabled fills again; the previous-word button
    // waits for the first word written.
    ex.WriteCommand5Enabled = true;
    // The keys test the flag and the mouse uses the button, so the two are set in pairs. With the
    // flag still false, Right would go to the next sentence instead of the next word.
    panels.button(QStringLiteral("WriteCommand(5)")).setEnabled(true);
    ex.WriteCommand6Enabled = false;
    panels.button(QStringLiteral("WriteCommand(6)")).setEnabled(false);
    ex.WriteCommand4Shown = false;
    panels.button(QStringLiteral("WriteCommand(4)")).hide();
    // Hiding this box also keeps the tail of Form_KeyDown from calling ReturnWrite after the same
    // W.
    if (QWidget *answer = panels.control(QStringLiteral("Text1(2)")))
        answer->hide();
}
