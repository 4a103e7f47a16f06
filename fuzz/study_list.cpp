// Fuzz target: a book's study list (either storage form) cut into its lesson records, and
// what the score tables, the review schedule and the lesson opening read from and write
// into each record. The list saved and read again keeps every record in its place, and
// each record update changes its own field only.
#include "fuzz_support.h"

#include "data/record_fields.h"
#include "data/review_schedule.h"
#include "data/separator_text.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "platform/rtf_writer.h"
#include "platform/text_codec.h"
#include "scores/score_history.h"

#include <QDate>

namespace {

using StudyListRecord::ScoredExercise;

constexpr ScoredExercise Exercises[] = {ScoredExercise::Ordering, ScoredExercise::Dictation,
                                        ScoredExercise::FillIn,   ScoredExercise::MeaningChoice,
                                        ScoredExercise::ListenTranslate, ScoredExercise::Exam};

StudyList savedAndRead(const StudyList &list)
{
    return StudyList::parse(TextCodec::decodeFileText(Rtf::fromPlainText(list.toText())));
}

// Every field but `k` of the two records is the same.
bool othersKept(const QString &before, const QString &after, int k)
{
    const int fields = std::max(RecordFields::fieldCount(before), RecordFields::fieldCount(after));
    for (int i = 1; i <= std::min(fields, 24); ++i)
        if (i != k && RecordFields::field(before, i) != RecordFields::field(after, i))
            return false;
    return true;
}

void checkRecord(const QString &record, const QDate &today)
{
    for (const ScoredExercise exercise : Exercises) {
        const int k = int(exercise);
        const QString history = RecordFields::field(record, k);
        (void)StudyListRecord::scoreCount(record, exercise);
        for (const QString &attempt : ScoreHistory::attempts(history)) {
            FUZZ_CHECK(ScoreHistory::value(attempt) >= 0);
            (void)ScoreHistory::cellText(attempt);
        }
        (void)ScoreHistory::rowText(history);
        if (!StudyListRecord::holdsScores(record, exercise))
            continue;
        const QString scored = StudyListRecord::withScore(record, exercise, QStringLiteral("085"));
        FUZZ_CHECK(othersKept(record, scored, k));
        // The new score is one more attempt, after the old ones (a history that lost its
        // closing "$" is kept as it stands, and the score follows it).
        const QStringList before = ScoreHistory::attempts(history);
        const QStringList after = ScoreHistory::attempts(RecordFields::field(scored, k));
        if (history.isEmpty() || history.endsWith(u'$')) {
            FUZZ_CHECK(after.size() == before.size() + 1 && after.constLast() == QStringLiteral("085"));
            FUZZ_CHECK(after.mid(0, before.size()) == before);
        }
    }
    (void)StudyListRecord::passCount(record);
    (void)StudyListRecord::nextExam(record);
    bool added = false;
    const QString passed = StudyListRecord::withCompletedPass(record, &added);
    FUZZ_CHECK(StudyListRecord::passCount(passed) == StudyListRecord::passCount(record) + (added ? 1 : 0));
    const QString progressed = StudyListRecord::withProgress(record, QStringLiteral("50"), QStringLiteral("1.5"));
    FUZZ_CHECK(RecordFields::field(progressed, StudyListRecord::Percent) == QStringLiteral("50"));
    FUZZ_CHECK(othersKept(record, StudyListRecord::withFirstStudy(record, QStringLiteral("2026-12-28")),
                          StudyListRecord::FirstStudy));
    (void)StudyListRecord::withoutReviewedToday(record);

    // The review schedule over the first-study date and the seven marks.
    const QString firstStudy = RecordFields::field(record, StudyListRecord::FirstStudy);
    const std::optional<int> d = ReviewSchedule::dayDifference(firstStudy, today);
    (void)ReviewSchedule::isReviewDueToday(record, today);
    (void)ReviewSchedule::isReviewedToday(record, today);
    const QString done = ReviewSchedule::markReviewDone(record, today);
    const QString missed = ReviewSchedule::markReviewsMissed(record, today);
    FUZZ_CHECK(RecordFields::fieldCount(missed) >= RecordFields::fieldCount(record));
    (void)done;
    if (d) {
        const QList<ReviewSchedule::Cell> cells =
            ReviewSchedule::cells(RecordFields::field(record, StudyListRecord::ReviewMarks), *d);
        FUZZ_CHECK(cells.size() == ReviewSchedule::ReviewCount);
        if (const std::optional<int> rate = ReviewSchedule::rate(cells, *d))
            FUZZ_CHECK(*rate >= 0 && *rate <= 100);
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);
    StudyList list = StudyList::parse(text);
    const QDate today(2026, 12, 28);
    for (int i = 0; i < list.count(); ++i) {
        const QString record = list.record(i);
        FUZZ_CHECK(!record.contains(u'*'));
        if (i >= 32)
            continue; // enough lessons of one book to see the rules at work
        checkRecord(record, today);
        // A lesson's record is the first one that carries its title.
        const int found = list.find(RecordFields::field(record, StudyListRecord::Title));
        FUZZ_CHECK(found >= 0 && found <= i);
    }

    const StudyList once = savedAndRead(list);
    FUZZ_CHECK(once.count() == list.count());
    for (int i = 0; i < list.count(); ++i)
        FUZZ_CHECK(once.record(i) == SeparatorText::forStarList(list.record(i)));
    FUZZ_CHECK(savedAndRead(once).records() == once.records());

    list.clearReviewedToday();
    FUZZ_CHECK(savedAndRead(list).count() == once.count());
    return 0;
}
