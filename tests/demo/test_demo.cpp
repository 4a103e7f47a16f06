// The demo program folder as built by quorlen_demo_builder: layout, catalogue, lessons and
// their sound, dictionary, pictures, effect sounds, settings, and rebuilding.
#include "app/startup_dates.h"
#include "data/sentence_record.h"
#include "data/setting_slots.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "video/video_book_test.h"

#include "demo_folder.h"
#include "ipa_notation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

QString assetsDir()
{
    // QUORLEN_SOURCE_DIR is a string literal given to the compiler, joined with "/assets" at
    // compile time. The tests therefore read the assets from the source folder, wherever they are
    // started.
    return QStringLiteral(QUORLEN_SOURCE_DIR "/assets");
}

std::string s(const QString &text)
{
    // Failure messages go through the streams of GoogleTest, which print a std::string as readable
    // text.
    return text.toStdString();
}

// The demo books as their sources give them, read here on their own terms: a word in
// brackets is a new word, "| key" after the Chinese makes a key sentence, "flash" and
// "flash-end" give a picture-book sentence its courseware mark "}" or "}}".
struct SourceLesson
{
    // The lists below run in parallel: entry i of each belongs to sentence i. The parser adds one
    // entry to every list for each sentence line, also when there is no new word or flag, and the
    // tests rely on equal lengths when they index.
    QString title;
    QStringList english;  // as spoken, without the brackets
    QStringList written;  // as the source line has it
    QStringList chinese;
    QVector<QStringList> newWords;
    QVector<bool> key;
    QStringList courseware; // field 17: "", "}" or "}}"
};

struct SourceBook
{
    QString title;
    QString file;
    QVector<SourceLesson> lessons;
};

QVector<SourceBook> sourceBooks(const QString &assets = assetsDir())
{
    // It takes the text inside one pair of brackets and can't run past the closing one, so "I
    // [like] [red] apples" gives "like" and "red" as two matches.
    static const QRegularExpression bracketed(QStringLiteral("\\[([^\\]]*)\\]"));
    QVector<SourceBook> books;
    const QDir dir(assets + QStringLiteral("/demo/books"));
    // Sorting by name gives the books a fixed order. The rebuild tests work on the first book and
    // would otherwise pick a different one from run to run.
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        SourceBook book;
        book.file = dir.filePath(name);
        QFile file(book.file);
        // A source that can't be opened is left out without a message; the test of the book lists
        // then notices when fewer than two books remain.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // A sentence line has three or four parts, of which the first isn't used here. It
            // counts only after a "lesson:" line, since there is no lesson to add it to before
            // that.
            const QStringList f = line.split(u'|');
            if (line.startsWith(QStringLiteral("book:")))
                book.title = line.mid(5).trimmed();
            else if (line.startsWith(QStringLiteral("lesson:")))
                book.lessons.append(SourceLesson{line.mid(7).trimmed(), {}, {}, {}, {}, {}, {}});
            else if ((f.size() == 3 || f.size() == 4) && !book.lessons.isEmpty()) {
                SourceLesson &lesson = book.lessons.last();
                const QString written = f[1].trimmed();
                QStringList words;
                for (auto it = bracketed.globalMatch(written); it.hasNext();)
                    words << it.next().captured(1);
                lesson.written << written;
                // remove() changes the string it is called on, so the brackets are taken from a
                // copy. The line as written is needed again when the rebuild tests look it up in
                // the source.
                lesson.english << QString(written).remove(u'[').remove(u']');
                lesson.chinese << f[2].trimmed();
                lesson.newWords << words;
                // The fourth part may hold several flags with spaces between them: "key flash"
                // makes a key sentence with the courseware mark "}".
                const QStringList flags = f.size() == 4 ? f[3].split(u' ', Qt::SkipEmptyParts) : QStringList();
                lesson.key << flags.contains(u"key");
                // The flags are compared as whole words, so "flash-end" is not taken for "flash".
                // A sentence without either gets an empty mark, which keeps the lists equally
                // long.
                lesson.courseware << (flags.contains(u"flash-end") ? QStringLiteral("}}")
                                      : flags.contains(u"flash")   ? QStringLiteral("}")
                                                                   : QString());
            }
        }
        books.append(book);
    }
    return books;
}

QString programFile(const QString &relative, const QString &root = DemoFolder::dir())
{
    // Without a root the path leads into the shared built demo folder. Tests that change files
    // have to give their own copy as root, or they would spoil the folder for the others.
    return root + u'/' + relative;
}

QString textOf(const QString &path)
{
    return FileIo::readText(path);
}

// Decoded lesson sound, mono 16-bit at its own rate, through ffmpeg as the player would.
struct Decoded
{
    std::vector<qint16> samples;
    // The same rate is asked of ffmpeg and used to turn sample counts into time, so 44100 samples
    // are 2 seconds. Changing it after decoding would make all times wrong.
    int rate = 22050;
    double seconds() const { return double(samples.size()) / rate; }
};

// A video book's lessons are videos (".wmv"), every other book's sound files (".mp3").
QString mediaSuffix(const QString &book)
{
    return VideoBooks::isVideoTitle(book, QString()) ? QStringLiteral("wmv") : QStringLiteral("mp3");
}

Decoded decodeMp3(const QString &path)
{
    // In spite of its name this decodes the ".wmv" lessons too, since ffmpeg recognises the input
    // itself. On any failure the sample list stays empty, which callers have to check before they
    // measure.
    Decoded d;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                            QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"),
                                            QStringLiteral("1"), QStringLiteral("-ar"), QString::number(d.rate),
                                            QStringLiteral("-")});
    // A time-out of a minute, a program that didn't start and a non-zero exit code all end the
    // same way, with an empty result.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return d;
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    // Each sample is two bytes, so an odd byte at the end is dropped. The bytes are copied as they
    // are, which relies on a little-endian machine because ffmpeg was asked for "s16le".
    d.samples.resize(size_t(raw.size() / 2));
    std::memcpy(d.samples.data(), raw.constData(), d.samples.size() * 2);
    return d;
}

