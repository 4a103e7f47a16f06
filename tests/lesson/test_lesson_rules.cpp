// The rules a lesson opening applies to text and files: the counts, the media file of
// each kind of book, the choice-test pool and the segments of an English field.
#include "data/lesson_file.h"
#include "lesson/choice_pool.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_media.h"
#include "lesson/sentence_segments.h"

#include "data/data_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

// ---- counters

TEST(LessonCounters, BookListCountsAsTheListWasAlwaysCounted)
{
    struct Row {
        const char *list;
        int count;
    } rows[] = {
        {"^第1课^第2课^第3课^", 3},
        {"", 1},           // the first search fails and still counts
        {"^", 2},          // the next search starts over and finds the only "^"
        {"^第1课^", 1},
        {"^第1课^第2课", 1},     // unclosed: the titles the tree shows
        {"^第1课^第2课^\r\n", 2}, // a line break after the closing "^"
        {"^^", 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(LessonCounters::bookLessonCount(u8(row.list)), row.count) << row.list;
}

TEST(LessonCounters, ScoreBlockShowsProgressCutAccuracyAndCompletion)
{
    struct Row {
        int right, wrong, total;
        const char *progress, *accuracy;
        bool complete;
    } rows[] = {
        {3, 1, 10, "4 / 10", "75%", false},
        {1, 2, 3, "3 / 3", "33%", true},
        {2, 1, 5, "3 / 5", "66%", false}, // cut, not rounded
        {0, 0, 0, "0 / 0", "-", true},    // nothing answered: no accuracy
        {12, 0, 12, "12 / 12", "100%", true},
    };
    for (const Row &row : rows) {
        QString text = QStringLiteral("*");
        for (int i = 0; i < row.right; ++i)
            text += u8("a（拼写正确）#*");
        for (int i = 0; i < row.wrong; ++i)
            text += u8("b（出错或查看提示）#*");
        const LessonCounters::Score s = LessonCounters::score(text, u"（拼写正确）", u"（出错或查看提示）", row.total);
        EXPECT_EQ(s.progress(), u8(row.progress));
        EXPECT_EQ(s.accuracy(), u8(row.accuracy)) << row.progress;
        EXPECT_EQ(s.complete(), row.complete) << row.progress;
    }
}

TEST(LessonCounters, BarFillEndsAtTheAnsweredShareAndStaysForAnEmptyTotal)
{
    LessonCounters::Score s;
    s.answered = 4;
    s.total = 10;
    int left = -999;
    ASSERT_TRUE(s.fillLeft(200, 200, &left));
    EXPECT_EQ(left + 200, 80);
    s.total = 0;
    left = 7;
    EXPECT_FALSE(s.fillLeft(200, 200, &left));
    EXPECT_EQ(left, 7);
}

TEST(LessonCounters, DictationAverageHasThreeDigits)
{
    EXPECT_EQ(LessonCounters::averageDigits(170, 2), u"085");
    EXPECT_EQ(LessonCounters::average(170, 2), u"85");
    EXPECT_EQ(LessonCounters::averageDigits(7, 1), u"007");
    EXPECT_EQ(LessonCounters::averageDigits(300, 3), u"100");
    EXPECT_EQ(LessonCounters::averageDigits(0, 0), QString()); // no scored sentence
    EXPECT_EQ(LessonCounters::average(0, 0), u"0");
}

// ---- media rule

TEST(LessonMedia, EachKindOfBookOpensItsFile)
{
    const QString films = u8("[电影]海边的灯塔 [电影]星际归途 ");
    struct Row {
        const char *book;
        int lesson;
        LessonMedia::Kind kind;
        const char *file;
    } rows[] = {
        {"同屋客第1季", 1, LessonMedia::Kind::VideoSeries, "1.wmv"},
        {"同屋客第1季", 6, LessonMedia::Kind::VideoSeries, "2.wmv"},
        {"同屋客第1季", 7, LessonMedia::Kind::VideoSeries, "3.wmv"},
        {"阳光英语第一册视频版", 4, LessonMedia::Kind::VideoBook, "4.wmv"},
        {"情景英语视频教程", 2, LessonMedia::Kind::VideoBook, "2.wmv"},
        {"[电影]星际归途", 3, LessonMedia::Kind::VideoBook, "3.wmv"}, // an entry of the film list
        {"星际归途", 3, LessonMedia::Kind::Other, "3.mp3"},          // a piece of an entry names no film
        {"实用口语一千句", 296, LessonMedia::Kind::Mixed, "296.wmv"},
        {"实用口语一千句", 297, LessonMedia::Kind::Mixed, "297.mp3"},
        {"实用口语一千句", 298, LessonMedia::Kind::Mixed, "298.mp3"},
        {"实用口语一千句", 5, LessonMedia::Kind::Mixed, "5.mp3"},
        {"我的笔记本", 2, LessonMedia::Kind::Notebook, ""},
        {"[美剧原声]同屋客", 4, LessonMedia::Kind::AudioSeries, "2.mp3"},
        {"日常口语入门", 3, LessonMedia::Kind::Other, "3.mp3"},
        {"[自建]课本1", 2, LessonMedia::Kind::Other, "2.mp3"},
    };
    for (const Row &row : rows) {
        const LessonMedia::Media media = LessonMedia::mediaOf(u8(row.book), row.lesson, films);
        EXPECT_EQ(media.kind, row.kind) << row.book << " " << row.lesson;
        EXPECT_EQ(media.fileName, u8(row.file)) << row.book << " " << row.lesson;
    }
}

TEST(LessonMedia, VideoLessonTestOfTheWindowSetUp)
{
    EXPECT_TRUE(LessonMedia::isVideoLesson(u8("实用口语一千句"), 296, {}));
    EXPECT_FALSE(LessonMedia::isVideoLesson(u8("实用口语一千句"), 295, {}));
    EXPECT_FALSE(LessonMedia::isVideoLesson(u8("实用口语一千句"), 298, {}));
    EXPECT_TRUE(LessonMedia::isVideoLesson(u8("同屋客第3季"), 1, {}));
    EXPECT_FALSE(LessonMedia::isVideoLesson(u8("日常口语入门"), 2, {}));
}

class MediaFolderTest : public DataFolderTest
{
};

TEST_F(MediaFolderTest, OnlyOrdinarySoundBooksDownloadAMissingSound)
{
    writeBytes(u8("Sound/有声课本/1.mp3"), "ID3");
    struct Row {
        const char *book;
        int lesson;
        bool downloads;
    } rows[] = {
        {"有声课本", 1, false},            // the file is there
        {"有声课本", 2, true},             // missing
        {"[自建]课本1", 2, false},         // never for a self-built book
        {"阳光英语第一册视频版", 2, false}, // a video gives a notice instead
        {"我的笔记本", 1, false},
        {"[美剧原声]同屋客", 1, false},     // lesson 1 of the audio series: neither
        {"[美剧原声]同屋客", 4, true},
        {"a/b", 2, false},                 // a title that cannot name a folder
    };
    for (const Row &row : rows)
        EXPECT_EQ(LessonMedia::downloadsMissingSound(u8(row.book), row.lesson, {}), row.downloads)
            << row.book << " " << row.lesson;
}

// ---- choice pool

TEST(ChoicePool, PooledLessonsFollowTheCurrentOneOrPrecedeTheLast)
{
    const auto upTo = [](int last) { return [last](int n) { return n >= 1 && n <= last; }; };
    EXPECT_EQ(ChoicePool::pooledLessons(3, 10, upTo(10)), (QList<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ChoicePool::pooledLessons(8, 10, upTo(10)), (QList<int>{8, 9, 10}));
    EXPECT_EQ(ChoicePool::pooledLessons(10, 10, upTo(10)), (QList<int>{9, 10}));
    EXPECT_EQ(ChoicePool::pooledLessons(1, 1, upTo(1)), (QList<int>{1, 1}));
    EXPECT_EQ(ChoicePool::pooledLessons(2, 5, upTo(3)), (QList<int>{2, 3})); // stops at a missing file
}

TEST(ChoicePool, EntriesAreSortedByLengthCodeAndPaddedToFour)
{
    const QString a = u8("*Hi#你好你好你#0#1#*");                            // 5 characters
    const QString b = u8("*Yes#") + QString(42, QChar(u'好')) + u8("#0#1#*"); // 42
    const QStringList pool = ChoicePool::build({b, a}, {});
    ASSERT_EQ(pool.size(), 2 + 2);
    EXPECT_TRUE(pool.at(0).startsWith(u"[005]"));
    EXPECT_TRUE(pool.last().startsWith(u"[042]"));

    // One sentence: three copies of sentence 1's translation join it.
    const QStringList one = ChoicePool::build({u8("*Hi#你好#0#1#*")}, {u8("你好")});
    EXPECT_EQ(one, QStringList(4, u8("[002]你好*")));

    // Text after the last "*" and a text without "*" pool nothing.
    EXPECT_TRUE(ChoicePool::build({u8("no records"), u8("*")}, {}).isEmpty());
    EXPECT_EQ(ChoicePool::lengthCode(QString(123, u'x')), u"123");
}

// ---- segments of an English field

TEST(SentenceSegments, WalkEndsAtTheEndOfTheField)
{
    struct Row {
        const char *english;
        QStringList segments;
        const char *line;
    } rows[] = {
        {"^Good$good$$$$$^ ^morning$morning$$$$$^.^", {"Good$good$$$$$", " ", "morning$morning$$$$$", "."}, "Good morning."},
        {"Good$good$^ ^you$you$^", {"Good$good$", " ", "you$you$"}, "Good you"},  // no leading "^"
        {"^Good$good$^ ^you$you$", {"Good$good$", " ", "you$you$"}, "Good you"},  // no closing "^"
        {"^", {}, ""},
        {"", {}, ""},
        {"^^", {""}, ""},
        {"plain text", {"plain text"}, "plain text"},
    };
    for (const Row &row : rows) {
        QStringList expected;
        for (const QString &p : row.segments)
            expected << p;
        EXPECT_EQ(SentenceSegments::of(u8(row.english)), expected) << row.english;
        EXPECT_EQ(SentenceSegments::englishLine(u8(row.english)), u8(row.line)) << row.english;
    }
}

} // namespace
