// SentenceShow: the presentation of the current sentence (ShowCurrentSentence) in every
// study panel, the word rows of the sentence (BuildSentenceWords) and the state a sentence
// show leaves for playback, the exercises and the merge actions.
#pragma once

#include "lesson/sentence_split.h"
#include "platform/control_array.h"

#include <QLabel>
#include <QRect>
#include <QString>

#include <utility>

class Form1;
class QLabel;
class StudyPanels;

class SentenceShow
{
public:
    explicit SentenceShow(Form1 &main);

    // Shows sentence f in every panel: the record split into S1 to S4, every panel's
    // texts, rows, buttons and counters, the pause timers' intervals and the merge
    // records; then the deferred study count is armed and the sentence marked studied.
    // A sentence number outside the lesson shows sentence 1; an empty lesson shows the
    // empty state and saves nothing. It starts no playback.
    void ShowCurrentSentence();
    // The sentence show's fill: what it sets in the panels the step running fills (the
    // sentence show's catch-up of a panel left behind).
    void fillPanels() { showSentence(); }
    // Puts a study count (record field 14) into every panel's badge.
    void setStudyCount(const QString &count);
    // The sentence panel's Chinese line, note area, hint overlay, menu caption and check
    // box as SenChineseCheck says.
    void showSentenceChinese();

    // Cuts field 1 of record f into the word rows of every panel (one label per token),
    // colours new words and wraps the rows at the panel width. Leaves SenWordCount and
    // WordTokenCount.
    void BuildSentenceWords();
    // Flows the word rows of the current sentence again for the panels' current widths,
    // keeping their captions and colours (after a window size change).
    void ReflowSentenceWords();
    // The key-sentence mark IconImage(28) of the sentence panel, after token `slot`.
    QLabel &keySentenceIcon();
    void placeKeySentenceIcon(int slot);
    // After a re-flow: the dictation's typing box, its level tip and the hint box follow
    // their words.
    void followWordRows();
    // Whether the mode shown marks the new words under the sentence row.
    bool marksShown() const;
    // Places the new-word mark of word k under the middle of that word.
    void placeNewWordMark(int k);
    // Where the exercise rows' underline of word k stands: under the listening-recall
    // row's word, which is laid out with any row that has underlines.
    QRect underlinePlace(int k);
    // Gives the Chinese overlays of the panels the place and size of their Chinese lines.
    void SetChineseLabel();
    // Places the dictation panel's two tip boxes: the spelling-error tip under the Chinese
    // line while the learner is new, the other parked out of view.
    void SetUseNum();
    // Puts label k of a word row after label k - 1; a caption ending in a letter whose
    // right edge passes `margin` starts a new row at the left of label 1, `gap` lower.
    // `endsWord` is the row's test of a caption that may start a row.
    static void flowWord(ControlArray<QLabel> &row, int k, int margin, int gap,
                         bool (*endsWord)(QStringView) = SentenceSplit::endsInLetter);

    // --- State left by the last show -------------------------------------------------
    // The sentence has start and end times that are numbers; without them it has no
    // recording to play (S1 and S2 are then empty).
    bool SentenceHasTimes = false;
    // The merge records of the sentence shown (record index MergeIndex): the record that
    // replaces it when it is merged with the next one, and the one that replaces it when
    // the previous one is merged with it; the merge removes the neighbour by its index.
    QString MergeNextRecord;
    QString MergePrevRecord;
    int MergeIndex = 0;
    // The voice adjustment: the times of record AdjustIndex as shown (seconds); the
    // adjustment writes fields 3 and 4 of that record by position.
    QString AdjustStart;
    QString AdjustEnd;
    int AdjustIndex = 0;

    // The English and Chinese of the sentence shown, as the panels show them.
    QString ShownEnglish;
    QString ShownChinese;
    int SenWordCount = 0;       // tokens of the current sentence
    int WordTokenCount = 0;     // word tokens among them
    int AllWordIndex = 0;       // full-text label that closes the previous sentence
    int SenTextMaxWidth = 0;    // widest line of a wrapped sentence label, pixels
    int WriteSenMaxWidth = 0;   // widest answer row of write what you hear, pixels
    // WriteWrapWidth for the panels' width now: the text list's width less 760 twips, less
    // the indent of write what you hear's answer row.
    int writeWrapWidth();
    int FillLetterCount = 0;
    int CueStep = 0;
    int CurrentWriteCount = 0;
    int OrderSlotIndex = 0;
    int OrderMistakes = 0;
    int BackWordIndex = 0;
    int BackLetterCount = 0;
    QString LastCardWord;
    bool DictationMistakes = false; // the word-order dictation's flag when the sentence was shown
    QString LastWord;
    QString LastBack;

private:
    // The sentence show's work: the window's part when it runs for the window, and each
    // panel's part for the panels the step fills (the step's fill).
    void showSentence();
    void emptyState();
    void notebookSource();
    void splitRecord(const QString &record);
    void sentenceTexts(const QString &record);
    void layoutLabels();
    void fullTextUnderline();
    void navigationButtons();
    // Whether there is a sentence before and one after the sentence shown.
    std::pair<bool, bool> steps() const;
    void firstAndPreviousButtons();
    void panelResets();
    void chineseLines();
    void lessonEndNotices();
    void pauseTimers();
    void mergeRecords();
    void newWordBadges();
    void volumeGuard();
    // The sentence position "n/m" in each panel's counter that the step fills.
    void setPositionCounters(const QString &where);
    void writeCheckReset();
    void closingSteps();
    void wrap(QLabel &label, int maxWidth, bool chinese) const;

    Form1 &main;
    StudyPanels &panels() const;
    QString m_checkPicture; // the picture the show-Chinese check box holds
};
