// The sentence orders' rows and the order they sort into: the stored order codes, the
// alphabetical and length keys, the difficulty keys from exam grades and new-word marks,
// ties and odd records.
#include "fulltext/sentence_order_keys.h"

#include "data/word_lists.h"
#include "words/level_lookup.h"

#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using namespace SentenceOrder;

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The sentence numbers of sorted rows, in order.
QList<int> sentences(const QStringList &rows)
{
    QList<int> out;
    for (const QString &row : rows)
        out.append(sentenceOfRow(row));
    return out;
}

TEST(SentenceOrderKeys, StoredCodesAndMenuItems)
{
    const struct {
        const char *code;
        std::optional<int> om;
    } cases[] = {
        {"0", 1}, {"1", 2}, {"3", 3}, {"4", 4}, {"6", 5}, {"7", 6},
        // Separators, an empty slot of an older settings file, and near misses.
        {"2", std::nullopt}, {"5", std::nullopt}, {"", std::nullopt}, {" 1", std::nullopt}, {"1.0", std::nullopt},
        {"8", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(orderOfCode(QString::fromLatin1(c.code)), c.om) << c.code;
        if (c.om) {
            EXPECT_EQ(menuItemOfOrder(*c.om), QString::fromLatin1(c.code).toInt()) << c.code;
            EXPECT_EQ(orderOfMenuItem(menuItemOfOrder(*c.om)), c.om) << c.code;
        }
    }
    EXPECT_EQ(orderOfMenuItem(2), std::nullopt);
    EXPECT_EQ(orderOfMenuItem(5), std::nullopt);
    EXPECT_EQ(menuItemOfOrder(0), -1);
    EXPECT_EQ(menuItemOfOrder(7), -1);
}

TEST(SentenceOrderKeys, RowsOfTheTextOrders)
{
    const QString hundred = QString(100, u'a');
    const struct {
        int om;
        QString english;
        int n;
        QString row;
    } cases[] = {
        {Alphabetical, u8("Good morning."), 3, u8("Good morning.*3")},
        {ByLength, u8("Hi."), 1, u8("[003]Hi.*1")},
        {ByLength, u8("Hello you."), 2, u8("[010]Hello you.*2")},
        {ByLength, hundred, 12, u8("[100]") + hundred + u8("*12")},
        {ByLengthReversed, u8("Hi."), 1, u8("[997]Hi.*1")},
        {ByLengthReversed, u8("Hello you."), 2, u8("[990]Hello you.*2")},
        {ByLengthReversed, hundred, 12, u8("[900]") + hundred + u8("*12")},
        // Blanks at either end are not counted, those inside are.
        {ByLength, u8("  Hi.  "), 4, u8("[003]  Hi.  *4")},
        {ByLength, u8("a b c"), 5, u8("[005]a b c*5")},
        // An empty sentence has length 0.
        {ByLength, QString(), 6, u8("[000]*6")},
        {ByLengthReversed, QString(), 6, u8("[1000]*6")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textRow(c.om, c.english, c.n), c.row) << c.om << " " << c.english.toStdString();
}

TEST(SentenceOrderKeys, TextOrdersSortAsTheList)
{
    // Ten sentences: 2 and 10 the same text but for a capital; 4 and 7 of one length.
    QStringList english(10, u8("Zebra crossing here."));
    english[0] = u8("Banana.");          // 1: length 7
    english[1] = u8("Good night.");      // 2: length 11
    english[2] = u8("apple pie is sweet."); // 3
    english[3] = u8("Dogs bark.");       // 4: length 10
    english[6] = u8("cats purr.");       // 7: length 10
    english[9] = u8("good night.");      // 10: length 11

    // Alphabetical without regard to case; 10 before 2 by the digits of their numbers.
    const QList<int> alphabetical = sentences(textRows(Alphabetical, english));
    EXPECT_EQ(alphabetical.mid(0, 6), (QList<int>{3, 1, 7, 4, 10, 2}));
    // The five equal sentences keep their numbers' text order: 5, 6, 8, 9 (and no other).
    EXPECT_EQ(alphabetical.mid(6), (QList<int>{5, 6, 8, 9}));

    // By length, shortest first, one length alphabetical; reversed, longest first, one
    // length still alphabetical.
    EXPECT_EQ(sentences(textRows(ByLength, english)), (QList<int>{1, 7, 4, 10, 2, 3, 5, 6, 8, 9}));
    EXPECT_EQ(sentences(textRows(ByLengthReversed, english)), (QList<int>{5, 6, 8, 9, 3, 10, 2, 7, 4, 1}));

    // No sentences, no rows.
    EXPECT_TRUE(textRows(Alphabetical, {}).isEmpty());
}

TEST(SentenceOrderKeys, SentenceNumberOfARow)
{
    const struct {
        const char *row;
        int n;
    } cases[] = {
        {"Good night.*12", 12}, {"007:Good night.*12", 12}, {"[003]Hi.*1", 1}, {"a*b*3", 0},
        {"x* 7", 7}, {"no star", 0}, {"*", 0}, {"", 0}, {"x*3x", 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sentenceOfRow(QString::fromLatin1(c.row)), c.n) << c.row;
}

// A word token with its headword and, when `fresh`, the new-word mark.
QString token(const QString &surface, const QString &headword, bool fresh = false)
{
    return surface + u'$' + headword + u'$' + (fresh ? u8("◆") : QString()) + QStringLiteral("$$$$");
}

// A record of the given tokens, joined by "^" with a blank token between words.
QString record(const QStringList &tokens, const QString &close = QStringLiteral("."))
{
    QString english = QStringLiteral("^");
    for (int i = 0; i < tokens.size(); ++i)
        english += (i ? QStringLiteral(" ^") : QString()) + tokens.at(i) + u'^';
    english += close + u'^';
    return LessonBuilders::record(english, u8("中文"));
}

QString lessonText(const QStringList &records)
{
    return u'*' + records.join(u'*') + u'*';
}

// The seven exam grade lists, folded as the program folds them.
WordLevels::FoldedLists gradeLists(const std::array<QString, 7> &texts)
{
    WordLists lists;
    lists.WordSort = texts;
    return WordLevels::FoldedLists(lists);
}

TEST(SentenceOrderKeys, DifficultyRows)
{
    const WordLevels::FoldedLists grades = gradeLists({u8("$good$$Apple$"), u8("$middle$"), u8("$night$$apple$"),
                                                       u8("$six$"), u8("$ielts$"), u8("$toefl$"), u8("$gre$")});
    const DifficultyRows keys{grades};

    const struct {
        const char *name;
        QStringList records;  // the lesson, numbered from 1
        QStringList easiest;  // its rows, easiest first
        QStringList hardest;  // and hardest first
    } cases[] = {
        {"grades and their points; an unlisted word counts 1",
         {record({token(u8("Good"), u8("good")), token(u8("night"), u8("night"))}),
          record({token(u8("Six"), u8("six")), token(u8("GRE"), u8("gre")), token(u8("zzz"), u8("zzz"))}),
          record({token(u8("Middle"), u8("middle"))})},
         {u8("002:Middle.*3"), u8("004:Good night.*1"), u8("008:Six GRE zzz.*2")},
         {u8("092:Six GRE zzz.*2"), u8("096:Good night.*1"), u8("098:Middle.*3")}},
        {"punctuation only scores 0",
         {record({}, u8("!?"))},
         {u8("000:!?*1")},
         {u8("100:!?*1")}},
        {"a word in several lists takes the first; the lists ignore case",
         {record({token(u8("Apple"), u8("apple"))}), record({token(u8("Apple"), u8("Apple"))})},
         {u8("001:Apple.*1"), u8("001:Apple.*2")},
         {u8("099:Apple.*1"), u8("099:Apple.*2")}},
        {"the first occurrence decides the new-word points, at every occurrence",
         {record({token(u8("good"), u8("good")), token(u8("night"), u8("night"), true)}),
          record({token(u8("good"), u8("good"), true), token(u8("night"), u8("night"))})},
         // good 1, night 3 + 10, in both sentences.
         {u8("014:good night.*1"), u8("014:good night.*2")},
         {u8("086:good night.*1"), u8("086:good night.*2")}},
        {"headwords differing in case are two entries with one grade",
         {record({token(u8("Night"), u8("Night"), true)}), record({token(u8("night"), u8("night"))})},
         {u8("003:night.*2"), u8("013:Night.*1")},
         {u8("087:Night.*1"), u8("097:night.*2")}},
        {"the score stops at 100",
         {record(QStringList(12, token(u8("new"), u8("new"), true)), QString())},
         {u8("100:") + QStringList(12, u8("new")).join(u8(" ")) + u8("*1")},
         {u8("000:") + QStringList(12, u8("new")).join(u8(" ")) + u8("*1")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keys.rows(lessonText(c.records), c.records, false), c.easiest);
        EXPECT_EQ(keys.rows(lessonText(c.records), c.records, true), c.hardest);
    }

    // Equal key and text: the sentence numbers' digits as text, 12 before 7.
    QStringList twelve(12, record({token(u8("Good"), u8("good"))}));
    const QStringList rows = keys.rows(lessonText(twelve), twelve, false);
    EXPECT_EQ(sentences(rows), (QList<int>{1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The example of a sentence scoring 7: "Good" of grade 3 and "night" of grade 5.
    const WordLevels::FoldedLists exampleGrades = gradeLists({QString(), QString(), u8("$good$"), QString(), u8("$night$")});
    const DifficultyRows example{exampleGrades};
    QStringList lesson(11, record({token(u8("x"), u8("x"))}));
    lesson.append(record({token(u8("Good"), u8("good")), token(u8("night"), u8("night"))}));
    EXPECT_TRUE(example.rows(lessonText(lesson), lesson, false).contains(u8("007:Good night.*12")));
    EXPECT_TRUE(example.rows(lessonText(lesson), lesson, true).contains(u8("093:Good night.*12")));
}

TEST(SentenceOrderKeys, DifficultyOfOddRecords)
{
    const WordLevels::FoldedLists none;
    const DifficultyRows keys{none};
    // A record without "^" (a damaged or empty English field) and an empty record score 0
    // and keep their sentence numbers.
    const QStringList records = {u8("no tokens#中文#1#2#"), QString(), record({token(u8("Hi"), u8("hi"))})};
    EXPECT_EQ(keys.rows(lessonText(records), records, false),
              (QStringList{u8("000:*1"), u8("000:*2"), u8("001:Hi.*3")}));
    EXPECT_TRUE(keys.rows(u8("*"), {}, false).isEmpty());
}

} // namespace
