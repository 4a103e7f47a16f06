// Words: the current word of the word panels (GetWord), the word-navigation buttons and
// the steps between the lesson's new words as the sentence fill-in uses them.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "modes/form2.h"
#include "library/book_library.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include <QAction>
#include <QLabel>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

QStringList tokensOf(const Form1 &main, int f)
{
    return SentenceSplit::tokens(RecordFields::field(main.BasicLabel.record(f), SentenceRecord::English));
}

// The new words of the shown records in lesson order: sentence and token (from 1).
struct WordPlace
{
    int f = 0;
    int k = 0;
};

QList<WordPlace> newWords(const Form1 &main)
{
    QList<WordPlace> places;
    for (int f = 1; f <= main.BasicLabel.count(); ++f) {
        const QStringList tokens = tokensOf(main, f);
        for (int k = 1; k <= tokens.size(); ++k)
            if (SentenceSplit::isNewWord(tokens.at(k - 1)))
                places.append({f, k});
    }
    return places;
}

bool before(const WordPlace &a, const WordPlace &b)
{
    return a.f < b.f || (a.f == b.f && a.k < b.k);
}

} // namespace

void Words::GetWord()
{
    Form1 &main = m_main;
    // Only the word panels show a current word; entering them sets it up anew.
    if (main.mode() != StudyMode::WordBrowse && main.mode() != StudyMode::SentenceFillIn)
        return;
    Exercises &ex = main.exercises();
    FillIn &fill = ex.fillIn();
    StudyPanels &panels = main.lesson().panels();
    const int count = main.lesson().show().SenWordCount;
    const QStringList tokens = tokensOf(main, main.f);

    // The word clicked last, else the sentence's first new word, else its widest word.
    int k = ChosenWordIndex > 0 ? ChosenWordIndex : 0;
    if (k == 0)
        for (int i = 1; i <= std::min<int>(count, int(tokens.size())) && k == 0; ++i)
            if (SentenceSplit::isNewWord(tokens.at(i - 1)))
                k = i;
    if (k == 0 || k > count) {
        int best = 0;
        int bestWidth = panels.SenWordLabel.at(0) ? panels.SenWordLabel(0).width() : 0;
        for (int i = 1; i <= count; ++i) {
            const QLabel *label = panels.SenWordLabel.at(i);
            if (label && SentenceSplit::isWord(label->text()) && label->width() > bestWidth) {
                best = i;
                bestWidth = label->width();
            }
        }
        k = ChosenWordIndex > 0 ? ChosenWordIndex : std::max(best, 1);
    }
    ex.CurrentWriteIndex = k;
    main.Picture7(0).hide();
    fill.ShowFillWord();
    fill.button(u"Command9"_s).setEnabled(true);
    ex.Command9Enabled = true;

    // The ordinal of the word among the lesson's new words and their number.
    const QList<WordPlace> places = newWords(main);
    const WordPlace here{main.f, k};
    CurrentWordIndex = 0;
    for (const WordPlace &p : places)
        if (!before(here, p))
            ++CurrentWordIndex;
    WordCountLabel = int(places.size());
    int base = 0;
    for (int g = 1; g < main.f; ++g)
        base += int(tokensOf(main, g).size());
    ex.SenBaseIndex = base;
    ex.WordTextIndex = base + k;
    QLabel &ordinal = main.Label1(49);
    ordinal.setText(u"%1 / %2"_s.arg(CurrentWordIndex).arg(WordCountLabel));
    ordinal.adjustSize();
    main.Label1(299).setText(main.Label1(314).text() + u" / "_s + QString::number(WordCountLabel));
    main.Label1(299).adjustSize();

    Command1Enabled = CurrentWordIndex != WordCountLabel;
    Command5Enabled = CurrentWordIndex > 1;
    fill.button(u"Command1"_s).setEnabled(Command1Enabled);
    fill.button(u"Command5"_s).setEnabled(Command5Enabled);
    SetWordButtons();
    main.Picture7(28).hide();
    main.Picture7(19).hide();
}

void Words::SetWordButtons()
{
    FillIn &fill = m_main.exercises().fillIn();
    const bool any = WordCountLabel != 0;
    if (!any) {
        Command1Enabled = false;
        Command5Enabled = false;
        fill.button(u"Command1"_s).setEnabled(false);
        fill.button(u"Command5"_s).setEnabled(false);
    }
    Command6Enabled = any;
    fill.button(u"Command6"_s).setEnabled(any);
    fill.button(u"Command7(3)"_s).setEnabled(any);
    if (any)
        fill.button(u"Command8"_s).setEnabled(true);
    syncBrowseButtons();
}

void Words::SetCurrentNext()
{
    FillIn &fill = m_main.exercises().fillIn();
    ImageButton &end = fill.button(u"Command6"_s);
    end.setVisible(!Command1Enabled);
    fill.button(u"Command1"_s).setVisible(Command1Enabled);
    const QAction *autoNext = m_main.form2().AutoNextLesson;
    end.setCaption(autoNext && autoNext->isChecked() ? u"下一课"_s : u"首词"_s);
    end.setAccessibleName(end.caption());
    fill.button(u"Command5"_s).setVisible(Command5Enabled);
    fill.button(u"Command7(3)"_s).setVisible(!Command5Enabled);
    syncBrowseButtons();
}

// Sentence `f` made current when it is another one, word k of it the fill word.
static void goToWord(Form1 &main, int f, int k)
{
    Words &words = main.words();
    if (f != main.f) {
        main.setSentence(f);
        main.lesson().ShowCurrentSentence();
    }
    main.playback().VoicePause();
    words.ChosenWordIndex = k;
    main.exercises().fillIn().pmo = 0;
    words.GetWord();
    if (main.mode() == StudyMode::SentenceFillIn)
        main.form2().SetFoc();
    words.SetCurrentNext();
}

void Words::Command1_Click()
{
    m_main.NoteReadSen = false;
    const WordPlace here{m_main.f, m_main.exercises().CurrentWriteIndex};
    for (const WordPlace &p : newWords(m_main)) {
        if (before(here, p)) {
            goToWord(m_main, p.f, p.k);
            if (!Command1Enabled) {
                m_main.Picture7(17).show();
                m_main.Timer25(4).setEnabled(true);
            }
            return;
        }
    }
}

void Words::Command5_Click()
{
    m_main.NoteReadSen = false;
    const WordPlace here{m_main.f, m_main.exercises().CurrentWriteIndex};
    const QList<WordPlace> places = newWords(m_main);
    for (auto it = places.crbegin(); it != places.crend(); ++it) {
        if (before(*it, here)) {
            goToWord(m_main, it->f, it->k);
            return;
        }
    }
}

void Words::Command6_Click()
{
    m_main.NoteReadSen = false;
    const QAction *autoNext = m_main.form2().AutoNextLesson;
    if (autoNext && autoNext->isChecked())
        m_main.bookLibrary().IntoNextLesson();
    else if (WordCountLabel != 0)
        WordFrist();
}

void Words::WordFrist()
{
    const QList<WordPlace> places = newWords(m_main);
    if (!places.isEmpty())
        goToWord(m_main, places.first().f, places.first().k);
}
