// The dictionary's look-up rule, its append rule and the lemmatiser, on small tables.
#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The look-up rule without an index: the first "$" + word + "[" in the whole text.
qsizetype scanFind(const QString &text, const QString &word)
{
    const qsizetype at = text.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;
}

QString headwordAt(const WordDictionaryText &d, qsizetype pos)
{
    return WordDictionaryText::split(d.mid(pos, d.closingAfter(pos))).headword;
}

// A dictionary file in UTF-8 with its byte-order mark.
bool writeUtf8(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray("\xEF\xBB\xBF") + text.toUtf8()) > 0;
}

} // namespace

TEST(WordLookup, FindsTheFirstEntryOfAWordWhateverItsCase)
{
    const WordDictionaryText d(QStringLiteral("$Apple[ˈæpəl]n. 苹果$apple pie[]苹果派$Tea[tiː]茶$tea[ti]茶叶$"));
    struct Case
    {
        const char *word;
        const char *headword; // "" = a miss
    };
    const Case cases[] = {
        {"apple", "Apple"}, {"APPLE", "Apple"}, {"apple pie", "apple pie"}, {"Apple Pie", "apple pie"},
        {"tea", "Tea"},     {"pie", ""},        {"appl", ""},               {"apple pi", ""},
    };
    for (const Case &c : cases) {
        const qsizetype pos = d.find(QString::fromUtf8(c.word));
        SCOPED_TRACE(c.word);
        if (*c.headword == 0) {
            EXPECT_EQ(pos, 0);
        } else {
            ASSERT_GT(pos, 0);
            EXPECT_EQ(headwordAt(d, pos), QString::fromUtf8(c.headword));
        }
    }
    // The entry as the card takes it: opening "$" in, closing "$" out.
    const qsizetype pos = d.find(QStringLiteral("tea"));
    EXPECT_EQ(d.mid(pos, d.closingAfter(pos)), QStringLiteral("$Tea[tiː]茶"));
}

// The index must answer exactly as a search of the whole text would, also on texts that
// are not well formed: a "$" inside a meaning, a "[" inside a phonetic, a missing "]",
// a text without its opening "$", a line break at the end.
TEST(WordLookup, IndexAnswersAsASearchOfTheWholeText)
{
    const QString texts[] = {
        QStringLiteral("$go[ɡoʊ]去$went[went]去了$"),
        QStringLiteral("apple[]苹果$pear[]梨$"),
        QStringLiteral("$a$b[x]y$b[z]w$"),
        QStringLiteral("$one[w[ʌ]n]一$two]二$three[θriː三$four[fɔː]四$"),
        QStringLiteral("$run[rʌn]跑$\r\n$Run[]奔跑$"),
        QStringLiteral("$x[]$[]空$y[]Y$"),
        QString(),
    };
    const QString words[] = {
        QStringLiteral("go"), QStringLiteral("went"), QStringLiteral("apple"), QStringLiteral("pear"),
        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("one"), QStringLiteral("two"),
        QStringLiteral("three"), QStringLiteral("four"), QStringLiteral("run"), QStringLiteral("RUN"),
        QStringLiteral("x"), QString(), QStringLiteral("y"), QStringLiteral("a$b"), QStringLiteral("w[ʌ"),
        QStringLiteral("\r\n$Run"),
    };
    for (const QString &text : texts) {
        const WordDictionaryText d(text);
        for (const QString &w : words)
            EXPECT_EQ(d.find(w), scanFind(text, w)) << text.toStdString() << " / " << w.toStdString();
    }
}

// Headwords outside ASCII fold as QString::toCaseFolded folds them, also where a folded
// letter is an ASCII one (the Kelvin sign K folds to k) or a letter lies outside the BMP.
TEST(WordLookup, LettersOutsideAsciiFoldAsTheTextSearchFoldsThem)
{
    const QString text = QStringLiteral("$Éclair[]闪电泡芙$éCLAIR[]又$\u212Aelvin[]开$kelvin[]开尔文$"
                                        "\U00010400x[]德$\U00010428X[]德2$straße[]街$STRASSE[]街道$");
    const WordDictionaryText d(text);
    const QString words[] = {
        QStringLiteral("éclair"), QStringLiteral("ÉCLAIR"), QStringLiteral("kelvin"), QStringLiteral("KELVIN"),
        QStringLiteral("\u212Aelvin"), QStringLiteral("\U00010428x"), QStringLiteral("\U00010400X"),
        QStringLiteral("straße"), QStringLiteral("strasse"), QStringLiteral("STRAẞE"),
    };
    for (const QString &w : words)
        EXPECT_EQ(d.find(w), scanFind(text, w)) << w.toStdString();
}

