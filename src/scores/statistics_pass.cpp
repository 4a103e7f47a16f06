// The statistics pass over a text in lesson-file form.
#include "scores/statistics_pass.h"

#include "data/record_fields.h"
#include "data/word_lists.h"
#include "platform/number_text.h"
#include "scores/statistics_rules.h"

#include <QStringView>

namespace {

// Books whose sentences are read twice in their recordings, so their reading speed counts
// every word twice. None of the library's books does.
constexpr std::array<QStringView, 0> DoubledSpeedBooks{};

// List entries and looked-up words must both pass through this function, or the set lookups would
// miss words that differ only in letter case.
QString fold(QStringView word) { return word.toString().toCaseFolded(); }

// The records of a lesson text: the texts between consecutive "*" (the text before the first
// and after the last is none).
QList<QStringView> records(QStringView text)
{
    // "*a*b*" splits into "", "a", "b" and "", and dropping the two ends leaves the two records.
    // The returned views point into the caller's text, which must outlive them.
    QList<QStringView> pieces = text.split(u'*');
    if (pieces.size() < 2)
        return {};
    return pieces.mid(1, pieces.size() - 2);
}

} // namespace

StatisticsLevels::StatisticsLevels(const WordLists &lists)
{
    // List i is stored at index i, which stands for i + 1 stars; frequency() and exam() add the
    // one back by looking at n - 1.
    for (size_t i = 0; i < m_frequency.size(); ++i)
        m_frequency[i] = entries(lists.WordLevel[i]);
    for (size_t i = 0; i < m_exam.size(); ++i)
        m_exam[i] = entries(lists.WordSort[i]);
}

// Every text between two neighbouring "$" is a word the list holds by the substring test.
QSet<QString> StatisticsLevels::entries(const QString &list)
{
    QSet<QString> set;
    const QList<QStringView> pieces = QStringView(list).split(u'$');
    // The first and last pieces lack a "$" on one side, so they are no entries. "$go$$run$" gives
    // "go" and "run", the empty piece between them being skipped.
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i)
        if (!pieces[i].isEmpty())
            set.insert(fold(pieces[i]));
    return set;
}

int StatisticsLevels::frequency(const QString &word) const
{
    const QString key = fold(word);
    // Searching from five down gives a word that stands in several lists its highest star level.
    // exam() searches upward instead and so gives the lowest level.
    for (int n = 5; n >= 1; --n)
        if (m_frequency[size_t(n - 1)].contains(key))
            return n;
    return 0;
}

int StatisticsLevels::exam(const QString &word) const
{
    const QString key = fold(word);
    for (int n = 1; n <= 7; ++n)
        if (m_exam[size_t(n - 1)].contains(key))
            return n;
    return 0;
}

StatisticsFigures StatisticsFigures::zeros()
{
    StatisticsFigures figures;
    figures.values.fill(QStringLiteral("0"));
    return figures;
}

StatisticsFigures StatisticsFigures::reset(const StatisticsFigures &shown)
{
    // Starting from zeros and copying four values back means a figure added to the enum is reset
    // unless it is named here.
    StatisticsFigures figures = zeros();
    for (Index kept : {Sentences, PerSentence, Difficulty, Speed})
        figures.values[kept] = shown.values[kept];
    return figures;
}

