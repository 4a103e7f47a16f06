// A long dictionary loaded from its file answers from its decoded text while its blocks are
// packed behind on the helper thread: every look-up as the whole text answers it, every
// change made meanwhile kept once the packing is over, and a load of another file in place
// of one still at work.
#include "words/word_dictionary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The look-up rule without an index: the first "$" + word + "[" in the whole text.
qsizetype scanFind(const QString &text, const QString &word)
{
    const qsizetype at = text.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;
}

// A dictionary of megabytes, long enough that its packing runs well after its first
// look-up: entries "<tag><n>x", every hundredth headword again further on in capitals and
// the first ones again at the end (the first-match rule, also across the parts the index
// is made in), characters outside the BMP now and then.
QString longText(const QString &tag)
{
    QString text = QStringLiteral("$");
    text.reserve(4'200'000);
    for (int i = 0; text.size() < 4'000'000; ++i) {
        text += tag + QString::number(i) + QStringLiteral("x[ˈwɜːd]n. 词") + QString::number(i) + u'；';
        if (i % 97 == 0)
            text += QStringLiteral("\U00010400");
        text += u'$';
        if (i % 100 == 50)
            text += (tag + QString::number(i - 50) + u'x').toUpper() + QStringLiteral("[]后来的同词$");
    }
    // The first headwords once more at the end, far from their first entries.
    for (int i = 0; i < 3; ++i)
        text += (tag + QString::number(i) + u'x').toUpper() + QStringLiteral("[]末尾的同词$");
    return text;
}

bool writeUtf8(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray("\xEF\xBB\xBF") + text.toUtf8()) > 0;
}

// Loads `path` until its first look-up comes while the packing still runs (a busy machine
// may once let the packing win).
bool loadedWhilePacking(WordDictionaryText &d, const QString &path)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        d.loadInBackground(path);
        d.find(QStringLiteral("first"));
        if (!d.isPacked())
            return true;
    }
    return false;
}

bool packedWithin(const WordDictionaryText &d, int ms)
{
    QElapsedTimer waiting;
    waiting.start();
    while (!d.isPacked() && waiting.elapsed() < ms)
        QThread::msleep(5);
    return d.isPacked();
}

constexpr int PackingMs = 120'000;

// The look-ups of `words` and the entries they find, as the whole text `model` gives them.
void expectAnswersOf(const WordDictionaryText &d, const QString &model, const QStringList &words)
{
    for (const QString &w : words) {
        SCOPED_TRACE(w.toStdString());
        const qsizetype pos = d.find(w);
        ASSERT_EQ(pos, scanFind(model, w));
        if (pos == 0)
            continue;
        const qsizetype end = d.closingAfter(pos);
        EXPECT_EQ(end, model.indexOf(u'$', pos) + 1);
        EXPECT_EQ(d.mid(pos, end), model.mid(pos - 1, end - pos));
    }
}

} // namespace

