// Fuzz target: the sentence tallies StudyData.dat and StudyData2.dat as the start-up reads
// them from the program folder, a sentence's study counted into them, and the tallies
// saved at exit and read by the next start: they read back as they were saved, and a
// counted sentence is found in both.
#include "fuzz_support.h"

#include "data/shown_records.h"
#include "data/study_tallies.h"
#include <QDir>
#include <QFile>

namespace {

bool sameTallies(const StudyTallies &a, const StudyTallies &b)
{
    return a.SenStudyData == b.SenStudyData && a.SenStudyData2 == b.SenStudyData2
           && a.WordStudyData == b.WordStudyData && a.WordStudyData2 == b.WordStudyData2;
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line gives the sentence key (a node number and a sentence number), the rest
    // is the file; today's tally gets the file's second half.
    const Fuzz::Split input = Fuzz::splitFirstLine(Fuzz::bytes(data, size));
    QString key;
    for (const char c : input.head.left(12))
        key += QChar(u'0' + quint8(c) % 10);
    if (key.isEmpty())
        key = QStringLiteral("1"); // a key is never empty
    // The same four files every time (the word tallies empty), so the folder is not
    // emptied between inputs.
    static const QString settings = [] {
        const QString root = Fuzz::freshProgramFolder();
        QDir(root).mkdir(QStringLiteral("SETTING"));
        return root + QStringLiteral("/SETTING/");
    }();
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    };
    put(settings + QStringLiteral("StudyData.dat"), input.rest);
    put(settings + QStringLiteral("StudyData2.dat"), input.rest.mid(input.rest.size() / 2));
    put(settings + QStringLiteral("WordData.dat"), QByteArray());
    put(settings + QStringLiteral("WordData2.dat"), QByteArray());

    StudyTallies tallies = StudyTallies::read();
    FUZZ_CHECK(tallies.SenStudyData.startsWith(u'*') && tallies.SenStudyData2.startsWith(u'*'));
    FUZZ_CHECK(tallies.WordStudyData == QStringLiteral("*"));
    const int entries = StudyTally::entryCount(tallies.SenStudyData);
    const bool known = StudyTally::containsEntry(tallies.SenStudyData, key);

    ShownRecords records(QStringList{QStringLiteral("^Hi$hi$$$$$^#你好#0#1#############"),
                                     QStringLiteral("^Bye$bye$$$$$^#再见#1#2#############")});
    const SenStudyResult counted = tallies.senStudyAdd(key, true, records, 2);
    FUZZ_CHECK(counted.counted && counted.newSentence == !known);
    FUZZ_CHECK(StudyTally::containsEntry(tallies.SenStudyData, key));
    FUZZ_CHECK(StudyTally::containsEntry(tallies.SenStudyData2, key));
    FUZZ_CHECK(StudyTally::entryCount(tallies.SenStudyData) >= entries + (known ? 0 : 1));
    FUZZ_CHECK(!tallies.senStudyAdd(key, true, records, 2).counted);

    FUZZ_CHECK(tallies.save());
    FUZZ_CHECK(sameTallies(StudyTallies::read(), tallies));
    return 0;
}
