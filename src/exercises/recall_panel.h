// RecallPanel: the listening-recall panel ClickWordModePicture (study mode 8): the words of
// the sentence under the mask colour, brought back by the mouse; the prompt box, the help
// line, the command and navigation buttons and the items of its menu "句子回想设置".
//
// A word's state is its label's colours: masked when its back colour is the mask colour
// (the back colour of Label1(220)) and its text has the same colour.
#pragma once

#include "exercises/recall_rules.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <initializer_list>

class Form1;
class Form2;
class QFrame;
class QLabel;
class QWidget;

class RecallPanel : public QObject
{
public:
    explicit RecallPanel(Form1 &main);

    // Connects the panel's controls to their handlers; once, when the panel is made. Word
    // labels made later are connected as they are made.
    void wire();

    // --- The panel as a whole -------------------------------------------------------------
    // The help line Label1(41) from TM27.
    void ClickText();
    // Every word masked again, the prompt, frame and hint box hidden, the translation
    // hidden when ClickChineseCheck is 0. RecallAllShown stays as it is.
    void ClickModeRest();
    // The action of Timer25(1) and Timer25(28) in study mode 8: every word masked again
    // when the last check found all shown, else every word shown.
    void wholeSentenceToggle();
    // Shows or hides the menu items and the controls of a variant.
    void showVariantItems(RecallRules::Variant variant);
    // Its menu items alone, which stand without the panel.
    static void showVariantMenus(Form2 &menus, RecallRules::Variant variant);

    // --- Mouse on the words, the translation and the background --------------------------
    void ClickWordLabel_MouseDown(int i, Qt::MouseButton button);
    void ClickWordLabel_MouseUp(int i, Qt::MouseButton button);
    void ClickWordLabel_DblClick(int i);
    void ClickWordLabel_MouseMove(int i);
    void ClickWordChineseLabel_Click();
    void ClickWordModePicture_MouseDown(Qt::MouseButton button);
    void ClickWordModePicture_MouseMove();
    void ClickWordModePicture_Click();

    // --- Buttons ------------------------------------------------------------------------
    // ClickWordModeCommand(0..4): "朗读", "上一句", "全显", "中文", "重置".
    void ClickWordModeCommand_Click(int Index);
    void ClickWordModeCommand_MouseDown(int Index, Qt::MouseButton button);
    void WordBackCommand_Click();
    void WordNextCommand_Click();
    void WordBegainCommand_Click();
    // "当前已是第1句" for one second (Picture7(29), hidden by Timer25(4)).
    void SetFristCue();

    // --- Items of the menu "句子回想设置" ------------------------------------------------
    void ClickModeNum_Click(int Index);
    void CurrentClickMode_Click(int Index);
    void ClickSetChinese_Click();
    void CueWordLevel_Click();
    void CueWordPlay_Click();

    // --- State ----------------------------------------------------------------------------
    int RecallButton = 0;     // button of the last press or release on a word: 1 left, 2 right
    int RecallHoverIndex = 0; // word label under the pointer; 0 over the background
    int RecallLastClick = 0;  // word label last released on; 0 after a reset (empty)
    // The last all-shown check found no masked word (the deferred actions' AllWordsShown).
    bool &RecallAllShown() const;

    // Token i of the current sentence is a word: its sentence-panel label has the hand pointer.
    bool isWord(int i) const;
    // Word label i has the mask colour as its back colour.
    bool isMasked(int i) const;
    // The first masked word label, 0 when every word is shown.
    int firstMasked() const;
    int wordCount() const; // SenWordCount
    QFrame *frame() const { return m_frame; } // ModeShape(31)

private:
    // Look-up steps of a word label, by their numbers 1 to 8.
    void lookUp(int i, std::initializer_list<int> steps);
    void mask(int i);
    void unmask(int i);
    void frameAround(int i);
    void hideFrame();
    void allShownCheck();
    void showPrompt(const QString &text);
    void placeHintBox(int i);
    void openHintBox(int i);
    void keepHintBoxInside();
    void showAll();
    void toggleChinese();
    void setChineseShown(bool shown);
    void advance();
    void showLevelTip(bool shown);
    bool listenPanelShown() const;
    bool hiddenWord(int i) const; // text colour equals back colour, and a word
    bool cardShown() const;
    void hideCard();
    bool &cardKeep() const; // CardKeepFlag
    QString variantText() const; // TM27
    QColor maskColour() const;
    QColor pageColour() const;
    QLabel *word(int i) const;
    void watchWord(QLabel &label, int i);
    int tw(double twips) const;

    Form1 &main;
    bool m_wired = false;
    QPointer<QFrame> m_frame;      // ModeShape(31), round the word under the pointer
    QPointer<QFrame> m_promptFrame; // ModeShape(32), the prompt box's border
    QObject *m_words = nullptr; // the relay of the word labels
};
