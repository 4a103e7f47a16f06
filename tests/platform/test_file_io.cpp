// Whole-file read and atomic write on real files in a temporary folder.
#include "platform/file_io.h"
#include "platform/read_cache.h"
#include "platform/write_behind.h"

#include "file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class FileIoTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
    QString file(const QString &name) const { return m_tmp.path() + "/" + name; }
    QStringList entries() const
    {
        return QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_tmp;
};

TEST_F(FileIoTest, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const QString path = file("SetFile.dat");
    const QByteArray old = "1/0/宋体/12/old settings/";
    ASSERT_TRUE(FileIo::writeAtomic(path, old));

    const QByteArray next(4096, 'x');
    const bool written = FileIo::writeAtomic(path, [&next](QIODevice &dev) {
        dev.write(next.left(next.size() / 2)); // half of it, then the writer gives up
        return false;
    });
    EXPECT_FALSE(written);
    bool ok = false;
    EXPECT_EQ(FileIo::readWhole(path, &ok), old);
    EXPECT_TRUE(ok);
    EXPECT_EQ(entries(), QStringList{"SetFile.dat"});

    ASSERT_TRUE(FileIo::writeAtomic(path, next));
    EXPECT_EQ(FileIo::readWhole(path), next);
    EXPECT_EQ(entries(), QStringList{"SetFile.dat"});
}

