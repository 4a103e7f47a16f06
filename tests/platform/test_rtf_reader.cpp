// RTF reader: documents written by a rich-text box, WordPad and LibreOffice, the parts of
// RTF the reader interprets, and junk that must not crash it.
#include "platform/rtf_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

namespace {

// ASSERT_TRUE needs a function returning void, so a file that does not open is recorded with
// EXPECT_TRUE and the caller goes on with empty bytes; the failure message names the file.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QUORLEN_FIXTURES "/rtf/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Each name stands for a pair, name.rtf and the expected name.txt, and also ends the name of a
// test, so it may hold only letters, digits and underscores and must be unique.
const char *const FixtureNames[] = {
    "richedit_lesson",       // rich-text box: \'hh pairs, one line, trailing \par and a NUL
    "richedit_studylist",    // rich-text box: text ending with a line break, \tab
    "wordpad_settings",      // WordPad: generator group, \nouicompat, escaped \ { }
    "libreoffice_text",      // LibreOffice from UTF-8 text: \u with "?" fallback, \uc0
    "libreoffice_lesson",    // LibreOffice re-saving the lesson: \uc2 double-byte fallbacks
    "libreoffice_studylist", // ... and the study list, ending with an empty paragraph
    "unicode_uc",            // \uc0, \uc2, \uc3 cut by a group end, negative \u, \upr
    "font_charset",          // \'hh in the charsets of the fonts that \fN selects
};

class RtfFixture : public ::testing::TestWithParam<const char *>
{
};

TEST_P(RtfFixture, ReadsToTheExpectedPlainText)
{
    // The files are opened without QIODevice::Text, so no line ends are converted: the .txt must
    // hold "\r\n" exactly where the reader gives it.
    const QString name = GetParam();
    const QString expected = QString::fromUtf8(fixture(name + ".txt"));
    EXPECT_EQ(Rtf::toPlainText(fixture(name + ".rtf")), expected);
}

// The lambda puts the fixture's name in place of an index, as in
// Documents/RtfFixture.ReadsToTheExpectedPlainText/unicode_uc.
INSTANTIATE_TEST_SUITE_P(Documents, RtfFixture, ::testing::ValuesIn(FixtureNames),
                         [](const auto &info) { return std::string(info.param); });

// A literal converts to QByteArray only up to its first NUL, so a row that needs a NUL has to
// append it as QByteArray(1, '\0').
struct Case {
    const char *what;
    QByteArray rtf;
    QString text;
};

// EXPECT_EQ lets the remaining rows run after a failure. As every failure is reported from this
// one place, `what` and the RTF itself tell the rows apart.
void checkCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(Rtf::toPlainText(c.rtf), c.text) << c.what << ": " << c.rtf.toStdString();
}

// One blank after a control word only ends it, so "\b0" and two blanks leave one blank in the
// text. Any other delimiter is text itself, as ";" after "\b" shows. A cell ends with a tab and a
// row with a line break, which is why "b\cell\row c" gives "b\t\r\nc".
TEST(RtfReader, ControlWordsAndSymbols)
{
    checkCases({
        {"blank ends a word", "{\\rtf1\\b bold\\b0  x}", "bold x"},
        {"other delimiters", "{\\rtf1\\b;x\\i0.y}", ";x.y"},
        {"negative parameter", "{\\rtf1\\li-200 x\\fi-100\\'41}", "xA"},
        {"escapes", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"non-breaking space and hyphens", "{\\rtf1 a\\~b\\-c\\_d}", QString("a\u00A0bc\u2011d")},
        {"paragraph, line, tab", "{\\rtf1 a\\par b\\line c\\tab d}", "a\r\nb\r\nc\td"},
        {"backslash and line break is \\par", "{\\rtf1 a\\\r\nb\\\nc}", "a\r\nb\r\nc"},
        {"line breaks of the file are not text", "{\\rtf1 a\r\nb\nc\rd}", "abcd"},
        {"typographic characters",
         "{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\emspace\\enspace}",
         QString("\u2014\u2013\u2018\u2019\u201C\u201D\u2022\u2003\u2002")},
        {"unknown words are ignored", "{\\rtf1\\foo12\\barbaz x}", "x"},
        {"table cells and rows", "{\\rtf1 a\\cell b\\cell\\row c}", "a\tb\t\r\nc"},
    });
}

