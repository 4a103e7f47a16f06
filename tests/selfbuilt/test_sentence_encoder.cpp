// The sentence encoder on small dictionaries and phrase lists: runs, phrase merges on the
// surface and on the head forms, head forms, the add-sentence clean-up and its record.
#include "lesson/token_table.h"
#include "selfbuilt/batch_text.h"
#include "selfbuilt/record_rebuild.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/word_dictionary.h"

#include <gtest/gtest.h>

#include <QStringList>

using SentenceEncoder::Variant;

namespace {

// A dictionary text "$w[]m$..." holding exactly these headwords.
WordDictionaryText entries(const QStringList &headwords)
{
    // Each entry shares its "$" with the next: {"I", "like"} gives "$I[]m$like[]m$". An empty list
    // gives "$", a dictionary that holds nothing.
    QString text = QStringLiteral("$");
    for (const QString &w : headwords)
        text += w + QStringLiteral("[]m$");
    return WordDictionaryText(text);
}

// Inflected forms are left out on purpose: "books", "looked" and "cities" have to be reduced to
// reach "book", "look" and "city".
const QStringList BaseWords = {"I", "like", "book", "she", "look", "at", "it", "city", "get", "up", "early"};
const QStringList BasePhrases = {"look at", "get up"};

QString tok(const char *surface, const char *head)
{
    // Gives "^books$book$$$$$^" for "books" and "book". Both texts go into one arg() call, which
    // replaces the two places at once; chained calls could take a "%1" inside the first text for a
    // place of their own. Two tokens joined with " " therefore read "^ ^" at the joint.
    return QStringLiteral("^%1$%2$$$$$^").arg(QString::fromUtf8(surface), QString::fromUtf8(head));
}

} // namespace

TEST(SentenceEncoder, WorkedExamplesGiveTheirFieldsAndRecord)
{
    const WordDictionaryText dictionary = entries(BaseWords);
    const WordDictionaryText phrases = entries(BasePhrases);
    struct Case
    {
        const char *english;
        QString field;
    };
    // An apostrophe ends a word, so "don't" gives "don" and "t" with the apostrophe as text
    // between them; neither is in the dictionary, so each is its own head form. "cities" reaches
    // "city" by exchanging its ending. Digits are no letters, so " 3 " stays in the text between
    // two words.
    const Case cases[] = {
        {"I don't like books.", tok("I", "I") + " " + tok("don", "don") + "'" + tok("t", "t") + " " +
                                    tok("like", "like") + " " + tok("books", "book") + ".^"},
        // "looked at" is not listed: the head forms find "look at".
        {"She looked at it.", tok("She", "she") + " " + tok("looked at", "look at") + " " + tok("it", "it") + ".^"},
        // merged on the surface; the phrase is not in the dictionary, so it is its own head form
        {"I get up early.", tok("I", "I") + " " + tok("get up", "get up") + " " + tok("early", "early") + ".^"},
        {"It's 3 cities.", tok("It", "it") + "'" + tok("s", "s") + " 3 " + tok("cities", "city") + ".^"},
    };
    for (const Case &c : cases) {
        // Names the sentence in a failure, since all cases share the same check.
        SCOPED_TRACE(c.english);
        EXPECT_EQ(SentenceEncoder::englishField(QString::fromUtf8(c.english), Variant::AddSentence, dictionary, phrases),
                  c.field);
    }
    const auto record = SentenceEncoder::record({QStringLiteral("I don't like books."), QStringLiteral("我不喜欢书。")},
                                                dictionary, phrases);
    ASSERT_TRUE(record);
    // The record is the tokens field, the Chinese, both times as 0 because nothing is recorded
    // yet, and the remaining fields empty.
    EXPECT_EQ(*record, QStringLiteral("^I$I$$$$$^ ^don$don$$$$$^'^t$t$$$$$^ ^like$like$$$$$^ ^books$book$$$$$^.^"
                                      "#我不喜欢书。#0#0#############"));
}

