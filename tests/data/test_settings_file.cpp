// The settings file: cutting into 208 fields, defaults for missing fields, writing and
// reading back through real files, and the shipped first-start settings.
#include "data/settings_file.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Values of every kind a settings file holds, one per field.
SettingsText sampleSettings()
{
    // The fourteen kinds are picked by n % 14, so field 14 takes "4" and field 5 the empty string.
    // They mix signs, decimals, spaces at both ends, carets, Chinese text and a character that
    // takes two QChars in a QString. None holds a "/" or a line break, which setField would
    // replace, so the sample is stored as given.
    const QStringList kinds = {
        QStringLiteral("4"),        QStringLiteral("-1000"),     QStringLiteral("10.5"),
        QStringLiteral("True"),     QStringLiteral("False"),     QString(),
        QStringLiteral("新宋体"),   QStringLiteral("Times New Roman"), QStringLiteral("[自建]课本1"),
        QStringLiteral("2012-05-03"), QStringLiteral("a^b^c^d^"), QStringLiteral(" padded "),
        QStringLiteral("ʃ𠀀"),      QStringLiteral("16777215"),
    };
    SettingsText s;
    for (int n = 1; n <= SettingsText::FieldCount; ++n) {
        // Multiples of 3 keep the bare kind: field 1 is "-10001", field 2 "10.52" and field 3
        // "True". As 3 and 14 share no factor, each kind turns up both bare and numbered within 42
        // fields. The empty kind never gets a number, so empty fields are covered too.
        const QString &kind = kinds[n % kinds.size()];
        // A field number in most values, so that a field read one place off shows.
        s.setField(n, kind.isEmpty() || n % 3 == 0 ? kind : kind + QString::number(n));
    }
    return s;
}

// Defaults that differ from every value above.
SettingsText distinctDefaults()
{
    // A field that fell back to its default cannot pass for one read from the text: field 7 is
    // "default7" here and "Times New Roman7" in the sample.
    SettingsText d;
    for (int n = 1; n <= SettingsText::FieldCount; ++n)
        d.setField(n, QStringLiteral("default%1").arg(n));
    return d;
}

// Field numbers start at 1 and list positions at 0, so list[n - 1] holds field n. Comparing two
// such lists checks all the values in one step, but not which fields were missing; tests ask
// missingFields() for that.
QStringList fieldsOf(const SettingsText &s)
{
    QStringList list;
    for (int n = 1; n <= SettingsText::FieldCount; ++n)
        list << s.field(n);
    return list;
}

// The first k fields of the sample as a settings text, each followed by "/".
QString firstFields(const SettingsText &s, int k)
{
    // For the sample, k = 2 gives "-10001/10.52/" and k = 0 gives an empty text. The closing "/"
    // matters, because parse() counts a field only once its separator has been seen.
    QString text;
    for (int n = 1; n <= k; ++n)
        text += s.field(n) + QLatin1Char('/');
    return text;
}

// Checks the layout of toText(): each field is followed by one "/", including the last, so an
// empty object gives 208 separators and nothing else.
TEST(SettingsText, NothingSetGivesEmptyFields)
{
    const SettingsText s;
    EXPECT_EQ(s.toText(), QString(SettingsText::FieldCount, QLatin1Char('/')));
    // Missing means that a text ended before the field. An object that was never parsed has empty
    // fields but no missing ones.
    EXPECT_TRUE(s.missingFields().isEmpty());

    SettingsText some;
    some.setField(SettingsField::NodeIndex, QStringLiteral("4"));
    some.setField(SettingsField::TM99, QStringLiteral("1"));
    const QString text = some.toText();
    // NodeIndex is the first field and TM99 the last, so the text starts with "4/" plus an empty
    // second field, and ends with an empty field followed by "1/".
    EXPECT_TRUE(text.startsWith(QStringLiteral("4//")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("//1/")));
    EXPECT_EQ(text.count(QLatin1Char('/')), SettingsText::FieldCount);
}

