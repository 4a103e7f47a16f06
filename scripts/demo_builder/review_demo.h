// The demo's pictures and records of the daily points and the review schedule: the six
// rating pictures, a short study history of the first demo book and a week of daily points.
#pragma once

#include "interface_pictures.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// l0.jpg to l5.jpg, 68 x 12 pixels: zero to five lit bars.
QVector<InterfacePicture> makeLevelPictures();

// Written only where missing (after that they are the user's): the study list of `book`
// with lessons 2 and 3 first studied one and four days before `day`, review 1 done, and
// \setting\DateStudy.dat with the points of the seven days of DemoWeek before `day`.
bool writeReviewDemo(const QString &book, const QStringList &titles, const QDate &day, QString *error);

// The day the demo's week of study ends: `today` for a new folder; for a folder built
// before, the day after the week its daily points file begins with, so that the records
// written then and the settings written now tell one history.
QDate demoDay(const QDate &today);

// One day of the demo learner's week: the word studies of the day's new words (the demo's
// word study records: every word studied on one day, its count on that day), the study
// seconds and the words spelled on the word card. No sentence was studied or spoken.
struct DemoStudyDay
{
    int wordStudies;
    int words; // distinct words, each studied for the first time that day
    int studySeconds;
    int spelledWords;
};
// The seven days before the day the demo is built for, oldest first; their points are
// those of all six ratings, and a day without study.
const QVector<DemoStudyDay> &DemoWeek();
// A day's points as the daily points window keeps them.
qint64 demoPoints(const DemoStudyDay &day);

// The first-start settings `defaults` with the learner's record of that week: the first day
// of study seven days before `day`, the last run the day before, and the totals of the
// week (study time, word studies, words, spelled words); today's figures start at 0. False
// with the reason when the week's words are not the `wordStudies` studies of the `words`
// word study records the demo ships.
bool demoSettings(const QByteArray &defaults, const QDate &day, int wordStudies, int words, QByteArray *settings,
                  QString *error);