double rms(const Decoded &d, double from, double to)
{
    // Both ends are held inside the sound, and the end is never put before the start. At 22050
    // samples a second, 0.5 becomes sample 11025; a span that is reversed or lies past the end
    // becomes empty instead of reading outside the samples.
    const qint64 a = std::clamp<qint64>(qint64(from * d.rate), 0, qint64(d.samples.size()));
    const qint64 b = std::clamp<qint64>(qint64(to * d.rate), a, qint64(d.samples.size()));
    // An empty span counts as silence. Without this the mean below would divide by zero.
    if (a == b)
        return 0;
    double sum = 0;
    for (qint64 i = a; i < b; ++i)
        sum += double(d.samples[size_t(i)]) * d.samples[size_t(i)];
    return std::sqrt(sum / double(b - a));
}

QStringList records(const QString &lessonText)
{
    // "*a*b*" splits into "", "a", "b" and "", and the middle two are returned. A text without any
    // star has just one part and gives no records.
    QStringList parts = lessonText.split(u'*');
    if (parts.size() < 2)
        return {};
    return parts.mid(1, parts.size() - 2); // the text before the first and after the last "*"
}

// ---------------------------------------------------------------------------------------

TEST(DemoFolder, HasTheWholeProgramFolderLayout)
{
    for (const char *folder : {"SETTING", "SETTING/BookList", "SETTING/studylist", "SETTING/Level", "SETTING/Sound",
                               "SETTING/Grammar", "Book", "Sound", "Word", "Dic", "Bitmap", "Image", "Flash"})
        EXPECT_TRUE(QFileInfo(programFile(QString::fromLatin1(folder))).isDir()) << folder;
}

TEST(DemoFolder, CatalogueHoldsTheTreeOfTheBuiltInLibrary)
{
    const QByteArray bytes = FileIo::readWhole(programFile(QStringLiteral("SETTING/BookCatalog.dat")));
    // The mark is checked on the raw bytes, since decoding might already have swallowed it. Its
    // three bytes are then cut off before the lines are split, or the first line would not begin
    // with its own kind.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";

    QStringList categories, groupKeys, books;
    QHash<QString, QString> parentOf;   // book or group -> its container
    QHash<QString, QString> captionOf;  // group key -> caption
    QStringList order;                  // kinds in file order
    for (const QString &raw : QString::fromUtf8(bytes.mid(3)).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The parts stand in a different order for groups and books: a group line gives key,
        // container and caption, a book line gives container and then title. That is why f[1] is
        // the key in one branch and the container in the other.
        const QStringList f = line.split(u'|');
        order << f[0];
        if (f[0] == u"category")
            categories << f[1];
        else if (f[0] == u"group") {
            groupKeys << f[1];
            parentOf.insert(f[1], f[2]);
            captionOf.insert(f[1], f[3]);
        } else if (f[0] == u"book") {
            books << f[2];
            parentOf.insert(f[2], f[1]);
        }
    }
    EXPECT_EQ(categories, QStringList({"视频教程", "品牌教材", "实用口语", "英语考试", "出国英语", "职场英语", "英语听力",
                                       "美文演讲", "影视原声", "少儿英语", "自建课本"}));
    EXPECT_EQ(groupKeys, QStringList({"视频教程父1", "视频教程子1", "视频教程父2", "视频教程父3", "品牌教材父1",
                                      "品牌教材父2", "品牌教材父3", "品牌教材父4", "出国英语父1"}));
    EXPECT_EQ(captionOf.value("视频教程父1"), "品牌教材");
    EXPECT_EQ(captionOf.value("视频教程父2"), "电影");
    EXPECT_EQ(captionOf.value("视频教程父3"), "美剧");
    EXPECT_EQ(parentOf.value("视频教程子1"), "视频教程父1");
    EXPECT_EQ(books.size(), 132);
    // Copying the names into a set drops repeats, so equal sizes mean that no name occurs twice.
    // Two books of the same name would also share one entry in parentOf and hide each other in the
    // checks below.
    EXPECT_EQ(QSet<QString>(books.begin(), books.end()).size(), books.size()) << "book names are tree keys";
    // The notebook book stands between the last built-in category and the self-built one.
    EXPECT_EQ(order.mid(order.size() - 3), QStringList({"notebook", "category", "selfbuilt"}));

    // Books per container, in the tree's order, and the title prefixes of the film books.
    const std::pair<const char *, int> perContainer[] = {
        {"视频教程父1", 5}, {"视频教程子1", 4}, {"视频教程父2", 30}, {"视频教程父3", 10}, {"品牌教材父1", 4},
        {"品牌教材父2", 4}, {"品牌教材父3", 4}, {"品牌教材", 1}, {"品牌教材父4", 4}, {"实用口语", 17},
        {"英语考试", 15}, {"出国英语父1", 5}, {"出国英语", 5}, {"职场英语", 6}, {"英语听力", 3}, {"美文演讲", 5},
        {"影视原声", 9}, {"少儿英语", 1}};
    // The position runs on from one container to the next: the first five books are numbers 0 to
    // 4, the next four 5 to 8. So not just the number of books is checked but also that each
    // container's books stand together in this order. The counts add up to the 132 books above.
    int at = 0;
    for (const auto &[container, count] : perContainer) {
        for (int i = 0; i < count; ++i, ++at) {
            // A list that is too short ends the test here instead of being indexed past its end.
            ASSERT_LT(at, books.size());
            EXPECT_EQ(s(parentOf.value(books[at])), container) << s(books[at]);
        }
    }
    for (const QString &book : books) {
        if (parentOf.value(book) == u"视频教程父2") {
            EXPECT_TRUE(book.startsWith(QStringLiteral("[电影]"))) << s(book);
        }
        EXPECT_FALSE(book.contains(QStringLiteral("自建"))) << s(book);
    }
    // The brackets are escaped because they would otherwise form a character class. The eight film
    // and one series soundtracks found this way make up the nine books of "影视原声".
    const QStringList soundtracks = books.filter(QRegularExpression(QStringLiteral("^\\[(电影|美剧)原声\\]")));
    EXPECT_EQ(soundtracks.filter(QStringLiteral("[电影原声]")).size(), 8);
    EXPECT_EQ(soundtracks.filter(QStringLiteral("[美剧原声]")).size(), 1);

    // The sound books sit under "实用口语", the video course under its own brand group and
    // the picture book under "少儿英语".
    for (const SourceBook &book : sourceBooks())
        EXPECT_EQ(s(parentOf.value(book.title)), mediaSuffix(book.title) == u"wmv"        ? "视频教程父1"
                                                 : book.title.contains(u"小学英语") ? "少儿英语"
                                                                                    : "实用口语")
            << s(book.title);
}

