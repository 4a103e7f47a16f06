// The program folder: case-insensitive lookup, creation as spelled, refused components.
#include "platform/program_folder.h"
#include "platform/file_io.h"
#include "platform/read_cache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every file and folder under dir, relative, sorted.
QStringList tree(const QString &dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(dir).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A temporary folder "outside" holding the program folder "home"; checks can see whether
// anything was made next to the program folder.
class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_outside = m_tmp.path();
        m_root = m_outside + "/home";
        ASSERT_TRUE(QDir().mkpath(m_root));
        ProgramFolder::setRoot(m_root);
    }
    void TearDown() override { ProgramFolder::setRoot(QString()); }

    QString rel(const QString &absolute) const { return QDir(m_root).relativeFilePath(absolute); }

    QTemporaryDir m_tmp;
    QString m_outside;
    QString m_root;
};

TEST_F(ProgramFolderTest, MatchesExistingComponentsWithoutRegardToCase)
{
    QDir().mkpath(m_root + "/Setting/booklist");
    touch(m_root + "/Setting/booklist/新概念英语.dat");
    touch(m_root + "/Setting/SetFile.dat");
    QDir().mkpath(m_root + "/Book/新概念English/Lesson");
    QDir().mkpath(m_root + "/Book/Привет");
    QDir().mkpath(m_root + "/Book/ＡＢＣ");
    QDir().mkpath(m_root + "/Word/ab");
    QDir().mkpath(m_root + "/Word/AB");

    struct Row {
        ProgramPath path;
        QString expected; // relative to the program folder
    };
    const Row rows[] = {
        {ProgramPath(u"\\SETTING\\BookList\\"), "Setting/booklist"},
        {ProgramPath(u"\\setting\\booklist"), "Setting/booklist"},
        {ProgramPath(u"/SETTING/BOOKLIST/新概念英语.DAT"), "Setting/booklist/新概念英语.dat"},
        {ProgramPath(u"\\setting\\setfile.dat"), "Setting/SetFile.dat"},
        {ProgramPath(u"\\SETTING\\BookList").add("新概念英语", u".Dat"), "Setting/booklist/新概念英语.dat"},
        // Missing components keep their spelling, below an existing one matched by case.
        {ProgramPath(u"\\SETTING\\StudyList").add("新书", u".dat"), "Setting/StudyList/新书.dat"},
        {ProgramPath(u"\\SETTING\\BookList\\").add("新书.dat"), "Setting/booklist/新书.dat"},
        // Letter case of Chinese names with Latin, Cyrillic and full-width letters.
        {ProgramPath(u"\\book").add("新概念ENGLISH").fixed(u"\\lesson"), "Book/新概念English/Lesson"},
        {ProgramPath(u"\\BOOK").add("пРИВЕТ"), "Book/Привет"},
        {ProgramPath(u"\\Book").add("ａｂｃ"), "Book/ＡＢＣ"},
        // When several entries differ only in case, the exact spelling wins.
        {ProgramPath(u"\\word").add("ab"), "Word/ab"},
        {ProgramPath(u"\\word").add("AB"), "Word/AB"},
        // Redundant separators and "." of fixed parts do not count as components.
        {ProgramPath(u"\\\\Setting\\.\\BookList\\\\"), "Setting/booklist"},
        {ProgramPath(), ""},
    };
    for (const Row &row : rows) {
        const ResolvedPath resolved = row.path.find();
        EXPECT_TRUE(resolved.ok()) << resolved.error.toStdString();
        EXPECT_EQ(QDir::cleanPath(resolved.path), QDir::cleanPath(m_root + "/" + row.expected))
            << row.expected.toStdString();
    }
    const ResolvedPath mixed = ProgramPath(u"\\word").add("Ab").find();
    EXPECT_TRUE(rel(mixed.path) == "Word/ab" || rel(mixed.path) == "Word/AB") << mixed.path.toStdString();

    // Lookups never create anything.
    const QStringList before = tree(m_outside);
    ProgramPath(u"\\New\\Folder\\").add("x.dat").find();
    EXPECT_EQ(tree(m_outside), before);
    EXPECT_EQ(ProgramFolder::path(u"\\SETTING\\SETFILE.DAT"), m_root + "/Setting/SetFile.dat");
}

