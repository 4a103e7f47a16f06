// SentenceEncoder: typed English into word tokens with head forms and merged phrases.
#include "selfbuilt/sentence_encoder.h"

#include "data/sentence_record.h"
#include "data/separator_text.h"
#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

#include <vector>

namespace SentenceEncoder {

namespace {

// Only the ASCII letters make words: a Kelvin sign or a dotted capital I is punctuation
// here, as are digits, apostrophes, hyphens and every full-width or Chinese character.
bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

struct Run
{
    QString text;
    bool word = false;
    QString head;
};

// Maximal stretches of letters and of non-letters, in order; an empty text gives one empty
// run that is no word.
std::vector<Run> cut(const QString &english)
{
    std::vector<Run> runs;
    const qsizetype n = english.size();
    qsizetype start = 0;
    do {
        qsizetype p = start;
        const bool letters = p >= n || isLetter(english.at(p));
        ++p;
        while (p < n && isLetter(english.at(p)) == letters)
            ++p;
        Run run;
        run.text = english.mid(start, p - start);
        run.word = !run.text.isEmpty() && isLetter(run.text.at(0));
        runs.push_back(std::move(run));
        start = p;
    } while (start < n);
    return runs;
}

bool listed(const WordDictionaryText &source, const QString &phrase)
{
    return source.find(phrase) != 0;
}

void absorb(Run &run)
{
    run.text.clear();
    run.head.clear();
    run.word = false;
}

// Windows of `width` runs on the surface forms, leftmost first; a window sees the runs that
// an earlier merge absorbed as empty.
void mergeSurface(std::vector<Run> &runs, std::size_t width, const WordDictionaryText &source)
{
    for (std::size_t i = 0; i + width <= runs.size(); ++i) {
        QString candidate;
        for (std::size_t k = 0; k < width; ++k)
            candidate += runs[i + k].text;
        if (!listed(source, candidate))
            continue;
        runs[i].text = candidate;
        for (std::size_t k = 1; k < width; ++k)
            absorb(runs[i + k]);
    }
}

// Two-word phrases whose words are inflected in the sentence: found on the head forms.
void mergeHeads(std::vector<Run> &runs, const WordDictionaryText &source)
{
    for (std::size_t i = 0; i + 3 <= runs.size(); ++i) {
        const QString candidate = runs[i].head + runs[i + 1].head + runs[i + 2].head;
        if (!listed(source, candidate))
            continue;
        runs[i].head = candidate;
        runs[i].text += runs[i + 1].text + runs[i + 2].text;
        absorb(runs[i + 1]);
        absorb(runs[i + 2]);
    }
}

// The ending of a contraction ("s" of let's, "m" of I'm, "ll" of we'll) is the word right
// after an apostrophe between two words. The dictionary may hold it as a capital letter or
// an abbreviation ("S", "M", "LL"); an ending typed in lower case then keeps its spelling,
// which is the one the lesson loader's joining rules look for.
QString headForm(const std::vector<Run> &runs, std::size_t i, const WordDictionaryText &dictionary)
{
    const QString &text = runs[i].text;
    const QString head = FindHeadForm(text, dictionary);
    const bool ending = i >= 2 && runs[i - 1].text == u"'" && runs[i - 2].word;
    if (ending && head != text && head.toLower() == text)
        return text;
    return head;
}

} // namespace

Texts cleanUp(Texts typed)
{
    QString &english = typed.english;
    english.remove(QStringLiteral("\r\n"));
    english.replace(QStringLiteral("^？"), QStringLiteral("?"));
    english.replace(u'。', u'.');
    english.replace(u'￥', u'＄');
    english.replace(u'$', u'＄');
    english = SeparatorText::forRecord(english);

    QString &chinese = typed.chinese;
    chinese.remove(QStringLiteral("\r\n"));
    chinese = SeparatorText::forRecord(chinese);
    if (chinese.isEmpty())
        chinese = QStringLiteral("暂无中文");
    return typed;
}

QString FindHeadForm(const QString &word, const WordDictionaryText &dictionary)
{
    return Lemmatiser::headwordOf(dictionary, word);
}

QString englishField(const QString &english, Variant variant, const WordDictionaryText &dictionary,
                     const WordDictionaryText &phrases)
{
    const WordDictionaryText &source =
        variant == Variant::AddPhrase || variant == Variant::SentenceSplit ? dictionary : phrases;

    std::vector<Run> runs = cut(SeparatorText::forRecord(english));
    mergeSurface(runs, 3, source);
    mergeSurface(runs, 5, source);
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].head = runs[i].word ? headForm(runs, i, dictionary) : runs[i].text;
    mergeHeads(runs, source);

    QString field;
    for (const Run &run : runs) {
        if (run.word)
            field += u'^' + run.text + u'$' + run.head + QStringLiteral("$$$$$^");
        else
            field += run.text;
    }
    if (!field.startsWith(u'^'))
        field.prepend(u'^');
    if (!field.endsWith(u'^'))
        field.append(u'^');
    return field;
}

std::optional<QString> record(const Texts &typed, const WordDictionaryText &dictionary,
                              const WordDictionaryText &phrases)
{
    if (typed.english.isEmpty())
        return std::nullopt;
    const Texts clean = cleanUp(typed);
    return SentenceRecord::create(englishField(clean.english, Variant::AddSentence, dictionary, phrases),
                                  clean.chinese);
}

} // namespace SentenceEncoder
