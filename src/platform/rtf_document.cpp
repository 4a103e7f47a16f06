// RTF and formatted text documents: a parser sink that builds blocks and runs, and a
// writer that turns them back into RTF of the kind a rich-text box saves.
#include "platform/rtf_document.h"

#include "platform/rtf_parser.h"
#include "platform/rtf_writer.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <vector>

namespace Rtf {
namespace {

// Left is also the result for a value no case handles, since control then falls out of the switch
// to the last return.
Qt::Alignment toQt(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// Fills the document through one cursor that stays at the end of what has been inserted. Character
// formatting goes in with each run, while paragraph formatting is put on the current block once
// its closing mark or the end of the input is reached.
class DocumentSink : public Sink
{
public:
    explicit DocumentSink(QTextDocument &document) : m_cursor(&document) {}

    bool wantsFormatting() const override { return true; }
    // Only the address is kept, so the tables must outlive the later text calls, which look up
    // fonts and colours in them.
    void begin(const Tables &tables) override { m_tables = &tables; }

    void text(QStringView run, const CharFormat &format) override
    {
        startPendingParagraph();
        m_cursor.insertText(run.toString(), qtFormat(format));
    }

    void latin1Text(QLatin1StringView run, const CharFormat &format) override
    {
        startPendingParagraph();
        m_cursor.insertText(QString(run), qtFormat(format));
    }

    // A paragraph mark opens the next paragraph only when something follows it, so the
    // mark that ends the last paragraph adds no empty block (as the plain text has no
    // line break there).
    void lineBreak(bool paragraphMark, const ParFormat &format) override
    {
        // With two marks in a row the second one opens the block the first left pending, so an
        // empty paragraph between them is kept. For example "a", mark, mark, "b", mark gives three
        // blocks: "a", an empty one and "b".
        startPendingParagraph();
        applyParagraph(format);
        if (paragraphMark)
            m_pendingParagraph = true;
        else
            newBlock();
    }

    void end(const ParFormat &format) override
    {
        // Text that stops without a closing mark still needs its paragraph formatting. After a
        // mark the cursor is still in the paragraph that mark has already formatted, and applying
        // the final format there would overwrite it.
        if (!m_pendingParagraph)
            applyParagraph(format);
    }

private:
    void startPendingParagraph()
    {
        if (m_pendingParagraph) {
            newBlock();
            m_pendingParagraph = false;
        }
    }

    // The explicit empty formats keep the new block from taking over the alignment, list
    // membership or character formatting of the block before it.
    void newBlock() { m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat()); }

    void applyParagraph(const ParFormat &format)
    {
        QTextBlockFormat block;
        if (format.alignment != Alignment::Left)
            block.setAlignment(toQt(format.alignment));
        // This has to come before the list step: a block's list membership is part of its block
        // format, so replacing the format afterwards would take the block out of its list.
        m_cursor.setBlockFormat(block);
        if (!format.bullet)
            return;
        const QTextBlock previous = m_cursor.block().previous();
        // Only a bulleted paragraph directly after one of the same list joins it; a plain
        // paragraph in between makes the next bullet start a new list. The document owns the list
        // objects, m_list just points to the latest.
        if (m_list && previous.isValid() && previous.textList() == m_list) {
            m_list->add(m_cursor.block());
        } else {
            QTextListFormat list;
            list.setStyle(QTextListFormat::ListDisc);
            m_list = m_cursor.createList(list);
        }
    }

    // Converts a run's format and remembers the last result, so consecutive runs with equal
    // formatting skip the table lookups. The returned reference is to m_lastQt and holds only
    // until the next call with a different format.
    const QTextCharFormat &qtFormat(const CharFormat &format)
    {
        if (m_haveLast && format == m_last)
            return m_lastQt;
        QTextCharFormat f;
        f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(format.italic);
        f.setFontUnderline(format.underline);
        // RTF counts sizes in half points, so 21 becomes 10.5 points.
        f.setFontPointSize(format.halfPoints / 2.0);
        const QString name = m_tables ? m_tables->fontName(format.font) : QString();
        if (!name.isEmpty())
            f.setFontFamilies({name});
        const Color color = m_tables ? m_tables->color(format.color) : Color{};
        // An automatic colour sets no foreground, which leaves the text in the default colour of
        // whatever shows it and lets the writer give it colour index 0 again.
        if (!color.automatic)
            f.setForeground(QColor(color.red, color.green, color.blue));
        m_last = format;
        m_lastQt = f;
        m_haveLast = true;
        return m_lastQt;
    }

    QTextCursor m_cursor;
    const Tables *m_tables = nullptr;
    bool m_pendingParagraph = false;
    QTextList *m_list = nullptr; // the list of the last bulleted paragraph
    CharFormat m_last;
    QTextCharFormat m_lastQt;
    bool m_haveLast = false;
};

// The formatting the writer keeps track of.
struct RunFormat {
    int font = 0;       // index into the font table
    int halfPoints = 18;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0;      // index into the colour table, 0 automatic