TEST(SentenceEncoder, EdgeCasesOfRunsHeadFormsAndPhrases)
{
    struct Case
    {
        const char *what;
        Variant variant;
        // Headwords of the dictionary and, in the next field, the phrase list. Keeping them apart
        // matters because a phrase can come from one and not the other.
        QStringList words;
        QStringList phrases;
        QString english;
        QString field;
    };
    const QString K = QString(QChar(0x212A)); // Kelvin sign: lower-cases to "k", still no letter
    const QString I = QString(QChar(0x0130)); // capital I with dot
    // How some results come about. "liked" loses one letter first and finds "like", so "lik" is
    // not tried. "ing" may become "e", which is listed here, but "s" without its ending is empty
    // and stays. In "a b c" the merge "a b" uses up "b", so "b c" can no longer form, unless the
    // list has all three words. For "looked at it" a phrase of three words is matched by its
    // surface only, so the head forms do not find "look at it".
    const Case cases[] = {
        {"blank and digit first", Variant::AddSentence, BaseWords, BasePhrases, " 3 books",
         "^ 3 " + tok("books", "book")},
        {"ends with a word: one closing caret", Variant::AddSentence, BaseWords, BasePhrases, "I like",
         tok("I", "I") + " " + tok("like", "like")},
        {"empty", Variant::SentenceEdit, BaseWords, BasePhrases, "", "^"},
        {"hyphen splits", Variant::AddSentence, BaseWords, BasePhrases, "well-known",
         tok("well", "well") + "-" + tok("known", "known")},
        {"hyphenated phrase listed", Variant::AddSentence, BaseWords, {"well-known"}, "well-known",
         tok("well-known", "well-known")},
        {"upper-case suffix is not cut", Variant::AddSentence, {"walk"}, {}, "WALKED", tok("WALKED", "WALKED")},
        {"lower-case suffix is cut, dictionary case", Variant::AddSentence, {"Walk"}, {}, "Walked",
         tok("Walked", "Walk")},
        {"held word is never reduced", Variant::AddSentence, {"minute", "minutes"}, {}, "minutes",
         tok("minutes", "minutes")},
        {"ed tries cut 1 first", Variant::AddSentence, {"like", "lik"}, {}, "liked", tok("liked", "like")},
        {"lone endings stay", Variant::AddSentence, {"e"}, {}, "s ing", tok("s", "s") + " " + tok("ing", "e")},
        {"overlapping phrases: the left wins", Variant::AddSentence, {}, {"a b", "b c"}, "a b c",
         tok("a b", "a b") + " " + tok("c", "c")},
        {"three words swallow a merge", Variant::AddSentence, {}, {"a b", "b c", "a b c"}, "a b c",
         tok("a b c", "a b c")},
        {"two blanks prevent the merge", Variant::AddSentence, BaseWords, BasePhrases, "get  up",
         tok("get", "get") + "  " + tok("up", "up")},
        {"inflected three-word phrase is not merged", Variant::AddSentence, BaseWords, {"look at it"},
         "looked at it", tok("looked", "look") + " " + tok("at", "at") + " " + tok("it", "it")},
        {"surface keeps case, head takes the dictionary's", Variant::AddSentence, {"the"}, {}, "The",
         tok("The", "the")},
        {"Kelvin sign and dotted I are no letters", Variant::AddSentence, {}, {}, K + "ing " + I + "t",
         "^" + K + tok("ing", "ing") + " " + I + tok("t", "t")},
        {"add phrase: a two-word headword merges", Variant::AddPhrase, {"ice cream"}, {}, "ice cream",
         tok("ice cream", "ice cream")},
        {"add sentence: only the phrase list merges", Variant::AddSentence, {"ice cream"}, {}, "ice cream",
         tok("ice", "ice") + " " + tok("cream", "cream")},
        {"separators typed into the edit become full-width", Variant::SentenceEdit, {}, {},
         "a#b*c^d$e@f~g", tok("a", "a") + "＃" + tok("b", "b") + "＊" + tok("c", "c") + "＾" + tok("d", "d") + "＄" +
                              tok("e", "e") + "＠" + tok("f", "f") + "～" + tok("g", "g")},
        {"a line break in the edit is a blank", Variant::SentenceEdit, {}, {}, "a\r\nb",
         tok("a", "a") + " " + tok("b", "b")},
    };
    // Dictionary and phrase list are built anew for each case, so a word listed in one case cannot
    // help another.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SentenceEncoder::englishField(c.english, c.variant, entries(c.words), entries(c.phrases)), c.field);
    }
}

