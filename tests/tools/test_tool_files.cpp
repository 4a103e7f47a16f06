// The tools' files in a temporary program folder: lists replaced by the next run,
// appended reports, copies made only where missing or over the old file, the dictionary split, the download
// list and the gathering of a sentence's words.
#include "tools/dictionary_split.h"
#include "tools/download_list.h"
#include "tools/gathering.h"
#include "tools/tool_paths.h"

#include "data/lesson_file.h"
#include "platform/file_io.h"

#include "../data/data_folder_fixture.h"

#include <QDir>

namespace {

class ToolFiles : public DataFolderTest
{
protected:
    // Reads the decoded text, so a plain list and an RTF list with the same content compare equal.
    // Tests that care about the stored form use readBytes() instead.
    QString text(const QString &relative) const { return FileIo::readText(at(relative)); }
};

TEST_F(ToolFiles, DriveFoldersAndListsReplacedByTheNextRun)
{
    // Asked before and after the folder is made: the first answer must not be remembered, as the
    // second one has to differ within the same run.
    EXPECT_FALSE(ToolPaths::unlocked());
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("SETTING/Tools"))));
    EXPECT_TRUE(ToolPaths::unlocked());

    // A lower-case drive letter has to lead to the same folder as the capital: this list is read
    // back under D, and further down u'D' replaces the same file.
    const ProgramPath lower = ToolPaths::drive(u'd').fixed(u"1.dat");
    const ProgramPath upperF = ToolPaths::drive(u'F').fixed(u"1.dat");
    QString message;
    EXPECT_TRUE(ToolPaths::writeList(lower, QStringLiteral("$d$"), false, &message));
    EXPECT_TRUE(ToolPaths::writeList(upperF, QStringLiteral("$f$"), false, &message))
        << "d:\\1.dat and f:\\1.dat stay apart";
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/1.dat")), QStringLiteral("$d$"));
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/F/1.dat")), QStringLiteral("$f$"));

    // The next run's list replaces the last one's, whole: nothing of the longer old one stays.
    EXPECT_TRUE(ToolPaths::writeList(ToolPaths::drive(u'D').fixed(u"1.dat"), QStringLiteral("$"), false, &message));
    // One character over the earlier three of "$d$": a write that did not cut the old file would
    // leave "$d$" or a part of it behind.
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/1.dat")), QStringLiteral("$"));
    // The third argument chooses RTF. The file's bytes change, while the text read back is the
    // same as for a plain list.
    EXPECT_TRUE(ToolPaths::writeList(ToolPaths::drive(u'D').fixed(u"1.dat"), QStringLiteral("$b$"), true, &message));
    EXPECT_TRUE(readBytes(QStringLiteral("SETTING/Tools/D/1.dat")).startsWith("{\\rtf")) << "now an RTF document";
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/1.dat")), QStringLiteral("$b$"));

    // A list that cannot be written says where.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("SETTING/Tools/D/2.dat"))));
    EXPECT_FALSE(ToolPaths::writeList(ToolPaths::drive(u'D').fixed(u"2.dat"), QStringLiteral("$"), false, &message));
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(at(QStringLiteral("SETTING/Tools/D/2.dat")))))
        << message.toStdString();

    QString error;
    // The report is opened with an empty third argument, so it holds just the two lines in the
    // order of the calls.
    const ProgramPath report = ToolPaths::drive(u'D').fixed(u"mds.dat");
    ASSERT_TRUE(ToolPaths::appendPlain(report, QStringLiteral("a\r\n"), QString(), &error));
    ASSERT_TRUE(ToolPaths::appendPlain(report, QStringLiteral("b\r\n"), QString(), &error));
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/mds.dat")), QStringLiteral("a\r\nb\r\n"));
    const ProgramPath extract = ToolPaths::drive(u'F').fixed(u"2.dat");
    // Here the text is empty and the third argument is "$", the opening that a file not there yet
    // gets before its first text.
    ASSERT_TRUE(ToolPaths::appendPlain(extract, QString(), QStringLiteral("$"), &error));
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/F/2.dat")), QStringLiteral("$")) << "a new extract opens with \"$\"";
}

