// EngineUnits: lesson times in the unit of the lesson player in use. Sentence records hold
// seconds; the default engine counts positions in seconds, the backup engine in
// milliseconds, and S1, S2, GetCurrentPosition and the continuous-play span follow the
// engine in use. Every conversion between the two goes through here.
#pragma once

#include <QString>
#include <QStringView>

namespace EngineUnits {

// Units of the engine in one second: 1000 under the backup engine, 1 under the default one.
double perSecond(bool backupEngine);

// Seconds as a position of the engine, and a position of the engine in seconds. Results
// pass through 15 significant digits, as stored times are written (1.1 s is 1100 ms).
double fromSeconds(double seconds, bool backupEngine);
double toSeconds(double position, bool backupEngine);
// A distance of the engine (an end minus a start) in milliseconds.
double toMilliseconds(double distance, bool backupEngine);

// The same for times held as text (S1, S2, the timing boxes). The default engine's text is
// the seconds' text as it stands; the backup engine's is the number read from it and
// converted.
QString fromSecondsText(const QString &seconds, bool backupEngine);
QString toSecondsText(const QString &position, bool backupEngine);

// The stretch continuous video play watches, in the engine's unit: from the start of the
// current sentence to the end of the lesson's last sentence (field 4 of the last record of
// the lesson text, whose records are each opened by "*", the last one also closed by it).
// Both times are read as numbers: blanks skipped, the leading numeric part, an empty or
// missing field 0; so a lesson always gets its own stretch, never a previous lesson's.
struct LessonSpan
{
    double start = 0;  // LessonPlayStart
    double length = 0; // LessonPlayLength
};
LessonSpan lessonSpan(QStringView lessonData, QStringView currentRecord, bool backupEngine);

} // namespace EngineUnits
