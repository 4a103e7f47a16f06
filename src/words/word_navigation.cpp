// Words: going to a word of the lesson (GoCurrentWord) and presenting it (ShowCurrentWord),
// the word steps of the word panels (next, previous, first, end of the list), the sentence
// reading button and the automatic advance of word browse (WordNextSen).
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/form26.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

bool ticked(const QAction *item)
{
    return item && item->isChecked();
}

QColor textColour(const QWidget &w)
{
    return w.palette().color(QPalette::WindowText);
}

} // namespace

// ---- The lesson's new words in the full-text labels -------------------------------------

bool Words::isNewWordLabel(int k) const
{
    // A new word's label carries a colour of its own under every display option (the
    // highlight colour, or near-black beside the plain template), so one rule serves the
    // counters and the steps alike.
    const LessonRows &rows = m_main.lesson().opener().rows();
    const RowLabel *label = rows.AllWordTextLabel.at(k);
    const RowLabel *model = rows.AllWordTextLabel.at(0);
    return label && model && k >= 1 && label->foreColor() != model->foreColor();
}

int Words::newWordsUpTo(int last) const
{
    int n = 0;
    for (int k = 1; k <= last; ++k)
        if (isNewWordLabel(k))
            ++n;
    return n;
}

int Words::nextNewWord(int from, int step) const
{
    // Bounded by the lesson's labels: past either end there is no further word.
    const int count = m_main.lesson().opener().AllWordCount;
    for (int k = from + step; k >= 1 && k <= count; k += step)
        if (isNewWordLabel(k))
            return k;
    return 0;
}

void Words::setStepButtons()
{
    // Next word: off at the last new word; previous word: off at the first, and before it.
    Command1Enabled = CurrentWordIndex != WordCountLabel;
    Command5Enabled = CurrentWordIndex != 1 && CurrentWordIndex != 0;
    setWordButton(u"Command1"_s, Command1Enabled);
    setWordButton(u"Command5"_s, Command5Enabled);
}

void Words::showOrdinal()
{
    const QString text = u"%1 / %2"_s.arg(CurrentWordIndex).arg(WordCountLabel);
    StudyPanels &panels = m_main.lesson().panels();
    if (panels.fillsWindow())
        OrdinalText = text;
    for (int n : {49, 147})
        if (panels.fillsLabel1(n)) {
            m_main.Label1(n).setText(text);
            m_main.Label1(n).adjustSize();
        }
    // Right-aligned as the re-layout places them, clear of the settings icon.
    m_main.chrome().layout().placeWordOrdinals();
}

// ---- Going to a word and presenting it --------------------------------------------------

void Words::GoCurrentWord()
{
    Form1 &main = m_main;
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    LessonOpener &opener = main.lesson().opener();
    const LessonRows &rows = opener.rows();
    const int pos = ex.WordTextIndex;
    const int count = opener.AllWordCount;
    if (pos < 1 || pos > count)
        return;

    // The markers and notices of the word before.
    for (int i = 1; i < panels.SenWordLabel.UBound() + 1; ++i)
        if (QWidget *marker = panels.KeyWordPicture.at(i))
            marker->hide();
    main.Picture7(0).hide();
    main.Picture7(59).hide();
    // Word browse's notice is hidden when its panel is made.
    if (QWidget *notice = panels.picture7IfMade(63))
        notice->hide();
    // The badges follow the mark of the word current until now; the look-up of the new
    // word sets them again. A word panel not made yet takes the badge's state when made.
    NewWordBadgeShown = !bmf.isEmpty();
    for (int index : {47, 48})
        if (QWidget *badge = panels.picture7IfMade(index))
            badge->setVisible(NewWordBadgeShown);
    if (!NewWordBadgeShown) {
        main.Picture7(58).hide();
        if (::Form26 *strip = levelStrip(); strip && strip->Picture7_58)
            strip->Picture7_58->hide();
    }

    // The sentence that holds the word: the boundary label after it closes it, and the
    // number of boundary labels up to that one is its number.
    const auto boundary = [&rows](int k) {
        const RowLabel *label = rows.AllWordTextLabel.at(k);
        return label && label->caption().startsWith(u'#');
    };
    int end = pos;
    while (end < count && !boundary(end))
        ++end;
    int sentence = 0;
    for (int k = 1; k <= end; ++k)
        if (const RowLabel *label = rows.AllWordTextLabel.at(k); label && label->caption().endsWith(u'#'))
            ++sentence;
    int start = pos;
    while (start >= 1 && !boundary(start))
        --start;
    start = std::max(start, 0);
    if (sentence < 1 || sentence > main.BasicLabel.count())
        return;

    // The sentence shown and its voice standing paused at its start.
    main.setSentence(sentence);
    main.lesson().ShowCurrentSentence();
    Playback &play = main.playback();
    play.VoiceSetPosition();
    play.VoicePause();
    play.ReadTimer.setEnabled(false);

    ex.SenBaseIndex = start;
    const int words = main.lesson().show().SenWordCount;
    int k = ChosenWordIndex;
    if (k <= 0) {
        const QColor plain = panels.SenWordLabel.at(0) ? textColour(panels.SenWordLabel(0)) : QColor();
        for (k = pos - start; k <= words; ++k)
            if (const QLabel *label = panels.SenWordLabel.at(k); label && textColour(*label) != plain)
                break;
    }
    setCurrentWord(k);
    ShowCurrentWord();

    CurrentWordIndex = newWordsUpTo(pos);
    showOrdinal();
    setStepButtons();
    main.exercises().fillIn().pmo = 0;
    if (!Command1Enabled && main.mode() == StudyMode::SentenceFillIn) {
        main.Picture7(17).show();
        main.Picture7(17).raise();
        main.Timer25(7).setEnabled(true);
    }
}

