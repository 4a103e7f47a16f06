// The wrong-word text: a sequence of errors gives the entries, counts, order and cap of the
// format; the entries as the wrong-word window orders them; the new-word marks it sets and
// clears; the lesson's wrong-word file created, read back and refused for a bad book title.
#include "exercises/wrong_words_text.h"
#include "lesson/lesson_text.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <ostream>

// Feeds literal texts to the WrongWords functions and compares whole results, so a shift in
// separators, order or counts shows up as a text difference. The plain tests work on strings
// alone, passing the text that one call returns into the next. The file tests go through
// ProgramFolder's shared root, which their fixture points at a temporary folder before each test
// and resets afterwards. PrintTo lets GoogleTest print a QString as quoted text when a comparison
// fails.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Each word is charged to the text the previous charge returned, starting from the empty list "$".
// For when, go, when the text runs "$[1]when$", "$[1]when$[1]go$", "$[2]when$[1]go$".
QString afterErrors(const QStringList &words, QString text = QStringLiteral("$"))
{
    for (const QString &word : words)
        text = WrongWords::counted(text, word);
    return text;
}

QStringList repeated(const QString &word, int times)
{
    QStringList words;
    for (int i = 0; i < times; ++i)
        words << word;
    return words;
}

} // namespace

TEST(WrongWordText, ErrorSequencesGiveTheirEntries)
{
    const struct {
        const char *what;
        QStringList errors;
        QString text;
    } cases[] = {
        {"first error appends [1]", {QStringLiteral("go")}, QStringLiteral("$[1]go$")},
        {"second error counts it up", {QStringLiteral("go"), QStringLiteral("go")}, QStringLiteral("$[2]go$")},
        {"entries keep the order of first errors",
         {QStringLiteral("because"), QStringLiteral("because"), QStringLiteral("because"), QStringLiteral("go")},
         QStringLiteral("$[3]because$[1]go$")},
        {"a later error of an earlier word stays in its place",
         {QStringLiteral("when"), QStringLiteral("go"), QStringLiteral("when")}, QStringLiteral("$[2]when$[1]go$")},
        {"the ninth error reaches the cap", repeated(QStringLiteral("go"), 9), QStringLiteral("$[9]go$")},
        {"the tenth and later errors leave [9]", repeated(QStringLiteral("go"), 14), QStringLiteral("$[9]go$")},
        {"letter case makes two words", {QStringLiteral("China"), QStringLiteral("china"), QStringLiteral("China")},
         QStringLiteral("$[2]China$[1]china$")},
        {"a word inside another word is its own entry",
         {QStringLiteral("ago"), QStringLiteral("gone"), QStringLiteral("go"), QStringLiteral("go"), QStringLiteral("gone")},
         QStringLiteral("$[1]ago$[2]gone$[2]go$")},
        {"an empty headword charges nothing", {QString(), QStringLiteral("go"), QString()}, QStringLiteral("$[1]go$")},
        {"a headword holding a separator charges nothing", {QStringLiteral("a$b"), QStringLiteral("x]y")},
         QStringLiteral("$")},
    };
    // Every row starts again from "$", so no count carries over from one row to the next.
    for (const auto &c : cases)
        EXPECT_EQ(afterErrors(c.errors), c.text) << c.what;
}

TEST(WrongWordText, CountsOnFromAnExistingText)
{
    // A file as an earlier session left it, with a word that ends another word's entry.
    const QString stored = QStringLiteral("$[3]ago$[8]go$[1]goes$");
    // The whole headword has to match: a search for "go$" alone would stop inside the ago entry
    // and raise its 3 instead of the 8.
    EXPECT_EQ(WrongWords::counted(stored, QStringLiteral("go")), QStringLiteral("$[3]ago$[9]go$[1]goes$"));
    EXPECT_EQ(WrongWords::counted(stored, QStringLiteral("ago")), QStringLiteral("$[4]ago$[8]go$[1]goes$"));
    // Matching is case-sensitive, so "Go" leaves the 8 of "go" alone and is appended as a new
    // entry with count 1.
    EXPECT_EQ(WrongWords::counted(stored, QStringLiteral("Go")), QStringLiteral("$[3]ago$[8]go$[1]goes$[1]Go$"));
    // An empty file counts from the empty list.
    EXPECT_EQ(WrongWords::counted(QString(), QStringLiteral("go")), QStringLiteral("$[1]go$"));
    // A damaged count of many digits is no more than the highest.
    EXPECT_EQ(WrongWords::counted(QStringLiteral("$[99999999999999999999]go$"), QStringLiteral("go")),
              QStringLiteral("$[9]go$"));
}

TEST(WrongWordText, EntriesByCountAndHeadwords)
{
    const QString text = QStringLiteral("$[2]because$[1]go$[9]China$[2]when$[1]Apple$");
    const QStringList entries = WrongWords::entries(text);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("[2]because"), QStringLiteral("[1]go"), QStringLiteral("[9]China"),
                                    QStringLiteral("[2]when"), QStringLiteral("[1]Apple")}));
    // Entries with equal counts do not keep their text order: "when" comes before "because",
    // though it was stored later. The expected list is the descending order of the whole entry
    // strings; with one-digit counts that agrees with ordering by number.
    EXPECT_EQ(WrongWords::byCount(entries),
              (QStringList{QStringLiteral("[9]China"), QStringLiteral("[2]when"), QStringLiteral("[2]because"),
                           QStringLiteral("[1]go"), QStringLiteral("[1]Apple")}));
    EXPECT_EQ(WrongWords::headword(QStringLiteral("[9]China")), QStringLiteral("China"));

    EXPECT_TRUE(WrongWords::entries(QStringLiteral("$")).isEmpty());
    // Text after the last "$" is not an entry, and the cut ends.
    EXPECT_EQ(WrongWords::entries(QStringLiteral("$[1]go$[2]wh")), QStringList{QStringLiteral("[1]go")});
    // With no "$" around it, even a well-formed entry is not picked up.
    EXPECT_TRUE(WrongWords::entries(QStringLiteral("[1]go")).isEmpty());
}

