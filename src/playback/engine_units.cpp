// EngineUnits: conversions between lesson seconds and the engines' units.
#include "playback/engine_units.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "platform/number_text.h"

namespace EngineUnits {

namespace {

constexpr double MillisecondsPerSecond = 1000;

// 13.7 - 10.5 gives 3.2 and 1.1 × 1000 gives 1100, not their binary neighbours.
double fifteenDigits(double value)
{
    // The rounding is the round trip itself: str() writes the short decimal text and val() reads
    // back the number nearest to it.
    return NumberText::val(NumberText::str(value));
}

} // namespace

double perSecond(bool backupEngine)
{
    return backupEngine ? MillisecondsPerSecond : 1;
}

double fromSeconds(double seconds, bool backupEngine)
{
    return backupEngine ? fifteenDigits(seconds * MillisecondsPerSecond) : seconds;
}

double toSeconds(double position, bool backupEngine)
{
    return backupEngine ? fifteenDigits(position / MillisecondsPerSecond) : position;
}

// The branches run the other way round from fromSeconds: a distance of the backup engine is in
// milliseconds already and returns as it is, while 2.5 from the default engine becomes 2500.
double toMilliseconds(double distance, bool backupEngine)
{
    return backupEngine ? distance : fifteenDigits(distance * MillisecondsPerSecond);
}

QString fromSecondsText(const QString &seconds, bool backupEngine)
{
    return backupEngine ? NumberText::str(fromSeconds(NumberText::val(seconds), true)) : seconds;
}

QString toSecondsText(const QString &position, bool backupEngine)
{
    return backupEngine ? NumberText::str(toSeconds(NumberText::val(position), true)) : position;
}

LessonSpan lessonSpan(QStringView lessonData, QStringView currentRecord, bool backupEngine)
{
    // The search starts one place before the last character, so a closing star isn't taken for the
    // opening one: in "*a*b*" it starts at index 3, finds the star at 2 and leaves "b". Shorter
    // text is kept out because lastIndexOf reads a start of -1 as the last character.
    const qsizetype lastStar = lessonData.size() >= 2 ? lessonData.lastIndexOf(u'*', lessonData.size() - 2) : -1;
    QStringView last;
    if (lastStar >= 0) {
        last = lessonData.mid(lastStar + 1);
        if (last.endsWith(u'*'))
            last.chop(1);
    }
    const double end = NumberText::val(RecordFields::field(last, SentenceRecord::End));
    const double start = NumberText::val(RecordFields::field(currentRecord, SentenceRecord::Start));
    const double scale = perSecond(backupEngine);
    // The difference is taken first and rounded last. With a start of 10.5 and an end of 13.7 the
    // backup engine gets 10500 and 3200. An end before the start gives a negative length, which is
    // passed on as it is.
    return {fifteenDigits(start * scale), fifteenDigits((end - start) * scale)};
}

} // namespace EngineUnits