TEST(SentenceEncoder, ContractionEndingsKeepTheirSpellingBesideTheDictionarysLetters)
{
    // As the shipped dictionary: the letters and an abbreviation in capitals beside the words.
    const WordDictionaryText dictionary =
        entries({"S", "M", "T", "D", "LL", "O", "I", "let", "can", "we", "who", "it", "clock", "go"});
    // No phrases, so each token below comes from a single word.
    const WordDictionaryText none;
    struct Case
    {
        const char *english;
        QString field;  // as encoded
        QString opened; // after the lesson loader's joining rules ("" = the same)
    };
    // A lower-case ending directly after a word and its apostrophe keeps its own spelling as head
    // form: "Let's" gives "s" although the dictionary holds "S". Anywhere else the same letter is
    // looked up, so "s t" gives "S" and "T". In "o'clock" the "o" stands before the apostrophe and
    // becomes "O", while "clock" is simply found.
    const Case cases[] = {
        {"Let's go", tok("Let", "let") + "'" + tok("s", "s") + " " + tok("go", "go"),
         tok("Let's", "let's") + " " + tok("go", "go")},
        {"I'm", tok("I", "I") + "'" + tok("m", "m"), tok("I'm", "I'm")},
        {"I'd", tok("I", "I") + "'" + tok("d", "d"), tok("I'd", "I'd")},
        {"we'll", tok("we", "we") + "'" + tok("ll", "ll"), tok("we'll", "we'll")},
        {"can't", tok("can", "can") + "'" + tok("t", "t"), tok("can't", "can't")},
        {"who's", tok("who", "who") + "'" + tok("s", "s"), tok("who's", "who's")},
        // a stem the dictionary lacks is kept as typed, at a sentence's start too
        {"Isn't", tok("Isn", "Isn") + "'" + tok("t", "t"), tok("Isn't", "isn't")},
        {"Doesn't", tok("Doesn", "Doesn") + "'" + tok("t", "t"), tok("Doesn't", "doesn't")},
        {"isn't", tok("isn", "isn") + "'" + tok("t", "t"), tok("isn't", "isn't")},
        // not in the loader's rules: three tokens, the ending with its own spelling
        {"It's", tok("It", "it") + "'" + tok("s", "s"), ""},
        // a letter before the apostrophe, or standing alone, takes the dictionary's spelling
        {"o'clock", tok("o", "O") + "'" + tok("clock", "clock"), ""},
        {"s t", tok("s", "S") + " " + tok("t", "T"), ""},
        // an ending typed in capitals, or an apostrophe with no word before it or with a
        // blank beside it, is looked up as any word is
        {"I'M", tok("I", "I") + "'" + tok("M", "M"), ""},
        {"'s", "^'" + tok("s", "S"), ""},
        {"it 's", tok("it", "it") + " '" + tok("s", "S"), ""},
        {"O'Clock", tok("O", "O") + "'" + tok("Clock", "clock"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        const QString field = SentenceEncoder::englishField(QString::fromUtf8(c.english), Variant::AddSentence,
                                                            dictionary, none);
        EXPECT_EQ(field, c.field);
        // The encoder's own output goes on to the loader's rules, so the test covers the two steps
        // in series. The "*" on each side frames the record as in a lesson's text.
        const QString lesson = u'*' + field + QStringLiteral("#中文#0#0#*");
        // An empty entry in the table means that the joining rules must leave the field unchanged.
        const QString opened = c.opened.isEmpty() ? c.field : c.opened;
        EXPECT_EQ(TokenTable::apply(lesson), u'*' + opened + QStringLiteral("#中文#0#0#*"));
    }
}

TEST(SentenceEncoder, TheAddSentenceCleanUpAndItsRefusal)
{
    // Serves as dictionary and as phrase list, so each word is its own head form and the
    // differences below come from the clean-up alone.
    const WordDictionaryText none;
    struct Case
    {
        const char *what;
        QString english;
        QString chinese;
        QString record; // "" = refused
    };
    const QString tail = QStringLiteral("#0#0#############");
    // The clean-up treats the two texts differently: a line break becomes a blank in the English
    // but vanishes from the Chinese, so "甲\r\n乙" gives "甲乙". A missing Chinese text is replaced by
    // "暂无中文". "$" divides the parts of a token, so a typed one turns full-width, and "￥" turns
    // into the same sign. "^？" is handled as a pair and gives "?", while "？" alone is kept.
    const Case cases[] = {
        {"empty English is refused", "", "中文", ""},
        {"line breaks only pass the empty test", "\r\n\r\n", "", "^#暂无中文" + tail},
        {"caret before a full-width question mark", "Why^？", "为什么？", tok("Why", "Why") + "?^#为什么？" + tail},
        {"a full-width question mark alone stays", "Why？", "x", tok("Why", "Why") + "？^#x" + tail},
        {"full stop and money signs", "Pay $5。￥", "付", tok("Pay", "Pay") + " ＄5.＄^#付" + tail},
        {"a lone line break is a blank", "a\nb", "甲\r\n乙", tok("a", "a") + " " + tok("b", "b") + "#甲乙" + tail},
        {"separators in the Chinese", "ok", "一#二*三^", tok("ok", "ok") + "#一＃二＊三＾" + tail},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto record = SentenceEncoder::record({c.english, c.chinese}, none, none);
        // A refusal is an empty result. In the other branch value_or supplies a text, so an
        // unexpected refusal fails as a mismatch and does not throw.
        if (c.record.isEmpty())
            EXPECT_FALSE(record);
        else
            EXPECT_EQ(record.value_or(QStringLiteral("<refused>")), c.record);
    }
}

TEST(BatchText, LinesAndPairsOfAPastedText)
{
    using SentenceEncoder::Texts;
    EXPECT_FALSE(BatchText::hasLines(QString()));
    // Stricter than lines(), which does cut at a lone line feed once it is called, as "C\nD" below
    // shows.
    EXPECT_FALSE(BatchText::hasLines(QStringLiteral("Hello.\n你好。"))) << "a line feed alone is no line break";
    EXPECT_TRUE(BatchText::hasLines(QStringLiteral("Hello.*你好。")));
    // True only says that a separator is present. The same kind of text can still yield no lines
    // at all, as in the last case below, so a caller must be ready for an empty list.
    EXPECT_TRUE(BatchText::hasLines(QStringLiteral("\r\n")));

    struct Case
    {
        const char *what;
        QString pasted;
        QStringList lines;
    };
    // Separators in a row count as one, so no empty line comes out. A line of blanks is not empty
    // and stays. Blanks are trimmed from the whole text before it is cut, so "A " keeps the one at
    // its end.
    const Case cases[] = {
        {"a star separates", "Hello.*你好。", {"Hello.", "你好。"}},
        {"empty lines anywhere are one separator", "\r\n\r\nA\r\n\r\n\r\n\r\nB\r\n\r\n", {"A", "B"}},
        {"spaces only at the ends of the whole text", "  A \r\n   \r\nB  ", {"A ", "   ", "B"}},
        {"a lone CR stays in its line, a lone LF separates", "A\rB\r\nC\nD", {"A\rB", "C", "D"}},
        {"only line breaks", "\r\n\r\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BatchText::lines(c.pasted), c.lines);
    }

    // An odd number of lines, so the last pair has only one half.
    const QStringList three = {"One.", "一。", "Two."};
    const Texts typed{QStringLiteral("typed"), QStringLiteral("已输入")};
    // Lines are taken in turns, English first because of the true. "Two." is left without a
    // partner and gets an empty Chinese text, not the typed one.
    const auto englishFirst = BatchText::pairs(three, true, typed);
    ASSERT_EQ(englishFirst.size(), 2);
    EXPECT_EQ(englishFirst[0].english, QStringLiteral("One."));
    EXPECT_EQ(englishFirst[0].chinese, QStringLiteral("一。"));
    EXPECT_EQ(englishFirst[1].english, QStringLiteral("Two."));
    EXPECT_EQ(englishFirst[1].chinese, QString()) << "the last add emptied the boxes";
    // With false the Chinese comes first, so the single line goes there. Only in this case, a
    // single line, is the other half taken from what was typed.
    const auto alone = BatchText::pairs({QStringLiteral("只有中文")}, false, typed);
    ASSERT_EQ(alone.size(), 1);
    EXPECT_EQ(alone[0].chinese, QStringLiteral("只有中文"));
    EXPECT_EQ(alone[0].english, QStringLiteral("typed")) << "a single line keeps what was typed in the other box";
}

TEST(PhraseMarks, TheMarkedTextIsCutAtItsFirstMarksOrRefused)
{
    struct Case
    {
        QString marked;
        QString before, phrase, after; // when accepted
        // Empty when the text is accepted; the three parts are then compared as well.
        QString refusal;
    };
    // The checks look only at the first "[" and the first "]". In "a] [b]" a complete pair
    // follows, yet the earlier "]" decides and the text is refused. The limit of three words is
    // applied by counting blanks: "a b c d" has three blanks and is refused, while "look  at" has
    // two and passes.
    const Case cases[] = {
        {"I [look forward to] seeing you.", "I ", "look forward to", " seeing you.", {}},
        {"[look forward to] seeing you.", "", "look forward to", " seeing you.", {}},
        {"[seeing]", "", "seeing", "", {}},
        {"[]", "", "", "", {}},
        // two blanks in a row count twice, but two are allowed
        {"a [look  at] b", "a ", "look  at", " b", {}},
        // only the first marks count; later ones and full-width brackets are text
        {"[a] [b]", "", "a", " [b]", {}},
        {"［a］ [b]", "［a］ ", "b", "", {}},
        {"no marks", {}, {}, {}, "请在需要添加的词组前面输入“[”"},
        {"[no end", {}, {}, {}, "请在需要添加的词组后面输入“]”"},
        {"]a [b", {}, {}, {}, "请先在词组前面输入“[”，再在词组后面输入“]”"},
        {"a] [b]", {}, {}, {}, "请先在词组前面输入“[”，再在词组后面输入“]”"},
        {"[ a]", {}, {}, {}, "“[”之后不能有空格"},
        {"[a ]", {}, {}, {}, "“]”之前不能有空格"},
        {"[a b c d]", {}, {}, {}, "添加词组中的单词不能大于3个"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marked.toStdString());
        const PhraseMarks::Result result = PhraseMarks::cut(c.marked);
        EXPECT_EQ(result.refusal, c.refusal);
        // Either a cut or a refusal, not both and not neither. The ASSERT stops a case that breaks
        // this before its parts are read.
        ASSERT_EQ(result.cut.has_value(), c.refusal.isEmpty());
        if (result.cut) {
            EXPECT_EQ(result.cut->before, c.before);
            EXPECT_EQ(result.cut->phrase, c.phrase);
            EXPECT_EQ(result.cut->after, c.after);
        }
    }
    // The phrase is both surface and head form. The carets are not part of the result, so whoever
    // puts the token into a field has to add them.
    EXPECT_EQ(PhraseMarks::token(QStringLiteral("look forward to")), QStringLiteral("look forward to$look forward to$$$$$"));
    // "[]" is accepted above with an empty phrase, so this form can occur: the "$" signs remain
    // with nothing between them.
    EXPECT_EQ(PhraseMarks::token(QString()), QStringLiteral("$$$$$$"));
    // The typed "#" would end the tokens field, so it becomes full-width in both places.
    EXPECT_EQ(PhraseMarks::token(QStringLiteral("a#b")), QStringLiteral("a＃b$a＃b$$$$$"));
}

TEST(RecordRebuild, NewTextsBeforeEverythingFromTheSecondHash)
{
    // The token carries a "◆" and the record has a note, study fields and the key mark, so the
    // results show what is replaced and what survives.
    const QString old = QStringLiteral("^Old$old$◆$$$$^#旧的#12.5#14.2#a note#80###3#1#####@#");
    const QString field = QStringLiteral("^New$new$$$$$^");
    // Only the first two fields are exchanged. The text from the second "#" on, with the times,
    // the note, the study fields and the "@#", is copied as it stands; the "◆" goes because it
    // belonged to the old token.
    EXPECT_EQ(RecordRebuild::withTexts(old, field, QStringLiteral("新的")),
              QStringLiteral("^New$new$$$$$^#新的#12.5#14.2#a note#80###3#1#####@#"));
    // an empty Chinese leaves two "#" together; typed separators and line breaks cannot split it
    EXPECT_EQ(RecordRebuild::withTexts(old, QStringLiteral("^"), QString()), QStringLiteral("^##12.5#14.2#a note#80###3#1#####@#"));
    // Here the line break in the Chinese becomes a blank, unlike in the add-sentence clean-up,
    // where it disappears.
    EXPECT_EQ(RecordRebuild::withTexts(old, field, QStringLiteral("一*二\r\n三#")).value().section(u'#', 1, 1),
              QStringLiteral("一＊二 三＃"));
    // the add-phrase dialog keeps the stored Chinese as it is
    EXPECT_EQ(RecordRebuild::withEnglish(old, field), QStringLiteral("^New$new$$$$$^#旧的#12.5#14.2#a note#80###3#1#####@#"));
    // Returns the part that withTexts replaces, without the "#" that ends it.
    EXPECT_EQ(RecordRebuild::texts(old), QStringLiteral("^Old$old$◆$$$$^#旧的"));
    // A record needs two "#" for the kept part to be found. With none or one both functions
    // refuse, so a damaged record is not overwritten with a shortened one.
    for (const QString &broken : {QString(), QStringLiteral("no hash"), QStringLiteral("one#hash")}) {
        EXPECT_FALSE(RecordRebuild::withTexts(broken, field, QStringLiteral("x")));
        EXPECT_FALSE(RecordRebuild::withEnglish(broken, field));
    }
}