TEST_F(ProgramFolderTest, CreatesMissingFoldersAsSpelledInsideExistingOnes)
{
    QDir().mkpath(m_root + "/Setting");

    const ResolvedPath file = ProgramPath(u"\\SETTING\\StudyList\\").add("新书", u".dat").prepare();
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(rel(file.path), "Setting/StudyList/新书.dat");
    EXPECT_TRUE(QFileInfo(m_root + "/Setting/StudyList").isDir());
    EXPECT_FALSE(QFileInfo::exists(file.path)); // the file itself is the writer's

    const ResolvedPath folder = ProgramPath(u"\\book").add("我的笔记本").makeFolder();
    ASSERT_TRUE(folder.ok()) << folder.error.toStdString();
    EXPECT_TRUE(QFileInfo(m_root + "/book/我的笔记本").isDir());

    // A later lookup in another case finds what was created.
    EXPECT_EQ(rel(ProgramPath(u"\\BOOK\\").add("我的笔记本").add("1.dat").prepare().path), "book/我的笔记本/1.dat");

    const QStringList expected = {"home", "home/Setting", "home/Setting/StudyList", "home/book",
                                  "home/book/我的笔记本"};
    EXPECT_EQ(tree(m_outside), expected);
}

TEST_F(ProgramFolderTest, RefusesComponentsThatLeaveTheirFolder)
{
    const QString unsafe[] = {
        "", ".", "..", "a/b", "a\\b", "/", "\\", "..\\..\\etc", "../home2", "/etc/passwd",
        QString::fromUtf16(u"a\0b", 3), QString(QChar(u'\0')),
    };
    const QStringList before = tree(m_outside);
    for (const QString &name : unsafe) {
        EXPECT_FALSE(ProgramFolder::isSafeComponent(name)) << name.toStdString();
        const ProgramPath paths[] = {
            ProgramPath(u"\\Book").add(name),
            ProgramPath(u"\\Book").add(name, u".dat"),
            ProgramPath(u"\\Book").add(name).add("1.dat"),
            ProgramPath().add(name),
        };
        for (const ProgramPath &path : paths) {
            for (const ResolvedPath &resolved : {path.find(), path.prepare(), path.makeFolder()}) {
                EXPECT_FALSE(resolved.ok()) << name.toStdString();
                EXPECT_TRUE(resolved.path.isEmpty()) << name.toStdString();
                EXPECT_TRUE(resolved.error.contains(u"不能用作文件名")) << resolved.error.toStdString();
            }
            EXPECT_TRUE(path.path().isEmpty());
        }
    }
    EXPECT_EQ(tree(m_outside), before);

    EXPECT_EQ(ProgramFolder::unsafeComponentMessage(".."), QStringLiteral("名称“..”不能用作文件名。"));
    // A suffix may not smuggle a separator in, nor may a fixed part climb out.
    EXPECT_FALSE(ProgramPath(u"\\Book").add("book", u"/../../x").prepare().ok());
    EXPECT_FALSE(ProgramPath(u"\\Book\\..\\..\\x").makeFolder().ok());
    EXPECT_EQ(tree(m_outside), before);
}

TEST_F(ProgramFolderTest, AcceptsOrdinaryNames)
{
    for (const char *name : {"1.dat", "新概念英语第一册", "...", "..x", ".hidden", "a b", "C++ (2)", "☺"})
        EXPECT_TRUE(ProgramFolder::isSafeComponent(QString::fromUtf8(name))) << name;
    EXPECT_EQ(rel(ProgramPath(u"\\Book").add("...").add("..x").find().path), "Book/.../..x");
}

TEST_F(ProgramFolderTest, NeverCreatesTheProgramFolderItself)
{
    ProgramFolder::setRoot(m_outside + "/missing");
    const ResolvedPath resolved = ProgramPath(u"\\SETTING").add("x.dat").prepare();
    EXPECT_FALSE(resolved.ok());
    EXPECT_FALSE(resolved.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_outside + "/missing"));
    // Readers still get a path, which simply does not exist.
    EXPECT_EQ(ProgramPath(u"\\SETTING").add("x.dat").find().path, m_outside + "/missing/SETTING/x.dat");
}

