// RTF parser: tokenizer, group stack, code pages and destinations in one linear pass.
#include "platform/rtf_parser.h"

#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Rtf {

QString Tables::fontName(int font) const
{
    const auto it = fontNames.find(font >= 0 ? font : defaultFont);
    return it != fontNames.end() ? it->second : QString();
}

Color Tables::color(int index) const
{
    if (index <= 0 || std::size_t(index) >= colors.size())
        return Color{};
    return colors[std::size_t(index)];
}

namespace {

// Where the text of a group goes.
enum class Dest : quint8 {
    Text,         // document text
    FontTable,    // \fonttbl: font numbers, charsets, code pages and names
    ColorTable,   // \colortbl: the colours of \cfN
    ParNumbering, // \pn: paragraph numbering; only its bullet kind is kept
    Skip,         // a destination whose content is not text
    Upr,          // \upr: an ANSI copy of text followed by {\*\ud ...} with the Unicode one
    UprChild,     // a group inside \upr: skipped unless it turns out to be \ud
};

struct Group {
    int uc = 1; // fallback characters after \uN
    CharFormat format;
    Dest dest = Dest::Text;
};

enum class Word : quint8 {
    // Header
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff,
    // Fonts and colours
    FontTable, Font, FontCharset, FontCodepage, Plain, ColorTable, Red, Green, Blue,
    // Character formatting
    Bold, Italic, Underline, UnderlineNone, FontSize, ColorFg,
    // Paragraph formatting
    Pard, AlignLeft, AlignCenter, AlignRight, AlignJustify, ParNumbering, PnBullet,
    // Unicode
    Uc, U, Upr, Ud,
    // Text
    Par, Line, Row, Tab, Cell, Char,
    // Binary data
    Bin,
    // Destinations whose content is not document text
    SkipDest,
    Other,
};

struct WordInfo {
    Word word;
    char16_t ch = 0; // the character of Word::Char
};

const std::unordered_map<std::string_view, WordInfo> &wordTable()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t{
            {"ansi", {Word::Ansi}}, {"mac", {Word::Mac}}, {"pc", {Word::Pc}}, {"pca", {Word::Pca}},
            {"ansicpg", {Word::AnsiCpg}}, {"deff", {Word::Deff}},
            {"fonttbl", {Word::FontTable}}, {"f", {Word::Font}}, {"fcharset", {Word::FontCharset}},
            {"cpg", {Word::FontCodepage}}, {"plain", {Word::Plain}},
            {"colortbl", {Word::ColorTable}}, {"red", {Word::Red}}, {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"b", {Word::Bold}}, {"i", {Word::Italic}}, {"ul", {Word::Underline}},
            {"uld", {Word::Underline}}, {"uldb", {Word::Underline}}, {"ulw", {Word::Underline}},
            {"ulth", {Word::Underline}}, {"uldash", {Word::Underline}}, {"uldashd", {Word::Underline}},
            {"uldashdd", {Word::Underline}}, {"ulwave", {Word::Underline}},
            {"ulnone", {Word::UnderlineNone}}, {"fs", {Word::FontSize}}, {"cf", {Word::ColorFg}},
            {"pard", {Word::Pard}}, {"ql", {Word::AlignLeft}}, {"qc", {Word::AlignCenter}},
            {"qr", {Word::AlignRight}}, {"qj", {Word::AlignJustify}},
            {"pn", {Word::ParNumbering}}, {"pnlvlblt", {Word::PnBullet}},
            {"uc", {Word::Uc}}, {"u", {Word::U}}, {"upr", {Word::Upr}}, {"ud", {Word::Ud}},
            {"par", {Word::Par}}, {"sect", {Word::Par}}, {"page", {Word::Par}},
            {"line", {Word::Line}}, {"row", {Word::Row}}, {"nestrow", {Word::Row}},
            {"tab", {Word::Tab}}, {"cell", {Word::Cell}}, {"nestcell", {Word::Cell}},
            {"emdash", {Word::Char, u'\u2014'}}, {"endash", {Word::Char, u'\u2013'}},
            {"emspace", {Word::Char, u'\u2003'}}, {"enspace", {Word::Char, u'\u2002'}},
            {"qmspace", {Word::Char, u'\u2005'}}, {"bullet", {Word::Char, u'\u2022'}},
            {"lquote", {Word::Char, u'\u2018'}}, {"rquote", {Word::Char, u'\u2019'}},
            {"ldblquote", {Word::Char, u'\u201C'}}, {"rdblquote", {Word::Char, u'\u201D'}},
            {"zwj", {Word::Char, u'\u200D'}}, {"zwnj", {Word::Char, u'\u200C'}},
            {"zwbo", {Word::Char, u'\u200B'}}, {"zwnbo", {Word::Char, u'\u2060'}},
            {"ltrmark", {Word::Char, u'\u200E'}}, {"rtlmark", {Word::Char, u'\u200F'}},
            {"bin", {Word::Bin}},
        };
        // Style sheets, document properties, pictures, objects, headers and footers, list
        // numbering and the like: none of it is part of the text a rich-text box shows.
        for (const char *name : {
                 "stylesheet", "info", "pict", "object", "shp", "shppict",
                 "nonshppict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
                 "footerr", "footerf", "footnote", "listtable", "listoverridetable", "rsidtbl",
                 "generator", "themedata", "colorschememapping", "datastore", "latentstyles",
                 "xmlnstbl", "pgdsctbl", "filetbl", "revtbl", "fldinst", "template", "xe", "tc",
                 "txe", "bkmkstart", "bkmkend", "pntext", "pntxta", "pntxtb", "listtext",
                 "userprops", "docvar", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc",
                 "aftncn", "mmathPr", "passwordhash", "protusertbl", "wgrffmtfilter",
                 "fchars", "lchars", "pgptbl", "blipuid"})
            t.emplace(name, WordInfo{Word::SkipDest});
        return t;
    }();
    return table;
}

