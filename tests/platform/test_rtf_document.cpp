// RTF to formatted document and back: the document's text is the plain-text reader's text
// for every document, whole, cut short or junk, and the writer's output reads back to it.
#include "platform/rtf_document.h"
#include "platform/rtf_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QUORLEN_FIXTURES "/rtf/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The blocks' text joined as the rich-text box joins them.
QString documentText(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    return blocks.join(QStringLiteral("\r\n"));
}

// The plain-text reader's text with every paragraph end as "\r\n", as a document holds it.
QString asParagraphs(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

const char *const FixtureNames[] = {
    "richedit_lesson", "richedit_studylist", "wordpad_settings", "libreoffice_text",
    "libreoffice_lesson", "libreoffice_studylist", "unicode_uc", "font_charset",
};

TEST(RtfDocument, TextOfEveryPrefixOfEachDocumentIsTheReadersText)
{
    QTextDocument document;
    for (const char *name : FixtureNames) {
        const QByteArray rtf = fixture(QString(name) + ".rtf");
        // Every third cut (and the whole): the reader's own test cuts at every byte.
        for (qsizetype n = 0; n <= rtf.size(); n = n == rtf.size() ? n + 1 : std::min(n + 3, rtf.size())) {
            const QByteArray part = rtf.left(n);
            Rtf::toDocument(part, document);
            ASSERT_EQ(documentText(document), asParagraphs(Rtf::toPlainText(part))) << name << " cut at " << n;
        }
    }
}

TEST(RtfDocument, JunkBuildsADocumentAndWritesBackToItsText)
{
    const QByteArray alphabet = "{}\\'*0123456789abcdefu-ucbinparfonttblcolortblredpnlvlbltplainfs "
                                "\r\n\xc4\xe3\x80\xff";
    QRandomGenerator random(20240611);
    QTextDocument document;
    for (int i = 0; i < 1500; ++i) {
        QByteArray junk = "{\\rtf1\\ansi\\ansicpg936 ";
        const int length = random.bounded(300);
        for (int k = 0; k < length; ++k)
            junk.append(random.bounded(4) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(int(alphabet.size()))]);
        Rtf::toDocument(junk, document);
        const QString text = documentText(document);
        // Whatever the document holds, the writer's RTF gives the same text back.
        ASSERT_EQ(Rtf::toPlainText(Rtf::fromDocument(document)), text) << junk.toStdString();
    }
}

TEST(RtfDocument, UnformattedTextIsWrittenInTheGivenFont)
{
    QFont font("Arial");
    font.setPointSizeF(10.5);
    const QByteArray rtf = Rtf::fromText("a\r\n你好", font);
    EXPECT_EQ(Rtf::toPlainText(rtf), QString::fromUtf8("a\r\n你好"));
    EXPECT_TRUE(rtf.contains("{\\f0\\fnil\\fcharset134 Arial;}"));
    EXPECT_TRUE(rtf.contains("\\f0\\fs21 "));
}

} // namespace