// The same text is stored as RTF by save(), as plain text, and as UTF-8 with a byte order mark.
// read() has to tell the three apart by content and give back identical fields.
TEST(SettingsText, RoundTripThroughRtfAndPlainFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SettingsText s = sampleSettings();

    const QString rtfPath = dir.filePath(QStringLiteral("SetFile.dat"));
    QString error;
    ASSERT_TRUE(s.save(rtfPath, &error)) << error.toStdString();
    EXPECT_TRUE(TextCodec::isRtf(FileIo::readWhole(rtfPath)));

    const QString plainPath = dir.filePath(QStringLiteral("plain.dat"));
    ASSERT_TRUE(FileIo::writePlainText(plainPath, s.toText()));

    const QString utf8Path = dir.filePath(QStringLiteral("utf8.dat"));
    ASSERT_TRUE(FileIo::writeAtomic(utf8Path, "\xEF\xBB\xBF" + s.toText().toUtf8()));

    for (const QString &path : {rtfPath, plainPath, utf8Path}) {
        // Starts at false, so the check below passes only if read() reports success itself.
        bool fileRead = false;
        const SettingsText back = SettingsText::read(path, distinctDefaults(), &fileRead);
        EXPECT_TRUE(fileRead) << path.toStdString();
        EXPECT_EQ(fieldsOf(back), fieldsOf(s)) << path.toStdString();
        // The sample has empty fields of its own. They must come back as present and empty, not as
        // missing ones filled from the defaults.
        EXPECT_TRUE(back.missingFields().isEmpty()) << path.toStdString();
        EXPECT_EQ(back.toText(), s.toText()) << path.toStdString();
    }
}

TEST(SettingsText, SlashInAValueIsStoredFullWidthAndShiftsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsText s = sampleSettings();
    // A raw "/" inside a value would add a separator and move each later field by one place.
    // setField stores U+FF0F instead and turns "\r\n" into one space, so "A/B\r\nC" becomes "A／B
    // C".
    s.setField(SettingsField::AllWordTextLabelFontName, QStringLiteral("Font/Name"));
    s.setField(SettingsField::TM4, QStringLiteral("[自建]A/B\r\nC"));
    EXPECT_EQ(s.field(SettingsField::AllWordTextLabelFontName), QStringLiteral("Font／Name"));
    EXPECT_EQ(s.field(SettingsField::TM4), QStringLiteral("[自建]A／B C"));
    EXPECT_EQ(s.toText().count(QLatin1Char('/')), SettingsText::FieldCount);

    const QString path = dir.filePath(QStringLiteral("SetFile.dat"));
    ASSERT_TRUE(s.save(path));
    const SettingsText back = SettingsText::read(path, distinctDefaults());
    EXPECT_EQ(fieldsOf(back), fieldsOf(s));
    // Comparing back with s alone would miss a shift that happened before saving. These two fields
    // were not set here, so they are compared with a fresh sample.
    EXPECT_EQ(back.field(SettingsField::AllChineseLabelFontSize),
              sampleSettings().field(SettingsField::AllChineseLabelFontSize));
    EXPECT_EQ(back.field(SettingsField::TM99), sampleSettings().field(SettingsField::TM99));
}

TEST(SettingsText, ShortTextTakesDefaultsAndNeverRereadsEarlierFields)
{
    const SettingsText full = sampleSettings();
    const SettingsText defaults = distinctDefaults();
    // The cuts run from no field at all (0) to all but the last (207), so both ends of the missing
    // range are covered.
    for (int k : {0, 1, 2, 9, 100, 109, 110, 111, 150, 163, 164, 207}) {
        // A tail without a "/" is not a field. With k = 2 the text "-10001/10.52/cut-off" gives
        // two fields, and field 3 is "default3", not "cut-off". A trailing line break must not
        // count as a field either.
        for (const QString &tail : {QString(), QStringLiteral("cut-off"), QStringLiteral("\r\n")}) {
            const SettingsText s = SettingsText::parse(firstFields(full, k) + tail, defaults);
            for (int n = 1; n <= k; ++n)
                ASSERT_EQ(s.field(n), full.field(n)) << "k=" << k << " n=" << n;
            // missingFields() has to list the numbers in ascending order without gaps, because the
            // two lists are compared element by element.
            QList<int> expectedMissing;
            for (int n = k + 1; n <= SettingsText::FieldCount; ++n) {
                ASSERT_EQ(s.field(n), defaults.field(n)) << "k=" << k << " n=" << n;
                expectedMissing << n;
            }
            EXPECT_EQ(s.missingFields(), expectedMissing) << "k=" << k;
        }
    }
}

TEST(SettingsText, ShortTextWithoutDefaultsReadsEmpty)
{
    // Three separators make three fields. Fields 4 to 208 have no default to take, so they read
    // empty and are still listed as missing, 205 in all.
    const SettingsText s = SettingsText::parse(QStringLiteral("4/1/2/"));
    EXPECT_EQ(s.field(1), QStringLiteral("4"));
    EXPECT_EQ(s.field(3), QStringLiteral("2"));
    for (int n = 4; n <= SettingsText::FieldCount; ++n)
        ASSERT_TRUE(s.field(n).isEmpty()) << n;
    EXPECT_EQ(s.missingFields().size(), SettingsText::FieldCount - 3);
}