// The code page that a font charset (\fcharsetN) implies; 0 when the charset says nothing.
int charsetCodepage(int charset)
{
    switch (charset) {
    case 0: return 1252;   // ANSI
    case 2: return 1252;   // symbol: no real code page, keep the bytes as Latin letters
    case 77: return 10000; // Mac Roman
    case 128: return 932;  // Shift-JIS
    case 129: return 949;  // Hangul
    case 130: return 1361; // Johab
    case 134: return 936;  // GB2312
    case 136: return 950;  // Big5
    case 161: return 1253; // Greek
    case 162: return 1254; // Turkish
    case 163: return 1258; // Vietnamese
    case 177: return 1255; // Hebrew
    case 178: return 1256; // Arabic
    case 186: return 1257; // Baltic
    case 204: return 1251; // Cyrillic
    case 222: return 874;  // Thai
    case 238: return 1250; // Eastern European
    case 254: return 437;  // PC 437
    case 255: return 850;  // OEM
    default: return 0;     // 1 (default) and unknown charsets: the document's code page
    }
}

std::unique_ptr<QStringDecoder> makeDecoder(int codepage)
{
    std::vector<QByteArray> names;
    switch (codepage) {
    case 936: case 20936: case 54936: names = {"GB18030"}; break;
    case 950: names = {"windows-950", "Big5"}; break;
    case 932: names = {"windows-31j", "Shift_JIS"}; break;
    case 949: names = {"windows-949", "EUC-KR"}; break;
    case 65001: names = {"UTF-8"}; break;
    case 10000: names = {"macintosh"}; break;
    default:
        names = {"windows-" + QByteArray::number(codepage), "cp" + QByteArray::number(codepage),
                 "ibm-" + QByteArray::number(codepage)};
    }
    for (const QByteArray &name : names) {
        auto decoder = std::make_unique<QStringDecoder>(name.constData(), QStringConverter::Flag::Stateless);
        if (decoder->isValid())
            return decoder;
    }
    return std::make_unique<QStringDecoder>(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
}

int clampParam(qint64 value, int low, int high)
{
    return int(value < low ? low : value > high ? high : value);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Parser
{
public:
    Parser(const QByteArray &rtf, Sink &sink)
        : m_p(rtf.constData()), m_end(rtf.constData() + rtf.size()), m_sink(sink),
          m_formatting(sink.wantsFormatting())
    {
        m_stack.reserve(64);
        m_pending.reserve(256);
        m_stack.push_back(Group{});
    }

    void run()
    {
        m_sink.begin(m_tables);
        while (m_p < m_end && !m_done) {
            const char c = *m_p;
            if (c == '{') {
                ++m_p;
                openGroup();
            } else if (c == '}') {
                ++m_p;
                closeGroup();
            } else if (c == '\\') {
                ++m_p;
                controlOrSymbol();
            } else if (c == '\r' || c == '\n') {
                ++m_p; // line breaks of the file itself are not text
            } else {
                textRun();
            }
        }
        flush();
        m_sink.end(m_par);
    }

private:
    static constexpr int MaxDepth = 1024;

    Group &top() { return m_stack.back(); }

    void openGroup()
    {
        m_skipFallback = 0;
        m_ignorable = false;
        if (int(m_stack.size()) >= MaxDepth) {
            ++m_overflow; // nesting this deep is junk: count it but keep the state
            return;
        }
        Group g = top();
        if (g.dest == Dest::Upr)
            g.dest = Dest::UprChild;
        m_stack.push_back(g);
        if (m_stack.size() == 2)
            m_started = true;
    }

    void closeGroup()
    {
        m_skipFallback = 0;
        m_ignorable = false;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.size() <= 1)
            return; // a stray "}" outside the document
        if (top().dest == Dest::FontTable)
            finishFontName();
        // Pending bytes belong to this group's code page and formatting.
        if (m_formatting || codepageOf(top()) != codepageOf(m_stack[m_stack.size() - 2]))
            flush();
        m_stack.pop_back();
        if (m_stack.size() == 1 && m_started)
            m_done = true; // the document's outermost group has ended
    }

    // The code page of \'hh bytes and raw 8-bit bytes in a group.
    int codepageOf(const Group &g) const
    {
        const int font = g.format.font >= 0 ? g.format.font : m_tables.defaultFont;
        const auto it = m_fontCodepages.find(font);
        if (it != m_fontCodepages.end() && it->second > 0)
            return it->second;
        return m_docCodepage;
    }

    int codepage() const { return codepageOf(m_stack.back()); }

    bool inText() const { return m_stack.back().dest == Dest::Text; }

    // A run of text bytes up to the next brace, backslash or line break. Bytes are
    // collected and decoded together because a character of a double-byte code page is
    // two bytes.
    void textRun()
    {
        const char *start = m_p;
        while (m_p < m_end && *m_p != '{' && *m_p != '}' && *m_p != '\\' && *m_p != '\r' && *m_p != '\n')
            ++m_p;
        switch (top().dest) {
        case Dest::Text:
            break;
        case Dest::FontTable:
            for (const char *q = start; q < m_p; ++q)
                fontNameByte(quint8(*q));
            return;
        case Dest::ColorTable:
            for (auto n = std::count(start, m_p, ';'); n > 0; --n)
                endColor();
            return;
        default:
            return;
        }
        for (const char *q = start; q < m_p; ++q) {
            const quint8 b = quint8(*q);
            if (m_skipFallback > 0) {
                --m_skipFallback;
            } else if (b == '\t') {
                appendChar(u'\t');
            } else if (b >= 0x20) {
                // Take the longest stretch of ordinary bytes in one append.
                const char *run = q;
                while (q + 1 < m_p && quint8(q[1]) >= 0x20)
                    ++q;
                addBytes(run, q + 1 - run);
            }
        }
    }

    void addByte(quint8 b)
    {
        const char c = char(b);
        addBytes(&c, 1);
    }

    // The code page only changes where flush() is called, so bytes joining a pending run
    // share its code page.
    void addBytes(const char *bytes, qsizetype count)
    {
        if (m_pending.isEmpty())
            m_pendingCodepage = codepage();
        m_pending.append(bytes, count);
        if (!m_pendingHigh)
            m_pendingHigh = std::any_of(bytes, bytes + count, [](char c) { return quint8(c) >= 0x80; });
    }

    QStringDecoder &decoder(int codepage)
    {
        auto &decoder = m_decoders[codepage];
        if (!decoder)
            decoder = makeDecoder(codepage);
        return *decoder;
    }

    // Bytes of a code page as text; a truncated sequence at the end gives U+FFFD.
    QString decode(QByteArray &bytes, int codepage)
    {
        // A line feed after the bytes makes the decoder give a truncated sequence at the
        // end as U+FFFD instead of dropping it silently.
        bytes.append('\n');
        QString text = decoder(codepage).decode(bytes);
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text;
    }

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        if (!m_pendingHigh)
            m_sink.latin1Text(QLatin1StringView(m_pending), top().format);
        else
            m_sink.text(decode(m_pending, m_pendingCodepage), top().format);
        m_pending.resize(0); // keeps the buffer for the next run
        m_pendingHigh = false;
    }

    // Called before the character formatting of the current group changes.
    void formatChanging()
    {
        if (m_formatting)
            flush();
    }

    void appendChar(char16_t ch)
    {
        flush();
        m_sink.text(QStringView(&ch, 1), top().format);
    }

    void lineBreak(bool paragraphMark)
    {
        flush();
        m_sink.lineBreak(paragraphMark, m_par);
    }

    // Text that a control word or symbol produces: dropped while skipping \uN fallback.
    bool takeFallback()
    {
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return true;
        }
        return false;
    }

    // Two hex digits after \'; -1 when there are none.
    int hexByte()
    {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0) {
            value = value * 16 + hexValue(*m_p);
            ++m_p;
            ++digits;
        }
        return digits == 0 ? -1 : value;
    }

    void controlOrSymbol()
    {
        if (m_p >= m_end)
            return;
        const char c = *m_p;
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++m_p;
        if (c == '*') {
            m_ignorable = true;
            return;
        }
        if (top().dest == Dest::FontTable) {
            if (c == '\'') {
                const int value = hexByte();
                if (value >= 0)
                    fontNameByte(quint8(value));
            } else if (c == '\\' || c == '{' || c == '}') {
                fontNameByte(quint8(c));
            }
            return;
        }
        if (!inText())
            return;
        if (c == '\'') {
            const int value = hexByte();
            if (value < 0 || takeFallback())
                return;
            addByte(quint8(value));
            return;
        }
        if (takeFallback())
            return;
        switch (c) {
        case '\\': case '{': case '}':
            addByte(quint8(c));
            break;
        case '~':
            appendChar(u'\u00A0');
            break;
        case '_':
            appendChar(u'\u2011');
            break;
        case '\r': case '\n':
            lineBreak(true);
            break;
        default:
            break; // \- (optional hyphen), \: and \| have no plain text
        }
    }

    void controlWord()
    {
        const char *start = m_p;
        while (m_p < m_end && isLetter(*m_p))
            ++m_p;
        const std::string_view name(start, std::size_t(m_p - start));
        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && isDigit(m_p[1])) {
            negative = true;
            ++m_p;
        }
        while (m_p < m_end && isDigit(*m_p)) {
            hasParam = true;
            if (param < 100000000000LL)
                param = param * 10 + (*m_p - '0');
            ++m_p;
        }
        if (negative)
            param = -param;
        if (m_p < m_end && *m_p == ' ')
            ++m_p; // the blank that ends a control word belongs to it

        const auto &table = wordTable();
        const auto it = table.find(name);
        const WordInfo info = it != table.end() ? it->second : WordInfo{Word::Other};
        const bool ignorable = m_ignorable;
        m_ignorable = false;
        handleWord(info, hasParam, param, ignorable);
    }

    void skipBinary(qint64 count)
    {
        if (count <= 0)
            return;
        const qint64 left = m_end - m_p;
        m_p += count < left ? count : left;
    }

    void handleWord(const WordInfo &info, bool hasParam, qint64 param, bool ignorable)
    {
        Group &g = top();
        if (info.word == Word::Bin) {
            skipBinary(hasParam ? param : 0);
            if (g.dest == Dest::Text)
                takeFallback();
            return;
        }
        if (g.dest == Dest::Skip)
            return;
        // Destinations are only honoured inside the document's group, so that a stray
        // destination word at the top level cannot hide the rest of the text.
        const bool nested = m_stack.size() > 2;
        // "\*" marks a destination that a reader may skip unless it knows it.
        if (ignorable && nested && info.word != Word::Ud && info.word != Word::FontTable
            && info.word != Word::ParNumbering) {
            g.dest = Dest::Skip;
            return;
        }
        // The colour table and paragraph numbering hold no text: only their own words count.
        if (g.dest == Dest::ColorTable) {
            colorTableWord(info.word, param);
            return;
        }
        if (g.dest == Dest::ParNumbering) {
            if (info.word == Word::PnBullet)
                m_par.bullet = true;
            return;
        }
        switch (info.word) {
        case Word::Ansi: setDocCodepage(1252); return;
        case Word::Mac: setDocCodepage(10000); return;
        case Word::Pc: setDocCodepage(437); return;
        case Word::Pca: setDocCodepage(850); return;
        case Word::AnsiCpg:
            if (param > 0 && param < 100000)
                setDocCodepage(int(param));
            return;
        case Word::Deff:
            flush();
            m_tables.defaultFont = clampParam(param, 0, 1000000);
            return;
        case Word::FontTable:
            flush();
            if (nested)
                g.dest = Dest::FontTable;
            return;
        case Word::ColorTable:
            if (nested && g.dest == Dest::Text) {
                g.dest = Dest::ColorTable;
                m_tables.colors.clear();
                m_color = Color{};
            } else if (nested) {
                g.dest = Dest::Skip;
            }
            return;
        case Word::ParNumbering:
            if (nested)
                g.dest = g.dest == Dest::Text ? Dest::ParNumbering : Dest::Skip;
            return;
        case Word::SkipDest:
            if (nested)
                g.dest = Dest::Skip;
            return;
        case Word::Upr:
            if (nested && g.dest == Dest::Text)
                g.dest = Dest::Upr;
            return;
        case Word::Ud:
            if (g.dest == Dest::UprChild)
                g.dest = Dest::Text;
            return;
        default:
            break;
        }
        if (g.dest == Dest::FontTable) {
            fontTableWord(info.word, hasParam, param);
            return;
        }
        if (g.dest != Dest::Text)
            return;
        const bool on = !hasParam || param != 0;
        switch (info.word) {
        case Word::Font:
            setFont(clampParam(param, 0, 1000000));
            return;
        case Word::Plain: {
            const int before = codepage();
            formatChanging();
            g.format = CharFormat{};
            if (codepage() != before)
                flush();
            return;
        }
        case Word::Bold:
            formatChanging();
            g.format.bold = on;
            return;
        case Word::Italic:
            formatChanging();
            g.format.italic = on;
            return;
        case Word::Underline:
            formatChanging();
            g.format.underline = on;
            return;
        case Word::UnderlineNone:
            formatChanging();
            g.format.underline = false;
            return;
        case Word::FontSize:
            formatChanging();
            g.format.halfPoints = hasParam && param > 0 ? clampParam(param, 1, 3276) : 24;
            return;
        case Word::ColorFg:
            formatChanging();
            g.format.color = clampParam(param, 0, 1000000);
            return;
        case Word::Pard: m_par = ParFormat{}; return;
        case Word::AlignLeft: m_par.alignment = Alignment::Left; return;
        case Word::AlignCenter: m_par.alignment = Alignment::Center; return;
        case Word::AlignRight: m_par.alignment = Alignment::Right; return;
        case Word::AlignJustify: m_par.alignment = Alignment::Justify; return;
        case Word::Uc:
            g.uc = clampParam(param, 0, 255);
            return;
        case Word::U:
            if (hasParam)
                unicode(param);
            return;
        default:
            break;
        }
        // Words that stand for text count as one fallback character; formatting does not.
        switch (info.word) {
        case Word::Par:
            if (!takeFallback())
                lineBreak(true);
            break;
        case Word::Line: case Word::Row:
            if (!takeFallback())
                lineBreak(false);
            break;
        case Word::Tab: case Word::Cell:
            if (!takeFallback())
                appendChar(u'\t');
            break;
        case Word::Char:
            if (!takeFallback())
                appendChar(info.ch);
            break;
        default:
            break;
        }
    }

    void fontTableWord(Word word, bool hasParam, qint64 param)
    {
        switch (word) {
        case Word::Font:
            finishFontName();
            m_fontDefined = clampParam(param, 0, 1000000);
            m_fontNameDone = false;
            break;
        case Word::FontCharset:
            if (m_fontDefined >= 0)
                m_fontCodepages[m_fontDefined] = charsetCodepage(clampParam(param, 0, 1000));
            break;
        case Word::FontCodepage:
            if (m_fontDefined >= 0 && param > 0 && param < 100000)
                m_fontCodepages[m_fontDefined] = int(param);
            break;
        case Word::Uc:
            top().uc = clampParam(param, 0, 255);
            break;
        case Word::U:
            if (hasParam && m_fontDefined >= 0 && !m_fontNameDone) {
                decodeFontNameBytes();
                const qint64 value = param < 0 ? param + 65536 : param;
                if (value > 0 && value <= 0xFFFF)
                    m_fontName.append(QChar(char16_t(value)));
                m_fontSkip = top().uc;
            }
            break;
        default:
            break;
        }
    }

    // A byte of a font's name; ";" ends the name.
    void fontNameByte(quint8 b)
    {
        if (m_fontDefined < 0 || m_fontNameDone)
            return;
        if (m_fontSkip > 0) {
            --m_fontSkip;
            return;
        }
        if (b == ';')
            finishFontName();
        else if (b >= 0x20)
            m_fontNameBytes.append(char(b));
    }

    void decodeFontNameBytes()
    {
        if (m_fontNameBytes.isEmpty())
            return;
        const auto it = m_fontCodepages.find(m_fontDefined);
        const int cp = it != m_fontCodepages.end() && it->second > 0 ? it->second : m_docCodepage;
        m_fontName.append(decode(m_fontNameBytes, cp));
        m_fontNameBytes.resize(0);
    }

    void finishFontName()
    {
        if (m_fontDefined < 0 || m_fontNameDone)
            return;
        decodeFontNameBytes();
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty())
            m_tables.fontNames[m_fontDefined] = name;
        m_fontName.clear();
        m_fontSkip = 0;
        m_fontNameDone = true;
    }

    void colorTableWord(Word word, qint64 param)
    {
        const quint8 value = quint8(clampParam(param, 0, 255));
        switch (word) {
        case Word::Red: m_color.red = value; m_color.automatic = false; break;
        case Word::Green: m_color.green = value; m_color.automatic = false; break;
        case Word::Blue: m_color.blue = value; m_color.automatic = false; break;
        default: break;
        }
    }

    void endColor()
    {
        if (m_tables.colors.size() < 100000)
            m_tables.colors.push_back(m_color);
        m_color = Color{};
    }

    void setDocCodepage(int codepage)
    {
        flush();
        m_docCodepage = codepage;
    }

    void setFont(int font)
    {
        const int before = codepage();
        formatChanging();
        top().format.font = font;
        if (codepage() != before)
            flush();
    }

    void unicode(qint64 value)
    {
        // \uN is a signed 16-bit number: negative values stand for N + 65536.
        if (value < 0)
            value += 65536;
        if (takeFallback())
            return;
        flush();
        if (value >= 0 && value <= 0xFFFF) {
            const char16_t ch = char16_t(value);
            m_sink.text(QStringView(&ch, 1), top().format);
        } else if (value > 0xFFFF && value <= 0x10FFFF) {
            const char32_t ucs = char32_t(value);
            m_sink.text(QString::fromUcs4(&ucs, 1), top().format);
        } else {
            const char16_t ch = QChar::ReplacementCharacter;
            m_sink.text(QStringView(&ch, 1), top().format);
        }
        m_skipFallback = top().uc;
    }

    const char *m_p;
    const char *m_end;
    Sink &m_sink;
    const bool m_formatting;    // the sink keeps formatting: flush at every change of it
    Tables m_tables;
    std::vector<Group> m_stack;
    ParFormat m_par;            // paragraph formatting in force (not scoped by groups)
    int m_overflow = 0;         // groups opened beyond MaxDepth
    bool m_started = false;     // the outermost group has been opened
    bool m_done = false;        // ... and closed again
    bool m_ignorable = false;   // "\*" seen: an unknown destination that follows is skipped
    int m_skipFallback = 0;     // fallback characters of the last \uN still to drop
    int m_docCodepage = 1252;
    int m_fontDefined = -1;     // the font whose entry the font table is reading
    bool m_fontNameDone = false;
    QByteArray m_fontNameBytes; // bytes of its name not yet decoded
    QString m_fontName;
    int m_fontSkip = 0;         // \uN fallback characters inside a font name
    std::map<int, int> m_fontCodepages;
    Color m_color;              // the colour table entry being read
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
    QByteArray m_pending;       // bytes waiting to be decoded in m_pendingCodepage
    int m_pendingCodepage = 0;
    bool m_pendingHigh = false; // m_pending holds a byte above 0x7F
};

} // namespace

void parse(const QByteArray &rtf, Sink &sink)
{
    Parser(rtf, sink).run();
}

} // namespace Rtf