namespace StatisticsPass {

double readingSeconds(const QString &text)
{
    double seconds = 0;
    for (QStringView record : records(text)) {
        // A record without this separator position adds no time, though its words still count in
        // run(). If no record adds any, the sum is 0 and readingSpeed gives no figure.
        if (RecordFields::separatorPosition(record, 4) < 0)
            continue;
        seconds += NumberText::val(RecordFields::field(record, 4)) - NumberText::val(RecordFields::field(record, 3));
    }
    return seconds;
}

StatisticsFigures run(const QString &text, const StatisticsLevels &levels, const StatisticsFigures &shown,
                      const QString &book)
{
    // Figures that cannot be computed below keep what this reset left: "0" for the shares, the
    // earlier caption for words per sentence and speed.
    StatisticsFigures out = StatisticsFigures::reset(shown);
    using F = StatisticsFigures;

    int words = 0;
    std::array<int, 6> frequencyCounts{}; // [k]: k stars, 0 其他
    std::array<int, 8> examCounts{};      // [k]: 7 初中 .. 1 GRE, 0 其他
    QSet<QString> seen;
    const QList<QStringView> all = records(text);
    for (QStringView record : all) {
        const qsizetype end = record.indexOf(RecordFields::Separator);
        const QStringView english = end < 0 ? record : record.left(end);
        for (QStringView piece : english.split(u'^')) {
            const qsizetype first = piece.indexOf(u'$');
            // A token without "$" is no word. One with a single "$" adds to the occurrences only,
            // because without the second "$" it has no headword to look up.
            if (first < 0)
                continue;
            ++words;
            const qsizetype second = piece.indexOf(u'$', first + 1);
            if (second < 0)
                continue;
            const QString word = piece.mid(first + 1, second - first - 1).toString();
            // Repeats stop here, so the level counts cover distinct headwords only. "Go" and "go"
            // are two entries in this set, yet the levels ignore case and put both in the same
            // rows.
            if (seen.contains(word))
                continue;
            seen.insert(word);
            ++frequencyCounts[size_t(levels.frequency(word))];
            const int exam = levels.exam(word);
            // The exam rows are numbered the other way round from the levels: level 1 goes to row
            // 7, level 7 to row 1, and 0 stays 0.
            ++examCounts[size_t(exam == 0 ? 0 : 8 - exam)];
        }
    }
    const int distinct = int(seen.size());
    // "*a*b*" has three stars and so two sentences, which matches the number of records. The lower
    // limit covers a text without any star.
    const int sentences = qMax(0, int(text.count(u'*')) - 1);

    out.values[F::Words] = QString::number(words);
    out.values[F::Distinct] = QString::number(distinct);
    out.values[F::Sentences] = QString::number(sentences);
    // Each share is rounded down by itself, so a column may add up to less than 100: three words
    // on three levels show 33% each. With no distinct word the captions stay "0" without "%",
    // which the window's bars treat differently from "0%".
    for (int k = 5; k >= 0; --k)
        if (const auto share = StatisticsRules::share(frequencyCounts[size_t(k)], distinct))
            out.frequencyShare(k) = QString::number(*share) + u'%';
    for (int k = 7; k >= 0; --k)
        if (const auto share = StatisticsRules::share(examCounts[size_t(k)], distinct))
            out.examShare(k) = QString::number(*share) + u'%';
    if (const auto perSentence = StatisticsRules::wordsPerSentence(words, sentences))
        out.values[F::PerSentence] = *perSentence;

    // The difficulty reads the figures back as the captions show them.
    std::array<double, 8> exam{};
    // The index follows the order of the figures, 初中 first, which is also the order of
    // ExamWeights. It is not the row number k, which runs the opposite way.
    for (int i = 0; i < 8; ++i)
        exam[size_t(i)] = NumberText::val(out.values[size_t(F::ExamFirst + i)]);
    std::array<double, 6> frequency{};
    for (int i = 0; i < 6; ++i)
        frequency[size_t(i)] = NumberText::val(out.values[size_t(F::FrequencyFirst + i)]);
    // This must come after the shares and words per sentence are stored, since it reads them from
    // `out`. With no sentence it works with the words per sentence kept from `shown`.
    out.values[F::Difficulty] = QString::number(
        StatisticsRules::difficulty(exam, frequency, NumberText::val(out.values[F::PerSentence])));

    double spoken = words;
    for (QStringView doubled : DoubledSpeedBooks)
        if (book == doubled)
            spoken *= 2;
    // A text with no reading time leaves the speed as it was shown before.
    if (const auto speed = StatisticsRules::readingSpeed(spoken, readingSeconds(text)))
        out.values[F::Speed] = QString::number(*speed);
    return out;
}

} // namespace StatisticsPass