TEST(DictionaryPacking, LooksUpAsTheWholeTextWhileAndAfterThePackingRuns)
{
    const QString model = longText(QStringLiteral("w"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lib.dll"));
    ASSERT_TRUE(writeUtf8(path, model));
    WordDictionaryText d;
    ASSERT_TRUE(loadedWhilePacking(d, path));

    const QStringList words = {
        QStringLiteral("w0x"),    QStringLiteral("W1X"),   QStringLiteral("w150x"), QStringLiteral("w9700x"),
        QStringLiteral("w99999x"), QStringLiteral("w77x"), QStringLiteral("wx"),    QStringLiteral("w3x[ˈwɜːd]n. 词3；$w4x"),
    };
    expectAnswersOf(d, model, words);
    EXPECT_EQ(d.size(), model.size());
    ASSERT_TRUE(packedWithin(d, PackingMs));
    expectAnswersOf(d, model, words);
    EXPECT_EQ(d.text(), model);
}

// Each change is made right after the first look-up, while the packing runs: the text
// answers with the change at once, and still once the text is packed (the packing of the
// text as it was never comes back over it).
TEST(DictionaryPacking, ChangesMadeWhileThePackingRunsAreKept)
{
    const QString loaded = longText(QStringLiteral("w"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lib.dll"));
    ASSERT_TRUE(writeUtf8(path, loaded));
    struct Change
    {
        const char *what;
        std::function<void(WordDictionaryText &, QString &)> make;
        QStringList words; // looked up afterwards
    };
    const Change changes[] = {
        {"an entry appended",
         [](WordDictionaryText &d, QString &model) {
             ASSERT_TRUE(d.appendEntry(QStringLiteral("newword"), QStringLiteral("njuː"), QStringLiteral("新词")));
             model += QStringLiteral("newword[njuː]新词$");
         },
         {QStringLiteral("NewWord"), QStringLiteral("w5x")}},
        {"a headword changed in place near the start",
         [](WordDictionaryText &d, QString &model) {
             const qsizetype at = scanFind(model, QStringLiteral("w2x"));
             d.replace(at + 1, 3, QStringLiteral("改过"));
             model.replace(at, 3, QStringLiteral("改过"));
         },
         {QStringLiteral("w2x"), QStringLiteral("改过"), QStringLiteral("w3x"), QStringLiteral("w99999x")}},
        {"an entry changed whole",
         [](WordDictionaryText &d, QString &model) {
             const qsizetype open = scanFind(model, QStringLiteral("w4000x"));
             const QString old = model.mid(open, model.indexOf(u'$', open) - open);
             ASSERT_EQ(d.replaceEntries(old, QStringLiteral("changed[]改")), 1);
             model.replace(open, old.size(), QStringLiteral("changed[]改"));
         },
         {QStringLiteral("w4000x"), QStringLiteral("CHANGED"), QStringLiteral("w4001x")}},
        {"another text set",
         [](WordDictionaryText &d, QString &model) {
             model = longText(QStringLiteral("v"));
             d.setText(model);
         },
         {QStringLiteral("w1x"), QStringLiteral("v1x"), QStringLiteral("V50X")}},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        WordDictionaryText d;
        ASSERT_TRUE(loadedWhilePacking(d, path));
        QString model = loaded;
        change.make(d, model);
        expectAnswersOf(d, model, change.words);
        EXPECT_EQ(d.text(), model);
        ASSERT_TRUE(packedWithin(d, PackingMs));
        expectAnswersOf(d, model, change.words);
        EXPECT_EQ(d.text(), model);
    }
}

// A load of another file, made while the first is decoded or packed, gives the second
// file's text, and the first one's work never lands over it. A dictionary ends with its
// packing still at work.
TEST(DictionaryPacking, ALoadOfAnotherFileReplacesOneAtWork)
{
    const QString first = longText(QStringLiteral("a"));
    const QString second = longText(QStringLiteral("b"));
    QTemporaryDir folder;
    const QString firstPath = folder.filePath(QStringLiteral("first.dll"));
    const QString secondPath = folder.filePath(QStringLiteral("second.dll"));
    ASSERT_TRUE(writeUtf8(firstPath, first));
    ASSERT_TRUE(writeUtf8(secondPath, second));
    const QStringList words = {QStringLiteral("a7x"), QStringLiteral("b7x"), QStringLiteral("B150X")};

    // The first load still decoding, and already packing.
    const std::function<bool(WordDictionaryText &)> firstAtWork[] = {
        [&](WordDictionaryText &d) {
            d.loadInBackground(firstPath);
            return true;
        },
        [&](WordDictionaryText &d) { return loadedWhilePacking(d, firstPath); },
    };
    for (const auto &start : firstAtWork) {
        WordDictionaryText d;
        ASSERT_TRUE(start(d));
        d.loadInBackground(secondPath);
        expectAnswersOf(d, second, words);
        ASSERT_TRUE(packedWithin(d, PackingMs));
        EXPECT_EQ(d.text(), second);
    }

    WordDictionaryText ended;
    ASSERT_TRUE(loadedWhilePacking(ended, firstPath));
}
