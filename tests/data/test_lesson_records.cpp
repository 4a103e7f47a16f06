// Sentence records and lesson files: the field rule, load-time normalisation, key-sentence
// and study marks, cutting and joining lesson texts, lesson files on disk in both storage
// forms, and the filtered view's records.
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/shown_records.h"

#include "data_folder_fixture.h"

#include "platform/rtf_reader.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// ---- field rule

TEST(RecordFields, ReadsFieldsOnATable)
{
    struct Row {
        const char *record;
        int k;
        const char *field;
    };
    const Row rows[] = {
        {"a#b#c", 1, "a"},
        {"a#b#c", 2, "b"},
        {"a#b#c", 3, "c"},       // the text after the last "#" is a field too
        {"a#b#c", 4, ""},        // a field the record does not reach reads empty
        {"a#b#c", 40, ""},
        {"a#b#c", 0, ""},
        {"a#b#c", -1, ""},
        {"", 1, ""},
        {"#", 1, ""},
        {"#", 2, ""},
        {"##x##", 3, "x"},
        {"a#b#c#", 4, ""},
        {"e#中文#1.5#2#注释@x", 5, "注释@x"},
        {"no separators", 1, "no separators"},
        {"no separators", 2, ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(RecordFields::field(u8(r.record), r.k), u8(r.field)) << r.record << " field " << r.k;
}

TEST(RecordFields, ReplacingOneFieldKeepsEveryOther)
{
    // 17 fields, each with its own text, so a field replaced one place off shows.
    QStringList fields;
    for (int k = 1; k <= 17; ++k)
        fields << QStringLiteral("f%1").arg(k);
    fields[9] = QString(); // an empty field among them
    const QString record = fields.join(u'#');
    for (int k = 1; k <= 17; ++k) {
        const QString changed = RecordFields::withField(record, k, QStringLiteral("NEW"));
        QStringList expected = fields;
        expected[k - 1] = QStringLiteral("NEW");
        EXPECT_EQ(fieldsOf(changed), expected) << "field " << k;
    }
}

TEST(RecordFields, ReplacingOnATable)
{
    struct Row {
        const char *record;
        int k;
        const char *value;
        const char *result;
    };
    const Row rows[] = {
        {"a#b#c", 1, "X", "X#b#c"},
        {"a#b#c", 3, "X", "a#b#X"},
        {"a#b#c", 2, "", "a##c"},
        {"a#b#c", 4, "X", "a#b#c#X"},   // a record too short gains empty fields up to k
        {"a", 4, "X", "a###X"},
        {"", 2, "X", "#X"},
        {"a#b#c", 0, "X", "a#b#c"},     // no field 0
    };
    for (const Row &r : rows)
        EXPECT_EQ(RecordFields::withField(u8(r.record), r.k, u8(r.value)), u8(r.result)) << r.record << " field " << r.k;
}

// ---- sentence records

TEST(SentenceRecord, NormalisationOnATable)
{
    const QString thirteen(13, u'#');
    const QString encoder = SentenceRecord::create(QStringLiteral("^Hi$hi$$$$$^"), u8("你好"));
    struct Row {
        QString record;
        QString expected;
        int fields;
    };
    const Row rows[] = {
        // Four fields without a mark gain 13 empty ones.
        {QStringLiteral("x#y#1.2#3.4"), QStringLiteral("x#y#1.2#3.4") + thirteen, 17},
        // A key sentence keeps its mark last: "@" and an empty field after the new ones.
        {QStringLiteral("x#y#1.2#3.4@#"), QStringLiteral("x#y#1.2#3.4#") + thirteen + QStringLiteral("@#"), 19},
        // The encoder's record (longest run 13) gains 13 fields once.
        {encoder, encoder + thirteen, 30},
        // Another "@" (an address in the note) is not a mark and stays.
        {u8("x#y#0#0#a@b.c"), u8("x#y#0#0#a@b.c") + thirteen, 18},
        // A key sentence whose note holds an address keeps the address.
        {u8("x#y#0#0#a@b.c@#"), u8("x#y#0#0#a@b.c#") + thirteen + QStringLiteral("@#"), 20},
        // A record with a run of 14 is left as it is, "@" and all.
        {QStringLiteral("x#y") + QString(14, u'#') + QStringLiteral("@#"),
         QStringLiteral("x#y") + QString(14, u'#') + QStringLiteral("@#"), 17},
        {QString(), thirteen, 14},
    };
    for (const Row &r : rows) {
        const QString once = SentenceRecord::normalised(r.record);
        EXPECT_EQ(once, r.expected) << r.record.toStdString();
        EXPECT_EQ(RecordFields::fieldCount(once), r.fields) << r.record.toStdString();
        EXPECT_EQ(SentenceRecord::isKeySentence(once), SentenceRecord::isKeySentence(r.record))
            << r.record.toStdString();
    }
    // The key sentence's last two fields are "@" and empty.
    const QString key = SentenceRecord::normalised(QStringLiteral("x#y#1.2#3.4@#"));
    EXPECT_EQ(RecordFields::field(key, 18), QStringLiteral("@"));
    EXPECT_EQ(RecordFields::field(key, 19), QString());
}

TEST(SentenceRecord, NormalisationSettlesAfterOneOrTwoLoads)
{
    // An encoder record is stable after its first load; a marked one too.
    const QString encoder = SentenceRecord::create(QStringLiteral("^A^"), QStringLiteral("B"));
    const QString once = SentenceRecord::normalised(encoder);
    EXPECT_EQ(SentenceRecord::normalised(once), once);
    const QString marked = SentenceRecord::normalised(SentenceRecord::withKeyMark(encoder));
    EXPECT_EQ(SentenceRecord::normalised(marked), marked);
    EXPECT_TRUE(SentenceRecord::isKeySentence(marked));
    // Four fields: 17 after the first load, 30 after the second, then stable.
    const QString four = QStringLiteral("x#y#1.2#3.4");
    const QString second = SentenceRecord::normalised(SentenceRecord::normalised(four));
    EXPECT_EQ(RecordFields::fieldCount(second), 30);
    EXPECT_EQ(SentenceRecord::normalised(second), second);
}

TEST(SentenceRecord, KeySentenceMarks)
{
    const QString plain = SentenceRecord::normalised(u8("^Hi^#你好#0#0#bob@"));
    ASSERT_FALSE(SentenceRecord::isKeySentence(plain));
    const QString marked = SentenceRecord::withKeyMark(plain);
    EXPECT_TRUE(SentenceRecord::isKeySentence(marked));
    EXPECT_EQ(SentenceRecord::withKeyMark(marked), marked) << "marking twice adds no second mark";
    EXPECT_EQ(SentenceRecord::withoutKeyMark(marked), plain);
    // A note ending in "@" followed by its separator is not a mark and is not removed.
    const QString note = u8("^Hi^#你好#0#0#bob@#") + QString(12, u'#');
    EXPECT_FALSE(SentenceRecord::isKeySentence(note));
    EXPECT_EQ(SentenceRecord::withoutKeyMark(note), note);
    EXPECT_EQ(SentenceRecord::withoutKeyMark(note + QStringLiteral("@#@#")), note);
}

TEST(SentenceRecord, StudyMarkAndCount)
{
    // Field 15 holding anything becomes exactly "■", every other field unchanged.
    QStringList fields = fieldsOf(SentenceRecord::normalised(SentenceRecord::create(u8("^A^"), u8("甲"))));
    fields[14] = QStringLiteral("old");
    fields[13] = QStringLiteral("4");
    const QString record = fields.join(u'#');
    EXPECT_FALSE(SentenceRecord::isStudied(record));
    const QString studied = SentenceRecord::markedStudied(record);
    EXPECT_TRUE(SentenceRecord::isStudied(studied));
    QStringList expected = fields;
    expected[14] = u8("■");
    EXPECT_EQ(fieldsOf(studied), expected);
    EXPECT_FALSE(SentenceRecord::isStudied(RecordFields::withField(record, 15, u8("■■"))));

    EXPECT_EQ(SentenceRecord::studyCount(record), 4);
    EXPECT_EQ(SentenceRecord::studyCount(RecordFields::withField(record, 14, QString())), 0);
    EXPECT_EQ(RecordFields::field(SentenceRecord::withStudyCount(record, 5), 14), QStringLiteral("5"));
}

TEST(SentenceRecord, RecordingByFieldsThreeAndFour)
{
    EXPECT_FALSE(SentenceRecord::hasRecording(SentenceRecord::create(u8("^A^"), u8("甲"))));
    EXPECT_TRUE(SentenceRecord::hasRecording(u8("^A^#甲#0#1.5#")));
    // "#0#0#" in other fields (a note) does not count.
    EXPECT_TRUE(SentenceRecord::hasRecording(u8("^A^#甲#1#2#x#0#0#")));
}

TEST(SentenceRecord, TokenMarksOnATable)
{
    using SentenceRecord::ChoiceStatus;
    using SentenceRecord::SpellingStatus;
    const std::initializer_list<QStringView> spelling = {u"（出错或查看提示）", u"（拼写正确）"};
    struct Row {
        const char *record;
        int subfield;
        const char *cleared;
        const char *statuses; // the subfield of each token, joined
    } rows[] = {
        // Every token's own subfield is emptied; the other subfield stays.
        {"^Good$good$◆$（拼写正确）$（选择正确）$^ $ $$$$$^day$day$◆$（出错或查看提示）$$$^#早上好#1#2#",
         SpellingStatus, "^Good$good$◆$$（选择正确）$^ $ $$$$$^day$day$◆$$$$^#早上好#1#2#",
         "（拼写正确）^^（出错或查看提示）"},
        {"^Good$good$◆$（拼写正确）$（选择正确）$^#早上好#", ChoiceStatus, "^Good$good$◆$（拼写正确）$$^#早上好#",
         "（选择正确）"},
        // The Chinese and a note keep the words; so does a surface that reads like a mark.
        {"^Good$good$◆$（拼写正确）$$^#好（拼写正确）#1#2#笔记（拼写正确）#", SpellingStatus,
         "^Good$good$◆$$$^#好（拼写正确）#1#2#笔记（拼写正确）#", "（拼写正确）"},
        {"^（拼写正确）$x$$$$$^#甲#", SpellingStatus, "^（拼写正确）$x$$$$$^#甲#", ""},
        // A token too short for the subfield, and a record without "#".
        {"^Hi$hi$◆^#你好#", SpellingStatus, "^Hi$hi$◆^#你好#", ""},
        {"^Hi$hi$◆$（拼写正确）$$", SpellingStatus, "^Hi$hi$◆$$$", "（拼写正确）"},
    };
    for (const Row &row : rows) {
        const QString cleared = row.subfield == ChoiceStatus
                                    ? SentenceRecord::withoutTokenMarks(u8(row.record), row.subfield, {u"（选择错误）", u"（选择正确）"})
                                    : SentenceRecord::withoutTokenMarks(u8(row.record), row.subfield, spelling);
        EXPECT_EQ(cleared, u8(row.cleared)) << row.record;
        EXPECT_EQ(SentenceRecord::tokenSubfields(u8(row.record), row.subfield), u8(row.statuses)) << row.record;
    }
}

// ---- lesson texts

TEST(LessonFile, SplitsOnATable)
{
    const QString r1 = SentenceRecord::normalised(u8("^A^#甲#0.5#1.5"));
    const QString r2 = SentenceRecord::normalised(u8("^B^#乙#1.5#2.5@#"));
    struct Row {
        QString text;
        QStringList records;
    };
    const Row rows[] = {
        {QStringLiteral("*"), {}},
        {QString(), {}},
        {QStringLiteral("no separators at all"), {}},
        {u8("*^A^#甲#0.5#1.5*"), {r1}},
        {u8("*^A^#甲#0.5#1.5*^B^#乙#1.5#2.5@#*"), {r1, r2}},
        // A line break after the final "*" is not part of the lesson.
        {u8("*^A^#甲#0.5#1.5*^B^#乙#1.5#2.5@#*\r\n"), {r1, r2}},
        {u8("*^A^#甲#0.5#1.5*^B^#乙#1.5#2.5@#*\n"), {r1, r2}},
        {u8("*^A^#甲#0.5#1.5*^B^#乙#1.5#2.5@#*\r\n\r\n"), {r1, r2}},
        // Without its closing "*" the last record is not a record.
        {u8("*^A^#甲#0.5#1.5*^B^#乙#1.5"), {r1}},
        {u8("*^A^#甲#0.5#1.5*^B^#乙#1.5\r\n"), {r1}},
        // An empty record between two separators is still a record.
        {QStringLiteral("**"), {QString(13, u'#')}},
    };
    for (const Row &r : rows) {
        const QStringList records = LessonFile::split(r.text);
        EXPECT_EQ(records, r.records) << r.text.toStdString();
        EXPECT_EQ(LessonFile::recordCount(r.text), records.size()) << r.text.toStdString();
    }
}

TEST(LessonFile, FilterRunsOnTheWholeTextBeforeTheCut)
{
    QString seen;
    const auto filter = [&seen](const QString &text) {
        seen = text;
        QString out = text;
        return out.replace(u8("’"), QStringLiteral("'"));
    };
    const QStringList records = LessonFile::split(u8("*^It’s^#甲#0#1*^Don’t^#乙#1#2*\r\n"), filter);
    EXPECT_EQ(seen, u8("*^It’s^#甲#0#1*^Don’t^#乙#1#2*"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(RecordFields::field(records[0], 1), QStringLiteral("^It's^"));
    EXPECT_EQ(RecordFields::field(records[1], 1), QStringLiteral("^Don't^"));
}

TEST(LessonFile, JoinCannotBreakTheFile)
{
    const QStringList records = {
        u8("^A^#甲#0#1#note * with a star"),
        u8("^B^#乙#1#2#two\r\nlines\nhere"),
        QString(),
    };
    const QString text = LessonFile::join(records);
    EXPECT_TRUE(text.startsWith(u'*'));
    EXPECT_TRUE(text.endsWith(u'*'));
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_FALSE(text.contains(u'\r'));
    EXPECT_EQ(LessonFile::recordCount(text), 3);
    EXPECT_EQ(LessonFile::join({}), QStringLiteral("*"));
    // Records that a load leaves unchanged come back as they were.
    const QStringList clean = LessonFile::split(LessonFile::join(LessonFile::split(u8("*^A^#甲#0.5#1.5*^B^#乙#1.5#2.5@#*"))));
    EXPECT_EQ(LessonFile::split(LessonFile::join(clean)), clean);
}

class LessonFileOnDisk : public DataFolderTest
{
};

TEST_F(LessonFileOnDisk, SavedAsRtfAndAsPlainTextReadsBackAsTheSameRecords)
{
    // Chinese, IPA outside GBK, the marks and a key sentence.
    const QStringList records = LessonFile::split(
        u8("*^Ship$ship$$$$$^#船 ʃɪp#0.5#1.7#注意#85#|#####Tom#90#3#■#（正确）#}*"
           "^Sea^#大海①#1.7#3.25#@#"
           "*^New^#暂无中文#0#0#############*"));
    ASSERT_EQ(records.size(), 3);
    const QString text = LessonFile::join(records);

    const ResolvedPath rtf = LessonFile::location(u8("我的课本"), 1).prepare();
    const ResolvedPath plain = LessonFile::location(u8("我的课本"), 2).prepare();
    ASSERT_TRUE(rtf.ok()) << rtf.error.toStdString();
    ASSERT_TRUE(plain.ok());
    QString error;
    ASSERT_TRUE(LessonFile::save(rtf.path, text, &error)) << error.toStdString();
    ASSERT_TRUE(LessonFile::savePlain(plain.path, text, &error)) << error.toStdString();

    EXPECT_TRUE(readBytes(u8("Book/我的课本/1.dat")).startsWith("{\\rtf"));
    EXPECT_EQ(readBytes(u8("Book/我的课本/2.dat")), TextCodec::encodeCp936(text));

    // Read back, each form gives the records the saved text gives.
    const QStringList expected = LessonFile::split(text);
    bool ok = false;
    EXPECT_EQ(LessonFile::split(LessonFile::read(rtf.path, &ok)), expected);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LessonFile::split(LessonFile::read(plain.path, &ok)), expected);
    EXPECT_TRUE(ok);
}

TEST_F(LessonFileOnDisk, LessonsWrittenByOtherEditorsReadAsTheirText)
{
    for (const char *name : {"libreoffice_lesson", "richedit_lesson"}) {
        const QByteArray rtf = fixtureBytes((QByteArray("rtf/") + name + ".rtf").constData());
        const QString expected = QString::fromUtf8(fixtureBytes((QByteArray("rtf/") + name + ".txt").constData()));
        ASSERT_FALSE(rtf.isEmpty()) << name;
        writeBytes(QStringLiteral("book/Editors/1.dat"), rtf);
        bool ok = false;
        const QString text = LessonFile::read(LessonFile::location(QStringLiteral("Editors"), 1).path(), &ok);
        EXPECT_TRUE(ok) << name;
        EXPECT_EQ(LessonFile::split(text), LessonFile::split(expected)) << name;
        EXPECT_EQ(LessonFile::split(text).size(), 2) << name;
    }
}

TEST_F(LessonFileOnDisk, LocationFindsTheFolderInAnyCaseAndRefusesUnsafeTitles)
{
    writeCp936(QStringLiteral("book/Daily/3.dat"), QStringLiteral("*"));
    bool ok = false;
    EXPECT_EQ(LessonFile::read(LessonFile::location(QStringLiteral("Daily"), 3).path(), &ok), QStringLiteral("*"));
    EXPECT_TRUE(ok);
    for (const char *bad : {"..", ".", "", "a/b", "a\\b"}) {
        const ResolvedPath path = LessonFile::location(u8(bad), 1).prepare();
        EXPECT_FALSE(path.ok()) << bad;
        EXPECT_TRUE(path.path.isEmpty()) << bad;
    }
    // A missing lesson reads empty.
    EXPECT_TRUE(LessonFile::read(LessonFile::location(QStringLiteral("Daily"), 4).path(), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// ---- the filtered view

QStringList lessonWithTwins()
{
    // Records 2 and 4 have the same Chinese and the same times; only record 4 is a key
    // sentence. Finding the whole-lesson record by Chinese and times would hit record 2.
    return LessonFile::split(u8("*^One^#一#0#1*^Hi^#你好#1.5#2.5*^Two^#二#2.5#3*^Hi^#你好#1.5#2.5@#*^Three^#三#3#4@#*"));
}

TEST(ShownRecords, AnEditInTheFilteredViewLandsInItsWholeLessonRecordByIndex)
{
    const QStringList whole = lessonWithTwins();
    ShownRecords view = ShownRecords::filtered(whole, [](const QString &r) { return SentenceRecord::isKeySentence(r); });
    ASSERT_TRUE(view.isFiltered());
    ASSERT_EQ(view.count(), 2);
    EXPECT_EQ(view.wholeNumber(1), 4);
    EXPECT_EQ(view.wholeNumber(2), 5);
    EXPECT_EQ(view.record(1), whole[3]);

    const QString edited = RecordFields::withField(view.record(1), SentenceRecord::Note, u8("重点"));
    view.setRecord(1, edited);
    QStringList expected = whole;
    expected[3] = edited;
    EXPECT_EQ(view.wholeLesson(), expected) << "only the key sentence's own record changes, not its twin";
    EXPECT_EQ(view.record(1), edited);
    EXPECT_EQ(view.lessonText(), LessonFile::join(expected)) << "the whole lesson is what gets saved";

    // An edit of a whole-lesson record shows in the view too.
    view.setWholeRecord(5, RecordFields::withField(whole[4], SentenceRecord::Note, QStringLiteral("n")));
    EXPECT_EQ(RecordFields::field(view.record(2), SentenceRecord::Note), QStringLiteral("n"));
}

TEST(ShownRecords, NumbersOutsideTheViewChangeNothing)
{
    const QStringList whole = lessonWithTwins();
    ShownRecords view = ShownRecords::filtered(whole, QList<int>{5, 0, 9, 2, 5, -1});
    ASSERT_EQ(view.count(), 2) << "out-of-range and repeated numbers are left out";
    EXPECT_EQ(view.wholeNumber(1), 5);
    EXPECT_EQ(view.wholeNumber(2), 2);
    for (int f : {0, 3, -1, 100}) {
        EXPECT_TRUE(view.record(f).isEmpty()) << f;
        EXPECT_EQ(view.wholeNumber(f), 0) << f;
        view.setRecord(f, QStringLiteral("junk"));
        view.setWholeRecord(f == 0 ? 0 : f + 10, QStringLiteral("junk"));
    }
    EXPECT_EQ(view.wholeLesson(), whole);

    ShownRecords all(whole);
    EXPECT_FALSE(all.isFiltered());
    EXPECT_EQ(all.count(), 5);
    EXPECT_EQ(all.records(), whole);
    EXPECT_EQ(ShownRecords().count(), 0);
    EXPECT_EQ(ShownRecords().lessonText(), QStringLiteral("*"));
}

} // namespace
