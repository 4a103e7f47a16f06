// RTF parser: one linear pass over a document that hands its text, with the character and
// paragraph formatting in force, to a sink. The plain-text reader and the rich-text box's
// formatted loader are two sinks over it.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <map>
#include <vector>

namespace Rtf {

// Character formatting of a run of text (group-scoped in RTF; \plain resets it).
struct CharFormat {
    bool bold = false;      // \b
    bool italic = false;    // \i
    bool underline = false; // \ul and its kinds, \ulnone
    int halfPoints = 24;    // \fsN; RTF's default size is 12 points
    int color = 0;          // \cfN: index into Tables::colors, 0 the automatic colour
    int font = -1;          // \fN; -1: the document's default font (\deffN)

    bool operator==(const CharFormat &) const = default;
};

enum class Alignment : quint8 { Left, Center, Right, Justify };

// Paragraph formatting (\pard resets it).
struct ParFormat {
    bool bullet = false; // a bulleted paragraph (\pnlvlblt)
    Alignment alignment = Alignment::Left;

    bool operator==(const ParFormat &) const = default;
};

struct Color {
    bool automatic = true; // an entry without components: the reader's own text colour
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
};

// The document's font and colour tables, filled as the parser meets them (both stand in
// the header, before any text).
struct Tables {
    std::map<int, QString> fontNames;
    std::vector<Color> colors;
    int defaultFont = 0;

    // The name of a font number (-1: the default font); empty when the table has none.
    QString fontName(int font) const;
    // The colour of a \cf index; automatic for 0 and for indices past the table.
    Color color(int index) const;
};

class Sink
{
public:
    virtual ~Sink() = default;

    // A sink that keeps formatting is handed one run per change of character format;
    // otherwise runs may span formatting changes.
    virtual bool wantsFormatting() const { return false; }

    // Called once before any text, with tables that fill up while parsing goes on.
    virtual void begin(const Tables &tables) { (void)tables; }
    virtual void text(QStringView run, const CharFormat &format) = 0;
    virtual void latin1Text(QLatin1StringView run, const CharFormat &format)
    {
        text(QString(run), format);
    }
    // A paragraph mark (\par, \sect, \page, a "\" before a line break of the file) or a
    // line break (\line, \row); format is the formatting of the paragraph it ends.
    virtual void lineBreak(bool paragraphMark, const ParFormat &format) = 0;
    // The end of the document; format is that of the last paragraph.
    virtual void end(const ParFormat &format) { (void)format; }
};

// Parses the document into the sink: control words, groups, \'hh bytes in the code page
// of the font in force, \uN with \ucN, skipped destinations, tables.
void parse(const QByteArray &rtf, Sink &sink);

} // namespace Rtf