    // Compares every field, which setFormat relies on to see whether anything has to be written; a
    // field added here also needs its own control word there.
    bool operator==(const RunFormat &) const = default;
};

int halfPointsOf(double points)
{
    // Written as a negation so that NaN is caught along with zero and negatives, such as the -1
    // that QFont gives for a font sized in pixels. These become 9 points, that is 18 half points;
    // a valid 10.5 gives 21.
    if (!(points > 0))
        points = 9;
    return std::clamp(int(std::lround(points * 2)), 1, 3276);
}

// Builds the body first and the header last: runs add fonts and colours to the tables as they are
// met, and finish() puts the completed tables in front. m_state mirrors what a reader would have
// in force at the end of m_body, so only differences are written.
class Writer
{
public:
    explicit Writer(const QFont &base)
    {
        // The first family entered gets index 0, which is what the fixed \f0 below and \deff0 in
        // the header refer to.
        m_base.font = fontIndex(base.family());
        m_base.halfPoints = halfPointsOf(base.pointSizeF());
        m_base.bold = base.bold();
        m_base.italic = base.italic();
        m_base.underline = base.underline();
        m_state = m_base;
        m_body.append("\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs");
        m_body.append(QByteArray::number(m_base.halfPoints));
        if (m_base.bold)
            m_body.append("\\b");
        if (m_base.italic)
            m_body.append("\\i");
        if (m_base.underline)
            m_body.append("\\ul");
        m_body.append(' ');
    }

    void paragraph(bool bullet, Qt::Alignment alignment)
    {
        const Alignment a = (alignment & Qt::AlignJustify) ? Alignment::Justify
                            : (alignment & Qt::AlignHCenter) ? Alignment::Center
                            : (alignment & Qt::AlignRight) ? Alignment::Right
                                                           : Alignment::Left;
        // The constructor has already written \pard for a plain left-aligned paragraph, so a
        // document without bullets or alignment gets nothing here. The early return also avoids
        // the trailing space, which without a control word before it would be read as text.
        if (bullet == m_bullet && a == m_alignment)
            return;
        m_bullet = bullet;
        m_alignment = a;
        // \pard resets the bullet and the alignment together, so both are stated again even if
        // just one changed. It leaves character formatting alone, and m_state therefore stays
        // valid.
        m_body.append("\\pard");
        if (bullet)
            m_body.append("{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\u8226?}}\\fi-360\\li360");
        switch (a) {
        case Alignment::Center: m_body.append("\\qc"); break;
        case Alignment::Right: m_body.append("\\qr"); break;
        case Alignment::Justify: m_body.append("\\qj"); break;
        case Alignment::Left: break;
        }
        m_body.append(' ');
    }

    void run(QStringView text, const QTextCharFormat &format)
    {
        setFormat(runFormat(format));
        // A line separator inside a paragraph is RTF's line break; an object (a picture)
        // has no text to write.
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != QChar::LineSeparator && c != QChar::ObjectReplacementCharacter)
                continue;
            // Writes the piece before the special character, which is itself dropped: "ab", a line
            // separator and "cd" come out as "ab\line cd", the space after \line being its
            // delimiter and not text.
            appendText(m_body, text.mid(start, i - start));
            if (c == QChar::LineSeparator)
                m_body.append("\\line ");
            start = i + 1;
        }
        appendText(m_body, text.mid(start));
    }

    void text(QStringView text) { appendText(m_body, text); }

    // The line end also delimits \par; RTF readers ignore bare line ends, so it adds nothing to
    // the text.
    void endParagraph() { m_body.append("\\par\r\n"); }

    QByteArray finish() const
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            // Every font with the GB2312 charset: text in any of them is written as GBK
            // byte pairs, which a reader decodes by the font's charset.
            out.append("{\\f" + QByteArray::number(qulonglong(i)) + "\\fnil\\fcharset134 ");
            appendText(out, m_fonts[i]);
            out.append(";}");
        }
        out.append("}\r\n");
        if (!m_colors.empty()) {
            // The empty entry before the first semicolon is colour 0, the automatic one, so the
            // stored colours count from 1.
            out.append("{\\colortbl ;");
            for (const QRgb rgb : m_colors) {
                out.append("\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb))
                           + "\\blue" + QByteArray::number(qBlue(rgb)) + ";");
            }
            out.append("}\r\n");
        }
        out.append(m_body);
        out.append("}\r\n");
        return out;
    }

