// Study tallies: entry rules, the sentence count and the four files.
#include "data/study_tallies.h"

#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"

namespace StudyTally {

namespace {

constexpr QChar Star = u'*';

} // namespace

int entryCount(QStringView tally)
{
    // "*12*15*" has three stars and two entries. The test keeps an empty text from giving -1.
    const qsizetype stars = tally.count(Star);
    return stars > 0 ? int(stars - 1) : 0;
}

bool containsEntry(QStringView tally, QStringView entry)
{
    // A star on both sides: the key 12 is not found in an entry 125.
    const QString lookup = Star + entry.toString() + Star;
    return tally.contains(lookup);
}

void appendEntry(QString &tally, const QString &entry)
{
    // An empty tally plus 12 becomes "*12*"; "*12" plus 15 becomes "*12*15*". No check for
    // duplicates is made here, so callers ask containsEntry() first.
    if (!tally.endsWith(Star))
        tally += Star;
    tally += entry;
    tally += Star;
}

QString sentenceKey(qint64 nodeIndex, qint64 sentence)
{
    // Sentence 3 of node 12 gives "123".
    return NumberText::str(nodeIndex) + NumberText::str(sentence);
}

QString raised(QStringView counter)
{
    return NumberText::str(NumberText::val(counter) + 1);
}

} // namespace StudyTally

namespace {

// Pairs a tally with its file through a member pointer. read() and save() walk the same table, so
// a text goes back to the file it came from.
struct TallyFile
{
    QString StudyTallies::*member;
    const char16_t *path;
};

const TallyFile tallyFiles[] = {
    {&StudyTallies::SenStudyData, u"\\SETTING\\StudyData.dat"},
    {&StudyTallies::SenStudyData2, u"\\SETTING\\StudyData2.dat"},
    {&StudyTallies::WordStudyData, u"\\SETTING\\WordData.dat"},
    {&StudyTallies::WordStudyData2, u"\\SETTING\\WordData2.dat"},
};

} // namespace

StudyTallies StudyTallies::read()
{
    StudyTallies tallies;
    for (const TallyFile &file : tallyFiles) {
        QString text = FileIo::readText(ProgramFolder::path(file.path));
        // Without this, a file ending in "*" and a line break would fail the endsWith test of
        // appendEntry(), which would then put an extra star after the break and raise the entry
        // count.
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        // A tally always starts with "*": a file that lost it (an entry appended to an empty
        // tally) gets it back, so its first entry is found again.
        if (!text.startsWith(u'*'))
            text.prepend(u'*');
        tallies.*file.member = text;
    }
    return tallies;
}

bool StudyTallies::save(QString *error) const
{
    bool allSaved = true;
    for (const TallyFile &file : tallyFiles) {
        QString why;
        const ResolvedPath path = ProgramPath(file.path).prepare();
        // When the path cannot be prepared, the comma expression stores the path's error in why
        // and yields false, so both kinds of failure go through the same test below.
        const bool saved = path.ok() ? FileIo::writePlainText(path.path, this->*file.member, &why)
                                     : (why = path.error, false);
        // allSaved is still true only until the first failure, so a later error does not overwrite
        // the first. This relies on allSaved being updated afterwards.
        if (!saved && allSaved && error)
            *error = why;
        allSaved = allSaved && saved;
    }
    return allSaved;
}

void StudyTallies::clearToday()
{
    // The two "ever" tallies and LastStudyKey are left as they are.
    SenStudyData2 = QStringLiteral("*");
    WordStudyData2 = QStringLiteral("*");
}

SenStudyResult StudyTallies::senStudyAdd(const QString &key, bool countable, ShownRecords &records, int f)
{
    SenStudyResult result;
    // Only an immediate repeat is skipped: the keys A, A, B, A count A twice and B once.
    if (key != LastStudyKey && countable) {
        result.counted = true;
        if (!StudyTally::containsEntry(SenStudyData, key)) {
            StudyTally::appendEntry(SenStudyData, key);
            result.newSentence = true;
        }
        // Tested apart from the first tally: a sentence known from an earlier day is not new there
        // but can still be new today.
        if (!StudyTally::containsEntry(SenStudyData2, key)) {
            StudyTally::appendEntry(SenStudyData2, key);
            result.newToday = true;
        }
        // With f out of range the tallies have still gained the key, but no record changes and
        // SenStudyNum stays 0.
        if (f >= 1 && f <= records.count()) {
            const QString record = records.record(f);
            result.SenStudyNum = SentenceRecord::studyCount(record) + 1;
            records.setRecord(f, SentenceRecord::withStudyCount(record, result.SenStudyNum));
        }
    }
    // Stands outside the condition on purpose of the rule above: a sentence shown while not
    // countable is not counted either when the same key follows directly as countable.
    LastStudyKey = key;
    return result;
}
