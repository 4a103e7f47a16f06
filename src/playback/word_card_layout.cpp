// DeferredActions: the second layout pass of the word card, one tick after it was filled.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "wordcard/card_geometry.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace CardGeometry;

void DeferredActions::wordCardLayout()
{
    Words &words = main.words();
    WordPictureForm &card = words.wordCard();
    const double r = main.DpiRatio;
    const auto d = [this, r](double twips) { return main.tw(twips * r); };
    const QString headword = card.WordEnglishTextLabel->text();
    const bool phrase = headword.contains(u' ') || headword.contains(u'-');
    // Label5(n), the last meaning character (the template while the meaning is empty), and
    // Label5(1) (the template too when no character label exists yet).
    const auto last = [&]() -> QLabel & {
        QLabel *label = card.Label5.at(std::max(0, words.MeaningLen));
        return label ? *label : card.Label5(0);
    };
    const auto first = [&]() -> QLabel & { return card.Label5.at(1) ? card.Label5(1) : card.Label5(0); };
    const auto oneLine = [&] { return last().y() == first().y(); };
    QLabel &level = *card.Label10;
    QWidget &grade = card.Picture7(64);
    QWidget &strip = *card.Picture1;

    // 1: the separator and the grade tag after the level caption as it reads now: the
    // card's layout placed them by the caption it had before (the previous word's, or none),
    // so a new "五星" had its "/" drawn over it.
    setLeft(card.Label1(16), right(level) + d(15));
    setLeft(grade, !level.isHidden() ? right(level) + d(105) : right(level) - d(30));

    // 2: a top row too wide for the card widens it and lays the meaning out again.
    const int need = right(level) + d(120) + grade.width();
    if (need > card.width()) {
        card.setCardWidth(need);
        words.WrapWidth = card.width() - d(90);
        words.bmr();
        if (!card.Picture7(47).isHidden()) {
            setTop(card.Picture7(47), bottom(last()) + d(60));
        } else if (last().y() > first().y()) {
            card.setCardHeight(bottom(last()) + d(main.WinOrder == 0 ? 120 : 75));
        } else if (!phrase) {
            QLabel &pron = *card.WordPronTextLabel;
            setTop(pron, pron.y() + d(30));
            setTop(card.Label1(89), pron.y() + d(30));
            setTop(card.Label1(90), pron.y() + d(30));
            setLeft(card.Label1(89), card.WordEnglishTextLabel->x());
            const int shift = main.tw(45); // twips, not scaled
            for (int i = 0; i < card.Label5Count(); ++i)
                setTop(card.Label5(i), card.Label5(i).y() + shift);
            card.setCardHeight(bottom(last()) + d(main.WinOrder == 0 ? 180 : 132));
            setTop(*card.Text1_4, pron.y());
            setTop(*card.Text1_6, first().y());
        }
    }

    // 3-4: the study-count strip of a new word, right after the grade tag.
    strip.setVisible(!words.bmf.isEmpty());
    setLeft(strip, right(grade));
    // 5: a one-line single word is cut back to the strip.
    if (!phrase && oneLine() && right(strip) + d(30) > right(last()))
        card.setCardWidth(right(strip) + d(30));
    // 6: the "/" stands between a level and a grade only.
    card.Label1(16).setVisible(!level.isHidden() && !grade.isHidden());
    setTop(card.Label1(16), level.y() + d(45));
    // 7: room right of the strip.
    if (!strip.isHidden() && right(strip) > card.width() - d(60))
        card.setCardWidth(right(strip) + d(60));
}