void Words::ShowCurrentWord()
{
    Form1 &main = m_main;
    // The token, the look-up, the cue line, the sound cue, the fill-in row with the typing
    // box in the word's place, and the end and substitute buttons.
    StudyPanels &panels = main.lesson().panels();
    if (panels.fillsWindow())
        FillIn::takeFillWord(main);
    if (panels.fills(StudyMode::SentenceFillIn))
        main.exercises().fillIn().ShowFillWord();
    const int words = main.lesson().show().SenWordCount;
    if (panels.fills(StudyMode::WordBrowse))
        for (int k = 1; k <= words; ++k)
            if (QLabel *label = panels.RecordWordLabel.at(k))
                setForeColor(*label, Qt::black);
    SetCurrentNext();
    WordView();
}

// ---- Word steps -------------------------------------------------------------------------

void Words::stepTo(int label)
{
    Form1 &main = m_main;
    main.exercises().WordTextIndex = label;
    GoCurrentWord();
    if (main.mode() == StudyMode::SentenceFillIn)
        main.form2().SetFoc();
    setWordButton(u"Command9"_s, true);
    main.exercises().Command9Enabled = true;
    SetCurrentNext();
}

void Words::hideNoNewWordHints()
{
    m_main.Picture7(99).hide();
    m_main.Picture7(100).hide();
}

void Words::Command1_Click()
{
    Form1 &main = m_main;
    main.NoteReadSen = false;
    const int next = nextNewWord(main.exercises().WordTextIndex, 1);
    if (next == 0)
        return; // no further new word: the current word stays
    stepTo(next);
    main.Picture7(19).hide();
    main.Picture7(28).hide();
    if (!Command1Enabled) {
        // The last new word: the tip points at the end button for a moment.
        main.Picture7(17).show();
        main.Picture7(17).raise();
        main.Timer25(4).setEnabled(true);
    }
    if (main.mode() == StudyMode::WordBrowse)
        WordView();
    hideNoNewWordHints();
}

void Words::Command5_Click()
{
    Form1 &main = m_main;
    main.NoteReadSen = false;
    const int back = nextNewWord(main.exercises().WordTextIndex, -1);
    if (back == 0)
        return;
    stepTo(back);
    if (main.mode() == StudyMode::WordBrowse)
        WordView();
    hideNoNewWordHints();
}

void Words::WordFrist()
{
    Form1 &main = m_main;
    main.NoteReadSen = false;
    // Without a new word in the lesson the current word stays where it is.
    if (nextNewWord(0, 1) != 0) {
        main.exercises().WordTextIndex = 0;
        CurrentWordIndex = 0;
        Command1_Click();
    }
    SetCurrentNext();
    main.Picture7(19).hide();
    main.Picture7(28).hide();
}

void Words::Command6_Click()
{
    Form1 &main = m_main;
    main.NoteReadSen = false;
    if (ticked(main.form2().AutoNextLesson))
        main.bookLibrary().IntoNextLesson();
    else if (WordCountLabel != 0)
        WordFrist();
    if (main.mode() == StudyMode::WordBrowse)
        WordView();
    if (main.fulltext().om > 1)
        WordFrist();
    hideNoNewWordHints();
}

void Words::SetCurrentNext()
{
    // Word browse's row shows the same states.
    const bool autoNext = ticked(m_main.form2().AutoNextLesson);
    setWordButton(u"Command6"_s, {}, !Command1Enabled, autoNext ? u"下一课"_s : u"首词"_s);
    setWordButton(u"Command1"_s, {}, Command1Enabled);
    setWordButton(u"Command5"_s, {}, Command5Enabled);
    setWordButton(u"Command7(3)"_s, {}, !Command5Enabled);
}

// ---- Reading the sentence ---------------------------------------------------------------

void Words::Command8_Click()
{
    Form1 &main = m_main;
    Playback &play = main.playback();
    main.NoteReadSen = true;
    play.PickReadSen = true;
    QAction *afterWord = main.form2().ReadWordSen;
    if (ticked(afterWord) || !afterWord) {
        play.SenPlayCommand_Click();
    } else {
        // Read as the sentence after the word is, then the option as it was.
        afterWord->setChecked(true);
        play.SenPlayCommand_Click();
        afterWord->setChecked(false);
    }
    if (!main.exercises().fillIn().CurrentWordWriteText().isHidden())
        main.form2().SetFoc();
}

void Words::Command8_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton || m_main.playback().backupEngine())
        return;
    if (QMenu *menu = m_main.form2().RightMenu)
        menu->popup(QCursor::pos());
}

// ---- Automatic advance of word browse ---------------------------------------------------

void Words::WordNextSen()
{
    Form1 &main = m_main;
    const Playback &play = main.playback();
    if (play.CurrentReadCount != int(play.RecordReadCount) || !WordAutoMode || SelectModePictureVisible)
        return;
    if (Command1Enabled)
        Command1_Click();
    else
        Command6_Click();
    WordView();
    main.form2().SetFoc();
}
