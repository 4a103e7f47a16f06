// Words: the word card's text layout: the rows stacked by the full-text font size (stb)
// and the meaning flowed one label per character (bmr).
#include "app/form1.h"
#include "platform/font_points.h"
#include "wordcard/card_geometry.h"
#include "wordcard/word_picture_form.h"
#include "window/view_fonts.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace CardGeometry;

void Words::syncCardCaptions()
{
    WordPictureForm &card = wordCard();
    if (card.WordEnglishTextLabel->text() != CardWord)
        setCaption(*card.WordEnglishTextLabel, CardWord);
    if (card.WordPronTextLabel->text() != WordPronText)
        setCaption(*card.WordPronTextLabel, WordPronText);
    if (card.WordChineseTextLabel->text() != WordChineseText)
        setCaption(*card.WordChineseTextLabel, WordChineseText);
    card.IconImage(25).setAccessibleName(CardWord);
}

void Words::stb()
{
    // The stored full-text size is in 96-dpi points; the card's label holds screen points.
    HeadwordFontSize = FontPoints::control(m_main.fonts().AllWordTextLabel0.size, m_main.DpiRatio);
    // A card not made yet is stacked when it is made.
    if (!cardLoaded())
        return;
    WordPictureForm &card = wordCard();
    const double r = m_main.DpiRatio;
    const auto d = [this, r](double twips) { return m_main.tw(twips * r); };
    QLabel &head = *card.WordEnglishTextLabel;
    QLabel &pron = *card.WordPronTextLabel;
    QLabel &open = card.Label1(89);
    QLabel &close = card.Label1(90);
    QLabel &unit = card.Label5(0);

    // 1-2: the headword in "Arial" at the full-text size, the menu icon centred on it.
    QFont headFont = head.font();
    headFont.setFamily(QStringLiteral("Arial"));
    if (HeadwordFontSize > 0)
        headFont.setPointSizeF(HeadwordFontSize);
    head.setFont(headFont);
    fit(head);
    setTop(*card.WordMoreImage, head.y() + head.height() / 2 - card.WordMoreImage->height() / 2 + d(15));
    // 3: the phonetic row between its brackets.
    setTop(pron, bottom(head) + d(60));
    setTop(open, pron.y() + d(30));
    setTop(close, pron.y() + d(30));
    setLeft(open, head.x());
    setLeft(pron, right(open));
    setLeft(close, right(pron));
    // 4-5: the meaning block and its font, 0.8 of the headword's.
    setTop(unit, bottom(pron) + d(m_main.WinOrder == 0 ? 90 : 45));
    const double meaningSize = HeadwordFontSize * 0.8;
    setFontSize(unit, meaningSize);
    setFontSize(*card.WordChineseTextLabel, meaningSize);
    for (int n : {153, 158, 161})
        setFontSize(card.Label1(n), HeadwordFontSize);
    for (int n : {157, 160, 163})
        setFontSize(card.Label1(n), meaningSize);

    // 6-8: the three part rows hang below the last meaning character; a meaning longer
    // than any laid out before has no such label yet, and the rest keeps its places until
    // bmr has made it.
    const QLabel *last = card.Label5.at(MeaningLen);
    if (!last)
        return;
    int above = bottom(*last);
    for (const PartRow &part : Parts) {
        QLabel &word = card.Label1(part.word);
        QLabel &phonetic = card.Label1(part.phonetic);
        QLabel &meaning = card.Label1(part.meaning);
        QLabel &speaker = card.IconImage(part.speaker);
        setTop(word, above + d(60));
        QLabel &rule = card.Label1(part.rule);
        setTop(rule, word.y() - d(15));
        setWidth(rule, card.width() - d(360));
        setTop(speaker, word.y() + word.height() / 2 - speaker.height() / 2 + d(15));
        setTop(card.IconImage(part.star), speaker.y() + d(45));
        setTop(phonetic, bottom(word) + d(15));
        setTop(meaning, bottom(phonetic) + d(45));
        above = bottom(meaning);
    }

    // 9-12: the edit boxes over what they edit, and the keypad under the phonetic.
    const QLabel &first = card.Label5.at(1) ? card.Label5(1) : unit;
    setFontSize(*card.Text1_5, head.font().pointSizeF());
    card.Text1_5->setGeometry(head.geometry());
    setFontSize(*card.Text1_4, pron.font().pointSizeF());
    card.Text1_4->setGeometry(open.x(), pron.y(), card.Text1_4->width(), pron.height());
    setTop(card.Picture7(48), bottom(pron));
    setFontSize(*card.Text1_6, unit.font().pointSizeF());
    card.Text1_6->setGeometry(first.x(), unit.y(), card.width() - card.Text1_6->x() - d(45), bottom(*last) - first.y());
}

void Words::bmr()
{
    syncCardCaptions();
    WordPictureForm &card = wordCard();
    const QString meaning = card.WordChineseTextLabel->text();
    // 1-2
    MeaningLen = int(meaning.size());
    stb();
    // 3-4: the loaded character labels are hidden; missing ones are made from the template.
    QLabel &unit = card.Label5(0);
    const QFont font = unit.font();
    const int count = card.Label5Count();
    for (int i = 1; i < count; ++i) {
        card.Label5(i).hide();
        card.Label5(i).setFont(font);
    }
    for (int i = count; i <= MeaningLen; ++i) {
        card.Label5(i).setFont(font);
        card.Label5(i).show();
    }
    // 5: one character each, side by side from the headword's left edge + 30 twips
    // (unscaled), a new line at the block's left edge for one that would pass WrapWidth.
    for (int i = 1; i <= MeaningLen; ++i) {
        QLabel &c = card.Label5(i);
        const QLabel &before = card.Label5(i - 1);
        c.setFont(font);
        setCaption(c, meaning.mid(i - 1, 1));
        const int left = i == 1 ? card.WordEnglishTextLabel->x() + m_main.tw(30) : right(before);
        c.move(left, before.y());
        c.show();
        if (right(c) > WrapWidth)
            c.move(card.Label5(1).x(), bottom(before));
    }
}