TEST(SettingsText, SeparatorsAfterTheLastFieldAreIgnored)
{
    const SettingsText full = sampleSettings();
    // The extra text brings separators 209 and 210. Parsing stops counting at 208, so neither
    // "extra" nor "more" may reach a field.
    const SettingsText s =
        SettingsText::parse(full.toText() + QStringLiteral("extra/more/\r\n"), distinctDefaults());
    EXPECT_EQ(fieldsOf(s), fieldsOf(full));
    EXPECT_TRUE(s.missingFields().isEmpty());
}

TEST(SettingsText, AdjacentSeparatorsAreEmptyFieldsNotMissingOnes)
{
    QString text = firstFields(sampleSettings(), SettingsText::FieldCount);
    // Cuts "-10001" off the front, so the text begins with "/". The separator is still there,
    // which makes field 1 present: it must stay empty and not become "default1".
    text.replace(0, text.indexOf(QLatin1Char('/')), QString()); // field 1 empty
    const SettingsText s = SettingsText::parse(text, distinctDefaults());
    EXPECT_TRUE(s.field(1).isEmpty());
    EXPECT_TRUE(s.missingFields().isEmpty());
}

TEST(SettingsText, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SettingsText defaults = distinctDefaults();
    // Starts at true, so the test fails if read() leaves the flag alone when the file is absent.
    bool fileRead = true;
    const SettingsText s =
        SettingsText::read(dir.filePath(QStringLiteral("SetFile.dat")), defaults, &fileRead);
    EXPECT_FALSE(fileRead);
    EXPECT_EQ(fieldsOf(s), fieldsOf(defaults));
    EXPECT_EQ(s.missingFields().size(), SettingsText::FieldCount);

    // An empty file is read, and every field is missing from it.
    const QString empty = dir.filePath(QStringLiteral("empty.dat"));
    ASSERT_TRUE(FileIo::writeAtomic(empty, QByteArray()));
    const SettingsText e = SettingsText::read(empty, defaults, &fileRead);
    EXPECT_TRUE(fileRead);
    EXPECT_EQ(fieldsOf(e), fieldsOf(defaults));
    EXPECT_EQ(e.missingFields().size(), SettingsText::FieldCount);
}

TEST(SettingsText, SaveIntoAMissingFolderFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SETTING/SetFile.dat"));
    QString error;
    // save() does not create parent folders. It must fail without leaving a file or the SETTING
    // folder behind.
    EXPECT_FALSE(sampleSettings().save(path, &error));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("SETTING"))).exists());
}

TEST(SettingsText, SaveReplacesTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SetFile.dat"));
    ASSERT_TRUE(sampleSettings().save(path));
    SettingsText second;
    // The second text is much shorter than the first, with one value set and the other fields
    // empty, so values surviving from the first save would show in the comparison.
    second.setField(SettingsField::NodeIndex, QStringLiteral("79"));
    ASSERT_TRUE(second.save(path));
    const SettingsText back = SettingsText::read(path, distinctDefaults());
    EXPECT_EQ(fieldsOf(back), fieldsOf(second));
    // The folder lists exactly one file, so a save leaves no temporary or backup copy next to it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SetFile.dat")});
}

// One row: the value handed to setField and the text expected in field 87, both as UTF-8.
struct FristDayCase
{
    const char *stored;
    const char *written;
};

TEST(SettingsText, FristDayIsWrittenAsADateWithDashes)
{
    // The value is cut at the first space or line break and each "/" becomes "-". Digits are not
    // padded, so "2012/5/3" gives "2012-5-3". A leading space leaves nothing in front of the cut,
    // hence the empty result, and "0" passes through unchanged.
    const FristDayCase cases[] = {
        {"2012/5/3 10:20:30", "2012-5-3"},
        {"2012/05/03", "2012-05-03"},
        {"2012-05-03", "2012-05-03"},
        {"2012/5/3 上午 10:20:30", "2012-5-3"},
        {"2012/05/03\r\n", "2012-05-03"},
        {" 2012/5/3", ""},
        {"0", "0"},
        {"", ""},
    };
    for (const FristDayCase &c : cases) {
        const QString written = QString::fromUtf8(c.written);
        EXPECT_EQ(SettingsText::normalisedFristDay(QString::fromUtf8(c.stored)), written) << c.stored;
        SettingsText s;
        s.setField(SettingsField::FristDay, QString::fromUtf8(c.stored));
        EXPECT_EQ(s.field(SettingsField::FristDay), written) << c.stored;
        // Only field 87 is normalised this way.
        s.setField(SettingsField::LastDate, QString::fromUtf8(c.stored));
        // LastDate gets the general treatment, so the time of day stays and "2012/5/3 10:20:30"
        // becomes "2012／5／3 10:20:30".
        EXPECT_EQ(s.field(SettingsField::LastDate),
                  QString::fromUtf8(c.stored).replace(QLatin1Char('/'), QChar(0xFF0F))
                      .replace(QStringLiteral("\r\n"), QStringLiteral(" ")))
            << c.stored;
    }
}

