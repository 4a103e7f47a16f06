// RTF writer: the rich-text box's document form, and text -> RTF -> text exactly.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Header = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
                          "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
// The reader drops this last \par, so a text ending with a line break needs a \par of its own
// before it.
const QByteArray Trailer = "\\par\r\n}\r\n";

// The body of a document: what stands between the header and the final \par.
QByteArray body(const QString &text)
{
    // The checks do not stop the function, so with a wrong header or trailer the slice below is
    // meaningless, but the failure is already recorded.
    const QByteArray doc = Rtf::fromPlainText(text);
    EXPECT_TRUE(doc.startsWith(Header));
    EXPECT_TRUE(doc.endsWith(Trailer));
    return doc.mid(Header.size(), doc.size() - Header.size() - Trailer.size());
}

TEST(RtfWriter, WritesWhatTheRichTextBoxWrites)
{
    struct Row {
        QString text;
        QByteArray body;
    };
    const Row rows[] = {
        {"", ""},
        {"Hello", "Hello"},
        {"你好", "\\'c4\\'e3\\'ba\\'c3"},
        {"①■", "\\'a2\\'d9\\'a1\\'f6"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"a\r\nb", "a\\par\r\nb"},
        {"a\nb\rc", "a\\par\r\nb\\par\r\nc"},
        {"a\tb", "a\\tab b"},
        {"\t b", "\\tab  b"},
        {"ʃ", "\\u643?"},
        {"ʃ1", "\\u643?1"},
        // GBK and non-GBK characters in one stretch, each in its own form.
        {"中ʃ①ŋ好", "\\'d6\\'d0\\u643?\\'a2\\'d9\\u331?\\'ba\\'c3"},
        {"𠀀", "\\u-10176?\\u-9216?"},
        {QString(QChar(u'\uE000')), "\\'aa\\'a1"}, // GBK's user-defined area is GBK too
        {QString(QChar(char16_t(0xD800))), "\\u-10240?"}, // a lone surrogate stays as it is
        {QString("a") + QChar(u'\x01') + "b", "a\\'01b"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(body(row.text), row.body) << row.text.toStdString();
}

TEST(RtfWriter, DocumentsAreSevenBitText)
{
    const QByteArray doc = Rtf::fromPlainText("中文 ʃ 😀 é € \x7f");
    // The cast matters where char is signed: a byte over 0x7F would be negative there and pass the
    // comparison.
    for (const char c : doc)
        EXPECT_LT(quint8(c), 0x80);
}

TEST(RtfWriter, TextReadsBackExactly)
{
    // Line breaks appear only as "\r\n" here, since a lone "\n" or "\r" does not come back as
    // itself.
    const QString rows[] = {
        "",
        " ",
        "a",
        "  leading and trailing blanks  ",
        "line1\r\nline2",
        "ends with a line break\r\n",
        "\r\n",
        "\r\n\r\n",
        "\r\n\r\nmiddle\r\n\r\n",
        "tab\there\t",
        "\t\t",
        "\\par is not a word, nor {\\b bold}",
        "?", "a?b",
        "\\u20320? stays text",
        "IPA: ʃ ŋ θ ð ʒ ə ɪ ʊ æ ɔː",
        "𠀀𠀁 and 😀 outside the BMP",
        "中文，标点！“引号”……——",
        "①②③④⑤⑥⑦■□▲◆",
        "*^Hello$hello$$$$$^ ^world$world$$$$$^#你好世界#0.5#1.7#############*",
        "*L1###########①②③④⑤⑥⑦#########*\r\n*L2###########①②③④⑤⑥⑦#########*\r\n",
        "1/0/宋体/12/新概念英语第一册/3/0.5/-1/C:\\Program Files\\/",
        QString("control ") + QChar(u'\x01') + QChar(u'\x0b') + QChar(u'\x1f') + " and DEL \x7f",
        QString("nbsp") + QChar(u'\u00A0') + "soft" + QChar(u'\u00AD') + "hyphen",
        "€ ¥ £ © ® ™ é ü ß",
        QString("lone ") + QChar(char16_t(0xDC00)) + " surrogate",
    };
    for (const QString &text : rows)
        EXPECT_EQ(Rtf::toPlainText(Rtf::fromPlainText(text)), text) << text.toStdString();
}

TEST(RtfWriter, LoneLineFeedsAndCarriageReturnsReadBackAsCrLf)
{
    // "\n\r" is two breaks, unlike "\r\n", hence the empty line between c and d.
    EXPECT_EQ(Rtf::toPlainText(Rtf::fromPlainText("a\nb\rc\n\rd\r\n")), QString("a\r\nb\r\nc\r\n\r\nd\r\n"));
}

} // namespace
