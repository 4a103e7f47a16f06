// FullText: the full-text view's display switches and the sentence order.
#pragma once

#include "platform/control_array.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QLabel>
#include <QPointer>

#include <QString>
#include <QStringList>

class Form1;
class FullTextMouse;
class QTextEdit;
class RowLine;
class ScrollBars;
class TextRecallMouse;
struct ArticleBooks;

// Members of subsystem 9 that the start-up restores; the view itself comes with the
// full-text layout.
class FullText
{
public:
    explicit FullText(Form1 &main);
    ~FullText();
    FullText(const FullText &) = delete;
    FullText &operator=(const FullText &) = delete;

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
    QString SenIndexShown;   // ShowIndexMode (settings field 35): "0" while the sentence numbers are hidden
    // 1 while the full text shows sentence numbers instead of speaker icons, else 0.
    int ShowIndexMode() const;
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
    // The flow layouts: every sentence on lines of its own within AllWordMainPicture, its
    // number or speaker icon at the left, its note icon after the last word; with each
    // sentence's Chinese line under it, and English only.
    void ShowEnglishChinese();
    void OnlyShowEnglish();
    // The article layout of the article books while their Chinese is hidden: sentences run
    // on, "|" ends a paragraph; the dialogue-picture books show lesson pictures after the
    // paragraphs marked "{" and the speakers in a column at the left.
    void ShowTextMode();
    // Lays the full text out again for AllChineseCheck (any value but "0" becomes "1").
    void SetEnglishMode();
    // The full text's show-Chinese switch: its check picture and caption, made by
    // wireChineseSwitch.
    QLabel *AllChineseCheckImage = nullptr;
    QLabel *AllChineseCheckLabel = nullptr;
    // Shows the check picture `file` (a program-folder path) in AllChineseCheckImage.
    void showChineseCheck(const char16_t *file);
    // Whether the current book is in the article-book list, the caption of Label1(236).
    bool isArticleBook();
    // The article-book list of the program folder, read on first need.
    const ArticleBooks &articleBooks();
    // Title line and word marks: ShapeSet keeps the new-word mark WordShape(i) under label i;
    // ShowTip shows sentence 1 of a lesson carrying the title mark as a centred bold title;
    // NoTip undoes that and sets the left anchor of the first line.
    void ShapeSet(int i);
    // Shows or hides the new-word mark of label i. A mark is made, under its label, when it
    // is first shown: most words never show one.
    void showWordShape(int i, bool shown);
    // Places the underline AllWordLine(i) under label i and its word mark (ShapeSet). A
    // terminator label carries no text, so its line stays empty where the sentence's
    // underline shows it.
    void placeWordLine(int i);
    // Shows or hides the underline of label i. An underline is made, under its label and
    // beneath the word marks, when it is first shown: only the current sentence shows its.
    void showWordLine(int i, bool shown);
    void ShowTip();
    void NoTip();
    int LessonImageCount = 0; // last lesson picture element of the article layout
    // The text panel: one row per sentence, the English (wrapped at SentenceRowWrapWidth)
    // with the Chinese under it, stacked in lesson order.
    void placeSentenceRows();
    // Row k of the text panel from the full text's flow: its English block `width` wide
    // and `height` high (the sentence's widest line and its lines in the full text), the
    // Chinese under it; `gap` between rows and `chineseGap` above the Chinese. `bottom`
    // is the foot of the row above and becomes this row's.
    void placeRecallBlock(int k, int width, int height, int gap, int chineseGap, int &bottom);
    // Every layout of the open lesson: the full text by SetEnglishMode, the sentence rows
    // and the scroll bars; run after each lesson opening and when the panels resize.
    void layoutLesson();
    int LayoutRuns = 0; // layouts of the open lesson since the window was made (tests, bench)
    // Shows the scroll bars of the two views while their content is taller than the view,
    // the end caps otherwise.
    void SetVScroll();
    // Centres sentence f of the text panel (the full text's label AllWordIndex) in its
    // view when the content is taller, clamped at both ends, and moves the thumb along.
    void TextScrollSen();
    void AllSen();
    // Continuous play in the full text: when the current sentence's last underlined word
    // reaches below the view, scrolls down by half a view (or to the end of the text).
    void KeepSentenceInView();
    // The scroll bars of the full text and of the text panel: buttons, track, thumb drag
    // and the wheel step.
    ScrollBars &scrollBars();
    // The mouse over the full text and the sentence-study panel, the context menu and the
    // phrase outlines.
    FullTextMouse &mouse();
    // The sentence progress bar: segments Label3(1 .. AllSenCount) side by side under the
    // video picture Picture8, the last one ending at its right edge.
    void SetPos();

