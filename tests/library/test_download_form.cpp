// The download of a missing lesson sound: the main window over a temporary program folder,
// its download window and two mirrors served by HTTP servers on 127.0.0.1.
#include "app/form1.h"
#include "library/book_library.h"
#include "library/download_form.h"
#include "library/lesson_audio_file.h"
#include "platform/file_io.h"
#include "platform/http_test_server.h"
#include "platform/program_folder.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

using namespace TestHttp;

const QString Book = QStringLiteral("日常口语入门");       // id rckyrm
const QString OtherBook = QStringLiteral("生活情景对话");  // id shqjdh
// The row that uses this title serves a good sound under OtherBook's id, shqjdh. openLesson()
// opens OtherBook first, so an id left over from it would fetch that sound and show up as a
// request.
const QString NoIdBook = QStringLiteral("没有编号的课本");
// Expected at the start of the message when at least one mirror was asked and no sound came of it.
// Without a request the test looks just for the reason, such as a missing id.
const QString FailureText = QStringLiteral("下载语音文件失败，请检查网络状态，或关闭本软件重新运行后再试。");

class DownloadFormTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The pointer is null until make() has built the main window. TearDown() runs even when
        // the assertion above fails, which is why closeMessage() tests it for null.
        download = &make().bookLibrary().downLoadForm();
        // The size checks keep their order; a shorter wait keeps the test quick.
        for (VbTimer *timer : {&download->Timer2, &download->Timer3, &download->Timer4})
            timer->setInterval(100);
        QObject::connect(download, &DownLoadForm::lessonSoundPlayed, [this](const QString &file) { played << file; });
    }

    void TearDown() override
    {
        closeMessage();
        DemoFormTest::TearDown();
    }

    // Takes the file number, not the lesson: for lesson 5 of the series the caller passes 2.
    QString soundFile(const QString &book, int number) const
    {
        return QStringLiteral("%1/Sound/%2/%3.mp3").arg(home, book).arg(number);
    }

    void writeMirrors(const QByteArray &text)
    {
        const QString path = home + QStringLiteral("/SETTING/DownloadServer.dat");
        // A failed ASSERT returns from this helper alone and the calling test runs on. It also
        // needs a void function, so the helper cannot return a value.
        ASSERT_TRUE(ProgramPath(u"\\SETTING\\DownloadServer.dat").prepare().ok());
        ASSERT_TRUE(FileIo::writeAtomic(path, text));
    }
    // New mirrors with no routes and no requests yet.
    void freshServers()
    {
        // The old servers are destroyed here. Call useBothMirrors() afterwards, because the
        // settings file keeps the base addresses of the servers that stood when it was written.
        m1 = std::make_unique<TestServer>();
        m2 = std::make_unique<TestServer>();
    }
    void useBothMirrors() { writeMirrors((m1->base() + u'\n' + m2->base() + u'\n').toUtf8()); }

    // The lesson opener's part: another lesson was open before; then this one opens, its
    // id is set and the window is shown with its start timer on.
    void openLesson(const QString &book, int lesson)
    {
        // Opening a book that has an id first gives the second DownLoadBook() something stale to
        // replace. The book and lesson must be set before each call.
        m().CurrentBook = OtherBook;
        m().LessonIndex = 1;
        m().bookLibrary().DownLoadBook();
        m().CurrentBook = book;
        m().LessonIndex = lesson;
        m().bookLibrary().DownLoadBook();
        download->show();
        // The timer ticks from the event loop, so this returns before any request is made and the
        // caller has to wait for the outcome.
        download->Timer1.setEnabled(true);
    }
    // Another lesson opens while this one's download may run.
    void openOtherLesson(int lesson)
    {
        m().LessonIndex = lesson;
        m().bookLibrary().DownLoadBook();
    }

    // Waits until the download has come to an end: played, or a message shown.
    bool waitForEnd(int ms = 8000)
    {
        // Not downloading is also true before the start timer has ticked, hence the look at
        // Timer1. It can be true between two attempts as well, hence the need for a sound or a
        // message. Clear played and close an old message before opening the lesson, or the wait
        // may end on what the previous row left. On timeout it returns false.
        return QTest::qWaitFor([this] { return !download->isDownloading() && !download->Timer1.enabled()
                                               && (!played.isEmpty() || download->message()); },
                               ms);
    }

    QString messageText() const
    {
        const QMessageBox *box = download->message();
        return box ? box->text() + u'\n' + box->informativeText() : QString();
    }
    void closeMessage()
    {
        if (QMessageBox *box = download ? download->message() : nullptr)
            box->close();
    }

    // Every file under \Sound, relative to it.
    QStringList soundEntries() const
    {
        QStringList files;
        // Hidden files count too, so a leftover of that kind fails the comparison. The iterator
        // promises no order, which is why the list is sorted before it is returned.
        QDirIterator it(home + QStringLiteral("/Sound"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(home + QStringLiteral("/Sound")).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    void expectIdle() const
    {
        EXPECT_FALSE(download->isVisible());
        EXPECT_EQ(download->windowTitle(), QStringLiteral("空闲中"));
        EXPECT_EQ(download->lblProgress->text(), QStringLiteral("下载进度"));
        EXPECT_TRUE(download->cmdStart->isEnabled());
        EXPECT_FALSE(download->cmdStop->isEnabled());
    }

    // A body that takes about four seconds, so only a stop ends it early.
    static Answer slowAnswer()
    {
        Answer a;
        a.body = mp3Body(200000);
        // 200000 bytes in chunks of 1000 are 200 chunks, and 200 times 20 ms is 4 s. One per cent
        // is two chunks, about 40 ms, so a 10 ms timer can catch the bar between 0 and 100.
        a.chunkSize = 1000;
        a.chunkIntervalMs = 20;
        return a;
    }

    // Borrowed from the main window's book library; the fixture must not delete it.
    DownLoadForm *download = nullptr;
    std::unique_ptr<TestServer> m1 = std::make_unique<TestServer>();
    std::unique_ptr<TestServer> m2 = std::make_unique<TestServer>();
    // The files reported by lessonSoundPlayed, in the order of the signals. Tests with several
    // rows clear it before each opening.
    QStringList played;
};

// Each row gets new servers, its own settings file and no Sound folder, then opens the lesson and
// compares five things: the file's bytes, the folder's entries, the played signal, the message and
// the requests each mirror saw.
TEST_F(DownloadFormTest, FetchesFromTheFirstMirrorThenTheSecondAndKeepsOnlyGoodSound)
{
    enum class Mirrors { Both, Empty, Missing };
    enum class Result { None, First, Second };
    struct Row
    {
        const char *name;
        QString book;
        int lesson;
        Mirrors mirrors;
        QByteArray path;          // on both mirrors, under /download/
        std::optional<Answer> a1; // the first mirror's answer; none: 404
        std::optional<Answer> a2;
        Result result;
        // In the series three lessons share a file, so lesson 5 expects 2 and lesson 7 expects 3.
        // For the other books it equals the lesson.
        int number;               // the file number written
        const char *message;      // a segment of the message; empty: none
        int requests1, requests2; // 0 or 1: asked of each mirror
    };
    const auto mp3 = [](qsizetype size) {
        Answer a;
        a.body = mp3Body(size);
        return a;
    };
    Answer html;
    html.contentType = "text/html";
    html.body = htmlPage;
    const QString series = LessonAudio::ThreeLessonBook;
    // The body sizes lie around the limits. From the first mirror 9999 bytes are refused and 12000
    // accepted; from the second 29999 are refused and 30000 accepted. For the series 20000 bytes
    // from the first mirror are already too few, and the second is not asked although it has a
    // good file.
    const Row rows[] = {
        {"first mirror", Book, 2, Mirrors::Both, "rckyrm/2.mp3", mp3(12000), {}, Result::First, 2, "", 1, 0},
        {"short body, then the second mirror", Book, 2, Mirrors::Both, "rckyrm/2.mp3", mp3(9999), mp3(40000),
         Result::Second, 2, "", 1, 1},
        {"404 on the first mirror, then the second", Book, 3, Mirrors::Both, "rckyrm/3.mp3", {}, mp3(30000),
         Result::Second, 3, "", 1, 1},
        {"second mirror too short", Book, 2, Mirrors::Both, "rckyrm/2.mp3", {}, mp3(29999), Result::None, 2,
         "太小", 1, 1},
        {"an HTML page from both", Book, 2, Mirrors::Both, "rckyrm/2.mp3", html, html, Result::None, 2,
         "不是有效的 MP3", 1, 1},
        {"downloads off: empty settings file", Book, 2, Mirrors::Empty, "rckyrm/2.mp3", mp3(12000), mp3(40000),
         Result::None, 2, "未设置下载服务器", 0, 0},
        {"downloads off: no settings file", Book, 2, Mirrors::Missing, "rckyrm/2.mp3", mp3(12000), mp3(40000),
         Result::None, 2, "未设置下载服务器", 0, 0},
        {"a title without an id", NoIdBook, 2, Mirrors::Both, "shqjdh/2.mp3", mp3(12000), mp3(40000), Result::None,
         2, "没有下载编号", 0, 0},
        {"series, lesson 5 is in file 2", series, 5, Mirrors::Both, "mjystwk/2.mp3", mp3(30000), {}, Result::First,
         2, "", 1, 0},
        {"series: stricter size and no second mirror", series, 7, Mirrors::Both, "mjystwk/3.mp3", mp3(20000),
         mp3(40000), Result::None, 3, "下载语音文件失败", 1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        freshServers();
        if (row.a1)
            m1->route(row.path, *row.a1);
        if (row.a2)
            m2->route(row.path, *row.a2);
        // Removed for each row, so Missing needs no branch below and the addresses of the previous
        // row's servers cannot be read again.
        QFile::remove(home + QStringLiteral("/SETTING/DownloadServer.dat"));
        if (row.mirrors == Mirrors::Both)
            useBothMirrors();
        else if (row.mirrors == Mirrors::Empty)
            writeMirrors("");
        // A sound kept from an earlier row would appear in soundEntries() and could pass for this
        // row's result.
        QDir(home + QStringLiteral("/Sound")).removeRecursively();
        played.clear();

        openLesson(row.book, row.lesson);
        ASSERT_TRUE(waitForEnd());
        // The timers were set to 100 ms, so 300 ms leaves room for a check to run; a fetch it
        // started would show in the request lists below.
        QTest::qWait(300); // the size check after a transfer goes by
        EXPECT_FALSE(download->isDownloading());

        const QString file = soundFile(row.book, row.number);
        const QByteArray expected = row.result == Result::First ? row.a1->body
                                  : row.result == Result::Second ? row.a2->body : QByteArray();
        // A missing file reads as empty bytes, just as an empty file would. The folder listing
        // that follows tells them apart and also catches a partial file left behind.
        EXPECT_EQ(FileIo::readWhole(file), expected);
        EXPECT_EQ(soundEntries(), row.result == Result::None ? QStringList()
                                                             : QStringList{row.book + u'/' + QString::number(row.number) + ".mp3"});
        EXPECT_EQ(played, row.result == Result::None ? QStringList() : QStringList{file});
        if (*row.message) {
            EXPECT_TRUE(messageText().contains(QString::fromUtf8(row.message))) << messageText().toStdString();
        } else {
            EXPECT_EQ(download->message(), nullptr) << messageText().toStdString();
        }
        if (row.result == Result::None && row.requests1 + row.requests2 > 0) {
            EXPECT_TRUE(messageText().startsWith(FailureText)) << messageText().toStdString();
        }
        // Comparing the whole list checks the path and the count together: a repeated request
        // fails as surely as a missing one.
        EXPECT_EQ(m1->requests(), row.requests1 ? QList<QByteArray>{"/download/" + row.path} : QList<QByteArray>{});
        EXPECT_EQ(m2->requests(), row.requests2 ? QList<QByteArray>{"/download/" + row.path} : QList<QByteArray>{});
        expectIdle();
        // The box has to go before the next row, since waitForEnd() takes a message that is still
        // there as the end of the download.
        closeMessage();
    }
}

// The first mirror answers slowly so that the learner can act in mid-transfer. The stop button
// ends just that attempt and the second mirror delivers the sound; the other three ways end the
// download without asking it.
TEST_F(DownloadFormTest, ShowsProgressAndEndsWithItsLessonWhenStoppedOrLeft)
{
    enum class Way { Stop, OpenOtherLesson, LessonChanges, Unload };
    struct Row
    {
        const char *name;
        Way way;
        bool secondMirrorFile; // the stopped first attempt goes on with the second mirror
    };
    const Row rows[] = {
        {"stop button", Way::Stop, true},
        {"another lesson opens", Way::OpenOtherLesson, false},
        {"the lesson changes before it opens", Way::LessonChanges, false},
        {"the window is unloaded", Way::Unload, false},
    };
    Answer good;
    good.body = mp3Body(40000);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        freshServers();
        m1->route("rckyrm/2.mp3", slowAnswer());
        m2->route("rckyrm/2.mp3", good);
        useBothMirrors();
        QDir(home + QStringLiteral("/Sound")).removeRecursively();
        // The lesson opened next has a short sound of its own that nothing may touch.
        const QByteArray own(500, 'x');
        ASSERT_TRUE(ProgramPath(u"\\Sound").add(Book).add(QStringLiteral("3.mp3")).prepare().ok());
        ASSERT_TRUE(FileIo::writeAtomic(soundFile(Book, 3), own));
        played.clear();

        expectIdle();
        EXPECT_EQ(download->pb->minimum(), 0);
        EXPECT_EQ(download->pb->maximum(), 100);
        // The transfer runs inside the start timer's tick; what the learner does meanwhile
        // comes from a timer of its own.
        bool acted = false;
        QTimer learner;
        learner.setInterval(10);
        // The lambda holds references to acted and row. The timer is declared after acted and so
        // destroyed before it, even when an assertion leaves the loop early.
        QObject::connect(&learner, &QTimer::timeout, [&] {
            // Acts once, and not before the bar has left 0, so that the percentage and the partial
            // file can be checked.
            if (acted || !download->isDownloading() || download->pb->value() == 0)
                return;
            // Set before the action, so that a tick arriving while the action runs returns at the
            // guard above.
            acted = true;
            EXPECT_TRUE(download->isVisible());
            EXPECT_EQ(download->windowTitle(), QStringLiteral("下载中……"));
            EXPECT_FALSE(download->cmdStart->isEnabled());
            EXPECT_TRUE(download->cmdStop->isEnabled());
            const QRegularExpressionMatch shown
                = QRegularExpression(QStringLiteral("^已下载(\\d+)%$")).match(download->lblProgress->text());
            EXPECT_TRUE(shown.hasMatch()) << download->lblProgress->text().toStdString();
            // Label and bar must agree: with the bar at 7 the label reads 已下载7%.
            EXPECT_EQ(shown.captured(1).toInt(), download->pb->value());
            EXPECT_LT(download->pb->value(), 100);
            EXPECT_TRUE(QFile::exists(UrlDownloader::partPath(soundFile(Book, 2))));
            switch (row.way) {
            case Way::Stop:
                QTest::mouseClick(download->cmdStop, Qt::LeftButton);
                break;
            case Way::OpenOtherLesson:
                openOtherLesson(3);
                break;
            case Way::LessonChanges:
                // Unlike openOtherLesson(), this leaves out DownLoadBook(), so the running
                // download has to notice the new index by itself.
                m().LessonIndex = 3;
                break;
            case Way::Unload:
                download->close();
                break;
            }
        });
        learner.start();
        openLesson(Book, 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return acted; }, 5000));
        learner.stop();
        if (row.secondMirrorFile) {
            ASSERT_TRUE(waitForEnd());
        } else {
            // These rows end with neither a sound nor a message, so waitForEnd() would run into
            // its timeout. The 3 s are shorter than the 4 s the slow body needs, so passing means
            // that the transfer was cut short.
            ASSERT_TRUE(QTest::qWaitFor([this] { return !download->isDownloading(); }, 3000));
        }
        QTest::qWait(300); // the size check, had one been armed, goes by

        EXPECT_EQ(FileIo::readWhole(soundFile(Book, 2)), row.secondMirrorFile ? good.body : QByteArray());
        EXPECT_FALSE(QFile::exists(UrlDownloader::partPath(soundFile(Book, 2))));
        EXPECT_EQ(FileIo::readWhole(soundFile(Book, 3)), own);
        EXPECT_EQ(played, row.secondMirrorFile ? QStringList{soundFile(Book, 2)} : QStringList());
        EXPECT_EQ(download->message(), nullptr) << messageText().toStdString();
        EXPECT_EQ(m2->requests(), row.secondMirrorFile ? QList<QByteArray>{"/download/rckyrm/2.mp3"} : QList<QByteArray>{});
        expectIdle();
        closeMessage();
    }
}

