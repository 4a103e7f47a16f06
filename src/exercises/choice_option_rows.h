// ChoiceOptionRows: the four option rows of a choice panel (a label and its mark each),
// shared by the listen-translate and the meaning choice.
#pragma once

#include <QString>

class Form1;
class QLabel;
class QObject;
class QWidget;

namespace ChoiceOptionRows {

// Makes the labels `<labels>(1)` to `<labels>(4)` and the marks `<marks>(1)` to
// `<marks>(4)` in `area`: marks at 390 twips, labels at 780, rows 400 apart, each tagged
// with its number under `property` and watched by `filter`.
void make(Form1 &main, QWidget &area, const QString &labels, const QString &marks, const char *property,
          QObject *filter);
// Element k of an array made above.
QLabel &at(QWidget &area, const QString &array, int k);
// The mark's picture "\Bitmap\option_1.bmp" (chosen) or "\Bitmap\option_0.bmp", or its sign
// where the picture is missing.
void setMark(QLabel &mark, bool chosen);
// The rows in the order of a new draw (the right option, label 1, in any row), each mark
// on its label's row `markDrop` twips lower (with 0, level with the middle of its label),
// from `firstTop` twips; every mark unchosen.
void placeRows(Form1 &main, QWidget &area, const QString &labels, const QString &marks, int firstTop, int markDrop);
// Every label's text black, then label k's blue (k = 0: none).
void highlight(QWidget &area, const QString &labels, int k);

// The statistics rows of a choice panel in `box`, from `top` twips down: the answered, the
// right and the accuracy after their headings with the item's status, then "测试进度："
// with the progress bar (track and fill), the progress figure and the pass counter.
// `item` names what is tested ("单词" or "句子"). Each figure is as wide as its text; a
// move over a heading is one over the box.
struct Statistics
{
    const char16_t *item;
    int answered, right, accuracy, status, progress, pass; // Label1 indexes
    QWidget *track, *fill;
    QWidget *complete;     // the completion mark after the pass counter
    int passGap, markGap;  // twips from the progress figure to the pass counter, and on
};
void placeStatistics(Form1 &main, QWidget &box, const Statistics &row, int top);
// The figures as the lesson opening or the last answer wrote them, each as wide as its
// text, the pass counter and the mark after the progress figure, and the bar's fill at the
// answered share of `total` items.
void fitStatistics(Form1 &main, const Statistics &row, int total);

} // namespace ChoiceOptionRows
