// The rules behind merging, deleting and splitting sentences and behind the course editor's
// names and counts, on small record lists.
#include "selfbuilt/course_lists.h"
#include "selfbuilt/lesson_edit_rules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Fields are separated by "#": the tokens, the Chinese, the start time, the end time and a note,
// then the study fields, empty here. Inside the tokens field a word stands between carets, with
// its surface and its head form divided by "$".
const QString Hi = QStringLiteral("^Hi$hi$$$$$^#你好#1.5#2.5#a#############");
// The full stop is text between two carets and not a word. The merge cases need a record that ends
// this way, because the joint then gets no blank.
const QString HiDot = QStringLiteral("^Hi$hi$$$$$^.^#你好#1.5#2.5#a#############");
const QString Bye = QStringLiteral("^Bye$bye$$$$$^#再见#2.6#3.8#b#############");
// Same record as Bye apart from the closing "@#", the key mark, so a merge with it must give
// exactly the text that a merge with Bye gives.
const QString ByeKey = QStringLiteral("^Bye$bye$$$$$^#再见#2.6#3.8#b#############@#");

// Gives UTF-8 bytes, so that a QString can be compared with the Chinese literals held as const
// char*, and a failure prints readable text.
std::string s(const QString &text)
{
    return text.toStdString();
}

} // namespace

TEST(LessonEditRules, MergingJoinsTwoNeighboursAndTouchesNoOtherRecord)
{
    struct Case
    {
        const char *name;
        QStringList records;
        // Position of the first of the two sentences, counted from 1.
        int f;
        QStringList expected;
    };
    // Start comes from the first record and end from the second, so 1.5 to 2.5 and 2.6 to 3.8 give
    // 1.5 to 3.8. The Chinese texts are joined with a blank, the notes "a" and "b" without one.
    // The blank between two words has its own pair of carets; after the full stop, in the next
    // text, both sides share one caret.
    const QString merged = QStringLiteral("^Hi$hi$$$$$^ ^Bye$bye$$$$$^#你好 再见#1.5#3.8#ab#############");
    const QString mergedDot = QStringLiteral("^Hi$hi$$$$$^.^Bye$bye$$$$$^#你好 再见#1.5#3.8#ab#############");
    const Case cases[] = {
        {"a blank token between two words", {Hi, Bye}, 1, {merged}},
        {"no blank after punctuation", {HiDot, Bye}, 1, {mergedDot}},
        {"the key mark of either is dropped", {Hi, ByeKey}, 1, {merged}},
        // The same two sentences elsewhere in the lesson stay as they are.
        {"duplicates untouched", {Hi, Bye, Hi, Bye}, 3, {Hi, Bye, merged}},
        {"the last two of a lesson", {Bye, Hi, Bye}, 2, {Bye, merged}},
    };
    for (const Case &c : cases) {
        // The result is empty when the merge is refused, hence the ASSERT before it is
        // dereferenced.
        const std::optional<QStringList> got = LessonEditRules::mergedWithNext(c.records, c.f);
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(*got, c.expected) << c.name;
        // The merged record comes last in each of these cases, so last() is the one that must have
        // lost the key mark.
        EXPECT_FALSE(got->last().endsWith(QStringLiteral("@#"))) << c.name;
    }
    // Nothing follows the last sentence; a lesson of one sentence has nothing to merge.
    EXPECT_FALSE(LessonEditRules::mergedWithNext({Hi, Bye}, 2));
    EXPECT_FALSE(LessonEditRules::mergedWithNext({Hi}, 1));
    // Positions start at 1, so 0 is refused and not read as the first record.
    EXPECT_FALSE(LessonEditRules::mergedWithNext({Hi, Bye}, 0));
}