// The size check one second after a transfer looks at the file that transfer wrote, and
// only while its lesson is open.
TEST_F(DownloadFormTest, SizeCheckActsOnItsOwnLessonOnly)
{
    Answer first;
    first.body = mp3Body(12000);
    Answer second;
    second.body = mp3Body(40000);
    m1->route("rckyrm/2.mp3", first);
    m2->route("rckyrm/2.mp3", second);
    useBothMirrors();
    // Back to a full second from the fixture's 100 ms, which leaves time to remove the file or
    // change the lesson before the check runs.
    download->Timer2.setInterval(1000);

    // The fetched file vanishes before the check: the second mirror is asked.
    openLesson(Book, 2);
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(download->Timer2.enabled());
    ASSERT_TRUE(QFile::remove(soundFile(Book, 2)));
    // The first entry came from the first mirror's file; a second one means that the replacement
    // has been fetched and played.
    ASSERT_TRUE(QTest::qWaitFor([this] { return played.size() == 2; }, 5000));
    EXPECT_EQ(FileIo::readWhole(soundFile(Book, 2)), second.body);
    EXPECT_EQ(m2->requests(), QList<QByteArray>{"/download/rckyrm/2.mp3"});

    // Another lesson, whose own file is short, is open when the check comes: it is left
    // alone and nothing is fetched for it.
    QTest::qWait(300);
    played.clear();
    const QByteArray own(500, 'x');
    ASSERT_TRUE(FileIo::writeAtomic(soundFile(Book, 3), own));
    ASSERT_TRUE(QFile::remove(soundFile(Book, 2)));
    openLesson(Book, 2);
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(download->Timer2.enabled());
    // Changes the index alone while the check for lesson 2 is still pending.
    m().LessonIndex = 3;
    QTest::qWait(1300);
    EXPECT_EQ(FileIo::readWhole(soundFile(Book, 3)), own);
    // The 12000 bytes of the first mirror show that lesson 2 was fetched anew and not replaced
    // afterwards. The single request counted below is the one from the first part.
    EXPECT_EQ(FileIo::readWhole(soundFile(Book, 2)), first.body);
    EXPECT_EQ(m2->requests().size(), 1);
    EXPECT_EQ(download->message(), nullptr);
}

