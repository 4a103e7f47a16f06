// FullText: the six sentence orders — the order list List4, the difficulty rows, and both
// sentence views re-laid row by row in the order.
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/repaint_once.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLineEdit>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The lowest bottom of the visible children of a content picture: where its text ends. The
// children of its layer `layer` (at the content's origin and size) count as its own.
int contentEnd(const QWidget &content, const QWidget *layer = nullptr)
{
    int bottom = 0;
    for (const QObject *child : content.children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (w && w == layer)
            bottom = std::max(bottom, contentEnd(*w));
        else if (w && !w->isHidden())
            bottom = std::max(bottom, w->y() + w->height());
    }
    return bottom;
}

} // namespace

void FullText::ListOrder()
{
    if (const std::optional<int> order = SentenceOrder::orderOfCode(m_main.Slots.TM(Slot::SentenceOrder)))
        om = *order;
    const SentenceOrder::DifficultyRows keys{m_main.words().foldedLevels()};
    List4 = keys.rows(m_main.lesson().LessonData, m_main.BasicLabel.records(),
                      om == SentenceOrder::ByDifficultyReversed);
}

void FullText::SelectOrder()
{
    m_main.setSentence(1);
    m_main.lesson().ShowCurrentSentence();
    m_main.playback().SenPlaySound();
    TextScrollSen();
    AllSen();
}

void FullText::SetOneSen()
{
    List4ListIndex = 0;
    List4Index = 0;
    m_main.setSentence(List4.isEmpty() ? 1 : SentenceOrder::sentenceOfRow(List4.first()));
    m_main.lesson().ShowCurrentSentence();
    m_main.playback().SenPlaySound();
    TextScrollSen();
    AllSen();
}

bool FullText::orderListUsable() const
{
    const int count = m_main.AllSenCount;
    if (count <= 0 || List4.size() != count)
        return false;
    QSet<int> seen;
    for (const QString &row : List4) {
        const int n = SentenceOrder::sentenceOfRow(row);
        if (n < 1 || n > count || seen.contains(n))
            return false;
        seen.insert(n);
    }
    return true;
}

void FullText::LessonShowOrder(LessonLayout layout, OrderSentence sentence)
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = m_main.lesson().opener().rows();
    QWidget &notice = m_main.Picture7(90);
    // An order never set (a stored code of no order) is lesson order: the navigation and
    // the automatic advances then count the sentences instead of waiting for a list.
    if (om < SentenceOrder::LessonOrder || om > SentenceOrder::ByDifficultyReversed)
        om = SentenceOrder::LessonOrder;
    // The views are re-laid out of sight and drawn once when they show again.
    std::optional<RepaintOnce::OutOfSight> fullText, sentenceList;
    if (om > 1) {
        fullText.emplace(panels.AllWordMainPicture);
        sentenceList.emplace(panels.MainPicture);
    }

    // 1. The wait notice over the sentence panel, drawn before the views are re-laid from
    //    lesson order (a re-render that kept the views, as of a missing lesson file, may
    //    have left them in an order already).
    if (om > 1) {
        showOrderWaitNotice();
        if (layout == LessonLayout::LayOutFirst)
            layoutLesson();
    }

    // 2.
    articleInEnglishRows();

    // 3. The list of orders 2 to 4 from the English texts; 5 and 6 come filled.
    if (om >= SentenceOrder::Alphabetical && om <= SentenceOrder::ByLengthReversed) {
        QStringList english;
        for (int n = 1; n <= m_main.AllSenCount; ++n)
            english.append(LessonView::englishText(m_main.BasicLabel.record(n)));
        List4 = SentenceOrder::textRows(om, english);
    }
    // A list that does not name every sentence once (a lesson without sentences, a
    // difficulty list of another lesson) cannot be walked: the lesson stays in lesson
    // order, as rendered, and navigation counts the sentences. The stored choice stays
    // for the next lesson.
    if (om > 1 && !orderListUsable()) {
        om = SentenceOrder::LessonOrder;
        List4.clear();
        List4Index = 0;
        List4ListIndex = -1;
    }
    if (om > 1) {
        if (OrderRelayStarts)
            OrderRelayStarts();
        relayFullTextInOrder();
        if (sentence == OrderSentence::First)
            SetOneSen();
        relaySentenceRowsInOrder();
        // 4. Row numbers and the row of the current sentence.
        numberRowsInOrder();
        List4Index = selectInList4(m_main.f);
    }

    // 5.
    r.HornImage(0).hide();
    notice.hide();

    // 6. The word list below the sentence of the last row, and the markers.
    if (om > 1) {
        Words &words = m_main.words();
        words.LoadWordList();
        words.ListMode();
        placeBelowRows();
    }
    // The views show again, their rows in their new places drawn with one repaint of the
    // window (also when a list that could not be walked left the lesson in lesson order).
    if (fullText) {
        fullText.reset();
        sentenceList.reset();
        RepaintOnce::collapsePendingUpdates();
    }
}

void FullText::keepOrderAfterLayout()
{
    if (om <= SentenceOrder::LessonOrder || !orderListUsable())
        return;
    StudyPanels &panels = m_main.lesson().panels();
    {
        const RepaintOnce::OutOfSight fullText(panels.AllWordMainPicture), sentenceList(panels.MainPicture);
        articleInEnglishRows();
        relayFullTextInOrder();
        relaySentenceRowsInOrder();
        numberRowsInOrder();
        List4Index = selectInList4(m_main.f);
        placeBelowRows();
    }
    RepaintOnce::collapsePendingUpdates();
}

void FullText::articleInEnglishRows()
{
    // An article book without its Chinese is re-ordered as English-only word rows.
    if (om != 1 && isArticleBook() && AllChineseCheck == u"0") {
        OnlyShowEnglish();
        ResetCommand_Click();
    }
}