TEST(SettingsText, FieldNumbersOutsideTheFileAreIgnored)
{
    SettingsText s;
    // 0 and 209 lie just outside the valid range 1 to 208. Setting them must neither change a
    // field nor lengthen the text, and reading them gives an empty string.
    for (int n : {-1, 0, 209, 1000})
        s.setField(n, QStringLiteral("x"));
    EXPECT_EQ(s.toText(), SettingsText().toText());
    EXPECT_TRUE(s.field(0).isEmpty());
    EXPECT_TRUE(s.field(209).isEmpty());
}

TEST(SettingsText, BinaryJunkReadsWithoutFailing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    QList<QByteArray> files;
    for (int i = 0; i < 20; ++i) {
        // The buffer starts uninitialised; the loop below writes each byte before it is used.
        QByteArray junk(int(random.bounded(1, 6000)), Qt::Uninitialized);
        for (char &c : junk)
            c = char(random.bounded(256));
        // Each junk block is used raw, behind an RTF opening and behind a UTF-8 byte order mark,
        // so that each decoding path gets broken input.
        files << junk << "{\\rtf1" + junk << "\xEF\xBB\xBF" + junk;
    }
    // The lambda saves a complete RTF file and returns its path, so the cuts below come from real
    // output of save().
    QByteArray rtf = FileIo::readWhole([&] {
        const QString p = dir.filePath(QStringLiteral("full.dat"));
        sampleSettings().save(p);
        return p;
    }());
    for (qsizetype cut : {qsizetype(1), qsizetype(7), rtf.size() / 3, rtf.size() / 2, rtf.size() - 2})
        files << rtf.left(cut);
    // The explicit length 5 keeps the NUL bytes, where a plain C string would end at the first
    // one. The 5000 separators are far more than 208, so the surplus has to be dropped.
    files << QByteArray(300, '\0') << QByteArray("/\0/\0/", 5) << QByteArray(5000, '/');

    const QString path = dir.filePath(QStringLiteral("SetFile.dat"));
    const SettingsText defaults = distinctDefaults();
    for (const QByteArray &bytes : files) {
        ASSERT_TRUE(FileIo::writeAtomic(path, bytes));
        const SettingsText s = SettingsText::read(path, defaults);
        const QString text = s.toText();
        // Whatever was read, writing it back gives exactly 208 separators, so no decoded value may
        // carry a "/" of its own.
        EXPECT_EQ(text.count(QLatin1Char('/')), SettingsText::FieldCount);
        for (int n : s.missingFields())
            ASSERT_EQ(s.field(n), defaults.field(n));
    }
}

// The shipped first-start settings and the table that documents them field by field.
class DefaultSettingsFile : public ::testing::Test
{
protected:
    // The macro has to expand to a string literal, because it is joined to the path at compile
    // time.
    const QString folder = QStringLiteral(QUORLEN_SOURCE_DIR "/assets/SETTING/");
};