TEST_F(ToolFiles, LessonBackupIsTakenOnce)
{
    const QString lesson = QStringLiteral("Book/Demo/2.dat");
    writeCp936(lesson, QStringLiteral("*first*"));
    QString error;
    ASSERT_TRUE(ToolPaths::backupLesson(QStringLiteral("Demo"), 2, &error)) << error.toStdString();
    // The lesson changes between the two calls, so a second copy would show up as "*second*" in
    // the backup folder.
    writeCp936(lesson, QStringLiteral("*second*"));
    ASSERT_TRUE(ToolPaths::backupLesson(QStringLiteral("Demo"), 2, &error));
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/backup/Demo/2.dat")), QStringLiteral("*first*"))
        << "an existing backup stays";
    EXPECT_TRUE(ToolPaths::backupLesson(QStringLiteral("Demo"), 3, &error)) << "no file: nothing to keep";
    // The book name becomes a folder name under backup, and ".." would lead out of that folder, so
    // the call has to fail.
    EXPECT_FALSE(ToolPaths::backupLesson(QStringLiteral(".."), 1, &error));
}

TEST_F(ToolFiles, DictionarySplitWritesEachBlockAndASecondSplitReplacesThem)
{
    const QString head = QStringLiteral("\n<单词><![CDATA[");
    // Builds one entry as the source has it: marker, line break, title in its CDATA bracket, body
    // and a closing line break. The body repeats the word so that a file with another entry's text
    // is noticed.
    const auto block = [&](const QString &word) {
        return QStringLiteral("<单词块>") + head + word + QStringLiteral("]]></单词>body of ") + word + u'\n';
    };
    // A block runs from its marker to the next one. That gives four here: "apple", "Bee", the one
    // without a title bracket and "a/b". "tail" has no marker after it and stays out until the
    // corrected source below closes it.
    const QString source = block(QStringLiteral("apple")) + block(QStringLiteral("Bee")) + QStringLiteral("<单词块>no bracket")
        + block(QStringLiteral("a/b")) + block(QStringLiteral("tail"));

    QStringList titles;
    // A block without a title bracket is still handed to the callback, with an empty title, so it
    // counts among the four.
    const qsizetype blocks = DictionarySplit::forEachBlock(source, [&](const DictionarySplit::Block &b) {
        titles.append(b.title.toString());
    });
    EXPECT_EQ(blocks, 4) << "the text after the last marker is no block";
    EXPECT_EQ(titles, (QStringList{QStringLiteral("apple"), QStringLiteral("Bee"), QString(), QStringLiteral("a/b")}));

    const QString folder = at(QStringLiteral("SETTING/Tools/D/Word"));
    const DictionarySplit::Result first = DictionarySplit::write(source, folder);
    // Two of the four blocks have a title that can name a file. The other two are returned for the
    // user to see: the block without a title by its text, "a/b" by its title, as a slash cannot
    // stand in a file name.
    EXPECT_EQ(first.written, 2);
    EXPECT_EQ(first.unnamed, (QStringList{QStringLiteral("单词块>no bracket"), QStringLiteral("a/b")}));
    // The text starts with "单词块>" because a block begins just after the "<" of its marker. The
    // block's own "\n" is kept and the writer adds "\r\n" behind it.
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/Word/a/apple.txt")),
              QStringLiteral("单词块>") + head + QStringLiteral("apple]]></单词>body of apple\n\r\n"));
    // The letter folder takes the first letter as the title spells it, B for "Bee" and a for
    // "apple".
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("SETTING/Tools/D/Word/B/Bee.txt"))));

    // A corrected source split again: its entries replace the files of the split before, and a
    // title given twice names the later block's file.
    QString corrected = source;
    corrected.replace(QStringLiteral("body of apple"), QStringLiteral("new apple"));
    // The extra marker at the end closes the second "Bee" block. In between, "tail" is now
    // followed by a marker too and becomes a block of its own.
    corrected += block(QStringLiteral("Bee")).replace(QStringLiteral("body of Bee"), QStringLiteral("last Bee"))
        + QStringLiteral("<单词块>");
    const DictionarySplit::Result second = DictionarySplit::write(corrected, folder);
    // Six blocks are found and two of them cannot be named, which leaves four writes for three
    // files, because both "Bee" blocks go to Bee.txt.
    EXPECT_EQ(second.written, 4) << "apple, Bee, tail and Bee again";
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/Word/a/apple.txt")),
              QStringLiteral("单词块>") + head + QStringLiteral("apple]]></单词>new apple\n\r\n"));
    EXPECT_EQ(text(QStringLiteral("SETTING/Tools/D/Word/B/Bee.txt")),
              QStringLiteral("单词块>") + head + QStringLiteral("Bee]]></单词>last Bee\n\r\n"));
    // The exact listing of the folder would show a leftover of the replacing write under whatever
    // name it had.
    EXPECT_EQ(QDir(at(QStringLiteral("SETTING/Tools/D/Word/a"))).entryList(QDir::Files), QStringList{QStringLiteral("apple.txt")})
        << "no temporary file is left";

    // A source that does not open with a marker: its first block starts at the second character.
    titles.clear();
    // The first character is skipped as if it were the "<" of a marker. With "XY" in front, the
    // first block is therefore what lies between index 1 and the first real "<", the single letter
    // "Y".
    DictionarySplit::forEachBlock(QStringLiteral("XY") + source, [&](const DictionarySplit::Block &b) {
        if (titles.isEmpty())
            titles.append(b.text.toString());
    });
    EXPECT_EQ(titles, QStringList{QStringLiteral("Y")});
}