TEST(DemoFolder, EveryDemoBookHasItsBookListLessonFilesAndSound)
{
    const QVector<SourceBook> books = sourceBooks();
    ASSERT_GE(books.size(), 2);
    for (const SourceBook &book : books) {
        // Two lessons are enough for a video course, three are asked of the other books.
        ASSERT_GE(book.lessons.size(), mediaSuffix(book.title) == u"wmv" ? 2 : 3) << s(book.title);
        QStringList titles;
        for (const SourceLesson &lesson : book.lessons)
            titles << lesson.title;
        // The titles are compared as one text with "^" at both ends, so their order, an extra
        // title and a line break at the end are checked together.
        EXPECT_EQ(textOf(programFile(QStringLiteral("SETTING/BookList/%1.dat").arg(book.title))),
                  u'^' + titles.join(u'^') + u'^');
        for (int n = 1; n <= book.lessons.size(); ++n) {
            EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("Book/%1/%2.dat").arg(book.title).arg(n))));
            EXPECT_TRUE(QFile::exists(
                programFile(QStringLiteral("Sound/%1/%2.%3").arg(book.title).arg(n).arg(mediaSuffix(book.title)))));
        }
        // With three lessons there must be no 4.dat: a lesson file beyond the list would have no
        // title to be opened by.
        EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Book/%1/%2.dat").arg(book.title).arg(book.lessons.size() + 1))));
    }
    // The tree reads a lesson list for the notebook book and each self-built slot too.
    EXPECT_TRUE(textOf(programFile(QStringLiteral("SETTING/BookList/我的笔记本.dat"))).endsWith(QStringLiteral("^第20笔记本^")));
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(textOf(programFile(QStringLiteral("SETTING/BookList/[自建]课本%1.dat").arg(slot)))
                        .startsWith(QStringLiteral("^第1课^第2课^")));
}

TEST(DemoLessons, RecordsAreEncodedSentencesOfTheSource)
{
    // A word token: surface, head form, the new-word mark or nothing, two empty fields and
    // the sixth: empty, or in a picture book the word's region on its page, followed there
    // by a seventh, its underline.
    static const QRegularExpression wordToken(QStringLiteral(
        "^([A-Za-z]+('[A-Za-z]+)?)\\$[^$]+\\$(◆?)\\$\\$\\$((\\d+/\\d+/\\d+/\\d+)\\$\\d+/\\d+/\\d+/\\d+)?\\$$"));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression seconds(QStringLiteral("^\\d+\\.\\d{3}$"));
    for (const SourceBook &book : sourceBooks()) {
        for (int n = 1; n <= book.lessons.size(); ++n) {
            // Files are numbered from 1 and the source lessons from 0.
            const SourceLesson &source = book.lessons[n - 1];
            const QString path = programFile(QStringLiteral("Book/%1/%2.dat").arg(book.title).arg(n));
            const QByteArray bytes = FileIo::readWhole(path);
            // The bytes are looked at before decoding. A freshly built lesson is plain text; it
            // turns into RTF when the program saves it.
            ASSERT_FALSE(TextCodec::isRtf(bytes) || bytes.startsWith("\xEF\xBB\xBF")) << "plain code page 936";
            const QString text = TextCodec::decodePlain(bytes);
            ASSERT_TRUE(text.startsWith(u'*') && text.endsWith(u'*')) << s(path);
            const QStringList recs = records(text);
            ASSERT_EQ(recs.size(), source.english.size()) << s(path);
            for (int i = 0; i < recs.size(); ++i) {
                const QString &rec = recs[i];
                const QString where = QStringLiteral("%1 record %2").arg(path).arg(i + 1);
                EXPECT_FALSE(rec.contains(u'\n') || rec.contains(u'\r')) << s(where);
                // A key sentence is the record with "@#" after its seventeen fields, the
                // only "@" of a record.
                EXPECT_EQ(rec.count(u'@'), source.key[i] ? 1 : 0) << s(where);
                EXPECT_EQ(SentenceRecord::isKeySentence(rec), source.key[i]) << s(where);
                // The key mark has to go first, because it contains a "#" itself and would add a
                // part to the split, giving more than the seventeen fields.
                const QStringList f = SentenceRecord::withoutKeyMark(rec).split(u'#');
                ASSERT_EQ(f.size(), 17) << s(where);
                EXPECT_EQ(f[1], source.chinese[i]) << s(where);
                EXPECT_TRUE(seconds.match(f[2]).hasMatch() && seconds.match(f[3]).hasMatch()) << s(where);
                // Indexes 4 to 15 are fields 5 to 16, the study count in field 14 among them. They
                // must be empty, so that a learner starts with nothing counted.
                for (int k = 4; k < 16; ++k)
                    EXPECT_TRUE(f[k].isEmpty()) << s(where) << " field " << k + 1;
                EXPECT_EQ(f[16], source.courseware[i]) << s(where) << " field 17";

                // Field 1: "^"-separated segments, words as "surface$head$$$$$" (a new word
                // with "◆" in its third field), the text between words kept, so that the
                // surfaces give the sentence back and the marked ones its bracketed words.
                const QString &english = f[0];
                ASSERT_TRUE(english.startsWith(u'^') && english.endsWith(u'^')) << s(where);
                QString surface;
                QStringList marked;
                bool previousWasWord = false;
                // The outer "^" are cut off before the split, or an empty segment would appear at
                // each end and fail the check for empty separators.
                for (const QString &segment : english.mid(1, english.size() - 2).split(u'^')) {
                    const bool word = segment.contains(u'$');
                    if (word) {
                        // The first group is the word as it stands in the sentence and the third
                        // the new-word mark. "ship$ship$◆$$$$" gives "ship" and "◆"; without the
                        // mark there are five "$" in a row and the third group is empty.
                        const auto m = wordToken.match(segment);
                        EXPECT_TRUE(m.hasMatch()) << s(where) << ": " << s(segment);
                        surface += segment.section(u'$', 0, 0);
                        if (!m.captured(3).isEmpty())
                            marked << m.captured(1);
                    } else {
                        EXPECT_FALSE(segment.contains(letters)) << s(where) << ": a word without a token: " << s(segment);
                        // Text between words has to follow a word. Two such pieces in a row would
                        // mean that a space and a comma were stored apart, and the first segment
                        // of a sentence has to be a word as well.
                        EXPECT_FALSE(segment.isEmpty() || !previousWasWord) << s(where) << ": separators run together";
                        surface += segment;
                    }
                    previousWasWord = word;
                }
                // Words and separators are put together again in their order and must give the
                // source sentence back exactly, spaces and punctuation included. A lost or doubled
                // piece can't hide behind tokens that are well-formed one by one.
                EXPECT_EQ(surface, source.english[i]) << s(where);
                EXPECT_EQ(marked, source.newWords[i]) << s(where);
            }
        }
    }
}