TEST_F(DefaultSettingsFile, HoldsAll208FieldsAsPlainText)
{
    bool ok = false;
    const QByteArray bytes = FileIo::readWhole(folder + QStringLiteral("SetFileDefault.dat"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(TextCodec::isRtf(bytes));
    const QString text = TextCodec::decodeFileText(bytes);
    // A replacement character would mean that some bytes did not fit the detected encoding.
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(text.count(QLatin1Char('/')), SettingsText::FieldCount);
    EXPECT_TRUE(text.endsWith(QLatin1Char('/')));
    const SettingsText s = SettingsText::parse(text);
    EXPECT_TRUE(s.missingFields().isEmpty());
    // An exact round trip also shows that no shipped value contains something setField would
    // rewrite, such as a line break.
    EXPECT_EQ(s.toText(), text);
}

TEST_F(DefaultSettingsFile, AgreesWithItsFieldTable)
{
    // No defaults are passed, so an absent or short file shows up as missing fields and stops the
    // test before the table is compared.
    const SettingsText s = SettingsText::read(folder + QStringLiteral("SetFileDefault.dat"));
    ASSERT_TRUE(s.missingFields().isEmpty());

    QFile table(QStringLiteral(QUORLEN_SOURCE_DIR "/assets/notes/SetFileDefault.fields.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int expected = 1;
    while (!table.atEnd()) {
        // Text mode turns "\r\n" into "\n", so dropping one character removes the line break on
        // either kind of file.
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        // Rows: "| field | name | value | why |"; other lines are comments.
        if (!line.startsWith(QStringLiteral("| ")) || line.startsWith(QStringLiteral("| field")))
            continue;
        // The row "| 7 | name | 12 | why |" splits into "| 7", "name", "12" and "why |". That is
        // why the number is read from the third character of the first cell.
        const QStringList cells = line.split(QStringLiteral(" | "));
        ASSERT_GE(cells.size(), 4) << line.toStdString();
        const int n = cells[0].mid(2).toInt();
        // Rows must run 1, 2, 3 and so on, so a skipped, repeated or swapped row fails here. A
        // cell that is not a number converts to 0, which never matches.
        ASSERT_EQ(n, expected) << line.toStdString();
        EXPECT_EQ(cells[1], QLatin1String(SettingsField::name(n))) << line.toStdString();
        QString value = cells[2];
        if (value == QStringLiteral("(empty)"))
            value.clear();
        EXPECT_EQ(s.field(n), value) << line.toStdString();
        ++expected;
    }
    // The counter moves on after each accepted row, so it stands at 209 once row 208 has been
    // checked. This catches a table that ends early.
    EXPECT_EQ(expected, SettingsText::FieldCount + 1);
}

// A program folder in a temporary directory with the shipped default settings in a folder
// spelled "Setting".
class ProgramFolderSettings : public ::testing::Test
{
protected:
    // A failed assertion here skips the test body. The root is set last, when the folder and the
    // default file are in place.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Setting")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORLEN_SOURCE_DIR "/assets/SETTING/SetFileDefault.dat"),
                                dir.filePath(QStringLiteral("Setting/SetFileDefault.dat"))));
        ProgramFolder::setRoot(dir.path());
    }
    // The root is shared state that outlives the test, so it is reset here, before the destructor
    // of dir deletes the folder it points to.
    void TearDown() override { ProgramFolder::setRoot(QString()); }

    QTemporaryDir dir;
};

TEST_F(ProgramFolderSettings, AFreshFolderStartsFromTheDefaults)
{
    const SettingsText defaults = SettingsText::readDefaults();
    ASSERT_TRUE(defaults.missingFields().isEmpty());
    // Only SetFileDefault.dat exists at this point. The flag must turn false while the fields
    // still arrive complete from the defaults.
    bool fileRead = true;
    const SettingsText s = SettingsText::readSetFile(&fileRead);
    EXPECT_FALSE(fileRead);
    EXPECT_EQ(fieldsOf(s), fieldsOf(defaults));
}

TEST_F(ProgramFolderSettings, AShortSetFileIsCompletedFromTheDefaultsAndSavedWhole)
{
    const SettingsText defaults = SettingsText::readDefaults();
    const SettingsText sample = sampleSettings();
    // Field 101 is cut off after "12" with no separator, so it counts as missing and takes its
    // default. That leaves 208 - 100 = 108 missing fields.
    ASSERT_TRUE(FileIo::writePlainText(dir.filePath(QStringLiteral("Setting/SetFile.dat")),
                                       firstFields(sample, 100) + QStringLiteral("12")));
    bool fileRead = false;
    SettingsText s = SettingsText::readSetFile(&fileRead);
    EXPECT_TRUE(fileRead);
    EXPECT_EQ(s.missingFields().size(), SettingsText::FieldCount - 100);
    EXPECT_EQ(s.field(100), sample.field(100));
    EXPECT_EQ(s.field(101), defaults.field(101));
    EXPECT_EQ(s.field(SettingsField::TM55), defaults.field(SettingsField::TM55));

    s.setField(SettingsField::TM99, QStringLiteral("1"));
    ASSERT_TRUE(s.saveSetFile());
    // Saving must reuse the folder as it is spelled. On a case-sensitive file system a fixed
    // spelling such as "SETTING" would add a second folder, and this list would show it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Setting")});
    const SettingsText back = SettingsText::readSetFile();
    // The save wrote the filled-in defaults as well, so the file is now whole and nothing is
    // missing on the next read.
    EXPECT_TRUE(back.missingFields().isEmpty());
    EXPECT_EQ(fieldsOf(back), fieldsOf(s));
}

TEST_F(ProgramFolderSettings, WithoutTheSettingFolderNothingIsWritten)
{
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("Setting"))).removeRecursively());
    // As with save(), a missing folder is an error and not a reason to create one; the root must
    // stay empty.
    EXPECT_FALSE(SettingsText().saveSetFile());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