TEST_F(ToolFiles, DownloadListNamesEachMissingSoundOnce)
{
    writeBytes(QStringLiteral("Word/s/ship.wav"), "RIFF");
    // Two sentences that cover the cases: "I" comes twice, "have" in two spellings, "ship" is
    // stored already, and the accent, the digit and the two names with a slash or a bar are left
    // out of the list for different reasons.
    const QString lesson = QStringLiteral("*^I$I$$$$$^ ^have$have$$$$$^ ^Have$Have$$$$$^ ^é$é$$$$$^ ^2$2$$$$$^"
                                          "#中文#0#0#*^I$I$$$$$^ ^ship$ship$$$$$^ ^a/b$a/b$$$$$^ ^a|b$a|b$$$$$^#x#*");
    DownloadList::Store store;
    // The lambda refers to the store, so the store has to outlive each build() that is given it.
    const auto hasSound = [&store](const QString &word) { return store.has(word); };
    const DownloadList::List list = DownloadList::build(lesson, 3, hasSound);
    // The first entry comes from the lesson number passed in, 3. The words follow in the order of
    // the lesson.
    EXPECT_EQ(list.text, QStringLiteral("|3.mp3|I.wav|have.wav|Have.wav|"))
        << "listed once, letter case counting; digits and accents are no words; a stored sound is not listed";
    EXPECT_EQ(list.unnamed, (QStringList{QStringLiteral("a/b"), QStringLiteral("a|b")}))
        << "a \"|\" would split the name in the list";
    // A lesson without words still gives the entry for its number, so the list is not empty.
    EXPECT_EQ(DownloadList::build(QStringLiteral("*no words*"), 1, hasSound).text, QStringLiteral("|1.mp3|"));
}