// Word browse, the fill-in, the word list and the key-sentence view have something to show
// in every demo lesson: a few new words, not only the first word of a sentence, and some
// key sentences.
TEST(DemoLessons, EveryLessonHasNewWordsAndKeySentences)
{
    for (const SourceBook &book : sourceBooks()) {
        for (int n = 1; n <= book.lessons.size(); ++n) {
            const QString path = programFile(QStringLiteral("Book/%1/%2.dat").arg(book.title).arg(n));
            const QStringList recs = records(textOf(path));
            // isKeySentence gives a bool that adds 0 or 1, so this counts the key sentences. At
            // least one is needed, and not all of them, or the filtered view would show the same
            // as the whole lesson.
            int keys = 0;
            for (const QString &rec : recs)
                keys += SentenceRecord::isKeySentence(rec);
            EXPECT_GE(keys, 1) << s(path);
            EXPECT_LT(keys, recs.size()) << s(path) << ": the key-sentence view is a choice";
            const int marks = int(recs.join(u'*').count(u'◆'));
            EXPECT_GE(marks, 2) << s(path);
            // A record begins with "^", so part 1 of the split by "^" is its first segment, and
            // part 2 of that by "$" is the field with the mark. Marks on other words are what
            // makes the total larger than this number.
            int firstWordMarks = 0;
            for (const QString &rec : recs)
                firstWordMarks += rec.section(u'^', 1, 1).section(u'$', 2, 2) == u"◆";
            EXPECT_LT(firstWordMarks, marks) << s(path) << ": not only the first word of a sentence";
        }
    }
}

TEST(DemoLessons, SentenceTimesIncreaseAndPointAtTheirSpeech)
{
    for (const SourceBook &book : sourceBooks()) {
        for (int n = 1; n <= book.lessons.size(); ++n) {
            const QString lesson = QStringLiteral("%1/%2").arg(book.title).arg(n);
            // The whole lesson is decoded once and measured for all its sentences. The check for
            // samples below also ends the test when ffmpeg is not available.
            const Decoded sound = decodeMp3(programFile(QStringLiteral("Sound/%1.%2").arg(lesson, mediaSuffix(book.title))));
            ASSERT_GT(sound.samples.size(), 0u) << s(lesson);
            const QStringList recs = records(textOf(programFile(QStringLiteral("Book/%1.dat").arg(lesson))));
            ASSERT_FALSE(recs.isEmpty());
            double previousEnd = 0;
            QVector<std::pair<double, double>> spans;
            for (const QString &rec : recs) {
                const double start = rec.section(u'#', 2, 2).toDouble();
                const double end = rec.section(u'#', 3, 3).toDouble();
                EXPECT_LT(start, end) << s(lesson);
                // A sentence may start exactly where the one before ends, but not earlier.
                // Starting from 0 also rules out a negative first time.
                EXPECT_GE(start, previousEnd) << s(lesson);
                previousEnd = end;
                spans.append({start, end});
            }
            EXPECT_LE(previousEnd, sound.seconds()) << s(lesson);

            // Each span is speech; the pause after it (short of the next start) is quiet.
            for (qsizetype i = 0; i < spans.size(); ++i) {
                const auto [start, end] = spans[i];
                // The last sentence has no successor, so its pause lasts to the end of the sound.
                const double nextStart = i + 1 < spans.size() ? spans[i + 1].first : sound.seconds();
                const double speech = rms(sound, start, end);
                // A tenth of a second is left out on both sides, so fading sounds don't count as
                // noise. With an end at 2.0 and the next start at 2.5 the span is 2.1 to 2.4. A
                // pause shorter than 0.2 seconds gives an empty span, for which rms returns 0.
                const double pause = rms(sound, end + 0.1, nextStart - 0.1);
                // The first limit is absolute and rejects a span that points at silence. The
                // second is relative: the pause has to be below a tenth of the sentence's own
                // level, so it holds for loud and quiet voices alike.
                EXPECT_GT(speech, 500) << s(lesson) << " sentence " << i + 1;
                EXPECT_LT(pause * 10, speech) << s(lesson) << " sentence " << i + 1;
            }
        }
    }
}

