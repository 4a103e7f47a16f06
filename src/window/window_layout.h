// WindowLayout: the full re-layout of the main window (WinMax) and the word-browse tag row.
#pragma once

#include <QPointer>
#include <QRect>

class Form1;
class QFrame;
class QLabel;
class QWidget;
class StudyPanels;

class WindowLayout
{
public:
    explicit WindowLayout(Form1 &main);
    ~WindowLayout();
    WindowLayout(const WindowLayout &) = delete;
    WindowLayout &operator=(const WindowLayout &) = delete;

    // Lays every panel out again for the window's current size. It never resizes the
    // window; its callers set the size first.
    void WinMax();
    // What the re-layout sets in the panels that the step running now fills (the
    // re-layout's fill of the panels).
    void layOut();
    // Places the word-browse panel's tag row and the rows below it (spelling row, the
    // sentence's words, its Chinese, the divider and the dictionary box), and shows the
    // exam-grade tags when the word has a grade.
    void SetCnTop();

    // The sentence panel's Chinese line under the last row of words, wrapped at the
    // sentence width, and its note row under that, the box down to the row of the
    // readings. The re-layout and every sentence shown place them by this one rule.
    void placeSentenceRows();

    // In lesson order: the speaker icon, horn and number of the full text's first row
    // aligned with its first word label.
    void alignFirstTextRow();
    // The word-browse study badge's mark, count and tick for the interface font; the same
    // for the labels of another study badge.
    void placeStudyBadge();
    void placeStudyBadge(QLabel &mark, QLabel &count, QLabel &done);

    // 5 when the last re-layout ran in video mode; the video switch puts it back to 0.
    int LastLayoutMode = 0;

    // Work done since the window was made: full re-layouts run and flows of the
    // word-browse row. The tests and the bench read them to see what a step costs.
    int WinMaxRuns = 0;
    int BrowseRowFlows = 0;
    // The window's size at the last full re-layout (invalid before the first).
    QSize LaidOutSize;

    // A one-line label wrapped at `wrapWidth` pixels: it keeps its one-line size unless
    // that is wider, then it takes the wrap width and ((width + slack) / wrapWidth) + 1
    // lines of `lineHeight`. `slack` is 45 twips in pixels.
    static void wrapLine(QLabel &label, int wrapWidth, int lineHeight, int slack);

    // A sentence line wrapped at `wrapWidth` by the rule above: one line is the gauge's
    // height for its script (the label's own line when its font is taller), the slack 45
    // twips. The sentence show and the re-layout wrap every sentence line by it.
    void wrapSentenceLine(QLabel &label, int wrapWidth, bool chinese);

    // The frame round a study panel's contents (ModeShape(n)), made in `panel` on first use.
    QFrame &ModeShape(int index, QWidget &panel);
    // Where that frame stands in a panel of `panel`'s size: 45 twips in from each side,
    // ending 960 twips above the panel's foot, over its buttons.
    QRect panelFrame(const QWidget &panel) const;

    // The help lines and key legends on their panels' hint rows, each panel's "更多" after
    // its line (further with the interface font, which widens the lines); word browse's
    // top line: "当前单词：", the word's origin after it, its help icon after that.
    void placeHintRows();
    void placeBrowseTopLine();
    // The icons before the help lines, each centred on its line and shown with it.
    void placeHintIcons();

    // Makes the parts of the panels that the re-layout places (the help lines' icons, the
    // fill-in's cover, write what you hear's strip, the line over the video picture, each
    // with its panel) and the left pane's edge line; once, when the window is made.
    void makePanelParts();

    // A counter ("n / m") at the right end of its panel's top line by its own width, clear
    // of the settings icon in the corner (the panels have the sentence panel's width); the sentence counters of the sentence-type
    // panels; the word ordinals of the fill-in and word browse. The re-layout and every
    // caption change place them by this rule.
    void placeCounter(QLabel &counter) const;
    void placePositionCounters();
    void placeWordOrdinals();

    // Where the frame round a list's viewport stands (ModeShape(9) round the text list,
    // ModeShape(6) round the full text): 15 twips round the viewport.
    QRect listFrame(const QWidget &view) const;

    // The off-screen gauges whose heights are one line of English (Label1(57)) and of
    // Chinese (Label1(53)) sentence text.
    QLabel &englishGauge();
    QLabel &chineseGauge();

private:
    // The sections of the re-layout, in the order they run.
    void frameAndLists();        // window strips, book tree, the two list panels, the frames
    void sentenceAndDictation(); // sentence, note, dictation and video panels
    void wordPanels();           // fill-in, free spelling, ordering and write-answer rows
    void closingCalls();         // scroll, focus, video window, command rows
    void floatingAndBottomRows(); // window-level tips, first full-text row, bottom rows
    void bottomRows();            // the panels' bottom rows and the ordering's results strip
    void fillInWord();            // the fill-in's hint lines, typing box and underline
    void slotMarkers();           // the free-spelling and ordering slot markers
    void panelFrames();           // the frames of the panels and the lists
    void placePanelParts();       // the cover, the strip, the video line and display
    void placeHintIcon(int iconIndex, int lineIndex);
    void placeFillInCover();
    void placeWriteStrip();
    void placeVideoLine();

    void makeTagRows();
    void makeBrowseTagRow();
    void makeFillInBadge();
    int px(double twips) const;
    StudyPanels &panels() const;

    Form1 &main;
    QPointer<QFrame> m_modeShapes[14];
};
