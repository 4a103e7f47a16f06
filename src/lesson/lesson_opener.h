// LessonOpener: opening the current lesson (msx): the lesson text read and normalised,
// the records held, the media file located, the counters and control pools set, the rows
// of every view filled, the stored sentence shown and started, then the per-lesson set-up
// of the panels, the picture page, the choice-test pool and the sentence order.
#pragma once

#include "platform/control_array.h"

#include <QColor>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Form1;
class LessonRows;
class QMessageBox;

class LessonOpener
{
public:
    explicit LessonOpener(Form1 &main);
    ~LessonOpener();

    // The lesson loader (see LessonView::msx).
    void msx();
    // The opening's work: all of it when it runs for the window, the part of the panels a
    // catch-up is for (the opening's fill).
    void openLesson();
    // A picture book's page laid out again at the current zoom step: every word's region
    // and underline, the visible regions, the current sentence underlined, the page
    // picture, the courseware balloons and the panel; the lesson is not read again.
    void layOutPicturePage();
    // The score strip Picture7(27) of the scored dictations, its captions, counters and
    // progress bar put in it; once, when the window is made.
    void makeScoreStrip();
    // The dictation tally shown: the progress "<scored> / <sentences>" and its bar, the
    // retest link, and the lesson average from WriteTotal and WriteCountLabel.
    void dictationStrip();
    void dictationAverage();
    // The tally counted again from every record's stored score (WriteCountLabel,
    // WriteTotal), then the average and the strip shown: after a sentence is scored.
    void recountDictation();

    // The sentence rows, full-text labels and picture regions (made on first use, inside
    // the study panels' containers).
    LessonRows &rows();

    // --- Counters of the open lesson (kept as hidden-label captions) -----------------------
    int WordCountLabel = 0;   // new-word marks "◆" in LessonData
    int WriteCountLabel = 0;  // sentences with a dictation score
    qint64 WriteTotal = 0;    // sum of those scores
    int AllWordCount = 0;     // full-text labels the lesson uses
    double CharLabelMaxWidth = 0; // widest speaker label, pixels
    QString LastSen;           // cleared at every opening

    // The longest sentence of the rows that exist and its number of "^" (GetLonggestSen).
    int LongestSenIndex = 0;
    int LongestSenCount = 0;

    // --- Choice-test pool ----------------------------------------------------------------
    QStringList List5; // "[length]Chinese*" entries, ascending

    int SentenceRowWrapWidth = 0; // wrap width of a sentence row of the text panel, pixels

    // Makes sure the word rows of the study panels hold `count` elements (1 to count) in
    // every array; they grow together and never shrink. Called for the longest sentence
    // at every opening, and by whoever lets a record gain tokens.
    void growWordRows(int count);

    // The completion icons of the exercise panels (IconImage(n)), made on first use.
    QLabel &IconImage(int index);
    // Whether the step running now fills the panel of IconImage(index) (for an icon of no
    // panel, whether it does the window's part).
    bool fillsIconImage(int index) const;

    // The notices of a missing video file: of lesson "<book> <node text>" (a series or a
    // video lesson), and of a lesson of a video book as the notebook names it.
    void missingMediaNotice(const QString &book);
    void missingBookMediaNotice();

    // The notice the opener showed last (a missing file, the download notice), while it
    // is open.
    QMessageBox *lastNotice() const { return m_notice.data(); }

    // Highlight colour of new words when "生词高亮显示" is checked.
    QColor wordColor() const;
    // Key-sentence highlight colour.
    QColor senColor() const;
    // Background colour of the full-text view.
    QColor fullTextBackColor() const;

    // The wrong-word text of the lesson (the wrong-word window's box), which WrongWordList
    // and the wrong-word window read, and the current notebook's buffer (RichTextBox1),
    // which smw and SetNote append notes to; those readers come with the dictation and
    // notes code.
    QString WrongWordText;
    // False when the lesson's wrong-word file exists but could not be read: it is then
    // never written over.
    bool WrongWordWritable = false;
    QString NotebookText;
    // False when the current notebook's file exists but could not be read: it is then
    // never written over.
    bool NotebookReadable = true;

private:
    bool m_opened = false; // the last opening read a lesson
    void raiseUnderlines();
    void entrySteps();
    bool missingLesson();
    void readLesson();
    void openMedia();
    void downloadHandOff();
    void countLesson();
    void resetRows();
    void buildRows();
    bool isPictureBook() const;
    void sentenceRow(int i, const QString &record, int &k);
    void fullTextLabels(const QString &record, const QStringList &segments, int &k);
    void pictureRegion(int k, const QString &segment);
    void GetLonggestSen();
    void handOff();
    void postLoad();
    void windowSetUp();
    // Whether the opening ends with the window's full re-layout.
    bool windowLaidOut() const;
    void picturePage();
    void choicePool();
    void orderRestore();
    void finalTouches();

    Form1 &main;
    std::unique_ptr<LessonRows> m_rows;
    ControlArray<QLabel> m_iconImage{"IconImage", {0, 78}};
    QPointer<QMessageBox> m_notice;
    // The full text's stacking of this opening: each sentence's word labels under its note
    // and key icons, then the layer with the underlines under the new-word markers, all
    // raised at the end of the opening in that order (the first m_rowsInStack in the
    // content, the rest in the layer). Reopening a lesson finds them stacked so already.
    std::vector<QWidget *> m_fullTextStack;
    // The full text's number of children, and the length of the stack, once its rows were
    // made: a child made after them stands above the rows and under the underlines.
    qsizetype m_fullTextChildren = 0;
    size_t m_rowsInStack = 0;
    void raiseFullTextStack();
};
