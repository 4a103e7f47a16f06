// Built-in dictionary entries (\Dic\<c>\<word>.txt): the cut of one word's block out of its
// file and the renderer that turns the tagged entry into formatted text.
#pragma once

#include <QList>
#include <QString>

namespace BuiltinEntry {

// The block of `word` in an entry file's text: from the headword itself (the character after
// the first "[" + word + "]]></单词>", searched exactly) up to, not including, the first
// "</单词块>" after it. Without that headword the file's first block; without a closing
// "</单词块>" after it the whole text.
QString cut(const QString &fileText, const QString &word);

// One look of the rendered text. An empty font is the box's own; the size is in points;
// the colour is 0xRRGGBB.
struct Style
{
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    unsigned color = 0;

    bool operator==(const Style &) const = default;
};

// Characters [start, start + length) of the text take styles[style].
struct Run
{
    int start = 0;
    int length = 0;
    int style = 0;
};

struct Rendered
{
    QString text;                // lines separated by "\n"
    QList<Style> styles;
    QList<Run> runs;             // in order, not overlapping; other characters keep the box's look
    QList<int> bulletParagraphs; // paragraph numbers (from 0) to be bulleted, ascending
};

struct Options
{
    double dpiRatio = 1;
    int winOrder = 0; // 1: "微软雅黑" is installed and takes the definitions and translations
};

// Renders one cut entry (lines separated by "\n"): the head dropped, the length limited,
// the structural tags stripped, the inline marks rewritten, blank lines closed up, each
// field given its look and the value markers removed; the section headings "<词性变化>",
// "<习惯用语>" and "<常用词组>" stay visible.
Rendered render(QString entry, const Options &options);

} // namespace BuiltinEntry
