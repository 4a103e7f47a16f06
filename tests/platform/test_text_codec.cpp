// Text codec: code page 936 as GB18030, UTF-8 with a byte-order mark, RTF detection.
#include "platform/text_codec.h"
#include "platform/gb18030_tables.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

namespace {

// What the converter reads of the whole text, then ended: a sequence cut off by the end of
// the text is one U+FFFD.
QString whole(const QByteArray &bytes)
{
    QStringDecoder converter("GB18030");
    QString text = converter.decode(bytes);
    text += converter.decode(QByteArrayView("\n", 1));
    text.chop(1);
    return text;
}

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

// The decoder reads by table what it can and leaves the rest to the converter (and a short
// text to the converter alone): every text must read exactly as the converter reads it
// whole, valid or not, and then ended (a sequence cut off by the end of the text is one
// U+FFFD).
TEST(TextCodec, EveryTextReadsAsTheConverterReadsItWhole)
{
    QStringDecoder probe("GB18030");
    ASSERT_TRUE(probe.isValid());
    QByteArray pairs;
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (int trail = 0x30; trail <= 0xFF; ++trail)
            pairs.append(char(lead)).append(char(trail)).append(' ');
    QByteArray fours;
    for (int b1 : {0x81, 0x82, 0x83, 0x84, 0x85, 0x90, 0x98, 0xE3, 0xE4, 0xFE})
        for (int b2 = 0x30; b2 <= 0x39; ++b2)
            for (int b3 = 0x81; b3 <= 0xFE; ++b3)
                for (int b4 : {0x30, 0x35, 0x39})
                    fours.append(char(b1)).append(char(b2)).append(char(b3)).append(char(b4));
    const QByteArray texts[] = {
        pairs,
        fours,
        "ship[\x81\x30\x81\x30]\xB4\xAC$\r\n", // a four-byte phonetic beside a two-byte meaning
        "a\x81",                                 // a lead at the end
        "a\x81\x30\x81",                         // a four-byte sequence cut short
        "\x81\nb\x80\xFF\xC4\x7F\xC4\xE3",        // leads before a line break, 0x7F; 0x80 and 0xFF
        "\xC4\xE3\x81\x30z\xC4\xE3",               // a lead and a digit that start nothing
    };
    for (const QByteArray &text : texts) {
        EXPECT_EQ(TextCodec::decodePlain(text), whole(text)) << text.left(40).toHex().constData();
        EXPECT_EQ(Gb18030Tables::decode(text), whole(text)) << text.left(40).toHex().constData();
    }
    // Soups of the bytes that matter, seeded so a failure repeats.
    const char alphabet[] = {'a', '$', '\n', '\x30', '\x39', '\x40', '\x7F', '\x80', '\x81', '\x84',
                             '\xA1', '\xC4', '\xE3', '\xFE', '\xFF'};
    quint32 seed = 12345;
    for (int round = 0; round < 3000; ++round) {
        QByteArray soup;
        for (int i = 0; i < 24; ++i) {
            seed = seed * 1103515245u + 12345u;
            soup.append(alphabet[(seed >> 16) % sizeof alphabet]);
        }
        ASSERT_EQ(Gb18030Tables::decode(soup), whole(soup)) << soup.toHex().constData();
    }
}

// A text of megabytes is decoded in parts on a few threads, each part beginning at a byte no
// sequence holds past its first: it reads exactly as the converter reads it whole, valid or
// not, also where a lead byte ends a part and where a later part holds what the tables do not.
TEST(TextCodec, AMegabyteTextReadsAsTheConverterReadsItWhole)
{
    // Entries as the dictionary holds them: two-byte and four-byte characters, one beyond
    // the BMP, between "$" and blanks.
    const QByteArray entry = "$ship[\x81\x30\x81\x30]n. \xB4\xAC\x90\x30\x81\x30 \xC4\xE3";
    QByteArray valid;
    for (int i = 0; valid.size() < 3 * 1024 * 1024; ++i)
        valid += entry + QByteArray::number(i);
    // Long runs without a byte under 0x30, a lone lead right before the first one after
    // each place a part may begin (a half, a third, a quarter of the text).
    QByteArray leads(3 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i + 1 < leads.size(); i += 2) {
        leads[i] = '\xC4';
        leads[i + 1] = '\xE3';
    }
    for (qsizetype q : {leads.size() / 4, leads.size() / 3, leads.size() / 2, leads.size() * 2 / 3, leads.size() * 3 / 4}) {
        q += q % 2;
        leads[q + 2] = '\x81';
        leads[q + 3] = '$';
    }
    QByteArray late = valid;
    late[late.size() * 9 / 10] = '\xFF';
    for (const QByteArray &text : {valid, leads, late}) {
        const QString expected = whole(text);
        EXPECT_EQ(Gb18030Tables::decode(text), expected) << text.size();
        EXPECT_EQ(TextCodec::decodePlain(text), expected) << text.size();
    }
}

// A file whose last character was cut off (a lone lead byte, a four-byte sequence cut
// short) keeps a mark of it instead of losing it unseen.
TEST(TextCodec, SequenceCutOffAtTheEndReadsAsReplacement)
{
    struct Row {
        QByteArray bytes;
        QString text;
    };
    const Row rows[] = {
        {"\x81", QStringLiteral("\uFFFD")},
        {"*a#\xC4", QStringLiteral("*a#\uFFFD")},
        {"\xC4\xE3\x84\x31", QStringLiteral("你\uFFFD")},
        {"\xC4\xE3\x81\x30\x81", QStringLiteral("你\uFFFD")},
        {"\xC4\xE3", QStringLiteral("你")},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(TextCodec::decodePlain(row.bytes), row.text) << row.bytes.toHex().constData();
        EXPECT_EQ(Gb18030Tables::decode(row.bytes), row.text) << row.bytes.toHex().constData();
    }
    // A text long enough for the tables ends the same way.
    const QByteArray large = QByteArray(70 * 1024, 'a') + "\xC4";
    EXPECT_TRUE(TextCodec::decodePlain(large).endsWith(QStringLiteral("a\uFFFD")));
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