TEST(WrongWordText, NewWordMarksOfAHeadword)
{
    // Between "^" marks, a word token holds the form shown in the sentence, then its headword,
    // then further "$" fields. The headword "go" occurs twice here, first under the shown form
    // "Go".
    const QString record = QStringLiteral("^Go$go$$$$$^ ^and$and$$$$$^ ^go$go$$$$$^.^#走吧#0#1#");
    bool marked = false;
    const QString once = WrongWords::withNewWord(record, QStringLiteral("go"), &marked);
    EXPECT_TRUE(marked);
    // One call puts the mark into the field after the headword of the first matching token only;
    // the last token has the same headword and stays unmarked.
    EXPECT_EQ(once, QStringLiteral("^Go$go$◆$$$$^ ^and$and$$$$$^ ^go$go$$$$$^.^#走吧#0#1#"));
    EXPECT_TRUE(WrongWords::isNewWordIn(once, QStringLiteral("go")));
    // The lookup goes by headword, not by shown form, so "Go" is not found although the marked
    // token displays it.
    EXPECT_FALSE(WrongWords::isNewWordIn(once, QStringLiteral("Go")));
    EXPECT_FALSE(WrongWords::isNewWordIn(once, QStringLiteral("and")));

    const QString twice = WrongWords::withNewWord(once, QStringLiteral("go"));
    // Clearing must undo everything that two marking calls left, so the result is compared with
    // the untouched record.
    EXPECT_EQ(WrongWords::withoutNewWord(twice, QStringLiteral("go")), record);
    // A word that is not in the record returns it unchanged. The flag still holds true from the
    // first call, so the false below proves that this call wrote it.
    EXPECT_EQ(WrongWords::withNewWord(record, QStringLiteral("went"), &marked), record);
    EXPECT_FALSE(marked);
}

class WrongWordFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The root sits one level below the temporary folder, which lets a test look beside it for
        // stray files.
        home = dir.path() + QStringLiteral("/home");
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Book/课本")));
        ProgramFolder::setRoot(home);
    }
    // Runs before the destructor of dir removes the folder, so the shared root is not left naming
    // a deleted path.
    void TearDown() override { ProgramFolder::setRoot(QString()); }

    // Reads the raw bytes without any decoding. A file that cannot be opened gives the same empty
    // array as an empty file.
    QByteArray bytes(const QString &relative) const
    {
        QFile file(home + u'/' + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString home;
};

TEST_F(WrongWordFile, MissingFileIsCreatedExistingOneIsRead)
{
    bool ok = false;
    EXPECT_EQ(LessonText::openWrongWords(QStringLiteral("课本"), 3, &ok), QStringLiteral("$"));
    EXPECT_TRUE(ok);
    // The call also has to write the empty list to disk, not just return it.
    EXPECT_EQ(bytes(QStringLiteral("Book/课本/3.wro")), QByteArray("$"));

    // Code page 936 on disk: a headword outside ASCII comes back as it was written.
    const QString stored = QStringLiteral("$[2]café$[1]Zürich$");
    const ResolvedPath target = WrongWords::location(QStringLiteral("课本"), 4).prepare();
    ASSERT_TRUE(target.ok());
    ASSERT_TRUE(FileIo::writePlainText(target.path, stored));
    // For these characters GB18030 gives the same bytes as code page 936. Checking the disk bytes
    // catches a writer and reader that agree with each other on a wrong encoding.
    EXPECT_EQ(bytes(QStringLiteral("Book/课本/4.wro")), QStringEncoder("GB18030").encode(stored));
    EXPECT_EQ(LessonText::openWrongWords(QStringLiteral("课本"), 4, &ok), stored);
    EXPECT_TRUE(ok);
}

TEST_F(WrongWordFile, BadBookTitleIsRefused)
{
    for (const QString &title : {QStringLiteral(".."), QStringLiteral("../outside"), QStringLiteral("a\\b"), QString()}) {
        const ResolvedPath target = WrongWords::location(title, 1).prepare();
        EXPECT_FALSE(target.ok()) << title.toStdString();
        EXPECT_TRUE(target.path.isEmpty());
        EXPECT_FALSE(target.error.isEmpty());
        // Starts as true so that the false expected below can only come from the call.
        bool ok = true;
        // A refused title still yields the empty list, so the caller has to read ok to tell it
        // from a lesson without errors.
        EXPECT_EQ(LessonText::openWrongWords(title, 1, &ok), QStringLiteral("$"));
        EXPECT_FALSE(ok);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/1.wro")));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/outside")));
    // An empty title joined into the path would drop the book's folder level and put the file
    // directly under Book.
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Book/1.wro")));
}