// The file handed over is read, decoded and indexed on a helper thread; whatever is asked
// first (the text, a look-up, a change) gets the finished dictionary.
TEST(WordLookup, ADictionaryLoadedInTheBackgroundAnswersAsOneSetFromItsText)
{
    const QString text = QStringLiteral("$ship[ʃɪp]n. 船；舰$Sea[siː]n. 海$sea[]又$");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lib.dll"));
    ASSERT_TRUE(writeUtf8(path, text));
    const WordDictionaryText set(text);

    WordDictionaryText byText;
    byText.loadInBackground(path);
    EXPECT_EQ(byText.text(), text);
    WordDictionaryText byFind;
    byFind.loadInBackground(path);
    EXPECT_EQ(byFind.find(QStringLiteral("SEA")), set.find(QStringLiteral("sea")));
    EXPECT_EQ(byFind.find(QStringLiteral("ship")), 1);
    WordDictionaryText byAppend;
    byAppend.loadInBackground(path);
    EXPECT_TRUE(byAppend.appendEntry(QStringLiteral("boat"), QString(), QStringLiteral("小船")));
    EXPECT_EQ(byAppend.text(), text + QStringLiteral("boat[]小船$"));
    EXPECT_EQ(byAppend.find(QStringLiteral("Boat")), text.size());
    // A text set while the load runs wins over it; a second load replaces the first.
    WordDictionaryText replaced;
    replaced.loadInBackground(path);
    replaced.setText(QStringLiteral("$go[]去$"));
    EXPECT_EQ(replaced.find(QStringLiteral("ship")), 0);
    replaced.loadInBackground(folder.filePath(QStringLiteral("missing.dll")));
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_EQ(replaced.find(QStringLiteral("go")), 0);
}

TEST(WordLookup, AppendOpensTheEntryAndIsFoundAfterwards)
{
    struct Case
    {
        QString before;
        QString after;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("$apple[]暂无解释$")},
        {QStringLiteral("$go[]去$"), QStringLiteral("$go[]去$apple[]暂无解释$")},
        {QStringLiteral("$go[]去$\r\n"), QStringLiteral("$go[]去$\r\n$apple[]暂无解释$")},
        {QStringLiteral("$go[]去"), QStringLiteral("$go[]去$apple[]暂无解释$")},
    };
    for (const Case &c : cases) {
        WordDictionaryText d(c.before);
        d.find(QStringLiteral("go")); // the index exists before the append
        EXPECT_TRUE(d.appendEntry(QStringLiteral("apple"), QString(), QStringLiteral("暂无解释")));
        EXPECT_EQ(d.text(), c.after);
        const qsizetype pos = d.find(QStringLiteral("Apple"));
        EXPECT_EQ(pos, scanFind(d.text(), QStringLiteral("apple")));
        EXPECT_EQ(headwordAt(d, pos), QStringLiteral("apple"));
    }
    // An empty word is never added; a word held already keeps its first entry.
    WordDictionaryText d(QStringLiteral("$go[]去$"));
    EXPECT_FALSE(d.appendEntry(QString(), QString(), QStringLiteral("暂无解释")));
    EXPECT_EQ(d.text(), QStringLiteral("$go[]去$"));
    d.appendEntry(QStringLiteral("Go"), QString(), QStringLiteral("暂无解释"));
    EXPECT_EQ(d.find(QStringLiteral("go")), 1);
}

TEST(WordLookup, AnEntryChangedInPlaceIsFoundUnderItsNewHeadword)
{
    WordDictionaryText d(QStringLiteral("$colour[]颜色$color[]颜色$"));
    ASSERT_EQ(d.find(QStringLiteral("color")), 12);
    d.replace(2, 6, QStringLiteral("hue")); // "$hue[]颜色$color[]颜色$"
    EXPECT_EQ(d.find(QStringLiteral("colour")), 0);
    EXPECT_EQ(d.find(QStringLiteral("hue")), 1);
    EXPECT_EQ(d.find(QStringLiteral("color")), scanFind(d.text(), QStringLiteral("color")));
}