void FullText::placeBelowRows()
{
    m_main.words().SetWordTop();
    SetKeyImage();
    SetVScroll();
}

void FullText::relayFullTextInOrder()
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonOpener &opener = m_main.lesson().opener();
    LessonRows &r = opener.rows();
    QWidget &content = *panels.AllWordMainPicture;
    const auto px = [&panels](double twips) { return panels.px(twips); };
    const int count = m_main.AllSenCount;
    const int labels = opener.AllWordCount;
    const int margin = std::max(0, content.height() - contentEnd(content, r.FullTextOverlay));

    // Sentence s owns the labels from the closing label of sentence s - 1 (which stands
    // at its head) to the one before its own closing label.
    QList<int> closing{0};
    for (int k = 1; k <= labels && closing.size() <= count; ++k)
        if (r.AllWordTextLabel(k).caption().startsWith(u'#'))
            closing.append(k);
    while (closing.size() <= count)
        closing.append(labels + 1);

    int previous = 0;
    for (int j = 0; j < count; ++j) {
        const int s = SentenceOrder::sentenceOfRow(List4.at(j));
        RowLabel &voice = r.AllVoiceImage(s);
        const int from = closing.at(s - 1) == 0 ? 1 : closing.at(s - 1);
        const int to = std::min(closing.at(s) - 1, labels);
        // The height of a word label: that of the sentence's first one, which the
        // template's font gives every label (the template itself is not sized to a
        // caption, so its own height would let rows overlap).
        const int firstWord = closing.at(s - 1) == 0 ? 1 : closing.at(s - 1) + 1;
        const int wordHeight = firstWord <= to ? r.AllWordTextLabel(firstWord).height() : r.AllWordTextLabel(0).height();
        int target = 0;
        if (j == 0) {
            // The first row takes the lesson's top slot, centred on its first word label.
            const RowLabel &first = r.AllWordTextLabel(1);
            RowLabel &voiceOne = r.AllVoiceImage(1);
            voiceOne.move(voiceOne.x(), first.y() + first.height() / 2 - voiceOne.height() / 2 - px(15));
            target = voiceOne.y();
        } else if (AllChineseCheck != u"0" && !r.AllChineseLabel(previous).isHidden()) {
            const RowLabel &line = r.AllChineseLabel(previous);
            target = line.y() + line.height() + px(45) + (wordHeight / 2 - voice.height() / 2);
        } else {
            const RowLabel &note = r.NoteImage(previous);
            target = note.y() + note.height() + px(210) + int(1.3 * (wordHeight - px(315)));
        }
        const int d = voice.y() - target;
        for (int k = from; k <= to; ++k) {
            RowLabel &label = r.AllWordTextLabel(k);
            label.move(label.x(), label.y() - d);
            if (RowLine *line = r.AllWordLine.at(k))
                line->setLine(line->X1, line->X2, line->Y1 - d, line->Y1 - d);
            if (RowLabel *shape = r.WordShape.at(k))
                shape->move(shape->x(), shape->y() - d);
        }
        for (RowLabel *control : {&r.AllChineseLabel(s), &voice, &r.NoteImage(s)})
            control->move(control->x(), control->y() - d);
        previous = s;
    }

    // The content keeps the margin it had under its last line.
    content.resize(content.width(), contentEnd(content, r.FullTextOverlay) + margin);
}

void FullText::relaySentenceRowsInOrder()
{
    StudyPanels &panels = m_main.lesson().panels();
    LessonRows &r = m_main.lesson().opener().rows();
    QWidget &content = *panels.MainPicture;
    const auto px = [&panels](double twips) { return panels.px(twips); };
    const bool yaHei = m_main.AllYaHei;
    const int count = m_main.AllSenCount;
    const int margin = std::max(0, content.height() - contentEnd(content));

    // The template Chinese line ends where the rule for the first row starts.
    RowLabel &chineseModel = r.ChineseTextLabel(0);
    chineseModel.move(chineseModel.x(), px(yaHei ? 120 : 75) - chineseModel.height());
    const int halfModel = r.EnglishTextLabel(0).height() / 2;

    int previous = 0;
    for (int j = 0; j < count; ++j) {
        const int s = SentenceOrder::sentenceOfRow(List4.at(j));
        RowLabel &english = r.EnglishTextLabel(s);
        RowLabel &chinese = r.ChineseTextLabel(s);
        const RowLabel &above = r.ChineseTextLabel(previous);
        const int top = j == 0 ? px(yaHei ? 180 : 135) : above.y() + above.height() + px(60);
        english.move(english.x(), top);
        QLineEdit &box = r.Text2(s);
        box.move(box.x(), top);
        const int foot = english.y() + english.height();
        r.SenLine(s).setLine(english.x(), english.x() + english.width(), foot, foot);
        chinese.move(chinese.x(), foot + px(yaHei ? 15 : 60));
        RowLabel &point = r.ChinesePointLabel(s);
        point.move(point.x(), chinese.y() - px(45));
        RowLabel &horn = r.HornImage(s);
        horn.move(horn.x(), top + halfModel - horn.height() / 2);
        previous = s;
    }
    content.resize(content.width(), contentEnd(content) + margin);
}

void FullText::numberRowsInOrder()
{
    LessonRows &r = m_main.lesson().opener().rows();
    const int left = r.SenNumLabel(0).x() - m_main.lesson().panels().px(75);
    const int rise = m_main.lesson().panels().px(15);
    for (int i = 1; i <= m_main.AllSenCount; ++i) {
        const int s = SentenceOrder::sentenceOfRow(List4.at(i - 1));
        RowLabel &number = r.SenNumLabel(i);
        number.move(std::max(0, left), r.AllVoiceImage(s).y() - rise);
    }
}