TEST(LessonEditRules, DeletionRemovesOnlyThatPosition)
{
    const QStringList five = {"r1", "r2", "r3", "r4", "r5"};
    // Position 3 is list index 2: r3 goes and the rest keep their order.
    EXPECT_EQ(*LessonEditRules::without(five, 3), QStringList({"r1", "r2", "r4", "r5"}));
    EXPECT_EQ(*LessonEditRules::without(five, 5), QStringList({"r1", "r2", "r3", "r4"}));
    // The first and third records are equal. Removing by value would take the first or both; only
    // removal by position leaves Hi, Bye.
    EXPECT_EQ(*LessonEditRules::without({Hi, Bye, Hi}, 3), QStringList({Hi, Bye}));
    // A position outside 1 to 5 gives an empty result, not the unchanged list, so a caller can
    // tell a refusal from a deletion.
    EXPECT_FALSE(LessonEditRules::without(five, 6));
    EXPECT_FALSE(LessonEditRules::without(five, 0));
}

TEST(LessonEditRules, TimeTextOfPositions)
{
    // Milliseconds become seconds with no trailing zeros and no bare point: 12345 gives "12.345",
    // 12000 gives "12".
    EXPECT_EQ(LessonEditRules::timeTextOfMilliseconds(12345), "12.345");
    EXPECT_EQ(LessonEditRules::timeTextOfMilliseconds(12000), "12");
    EXPECT_EQ(LessonEditRules::timeTextOfMilliseconds(0), "0");
    EXPECT_EQ(LessonEditRules::timeText(1.2 + 0.1), "1.3");
    // In binary floating point 0.3 - 0.1 is slightly below 0.2, so the text has to be rounded or
    // the stored time would carry a long tail of digits.
    EXPECT_EQ(LessonEditRules::timeText(0.3 - 0.1), "0.2");
    EXPECT_EQ(LessonEditRules::timeText(37.52), "37.52");
    // Blanks around the number are ignored. 2.5 has an exact binary form, so comparing with == is
    // sound here.
    EXPECT_EQ(*LessonEditRules::readTime(QStringLiteral(" 2.5 ")), 2.5);
    // The whole text must be one number: a valid beginning such as "2" in "2#" is not enough, and
    // 1e400 is refused because it does not fit a double.
    for (const char *bad : {"", "1.2.3", "2#", "1*", "abc", "1e400"})
        EXPECT_FALSE(LessonEditRules::readTime(QString::fromLatin1(bad))) << bad;
}

TEST(LessonEditRules, SplitChecksAndBuildsTwoRecords)
{
    const QString key = QStringLiteral("^Hi$hi$$$$$^ ^Bye$bye$$$$$^#你好，再见#1.5#3.8#note#90####7#■####@#");
    struct Case
    {
        const char *name;
        // Filled in the order record, English with its "*", Chinese with its "*", and the cut time
        // as typed.
        LessonEditRules::SplitInput input;
        const char *refusal; // empty: splits
    };
    // Each refused case has one thing wrong, so the message shows which check caught it. A cut of
    // "0" also lies outside 1.5 to 3.8, yet it gets the message about taking the time from the
    // recording, so that test must come before the range test. Both ends of the range are
    // excluded: 1.5 itself is refused.
    const Case cases[] = {
        {"no mark in the English", {key, "Hi Bye", "你好*再见", "2.5"}, "请在英文句子中输入分隔符！"},
        {"no mark in the Chinese", {key, "Hi *Bye", "你好再见", "2.5"}, "请在中文句子中输入分隔符！"},
        {"cut time not taken", {key, "Hi *Bye", "你好*再见", "0"}, "请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮"},
        {"empty cut", {key, "Hi *Bye", "你好*再见", ""}, "拆分时间必须是介于本句开始点（1.5）与结束点（3.8）之间的数字。"},
        {"cut not a number", {key, "Hi *Bye", "你好*再见", "2#5"}, "拆分时间必须是介于本句开始点（1.5）与结束点（3.8）之间的数字。"},
        {"cut at the start", {key, "Hi *Bye", "你好*再见", "1.5"}, "拆分时间必须是介于本句开始点（1.5）与结束点（3.8）之间的数字。"},
        {"cut after the end", {key, "Hi *Bye", "你好*再见", "4"}, "拆分时间必须是介于本句开始点（1.5）与结束点（3.8）之间的数字。"},
        {"a cut inside", {key, "Hi *Bye", "你好*再见", "2.345"}, ""},
    };
    for (const Case &c : cases) {
        const LessonEditRules::SplitCheck check = LessonEditRules::checkSplit(c.input);
        EXPECT_EQ(s(check.refusal), c.refusal) << c.name;
    }

    // The blank before the "*" stays with the first half, which is why english1 is "Hi " and not
    // "Hi". The "#" at the end of the Chinese is there for the record check below.
    const LessonEditRules::SplitCheck check = LessonEditRules::checkSplit({key, "Hi *Bye", "你好*再见#", "2.345"});
    ASSERT_TRUE(check.refusal.isEmpty());
    EXPECT_EQ(check.parts.english1, "Hi ");
    EXPECT_EQ(check.parts.english2, "Bye");
    // The two tokens fields are handed in ready made. Texts unrelated to the English show that
    // they are copied as given.
    const QStringList records = LessonEditRules::splitRecords(check.parts, "^A^", "^B^");
    // Both halves keep the note, the study fields and the key mark; the times meet at the cut;
    // a "#" typed into the Chinese cannot open a field.
    const QString tail = QStringLiteral("#note#90####7#■####@#");
    EXPECT_EQ(records, QStringList({"^A^#你好#1.5#2.345" + tail, "^B^#再见＃#2.345#3.8" + tail}));
}