// A \par counts only if text or another \par follows: "a\par\par" keeps the first and loses the
// second. Formatting words, group ends, the file's own line breaks and a NUL are not text and do
// not keep it. \line has no such rule and stays even at the end.
TEST(RtfReader, FinalParagraphMark)
{
    checkCases({
        {"one final \\par is dropped", "{\\rtf1 a\\par}", "a"},
        {"only the last one", "{\\rtf1 a\\par\\par}", "a\r\n"},
        {"formatting after it", "{\\rtf1 a\\par\\pard\\plain\\f0\\fs18 }", "a"},
        {"groups after it", "{\\rtf1 {a\\par}{\\f1}}", "a"},
        {"text after it keeps it", "{\\rtf1 a\\par b}", "a\r\nb"},
        {"a final \\line is text", "{\\rtf1 a\\line}", "a\r\n"},
        {"empty text", "{\\rtf1\\ansi\\pard\\par\r\n}", ""},
        {"a line break only", "{\\rtf1 \\par\r\n\\par\r\n}", "\r\n"},
        {"truncated after it", "{\\rtf1 abc\\par", "abc"},
        {"a NUL after the document", QByteArray("{\\rtf1 a\\par\r\n}\r\n") + QByteArray(1, '\0'), "a"},
    });
}

TEST(RtfReader, SkippedDestinations)
{
    checkCases({
        {"tables and info",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
         "{\\info{\\title T}{\\author A}}x}",
         "x"},
        {"ignorable destinations", "{\\rtf1 a{\\*\\generator G;}{\\*\\unknownthing zz{nested}}b}", "ab"},
        {"headers, footers, pictures", "{\\rtf1{\\header H}{\\footerl F}{\\pict\\pngblip 89504e47}x}", "x"},
        {"binary data in a picture", "{\\rtf1{\\pict\\bin5 }}{\\}y}x}", "x"},
        {"binary data in text", "{\\rtf1 a\\bin5 \\par}b}", "ab"},
        {"list numbering text", "{\\rtf1{\\pntext\\f0 1.\\tab}{\\listtext 2.\\tab}item}", "item"},
        {"field result kept, instruction skipped",
         "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}.}", "see link."},
        {"LibreOffice page styles", "{\\rtf1{\\*\\pgdsctbl{\\pgdsc0 Default Page Style;}}x}", "x"},
        {"bookmarks", "{\\rtf1 a{\\*\\bkmkstart b}c{\\*\\bkmkend b}}", "ac"},
        {"\\upr keeps the Unicode copy", "{\\rtf1{\\upr{ansi}{\\*\\ud{uni\\u233?}}}}", QString("unié")},
    });
}

// Bytes have to be gathered before decoding, because a pair may be split by a line break or mix
// forms: \'81 followed by "@" is 81 40, and followed by an escaped backslash is 81 5C. The current
// font's charset goes before the document's code page, and a group's end brings back the font from
// before it, so the last \'e9 of the charset row is "é" again.
TEST(RtfReader, BytesInTheDocumentsCodePage)
{
    checkCases({
        {"GBK pairs", "{\\rtf1\\ansi\\ansicpg936 \\'c4\\'e3\\'ba\\'c3}", "你好"},
        {"a pair split by a line break", "{\\rtf1\\ansi\\ansicpg936 \\'c4\r\n\\'e3}", "你"},
        {"escaped lead, raw trail", "{\\rtf1\\ansicpg936 \\'81@}", "丂"},
        {"trail byte written as \\\\", "{\\rtf1\\ansicpg936 \\'81\\\\}", "乗"},
        {"raw 8-bit bytes", "{\\rtf1\\ansicpg936 \xc4\xe3 ok}", "你 ok"},
        {"uppercase hex", "{\\rtf1\\ansicpg936 \\'C4\\'E3}", "你"},
        {"ANSI default", "{\\rtf1\\ansi caf\\'e9 \\'93q\\'94}", QString("café “q”")},
        {"no code page at all", "{\\rtf1 caf\\'e9}", QString("café")},
        {"Cyrillic code page", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", QString("При")},
        {"font charset over the document's",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fnil\\fcharset134 S;}}"
         "\\f1\\'c4\\'e3\\f0\\'e9{\\f1\\'ba\\'c3}\\'e9}",
         QString("你é好é")},
        {"\\cpg of a font", "{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg936 S;}}\\f0\\'c4\\'e3}", "你"},
        {"default font's charset", "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f1\\fcharset134 S;}}\\'c4\\'e3}", "你"},
        {"\\plain returns to the default font",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset134 S;}}\\f1\\'c4\\'e3\\plain\\'e9}",
         QString("你é")},
        {"a lone lead byte", "{\\rtf1\\ansicpg936 \\'c4}", QString(QChar::ReplacementCharacter)},
    });
}

