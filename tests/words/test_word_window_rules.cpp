// The rules of the new-word selector and the word progress window without widgets: the
// selector's list and the marks written back, the word tip's look-up, the progress lists
// and badge, the record edits of a click, lesson places and the replayed sentence.
#include "data/shown_records.h"
#include "data/word_lists.h"
#include "words/level_lookup.h"
#include "words/selector_list.h"
#include "words/word_data.h"
#include "words/word_dictionary.h"
#include "words/word_progress_rules.h"
#include "words/word_tip_lookup.h"

#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, and QString belongs to the global
// namespace, so this overload has to stand outside the anonymous namespace. With it, a failed
// comparison prints readable text, also for the Chinese strings.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A token as the sentence encoder writes it, marked or not.
QString token(const char *surface, const char *head, bool marked = false)
{
    // The three-argument arg() fills the places in one pass, so a "%2" inside a surface would not
    // be replaced again. token("Good", "good", true) gives "^Good$good$◆$$$$"; unmarked, the third
    // field is empty but its "$" signs stay, so the field positions do not move.
    return u8("^%1$%2$%3$$$$").arg(u8(surface), u8(head), marked ? u8("◆") : QString());
}

// A record of the given tokens (each closed by "^") with a Chinese line and times.
QString record(const QStringList &tokens, const char *chinese = "中文")
{
    // Tokens are joined with nothing between them because each brings its own leading "^"; the "^"
    // added here closes the last one. Split at "#", the fields are the tokens, the Chinese line,
    // the start and the end in seconds.
    return tokens.join(QString()) + u8("^#") + u8(chinese) + u8("#0.5#1.5#############");
}

QString lesson(const QStringList &records)
{
    // Neighbouring records share one "*", so two records read "*r1*r2*". An empty lesson is a lone
    // "*", which the tests write out themselves, as this helper would give "**" for an empty list.
    return u'*' + records.join(u'*') + u'*';
}

// Puts an item's tag, word and tick into one string, so that a single list comparison checks the
// grouping, the order and the check marks together.
QStringList lines(const QList<SelectorList::Item> &items)
{
    QStringList out;
    for (const SelectorList::Item &item : items)
        out << item.text() + (item.checked ? u8(" ✓") : QString());
    return out;
}

// Index n of WordLevel stands for n + 1 stars. "both" is in two lists of either kind to pin which
// one wins: the higher index for stars (five, not one), the lower index for grades (初中, not GRE).
// Entries are enclosed in "$", hence the "$$" between neighbours.
WordLists levelLists()
{
    WordLists lists;
    lists.WordLevel[4] = u8("$Good$$both$");   // five stars ("Good" in another case)
    lists.WordLevel[2] = u8("$three$");
    lists.WordLevel[0] = u8("$both$$one$");    // one star; "both" is five stars first
    lists.WordSort[0] = u8("$junior$$both$");  // 初中
    lists.WordSort[6] = u8("$both$$gre$");     // GRE; "both" is 初中 first
    return lists;
}

} // namespace

