// LessonRows: the per-sentence rows of the text panel and the full text, the full-text
// word labels and the picture-book click regions. Every array keeps element 0 as its
// template; later elements are made from it on first need, start hidden and stay for the
// rest of the run, so a lesson reuses the rows an earlier one made.
#pragma once

#include "platform/control_array.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

class StudyPanels;

// A label with the classic look switches: automatic sizing to the caption, an opaque
// or transparent back with its own back colour, and a fore colour. A transparent label
// keeps its back colour, so labels copied from it carry that colour.
class RowLabel : public QLabel
{
public:
    explicit RowLabel(QWidget *parent);

    void setCaption(const QString &text); // sizes to the caption when AutoSize is on
    QString caption() const { return text(); }
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // AutoSize on and the caption set, measured once (setAutoSize then setCaption measures
    // the caption before too).
    void setSizedCaption(const QString &text);
    bool opaque() const { return autoFillBackground(); }
    void setOpaque(bool on) { setAutoFillBackground(on); }
    QColor backColor() const;
    void setBackColor(const QColor &color);
    QColor foreColor() const;
    void setForeColor(const QColor &color);
    // Where the next piece of a running text starts, from the label's left: for a label
    // sized to a one-line plain caption the caption's advance, as a pen would move on
    // (the label itself reaches over ink that overhangs the last letter and up to the
    // next whole pixel, so words placed at its right edge would stand apart from the
    // punctuation after them); for any other label its width.
    int advance() const;
    // Copies the look of another label: font, colours, back style, sizing and size.
    void copyLook(const RowLabel &from);

    // Sizes the label to its caption on one line, or, when that is wider than `limit`
    // (and `limit` is above 0), wraps it at `limit` wide and as many one-line heights tall
    // as the one-line width needs. Returns the one-line width. The sizes are kept per
    // caption and font, so laying a lesson out again after a resize shapes no text twice.
    int fitTo(int limit);
    // The height the wrapped caption needs at `width` (heightForWidth), kept likewise.
    int wrappedHeight(int width);

private:
    void setWrapped(bool on);
    void measure();
    // Sizes the label to its caption (adjustSize), taking a plain one-line caption's size
    // from the sizes already measured for that caption in that font.
    void sizeToCaption();
    bool m_autoSize = false;
    // The palette (by its cache key) in which the fore and back colours were last found
    // or made as set, and those colours: an opening sets them on thousands of labels that
    // have them already, and the key tells without looking into the palette.
    qint64 m_colourKey = 0;
    QColor m_foreSet, m_backSet;
    bool colourSet(QPalette::ColorRole role, const QColor &color) const;
    void setColour(QPalette::ColorRole role, const QColor &color);
    // The caption, font and size of the last plain sizing: the same caption in the same
    // font at that size needs no sizing again.
    QString m_sizedText;
    QFont m_sizedFont;
    Qt::TextFormat m_sizedFormat = Qt::AutoText;
    QSize m_sizedSize;
    // Sizes measured for m_measuredText in m_measuredFont: on one line, and wrapped at
    // m_wrapWidth (0 while not measured).
    QString m_measuredText;
    QFont m_measuredFont;
    QSize m_oneLine;
    int m_wrapWidth = 0;
    int m_wrapHeight = 0;
    // The caption, font and format of the last advance asked for, and that advance (-1
    // where the label's width stands for it): a layout asks each word label again and
    // again while its caption stays.
    mutable QString m_advanceText;
    mutable QFont m_advanceFont;
    mutable Qt::TextFormat m_advanceFormat = Qt::AutoText;
    mutable int m_advance = -1;
    mutable bool m_advanceKnown = false;
};

// A straight line between two points of its container (X1, Y1) to (X2, Y2), in pixels.
class RowLine : public QWidget
{
public:
    explicit RowLine(QWidget *parent);

    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // Places the widget over the line's bounding box once the ends are set.
    void setLine(int x1, int x2, int y1, int y2);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class LessonRows
{
public:
    // The rows are parented into the panels' containers: the text panel's MainPicture,
    // the full text's AllWordMainPicture, the video panel and the picture page Picture2.
    explicit LessonRows(StudyPanels &panels);
    ~LessonRows();
    LessonRows(const LessonRows &) = delete;
    LessonRows &operator=(const LessonRows &) = delete;

    // --- Per sentence (element i is sentence i) ---------------------------------------
    ControlArray<RowLabel> EnglishTextLabel{"EnglishTextLabel", {0}};  // text panel: English line
    ControlArray<QLineEdit> Text2{"Text2", {0}};            // text panel: the English line in a box
    ControlArray<RowLabel> ChineseTextLabel{"ChineseTextLabel", {0}};  // text panel: Chinese line
    ControlArray<RowLabel> ChinesePointLabel{"ChinesePointLabel", {0}}; // text panel: filled by the text-panel code
    ControlArray<RowLine> SenLine{"SenLine", {0}};            // text panel
    ControlArray<RowLabel> HornImage{"HornImage", {0}};         // text panel: speaker icon
    ControlArray<RowLabel> NoteImage{"NoteImage", {0}};         // full text: note icon
    ControlArray<RowLabel> KeyImage{"KeyImage", {0}};          // full text: key-sentence icon
    ControlArray<RowLabel> SenNumLabel{"SenNumLabel", {0}};       // full text: sentence number
    ControlArray<RowLabel> AllVoiceImage{"AllVoiceImage", {0}};     // full text: speaker icon
    ControlArray<RowLabel> Label3{"Label3", {0}};            // video panel: sentence marker of the bar
    ControlArray<RowLabel> AllChineseLabel{"AllChineseLabel", {0}};   // full text: Chinese line
    ControlArray<RowLabel> FlashImage{"FlashImage", {0}};        // picture page: courseware icon
    ControlArray<RowLabel> CharLabel{"CharLabel", {0}};         // full text: speaker label "<name>:"

    // --- Full text (one element per word segment and per sentence end) -------------------
    ControlArray<RowLabel> AllWordTextLabel{"AllWordTextLabel", {0}};
    // The new-word markers and the underlines stand above the word labels in one layer of
    // the full text's content, FullTextOverlay: the content's size, at its origin (so their
    // places are the content's), passing the mouse through.
    ControlArray<RowLabel> WordShape{"WordShape", {0}}; // new-word marker under a label
    ControlArray<RowLine> AllWordLine{"AllWordLine", {0}}; // the label's underline
    QWidget *FullTextOverlay = nullptr;

    // --- Picture book page (same number as the full-text label) ------------------------
    ControlArray<RowLabel> PictureClickLabel{"PictureClickLabel", {0}};
    ControlArray<RowLine> PictureClickLine{"PictureClickLine", {0}};

    // Number of elements in use, template included (the upper bound + 1).
    static int elements(const ControlArray<RowLabel> &array) { return array.UBound() + 1; }

private:
    StudyPanels &panels;
};