TEST(DemoDictionary, HoldsEveryLessonWordOnceInOrder)
{
    const QByteArray bytes = FileIo::readWhole(programFile(QStringLiteral("SETTING/lib.dll")));
    // In spite of its extension the dictionary is a text file: entries between "$", each a
    // headword, its phonetic in brackets and the meaning.
    const QString dict = TextCodec::decodePlain(bytes);
    ASSERT_TRUE(dict.startsWith(u'$') && dict.endsWith(u'$'));
    EXPECT_FALSE(dict.contains(u'\n') || dict.contains(u'\r'));

    static const QRegularExpression entryForm(QStringLiteral("^([^$\\[\\]]+)\\[([^$\\]]*)\\]([^$]+)$"));
    QStringList headwords;
    for (const QString &entry : dict.mid(1, dict.size() - 2).split(u'$')) {
        const auto m = entryForm.match(entry);
        ASSERT_TRUE(m.hasMatch()) << s(entry);
        EXPECT_FALSE(m.captured(2).isEmpty()) << s(entry) << ": no phonetic";
        // Each headword has to be strictly greater than the one before, which checks the order and
        // rules out duplicates in one step. Case is ignored, so two entries that differ only in
        // capitals count as the same word.
        if (!headwords.isEmpty()) {
            EXPECT_LT(QString::compare(headwords.last(), m.captured(1), Qt::CaseInsensitive), 0)
                << s(headwords.last()) << " before " << s(m.captured(1));
        }
        headwords << m.captured(1);
    }
    // IPA survives the round trip through code page 936 (GB18030).
    EXPECT_TRUE(dict.contains(QStringLiteral("$hello[həˈləʊ]")));

    // It picks the head form out of each word token, not the surface: from "^Thank$thank$" it
    // takes "thank". Text between words has no "$" and is passed over.
    static const QRegularExpression token(QStringLiteral("\\^[^^$#]+\\$([^^$#]+)\\$"));
    for (const SourceBook &book : sourceBooks())
        for (int n = 1; n <= book.lessons.size(); ++n) {
            const QString text = textOf(programFile(QStringLiteral("Book/%1/%2.dat").arg(book.title).arg(n)));
            for (auto it = token.globalMatch(text); it.hasNext();) {
                const QString head = it.next().captured(1);
                // The "$" before and the "[" after make this a look-up of a whole headword. "he"
                // is not found in "$hello[", as it would be with a plain search.
                EXPECT_TRUE(dict.contains(u'$' + head + u'[', Qt::CaseInsensitive)) << s(head);
            }
        }
}

// Every phonetic the demo ships (its dictionaries, the built-in entries and the source of
// its own entries) is in the one notation the README names: the word card, the hints and the
// tests show them side by side.
TEST(DemoDictionary, EveryPhoneticIsInOneNotation)
{
    // Faults are gathered instead of failing one by one, so a single run lists every phonetic that
    // has to be changed, with the place it comes from.
    QStringList faults;
    const auto check = [&faults](const QString &where, const QString &phonetic) {
        if (const QString fault = IpaNotation::fault(phonetic); !fault.isEmpty())
            faults << where + QStringLiteral(" [") + phonetic + QStringLiteral("]: ") + fault;
    };
    static const QRegularExpression entry(QStringLiteral("\\$([^$\\[]+)\\[([^$\\]]*)\\]"));
    const QString lib = textOf(programFile(QStringLiteral("SETTING/lib.dll")));
    // If the pattern matched nothing, the loops below would check nothing and the test would pass
    // without having looked at a phonetic.
    ASSERT_TRUE(entry.match(lib).hasMatch());
    for (const char *file : {"SETTING/lib.dll", "SETTING/wg.dll"})
        for (auto it = entry.globalMatch(textOf(programFile(QString::fromLatin1(file)))); it.hasNext();) {
            const auto m = it.next();
            check(QString::fromLatin1(file) + u' ' + m.captured(1), m.captured(2));
        }
    // The built-in entries keep their phonetic inside a CDATA section, so they need their own
    // pattern. They lie in subfolders of Dic, which is why the search goes down into them.
    static const QRegularExpression builtIn(QStringLiteral("<词典音标><!\\[CDATA\\[([^\\]]*)\\]\\]>"));
    for (QDirIterator it(programFile(QStringLiteral("Dic")), {QStringLiteral("*.txt")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        for (auto m = builtIn.globalMatch(textOf(path)); m.hasNext();)
            check(path, m.next().captured(1));
    }
    QFile source(assetsDir() + QStringLiteral("/demo/dictionary.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        // Only lines of three parts that don't begin with "#" are entries, with the word first and
        // the phonetic second. The parts are trimmed, because spaces around "|" are not part of
        // the phonetic.
        const QStringList f = line.split(u'|');
        if (!line.startsWith(u'#') && f.size() == 3)
            check(QStringLiteral("dictionary.txt ") + f[0].trimmed(), f[1].trimmed());
    }
    EXPECT_TRUE(faults.isEmpty()) << s(faults.join(u'\n'));
}

// Every interface picture a window or panel of the program loads from the Bitmap folder.
// The phonetic chart's skin "yb.jpg" is not among them: without the file the chart draws
// its own table of the symbols.
const char *const InterfacePictures[] = {
    "logo.ico", "Point.gif", "Read_0.gif", "Read_1.gif", "WordAdd.gif", "SenRead.gif",
    "check_0.jpg", "check_1.jpg", "EnglishCheck_0.jpg", "EnglishCheck_1.jpg", "ChineseCheck_0.jpg",
    "ChineseCheck_1.jpg", "Star_0.jpg", "Star_1.jpg", "option_0.bmp", "option_1.bmp", "o.bmp", "t.bmp",
    "face01.jpg", "face02.jpg", "face03.jpg", "face04.jpg", "face05.jpg", "face06.jpg", "face07.jpg",
    "face08.jpg", "face10.jpg", "face11.jpg",
    "l0.jpg", "l1.jpg", "l2.jpg", "l3.jpg", "l4.jpg", "l5.jpg",
    "w0.jpg", "w1.jpg", "w2.jpg", "w3.jpg", "w4.jpg", "w5.jpg", "w6.jpg", "w7.jpg", "w8.jpg", "w9.jpg", "w10.jpg",
    "word1.gif", "word2.gif", "word3.gif", "word4.gif", "word5.gif",
    "word1.bmp", "word2.bmp", "word3.bmp", "word4.bmp", "word5.bmp",
    "wordcue1.bmp", "wordcue2.bmp", "wordcue3.bmp", "wordcue4.bmp", "wordcue5.bmp",
};

TEST(DemoPictures, EachPictureIsARealFileOfItsKind)
{
    for (const char *name : InterfacePictures) {
        QFile file(programFile(QStringLiteral("Bitmap/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QImageReader reader(&file);
        // A bitmap that was merely renamed to ".gif" would load just as well in many places. Going
        // by content brings out the real format, which is then compared with the extension.
        reader.setDecideFormatFromContent(true); // by content, not by the name
        const QByteArray format = reader.format();
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << name;
        const QByteArray extension = QString::fromLatin1(name).section(u'.', -1).toLower().toLatin1();
        // Qt calls the format "jpeg" while the files end in ".jpg", so this one pair of different
        // names is accepted.
        EXPECT_TRUE(format == extension || (extension == "jpg" && format == "jpeg")) << name << " reads as " << format.constData();
    }
    QImageReader icon(programFile(QStringLiteral("Bitmap/logo.ico")));
    EXPECT_GE(icon.imageCount(), 2) << "the window icon comes in several sizes";
    QImageReader star(programFile(QStringLiteral("Bitmap/Star_1.jpg")));
    EXPECT_EQ(star.size(), QSize(20, 19)) << "a star cell";
    QImageReader level(programFile(QStringLiteral("Bitmap/word3.gif")));
    EXPECT_EQ(level.size(), QSize(60, 12)) << "a row of five stars";
}

TEST(DemoSounds, EffectSoundsAreShortSoftWaves)
{
    for (const char *name : {"WordRight.wav", "wrong.wav", "type.wav", "MouUp.wav", "MouDown.wav", "SenDone.wav",
                             "SenWrong.wav", "Reg.wav"}) {
        const QByteArray wav = FileIo::readWhole(programFile(QStringLiteral("SETTING/Sound/") + QLatin1String(name)));
        // The fixed positions below are those of a wave file whose 16-byte format block is
        // followed at once by the data: 44 bytes of header. A shorter file must end the test here,
        // before those positions are read.
        ASSERT_GE(wav.size(), 44) << name;
        ASSERT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ") << name;
        const char *d = wav.constData();
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 20), 1) << name << ": PCM";
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 22), 1) << name << ": mono";
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 34), 16) << name << ": 16-bit";
        ASSERT_EQ(wav.mid(36, 4), "data") << name;
        const quint32 rate = qFromLittleEndian<quint32>(d + 24);
        const quint32 bytes = qFromLittleEndian<quint32>(d + 40);
        // The data size has to fill the rest of the file exactly. That rules out further blocks
        // after the samples, and it also keeps the loop over the samples inside the bytes that
        // were read.
        ASSERT_EQ(bytes, quint32(wav.size() - 44)) << name;
        // Two bytes make one sample in a single channel. 8820 bytes at 22050 samples a second are
        // 4410 samples, or 200 ms. Starting with 1000.0 keeps the whole sum in floating point.
        const double ms = 1000.0 * bytes / 2 / rate;
        EXPECT_GE(ms, 50) << name;
        EXPECT_LE(ms, 400) << name;
        int peak = 0;
        // The sample becomes an int before its absolute value is taken, since 32768, the size of
        // the lowest 16-bit value, doesn't fit into 16 bits. The peak must then lie between 1638
        // and 16383.
        for (quint32 i = 0; i < bytes / 2; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + 44 + 2 * i))));
        EXPECT_GT(peak, 32767 / 20) << name << " is audible";
        EXPECT_LT(peak, 32767 / 2) << name << " is soft";
        // This reads the very last sample. A sound that stops far from zero is heard as a click,
        // so it has to have faded out by then.
        EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(d + 44 + bytes - 2))), 200) << name << " ends without a click";
    }
}

