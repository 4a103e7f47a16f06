// The demo's rating pictures, study history and daily points.
#include "review_demo.h"

#include "app/startup_dates.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

QVector<InterfacePicture> makeLevelPictures()
{
    QVector<InterfacePicture> out;
    for (int level = 0; level <= 5; ++level) {
        QImage image(68, 12, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // Five bars of rising height, the first `level` of them lit.
        for (int i = 0; i < 5; ++i) {
            const int height = 4 + i * 2;
            const QColor colour = i < level ? QColor(0xf2, 0x99, 0x4a) : QColor(0xdd, 0xdd, 0xdd);
            p.fillRect(QRect(2 + i * 13, 12 - height, 10, height), colour);
        }
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 95);
        out.append({QStringLiteral("l%1.jpg").arg(level), bytes});
    }
    return out;
}

bool writeReviewDemo(const QString &book, const QStringList &titles, const QDate &day, QString *error)
{
    const ResolvedPath list = StudyList::location(book).prepare();
    if (!list.ok()) {
        *error = list.error;
        return false;
    }
    if (!QFile::exists(list.path)) {
        QStringList records;
        for (const QString &title : titles)
            records << StudyListRecord::create(title);
        const struct {
            int lesson;
            int daysBack;
        } studied[] = {{2, 1}, {3, 4}};
        for (const auto &s : studied) {
            if (s.lesson > records.size())
                continue;
            QString &r = records[s.lesson - 1];
            r = StudyListRecord::withFirstStudy(r, StartupDates::dateText(day.addDays(-s.daysBack)));
            r = RecordFields::withField(r, StudyListRecord::ReviewMarks, QStringLiteral("⑴②③④⑤⑥⑦"));
        }
        QString text = QStringLiteral("*");
        for (const QString &r : records)
            text += r + u'*';
        if (!StudyList::parse(text).save(list.path, error))
            return false;
    }
    const ResolvedPath points = ProgramPath(u"\\setting\\DateStudy.dat").prepare();
    if (!points.ok()) {
        *error = points.error;
        return false;
    }
    if (QFile::exists(points.path))
        return true;
    // All six ratings in one week.
    const int week[] = {300, 1200, 2500, 3200, 5600, 0, 11000};
    QString text = QStringLiteral("*");
    for (int i = 0; i < 7; ++i)
        text += StartupDates::dateText(day.addDays(i - 7)) + u'#' + QString::number(week[i]) + QStringLiteral("####*");
    return FileIo::writeRtfText(points.path, text, error);
}