TEST(RtfReader, UnicodeCharacters)
{
    checkCases({
        {"one fallback character", "{\\rtf1 \\u20320?\\u22909\\'3f}", "你好"},
        {"negative numbers", "{\\rtf1 \\u-26?}", QString(QChar(char16_t(65510)))},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", QString("😀")},
        {"no fallback", "{\\rtf1\\uc0 \\u20320 x}", "你x"},
        {"\\u without a number is no character", "{\\rtf1 a\\u b}", "ab"},
        {"two fallback bytes", "{\\rtf1\\uc2 \\u20320\\'c4\\'e3x}", "你x"},
        {"\\uc is scoped to its group", "{\\rtf1 {\\uc2 \\u20320\\'c4\\'e3}\\u22909?}", "你好"},
        {"fallback cut by a group end", "{\\rtf1{\\uc3 \\u952?}x}", "θx"},
        {"formatting inside the fallback does not count", "{\\rtf1 \\u952\\b ?x}", "θx"},
        {"a control symbol counts as one", "{\\rtf1 \\u952\\~x}", "θx"},
        {"huge \\uc", "{\\rtf1{\\uc999999 \\u952 abc}d}", "θd"},
    });
}

// Input that ends early gives the text read so far. A hex escape with one digit takes that digit
// as its value, so \'4 is U+0004, while one without digits gives nothing.
TEST(RtfReader, BracesOutOfBalance)
{
    checkCases({
        {"extra closing braces end the document", "{\\rtf1 a}}}b", "a"},
        {"unclosed groups", "{\\rtf1 {a{\\b b", "ab"},
        {"nothing", "", ""},
        {"empty document", "{\\rtf1}", ""},
        {"not RTF at all", "plain", "plain"},
        {"backslash at the end", "{\\rtf1 a\\", "a"},
        {"hex at the end", "{\\rtf1\\ansicpg936 a\\'", "a"},
        {"one hex digit", "{\\rtf1 a\\'4", QString("a\x04")},
    });
}

// Junk of every kind returns; under the sanitizers any bad access fails the test.
TEST(RtfReader, SurvivesTruncatedAndGarbageInput)
{
    for (const char *name : FixtureNames) {
        const QByteArray doc = fixture(QString(name) + ".rtf");
        // The bound is inclusive, so both the empty prefix and the whole document are read.
        // Results are dropped: this loop checks only that the reader returns.
        for (qsizetype n = 0; n <= doc.size(); ++n)
            (void)Rtf::toPlainText(doc.left(n));
    }

    const QByteArray alphabet = "{}\\'*0123456789abcdefu-ucbinparfonttblcharsetpgupr \r\n\xc4\xe3\x80\xff";
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(20240521);
    for (int i = 0; i < 2000; ++i) {
        QByteArray junk = "{\\rtf1\\ansi\\ansicpg936 ";
        const int length = random.bounded(400);
        // About a quarter of the bytes are arbitrary; the rest come from the alphabet, whose
        // letters, digits and braces often make control words and groups.
        for (int k = 0; k < length; ++k)
            junk.append(random.bounded(4) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(int(alphabet.size()))]);
        (void)Rtf::toPlainText(junk);
    }

    // Groups nested this deep would exhaust the stack of a reader that recursed for each brace.
    const QByteArray deep = QByteArray(200000, '{') + "x" + QByteArray(200000, '}');
    EXPECT_EQ(Rtf::toPlainText(deep), "x");
    // A \bin count beyond the end takes all that is left, the closing brace included; a negative
    // one, in the next check, takes nothing.
    EXPECT_EQ(Rtf::toPlainText("{\\rtf1 a\\bin999999999999 b}"), "a");
    EXPECT_EQ(Rtf::toPlainText("{\\rtf1 a\\bin-5 b}"), "ab");
    EXPECT_EQ(Rtf::toPlainText("{\\rtf1 \\u99999999999999999999999?b}"), QString(QChar::ReplacementCharacter) + "b");
    EXPECT_EQ(Rtf::toPlainText("{\\rtf1 \\" + QByteArray(100000, 'a') + " b}"), "b");
    // Only the length is checked: an unknown code page must still give one character for the byte,
    // whichever it is.
    EXPECT_EQ(Rtf::toPlainText("{\\rtf1\\ansicpg99999 \\'e9}").size(), 1);
    // The literal is split after \x01 because a hex escape runs on over hex digits and would take
    // in the "c".
    EXPECT_EQ(Rtf::toPlainText(QByteArray("{\\rtf1 a") + QByteArray(1, '\0') + "b\x01" "c}"), "abc");
}

} // namespace
