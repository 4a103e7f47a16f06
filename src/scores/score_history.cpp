// ScoreHistory, ExamRules and ScoreDisplay: the score rules without widgets.
#include "scores/score_history.h"

#include "platform/number_text.h"

#include <cmath>

namespace ScoreHistory {

// Only the first and last pieces may be dropped. "$085$$100$" gives "085", "" and "100", so an
// empty attempt in the middle keeps its place and later attempts keep their numbers. An empty
// history gives no attempts.
QStringList attempts(QStringView history)
{
    QStringList out;
    const QList<QStringView> pieces = history.split(u'$');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool edge = i == 0 || i == pieces.size() - 1;
        if (edge && pieces.at(i).isEmpty())
            continue;
        out << pieces.at(i).toString();
    }
    return out;
}

int value(QStringView attempt)
{
    const double v = NumberText::val(attempt);
    // Written as a negated comparison so that a NaN also gives 0, as zero and negative numbers do.
    if (!(v > 0))
        return 0;
    // The cap comes before the conversion, because converting a double outside int's range is
    // undefined.
    return v > 1e6 ? 1000000 : int(std::floor(v));
}

QString rowText(QStringView history)
{
    QString text = history.toString();
    // This must run while the "$" are still there, as they mark where a score starts. It blanks
    // one leading zero per score, so "007" keeps "07". The last two replacements in turn need the
    // blanks put in for "$", and they keep the text's length.
    text.replace(QLatin1String("$0"), QLatin1String("$ "));
    text.replace(QLatin1String("$"), QLatin1String("    "));
    text.replace(QLatin1String(" 100 "), QLatin1String("  100"));
    text.replace(QLatin1String(" 00 "), QLatin1String(" 0  "));
    return text;
}

QString cellText(QStringView attempt)
{
    // The "$" on both sides let the row rules match a lone attempt: "$000$" becomes "$ 00$", then
    // " 00 " between blanks, then "0" after trimming.
    return rowText(QString(u'$' + attempt.toString() + u'$')).trimmed();
}

// An empty history with "085" gives "$085$", and adding "100" gives "$085$100$". The old text must
// already end in "$", or the new score would run into the last one.
QString appended(const QString &history, const QString &score)
{
    QString out = history;
    if (!out.startsWith(u'$'))
        out.prepend(u'$');
    return out + score + u'$';
}

QString threeDigits(qint64 score)
{
    QString text = NumberText::str(score);
    if (text.size() == 2)
        text.prepend(u'0');
    else if (text.size() == 1)
        text.prepend(QLatin1String("00"));
    return text;
}

} // namespace ScoreHistory

namespace ExamRules {

namespace {

// The running score in tenths: the stored text is a whole number or has one decimal.
qint64 tenths(const QString &total)
{
    // Rounding removes the small binary error of a decimal such as 19.8 times 10, giving exactly
    // 198.
    return std::llround(NumberText::val(total) * 10);
}

} // namespace

QString addShare(const QString &total, const QString &score, int shareTenths)
{
    // The score is rounded to a whole number before its share is taken. Scores 52, 18, 16 and 32
    // with shares 1, 1, 2 and 3 give sums of 52, 70, 102 and 198 tenths, stored as "5.2", "7",
    // "10.2" and "19.8".
    const qint64 sum = tenths(total) + std::llround(NumberText::val(score)) * shareTenths;
    if (sum % 10 == 0)
        return NumberText::str(sum / 10);
    return NumberText::str(double(sum) / 10);
}

qint64 finalScore(const QString &total, const QString &dictation)
{
    const qint64 sum = tenths(total) + std::llround(NumberText::val(dictation)) * DictationTenths;
    // Integer division cuts towards zero, so negative sums are handled apart to round down: -5
    // tenths gives -1, not 0.
    return sum >= 0 ? sum / 10 : -((-sum + 9) / 10);
}

QString savedText(const Saved &values)
{
    QString text;
    for (const QString &value : values)
        text += value + u'^';
    return text;
}

std::optional<Saved> parseSaved(const QString &text)
{
    // Four "^" guarantee at least five parts, so the four reads below stay in range.
    if (text.count(u'^') < 4)
        return std::nullopt;
    const QStringList parts = text.split(u'^');
    return Saved{parts.at(0), parts.at(1), parts.at(2), parts.at(3)};
}

} // namespace ExamRules

namespace ScoreDisplay {

Mode fromSlot(const QString &slot)
{
    if (slot == QLatin1String("1"))
        return LatestBars;
    if (slot == QLatin1String("2"))
        return LessonBars;
    return List;
}

bool isStored(const QString &slot)
{
    return slot == QLatin1String("0") || slot == QLatin1String("1") || slot == QLatin1String("2");
}

QString toSlot(Mode mode)
{
    // The enum's numbers are the stored format that fromSlot reads back, so renumbering the modes
    // would change the meaning of saved settings.
    return QString::number(int(mode));
}

QString linkCaption(Mode mode)
{
    return QStringLiteral("显示模式%1").arg(int(mode) + 1);
}

} // namespace ScoreDisplay