private:
    int fontIndex(const QString &family)
    {
        QString name = family;
        // A semicolon ends an entry in the font table, so it cannot be part of a name.
        name.remove(u';');
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            if (m_fonts[i] == name)
                return int(i);
        }
        m_fonts.push_back(name);
        return int(m_fonts.size() - 1);
    }

    int colorIndex(QRgb rgb)
    {
        // Drops the alpha, which RTF cannot express, so that colours differing only in it share
        // one entry. The returned index is one above the position in m_colors: the first colour
        // gets 1.
        rgb = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
        for (std::size_t i = 0; i < m_colors.size(); ++i) {
            if (m_colors[i] == rgb)
                return int(i + 1);
        }
        m_colors.push_back(rgb);
        return int(m_colors.size());
    }

    RunFormat runFormat(const QTextCharFormat &format)
    {
        // Starts from the base font and overrides just the properties the run really sets. A run
        // that is explicitly not bold thus turns off a bold base, while one that says nothing
        // about weight keeps it.
        RunFormat f = m_base;
        if (format.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList families = format.fontFamilies().toStringList();
            if (!families.isEmpty() && !families.first().isEmpty())
                f.font = fontIndex(families.first());
        }
        if (format.hasProperty(QTextFormat::FontPointSize))
            f.halfPoints = halfPointsOf(format.fontPointSize());
        if (format.hasProperty(QTextFormat::FontWeight))
            f.bold = format.fontWeight() >= QFont::DemiBold;
        if (format.hasProperty(QTextFormat::FontItalic))
            f.italic = format.fontItalic();
        if (format.hasProperty(QTextFormat::FontUnderline) || format.hasProperty(QTextFormat::TextUnderlineStyle))
            f.underline = format.fontUnderline();
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
            f.color = colorIndex(format.foreground().color().rgb());
        return f;
    }

    // Writes the control words for the fields that differ from m_state, then one space to end the
    // last of them; without it a run starting with "5" after \fs18 would read as size 185. When
    // nothing differs no space may be written, as it would become text.
    void setFormat(const RunFormat &f)
    {
        if (f == m_state)
            return;
        if (f.font != m_state.font)
            m_body.append("\\f" + QByteArray::number(f.font));
        if (f.halfPoints != m_state.halfPoints)
            m_body.append("\\fs" + QByteArray::number(f.halfPoints));
        if (f.bold != m_state.bold)
            m_body.append(f.bold ? "\\b" : "\\b0");
        if (f.italic != m_state.italic)
            m_body.append(f.italic ? "\\i" : "\\i0");
        if (f.underline != m_state.underline)
            m_body.append(f.underline ? "\\ul" : "\\ulnone");
        if (f.color != m_state.color)
            m_body.append("\\cf" + QByteArray::number(f.color));
        m_body.append(' ');
        m_state = f;
    }

    RunFormat m_base;
    RunFormat m_state;
    bool m_bullet = false;
    Alignment m_alignment = Alignment::Left;
    std::vector<QString> m_fonts;
    std::vector<QRgb> m_colors;
    QByteArray m_body;
};

} // namespace

void toDocument(const QByteArray &rtf, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    // Keeps the load out of the undo history; turning undo off also discards the steps recorded
    // before. The caller's setting is put back once the parse is done.
    document.setUndoRedoEnabled(false);
    document.clear();
    DocumentSink sink(document);
    parse(rtf, sink);
    document.setUndoRedoEnabled(undo);
}

QByteArray fromDocument(const QTextDocument &document)
{
    Writer writer(document.defaultFont());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        writer.paragraph(block.textList() != nullptr, block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                writer.run(fragment.text(), fragment.charFormat());
        }
        // Every block gets a \par, the last one too. DocumentSink opens a block only when
        // something follows the mark, so two blocks written here are read back as two and not
        // three.
        writer.endParagraph();
    }
    return writer.finish();
}

QByteArray fromText(const QString &text, const QFont &font)
{
    // The text is written in the state the constructor sets up, so no formatting changes appear
    // and the font table has one entry.
    Writer writer(font);
    writer.text(text);
    writer.endParagraph();
    return writer.finish();
}

} // namespace Rtf
