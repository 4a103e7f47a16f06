// The study records' rules.
#include "scores/study_rules.h"

#include "platform/number_text.h"

#include <cmath>

namespace StudyRules {

QString clockText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ratioText(double a, double b)
{
    if (b == 0)
        return {};
    QString text = NumberText::str(a / b);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0)
        text.truncate(point + 2);
    return text + QStringLiteral("次");
}

std::optional<qint64> average(double value, int studyDays)
{
    if (studyDays < 1)
        return std::nullopt;
    return qint64(std::floor(value / studyDays));
}

qint64 points(const PointCounts &c)
{
    const double base = 5 * c.sentenceStudies + c.words + c.studySeconds / 20 + c.spokenSeconds / 10;
    return qint64(std::floor(base)) + qint64(10 * c.spelledSentences + 2 * c.spelledWords);
}

const std::array<qint64, 5> &starThresholds(StarRow row)
{
    static const std::array<qint64, 5> daily{1000, 2000, 3000, 5000, 10000};
    static const std::array<qint64, 5> total{10000, 50000, 100000, 500000, 1000000};
    return row == StarRow::Total ? total : daily;
}

std::optional<int> litStars(StarRow row, const QString &caption)
{
    const double value = NumberText::val(caption);
    if (value < 0)
        return std::nullopt;
    int lit = 0;
    for (qint64 threshold : starThresholds(row))
        lit += value >= double(threshold) ? 1 : 0;
    return lit;
}

QString starTip(StarRow row, int star)
{
    if (star < 1 || star > 5)
        return {};
    return QStringLiteral(">=") + QString::number(starThresholds(row)[star - 1]) + QStringLiteral("分");
}

} // namespace StudyRules
