// Fuzz target: the word dictionary lib.dll and the phrase list wg.dll, one reader over one
// format: the headword index against the look-up rule itself (the first "$" + word + "["
// in the text, letters compared without regard to case), the entry cut into its parts,
// the entry edits of the word card keeping the index right, and the sentence encoder and
// the lemmatiser looking words and phrases up in it.
#include "fuzz_support.h"

#include "platform/text_codec.h"
#include "selfbuilt/sentence_encoder.h"
#include "tools/gathering.h"
#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

#include <QStringList>

namespace {

// The look-up rule by a walk over the text: position (from 1) of the "$" that opens the
// first headword equal to `word` in its case-folded letters, 0 for none.
qsizetype lookUp(const QString &text, const QString &word)
{
    const QString folded = word.toCaseFolded();
    const QChar *data = text.constData();
    const qsizetype n = text.size();
    qsizetype dollar = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == u'$') {
            dollar = i;
        } else if (data[i] == u'[' && dollar >= 0) {
            const QStringView headword = QStringView(text).mid(dollar + 1, i - dollar - 1);
            // Folding keeps the number of units of a text, so only a headword of the
            // word's length is folded.
            if (headword.size() == folded.size() && headword.toString().toCaseFolded() == folded)
                return dollar + 1;
            dollar = -1;
        }
    }
    return 0;
}

// A word a lesson or the word card can ask for: no "$" or "[".
QString askable(QString word)
{
    word.remove(u'$');
    word.remove(u'[');
    return word;
}

// Up to `count` headwords of the text, in order.
QStringList headwords(const QString &text, int count)
{
    QStringList words;
    qsizetype dollar = text.indexOf(u'$');
    while (dollar >= 0 && words.size() < count) {
        const qsizetype open = text.indexOf(u'[', dollar + 1);
        const qsizetype next = text.indexOf(u'$', dollar + 1);
        if (open >= 0 && (next < 0 || open < next))
            words.append(text.mid(dollar + 1, open - dollar - 1));
        dollar = next;
    }
    return words;
}

void checkLookUps(const WordDictionaryText &dictionary, const QStringList &words)
{
    for (const QString &word : words) {
        const qsizetype at = dictionary.find(word);
        FUZZ_CHECK(at == lookUp(dictionary.text(), word));
        if (at == 0)
            continue;
        const qsizetype end = dictionary.closingAfter(at);
        FUZZ_CHECK(end == 0 || end > at);
        const WordDictionaryText::Parts parts = WordDictionaryText::split(dictionary.mid(at, end));
        FUZZ_CHECK(parts.headword.toCaseFolded() == word.toCaseFolded());
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fuzz::Split input = Fuzz::splitFirstLine(Fuzz::bytes(data, size));
    const QString line = QString::fromUtf8(input.head).left(80);
    const QString text = TextCodec::decodeFileText(input.rest);
    WordDictionaryText dictionary(text);

    QStringList words = headwords(text, 8);
    for (const QString &piece : line.split(u' ', Qt::SkipEmptyParts))
        words.append(askable(piece));
    words.append(askable(line));
    checkLookUps(dictionary, words);

    // The sentence encoders over the line, with the text as dictionary and phrase list.
    for (const auto variant : {SentenceEncoder::Variant::AddSentence, SentenceEncoder::Variant::SentenceEdit,
                               SentenceEncoder::Variant::AddPhrase, SentenceEncoder::Variant::SentenceSplit}) {
        const QString field = SentenceEncoder::englishField(line, variant, dictionary, dictionary);
        FUZZ_CHECK(!field.contains(u'#') && !field.contains(u'*'));
    }
    if (const std::optional<QString> record = SentenceEncoder::record({line, line}, dictionary, dictionary))
        FUZZ_CHECK(!record->contains(u'*'));
    for (const QString &word : words.mid(0, 6)) {
        (void)Lemmatiser::headwordOf(dictionary, word);
        (void)SentenceEncoder::FindHeadForm(word, dictionary);
        (void)Gathering::lookUp(dictionary, word);
    }

    // The word card's edits: the index follows each change (the edited word and a few
    // others looked up after each).
    const QString added = words.isEmpty() || words.constFirst().isEmpty() ? QStringLiteral("fuzz") : words.constFirst();
    words = words.mid(0, 4) + words.mid(words.size() - 2);
    FUZZ_CHECK(dictionary.appendEntry(added, QStringLiteral("fʌz"), QStringLiteral("n. 绒毛")));
    checkLookUps(dictionary, words);
    const qsizetype at = dictionary.find(added);
    FUZZ_CHECK(at > 0);
    const qsizetype end = dictionary.closingAfter(at);
    FUZZ_CHECK(end > at);
    const QString entry = dictionary.mid(at, end).mid(1);
    dictionary.replace(at + 1, entry.size(), added + QStringLiteral("[]改过"));
    checkLookUps(dictionary, words);
    FUZZ_CHECK(dictionary.replaceEntries(added + QStringLiteral("[]改过"), entry) >= 1);
    checkLookUps(dictionary, words);
    return 0;
}
