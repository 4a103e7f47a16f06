// Text codec: code page 936 as GB18030, UTF-8 with a byte-order mark, RTF detection.
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

namespace {

TEST(TextCodec, GbkBytesBothWays)
{
    struct Row {
        QString text;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"Hello, world!", "Hello, world!"},
        {"你好", "\xc4\xe3\xba\xc3"},
        {"宋体", "\xcb\xce\xcc\xe5"},
        {"①⑦", "\xa2\xd9\xa2\xdf"},
        {"■□▲◆", "\xa1\xf6\xa1\xf5\xa1\xf8\xa1\xf4"},
        {"θ", "\xa6\xc8"},
        {"丂", "\x81\x40"}, // GBK extension: the second byte is ASCII
        {"乗", "\x81\x5c"}, // ... and can be a backslash
        {"*^a$b$^#中#0#0#*", "*^a$b$^#\xd6\xd0#0#0#*"},
        {"", ""},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(TextCodec::encodeCp936(row.text), row.bytes) << row.text.toStdString();
        EXPECT_EQ(TextCodec::decodePlain(row.bytes), row.text) << row.text.toStdString();
    }
}

TEST(TextCodec, CharactersOutsideGbkSurviveAsGb18030)
{
    // IPA phonetics, a character outside the BMP, the euro sign: none of them turns into "?".
    for (const QString &text : {QString("ʃ"), QString("ŋ ð ʒ ə"), QString("𠀀"), QString("😀"),
                                QString("ʃip 船 𠀀")}) {
        const QByteArray bytes = TextCodec::encodeCp936(text);
        EXPECT_FALSE(bytes.contains('?')) << text.toStdString();
        EXPECT_EQ(TextCodec::decodePlain(bytes), text) << text.toStdString();
    }
    EXPECT_EQ(TextCodec::encodeCp936("ʃ"), QByteArray("\x81\x30\xb0\x36"));
}

TEST(TextCodec, GbkCharacterTest)
{
    struct Row {
        char32_t ucs;
        bool gbk;
    };
    const Row rows[] = {
        {U'A', true}, {U'\t', true}, {U'你', true}, {U'①', true}, {U'θ', true}, {U'丂', true},
        {U'ʃ', false}, {U'ŋ', false}, {U'\U00020000', false}, {U'\U0001F600', false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TextCodec::isGbkChar(row.ucs), row.gbk) << quint32(row.ucs);
}

TEST(TextCodec, EveryByteUnder0x80ReadsAsTheConverterReadsIt)
{
    QByteArray ascii;
    for (int b = 0; b < 0x80; ++b)
        ascii.append(char(b));
    QStringDecoder converter("GB18030");
    ASSERT_TRUE(converter.isValid());
    const QString expected = converter.decode(ascii);
    EXPECT_EQ(TextCodec::decodePlain(ascii), expected);
    // One byte above them sends the whole text through the converter.
    const QByteArray mixed = ascii + "\xC4\xE3";
    EXPECT_EQ(TextCodec::decodePlain(mixed), expected + QString::fromUtf8("你"));
}

TEST(TextCodec, Utf8ByteOrderMarkMeansUtf8)
{
    EXPECT_EQ(TextCodec::decodePlain("\xEF\xBB\xBF\xe4\xbd\xa0\xe5\xa5\xbd ʃ"), QString("你好 ʃ"));
    EXPECT_EQ(TextCodec::decodeFileText("\xEF\xBB\xBF*a#b*"), QString("*a#b*"));
    // Without the mark the same bytes are code page 936.
    EXPECT_NE(TextCodec::decodePlain("\xe4\xbd\xa0\xe5\xa5\xbd"), QString("你好"));
}

TEST(TextCodec, RtfDetection)
{
    struct Row {
        QByteArray bytes;
        bool rtf;
    };
    const Row rows[] = {
        {"{\\rtf1\\ansi x}", true},
        {"{\\rtf", true},
        {" \r\n\t{\\rtf1 x}", true},
        {"\xEF\xBB\xBF{\\rtf1 x}", true},
        {"{\\rt", false},
        {"{rtf1", false},
        {"*^Hello$hello$$$$$^#你好#0#0#*", false},
        {"x{\\rtf1}", false},
        {"", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TextCodec::isRtf(row.bytes), row.rtf) << row.bytes.toStdString();
    EXPECT_EQ(TextCodec::decodeFileText("{\\rtf1\\ansi\\ansicpg936 \\'c4\\'e3\\par\r\n}"), QString("你"));
    EXPECT_EQ(TextCodec::decodeFileText("\xc4\xe3\r\n"), QString("你\r\n"));
}

} // namespace