TEST(SelectorList, ListTable)
{
    // The WordLists returned here lives just until the end of this statement, so this use depends
    // on FoldedLists holding for itself whatever it needs later.
    const WordLevels::FoldedLists folded(levelLists());
    // The list is made from headwords, not surfaces: "Alpha" is listed as "alpha", and "x" counts
    // as an occurrence of "both". That last token is also the one marked occurrence of "both", yet
    // the word's single entry is ticked. The space and comma tokens have no headword and give no
    // entry.
    const QString text = lesson({
        record({token("Good", "good"), u8("^ "), token("good", "good"), u8("^,"), token("good", "good")}),
        record({token("Good", "Good"), u8("^ "), token("both", "both"), u8("^ "), token("zeta", "zeta", true)}),
        record({token("one", "one"), u8("^ "), token("three", "three"), u8("^ "), token("gre", "gre")}),
        record({token("Alpha", "alpha"), u8("^ "), token("junior", "junior")}),
        record({token("x", "both", true)}),
    });
    struct Row
    {
        const char *what;
        SelectorList::Grouping grouping;
        QStringList expected;
    };
    // Inside a group the words are alphabetical without regard to case, with "good" directly
    // before "Good". A word known to the other kind of list alone falls under 其他: "junior" and
    // "gre" by frequency, "one" and "three" by grade.
    const Row rows[] = {
        {"by frequency: one star first, 其他 last, a word twice in a row once, both cases listed and tagged",
         SelectorList::Grouping::Frequency,
         {u8("[一星级]one"), u8("[三星级]three"), u8("[五星级]both ✓"), u8("[五星级]good"), u8("[五星级]Good"),
          u8("[其他]alpha"), u8("[其他]gre"), u8("[其他]junior"), u8("[其他]zeta ✓")}},
        {"by grade: GRE first, the first grade list wins", SelectorList::Grouping::Grade,
         {u8("[GRE]gre"), u8("[初中]both ✓"), u8("[初中]junior"), u8("[其他]alpha"), u8("[其他]good"), u8("[其他]Good"),
          u8("[其他]one"), u8("[其他]three"), u8("[其他]zeta ✓")}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(lines(SelectorList::build(text, folded, row.grouping)), row.expected) << row.what;

    EXPECT_TRUE(SelectorList::build(u8("*"), folded, SelectorList::Grouping::Frequency).isEmpty()) << "an empty lesson";
    EXPECT_TRUE(SelectorList::build(QString(), folded, SelectorList::Grouping::Grade).isEmpty());
    // The tag ends at the first "]", so a word that itself contains "]" comes back whole.
    EXPECT_EQ(SelectorList::wordOf(u8("[五星级]good")), u8("good"));
    EXPECT_EQ(SelectorList::wordOf(u8("[其他]a]b")), u8("a]b"));
}

// The folded lists must answer exactly as a search of the list texts does. The words cover other
// letter cases, a word held by two lists, words in no list, and "go", which is merely the
// beginning of "Good" and must not match it.
TEST(SelectorList, FoldedListsAgreeWithTheListTexts)
{
    const WordLists lists = levelLists();
    const WordLevels::FoldedLists folded(lists);
    for (const char *word : {"good", "GOOD", "Good", "both", "one", "three", "junior", "gre", "zeta", "go"}) {
        EXPECT_EQ(folded.level(u8(word)), WordLevels::level(lists, u8(word))) << word;
        EXPECT_EQ(folded.grade(u8(word)), WordLevels::grade(lists, u8(word))) << word;
    }
    // Damaged lists: a word before the first "$" or after the last one is held by neither.
    WordLists damaged;
    // Here "pear" alone has a "$" on both sides; "apple" lacks the one before it and "plum" the
    // one after. In the grade list below, "fig" is cut off in the same way and "kiwi" is complete.
    damaged.WordLevel[4] = u8("apple$pear$plum");
    damaged.WordSort[0] = u8("fig$$kiwi$");
    const WordLevels::FoldedLists foldedDamaged(damaged);
    for (const char *word : {"apple", "pear", "plum", "fig", "kiwi"}) {
        EXPECT_EQ(foldedDamaged.level(u8(word)), WordLevels::level(damaged, u8(word))) << word;
        EXPECT_EQ(foldedDamaged.grade(u8(word)), WordLevels::grade(damaged, u8(word))) << word;
    }
    // Agreement alone would also hold if both look-ups missed these words, so the values are
    // pinned too: index 4 gives level 5 and index 0 gives grade 1.
    EXPECT_EQ(foldedDamaged.level(u8("pear")), 5);
    EXPECT_EQ(foldedDamaged.grade(u8("kiwi")), 1);
}

TEST(SelectorList, AppliedMarksTheFirstOccurrenceAndClearsTheRest)
{
    const QString r1 = record({token("cat", "cat", true), u8("^ "), token("dog", "dog"), u8("^ "), token("cats", "cat")});
    const QString r2 = record({token("cat", "cat", true), u8("^ "), token("dog", "dog", true)});
    const QString r3 = record({token("Cat", "Cat"), u8("^ "), token("bird", "bird", true)});
    const QString text = lesson({r1, r2, r3}) + u8("tail");
    // The four choices differ in kind: "dog" is marked too late in the lesson, "cat" is marked in
    // two sentences, "bird" is to lose its mark, and "none" does not occur and changes nothing.
    // The text after the last "*" has to come through untouched.
    const QString result = SelectorList::applied(text, {{u8("dog"), true}, {u8("cat"), true}, {u8("bird"), false}, {u8("none"), true}});
    // Every mark of a checked word is cleared, then its first place is marked: "dog" moves
    // to sentence 1, "cat" keeps its first token only; "Cat" is another word.
    const QString catFirst =
        lesson({record({token("cat", "cat", true), u8("^ "), token("dog", "dog", true), u8("^ "), token("cats", "cat")}),
                record({token("cat", "cat"), u8("^ "), token("dog", "dog")}),
                record({token("Cat", "Cat"), u8("^ "), token("bird", "bird")})})
        + u8("tail");
    EXPECT_EQ(result, catFirst);
    EXPECT_EQ(SelectorList::applied(u8("*"), {}), u8("*")) << "an empty lesson stays as it is";
    // Words that are not among the choices keep their marks; without choices the text is returned
    // as it was.
    EXPECT_EQ(SelectorList::applied(text, {}), text);
}

TEST(SelectorList, KeyViewMarksByPositionAndUnmarksTheWholeLesson)
{
    // Sentences 2 and 4 are key sentences; 1 and 2 are the same text, so a search by text
    // would hit the wrong whole-lesson record.
    const QString plain = record({token("cat", "cat"), u8("^ "), token("dog", "dog", true)});
    // The two key sentences carry this ending, which must survive when their marks are rewritten.
    const QString keyed = plain + u8("@#");
    const QStringList whole = {plain, keyed, record({token("dog", "dog", true)}),
                               record({token("fish", "fish"), u8("^ "), token("cat", "cat")}) + u8("@#")};
    // Sentence numbers here and in record() start at 1, while wholeLesson() is a list starting at
    // 0. Sentence 2 is therefore record(1) of the view and wholeLesson().at(1).
    ShownRecords records = ShownRecords::filtered(whole, QList<int>{2, 4});
    // Checking and unchecking reach differently far. "cat" is marked at its first place within the
    // view, sentence 2, although sentence 1 has it earlier; "dog" loses its mark in sentences 1, 2
    // and 3, two of which are outside the view.
    SelectorList::apply(records, {{u8("cat"), true}, {u8("dog"), false}, {u8("fish"), true}});
    const QString catMarked = record({token("cat", "cat", true), u8("^ "), token("dog", "dog")}) + u8("@#");
    EXPECT_EQ(records.wholeLesson().at(0), record({token("cat", "cat"), u8("^ "), token("dog", "dog")}))
        << "the equal sentence outside the view only loses the unchecked word's mark";
    EXPECT_EQ(records.wholeLesson().at(1), catMarked);
    EXPECT_EQ(records.wholeLesson().at(2), record({token("dog", "dog")})) << "unchecked: every sentence";
    EXPECT_EQ(records.wholeLesson().at(3), record({token("fish", "fish", true), u8("^ "), token("cat", "cat")}) + u8("@#"));
    EXPECT_EQ(records.record(1), catMarked);

    // A word a key sentence marks already gets no second mark.
    const QStringList before = records.wholeLesson();
    SelectorList::apply(records, {{u8("cat"), true}});
    EXPECT_EQ(records.wholeLesson(), before);
}

TEST(WordTipLookup, WordOrFirstBaseForm)
{
    // "us" is an entry on purpose: "used" less "ed" is "us", so a look-up trying the bare stem
    // before the stem with "e" would show the wrong word. When no form is found, the lines keep
    // the word as asked, with empty phonetic and meaning.
    const WordDictionaryText dictionary(u8("$us[ʌs]我们$use[juːz]使用$Walk[wɔːk]走$box[bɒks]盒子$"));
    struct Row
    {
        const char *word;
        const char *headword, *phonetic, *meaning;
        bool found;
    };
    const Row rows[] = {
        {"used", "use", "[juːz]", "使用", true},      // the stem with "e" before the word less "ed"
        {"walking", "Walk", "[wɔːk]", "走", true},    // as the dictionary spells it
        {"USE", "use", "[juːz]", "使用", true},
        {"boxes", "box", "[bɒks]", "盒子", true},
        {"flying", "flying", "", "", false},
        {"s", "s", "", "", false},
    };
    for (const Row &row : rows) {
        const WordTipLookup::Lines lines = WordTipLookup::find(dictionary, u8(row.word));
        EXPECT_EQ(lines.headword, u8(row.headword)) << row.word;
        EXPECT_EQ(lines.phonetic, u8(row.phonetic)) << row.word;
        EXPECT_EQ(lines.meaning, u8(row.meaning)) << row.word;
        EXPECT_EQ(lines.found, row.found) << row.word;
    }
}

TEST(WordProgressRules, ListsAndCounts)
{
    // The fields of a record are word, count, mark and place. "plain" has the highest count but no
    // mark, so it is in neither the learned nor the mastered list and shows up just in the total
    // of 7. "apple" sits exactly on the threshold of 10 and is mastered.
    const QString tally = u8("*apple$10$◆$b\\1$$$$*zoo$3$◆$b\\1$$$$*plain$40$$b\\2$$$$*nine$9$◆$b\\1$$$$"
                             "*bad$x$◆$b\\1$$$$*lone◆*Apple$12$◆$b\\3$$$$*after");
    const WordProgressRules::Lists ten = WordProgressRules::lists(tally, 10);
    EXPECT_EQ(ten.learned, QStringList({u8("apple"), u8("zoo"), u8("nine"), u8("bad"), u8("lone◆"), u8("Apple")}));
    EXPECT_EQ(ten.mastered, QStringList({u8("apple"), u8("Apple")}));
    EXPECT_EQ(ten.notMastered, QStringList({u8("[00] bad"), u8("[00] lone◆"), u8("[03] zoo"), u8("[09] nine")}))
        << "a count that is no number is 0; a record without \"$\" is its word; sorted, [05] before [12]";
    EXPECT_EQ(ten.all, 7) << "every record counts, marked or not; text after the last \"*\" is none";
    EXPECT_TRUE(ten.counted);

    const WordProgressRules::Lists zero = WordProgressRules::lists(tally, 0);
    EXPECT_EQ(zero.mastered.size(), 6) << "the empty threshold entry: every learned word mastered";
    EXPECT_TRUE(zero.notMastered.isEmpty());
    EXPECT_EQ(WordProgressRules::lists(u8("*apple$5$◆$b\\1$$$$*"), 10).notMastered, QStringList{u8("[05] apple")});
    // The two-digit padding lets a sort by text follow the counts: "[03]" comes before "[12]",
    // where "3" would come after "12".
    EXPECT_EQ(WordProgressRules::lists(u8("*apple$12$◆$b\\1$$$$*zoo$3$◆$b\\1$$$$*"), 50).notMastered,
              QStringList({u8("[03] zoo"), u8("[12] apple")}));
    EXPECT_FALSE(WordProgressRules::lists(u8("*"), 10).counted);
    EXPECT_FALSE(WordProgressRules::lists(QString(), 10).counted);

    // The prefix has no fixed width, as a count may have three digits, and the word may contain
    // spaces, so neither a fixed cut nor the last space would find the word.
    EXPECT_EQ(WordProgressRules::notMasteredWord(u8("[07] walk")), u8("walk"));
    EXPECT_EQ(WordProgressRules::notMasteredWord(u8("[100] ice cream")), u8("ice cream"));
}

TEST(WordProgressRules, Badge)
{
    // The pairs sit on both sides of a limit: 9 and 10, 49 and 50, 99 and 100. The row number also
    // selects the picture and the legend; row 10 has no upper end.
    const std::pair<int, int> rows[] = {{0, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {99, 2}, {100, 3},
                                        {4999, 8}, {5000, 9}, {9999, 9}, {10000, 10}, {250000, 10}};
    for (const auto &[mastered, row] : rows)
        EXPECT_EQ(WordProgressRules::badge(mastered), row) << mastered;
    EXPECT_EQ(WordProgressRules::badgeFile(10), u8("w10.jpg"));
    EXPECT_EQ(WordProgressRules::badgeLegend(0), u8("<10"));
    EXPECT_EQ(WordProgressRules::badgeLegend(10), u8(">=10000"));
}

TEST(WordStudyRecords, StudyAndRemovalClicksEditOneRecord)
{
    // "walked" comes first to show that a longer word is not taken for "walk", and a second "walk"
    // record follows to show that the search stops at the first. A study adds 1 to the count and
    // sets the mark, here 7 to 8.
    QString tally = u8("*walked$7$◆$b\\1$x$$$*walk$7$$b\\2$$$$*walk$9$◆$b\\3$$$$*");
    const auto studied = WordStudyRecords::studied(tally, u8("walk"));
    ASSERT_TRUE(studied);
    EXPECT_EQ(studied->count, 8);
    EXPECT_EQ(tally, u8("*walked$7$◆$b\\1$x$$$*walk$8$◆$b\\2$$$$*walk$9$◆$b\\3$$$$*"))
        << "only the first record of the word, found by \"*walk$\", changes";
    // Removal clears the mark but keeps the count of 8, and hands back the record's place, here
    // book code and lesson number.
    const auto removed = WordStudyRecords::unmarked(tally, u8("walk"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->place, u8("b\\2"));
    EXPECT_EQ(tally, u8("*walked$7$◆$b\\1$x$$$*walk$8$$b\\2$$$$*walk$9$◆$b\\3$$$$*"));
    EXPECT_FALSE(WordStudyRecords::studied(tally, u8("Walk"))) << "case-sensitive";

    // Both calls edit the same string, which is then compared once. "short" ends after its count,
    // so the missing mark field is added inside the record, giving "short$3$◆$", and the closing
    // "*" stays behind it.
    QString bad = u8("*odd$many$$b\\1$$$$*short$2*");
    EXPECT_EQ(WordStudyRecords::studied(bad, u8("odd"))->count, 1) << "a count that is no number restarts at 1";
    WordStudyRecords::studied(bad, u8("short"));
    EXPECT_EQ(bad, u8("*odd$1$◆$b\\1$$$$*short$3$◆$*"));
}

TEST(WordProgressRules, PlacesAndLessonFiles)
{
    struct Row
    {
        const char *place;
        const char *code;
        int lesson;
    };
    // The code is the text before the first backslash, and all that follows must be a positive
    // whole number, otherwise the lesson is 0. So "..\2" is refused as a whole, not read as 2. An
    // empty code with a valid number still gives a lesson file, as the check in the loop shows.
    const Row rows[] = {
        {"rckyrm\\2", "rckyrm", 2}, {"rckyrm\\..\\2", "rckyrm", 0}, {"rckyrm\\0", "rckyrm", 0},
        {"rckyrm\\", "rckyrm", 0},  {"rckyrm", "rckyrm", 0},        {"rckyrm\\2a", "rckyrm", 0},
        {"rckyrm\\-3", "rckyrm", 0}, {"\\4", "", 4},
    };
    for (const Row &row : rows) {
        const WordProgressRules::Place place = WordProgressRules::placeOf(u8(row.place));
        EXPECT_EQ(place.code, u8(row.code)) << row.place;
        EXPECT_EQ(place.lesson, row.lesson) << row.place;
        EXPECT_EQ(WordProgressRules::lessonFile(u8("书"), place).has_value(), row.lesson > 0) << row.place;
    }
    EXPECT_FALSE(WordProgressRules::lessonFile(QString(), WordProgressRules::placeOf(u8("x\\1")))) << "an empty title";

    const QString text = lesson({record({token("walk", "walk", true), u8("^ "), token("walk", "walk", true)}),
                                 record({token("walk", "walking", true), token("Walk", "Walk", true)})});
    EXPECT_EQ(WordProgressRules::withoutMark(text, u8("walk")),
              lesson({record({token("walk", "walk"), u8("^ "), token("walk", "walk")}),
                      record({token("walk", "walking", true), token("Walk", "Walk", true)})}))
        << "every headword token loses its mark; a surface alone or another case keeps it";
}

TEST(WordProgressRules, ReplayedSentence)
{
    // "met" and "Tom" differ from their headwords "meet" and "tom", so a search by surface cannot
    // pass for one by headword. The second record also has the headword "meet" and stands earlier,
    // which decides the look-up of "meet" below.
    const QString s3 = token("met", "meet") + u8("^ ") + token("Tom", "tom") + u8("^#见到汤姆。#1.5#3.25#######");
    const QString text = u8("*") + token("Hi", "hi") + u8("^#你好#0#1#*") + token("meets", "meet") + u8("^#a#b#c#*")
                         + s3 + u8("*");
    const auto tom = WordProgressRules::sentenceOf(text, u8("tom"));
    ASSERT_TRUE(tom);
    EXPECT_EQ(tom->record, s3);
    EXPECT_EQ(tom->english, token("met", "meet") + u8("^ ") + token("Tom", "tom") + u8("^"));
    EXPECT_EQ(tom->chinese, u8("见到汤姆。"));
    EXPECT_EQ(WordProgressRules::milliseconds(tom->start), 1500);
    EXPECT_EQ(WordProgressRules::milliseconds(tom->end), 3250);
    EXPECT_EQ(WordProgressRules::sentenceOf(text, u8("meet"))->chinese, u8("a")) << "the first sentence wins";
    EXPECT_FALSE(WordProgressRules::sentenceOf(text, u8("Tom"))) << "a surface or another case is not found";
    // An empty word finds no sentence, rather than matching the first record.
    EXPECT_FALSE(WordProgressRules::sentenceOf(text, u8("")));

    EXPECT_EQ(WordProgressRules::milliseconds(QString()), 0);
    EXPECT_EQ(WordProgressRules::milliseconds(u8("x1")), 0);
    // Both values are exact in binary, so the products are true halves: 62.5 goes down to 62 and
    // 187.5 up to 188. Rounding halves upwards would give 63 for the first.
    EXPECT_EQ(WordProgressRules::milliseconds(u8("0.0625")), 62) << "a half to the even neighbour";
    EXPECT_EQ(WordProgressRules::milliseconds(u8("0.1875")), 188);

    EXPECT_EQ(WordProgressRules::surfaceOf(tom->english, u8("tom")), u8("Tom"));
    // The strip holds surfaces, and the space between two words is an element of its own, so
    // joining the list gives the sentence back.
    EXPECT_EQ(WordProgressRules::stripWords(tom->english), QStringList({u8("met"), u8(" "), u8("Tom")}));
    EXPECT_TRUE(WordProgressRules::mayWrap(u8("walk")));
    EXPECT_FALSE(WordProgressRules::mayWrap(u8("USA")));
    EXPECT_FALSE(WordProgressRules::mayWrap(u8(",")));
}
