// The demo's rating pictures, study history and daily points.
#include "review_demo.h"

#include "app/startup_dates.h"
#include "data/record_fields.h"
#include "data/setting_slots.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"
#include "scores/study_rules.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

// Builds the demo learner's data: rating pictures, a study list, a daily points file and matching
// settings. DemoWeek is the shared source: writeReviewDemo turns its days into points records, and
// demoSettings adds the same days up into totals. Both count back from the `day` they are given,
// so they need the same one to tell one history. demoDay recovers that day from a points file
// written earlier.
QVector<InterfacePicture> makeLevelPictures()
{
    QVector<InterfacePicture> out;
    // Both ends are included: level 0 lights no bar and level 5 lights all of them.
    for (int level = 0; level <= 5; ++level) {
        QImage image(68, 12, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the background must be filled before the bars are
        // drawn.
        image.fill(Qt::white);
        QPainter p(&image);
        // Five bars of rising height, the first `level` of them lit.
        for (int i = 0; i < 5; ++i) {
            // Heights run from 4 to 12, the last filling the picture's full height. The bars start
            // 13 pixels apart and are 10 wide, so the fifth covers x 54 to 63 of 68.
            const int height = 4 + i * 2;
            const QColor colour = i < level ? QColor(0xf2, 0x99, 0x4a) : QColor(0xdd, 0xdd, 0xdd);
            p.fillRect(QRect(2 + i * 13, 12 - height, 10, height), colour);
        }
        // The painter has to let go of the image before it is saved.
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 95);
        out.append({QStringLiteral("l%1.jpg").arg(level), bytes});
    }
    return out;
}

// The two files are handled one after the other and independently. If the list is saved and the
// points then fail, the next call leaves the list alone and writes just the points.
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
        // Lesson numbers count from 1. With `day` on 10 May, lesson 2 was first studied on 9 May
        // and lesson 3 on 6 May.
        const struct {
            int lesson;
            int daysBack;
        } studied[] = {{2, 1}, {3, 4}};
        for (const auto &s : studied) {
            // A book with fewer lessons than the table names goes without those entries.
            if (s.lesson > records.size())
                continue;
            QString &r = records[s.lesson - 1];
            r = StudyListRecord::withFirstStudy(r, StartupDates::dateText(day.addDays(-s.daysBack)));
            // The first mark differs in form from the six circled ones after it: it stands for the
            // review already done.
            r = RecordFields::withField(r, StudyListRecord::ReviewMarks, QStringLiteral("⑴②③④⑤⑥⑦"));
        }
        // An asterisk opens the text and closes each record, so a book without titles gives a lone
        // "*".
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
    QString text = QStringLiteral("*");
    const QVector<DemoStudyDay> &week = DemoWeek();
    // The offset runs from -7 for the first entry to -1 for the last, so the oldest day comes
    // first and `day` itself gets no record. demoDay relies on this order.
    for (int i = 0; i < week.size(); ++i)
        text += StartupDates::dateText(day.addDays(i - week.size())) + u'#' + QString::number(demoPoints(week.at(i)))
                + QStringLiteral("####*");
    return FileIo::writeRtfText(points.path, text, error);
}

// Reverses the dating in writeReviewDemo: a file whose first record is 3 May was written for 10
// May, seven days later. A missing file or an unreadable date gives `today`.
QDate demoDay(const QDate &today)
{
    const QString path = ProgramPath(u"\\setting\\DateStudy.dat").path();
    if (!QFile::exists(path))
        return today;
    // "*" and the first record's date before its "#".
    const QString text = FileIo::readText(path);
    const QDate first = StartupDates::parse(text.mid(1).section(u'#', 0, 0));
    return first.isValid() ? first.addDays(DemoWeek().size()) : today;
}

const QVector<DemoStudyDay> &DemoWeek()
{
    // Points 300, 1200, 2500, 3200, 5600, 0 and 11000: all six ratings.
    static const QVector<DemoStudyDay> week = {
        {12, 1, 1800, 99}, {10, 2, 3600, 505}, {20, 2, 5400, 1105}, {8, 2, 7200, 1416},
        {0, 0, 9000, 2575}, {0, 0, 0, 0},      {23, 3, 10820, 5218},
    };
    // The list is built once and lives until the program ends, so callers may keep the reference.
    return week;
}

// The count of distinct words plays no part in the points; demoSettings uses it for the totals.
qint64 demoPoints(const DemoStudyDay &day)
{
    // Today's points of that day: its word studies, study time and spelled words.
    StudyRules::PointCounts counts;
    counts.words = day.wordStudies;
    counts.studySeconds = day.studySeconds;
    counts.spelledWords = day.spelledWords;
    return StudyRules::points(counts);
}

// Checks the week against the shipped records first, and leaves `settings` untouched when they
// disagree.
bool demoSettings(const QByteArray &defaults, const QDate &day, int wordStudies, int words, QByteArray *settings,
                  QString *error)
{
    // The braces set the sums to zero; the struct's members have no defaults of their own.
    DemoStudyDay total{};
    for (const DemoStudyDay &d : DemoWeek()) {
        total.wordStudies += d.wordStudies;
        total.words += d.words;
        total.studySeconds += d.studySeconds;
        total.spelledWords += d.spelledWords;
    }
    // The week adds up to 73 word studies of 10 words. A change to those columns of DemoWeek needs
    // the same change in the word study records.
    if (total.wordStudies != wordStudies || total.words != words) {
        *error = QStringLiteral("the demo week studies %1 words %2 times, its word study records %3 words %4 times")
                     .arg(total.words)
                     .arg(total.wordStudies)
                     .arg(words)
                     .arg(wordStudies);
        return false;
    }
    // Starting from the defaults keeps every field not set below at its first-start value.
    SettingsText text = SettingsText::parse(TextCodec::decodeFileText(defaults));
    const auto number = [](qint64 n) { return QString::number(n); };
    text.setField(SettingsField::StudyTime, number(total.studySeconds));
    text.setField(SettingsField::SpokenTime, number(0));
    text.setField(SettingsField::SpokenNum, number(0));
    text.setField(SettingsField::Label1_172Caption, number(total.wordStudies));
    // The same day as the first record of the points file, as both go back by the length of
    // DemoWeek.
    text.setField(SettingsField::FristDay, StartupDates::lastDateText(day.addDays(-DemoWeek().size())));
    text.setField(SettingsField::LastDate, StartupDates::lastDateText(day.addDays(-1)));
    text.setField(SettingSlots::field(Slot::SentencesStudied), number(0));
    // Each word was studied on one day only: the words of the days add up to the words.
    text.setField(SettingSlots::field(Slot::WordsStudied), number(total.words));
    text.setField(SettingSlots::field(Slot::WriteWordCount), number(total.spelledWords));
    text.setField(SettingSlots::field(Slot::WriteSenCount), number(0));
    *settings = TextCodec::encodeCp936(text.toText());
    return true;
}
