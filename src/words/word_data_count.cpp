// Words: WordStudyAdd, one counted study of CurrentWord: the record, today's list, the word
// counters and the count boxes of the card, the panels, the word list and the tag strip.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "platform/number_text.h"
#include "words/form26.h"
#include "words/word_data.h"
#include "words/words.h"

#include <QLabel>

namespace {

int right(const QWidget &w)
{
    return w.x() + w.width();
}

void raise(QLabel &counter)
{
    counter.setText(StudyTally::raised(counter.text()));
}

// A count label or box of the main window is shown only once its panel has taken it in:
// one still lying on the window itself would show over the window's top left.
void showPlaced(QWidget &w, bool shown, const QWidget &window)
{
    if (!shown)
        w.hide();
    else if (w.parentWidget() != &window)
        w.show();
}

} // namespace

void Words::WordStudyAdd()
{
    // A study is counted once, by the step that shows the word to the learner: a panel
    // catching up with that step counts nothing again.
    if (!m_main.lesson().panels().fillsWindow())
        return;
    StudyTallies &tallies = m_main.tallies;
    const WordStudyRecords::Counted counted =
        WordStudyRecords::add(tallies.WordStudyData, tallies.WordStudyData2, LastStudyWord, CurrentWord, bmf,
                              m_main.bookLibrary().DownLoadIndex, m_main.LessonIndex);
    if (!counted.counted)
        return;
    ::Form26 *strip = levelStrip();

    // The count, on the card and in the five other count boxes.
    WordCardCount = NumberText::str(counted.count);
    // A count box of a panel not made yet takes the count when made.
    for (int n : {157, 162, 163, 170}) {
        if (QLabel *box = m_main.lesson().panels().label1IfMade(n)) {
            box->setText(WordCardCount);
            box->adjustSize();
        }
    }
    if (strip) {
        strip->Label1_163->setText(WordCardCount);
        strip->Label1_163->adjustSize();
    }
    if (counted.created) {
        raise(m_main.Label1(171));
        raise(m_main.Label1(200));
    } else {
        // The panels' count boxes are for new words only.
        NewWordBadgeShown = !bmf.isEmpty();
        for (int index : {47, 48})
            if (QWidget *badge = m_main.lesson().panels().picture7IfMade(index))
                showPlaced(*badge, NewWordBadgeShown, m_main);
        if (!NewWordBadgeShown) {
            m_main.Picture7(58).hide();
            if (strip)
                strip->Picture7_58->hide();
        }
    }

    // "√" for a mastered word.
    MasteredMarkShown = counted.count >= WordPassNum;
    showMasteredMarks();
    const int gap = m_main.tw(30 * m_main.DpiRatio);
    m_main.Label1(158).move(right(m_main.Label1(157)) + gap, m_main.Label1(158).y());
    m_main.Label1(209).move(right(m_main.Label1(170)) + gap, m_main.Label1(209).y());

    // The word counters of the statistics panel.
    if (counted.newToday) {
        raise(m_main.Label1(286));
        raise(m_main.Label1(283));
    }
    raise(m_main.Label1(172));
    raise(m_main.Label1(199));
}

void Words::showMasteredMarks()
{
    for (int n : {158, 161, 168, 209})
        if (QLabel *mark = m_main.lesson().panels().label1IfMade(n))
            showPlaced(*mark, MasteredMarkShown, m_main);
    if (::Form26 *strip = levelStrip())
        strip->Label1_168->setVisible(MasteredMarkShown);
    showCardCount();
}