TEST(LessonEditRules, ASentenceWithoutRecordingSplitsAsText)
{
    // Both times are 0, which is how a sentence without a recording is stored.
    const QString unrecorded = QStringLiteral("^Hi$hi$$$$$^#你好#0#0###############");
    // For a recorded sentence "0" and "" are refused. Here there is no range to cut in, so none of
    // the three texts matters and both halves keep 0 and 0.
    for (const char *cut : {"0", "", "5"}) {
        const LessonEditRules::SplitCheck check = LessonEditRules::checkSplit({unrecorded, "*Hi", "你好*", cut});
        ASSERT_TRUE(check.refusal.isEmpty()) << cut;
        const QStringList records = LessonEditRules::splitRecords(check.parts, "^", "^Hi$hi$$$$$^");
        // The marks stand at the very edge, so one half has no English and the other no Chinese.
        // That is accepted: the first record has the lone "^" as its tokens, the second has "##"
        // around its empty Chinese.
        EXPECT_EQ(records, QStringList({"^#你好#0#0###############", "^Hi$hi$$$$$^##0#0###############"})) << cut;
    }
}

TEST(CourseLists, NamesAreTitlesOrRefused)
{
    // A book title gets the prefix "[自建]".
    EXPECT_EQ(*CourseLists::bookTitle(QStringLiteral("英语")), "[自建]英语");
    EXPECT_EQ(*CourseLists::bookTitle(QStringLiteral("A/B#1")), "[自建]A／B＃1");
    // A slash is replaced by its full-width form, but a backslash makes the whole name invalid, as
    // do blanks alone.
    for (const char *bad : {"", "   ", "a\\b"})
        EXPECT_FALSE(CourseLists::bookTitle(QString::fromUtf8(bad))) << bad;
    // Lesson titles get no prefix. The caret separates titles in the lesson list, so a typed one
    // must become full-width or it would add an entry.
    EXPECT_EQ(*CourseLists::lessonTitle(QStringLiteral("第1课^上")), "第1课＾上");
    EXPECT_FALSE(CourseLists::lessonTitle(QStringLiteral(" ")));
}

