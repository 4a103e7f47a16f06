// DeferredActions: the second layout pass of the word card, one tick after it was filled.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "words/words.h"

void DeferredActions::wordCardLayout()
{
    using Box = WordCardControls::Box;
    WordCardControls &card = WordPictureForm;
    Words &words = main.words();
    const double r = main.DpiRatio;
    const bool phrase = card.headword.contains(u' ') || card.headword.contains(u'-');

    // Label5(n), the last meaning character, and Label5(1); a meaning label that does not
    // exist reads as an empty box at the top left.
    static Box none;
    const auto label5 = [&card](int i) -> Box & {
        none = Box{};
        return i >= 0 && i < int(card.Label5.size()) ? card.Label5[std::size_t(i)] : none;
    };
    const auto lastIndex = [&] { return std::max(0, int(CardMeaningLength)); };
    const auto oneLine = [&] { return label5(lastIndex()).top == label5(1).top; };

    const double need = card.Label10.right() + 120 * r + card.Picture7_64.width;
    if (need > card.Width) {
        card.Width = need;
        card.ModeShape2.width = card.Width;
        CardTextRight = card.Width - 90 * r;
        words.bmr();
        const int n = lastIndex();
        if (card.Picture7_47.visible) {
            card.Picture7_47.top = label5(n).bottom() + 60 * r;
        } else if (label5(n).top > label5(1).top) {
            card.Height = label5(n).bottom() + (main.WinOrder == 0 ? 120 : 75) * r;
        } else if (!phrase) {
            card.WordPronTextLabel.top += 30 * r;
            card.Label1_89.top = card.WordPronTextLabel.top + 30 * r;
            card.Label1_90.top = card.Label1_89.top;
            card.Label1_89.left = card.WordEnglishTextLabel.left;
            for (Box &label : card.Label5)
                label.top += 45; // twips, not scaled
            card.Height = label5(n).bottom() + (main.WinOrder == 0 ? 180 : 132) * r;
            card.Text1_4.top = card.WordPronTextLabel.top;
            card.Text1_6.top = label5(1).top;
        }
        card.ModeShape2.height = card.Height;
    }

    if (!words.bmf.isEmpty()) {
        card.Picture1.visible = true;
        card.ModeShape2.height = card.Height;
    } else {
        card.Picture1.visible = false;
    }
    card.Picture1.left = card.Picture7_64.right();

    const Box &last = label5(lastIndex());
    if (!phrase && oneLine() && card.Picture1.right() + 30 * r > last.right()) {
        card.Width = card.Picture1.right() + 30 * r;
        card.ModeShape2.width = card.Width;
    }

    card.Label1_16.visible = card.Label10.visible && card.Picture7_64.visible;
    card.Label1_16.top = card.Label10.top + 45 * r;

    if (card.Picture1.visible && card.Picture1.right() > card.Width - 60 * r) {
        card.Width = card.Picture1.right() + 60 * r;
        card.ModeShape2.width = card.Width;
    }
}
