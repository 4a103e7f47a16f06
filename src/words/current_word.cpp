// Words: the current word of the word panels (GetWord) and the enabled states of their
// word-navigation buttons.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/lesson_opener.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void Words::GetWord()
{
    Form1 &main = m_main;
    // Every mode's word click and the word list come here: the word panels show the word,
    // and the card, the menus and the word list act on it.
    Exercises &ex = main.exercises();
    FillIn &fill = ex.fillIn();
    StudyPanels &panels = main.lesson().panels();
    const int count = main.lesson().show().SenWordCount;
    const auto colour = [](const QWidget &w) { return w.palette().color(QPalette::WindowText); };
    const QColor plain = panels.SenWordLabel.at(0) ? colour(panels.SenWordLabel(0)) : QColor();

    // The word clicked last, else the sentence's first new word, else its widest word.
    int k = ChosenWordIndex;
    if (k <= 0) {
        k = 1;
        for (; k <= count; ++k)
            if (const QLabel *label = panels.SenWordLabel.at(k); label && colour(*label) != plain)
                break;
    }
    if (k > count) {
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
    main.Picture7(0).hide();
    setCurrentWord(k);
    ShowCurrentWord();
    fill.button(u"Command9"_s).setEnabled(true);
    ex.Command9Enabled = true;

    // The ordinal of the word among the lesson's new words and their number, counted in
    // the full-text labels.
    ex.SenBaseIndex = main.lesson().show().AllWordIndex;
    ex.WordTextIndex = ex.SenBaseIndex + k;
    CurrentWordIndex = newWordsUpTo(ex.WordTextIndex);
    WordCountLabel = newWordsUpTo(main.lesson().opener().AllWordCount);
    main.Label1(299).setText(main.Label1(314).text() + u" / "_s + QString::number(WordCountLabel));
    main.Label1(299).adjustSize();
    showOrdinal();
    setStepButtons();
    SetWordButtons();
    // The fill word's set-up showed the buttons of the word before; now they follow this one.
    SetCurrentNext();
    main.Picture7(28).hide();
    main.Picture7(19).hide();
    if (main.mode() == StudyMode::WordBrowse)
        if (QWidget *box = panels.control(StudyMode::WordBrowse, u"RichTextBox5"_s); box && panels.VoiceModePicture)
            box->resize(box->width(), panels.VoiceModePicture->height() - box->y() - main.tw(590 * main.DpiRatio));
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