// A dictionary of many kilobytes is held in packed blocks: every read, look-up and change
// across their edges answers as the same operation on the whole text would. Characters
// outside the BMP stand on block edges (their two halves in two blocks).
TEST(WordLookup, ALongDictionaryAnswersAsItsWholeText)
{
    QString text = QStringLiteral("$");
    QStringList headwords;
    for (int i = 0; text.size() < 5 * 2048 + 700; ++i) {
        const QString word = QStringLiteral("w%1x").arg(i);
        headwords << word;
        text += word + QStringLiteral("[ˈwɜːd]n. 词%1；").arg(i);
        if (i % 97 == 0)
            text += QStringLiteral("\U00010400");
        text += u'$';
    }
    for (qsizetype edge = 2047; edge < text.size(); edge += 2048) {
        if (!text.at(edge).isHighSurrogate())
            text.insert(edge, QStringLiteral("\U0001F600"));
    }
    WordDictionaryText d(text);
    EXPECT_EQ(d.size(), text.size());
    EXPECT_EQ(d.text(), text);
    for (qsizetype i = 0; i < headwords.size(); i += 7) {
        const QString &w = headwords.at(i);
        const qsizetype pos = d.find(w.toUpper());
        ASSERT_EQ(pos, scanFind(text, w)) << w.toStdString();
        if (pos == 0)
            continue; // a headword an edge character went into
        const qsizetype end = d.closingAfter(pos);
        EXPECT_EQ(end, text.indexOf(u'$', pos) + 1);
        EXPECT_EQ(d.mid(pos, end), text.mid(pos - 1, end - pos));
        EXPECT_EQ(headwordAt(d, pos), w);
    }
    for (const qsizetype from : {qsizetype(1), qsizetype(2040), qsizetype(2049), qsizetype(4000), text.size() - 3}) {
        EXPECT_EQ(d.mid(from, from + 3000), text.mid(from - 1, 3000)) << from;
        EXPECT_EQ(d.mid(from, 0), text.mid(from - 1)) << from;
    }
    const QString across = QStringLiteral("w1x[ˈwɜːd]n. 词1；$w2x");
    EXPECT_GT(d.find(across), 0);
    EXPECT_EQ(d.find(across), scanFind(text, across));

    // Appended entries fill the open end into new blocks and are found at once.
    QString model = text;
    for (int i = 0; i < 300; ++i) {
        const QString word = QStringLiteral("added%1").arg(i);
        ASSERT_TRUE(d.appendEntry(word, QStringLiteral("ˈæd"), QStringLiteral("加上的词")));
        const qsizetype dollar = model.size() - 1;
        model += word + QStringLiteral("[ˈæd]加上的词$");
        ASSERT_EQ(d.find(word), dollar + 1) << i;
    }
    EXPECT_EQ(d.text(), model);
    EXPECT_EQ(d.find(headwords.at(5)), scanFind(model, headwords.at(5)));

    // A change in place in the second block keeps what stands before it and moves what
    // follows; an entry changed whole is replaced wherever it stands.
    const qsizetype at = model.indexOf(u'$', 2100) + 2;
    d.replace(at, 3, QStringLiteral("中间"));
    model.replace(at - 1, 3, QStringLiteral("中间"));
    EXPECT_EQ(d.text(), model);
    const QString last = headwords.last();
    EXPECT_EQ(d.find(last), scanFind(model, last));
    const qsizetype open = scanFind(model, QStringLiteral("added150"));
    const QString entry = model.mid(open, model.indexOf(u'$', open) - open);
    EXPECT_EQ(d.replaceEntries(entry, QStringLiteral("changed[]改过")), 1);
    model.replace(open, entry.size(), QStringLiteral("changed[]改过"));
    EXPECT_EQ(d.text(), model);
    EXPECT_EQ(d.find(QStringLiteral("added150")), 0);
    EXPECT_EQ(d.find(QStringLiteral("CHANGED")), open);

    // Loaded from its file in the background, the same text answers the same.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lib.dll"));
    ASSERT_TRUE(writeUtf8(path, model));
    WordDictionaryText loaded;
    loaded.loadInBackground(path);
    EXPECT_EQ(loaded.find(QStringLiteral("added299")), scanFind(model, QStringLiteral("added299")));
    EXPECT_EQ(loaded.size(), model.size());
    EXPECT_EQ(loaded.text(), model);
}