    // --- Copying to the clipboard (plain text, CR LF line breaks) -----------------------
    // The whole lesson in sentence-number order: each sentence's English (after its number
    // while the numbers are shown) and, while the full text shows it, its Chinese; every
    // sentence followed by an empty line.
    void CopyTo();
    // The current sentence; with the Chinese shown (full text, resp. sentence study) also
    // its Chinese and its note.
    void AllSenCopyTo();
    void SenCopyTo();

    // --- Current-sentence marks ---------------------------------------------------------
    // The study-count badge Form32 beside the current sentence of the active panel, or
    // hidden; then the focus to the mode's input unless the badge is switched off.
    void SetNumForm();
    // Switches the full text's sentence numbers and speaker icons ("显示句子序号").
    void TheSenIndex();
    // Underlines the words of sentence f in the full text.
    void SetSenOrder();
    // Places, shows or hides the key-sentence marker KeyImage(i) of every shown sentence
    // as the display menu says: beside its note icon in marker mode, hidden otherwise.
    void SetKeyImage();
    // The filter "只显示重点句": the key sentences of the loaded lesson rendered alone, the
    // whole lesson kept behind them; only the first call after a lesson load builds it.
    void ShowKeySen();
    // The filter "显示全文": every sentence shown again and the lesson reopened.
    void ShowAllSen();
    // Places the note panel Picture7(22) under the first line of the current sentence,
    // inside the window, and shows it.
    void SetAnnoShow();
    // The note box of the note panel Picture7(22): the note of the current sentence, which
    // it takes when made.
    QTextEdit &AllNoteText();
    // The note of the current sentence (S3) as the note boxes show it: its lines, no blanks
    // around it.
    QString shownNote() const;
    // A sentence was shown: the note panel's box, made or not, now holds its note and the
    // boxes belong to it. The panel floats over every mode, so this is the window's part
    // of every sentence show, whatever panels that show fills.
    void noteShown();
    // Writes a note box's text to the sentence the boxes were filled for while that
    // sentence of the same lesson is still there, else to the current sentence.
    void writeBoxNote(const QString &text);
    // Before the note boxes are refilled: a note being typed (its box still has the focus,
    // as in continuous play) goes to the sentence it was typed for.
    void keepTypedNote();

    // --- Text recall (study mode 3) ------------------------------------------------------
    // The cover exercises, ClickMode 1 to 3: the Chinese, the English or both of every row
    // covered, the other side shown; each writes its hint into Label1(8).
    void PointChinese();
    void PointEnglish();
    void PointEnglishChinese();
    // The reset button: the cover of ClickMode on every row again, the list at its top.
    void ResetCommand_Click();
    // The option menu's exercise items "看中文点出英文", "看英文点出中文", "听读音点出中英文".
    void RSW_Click(int Index);
    TextRecallMouse &recall() { return *m_recall; }
    int LastHoverSen = 0; // row last played by hover reading; 0 none yet