TEST_F(FileIoTest, NoRoomLeftKeepsTheOldFileAndReportsTheFailure)
{
    const QString path = file("SetFile.dat");
    const QByteArray old = "1/0/宋体/12/old settings/";
    ASSERT_TRUE(FileIo::writeAtomic(path, old));

    // 8 KiB stays in the file's buffer until the final flush; 256 KiB is written through.
    for (const qsizetype size : {qsizetype(8 * 1024), qsizetype(256 * 1024)}) {
        SCOPED_TRACE(size);
        const QByteArray next(size, 'x');
        QString error;
        bool written = true;
        {
            FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.set());
            written = FileIo::writeAtomic(path, next, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        bool ok = false;
        EXPECT_EQ(FileIo::readWhole(path, &ok), old);
        EXPECT_TRUE(ok);
        EXPECT_EQ(entries(), QStringList{"SetFile.dat"}) << "the temporary file is removed";
    }

    // With room again the same write goes through.
    const QByteArray next(8 * 1024, 'x');
    ASSERT_TRUE(FileIo::writeAtomic(path, next));
    EXPECT_EQ(FileIo::readWhole(path), next);
}

// The inode of the file at `path`: an atomic write renames a new file over the old one.
ino_t inodeOf(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(FileIoTest, BytesTheFileHoldsAlreadyLeaveItAsItIs)
{
    const QString path = file("1.dat");
    const QByteArray text = "^Hello^ ^world^|你好，世界|||";
    ASSERT_TRUE(FileIo::writeAtomic(path, text));
    const ino_t before = inodeOf(path);
    ASSERT_NE(before, ino_t(0));

    EXPECT_TRUE(FileIo::writeAtomic(path, text));
    EXPECT_EQ(inodeOf(path), before) << "the same bytes are not written again";
    {
        // Within an opening the comparison reads the file once, as the opening's own reads
        // do, and not at all after the opening read it.
        const ReadCache::Opening opening;
        const ReadCache::Tally tally;
        EXPECT_TRUE(FileIo::writeAtomic(path, text));
        EXPECT_EQ(FileIo::readWhole(path), text);
        EXPECT_TRUE(FileIo::writeAtomic(path, text));
        EXPECT_EQ(tally.reads(path), 1);
        EXPECT_EQ(inodeOf(path), before);
    }

    // Other bytes of the same length, and a longer text, are written.
    QByteArray other = text;
    other[1] = 'J';
    for (const QByteArray &next : {other, other + "x"}) {
        SCOPED_TRACE(next.constData());
        const ino_t old = inodeOf(path);
        EXPECT_TRUE(FileIo::writeAtomic(path, next));
        EXPECT_NE(inodeOf(path), old);
        EXPECT_EQ(FileIo::readWhole(path), next);
    }
    EXPECT_EQ(entries(), QStringList{"1.dat"});
}

TEST_F(FileIoTest, WriteIntoMissingFolderFailsWithAnError)
{
    QString error;
    EXPECT_FALSE(FileIo::writeAtomic(file("missing/x.dat"), QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(entries(), QStringList{});
}

TEST_F(FileIoTest, MissingFileReadsAsEmpty)
{
    bool ok = true;
    EXPECT_TRUE(FileIo::readWhole(file("none.dat"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(FileIo::readText(file("none.dat")).isEmpty());
}

TEST_F(FileIoTest, TextSavedAsRtfOrPlainReadsBackTheSame)
{
    const QString lesson = "*^Hello$hello$$$$$^ ^world$world$$$$$^#你好世界#0.5#1.7#############*"
                           "^ʃip$ship$$$$$^#船 𠀀#1.7#2#############*\r\n";
    ASSERT_TRUE(FileIo::writeRtfText(file("1.dat"), lesson));
    ASSERT_TRUE(FileIo::writePlainText(file("2.dat"), lesson));
    EXPECT_TRUE(FileIo::readWhole(file("1.dat")).startsWith("{\\rtf1"));
    EXPECT_FALSE(FileIo::readWhole(file("2.dat")).startsWith("{\\rtf1"));
    EXPECT_EQ(FileIo::readText(file("1.dat")), lesson);
    EXPECT_EQ(FileIo::readText(file("2.dat")), lesson);
}

// Within an opening a file's text is decoded once; whatever the program writes to it
// (either form, or the same bytes written again) is what the next read gives, and a failed
// read is tried again.
TEST_F(FileIoTest, AnOpeningReadsTheTextItLastWrote)
{
    const QString path = file("1.dat");
    const ReadCache::Opening opening;
    bool ok = false;
    EXPECT_TRUE(FileIo::readText(path, &ok).isEmpty());
    EXPECT_FALSE(ok);
    ASSERT_TRUE(FileIo::writeRtfText(path, "*^one$one$$$$$^#一#0#1*"));
    EXPECT_EQ(FileIo::readText(path, &ok), "*^one$one$$$$$^#一#0#1*");
    EXPECT_TRUE(ok);
    EXPECT_EQ(FileIo::readText(path), "*^one$one$$$$$^#一#0#1*");

    ASSERT_TRUE(FileIo::writePlainText(path, "*^two$two$$$$$^#二#0#1*"));
    EXPECT_EQ(FileIo::readText(path), "*^two$two$$$$$^#二#0#1*");
    ASSERT_TRUE(FileIo::writeRtfText(path, "*^three$three$$$$$^#三#0#1*"));
    EXPECT_EQ(FileIo::readText(path), "*^three$three$$$$$^#三#0#1*");
    ASSERT_TRUE(FileIo::writeAtomic(path, QByteArray("*^four$four$$$$$^#x#0#1*")));
    EXPECT_EQ(FileIo::readText(path), "*^four$four$$$$$^#x#0#1*");
    EXPECT_EQ(FileIo::readWhole(path), QByteArray("*^four$four$$$$$^#x#0#1*"));
}

// Within an opening a replaced file is synced and renamed by the helper while the opening
// goes on: the opening reads what it wrote, a new file is there at once, and by the
// outermost opening's end the disk holds the last bytes written, with no temporary file
// left and the reads and listings of the program folder seeing them.
TEST_F(FileIoTest, ReplacementsWithinAnOpeningLandByItsEnd)
{
    const QString lesson = file("1.dat");
    ASSERT_TRUE(FileIo::writeAtomic(lesson, QByteArray("old")));
    {
        const ReadCache::Opening opening;
        WriteBehind::holdForTest(true);
        EXPECT_TRUE(FileIo::writeAtomic(lesson, QByteArray("one")));
        EXPECT_TRUE(FileIo::writeAtomic(lesson, QByteArray("two")));
        QFile onDisk(lesson);
        ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
        EXPECT_EQ(onDisk.readAll(), QByteArray("old")) << "the commits wait for the helper";
        onDisk.close();
        EXPECT_EQ(FileIo::readWhole(lesson), QByteArray("two"));
        {
            const ReadCache::Opening inner; // its end waits for nothing
        }
        WriteBehind::holdForTest(false);
        // A new file is made at once, after the commits handed over before it.
        EXPECT_TRUE(FileIo::writeAtomic(file("2.dat"), QByteArray("new")));
        EXPECT_TRUE(QFileInfo(file("2.dat")).isFile());
        QFile again(lesson);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), QByteArray("two"));
        EXPECT_TRUE(FileIo::writeAtomic(lesson, QByteArray("three")));
    }
    QFile onDisk(lesson);
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(onDisk.readAll(), QByteArray("three"));
    EXPECT_EQ((QStringList{"1.dat", "2.dat"}), entries());
}

// A commit that fails on the helper (here the file gave way to a folder while it waited)
// is told to the failure report when the opening ends; the caller was told the write went
// through, as its bytes were written.
TEST_F(FileIoTest, AReplacementThatFailsOnTheHelperIsReported)
{
    const QString lesson = file("1.dat");
    ASSERT_TRUE(FileIo::writeAtomic(lesson, QByteArray("old")));
    QStringList reported;
    WriteBehind::setFailureReport([&reported](const QString &path, const QString &error) {
        reported << path;
        EXPECT_FALSE(error.isEmpty());
    });
    {
        const ReadCache::Opening opening;
        WriteBehind::holdForTest(true);
        EXPECT_TRUE(FileIo::writeAtomic(lesson, QByteArray("new")));
        ASSERT_TRUE(QFile::remove(lesson));
        ASSERT_TRUE(QDir(m_tmp.path()).mkdir("1.dat"));
        WriteBehind::holdForTest(false);
        EXPECT_TRUE(reported.isEmpty());
    }
    WriteBehind::setFailureReport({});
    EXPECT_EQ(reported, QStringList{lesson});
    EXPECT_TRUE(QFileInfo(lesson).isDir());
    EXPECT_EQ(entries(), QStringList{"1.dat"}) << "no temporary file is left";
}

} // namespace
