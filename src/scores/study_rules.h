// The study records' rules: clock text, studies per item, per-day averages, study points and
// the star rating of a point figure.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace StudyRules {

// Whole seconds as hours, minutes and seconds, "01:02:05"; the hours are unbounded
// ("100:00:00"). A negative count is shown as 0.
QString clockText(qint64 seconds);

// Studies per item: a / b as decimal text cut (not rounded) one digit after the point, then
// "次": 7 / 3 gives "2.3次", 6 / 3 "2次". Empty when b is 0.
QString ratioText(double a, double b);

// A per-day average: the whole part of value / studyDays. No average while the study-day
// count is below 1 (the clock or the first day being wrong).
std::optional<qint64> average(double value, int studyDays);

// The counts that make a point figure.
struct PointCounts
{
    double sentenceStudies = 0; // counted sentence studies
    double words = 0;           // new words ever (the total) or word studies (today)
    double studySeconds = 0;
    double spokenSeconds = 0;
    double spelledSentences = 0;
    double spelledWords = 0;
};

// Int(5 × sentences + words + study seconds / 20 + spoken seconds / 10)
//   + 10 × spelled sentences + 2 × spelled words.
qint64 points(const PointCounts &counts);

// The star rows of the points frame, with their five thresholds.
enum class StarRow { Today, DailyAverage, Total };
const std::array<qint64, 5> &starThresholds(StarRow row);
// Stars lit for a point caption: the thresholds reached (>=). A caption that does not begin
// with a number reads 0; a negative figure gives no rating (the row keeps its stars).
std::optional<int> litStars(StarRow row, const QString &caption);
// The tip of star k (1 to 5) of a row: ">=1000分".
QString starTip(StarRow row, int star);

} // namespace StudyRules
