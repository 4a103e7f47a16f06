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
    StudyPanels &panels = main.lesson().panels();
    const int count = main.lesson().show().SenWordCount;
    const auto colour = [](const QWidget &w) { return w.palette().color(QPalette::WindowText); };
    const QColor plain = panels.SenWordLabel.at(0) ? colour(panels.SenWordLabel(0)) : QColor();

    // The word clicked last, else the sentence's first new word, else its widest word. A
    // panel catching up shows the word chosen then, which is the current word.
    const bool window = panels.fillsWindow();
    int k = window ? ChosenWordIndex : CurrentWriteIndex;
    if (window && k <= 0) {
        k = 1;
        for (; k <= count; ++k)
            if (const QLabel *label = panels.SenWordLabel.at(k); label && colour(*label) != plain)
                break;
    }
    if (window && k > count) {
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
    // The fill-in's word-complete prompt, and below the first-word notices, belong to
    // their panels: a catch-up of another panel leaves them as the learner left them.
    if (panels.fillsPicture7(0))
        if (QWidget *prompt = panels.picture7IfMade(0))
            prompt->hide();
    if (window)
        setCurrentWord(k);
    ShowCurrentWord();
    setWordButton(u"Command9"_s, true);
    if (window) {
        ex.Command9Enabled = true;
        // The ordinal of the word among the lesson's new words and their number, counted
        // in the full-text labels.
        ex.SenBaseIndex = main.lesson().show().AllWordIndex;
        ex.WordTextIndex = ex.SenBaseIndex + k;
        CurrentWordIndex = newWordsUpTo(ex.WordTextIndex);
        WordCountLabel = newWordsUpTo(main.lesson().opener().AllWordCount);
    }
    if (panels.fills(StudyMode::SentenceFillIn)) {
        main.Label1(299).setText(main.Label1(314).text() + u" / "_s + QString::number(WordCountLabel));
        main.Label1(299).adjustSize();
    }
    showOrdinal();
    setStepButtons();
    SetWordButtons();
    // The fill word's set-up showed the buttons of the word before; now they follow this one.
    SetCurrentNext();
    for (int notice : {28, 19})
        if (panels.fillsPicture7(notice))
            if (QWidget *shown = panels.picture7IfMade(notice))
                shown->hide();
    if (main.mode() == StudyMode::WordBrowse)
        if (QWidget *box = panels.control(StudyMode::WordBrowse, u"RichTextBox5"_s); box && panels.VoiceModePicture)
            box->resize(box->width(), panels.VoiceModePicture->height() - box->y() - panels.px(PanelDesign::ContentFoot));
}

void Words::SetWordButtons()
{
    const bool any = WordCountLabel != 0;
    if (!any) {
        Command1Enabled = false;
        Command5Enabled = false;
        setWordButton(u"Command1"_s, false);
        setWordButton(u"Command5"_s, false);
    }
    Command6Enabled = any;
    setWordButton(u"Command6"_s, any);
    setWordButton(u"Command7(3)"_s, any);
    if (any)
        setWordButton(u"Command8"_s, true);
}
