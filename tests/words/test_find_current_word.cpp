// FindCurrentWord and the card's lemmatiser on the main window over a copy of the demo
// folder with a dictionary of our own.
#include "demo_form.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "words/words.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Runs dictionary look-ups on a main window whose dictionary file holds five known entries. Set-up
// writes that file before the window loads it, and each test then sets a word, calls the look-up
// and reads the result from the members of Words. Misses change the text in memory first and the
// file later, so tests compare WordData with onDisk() to tell the two apart.
class FindCurrentWordTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo();
        // Entries have the form headword[phonetic]meaning and share one "$" between neighbours.
        // The file must be in place before open(), which reads it.
        writeFile(QStringLiteral("SETTING/lib.dll"),
                  TextCodec::encodeCp936(QStringLiteral("$Apple[ˈæpəl]n. 苹果$apple pie[]苹果派$run[rʌn]跑$hop[hɒp]跳$hope[həʊp]希望$")));
        open();
    }

    // The window with its data form loaded, which reads the dictionary.
    void open()
    {
        make();
        m().form4();
    }

    QString libFile() const { return home + QStringLiteral("/SETTING/lib.dll"); }
    QString onDisk() const { return FileIo::readText(libFile()); }

    Words &w() { return m().words(); }

    void lookUp(const QString &word)
    {
        // FindCurrentWord takes no argument, so the word has to be set first.
        w().setCurrentWord(word);
        w().FindCurrentWord();
    }
};

} // namespace

TEST_F(FindCurrentWordTest, AHitShowsTheStoredEntry)
{
    lookUp(QStringLiteral("apple"));
    EXPECT_EQ(w().CardWord, QStringLiteral("Apple"));
    EXPECT_EQ(w().WordPronText, QStringLiteral("ˈæpəl"));
    EXPECT_EQ(w().WordChineseText, QStringLiteral("n. 苹果"));
    EXPECT_EQ(w().Text1_6, QStringLiteral("n. 苹果"));
    EXPECT_EQ(w().WordMid, QStringLiteral("$Apple[ˈæpəl]n. 苹果"));
    EXPECT_EQ(w().WordFindPos, 1);
    // Positions count from 1: the entry's opening "$" is 1, its 18 characters end at 18, and 19 is
    // the "$" that closes it.
    EXPECT_EQ(w().WordFindEnd, 19);

    // The same word again changes nothing, even after the card was changed by others.
    w().CardWord = QStringLiteral("changed");
    lookUp(QStringLiteral("apple"));
    EXPECT_EQ(w().CardWord, QStringLiteral("changed"));
    // The repeat test counts letter case.
    lookUp(QStringLiteral("Apple"));
    EXPECT_EQ(w().CardWord, QStringLiteral("Apple"));
}

TEST_F(FindCurrentWordTest, MissesAreAppendedAndWrittenOnceTheBurstIsOver)
{
    const QString before = onDisk();
    // "pie" ends the headword "apple pie" but has no entry of its own, so it must miss: a match
    // covers the whole headword.
    lookUp(QStringLiteral("pie"));
    EXPECT_EQ(w().CardWord, QStringLiteral("pie"));
    EXPECT_TRUE(w().WordPronText.isEmpty());
    EXPECT_EQ(w().WordChineseText, QStringLiteral("暂无解释"));
    EXPECT_EQ(w().WordFindPos, 0);
    // The previous hit's entry stays.
    lookUp(QStringLiteral("run"));
    const QString runEntry = w().WordMid;
    lookUp(QStringLiteral("zebra"));
    lookUp(QStringLiteral("yak"));
    EXPECT_EQ(w().WordMid, runEntry);
    lookUp(QString()); // an empty word is not added
    EXPECT_EQ(onDisk(), before) << "a look-up must not rewrite the file at once";

    const QString expected = before + QStringLiteral("pie[]暂无解释$zebra[]暂无解释$yak[]暂无解释$");
    // The text in memory already holds all three misses while the file is still unchanged.
    EXPECT_EQ(w().WordData.text(), expected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return onDisk() == expected; }, 5000));

    // Found from now on, under the appended spelling.
    lookUp(QStringLiteral("Zebra"));
    EXPECT_EQ(w().CardWord, QStringLiteral("zebra"));
    EXPECT_GT(w().WordFindPos, 0);
}

TEST_F(FindCurrentWordTest, AWaitingAppendIsWrittenWhenTheWindowCloses)
{
    lookUp(QStringLiteral("zebra"));
    // Destroying the window without waiting shows that closing it writes the pending entry.
    form.reset();
    EXPECT_TRUE(onDisk().endsWith(QStringLiteral("$zebra[]暂无解释$")));
}

TEST_F(FindCurrentWordTest, AnAbsentDictionaryIsCreatedWithAnEntryThatIsFoundAgain)
{
    ASSERT_TRUE(QFile::remove(libFile()));
    open();
    lookUp(QStringLiteral("apple"));
    w().SaveWordData();
    // With no earlier text to supply it, the opening "$" is written too.
    EXPECT_EQ(onDisk(), QStringLiteral("$apple[]暂无解释$"));
    lookUp(QStringLiteral("run"));
    lookUp(QStringLiteral("APPLE"));
    EXPECT_EQ(w().CardWord, QStringLiteral("apple"));
    EXPECT_EQ(w().WordData.text(), QStringLiteral("$apple[]暂无解释$run[]暂无解释$"));
}

TEST_F(FindCurrentWordTest, TheCardLemmatiserFillsTheLemmaMembers)
{
    w().LemmaWord = QStringLiteral("Running");
    // Cleared so that a position above 0 can only come from this call.
    w().WordFindPos = 0;
    w().FindWinWord();
    EXPECT_GT(w().WordFindPos, 0);
    EXPECT_EQ(w().LemmaHead, QStringLiteral("run"));
    EXPECT_EQ(w().LemmaPron, QStringLiteral("rʌn"));
    EXPECT_EQ(w().LemmaMeaning, QStringLiteral("跑"));
    EXPECT_EQ(w().WordMid, QStringLiteral("$run[rʌn]跑"));

    w().LemmaWord = QStringLiteral("hoped");
    w().WordFindPos = 0;
    w().FindWinWord();
    // Both "hop" and "hope" are entries; taking off "ed" wins over taking off "d".
    EXPECT_EQ(w().LemmaHead, QStringLiteral("hop"));

    w().LemmaWord = QStringLiteral("fish");
    // Without this reset the hit for "hoped" could pass for one here.
    w().WordFindPos = 0;
    w().FindWinWord();
    EXPECT_EQ(w().WordFindPos, 0);
}