// The demo is a first start of the program by a learner with a week of study: its settings
// are the first-start settings but for the study records, which tell that week.
TEST(DemoSettings, ShippedSettingsAreCopiedAndTheDemoStartsAsAFirstStart)
{
    const QString shipped = assetsDir() + QStringLiteral("/SETTING");
    if (!QFile::exists(shipped + QStringLiteral("/SetFileDefault.dat")))
        GTEST_SKIP() << "no default settings text in assets yet";
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Every shipped settings file, in subfolders too, has to arrive in the demo byte for byte,
        // so no change of encoding or line ends goes unnoticed.
        EXPECT_EQ(FileIo::readWhole(programFile(QStringLiteral("SETTING/") + QDir(shipped).relativeFilePath(file))),
                  FileIo::readWhole(file))
            << s(file);
    }
    // If the assets bring their own SetFile.dat, the loop above has already compared it, and the
    // comparison with the defaults below does not apply.
    if (QFile::exists(shipped + QStringLiteral("/SetFile.dat")))
        return;
    const SettingsText demo = SettingsText::read(programFile(QStringLiteral("SETTING/SetFile.dat")));
    const SettingsText defaults = SettingsText::read(shipped + QStringLiteral("/SetFileDefault.dat"));
    ASSERT_TRUE(demo.missingFields().isEmpty());
    // The week before the first record's day of the daily points, whose days it begins with.
    const QString points = FileIo::readText(programFile(QStringLiteral("SETTING/DateStudy.dat")));
    // The text begins with a separator, so one character is skipped and the part up to the next
    // "#" is the first date. All expected dates hang on it, so the test ends here if it can't be
    // read.
    const QDate first = StartupDates::parse(points.mid(1).section(u'#', 0, 0));
    ASSERT_TRUE(first.isValid()) << s(points.left(40));
    // These are the fields in which the demo may differ from the defaults. The two dates come from
    // the first day of the points: with 2024-03-01 as the first day, six days later is 2024-03-07,
    // seven days counting both ends.
    const struct
    {
        int field;
        QString value;
    } history[] = {
        {SettingsField::StudyTime, QStringLiteral("37820")},
        {SettingsField::SpokenTime, QStringLiteral("0")},
        {SettingsField::SpokenNum, QStringLiteral("0")},
        {SettingsField::Label1_172Caption, QStringLiteral("73")},
        {SettingsField::LastDate, StartupDates::lastDateText(first.addDays(6))},
        {SettingsField::FristDay, StartupDates::lastDateText(first)},
        {SettingSlots::field(Slot::SentencesStudied), QStringLiteral("0")},
        {SettingSlots::field(Slot::WordsStudied), QStringLiteral("10")},
        {SettingSlots::field(Slot::WriteWordCount), QStringLiteral("10918")},
        {SettingSlots::field(Slot::WriteSenCount), QStringLiteral("0")},
    };
    // The loop covers all fields, not just those in the table. A field that isn't listed must
    // equal its default, so a new difference in the demo settings has to be entered above before
    // this passes.
    for (int n = 1; n <= SettingsText::FieldCount; ++n) {
        const auto *record = std::find_if(std::begin(history), std::end(history), [n](const auto &h) { return h.field == n; });
        EXPECT_EQ(demo.field(n), record != std::end(history) ? record->value : defaults.field(n)) << "field " << n;
    }
}

