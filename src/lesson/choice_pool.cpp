// ChoicePool: the choice tests' translation pool.
#include "lesson/choice_pool.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"

#include <algorithm>

namespace ChoicePool {

QString lengthCode(const QString &chinese)
{
    const qsizetype length = chinese.size();
    // Zero padding makes text order follow length: "[007]" sorts before "[012]", whereas "[7]"
    // would land after "[12]".
    return length < 100 ? QStringLiteral("%1").arg(length, 3, 10, QLatin1Char('0')) : QString::number(length);
}

QList<int> pooledLessons(int lessonIndex, int lessonCount, const std::function<bool(int)> &lessonExists)
{
    QList<int> lessons;
    if (lessonIndex < lessonCount) {
        int n = lessonIndex - 1;
        do {
            ++n;
            // The current lesson goes in without a file check; lessonExists is asked only about
            // the next one, so the first gap ends the run. Lesson 3 with files 4 and 5 but no 6
            // gives 3, 4, 5.
            lessons.append(n);
        } while (n - lessonIndex != 5 && lessonExists(n + 1));
        return lessons;
    }
    int previous = lessonIndex - 1;
    if (previous == 0)
        previous = 1;
    if (lessonExists(previous))
        lessons.append(previous);
    lessons.append(lessonIndex);
    return lessons;
}

QStringList build(const QStringList &lessonTexts, const QStringList &shownChinese)
{
    QStringList pool;
    // Declared outside the loops because the padding below reuses the code of the last record
    // read.
    QString code;
    for (const QString &text : lessonTexts) {
        const QStringList parts = text.split(u'*');
        // The records lie between consecutive "*"; what follows the last one is no record.
        for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
            const QString chinese = RecordFields::field(parts.at(i), SentenceRecord::Chinese);
            code = lengthCode(chinese);
            pool.append(QLatin1Char('[') + code + QLatin1Char(']') + chinese + QLatin1Char('*'));
        }
    }
    std::stable_sort(pool.begin(), pool.end());
    const qsizetype held = pool.size();
    if (held >= 1 && held <= 3) {
        // With two entries held, index 1 picks the second shown sentence, which is then appended
        // twice; value() gives an empty caption when the list is shorter.
        const QString caption = shownChinese.value(held - 1);
        for (qsizetype k = held; k < 4; ++k)
            pool.append(QLatin1Char('[') + code + QLatin1Char(']') + caption + QLatin1Char('*'));
        std::stable_sort(pool.begin(), pool.end());
    }
    return pool;
}

} // namespace ChoicePool