// Entries read lately are kept decoded: look-ups repeated and interleaved over many more
// entries than are kept, reads from inside an entry, and every kind of change all answer as
// the whole text does, the kept entries never outliving a change.
TEST(WordLookup, EntriesKeptDecodedAnswerAsTheText)
{
    QString model = QStringLiteral("$");
    QStringList headwords;
    const int count = int(3 * WordDictionaryText::CachedEntries);
    for (int i = 0; i < count; ++i) {
        const QString word = QStringLiteral("k%1q").arg(i);
        headwords << word;
        // Some entries too long to keep decoded, read from the packed text every time.
        const QString meaning = i % 53 == 0 ? QString(WordDictionaryText::CachedEntryUnits, u'长') : QStringLiteral("义%1").arg(i);
        model += word + QStringLiteral("[kju:]") + meaning + u'$';
    }
    model += QStringLiteral("open[]未完"); // the last entry has no closing "$"
    WordDictionaryText d(model);

    const auto expectAsText = [&](const QString &word) {
        SCOPED_TRACE(word.toStdString());
        const qsizetype pos = d.find(word.toUpper());
        ASSERT_EQ(pos, scanFind(model, word));
        ASSERT_GT(pos, 0);
        const qsizetype end = d.closingAfter(pos);
        EXPECT_EQ(end, model.indexOf(u'$', pos) + 1);
        EXPECT_EQ(d.mid(pos, end), end > 0 ? model.mid(pos - 1, end - pos) : model.mid(pos - 1));
        EXPECT_EQ(d.mid(pos, 0), model.mid(pos - 1));
        // From inside the entry, to the same closing "$".
        const qsizetype inside = pos + 2;
        EXPECT_EQ(d.closingAfter(inside), model.indexOf(u'$', inside) + 1);
        if (end > inside)
            EXPECT_EQ(d.mid(inside, end), model.mid(inside - 1, end - inside));
    };
    const auto expectAll = [&](int stride) {
        for (int i = 0, k = 0; i < count; ++i, k = (k + stride) % count) {
            expectAsText(headwords.at(k));
            // A few words come back between the far ones, as a lesson's words do.
            expectAsText(headwords.at(k % 5));
        }
        expectAsText(QStringLiteral("open"));
    };
    expectAll(1);
    expectAll(1); // all read before: the newest kept, the oldest evicted and read again
    expectAll(701);

    // A change in place early in the text moves every entry after it.
    const qsizetype early = scanFind(model, headwords.at(2));
    d.replace(early + 1, 2, QStringLiteral("新词头"));
    model.replace(early, 2, QStringLiteral("新词头"));
    headwords[2] = QStringLiteral("新词头") + headwords.at(2).mid(2);
    expectAll(701);

    // An entry appended closes the open last one.
    ASSERT_TRUE(d.appendEntry(QStringLiteral("later"), QStringLiteral("ˈleɪ"), QStringLiteral("后来")));
    model += QStringLiteral("$later[ˈleɪ]后来$");
    expectAsText(QStringLiteral("open"));
    expectAsText(QStringLiteral("later"));
    expectAll(3);

    // An entry changed whole, at the same place with another length.
    const qsizetype whole = scanFind(model, headwords.at(7));
    const QString old = model.mid(whole, model.indexOf(u'$', whole) - whole);
    EXPECT_EQ(d.replaceEntries(old, headwords.at(7) + QStringLiteral("[]改")), 1);
    model.replace(whole, old.size(), headwords.at(7) + QStringLiteral("[]改"));
    expectAll(3);

    // A new text with the same positions and other letters.
    model.replace(QStringLiteral("义"), QStringLiteral("意"));
    d.setText(model);
    expectAll(701);
    EXPECT_EQ(d.text(), model);
}

