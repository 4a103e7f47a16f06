// The dictionary converter on a small ECDICT-format sample and a few WordNet lines, its
// output read back the way the program reads it; and a malformed sample, which must leave
// the program folder as it was.
#include "platform/file_io.h"
#include "words/builtin_entry.h"
#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

#include "ipa_notation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

const QString kFixtures = QStringLiteral(QUORLEN_FIXTURES "/dictdata/");

struct Conversion
{
    int exitCode = -1;
    QString output;
};

// The converter on the fixture's WordNet and overlay with the given ECDICT file.
Conversion convert(const QString &ecdict, const QString &out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QUORLEN_PYTHON3),
            {QStringLiteral(QUORLEN_SOURCE_DIR "/tools/dictconv/quorlen_dictconv.py"), QStringLiteral("--ecdict"), ecdict,
             QStringLiteral("--wordnet"), kFixtures + QStringLiteral("wordnet"), QStringLiteral("--overlay"),
             kFixtures + QStringLiteral("overlay.txt"), QStringLiteral("--espeak"),
             QStandardPaths::findExecutable(QStringLiteral("espeak-ng")), QStringLiteral("--dic"),
             QStringLiteral("--star-bands"), QStringLiteral("2,4,6,8,10"), QStringLiteral("--out"), out});
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

bool haveEspeak() { return !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty(); }

class DictConvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const Conversion run = convert(kFixtures + QStringLiteral("ecdict.csv"), m_dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        lib.setText(read(QStringLiteral("SETTING/lib.dll")));
    }

    QString read(const QString &relative) const { return FileIo::readText(m_dir.filePath(relative)); }

    static WordDictionaryText::Parts entry(const WordDictionaryText &d, const QString &word)
    {
        const qsizetype pos = d.find(word);
        return pos ? WordDictionaryText::split(d.mid(pos, d.closingAfter(pos))) : WordDictionaryText::Parts{};
    }

    QTemporaryDir m_dir;
    WordDictionaryText lib;
};

} // namespace

TEST_F(DictConvTest, EntriesHaveBritishIpaAndTheCardsMeaning)
{
    EXPECT_TRUE(lib.text().startsWith(u'$'));
    EXPECT_TRUE(lib.text().endsWith(u'$'));
    EXPECT_FALSE(lib.text().contains(u'\n'));
    struct Case
    {
        const char *word, *headword, *phonetic, *meaning;
    };
    const Case cases[] = {
        // the older notation of the source in the modern one; "\n" written as two
        // characters parts the parts of speech; "a." is "adj."
        {"go", "go", "ɡəʊ", "vi. 去，走，达到；vt. 以...打赌；n. 去，尝试"},
        {"after", "after", "ˈɑːftə", "prep. 在...之后；conj. 在...之后"},
        {"China", "China", "ˈtʃaɪnə", "n. 中国，瓷器；adj. 中国的"},
        // a quoted field with a real line break and quotes of its own
        {"look", "look", "lʊk", "vi. 看，注意；n. \"样子\"，面容"},
        {"fine", "fine", "faɪn", "n. 罚款，罚金；adj. 好的，晴朗的"},
        // a phonetic already in the modern notation stays as it is
        {"splendid", "splendid", "ˈsplendɪd", "adj. 极好的，灿烂的"},
        // no stress mark on one syllable (apple keeps its mark: a closing "l" is one)
        {"tap", "tap", "tæp", "n. 龙头，轻拍"},
        // a subject-field line goes when there is more; three senses a part, and the parts
        // that fit three lines of the card
        {"apple", "apple", "ˈæpl", "n. 苹果，家伙"},
        {"run", "run", "rʌn", "vi. 跑，奔，逃跑；vt. 经营，运转，使流动；n. 奔跑，路程，趋势"},
        // a word with a subject-field line only keeps it without its tag
        {"Beijing", "Beijing", "beɪdʒɪŋ", "北京"},
        // "china" and "China": the better ranked spelling makes the one entry
        {"china", "China", "ˈtʃaɪnə", "n. 中国，瓷器；adj. 中国的"},
        // an irregular form from the exchange field, its phonetic from its own row
        {"went", "went", "went", "go的过去式；vi. 去，走，达到；vt. 以...打赌；n. 去，尝试"},
        // a WordNet phrase that ECDICT translates, its IPA from its words
        {"look after", "look after", "lʊk ˈɑːftə", "目送，照顾，关心"},
        // our own entries win
        {"water", "water", "ˈwɔːtə", "n. 水；v. 浇水"},
        // phonetics that mix the two notations, with American r-coloured vowels or with a
        // stress mark doubled come out in the modern one
        {"celebrating", "celebrating", "ˈselɪbreɪtɪŋ", "v. 庆祝"},
        {"boy", "boy", "bɔɪ", "n. 男孩"},
        {"surveyed", "surveyed", "ˈsɜːˌveɪd", "v. 调查"},
        {"vacuum", "vacuum", "ˈvækjʊəm", "n. 真空"},
        // the source's markup in the plain forms of a Chinese dictionary: a usage label in
        // full-width brackets (behind the part of speech), a book title in 《》, "<br />"
        // parting lines, "=word" as 同; a sense that only sends the reader to another word
        // takes that word's senses
        {"popularisation", "popularisation", "ˌpɒpjʊləraɪˈzeɪʃən", "n. （主英）普及，通俗化，大众化"},
        {"automaker", "automaker", "ˈɔːtəʊmeɪkə", "n. （美）汽车制造商"},
        {"amos", "amos", "ˈeɪmɒs", "n. 阿摩司(《圣经》人物)"},
        {"bildungsroman", "bildungsroman", "ˈbɪldʊŋzrəʊˈmɑːn", "n. （德）教育小说"},
        {"chill", "chill", "tʃɪl", "v. 冷静点，同 calm down，使变冷"},
    };
    for (const Case &c : cases) {
        const WordDictionaryText::Parts p = entry(lib, u8(c.word));
        EXPECT_EQ(p.headword, u8(c.headword)) << c.word;
        EXPECT_EQ(p.phonetic, u8(c.phonetic)) << c.word;
        EXPECT_EQ(p.meaning, u8(c.meaning)) << c.word;
    }
    EXPECT_EQ(lib.text().count(QStringLiteral("$China[")) + lib.text().count(QStringLiteral("$china[")), 1);
    // An irregular form without a row of its own, and words whose phonetic is missing or
    // damaged, take their IPA from espeak-ng.
    EXPECT_EQ(entry(lib, QStringLiteral("gone")).meaning, u8("go的过去分词；vi. 去，走，达到；vt. 以...打赌；n. 去，尝试"));
    EXPECT_EQ(entry(lib, QStringLiteral("quinoa")).meaning, u8("n. 藜麦"));
    if (haveEspeak()) {
        for (const char *word : {"gone", "quinoa", "agra", "Quorlen"}) {
            const QString phonetic = entry(lib, u8(word)).phonetic;
            EXPECT_FALSE(phonetic.isEmpty()) << word;
            EXPECT_FALSE(phonetic.contains(u'^') || phonetic.contains(u'ɹ')) << word;
        }
    }
    // A word without a translation, a row of empty fields and a phrase nothing ranks or
    // tags make no entry; regular forms are left to the lemmatiser.
    for (const char *word : {"manna", "obscure", "goes", "going", "apples", "looked"})
        EXPECT_EQ(lib.find(u8(word)), 0) << word;
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("goes")), QStringLiteral("go"));
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("apples")), QStringLiteral("apple"));
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("looked")), QStringLiteral("look"));
    EXPECT_EQ(Lemmatiser::headwordOf(lib, QStringLiteral("ran")), QStringLiteral("ran"));
}

