// The five hint rows: their fill and reset operations, the charge of a hint, the hint
// menu's operations and the first-sentence notice.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "exercises/hint_box.h"
#include "fulltext/form32.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "platform/number_text.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLabel>

namespace {

// The hidden stars text of a frequency tier caption; nullptr for a caption of no tier.
const char16_t *starsOf(const QString &tier)
{
    // The empty tier is a known entry and returns an empty text, which clears the stars; an
    // unknown caption returns nullptr, and the caller then leaves the old stars in place.
    static const struct { const char16_t *tier, *stars; } Tiers[] = {
        {u"五星级高频词", u"★ ★ ★ ★ ★ "}, {u"四星级高频词", u"★ ★ ★ ★ ☆ "}, {u"三星级中频词", u"★ ★ ★ ☆ ☆ "},
        {u"二星级低频词", u"★ ★ ☆ ☆ ☆ "}, {u"一星级低频词", u"★ ☆ ☆ ☆ ☆ "}, {u"", u""},
    };
    for (const auto &row : Tiers)
        if (tier == QStringView(row.tier))
            return row.stars;
    return nullptr;
}

} // namespace

// --- Fill operations: each shows the word card's text of the word loaded last -------------------

void Exercises::SetCueChineseLabel()
{
    hints().fillRow(1, m_main.words().WordChineseText);
}

void Exercises::SetCueFristLabel()
{
    // Shows the first wnt letters: with wnt at 3, "planet" gives "pla". wnt is not advanced here,
    // so callers raise it before the call.
    hints().fillRow(2, m_main.words().CardWord.left(wnt));
}

void Exercises::SetWordReadLabel()
{
    // The caption is fixed and the speaking is a separate ReadWord call. Filling the row still
    // matters, because SetCueNum would otherwise find it reset and choose the reading again.
    hints().fillRow(3, QStringLiteral("复读"));
}

void Exercises::SetCuePronLabel()
{
    hints().fillRow(4, m_main.words().WordPronText);
}

// Besides the caption, lays out the word's extras as a chain: picture after the word, tag after
// the picture, count after the tag. The row is filled first because the chain starts at the word
// label's right edge.
void Exercises::SetCueWordTextLabel()
{
    HintBox &box = hints();
    box.fillRow(5, m_main.words().CardWord);
    const QLabel &word = *box.CueLabel[5];
    const int right = word.x() + word.width() + m_main.tw(120 * m_main.DpiRatio);
    // Centres a control in the row's height: in a row 40 pixels high, a control of 20 gets y = 10.
    const auto middle = [&](const QWidget &w) { return (box.CueOrderPicture[5]->height() - w.height()) / 2; };
    QLabel &stars = m_main.Label1(268);
    stars.move(right, stars.y());
    // The stars share their x with the frequency picture, so only the picture is shown; the stars'
    // text is still kept up to date below.
    stars.hide();
    box.IconImage68->move(right, middle(*box.IconImage68));
    box.IconImage68->show();
    QWidget &tag = m_main.Picture7(66);
    tag.move(box.IconImage68->x() + box.IconImage68->width() + m_main.tw(90 * m_main.DpiRatio), middle(tag));
    tag.show();
    QWidget &count = m_main.Picture7(58);
    count.move(tag.x() + tag.width(), middle(count));
    count.show();
    QLabel &tick = m_main.Label1(168);
    const QLabel &studies = m_main.Label1(163);
    tick.move(studies.x() + studies.width() + m_main.tw(30 * m_main.DpiRatio), tick.y());
    Words &words = m_main.words();
    words.SetWordLevel();
    if (const char16_t *text = starsOf(words.Label7_0))
        stars.setText(QString::fromUtf16(text));
}

// --- Reset operations -----------------------------------------------------------------------------

void Exercises::CueChineseLabelF1() { hints().resetRow(1); }
void Exercises::CueFristLabelF2() { hints().resetRow(2); }
void Exercises::WordReadLabelF3() { hints().resetRow(3); }
void Exercises::CuePronLabelF4() { hints().resetRow(4); }

void Exercises::CueWordTextLabelF5()
{
    // The word whose hints were used counts one study, at the latest when its rows go.
    m_main.words().WordStudyAdd();
    hints().resetRow(5);
}

// Puts all five rows back to their key captions, and through row 5 also counts the study. wnt and
// CueStep are left alone, so a caller that needs them restarted must do it itself.
void Exercises::SetCueStart()
{
    CueChineseLabelF1();
    CueFristLabelF2();
    WordReadLabelF3();
    CuePronLabelF4();
    CueWordTextLabelF5();
}

// The charge for any hint but the word itself: 3 points for a sentence of up to 5 word slots, 2
// for 6 to 10, 1 for more. The test mode is not checked here, so callers must check it first.
void Exercises::CueFractionDown()
{
    hints().charge(QStringLiteral("NextCueCountLabel"), hints().byLength(3, 2, 1));
}

// --- The hint menu's operations: the dictation's current word, charged in test mode --------------

namespace {

enum class Kind { Meaning, Letters, Read, Phonetic, Word };

// Shared path of the five menu hints: choose the word, fill its row, fit the box, then charge. The
// hint is always for WriteWordIndex, whichever slot the box served before.
void menuHint(Form1 &main, Kind kind)
{
    Exercises &ex = main.exercises();
    HintBox &box = ex.hints();
    Words &words = main.words();
    words.GetWord();
    // Moves the box's own slot to the dictation's word, so that code reading CueWordIndex
    // afterwards works on the same word as this hint.
    main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
    words.lookUpToken(ex.WriteWordIndex);
    switch (kind) {
    case Kind::Meaning: ex.SetCueChineseLabel(); break;
    case Kind::Letters:
        ex.wnt += 1;
        // Past the last letter the row starts again at one: for "cat", the fourth use shows "c".
        if (ex.wnt > words.CardWord.size())
            ex.wnt = 1;
        ex.SetCueFristLabel();
        break;
    case Kind::Read:
        ex.SetWordReadLabel();
        words.ReadWord();
        break;
    case Kind::Phonetic: ex.SetCuePronLabel(); break;
    case Kind::Word: ex.SetCueWordTextLabel(); break;
    }
    // The reading row gets the same short caption each time, so it needs no new width or place.
    if (kind != Kind::Read) {
        ex.SetCueWidth();
        box.keepInside();
    }
    if (ex.WriteTestMode == 1) {
        if (kind == Kind::Word)
            box.chargeWordHint();
        else
            ex.CueFractionDown();
    }
    ex.WordCueVisible = true;
    box.WordCuePicture->raise();
    main.form32().hide();
}

} // namespace

void Exercises::CueChineseClick() { menuHint(m_main, Kind::Meaning); }
void Exercises::CueFristClick() { menuHint(m_main, Kind::Letters); }
void Exercises::CueReadClick() { menuHint(m_main, Kind::Read); }
void Exercises::CuePronClick() { menuHint(m_main, Kind::Phonetic); }
void Exercises::CueWordClick() { menuHint(m_main, Kind::Word); }

void Exercises::SetFristCue()
{
    // Text first, then show and raise, so the notice comes up complete and above its sibling
    // controls; Timer25(4) starts once it is in view.
    m_main.Label1(95).setText(QStringLiteral("当前已是第1句"));
    m_main.Picture7(29).show();
    m_main.Picture7(29).raise();
    m_main.Timer25(4).setEnabled(true);
}