TEST(WordLookup, EntryParts)
{
    struct Case
    {
        QString entry;
        QString headword, phonetic, meaning;
        bool hasPhonetic;
    };
    const Case cases[] = {
        {QStringLiteral("$apple[ˈæpəl]n. 苹果"), QStringLiteral("apple"), QStringLiteral("ˈæpəl"), QStringLiteral("n. 苹果"), true},
        {QStringLiteral("$apple[]暂无解释"), QStringLiteral("apple"), QString(), QStringLiteral("暂无解释"), true},
        {QStringLiteral("$a[b]c]d"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c]d"), true},
        // no "]": the whole entry, its "$" included, is the meaning
        {QStringLiteral("$apple[ˈæpəl"), QStringLiteral("apple"), QString(), QStringLiteral("$apple[ˈæpəl"), false},
    };
    for (const Case &c : cases) {
        const WordDictionaryText::Parts p = WordDictionaryText::split(c.entry);
        EXPECT_EQ(p.headword, c.headword) << c.entry.toStdString();
        EXPECT_EQ(p.phonetic, c.phonetic) << c.entry.toStdString();
        EXPECT_EQ(p.meaning, c.meaning) << c.entry.toStdString();
        EXPECT_EQ(p.hasPhonetic, c.hasPhonetic) << c.entry.toStdString();
    }
}

namespace {

// run, big, happy, large, box, study, play, like, stop, hop and hope, and no inflected form.
WordDictionaryText lemmaDictionary()
{
    return WordDictionaryText(QStringLiteral(
        "$run[rʌn]跑$big[bɪɡ]大的$happy[ˈhæpi]快乐的$large[lɑːdʒ]大的$box[bɒks]盒子$study[ˈstʌdi]学习$"
        "play[pleɪ]玩$like[laɪk]喜欢$stop[stɒp]停止$hop[hɒp]跳$hope[həʊp]希望$"));
}

// The card's form as FindWinWord runs it: the first held candidate.
QString cardHeadword(const WordDictionaryText &d, const QString &word)
{
    for (const QString &candidate : Lemmatiser::candidates(word, Lemmatiser::Form::WordCard)) {
        if (const qsizetype pos = d.find(candidate))
            return headwordAt(d, pos);
    }
    return QString();
}

} // namespace

TEST(Lemmatiser, BothFormsOnATable)
{
    const WordDictionaryText d = lemmaDictionary();
    struct Case
    {
        const char *word;
        const char *card;   // "" = nothing found
        const char *others; // the word itself when nothing is found
    };
    const Case cases[] = {
        {"running", "run", "run"},     {"bigger", "big", "big"},       {"happier", "happy", "happy"},
        {"largest", "large", "large"}, {"happiest", "happy", "happy"}, {"biggest", "", "biggest"},
        {"boxes", "box", "box"},       {"studies", "study", "study"},  {"played", "play", "play"},
        {"liked", "like", "like"},     {"studied", "study", "study"},  {"stopped", "stop", "stop"},
        {"hoped", "hop", "hope"},      {"Running", "run", "run"},      {"RUNNING", "", "RUNNING"},
        {"fish", "", "fish"},          {"run", "", "run"},             {"Hope", "", "hope"},
    };
    for (const Case &c : cases) {
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(cardHeadword(d, word), QString::fromUtf8(c.card)) << c.word;
        EXPECT_EQ(Lemmatiser::headwordOf(d, word), QString::fromUtf8(c.others)) << c.word;
    }
}

TEST(Lemmatiser, CandidatesOfShortWords)
{
    using Lemmatiser::Form;
    // A cut longer than the word forms no candidate; a cut of the whole word forms "".
    EXPECT_EQ(Lemmatiser::candidates(QStringLiteral("ing"), Form::WordCard),
              (QStringList{QString(), QStringLiteral("e")}));
    EXPECT_EQ(Lemmatiser::candidates(QStringLiteral("ed"), Form::WordCard),
              (QStringList{QString(), QStringLiteral("e")}));
    EXPECT_EQ(Lemmatiser::candidates(QStringLiteral("ed"), Form::Others),
              (QStringList{QStringLiteral("e"), QString()}));
    EXPECT_EQ(Lemmatiser::candidates(QStringLiteral("s"), Form::Others), (QStringList{QString()}));
    EXPECT_TRUE(Lemmatiser::candidates(QStringLiteral("fish"), Form::WordCard).isEmpty());
    // The empty candidate is looked up like any other.
    const WordDictionaryText d(QStringLiteral("$[]空$"));
    EXPECT_EQ(Lemmatiser::headwordOf(d, QStringLiteral("s")), QString());
}
