// The dictionary converter on a small sample of each source, its output read back the way
// the program reads it.
#include "platform/file_io.h"
#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class DictConvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString fixtures = QStringLiteral(QUORLEN_FIXTURES "/dictdata/");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QUORLEN_PYTHON3),
                {QStringLiteral(QUORLEN_SOURCE_DIR "/tools/dictconv/quorlen_dictconv.py"),
                 QStringLiteral("--cmudict"), fixtures + QStringLiteral("cmudict.txt"),
                 QStringLiteral("--cedict"), fixtures + QStringLiteral("cedict.js"),
                 QStringLiteral("--subtlex"), fixtures + QStringLiteral("subtlex.json"),
                 QStringLiteral("--wordnet"), fixtures + QStringLiteral("wordnet"),
                 QStringLiteral("--overlay"), fixtures + QStringLiteral("overlay.txt"),
                 QStringLiteral("--espeak"), QStandardPaths::findExecutable(QStringLiteral("espeak-ng")),
                 QStringLiteral("--star-bands"), QStringLiteral("2,4,5,6,7"),
                 QStringLiteral("--grade-bands"), QStringLiteral("1,2,3,4,5,6,7"),
                 QStringLiteral("--out"), m_dir.path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        lib = WordDictionaryText(read(QStringLiteral("lib.dll")));
    }

    QString read(const QString &relative) const
    {
        return FileIo::readText(m_dir.path() + QStringLiteral("/SETTING/") + relative);
    }

    WordDictionaryText::Parts entry(const WordDictionaryText &d, const QString &word) const
    {
        const qsizetype pos = d.find(word);
        return pos ? WordDictionaryText::split(d.mid(pos, d.closingAfter(pos))) : WordDictionaryText::Parts{};
    }

    QTemporaryDir m_dir;
    WordDictionaryText lib;
};

} // namespace

TEST_F(DictConvTest, EntriesHaveIpaAndAChineseMeaning)
{
    EXPECT_TRUE(lib.text().startsWith(u'$'));
    EXPECT_TRUE(lib.text().endsWith(u'$'));
    struct Case
    {
        const char *word, *headword, *phonetic, *meaning;
    };
    const Case cases[] = {
        // the first pronunciation; stress marks at the start of the syllable, with the
        // whole onset ("spl"); none on a word of one syllable
        {"apple", "apple", "ˈæpəl", "n. 苹果"},
        {"banana", "banana", "bəˈnænə", "n. 香蕉"},
        {"splendid", "splendid", "ˈsplendɪd", "adj. 华丽"},
        // "to ..." senses are verbs; a meaning only this word has comes first
        {"go", "go", "ɡoʊ", "v. 去"},
        {"strong", "strong", "strɔːŋ", "adj. 强壮；强"},
        // a WordNet phrase that the Chinese dictionary translates, IPA from its words
        {"look after", "look after", "lʊk ˈæftər", "v. 照顾"},
        // an irregular form points at its base
        {"went", "went", "went", "（go 的变形）v. 去"},
        // our own entries win, in their own spelling
        {"water", "water", "ˈwɔːtə", "n. 水；v. 浇水"},
    };
    for (const Case &c : cases) {
        const WordDictionaryText::Parts p = entry(lib, QString::fromUtf8(c.word));
        EXPECT_EQ(p.headword, QString::fromUtf8(c.headword)) << c.word;
        EXPECT_EQ(p.phonetic, QString::fromUtf8(c.phonetic)) << c.word;
        EXPECT_EQ(p.meaning, QString::fromUtf8(c.meaning)) << c.word;
    }
    // A word of ours that the pronouncing dictionary lacks gets its IPA from espeak-ng.
    const WordDictionaryText::Parts own = entry(lib, QStringLiteral("quorlen"));
    EXPECT_EQ(own.headword, QStringLiteral("Quorlen"));
    EXPECT_EQ(own.meaning, QStringLiteral("n. 本程序"));
    if (!QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
        EXPECT_FALSE(own.phonetic.isEmpty());
    // Names and surnames give no meaning; a Chinese word whose English no source lists
    // makes no entry.
    EXPECT_EQ(lib.find(QStringLiteral("London")), 0);
    EXPECT_EQ(lib.find(QStringLiteral("Wang")), 0);
    EXPECT_EQ(lib.find(QStringLiteral("manna")), 0);
}

TEST_F(DictConvTest, PhraseListHoldsThePhrasesOnly)
{
    const WordDictionaryText wg(read(QStringLiteral("wg.dll")));
    EXPECT_EQ(entry(wg, QStringLiteral("look after")).meaning, QStringLiteral("v. 照顾"));
    EXPECT_EQ(wg.find(QStringLiteral("look")), 0);
    EXPECT_EQ(wg.find(QStringLiteral("apple")), 0);
}

TEST_F(DictConvTest, LevelsAndGradesFollowTheFrequencyRankOfHeadwords)
{
    struct Case
    {
        const char *file, *text;
    };
    const Case cases[] = {
        {"5.dat", "$go$look$"}, {"4.dat", "$water$apple$"}, {"3.dat", "$strong$"}, {"2.dat", "$tea$"},
        {"1.dat", "$banana$"},  {"S1.dat", "$go$"},         {"S2.dat", "$look$"},  {"S7.dat", "$banana$"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(QStringLiteral("Level/") + QString::fromUtf8(c.file)), QString::fromUtf8(c.text)) << c.file;
    // "London" is frequent but has no entry, so it takes no rank.
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(read(QStringLiteral("Level/S%1.dat").arg(n)).contains(QStringLiteral("London")));
}

TEST_F(DictConvTest, InflectedFormsReachTheirEntryThroughTheLemmatiser)
{
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("apples")), QStringLiteral("apple"));
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("looked")), QStringLiteral("look"));
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("stronger")), QStringLiteral("strong"));
}
