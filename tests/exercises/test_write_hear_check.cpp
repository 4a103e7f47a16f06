// The text rules of write what you hear: the mask, the letter check of the typed text,
// the fill and delete steps, and the word runs of the answer row with their wrapping.
#include "exercises/write_hear_check.h"

#include <gtest/gtest.h>

#include <QString>

using namespace WriteHearCheck;

namespace {

const QString Hello = QStringLiteral("Hello, world!");

} // namespace

TEST(WriteHearCheck, MaskKeepsEverythingButLetters)
{
    EXPECT_EQ(mask(Hello), QStringLiteral("_____, _____!"));
    EXPECT_EQ(mask(QStringLiteral("It's 5 o'clock.")), QStringLiteral("__'_ 5 _'_____."));
    EXPECT_EQ(mask(QStringLiteral("e-mail, 3 o'clock")), QStringLiteral("_-____, 3 _'_____"));
    // Letters outside ASCII are not masked and not checked.
    EXPECT_EQ(mask(QStringLiteral("café 中文")), QStringLiteral("___é 中文"));
    EXPECT_EQ(mask(QString()), QString());
}

TEST(WriteHearCheck, EnterCheckTable)
{
    struct Case
    {
        const char *sentence;
        const char *input;
        bool right;
        int inputStop; // 1-based input position selected
        int wrongPos;  // 1-based sentence position marked
    };
    const Case cases[] = {
        // Case, spaces and punctuation are free; words may run together.
        {"Hello, world!", "hello world", true, 12, 14},
        {"Hello, world!", "HELLO WORLD", true, 12, 14},
        {"Hello, world!", "helloworld", true, 11, 14},
        {"Hello, world!", "Hello... world?!", true, 17, 14},
        // A wrong letter: the input's wrong letter is selected, the sentence's expected one marked.
        {"Hello, world!", "helo world", false, 4, 4},
        // An early end: nothing selected after the input, the first missing letter marked.
        {"Hello, world!", "hello", false, 6, 8},
        // An extra letter after the whole sentence: selected, nothing marked.
        {"Hello, world!", "hello worlds", false, 12, 14},
        // Empty input: the first letter is expected.
        {"Hello, world!", "", false, 1, 1},
        // Digits, apostrophes and hyphens in the input never count.
        {"It's 5 o'clock.", "its oclock", true, 11, 16},
        {"e-mail", "e mail 42", true, 10, 7},
        // A sentence without letters takes any input without letters.
        {"2008.", "2008", true, 5, 6},
        {"2008.", "", true, 1, 6},
        {"2008.", "x", false, 1, 6},
        // A word that goes wrong in the middle of the sentence.
        {"I like tea.", "i lake tea", false, 4, 4},
    };
    for (const Case &c : cases) {
        const Walk w = walk(QString::fromUtf8(c.sentence), QString::fromUtf8(c.input));
        EXPECT_EQ(w.right, c.right) << c.sentence << " / " << c.input;
        EXPECT_EQ(w.inputStop, c.inputStop) << c.sentence << " / " << c.input;
        EXPECT_EQ(w.wrongPos, c.wrongPos) << c.sentence << " / " << c.input;
    }
}

TEST(WriteHearCheck, FillStepWritesTheSentenceOneCharacterAtATime)
{
    QString input;
    QStringList steps;
    for (int i = 0; i < 20 && input != Hello; ++i) {
        input = filled(Hello, input);
        steps << input;
    }
    EXPECT_EQ(steps.mid(0, 8), (QStringList{"H", "He", "Hel", "Hell", "Hello", "Hello,", "Hello, ", "Hello, w"}));
    EXPECT_EQ(steps.last(), Hello);
    EXPECT_EQ(steps.size(), Hello.size());

    // The input is cut at its first wrong letter, and the sentence's own form comes back.
    EXPECT_EQ(filled(Hello, QStringLiteral("helo")), QStringLiteral("Hell"));
    EXPECT_EQ(filled(Hello, QStringLiteral("hello wor")), QStringLiteral("Hello, wor"));
    EXPECT_EQ(filled(Hello, QStringLiteral("hxllo")), QStringLiteral("He"));
    // Right letters and many spaces, longer than the sentence: the whole sentence.
    EXPECT_EQ(filled(Hello, QStringLiteral("hello world      ")), Hello);
    EXPECT_EQ(filled(Hello, Hello), Hello);
    // An empty sentence leaves the input empty.
    EXPECT_EQ(filled(QString(), QStringLiteral("abc")), QString());
}

TEST(WriteHearCheck, DeleteStepCutsBeforeTheCaret)
{
    EXPECT_EQ(deleted(QStringLiteral("Hello"), 5), QStringLiteral("Hell"));
    EXPECT_EQ(deleted(QStringLiteral("Hello"), 2), QStringLiteral("H"));
    EXPECT_EQ(deleted(QStringLiteral("Hello"), 0), QString());
    EXPECT_EQ(deleted(QString(), 0), QString());
}

TEST(WriteHearCheck, RunsAlternateBetweenWordsAndGaps)
{
    const QList<WriteHearCheck::Run> list = runs(QStringLiteral("e-mail, 3 TV!"));
    QStringList texts;
    QList<bool> kinds;
    for (const WriteHearCheck::Run &run : list) {
        texts << run.text;
        kinds << run.word;
    }
    EXPECT_EQ(texts, (QStringList{"e-mail", ", 3 ", "TV", "!"}));
    EXPECT_EQ(kinds, (QList<bool>{true, false, true, false}));
}

TEST(WriteHearCheck, PlaceRunsWrapsWordsThatEndWithALetter)
{
    // Ten pixels per character, lines 20 high, starting at 10.
    const auto width = [](const QString &text) { return int(text.size()) * 10; };
    struct Case
    {
        const char *text;
        int wrap;
        int lines;
        int width;
    };
    const Case cases[] = {
        {"ab cd", 100, 1, 50},
        // "TV" ends with a capital letter and moves like any word.
        {"abcd TV", 60, 2, 50},
        // A gap run passes the wrap width without moving.
        {"abcd    ", 60, 1, 80},
        // A word that ends with a hyphen never moves.
        {"abcd ef-", 60, 1, 80},
        // A word wider than a line stands alone and overflows.
        {"a abcdefghij b", 60, 3, 110},
    };
    for (const Case &c : cases) {
        const RunBox box = placeRuns(runs(QString::fromUtf8(c.text)), width, 20, 10, c.wrap);
        EXPECT_EQ(box.lines, c.lines) << c.text;
        EXPECT_EQ(box.height, c.lines * 20) << c.text;
        EXPECT_EQ(box.width, c.width) << c.text;
    }
    EXPECT_EQ(placeRuns({}, width, 20, 10, 60).height, 20);
}