// Within an opening a folder is listed and a file read once; what the program writes there
// is seen by the next lookup and read; outside an opening every lookup lists again.
TEST_F(ProgramFolderTest, OpeningListsAFolderOnceAndSeesWhatTheProgramWrites)
{
    for (const char *book : {"Alpha", "Beta", "Gamma"})
        touch(m_root + "/SETTING/BookList/" + book + ".dat");
    const QString folder = m_root + "/SETTING/BookList";
    ReadCache::Tally tally;
    {
        const ReadCache::Opening opening;
        // Spelled in another case: every lookup needs the listing, which is taken once.
        for (const char *book : {"ALPHA", "beta", "gamma", "Delta", "alpha"})
            ProgramPath(u"\\SETTING\\BookList").add(book, u".dat").find();
        EXPECT_EQ(tally.listings(folder), 1);
        EXPECT_EQ(ProgramPath(u"\\SETTING\\BookList").add("ALPHA", u".dat").path(), folder + "/Alpha.dat");

        // A file the program writes there is found at once, in any case.
        const ResolvedPath written = ProgramPath(u"\\SETTING\\BookList").add("Delta", u".dat").prepare();
        ASSERT_TRUE(written.ok());
        ASSERT_TRUE(FileIo::writeAtomic(written.path, QByteArray("^one^")));
        EXPECT_EQ(ProgramPath(u"\\setting\\booklist").add("DELTA", u".dat").path(), folder + "/Delta.dat");
        EXPECT_EQ(tally.listings(folder), 2);

        // A file is read once; what the program writes over it is what the next read gets,
        // without reading it back.
        const QString delta = folder + "/Delta.dat";
        EXPECT_EQ(FileIo::readWhole(delta), "^one^");
        ASSERT_TRUE(FileIo::writeAtomic(delta, QByteArray("^two^")));
        EXPECT_EQ(FileIo::readWhole(delta), "^two^");
        ASSERT_TRUE(FileIo::writeAtomic(delta, [](QIODevice &dev) { return dev.write("^three^") == 7; }));
        EXPECT_EQ(FileIo::readWhole(delta), "^three^");
        EXPECT_EQ(FileIo::readWhole(delta), "^three^");
        EXPECT_EQ(tally.reads(delta), 1);

        // A folder the lookup makes is seen by the listing of the folder above it.
        ASSERT_TRUE(ProgramPath(u"\\SETTING\\New").makeFolder().ok());
        EXPECT_EQ(ProgramPath(u"\\setting\\NEW").path(), m_root + "/SETTING/New");
    }
    // After the opening nothing is kept.
    const int before = tally.listings(folder);
    ProgramPath(u"\\SETTING\\BookList").add("beta", u".dat").find();
    ProgramPath(u"\\SETTING\\BookList").add("beta", u".dat").find();
    EXPECT_EQ(tally.listings(folder), before + 2);
    EXPECT_EQ(FileIo::readWhole(folder + "/Delta.dat"), "^three^");
    EXPECT_EQ(tally.reads(folder + "/Delta.dat"), 2);
}

TEST(ProgramFolderRoot, OverrideThenEnvironmentThenExecutableFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray savedHome = qgetenv("QUORLEN_HOME");

    qputenv("QUORLEN_HOME", (tmp.path() + "/env/../env2").toUtf8());
    ProgramFolder::setRoot(QString());
    EXPECT_EQ(ProgramFolder::root(), tmp.path() + "/env2");

    ProgramFolder::setRoot(tmp.path() + "/override/");
    EXPECT_EQ(ProgramFolder::root(), tmp.path() + "/override");

    ProgramFolder::setRoot(QString());
    qputenv("QUORLEN_HOME", "");
    EXPECT_EQ(ProgramFolder::root(), QCoreApplication::applicationDirPath());

    if (savedHome.isNull())
        qunsetenv("QUORLEN_HOME");
    else
        qputenv("QUORLEN_HOME", savedHome);
}

} // namespace
