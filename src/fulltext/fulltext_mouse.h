// FullTextMouse: the mouse over the full-text view (word labels, Chinese lines, speaker,
// note and key icons, the three nested pictures), its context menu, the word picked in the
// sentence-study panel and in the text-recall boxes, and the phrase outlines.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringView>

class Form1;
class MouseRelay;
class QWidget;
class RowLabel;

// Word boundaries around the 1-based position `charPos` of `text` (InstrText, InstrSen):
// WordStartPos is the last non-letter at or before it (0 when letters reach the start),
// WordEndPos the first non-letter at or after it (length + 1 when letters reach the end).
// A letter is A to Z in either case; a position past the end reads as a letter.
struct WordBounds
{
    int WordStartPos = 0;
    int WordEndPos = 0;
    bool found() const { return WordEndPos > WordStartPos; }
    // The letters strictly between the boundaries.
    QString word(const QString &text) const { return text.mid(WordStartPos, WordEndPos - WordStartPos - 1); }
};
WordBounds wordBounds(QStringView text, int charPos);
// Whether the caption starts with a letter A to Z (a word label, not punctuation or a
// sentence's closing label).
bool startsWithLetter(QStringView caption);

class FullTextMouse
{
public:
    explicit FullTextMouse(Form1 &main);
    ~FullTextMouse();
    FullTextMouse(const FullTextMouse &) = delete;
    FullTextMouse &operator=(const FullTextMouse &) = delete;

    // Connects the mouse events of the full-text labels and icons (those made now and those
    // the lesson loader makes later), of the three pictures of the view, of the sentence
    // panel's words, Chinese line and background, and of the text-recall boxes.
    void wire();

    // --- Full-text word labels ------------------------------------------------------------
    void AllWordTextLabel_MouseDown(int Index, Qt::MouseButton Button);
    void AllWordTextLabel_MouseMove(int Index);
    // The release: the sentence chosen and played (left), or the word looked up (right,
    // or left with Alt held); with Ctrl the key-sentence or new-word mark, with Shift the
    // notebook.
    void AllWordTextLabel_MouseUp(int Index, Qt::MouseButton Button);
    void AllWordTextLabel_Click();
    void AllWordTextLabel_DblClick(int Index);
    // The Chinese tip box Picture7(16) with `text`, anchored at L, T, H (content pixels).
    void placeChineseTip(const QString &text, int L, int T, int H);
    // A tip box sticking out on the right is pulled back inside the viewport.
    void chineseTipRightEdge();

    // --- Chinese lines, icons, pictures ---------------------------------------------------
    void AllChineseLabel_Click();
    void AllChineseLabel_MouseDown(Qt::MouseButton Button);
    void AllChineseLabel_MouseMove();
    void AllVoiceImage_MouseDown(int Index);
    void AllVoiceImage_MouseUp(int Index, Qt::MouseButton Button);
    void AllVoiceImage_MouseMove(int Index);
    void NoteImage_Click(int Index);
    void KeyImage_Click();
    void AllWordModePicture_Click();
    void AllWordModePicture_MouseMove();
    void AllWordTextPicture_Click();
    void AllWordTextPicture_MouseDown(Qt::MouseButton Button);
    void AllWordTextPicture_MouseMove();
    void AllWordMainPicture_Click();
    void AllWordMainPicture_MouseDown(Qt::MouseButton Button);
    void AllWordMainPicture_MouseMove();

    // --- Context menu ----------------------------------------------------------------------
    // The caption of "设当前句为重点句" for the current sentence: "取消当前句为重点句" while its
    // first word label is opaque (a key sentence), else "将当前句设为重点句".
    void keySentenceCaption();
    // Pops the full-text menu "全文模式设置" up at the mouse; returns once it has closed and
    // the chosen item's handler has run.
    void SetAllMenu();

    // --- Phrase outlines -------------------------------------------------------------------
    void c21(); // a border around every phrase token of the full text
    void c22(); // every word label's border removed, beyond the lesson's labels too

    // --- Word under the cursor, the word action, the sentence-study panel -------------------
    // Word boundaries in the text-recall box of row f, resp. the write-what-you-hear box,
    // around CharPos.
    void InstrText();
    void InstrSen();
    // The sentence around label `from`: the labels from its opening separator to its
    // closing one underlined, f set and shown; b and e are the two separators. Returns the
    // sentence's place in the text (the index of its Chinese line).
    int walkSentence(int from, int &b, int &e);
    // The beginner tips of a left click on label `clicked` of the sentence at `place` in
    // the text: beside the word, under its line, or under the sentence's Chinese line when
    // that line shows there.
    void placeBeginnerTips(const RowLabel &clicked, int place, bool rightClickTip, bool engineTip);
    // Word label `index` looked up: its sentence made current, the word card filled and
    // shown, the word spoken, the lesson sound cued at the sentence start (by a short play
    // and pause, or with `seekPaused` by a seek while paused).
    void lookUp(int index, bool seekPaused = false);
    // The word action on word label n of the current sentence (right button or not).
    void WordAction(int n, bool right);
    // Right release on the English box of text-recall row `Index` at `pos` (box pixels).
    void Text2_MouseUpRight(int Index, QPoint pos);
    void SenWordLabel_MouseDown(int n, Qt::MouseButton Button);
    void SenWordLabel_MouseUp();
    void SenWordLabel_MouseMove(int n);
    void SenTipLabel_Click(int n);
    void SenChineseLabel_Click();
    void SenModePicture_MouseDown(Qt::MouseButton Button);
    void SenModePicture_MouseMove();
    void SenBegainCommand_Enter();
    void Command2_Click();

    // --- State ----------------------------------------------------------------------------
    int ClickSenStart = 0;   // closing label before the clicked sentence (0 for the first)
    int ClickSenNext = 0;    // one past the clicked sentence's closing label
    int WordClickCount = 0;  // left releases on full-text words in this run
    int VoiceClickCount = 0; // releases on full-text speaker icons in this run
    int LastHoverLabel = -1; // word label last hovered, in any panel (none at first)
    int CharPos = 0;         // 1-based character position of a word pick
    WordBounds Bounds;       // WordStartPos and WordEndPos of the last InstrText or InstrSen

private:
    bool keepWordCard() const;
    void hideWordCard();
    void setFoc();
    void markers();
    void contextPress(Qt::MouseButton Button);
    void viewMove();
    bool isWord(int label) const;
    QString RichTextBox2Text() const;
    void wireSentencePanel();
    void watchArrays();

    Form1 &main;
    MouseRelay *m_words = nullptr;
    MouseRelay *m_chinese = nullptr;
    MouseRelay *m_voices = nullptr;
    MouseRelay *m_notes = nullptr;
    MouseRelay *m_keys = nullptr;
    MouseRelay *m_pictures = nullptr; // 0 mode panel, 1 viewport, 2 content
    MouseRelay *m_sentence = nullptr; // SenWordLabel elements; 0 the Chinese line, -1 the panel
    MouseRelay *m_boxes = nullptr;    // Text2 elements
    QWidget *m_pressedVoice = nullptr;
};
