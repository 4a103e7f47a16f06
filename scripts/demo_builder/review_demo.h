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
// \setting\DateStudy.dat with the seven days before `day`.
bool writeReviewDemo(const QString &book, const QStringList &titles, const QDate &day, QString *error);