TEST_F(DownloadFormTest, LessonOpeningSetsTheIdAndWritesTheIndexFile)
{
    struct Row
    {
        const char *what;
        QString book;
        QString slot3;
        QString id;
    };
    // In order: each opening follows the one above it.
    const Row rows[] = {
        {"built-in book", Book, QStringLiteral("[自建]课本3"), QStringLiteral("rckyrm")},
        {"a title without an id keeps no stale id", NoIdBook, QStringLiteral("[自建]课本3"), QString()},
        {"notebook", QStringLiteral("我的笔记本"), QStringLiteral("[自建]课本3"), QStringLiteral("wdbjb")},
        {"self-built slot 3 under a new name", QStringLiteral("旅行口语"), QStringLiteral("旅行口语"),
         QStringLiteral("zjkb3")},
        {"the series sound track", LessonAudio::ThreeLessonBook, QStringLiteral("旅行口语"), QStringLiteral("mjystwk")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Set before DownLoadBook(), because a self-built book is recognised by the name its slot
        // has at that moment.
        m().library.NewBook3 = row.slot3;
        m().CurrentBook = row.book;
        m().LessonIndex = 1;
        m().bookLibrary().DownLoadBook();
        EXPECT_EQ(m().bookLibrary().DownLoadIndex, row.id);
        const QString index = home + QStringLiteral("/downloadindex.dat");
        EXPECT_TRUE(FileIo::readWhole(index).startsWith("{\\rtf"));
        bool read = false;
        // The row without an id expects empty text, which a failed read could give as well; the
        // read flag tells the two apart.
        EXPECT_EQ(FileIo::readText(index, &read), row.id);
        EXPECT_TRUE(read);
    }
}

} // namespace
