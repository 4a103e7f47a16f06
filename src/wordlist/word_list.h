// WordList: the lesson word list below the full text: its rows, their layout and study
// sub-modes, the row mouse, the level tags beside a row, the removal of a word and the
// tip panel with the word's sentence.
#pragma once

#include "platform/control_array.h"
#include "wordlist/word_list_rules.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Form1;
class MouseRelay;
class QFrame;
class QLabel;
class QWidget;
class RowLabel;
class StudyPanels;

class WordList : public QObject
{
public:
    explicit WordList(Form1 &main);
    ~WordList() override;
    WordList(const WordList &) = delete;
    WordList &operator=(const WordList &) = delete;

    // --- Building and placing ----------------------------------------------------------
    // Builds one row per marked word of the shown records, taking the rows an earlier list
    // made back to their templates before it makes more (rows left over stay hidden), then
    // places the list below the text (SetWordTop). Rows start in the templates' colours;
    // the caller applies the sub-mode with ListMode.
    void LoadWordList();
    // Puts WordListPicture under the element that ends the text, sizes the content picture
    // for text and list, shows or hides the list (CloseWord) and updates the scroll bars.
    void SetWordTop();
    // Places the rows that exist under the header band by their current sizes, and sizes
    // the panel to them.
    void layRows();
    // The list's frame, header band and row rules as wide as the full text's content
    // picture (the list build and every re-layout).
    void fitWidth();
    // One font-size step of the list: `text` points added to the word and meaning columns
    // (templates and rows), the phonetic column set to its template's size plus `phonetic`;
    // the rows and columns laid out again and the list placed under the text. No row is made.
    void stepFonts(double text, double phonetic);
    // Applies WordStudyIndex to every row: hides the meanings (1), the headwords and
    // phonetics (2) or all three (3); the reset panel shows in 1 to 3; the hover frame goes.
    void ListMode();
    // The two sub-mode menus ("生词列表设置" and the row menu): both check item Index.
    void WordPoint_Click(int Index);

    // --- Row actions ---------------------------------------------------------------------
    // The first sentence holding the row's word with its mark becomes current and is shown,
    // the word there the current word; playback stops. Row WordRowIndex of Words.
    void WordInLesson();
    // "删除当前单词": the first marked occurrence of the word loses its mark, the lesson is
    // saved and the list rebuilt. The word is the pressed row's headword in the full text,
    // the current word's (Label1(142)) elsewhere.
    void DelKeyWord();
    // The exam-grade and study-count tags beside the frequency tag of the chosen row.
    void SetListLevel();
    // The mode-dependent items of the row menu "单词列表".
    void tzb();
    // The tip panel Picture7(49): the current sentence word by word with the current word
    // highlighted and its Chinese, at the pointer; the sentence is played.
    void WordSenTip();
    // Moves the tip panel beside the chosen row's headword (below it, or above near the
    // window's bottom).
    void hdw();
    // The speaker icon of row `row` pressed (or read) or at rest.
    void showReadIcon(int row, bool pressed);

    // --- Row events (k: the row) --------------------------------------------------------
    enum class Area { English, Chinese };
    void ClickArea_MouseDown(Area area, int k, Qt::MouseButton Button);
    void ClickArea_MouseUp(int k, Qt::MouseButton Button);
    void ClickArea_Click(Area area, int k);
    void ClickArea_DblClick(int k);
    void ClickArea_MouseMove(Area area, int k);
    void WordAddImage_MouseDown(int k, Qt::MouseButton Button);
    void WordAddImage_MouseUp(int k, Qt::MouseButton Button);
    void WordReadImage_MouseDown(int k);
    void WordReadImage_MouseUp(int k);
    void WordPronLabel_Click(int k);
    void WordListPicture_Click();
    void WordListPicture_MouseMove();

    // --- State ---------------------------------------------------------------------------
    int WordListCount = 0;              // rows of the last build
    QList<WordListRules::Entry> Rows;   // the word of each row, row n at n - 1
    bool MenuWordSen = false;           // the tip panel was opened from the row menu
    int LastTagItem = 0;                // row the mouse last moved over
    QWidget *WordListPicture = nullptr; // the list's panel inside AllWordMainPicture
    QFrame *ModeShape29 = nullptr;      // the hover frame of sub-mode 3

    // Row controls; element 0 of each is the hidden template.
    ControlArray<RowLabel> WordEnglishLabel{"WordEnglishLabel", {0}};
    ControlArray<RowLabel> WordPronLabel{"WordPronLabel", {0}};
    ControlArray<RowLabel> WordChineseLabel{"WordChineseLabel", {0}};
    ControlArray<RowLabel> EnglishClickLabel{"EnglishClickLabel", {0}};
    ControlArray<RowLabel> ChineseClickLabel{"ChineseClickLabel", {0}};
    ControlArray<RowLabel> WordLineLabel{"WordLineLabel", {0}};
    ControlArray<RowLabel> WordReadImage{"WordReadImage", {0}};
    ControlArray<RowLabel> WordAddImage{"WordAddImage", {0}};
    // The tip panel's word labels (element 0 the template).
    ControlArray<RowLabel> SenTipLabel{"SenTipLabel", {0}};

    // Whether row `row` belongs to the list built last (rows of a longer list before stay
    // made, hidden).
    bool inUse(int row) const { return row >= 1 && row <= WordListCount; }
    // Whether a row part shows: its text colour is its template's.
    bool shown(const RowLabel &label, const ControlArray<RowLabel> &array);

private:
    StudyPanels &panels();
    int px(double twips);
    QColor hiddenColor(); // the page colour of the full text, which hides a row part
    void makeTipPanel();
    void makeTemplates();
    // The template's look, caption and place on a row element, hidden.
    static void fromTemplate(RowLabel &label, const RowLabel &model);
    // The same, the element left shown or hidden as it is.
    static void takeTemplate(RowLabel &label, const RowLabel &model);
    // Row n at its templates, made where no list made it before; true when it made new
    // elements. The caller shows it and wires it once its captions are set; a row of the
    // list before stays shown meanwhile instead of being hidden and shown again.
    bool makeRow(int n);
    void wireRow(int n);
    void hideRowsFrom(int first);
    void layColumns();
    void setHidden(RowLabel &label, bool hidden, const ControlArray<RowLabel> &array);
    void rowPress(int k);
    void rowMenu();
    void unmark(const WordListRules::Entry &place);

    Form1 &main;
    QStringList m_rowsOf; // the records Rows were found in
    MouseRelay *m_english = nullptr;
    MouseRelay *m_chinese = nullptr;
    MouseRelay *m_read = nullptr;
    MouseRelay *m_add = nullptr;
    MouseRelay *m_pron = nullptr;
    MouseRelay *m_background = nullptr;
    MouseRelay *m_tip = nullptr;
    QLabel *m_tipChinese = nullptr; // Label1(227) inside the tip panel
    QFrame *m_tipFrame = nullptr;   // ModeShape(37), the tip panel's frame
};