// ---------------------------------------------------------------------------------------
// Rebuilding: a private copy of the assets and of the built folder (with its sound cache).

class DemoRebuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests never work on a
        // half-copied folder.
        ASSERT_TRUE(temp.isValid());
        assets = temp.filePath(QStringLiteral("assets"));
        out = temp.filePath(QStringLiteral("demo"));
        ASSERT_TRUE(copyTree(assetsDir(), assets));
        ASSERT_TRUE(copyTree(DemoFolder::dir(), out));
        // The sources are read from the copy, and each book remembers the path it came from. Edits
        // through book.file therefore change the copy and not the real assets.
        books = sourceBooks(assets);
        ASSERT_FALSE(books.isEmpty());
    }

    static bool copyTree(const QString &from, const QString &to)
    {
        // Hidden entries are taken along, so nothing the builder keeps in such files is lost in
        // the copy and has to be made anew.
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            const QString target = to + u'/' + QDir(from).relativeFilePath(entry);
            // Folders are created for their own sake too, which keeps empty ones. The parent of a
            // file is made before the copy, so the order in which the entries come doesn't matter.
            // QFile::copy doesn't overwrite, so the target has to be new.
            const bool copied = it.fileInfo().isDir() ? QDir().mkpath(target)
                                                      : QDir().mkpath(QFileInfo(target).path()) && QFile::copy(entry, target);
            if (!copied)
                return false;
        }
        return true;
    }

    // Runs the builder on the copies; gives its exit code and standard output.
    int build(QString *output)
    {
        QProcess builder;
        // Messages on the error channel are joined with the normal output, so the tests find
        // reports of mistakes in the same text as the progress lines.
        builder.setProcessChannelMode(QProcess::MergedChannels);
        builder.start(QStringLiteral(QUORLEN_DEMO_BUILDER), {QStringLiteral("--assets"), assets, QStringLiteral("--out"), out});
        if (!builder.waitForFinished(300000))
            return -1;
        *output = QString::fromUtf8(builder.readAll());
        // After a crash the exit code means nothing, so -1 stands for it, as for the time-out of
        // five minutes. Tests that expect a failure therefore also look for the message, since -1
        // would satisfy "not 0" as well.
        return builder.exitStatus() == QProcess::NormalExit ? builder.exitCode() : -1;
    }

    void replaceInSource(const QString &file, const QString &from, const QString &to)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        // The file is closed before writeAtomic puts the new text in its place. A missing search
        // text fails here rather than leaving the source as it was; the ASSERTs leave only this
        // helper, and the calling test runs on.
        f.close();
        ASSERT_TRUE(text.contains(from));
        text.replace(from, to);
        ASSERT_TRUE(FileIo::writeAtomic(file, text.toUtf8()));
    }

    QTemporaryDir temp;
    QString assets, out;
    QVector<SourceBook> books;
};

TEST_F(DemoRebuild, ReplacesDemoFilesKeepsOthersAndReusesUnchangedSound)
{
    const SourceBook &book = books.first();
    ASSERT_GE(book.lessons.size(), 2);
    const QString lesson1 = QStringLiteral("Book/%1/1.dat").arg(book.title);
    // The good bytes are kept before the damage is done, so the rebuilt lesson and dictionary can
    // be compared with what the first build gave.
    const QByteArray lesson1Bytes = FileIo::readWhole(programFile(lesson1, out));
    const QByteArray dictionaryBytes = FileIo::readWhole(programFile(QStringLiteral("SETTING/lib.dll"), out));

    // Damage and leftovers of an older build, and a file of the user's.
    QFile::remove(programFile(lesson1, out));
    ASSERT_TRUE(FileIo::writeAtomic(programFile(QStringLiteral("SETTING/lib.dll"), out), "$x[]y$"));
    // Lesson 9 plays the leftover of a longer book, and its text and sound must both disappear.
    // This works as long as the first book has fewer than nine lessons of its own.
    ASSERT_TRUE(FileIo::writeAtomic(programFile(QStringLiteral("Book/%1/9.dat").arg(book.title), out), "*"));
    ASSERT_TRUE(FileIo::writeAtomic(programFile(QStringLiteral("Sound/%1/9.mp3").arg(book.title), out), "old"));
    const QString studyList = programFile(QStringLiteral("SETTING/studylist/%1.dat").arg(book.title), out);
    ASSERT_TRUE(FileIo::writeAtomic(studyList, "*mine*"));

    // One sentence of lesson 2 changes.
    const QString changed = book.lessons[1].written.first();
    // The sentence is searched with the "|" on both sides, so the whole column is matched and not
    // a part of a longer sentence. The form with brackets is used because that is what the source
    // line holds.
    replaceInSource(book.file, QStringLiteral("| %1 |").arg(changed), QStringLiteral("| %1 Thank you. |").arg(changed));

    QString output;
    ASSERT_EQ(build(&output), 0) << s(output);
    for (int n = 1; n <= book.lessons.size(); ++n) {
        // The title, the number and the result have to stand in one line of the output, since ".*"
        // doesn't cross a line break. Titles are escaped because brackets in them would be read as
        // part of the pattern.
        const QString line = QStringLiteral("%1 %2 %3:").arg(book.title).arg(n).arg(book.lessons[n - 1].title);
        // Only lesson 2 had its text changed. Lesson 1 lost its text file, but its sentences are
        // the same, so its sound has to be reused while the text is written again.
        const QString expected = n == 2 ? QStringLiteral("sound synthesised") : QStringLiteral("sound reused");
        EXPECT_TRUE(output.contains(QRegularExpression(QRegularExpression::escape(line) + QStringLiteral(".*")
                                                       + QRegularExpression::escape(expected))))
            << s(output);
    }
    EXPECT_EQ(FileIo::readWhole(programFile(lesson1, out)), lesson1Bytes);
    EXPECT_EQ(FileIo::readWhole(programFile(QStringLiteral("SETTING/lib.dll"), out)), dictionaryBytes);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Book/%1/9.dat").arg(book.title), out)));
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Sound/%1/9.mp3").arg(book.title), out)));
    // The study list belongs to the learner. It is the one file here that the builder must leave
    // alone although it lies among files that it replaces.
    EXPECT_EQ(FileIo::readWhole(studyList), "*mine*");
    const QString lesson2 = textOf(programFile(QStringLiteral("Book/%1/2.dat").arg(book.title), out));
    // The added words are at the end of the first field: the full stop is followed by "^#". The
    // surface keeps its capital, "Thank", while the head form is the small "thank".
    EXPECT_TRUE(lesson2.contains(QStringLiteral("^Thank$thank$$$$$^ ^you$you$$$$$^.^#"))) << s(lesson2.left(300));
}