    // --- The Chinese switch "显示中文句子" and the automatic Chinese ----------------------
    // Shows or hides the full text's Chinese lines and lays the view out again; kmb is the
    // same switch for the menus.
    void AllChineseCheckLabel_Click();
    void kmb();
    // Shows the Chinese of sentence f, which the Chinese voice is reading, in the open
    // panel (the full text's tip box while its Chinese lines are hidden).
    void AutoShowChinese();
    // Makes the panels' own controls of the text recall, the switch and the note box, and
    // ties them to their handlers; run once by the main window.
    void wireControls();
    // Applies the order om to the views of the rendered lesson (laid out in lesson order):
    // fills List4 for orders 2 to 4, re-lays both sentence views row by row, numbers the
    // rows and makes the first row current. An order whose list does not name every
    // sentence once falls back to lesson order for this lesson. A sorted order starts from
    // the lesson order's layout: made here, unless the caller has just made it (the lesson
    // opening and the window's re-layout lay the text out before they apply the order).
    enum class LessonLayout { LayOutFirst, JustLaidOut };
    // The order's first sentence is shown and played (SetOneSen), or the current sentence
    // is kept as it stands (a re-layout for a size from outside: what was typed stays).
    enum class OrderSentence { First, Kept };
    void LessonShowOrder(LessonLayout layout = LessonLayout::LayOutFirst, OrderSentence sentence = OrderSentence::First);
    // The views, just laid out again in lesson order for a panel catching up with a layout
    // of the window that ran while it was hidden, put back in the sorted order in force;
    // the current sentence stays current. Nothing in lesson order.
    void keepOrderAfterLayout();
    // Called as the views start to be re-laid in a sorted order, the wait notice up (tests).
    std::function<void()> OrderRelayStarts;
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

    // Lesson pictures of the article layout (element 0 the template), in AllWordMainPicture.
    ControlArray<QLabel> LessonImage{"LessonImage", {0}};

    // The menus of the key view (true) or of all sentences (false).
    void keyViewMenus(bool keyView);

private:
    void flowFullText(bool chinese);
    // Sets the underline `line` of label i to the label's foot.
    void underline(RowLine &line, int i);
    // Orders: List4 names sentences 1 to AllSenCount once each.
    bool orderListUsable() const;
    // Picture7(90) with its text over the sentence panel, drawn at once.
    void showOrderWaitNotice();
    // An article book without its Chinese laid out as English-only rows for a sorted order.
    void articleInEnglishRows();
    // The word list below the last row, the key-sentence markers and the scroll bar.
    void placeBelowRows();
    void relayFullTextInOrder();
    void relaySentenceRowsInOrder();
    void numberRowsInOrder();
    // Key view: a render of the records the filter keeps.
    void renderFiltered(const QString &lessonText);
    void flowPrologue(bool chinese);
    void flowEpilogue();
    // Applies the raises and lowers of the text panel's rows that a pass over the lesson
    // collected (placeSentenceRows, placeRecallBlock), in one go: raising each row by
    // itself searches all its siblings, and the order is mostly the one they have.
    void stackRows();
    void sizeContent(int textEnd);
    // Text recall: the cover of a ClickMode on every row (the reset keeps the English
    // labels' back style), and a cover operation with its hint.
    void coverRows(const QString &clickMode, bool reset);
    void coverOperation(const QString &clickMode, const QString &hint);
    void wireChineseSwitch();
    void placeChineseSwitch(); // the switch and its hint at the foot of the full text
    void wireNoteBoxes();
    Form1 &m_main;
    std::unique_ptr<TextRecallMouse> m_recall;
    std::unique_ptr<ScrollBars> m_scrollBars;
    std::unique_ptr<FullTextMouse> m_mouse;
    std::unique_ptr<ArticleBooks> m_articleBooks;
    // The note boxes' watchers live with their boxes, which outlive this component: they
    // go with it, so a box that loses the focus later writes to nothing.
    std::vector<QPointer<QObject>> m_noteWatches;
    QTextEdit *m_allNoteText = nullptr; // child of Picture7(22)
    // The sentence whose note the note boxes were last filled with.
    struct NoteSource
    {
        QString book;
        int lesson = 0;
        int sentence = 0;
        QString text; // its English and Chinese, which stay while marks change the record
    } m_noteSource;
    void watchNoteBox(QTextEdit &box); // the note panel's box, from where it is made
    QString noteSourceText(int f) const;
    bool noteSourceHere() const;
    // Writes a note box's text into field 5 of sentence f (in the key-sentence view also its
    // whole-lesson record) and saves the lesson.
    void writeNoteBack(int f, const QString &text);
    bool m_segmentDesigned = false;     // Label3(0) has its design place and colour
    std::vector<QWidget *> m_rowsRaised, m_rowsLowered; // for stackRows, in their order
};