TEST(CourseLists, TheNthTitleIsReplacedNotAnEqualText)
{
    // "第1课" is also inside "第10课" and "第11课": only the first entry changes.
    QString list = QStringLiteral("^");
    // The list opens with a caret and each title ends with one, so title n lies between caret n
    // and caret n + 1. The line break after the last caret is not a title.
    for (int i = 1; i <= 12; ++i)
        list += QStringLiteral("第%1课^").arg(i);
    list += QStringLiteral("\r\n");
    const QString one = *CourseLists::withLessonTitle(list, 1, QStringLiteral("开篇"));
    EXPECT_TRUE(one.startsWith(QStringLiteral("^开篇^第2课^")));
    EXPECT_TRUE(one.contains(QStringLiteral("^第10课^第11课^第12课^\r\n")));
    const QString twelve = *CourseLists::withLessonTitle(list, 12, QStringLiteral("尾声"));
    EXPECT_TRUE(twelve.endsWith(QStringLiteral("^第11课^尾声^\r\n")));
    // There are 12 titles, so 13 is refused; the line break at the end must not be counted as a
    // thirteenth.
    EXPECT_FALSE(CourseLists::withLessonTitle(list, 13, QStringLiteral("x")));
    // Without the opening caret the list is malformed and is refused, even though a first title
    // could be read from it.
    EXPECT_FALSE(CourseLists::withLessonTitle(QStringLiteral("第1课^"), 1, QStringLiteral("x")));
}

TEST(CourseLists, CountsRunFromTheOpenLessonToTheTitles)
{
    struct Case
    {
        const char *typed;
        int openLesson, titles;
        int count; // 0: refused
    };
    // The lower limit is the open lesson, the upper one the number of titles, and no more than
    // 500: with 600 titles 500 passes and 501 does not. Blanks around the number are ignored,
    // other text is refused.
    const Case cases[] = {
        {"12", 1, 12, 12}, {"1", 1, 12, 1}, {"13", 1, 12, 0}, {"0", 1, 12, 0},
        {"3", 4, 12, 0},   {"4", 4, 12, 4}, {"500", 1, 600, 500}, {"501", 1, 600, 0},
        {"5a", 1, 12, 0},  {"", 1, 12, 0},  {" 7 ", 1, 12, 7},
    };
    for (const Case &c : cases) {
        const CourseLists::CountCheck check = CourseLists::checkCount(QString::fromLatin1(c.typed), c.openLesson, c.titles);
        EXPECT_EQ(check.count, c.count) << c.typed << " of " << c.titles;
        // A refusal text and a count of 0 go together, so a caller may test either.
        EXPECT_EQ(check.refusal.isEmpty(), c.count != 0) << c.typed;
    }
}

TEST(CourseLists, AFailedRenameUndoesTheOnesBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QStringList names = {"list.dat", "book", "sound", "study.dat"};
    QList<CourseLists::Move> moves;
    for (const QString &name : names) {
        // The moves mix files with folders that are not empty, since both kinds must survive being
        // renamed and renamed back.
        if (name.endsWith(".dat")) {
            QFile file(root + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir(root).mkpath(name + "/inside"));
        }
        moves.append({root + u'/' + name, root + "/new-" + name});
    }
    // The third rename fails: the first two are undone, the last never made.
    int calls = 0;
    QString failed;
    // Only the call numbered 3 fails. Later calls through this function rename for real, so an
    // undo that uses it can succeed.
    const bool moved = CourseLists::moveAll(moves, &failed, [&calls](const QString &from, const QString &to) {
        if (++calls == 3)
            return false;
        return QDir().rename(from, to);
    });
    EXPECT_FALSE(moved);
    // The source path of the move that failed is reported, not its target.
    EXPECT_EQ(failed, root + "/sound");
    for (const QString &name : names) {
        EXPECT_TRUE(QFileInfo::exists(root + u'/' + name)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(root + "/new-" + name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(root + "/book/inside"));

    // Run without a rename function of its own, the same list now succeeds. That needs the undo to
    // have restored each source and left no target behind.
    ASSERT_TRUE(CourseLists::moveAll(moves, &failed));
    for (const QString &name : names)
        EXPECT_TRUE(QFileInfo::exists(root + "/new-" + name)) << name.toStdString();
}
