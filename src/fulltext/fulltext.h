// FullText: the full-text view's display switches and the sentence order.
#pragma once

#include <algorithm>

#include <QString>
#include <QStringList>

class Form1;

// Members of subsystem 9 that the start-up restores; the view itself comes with the
// full-text layout.
class FullText
{
public:
    explicit FullText(Form1 &main) : m_main(main) {}

    // Sentence order: 1 lesson order, 2 to 6 the sorted orders; 0 while unset, which is
    // neither lesson order nor a sorted one.
    int om = 0;
    int List4Index = 0; // place of the current sentence in the sorted list List4
    // List4: the hidden sorted list of a sorted order, one entry per sentence: its sort
    // key, "*" and the sentence number; List4ListIndex is the list's selected entry.
    QStringList List4;
    int List4ListIndex = -1;
    // Selects the entry of sentence f in List4 (the last entry when none matches, -1 for
    // an empty list) and returns the selection.
    int selectInList4(int f)
    {
        List4ListIndex = -1;
        for (int i = 0; i < List4.size(); ++i) {
            List4ListIndex = i;
            const QString &entry = List4.at(i);
            const qsizetype star = entry.indexOf(u'*');
            if (star >= 0 && entry.mid(star + 1).trimmed().toDouble() == f)
                break;
        }
        return List4ListIndex;
    }
    double SenNumLabel0Shift = 0; // full-text sentence numbers: move right, twips

    QString AllChineseCheck; // "0" while the full text hides its Chinese lines
    QString SenIndexShown;   // "0" while the sentence numbers are hidden
    double SenChineseCheck = 0; // sentence study shows its Chinese line unless 0

    double MainPictureTop = 0; // MainPicture.Top: scroll offset of the sentence list, twips
    double MoveImageTop = 0;   // MoveImage.Top: top of its scroll thumb, twips

    int KeySenFilterCount = 0; // call counter of ShowKeySen (also called KeyViewGuard); LoadData sets it to 0
    // The full-text word labels as the press-and-hold switch reads them, until the view
    // exists: captions of AllWordTextLabel(1) to AllWordTextLabel(AllWordCount) (entry 0
    // stands for the template), and the labels whose underline AllWordLine is shown.
    QStringList AllWordTextCaptions;
    int AllWordCount() const { return std::max(0, int(AllWordTextCaptions.size()) - 1); }
    int UnderlineFrom = 0, UnderlineTo = 0; // AllWordLine(i) shown for i in this range

    // --- Layouts of the full text and of the text panel's sentence rows ----------------
    // The full text with each sentence's Chinese line under it, and without Chinese: the
    // word labels flowed into lines within AllWordMainPicture, each sentence on a new line,
    // its number or speaker icon at the left; the content is sized to what it holds.
    void ShowEnglishChinese();
    void OnlyShowEnglish();
    // The text panel: one row per sentence, the English (wrapped at SentenceRowWrapWidth)
    // with the Chinese under it, stacked in lesson order.
    void placeSentenceRows();
    // Every layout of the open lesson: the full text by AllChineseCheck, the sentence rows
    // and the scroll controls; run after each lesson opening and when the panels resize.
    void layoutLesson();
    int LayoutRuns = 0; // layouts of the open lesson since the window was made (tests, bench)
    // Shows the scroll thumbs of the two views while their content is taller than the view.
    void SetVScroll();
    // Centres sentence f of the text panel (the full text's label AllWordIndex) in its
    // view when the content is taller, clamped at both ends, and moves the thumb along.
    void TextScrollSen();
    void AllSen();
    // Continuous play in the full text: when the current sentence's last underlined word
    // reaches below the view, scrolls down by half a view (or to the end of the text).
    void KeepSentenceInView();
    // Places, shows or hides the key-sentence marker KeyImage(i) of every shown sentence
    // as the display menu says: beside its note icon in marker mode, hidden otherwise.
    void SetKeyImage();
    // The filter "只显示重点句": the key sentences of the loaded lesson rendered alone, the
    // whole lesson kept behind them; only the first call after a lesson load builds it.
    void ShowKeySen();
    // The filter "显示全文": every sentence shown again and the lesson reopened.
    void ShowAllSen();
    // The note box of the current sentence and the study-count column; they do nothing
    // until the full-text view has them.
    void SetAnnoShow() {} // shows the note box Picture7(22) beside the current sentence
    void SetNumForm() {}  // lays out the study-count column of the full text
    // The reveal panel's cover exercise: the Chinese, the English, or both covered; they
    // do nothing until the exercise exists.
    void PointChinese() {}
    void PointEnglish() {}
    void PointEnglishChinese() {}
    // Applies the order om to the views of the rendered lesson (laid out in lesson order):
    // fills List4 for orders 2 to 4, re-lays both sentence views row by row, numbers the
    // rows and makes the first row current. An order whose list does not name every
    // sentence once falls back to lesson order for this lesson.
    void LessonShowOrder();
    int ChineseLineWidth = 0; // widest Chinese line of the full text before it wraps, pixels

    // --- Sentence orders and the key-sentence view -------------------------------------
    // The difficulty rows of orders 5 and 6 into List4; om from TM57 first.
    void ListOrder();
    // Sentence 1 made current, shown and played (the order menu's "课文顺序").
    void SelectOrder();
    // The first row of List4 made current, shown and played.
    void SetOneSen();
    // Renders LessonData, a key-sentence text another window prepared, as the key view.
    void wsd();
    // The new-word view: the sentences holding a new-word mark rendered alone.
    void ShowWordSen();
    // The order menu's item that carries the check mark (LessonOrder.Click remembers it).
    int CheckedOrderItem = -1;

private:
    void flowFullText(bool chinese);
    // Orders: List4 names sentences 1 to AllSenCount once each.
    bool orderListUsable() const;
    void relayFullTextInOrder();
    void relaySentenceRowsInOrder();
    void numberRowsInOrder();
    // Key view: the menus of the key view (true) or of all sentences (false), and a
    // render of the records the filter keeps.
    void keyViewMenus(bool keyView);
    void renderFiltered(const QString &lessonText);
    Form1 &m_main;
};
