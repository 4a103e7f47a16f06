// The word-sound and dictionary gathering of one sentence.
#include "tools/gathering.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "tools/record_tools.h"
#include "tools/tool_paths.h"
#include "words/phrase_split.h"

#include <QFileInfo>

namespace Gathering {

namespace {

// gather compares meanings with this text to decide on a report line, so lookUp must return
// exactly this value for a word it cannot find.
const QString NoMeaning = QStringLiteral("暂无解释");

// \Word\<c>\<word>.wav and F\voice\<c>\<word>.wav; \Dic\<c>\<word>.txt and D\Word\<c>\<word>.txt.
ProgramPath storeSound(const QString &word) { return ProgramPath(u"\\Word").add(word.left(1)).add(word, u".wav"); }
ProgramPath sourceSound(const QString &word)
{
    return ToolPaths::drive(u'F').fixed(u"voice").add(word.left(1)).add(word, u".wav");
}
ProgramPath storeEntry(const QString &word) { return ProgramPath(u"\\Dic").add(word.left(1)).add(word, u".txt"); }
ProgramPath sourceEntry(const QString &word)
{
    return ToolPaths::drive(u'D').fixed(u"Word").add(word.left(1)).add(word, u".txt");
}

// NoSource and Failed raise neither counter; for a word's own sound, gather deals with NoSource
// itself.
void count(Run &run, ToolPaths::Copy copy)
{
    if (copy == ToolPaths::Copy::Copied)
        ++run.copied;
    else if (copy == ToolPaths::Copy::Exists)
        ++run.existing;
}

void addToExtract(Run &run, Known &known, const QString &word, const QString &phonetic, const QString &meaning)
{
    // The set grows along with the text, so a word met twice in one run, or in a later run given
    // the same Known, yields one entry.
    if (word.isEmpty() || known.extract.contains(word))
        return;
    known.extract.insert(word);
    run.extractAdded += word + u'[' + phonetic + u']' + meaning + u'$';
}

} // namespace

// The match runs from the found position to the closing position after it, and split cuts that
// stretch into the card's three texts. A miss keeps the headword as asked for.
Card lookUp(const WordDictionaryText &dictionary, const QString &headword)
{
    const qsizetype pos = dictionary.find(headword);
    if (pos <= 0)
        return {false, headword, QString(), NoMeaning};
    const qsizetype end = dictionary.closingAfter(pos);
    const WordDictionaryText::Parts parts = WordDictionaryText::split(dictionary.mid(pos, end));
    return {true, parts.headword, parts.phonetic, parts.meaning};
}

QStringList sentenceHeadwords(const QString &record)
{
    QStringList out;
    const QString english = RecordFields::field(record, SentenceRecord::English);
    for (const QString &token : english.split(u'^', Qt::SkipEmptyParts)) {
        // The surface decides and the second part is taken: "Cats$cat$…" adds "cat". A token with
        // no "$" still adds an empty headword, which keeps its place in the list.
        if (RecordTools::startsWithLetter(token.section(u'$', 0, 0)))
            out.append(token.section(u'$', 1, 1));
    }
    return out;
}

Known known(const QString &extractText, const QString &reportText)
{
    Known k;
    // Reads back what addToExtract writes: "cat[x]y$" gives "cat". Skipping empty parts passes
    // over the "$" that opens a new extract file.
    for (const QString &entry : extractText.split(u'$', Qt::SkipEmptyParts))
        k.extract.insert(entry.section(u'[', 0, 0));
    for (const QString &line : reportText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // A line opening with "[" is a repeat such as "[◆出现过]cat[]…"; its text before the first
        // "[" is empty and would put an empty word in the set.
        if (!line.startsWith(u'['))
            k.report.insert(line.section(u'[', 0, 0));
    }
    return k;
}

// Works on disk at once through the copies and speak, but only collects the extract and report
// text for the caller to append. Known is changed as words are met, before that text is saved.
Run gather(const QStringList &headwords, const WordDictionaryText &dictionary, Known &known, const QString &where,
           const std::function<bool(const QString &)> &speak)
{
    Run run;
    for (const QString &headword : headwords) {
        const Card card = lookUp(dictionary, headword);
        const QString &word = card.word;
        // The word becomes a file name and its first character a folder name, so an unusable one
        // is dropped before any path is built; it gets no extract entry or report line either.
        if (!ProgramFolder::isSafeComponent(word)) {
            run.unnamed.append(word);
            continue;
        }
        if (card.found) {
            addToExtract(run, known, word, card.phonetic, card.meaning);
            // A phrase's parts as the word card splits them: their entries too, and their
            // sounds and entry texts copied over the ones the store has, so a phrase brings
            // its words' recordings up to date.
            if (const std::optional<PhraseSplit::Cut> cut = PhraseSplit::cut(word)) {
                for (const QString &part : {cut->a, cut->b, cut->c}) {
                    if (part.isEmpty())
                        continue;
                    const Card partCard = lookUp(dictionary, part);
                    // Filed under the part as cut, not the dictionary's spelling. A part without
                    // an entry is still added, as "<part>[]暂无解释$", but gets no report line.
                    addToExtract(run, known, part, partCard.found ? partCard.phonetic : QString(), partCard.meaning);
                    if (!ProgramFolder::isSafeComponent(part)) {
                        run.unnamed.append(part);
                        continue;
                    }
                    count(run, ToolPaths::copyOver(sourceSound(part), storeSound(part)));
                    count(run, ToolPaths::copyOver(sourceEntry(part), storeEntry(part)));
                }
            }
        }
        // The word's own sound: copied from the recordings, else spoken into the store.
        const ToolPaths::Copy sound = ToolPaths::copyIfMissing(sourceSound(word), storeSound(word));
        count(run, sound);
        // NoSource is returned before the store is looked at, so the store is checked here;
        // otherwise a sound spoken in an earlier run would be made again.
        if (sound == ToolPaths::Copy::NoSource) {
            const ResolvedPath stored = storeSound(word).find();
            if (stored.ok() && QFileInfo::exists(stored.path))
                ++run.existing;
            else if (!speak(word))
                run.unspoken.append(word);
        }
        count(run, ToolPaths::copyIfMissing(sourceEntry(word), storeEntry(word)));
        if (card.meaning == NoMeaning) {
            // Must be read before the insert below: the first sentence gives "cat[]<where>", a
            // later one "[◆出现过]cat[]<where>".
            const bool seen = known.report.contains(word);
            run.reportAdded += (seen ? QStringLiteral("[◆出现过]") : QString()) + word + QStringLiteral("[]") + where
                + QStringLiteral("\r\n");
            known.report.insert(word);
        }
    }
    return run;
}

} // namespace Gathering
