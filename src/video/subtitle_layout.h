// SubtitleLayout: where the subtitle strip's word labels and Chinese line go (xdp), in
// twips, from the labels' sizes; the widgets take the result.
#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace SubtitleLayout {

struct Word
{
    QString caption;
    double width = 0;
    double height = 0;
};

struct Input
{
    double stripWidth = 0;      // W
    double wordsWidth = 0;      // T: the words side by side on one line
    QVector<Word> words;        // labels 1 to N
    double firstTop = -15;      // the template's top, which label 1 keeps
    double templateLeft = 90;   // the template (the last label when N is 0)
    double templateWidth = 0;
    double templateHeight = 0;
    double chineseWidth = 0;    // the Chinese line on one line
    double chineseLineHeight = 0; // one line of the Chinese font ("点击")
    double twoCharWidth = 0;      // its width
    bool chineseShown = true;
    double r = 1;
};

struct Result
{
    QVector<QRectF> words; // labels 1 to N
    int lines = 1;         // English lines counted for the first line's place (n)
    QRectF chinese;        // the Chinese line, wrapped into chineseLines lines
    int chineseLines = 1;
    double stripHeight = 0;
};

Result layout(const Input &in);

} // namespace SubtitleLayout