TEST_F(DemoRebuild, ASourceMistakeIsReportedAndChangesNothing)
{
    const SourceBook &book = books.first();
    const QString lesson1 = programFile(QStringLiteral("Book/%1/1.dat").arg(book.title), out);
    const SourceLesson &first = book.lessons[0];
    // The cases with brackets need a sentence that has a new word, and the first sentence may have
    // none. The place found in newWords is then used for the written form, as both lists have one
    // entry per sentence.
    const auto marked = std::find_if(first.newWords.begin(), first.newWords.end(),
                                     [](const QStringList &words) { return !words.isEmpty(); });
    ASSERT_NE(marked, first.newWords.end());
    const QString sentence = first.written[marked - first.newWords.begin()];
    const QString word = marked->first();
    const QString bracketed = u'[' + word + u']';
    // Each case: what goes wrong, the source sentence that takes its place, what the message
    // names; the lesson without new words loses the brackets of every sentence of lesson 1.
    struct Case
    {
        const char *what;
        QString from, to;
        QStringList named;
    };
    // Each message has to name the very thing that is wrong. If the new word were "ship", the
    // third case would write "[sh]ip" and expect "[sh] is not one word"; the fourth would write
    // "[very ship]".
    const Case cases[] = {
        {"a word missing from the dictionary", first.written.first(), QStringLiteral("Zorblax quibbled."),
         {QStringLiteral("Zorblax"), QStringLiteral("quibbled")}},
        {"an unclosed bracket", sentence, sentence + QStringLiteral(" [today"), {QStringLiteral("\"[\" without \"]\"")}},
        {"brackets round part of a word", sentence,
         QString(sentence).replace(bracketed, u'[' + word.left(2) + u']' + word.mid(2)),
         {QStringLiteral("[%1] is not one word").arg(word.left(2))}},
        {"brackets round two words", sentence, QString(sentence).replace(bracketed, QStringLiteral("[very %1]").arg(word)),
         {QStringLiteral("[very %1] is not one word").arg(word)}},
        {"a lesson without new words", {}, {}, {QStringLiteral("lesson \"%1\" has no new word").arg(first.title)}},
    };
    // The marker is not what a build would write, so any writing of lesson 1 during a failed build
    // shows up as a changed file.
    ASSERT_TRUE(FileIo::writeAtomic(lesson1, "*kept*"));
    const QByteArray original = FileIo::readWhole(book.file);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from the original text, so the output names the mistake of this
        // case and not one left over from the case before.
        QString text = QString::fromUtf8(original);
        if (c.from.isEmpty()) {
            // An empty search text stands for the case without new words. The second "lesson:" at
            // the start of a line is where lesson 2 begins; brackets are removed only before it,
            // so the other lessons keep theirs and lesson 1 is the only one at fault.
            const qsizetype lesson2 = text.indexOf(QStringLiteral("\nlesson:"), text.indexOf(QStringLiteral("\nlesson:")) + 1);
            ASSERT_GT(lesson2, 0);
            text = text.left(lesson2).remove(u'[').remove(u']') + text.mid(lesson2);
        } else {
            ASSERT_TRUE(text.contains(QStringLiteral("| %1 |").arg(c.from)));
            text.replace(QStringLiteral("| %1 |").arg(c.from), QStringLiteral("| %1 |").arg(c.to));
        }
        ASSERT_TRUE(FileIo::writeAtomic(book.file, text.toUtf8()));
        QString output;
        EXPECT_NE(build(&output), 0);
        for (const QString &name : c.named)
            EXPECT_TRUE(output.contains(name)) << s(name) << " in " << s(output);
        EXPECT_EQ(FileIo::readWhole(lesson1), "*kept*") << "nothing is written before every source checks out";
    }
}

// The catalogue source goes through the program's own checks before anything is written.
TEST_F(DemoRebuild, ACatalogueMistakeIsReportedAndChangesNothing)
{
    const QString catalogue = programFile(QStringLiteral("SETTING/BookCatalog.dat"), out);
    ASSERT_TRUE(FileIo::writeAtomic(catalogue, "kept"));
    // Only the key in the group's own line changes. The text begins with "group|", so book lines
    // that name the same container don't match and still point to the old key.
    replaceInSource(assets + QStringLiteral("/demo/catalog.txt"), QStringLiteral("group|品牌教材父4|品牌教材|"),
                    QStringLiteral("group|品牌教材父5|品牌教材|"));

    QString output;
    EXPECT_NE(build(&output), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("catalog.txt 第"))) << s(output);
    // The message has to give the name it found and the name it expected, so that the line can be
    // corrected without knowing the built-in tree.
    EXPECT_TRUE(output.contains(QStringLiteral("“品牌教材父5”应为“品牌教材父4”"))) << s(output);
    EXPECT_EQ(FileIo::readWhole(catalogue), "kept");
}

} // namespace
