// Words: the level and grade of a pressed phrase part on the word card (nsk): the star
// picture and level name of every part slot, the grade tags placed beside the stars, and
// the card widened for a tag that would pass its right edge.
#include "app/form1.h"
#include "platform/program_folder.h"
#include "wordcard/card_geometry.h"
#include "wordcard/word_picture_form.h"
#include "words/form4.h"
#include "words/level_lookup.h"
#include "words/words.h"

#include <QLabel>
#include <QPixmap>

using namespace CardGeometry;

void Words::nsk()
{
    WordPictureForm &card = wordCard();
    const double r = m_main.DpiRatio;
    const auto d = [this, r](double twips) { return m_main.tw(twips * r); };

    // 1. The stars empty, hidden and 15 twips wide (not scaled), the tags empty.
    for (const PartRow &part : Parts) {
        QLabel &star = card.IconImage(part.star);
        star.setPixmap(QPixmap());
        star.hide();
        setWidth(star, m_main.tw(15));
    }
    for (int k = 0; k < 3; ++k)
        setCaption(card.Label1(k), QString());

    // 2, 3. Every slot gets the part's grade, level name and star picture; the press
    // handler shows the pressed slot's.
    const WordLists &lists = m_main.form4().lists;
    const QString grade = WordLevels::partGradeText(WordLevels::grade(lists, CurrentWordCut));
    for (int k = 0; k < 3; ++k)
        setCaption(card.Label1(k), grade);
    const int level = WordLevels::level(lists, CurrentWordCut);
    Label7_1 = Label7_2 = Label7_3 = WordLevels::longName(level);
    // A star is a picture: it is named by the level its tip shows.
    for (const PartRow &part : Parts)
        card.IconImage(part.star).setAccessibleName(Label7_1);
    if (level > 0) {
        // A star picture the installation lacks leaves the stars empty and 15 twips wide.
        const QPixmap picture(ProgramFolder::path(WordLevels::partPicture(level)));
        if (!picture.isNull()) {
            for (const PartRow &part : Parts) {
                QLabel &star = card.IconImage(part.star);
                star.setPixmap(picture);
                star.resize(picture.size());
            }
        }
    }

    // 4. Each tag 60 right of its star and 15 above it; the tags take the first one's width.
    const int tagWidth = card.Label1(0).width() + d(15);
    for (int k = 0; k < 3; ++k) {
        const QLabel &star = card.IconImage(Parts[k].star);
        QWidget &tag = card.Picture7(k);
        tag.setGeometry(right(star) + d(60), star.y() - d(15), tagWidth, card.Label1(k).height());
        // 5. A tag without text is hidden; one with text keeps its visibility.
        if (card.Label1(k).text().isEmpty())
            tag.hide();
    }

    // 6. The card grows for a tag that would pass its right edge (its border follows).
    for (int k = 0; k < 3; ++k) {
        const int edge = right(card.Picture7(k)) + d(30);
        if (edge > card.width())
            card.setCardWidth(edge);
    }
}