// Whatever the source gives, every entry written, in the dictionaries and in the built-in
// entries, has its phonetic in the one notation and a meaning without the source's markup.
TEST_F(DictConvTest, EveryEntryHasOneNotationAndNoMarkup)
{
    static const QRegularExpression markup(QStringLiteral("[<>\\\\]|(?<![A-Za-z])=[A-Za-z]"));
    QStringList faults;
    for (const char *file : {"SETTING/lib.dll", "SETTING/wg.dll"}) {
        const QString text = read(QString::fromLatin1(file));
        ASSERT_TRUE(text.startsWith(u'$')) << file;
        for (const QString &e : text.mid(1).split(u'$', Qt::SkipEmptyParts)) {
            const WordDictionaryText::Parts p = WordDictionaryText::split(u'$' + e);
            if (const QString fault = IpaNotation::fault(p.phonetic); !fault.isEmpty())
                faults << e + QStringLiteral(": ") + fault;
            if (markup.match(p.meaning).hasMatch())
                faults << e + QStringLiteral(": markup in the meaning");
        }
    }
    static const QRegularExpression entryPhonetic(QStringLiteral("<词典音标><!\\[CDATA\\[([^\\]]*)\\]\\]>"));
    for (QDirIterator it(m_dir.filePath(QStringLiteral("Dic")), {QStringLiteral("*.txt")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        for (auto m = entryPhonetic.globalMatch(FileIo::readText(path)); m.hasNext();)
            if (const QString fault = IpaNotation::fault(m.next().captured(1)); !fault.isEmpty())
                faults << path + QStringLiteral(": ") + fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(DictConvTest, PhraseListHoldsThePhrasesOnly)
{
    const WordDictionaryText wg(read(QStringLiteral("SETTING/wg.dll")));
    EXPECT_EQ(entry(wg, QStringLiteral("look after")).meaning, u8("目送，照顾，关心"));
    EXPECT_EQ(wg.find(QStringLiteral("look")), 0);
    EXPECT_EQ(wg.find(QStringLiteral("apple")), 0);
}

TEST_F(DictConvTest, StarsFollowTheRankAndGradesTheExamTags)
{
    struct Case
    {
        const char *file, *text;
    };
    const Case cases[] = {
        // ranks (the better of the two): go 35, look 82, after 96, water 226, run 300,
        // fine 660, China 1973, apple 2446, tap 3000, splendid 5000, seldom 8000,
        // Beijing 9384
        {"5.dat", "$go$look$"},
        {"4.dat", "$after$water$"},
        {"3.dat", "$run$fine$"},
        {"2.dat", "$China$apple$"},
        {"1.dat", "$tap$splendid$"},
        // zk, gk, cet4, cet6, ielts, toefl, gre; "ky" feeds no grade (seldom)
        {"S1.dat", "$after$apple$fine$go$look$water$"},
        {"S2.dat", "$after$apple$fine$go$look$water$"},
        {"S3.dat", "$splendid$"},
        {"S4.dat", "$splendid$"},
        {"S5.dat", "$fine$go$water$"},
        {"S6.dat", "$fine$quinoa$"},
        {"S7.dat", "$run$"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(QStringLiteral("SETTING/Level/") + u8(c.file)), u8(c.text)) << c.file;
}

TEST_F(DictConvTest, BuiltInEntriesOfOurWordsRenderInFull)
{
    const QString file = read(QStringLiteral("Dic/w/water.txt"));
    ASSERT_FALSE(file.isEmpty());
    const BuiltinEntry::Rendered water
        = BuiltinEntry::render(BuiltinEntry::cut(QString(file).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                                 QStringLiteral("water")),
                               {});
    // Title, phonetic, then an item a part of speech: ECDICT's Chinese senses, WordNet's
    // definitions with an example each.
    EXPECT_EQ(water.text,
              u8("\nwater\n\n[ˈwɔːtə]\n\nn.\n水，雨水\n\n"
                 "binary compound that occurs at room temperature as a clear colorless odorless tasteless liquid\n\n"
                 "they drank the water\n\n"
                 "a liquid necessary for the life of most animals and plants\n\n"
                 "he asked for a drink of water\n\n"
                 "vt.\n给...浇水，供以水\n\n"
                 "supply with water, as with channels or ditches or streams\n\n"
                 "Water the fields\n\n"));
    // A name takes our own meaning and no WordNet senses.
    const QString baker = read(QStringLiteral("Dic/B/Baker.txt"));
    const BuiltinEntry::Rendered b
        = BuiltinEntry::render(BuiltinEntry::cut(QString(baker).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                                 QStringLiteral("Baker")),
                               {});
    EXPECT_EQ(b.text, u8("\nBaker\n\n[ˈbeɪkə]\n\nn.\n贝克（姓）\n\n"));
    // Only our own words get entries.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Dic/g/go.txt"))));
}

TEST(DictConvSource, AMalformedSourceStopsTheConverterAndWritesNothing)
{
    const QByteArray header = "word,phonetic,definition,translation,pos,collins,oxford,tag,bnc,frq,exchange,detail,audio\n";
    const QByteArray good = "go,gou,,\"vi. 去\",,5,1,zk,44,35,,,\n";
    struct Case
    {
        const char *what;
        QByteArray csv;
        const char *message;
    };
    const Case cases[] = {
        {"a row short of fields", header + good + "look,luk,,vi. 看,,5,1\n", ":3: 7 fields where the header has 13"},
        {"a quote never closed", header + good + "look,luk,,\"vi. 看,,5,1,zk,82,85,,,\n", ":3: unexpected end of data"},
        {"a rank that is no number", header + good + "look,luk,,vi. 看,,5,1,zk,8x,85,,,\n", ":3: the bnc rank \"8x\" is no number"},
        {"a header without the ranks", "word,phonetic,translation,tag,exchange\ngo,gou,vi. 去,zk,\n",
         ":1: the header lacks the column(s) bnc, frq"},
        {"text that is not UTF-8", header + "go,gou,,\"\xff\xfe\",,5,1,zk,44,35,,,\n", "not UTF-8"},
        {"a header and no entries", header, "no entries"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("ecdict.csv"));
        const QString out = dir.filePath(QStringLiteral("folder"));
        ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("/SETTING")));
        ASSERT_TRUE(FileIo::writeAtomic(source, c.csv));
        ASSERT_TRUE(FileIo::writeAtomic(out + QStringLiteral("/SETTING/lib.dll"), "$old[]x$"));

        const Conversion run = convert(source, out);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.output.contains(u8(c.message))) << c.what << ": " << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QStringLiteral("nothing written"))) << c.what;
        // The folder holds what it held: the old dictionary and nothing else.
        EXPECT_EQ(FileIo::readWhole(out + QStringLiteral("/SETTING/lib.dll")), QByteArray("$old[]x$")) << c.what;
        QStringList files;
        QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(out).relativeFilePath(it.next());
        EXPECT_EQ(files, QStringList{QStringLiteral("SETTING/lib.dll")}) << c.what;
    }
}