TEST_F(ToolFiles, GatheringCopiesWhereMissingAndReportsMeaninglessWords)
{
    // Three situations are set up: ship has a recording and an entry text but nothing stored, sea
    // and look have both a recording and a stored sound. What tells sea from look is that look is
    // also a part of the phrase "look at".
    writeBytes(QStringLiteral("SETTING/Tools/F/voice/s/ship.wav"), "voice of ship");
    writeBytes(QStringLiteral("SETTING/Tools/D/Word/s/ship.txt"), "entry of ship");
    writeBytes(QStringLiteral("SETTING/Tools/F/voice/s/sea.wav"), "voice of sea");
    writeBytes(QStringLiteral("Word/s/sea.wav"), "stored sea");
    writeBytes(QStringLiteral("SETTING/Tools/F/voice/l/look.wav"), "voice of look");
    writeBytes(QStringLiteral("Word/l/look.wav"), "stored look");

    // "Ship" has a capital here while the sentence has "ship", and "at" has no entry of its own.
    // Both show in the extract below.
    const WordDictionaryText dictionary(QStringLiteral("$Ship[ʃɪp]n. 船$sea[siː]n. 海$look at[lʊk æt]看$look[lʊk]看$"));
    // What earlier runs left, read from the extract and the report: sea needs no second extract
    // entry and zzz has been reported before. The object is not const because gather() adds this
    // run's words to it, which the second run depends on.
    Gathering::Known known = Gathering::known(QStringLiteral("$sea[siː]n. 海$"), QStringLiteral("zzz[]旧课第1句\r\n"));
    QStringList spoken;
    // Returning false says that no sound was made, so each word asked for also ends up in
    // run.unspoken.
    const auto speak = [&](const QString &word) {
        spoken.append(word);
        return false;
    };
    const QString record = QStringLiteral("^The$the$$$$$^ ^ship$ship$$$$$^ ^,^ ^sea$sea$$$$$^ ^look at$look at$$$$$^ "
                                          "^zzz$zzz$$$$$^#中文#0#0#");
    // The headword is the second part of a token, so "The" gives "the". The comma token has no
    // such part and gives no word.
    const QStringList words = Gathering::sentenceHeadwords(record);
    ASSERT_EQ(words, (QStringList{QStringLiteral("the"), QStringLiteral("ship"), QStringLiteral("sea"),
                                  QStringLiteral("look at"), QStringLiteral("zzz")}));
    const Gathering::Run run = Gathering::gather(words, dictionary, known, QStringLiteral("第一课第2句"), speak);

    // The dictionary's spelling names the files; letter folders match without regard to case.
    EXPECT_EQ(readBytes(QStringLiteral("Word/s/Ship.wav")), QByteArray("voice of ship"));
    EXPECT_EQ(readBytes(QStringLiteral("Dic/S/Ship.txt")), QByteArray("entry of ship"));
    EXPECT_EQ(readBytes(QStringLiteral("Word/s/sea.wav")), QByteArray("stored sea")) << "an existing sound stays";
    EXPECT_EQ(readBytes(QStringLiteral("Word/l/look.wav")), QByteArray("voice of look"))
        << "a phrase part's sound is copied over the stored one";
    // Ship.wav, Ship.txt and look.wav. The voice speaks nothing here, so words without a recording
    // add no copies.
    EXPECT_EQ(run.copied, 3);
    // "at" is in the phrase but not in the dictionary, so it gets empty brackets and 暂无解释. "the"
    // and "zzz" have no meaning either, but as words of the sentence they go to the report and not
    // to the extract.
    EXPECT_EQ(run.extractAdded, QStringLiteral("Ship[ʃɪp]n. 船$look at[lʊk æt]看$look[lʊk]看$at[]暂无解释$"))
        << "sea was in the extract; the parts follow their phrase";
    // zzz carries the mark ◆出现过 because the earlier report has it, and "the" has none as it is
    // new.
    EXPECT_EQ(run.reportAdded, QStringLiteral("the[]第一课第2句\r\n[◆出现过]zzz[]第一课第2句\r\n"));
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("the"), QStringLiteral("look at"), QStringLiteral("zzz")}))
        << "only words without any sound";
    EXPECT_EQ(run.unspoken, spoken);

    // A second run over the same words copies only the phrase part's sound again and adds
    // nothing to the extract.
    const Gathering::Run again = Gathering::gather(words, dictionary, known, QStringLiteral("第一课第2句"), speak);
    // Ship's two files now exist and are left alone, while look.wav is copied over the stored one
    // on each run.
    EXPECT_EQ(again.copied, 1);
    EXPECT_TRUE(again.extractAdded.isEmpty());
    // "the" is marked as seen this time, since the first run entered it in the same known object.
    EXPECT_EQ(again.reportAdded, QStringLiteral("[◆出现过]the[]第一课第2句\r\n[◆出现过]zzz[]第一课第2句\r\n"));
}

} // namespace
