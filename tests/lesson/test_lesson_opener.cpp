// Opening lessons in the main window over a temporary program folder: the records held
// and completed, the rows of the text panel and the full text, the counters and score
// labels, the pools reused from lesson to lesson, the media file and the hand-off of a
// missing sound to the download window.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/download_form.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "reference/reference.h"
#include "selfbuilt/selfbuilt.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/form4.h"
#include "words/words.h"

#include "demo_form.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>

#include <functional>

namespace {

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

using LessonBuilders::english;
using LessonBuilders::record;

const QString Book = QStringLiteral("测试课本");

// The lesson sound comes as a copy: a missing one starts a download beside it.
class LessonOpenerTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Copy));
        start();
        writeBookList(Book, 5);
    }

    LessonOpener &opener() { return m().lesson().opener(); }
    LessonRows &rows() { return opener().rows(); }

    void writeBookList(const QString &book, int lessons)
    {
        QString list = QStringLiteral("^");
        for (int i = 1; i <= lessons; ++i)
            list += QStringLiteral("第%1课^").arg(i);
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(book), TextCodec::encodeCp936(list));
    }

    // A lesson file as plain code page 936 text, or as an RTF document.
    void writeLesson(const QString &book, int lesson, const QStringList &records, bool rtf = false)
    {
        writeLessonText(book, lesson, LessonFile::join(records), rtf);
    }
    void writeLessonText(const QString &book, int lesson, const QString &text, bool rtf = false)
    {
        const QString path = QStringLiteral("%1/Book/%2/%3.dat").arg(home, book).arg(lesson);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (rtf)
            ASSERT_TRUE(LessonFile::save(path, text));
        else
            writeFile(QStringLiteral("Book/%1/%2.dat").arg(book).arg(lesson), TextCodec::encodeCp936(text));
    }

    // Opens a lesson as a click on its node does.
    void open(const QString &book, int lesson, int sentence = 1)
    {
        m().CurrentBook = book;
        m().LessonIndex = lesson;
        m().SavedSen = sentence;
        m().lesson().msx();
    }

    static bool shown(const QWidget &w) { return !w.isHidden(); }
};

// ---- records and rows

TEST_F(LessonOpenerTest, PlainAndRtfLessonsFillTheRowsOfBothViews)
{
    const QStringList three = {
        record(english({"Good", "morning"}), u8("早上好")),
        record(english({"My", "name", "is", "Tom"}), u8("我叫汤姆"), u8("2.5"), u8("4.0"), {u8("注释"), u8("90"), {}, {}, {}, {}, {}, u8("Tom")}),
        record(english({"Hello"}, u8("!")), u8("你好"), u8("4.0"), u8("5.0")),
    };
    writeLesson(Book, 1, three);
    writeLesson(Book, 2, {record(english({"Thank", "you"}), u8("谢谢"))}, true);

    for (const bool rtf : {false, true}) {
        open(Book, rtf ? 2 : 1);
        const int count = rtf ? 1 : 3;
        ASSERT_EQ(m().BasicLabel.count(), count);
        EXPECT_EQ(m().SenCountLabel, count);
        EXPECT_EQ(m().AllSenCount, count);
        EXPECT_EQ(m().lesson().BookLessonCountLabel, 5);
        EXPECT_EQ(m().LastBook, Book);
        EXPECT_EQ(m().LastLessonIndex, rtf ? 2 : 1);
        EXPECT_EQ(rows().EnglishTextLabel(1).caption(), rtf ? u8("Thank you.") : u8("Good morning."));
        EXPECT_EQ(rows().Text2(1).text(), rows().EnglishTextLabel(1).caption());
        EXPECT_EQ(rows().ChineseTextLabel(1).caption(), rtf ? u8("谢谢") : u8("早上好"));
        EXPECT_EQ(rows().AllChineseLabel(1).caption(), rows().ChineseTextLabel(1).caption());
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(shown(rows().EnglishTextLabel(i)), i <= count) << "row " << i;
            EXPECT_EQ(shown(rows().HornImage(i)), i <= count) << "row " << i;
        }
    }

    open(Book, 1);
    EXPECT_EQ(rows().EnglishTextLabel(2).caption(), u8("My name is Tom."));
    EXPECT_TRUE(shown(rows().NoteImage(2)));
    EXPECT_FALSE(shown(rows().NoteImage(1)));
    EXPECT_EQ(rows().CharLabel(2).caption(), u8("Tom:"));
    EXPECT_EQ(rows().CharLabel(1).caption(), QString());
    EXPECT_GE(opener().CharLabelMaxWidth, rows().CharLabel(2).width());

    // Full text: one label per segment, then the sentence-end label with the rest of the record.
    // Sentence 1: Good, " ", morning, "." and its end label.
    EXPECT_EQ(rows().AllWordTextLabel(1).caption(), u8("Good"));
    EXPECT_EQ(rows().AllWordTextLabel(2).caption(), u8(" "));
    EXPECT_EQ(rows().AllWordTextLabel(3).caption(), u8("morning"));
    EXPECT_EQ(rows().AllWordTextLabel(4).caption(), u8("."));
    EXPECT_TRUE(rows().AllWordTextLabel(5).caption().startsWith(u8("#早上好#0.5#2.5#")));
    EXPECT_EQ(rows().AllWordTextLabel(6).caption(), u8("My"));
    // Sentence 2 has 8 segments, sentence 3 two: 5 + 9 + 3 labels.
    EXPECT_EQ(opener().AllWordCount, 17);
    EXPECT_TRUE(rows().AllWordTextLabel(17).caption().startsWith(u8("#你好#")));
}

TEST_F(LessonOpenerTest, RecordsAreCompletedOnLoadAndOnlyATrailingMarkIsAKeySentence)
{
    const QString thirteen(13, u'#');
    struct Row {
        const char *what;
        QString stored;
        QString held;
        bool key;
    } rows_[] = {
        {"encoder record: thirteen more fields", u8("^Hi$hi$$$$$^#你好#0#1") + thirteen,
         u8("^Hi$hi$$$$$^#你好#0#1") + thirteen + thirteen, false},
        {"key sentence: the mark moves to the end", u8("^Hi$hi$$$$$^#你好#0#1") + thirteen + u8("@#"),
         u8("^Hi$hi$$$$$^#你好#0#1") + thirteen + u8("#") + thirteen + u8("@#"), true},
        {"an e-mail address in the note stays and makes no key sentence",
         u8("^Hi$hi$$$$$^#你好#0#1#tom@example.com") + QString(12, u'#'),
         u8("^Hi$hi$$$$$^#你好#0#1#tom@example.com") + QString(12, u'#') + thirteen, false},
        {"a key sentence keeps the address in its note",
         u8("^Hi$hi$$$$$^#你好#0#1#tom@example.com") + QString(12, u'#') + u8("@#"),
         u8("^Hi$hi$$$$$^#你好#0#1#tom@example.com") + QString(13, u'#') + thirteen + u8("@#"), true},
        {"a completed record is left as it is", u8("^Hi$hi$$$$$^#你好#0#1#a@b") + QString(14, u'#'),
         u8("^Hi$hi$$$$$^#你好#0#1#a@b") + QString(14, u'#'), false},
    };
    // Key icons show in the display menu's marker mode ("重点句加标记符").
    m().form2().KeySenMode(0).trigger();
    for (const Row &row : rows_) {
        writeLessonText(Book, 1, u'*' + row.stored + u'*');
        open(Book, 1);
        ASSERT_EQ(m().BasicLabel.count(), 1) << row.what;
        // Showing the sentence marks it studied (field 15); the rest is the record as loaded.
        const QString held = m().BasicLabel.record(1);
        EXPECT_EQ(RecordFields::withField(held, SentenceRecord::Studied, RecordFields::field(row.held, SentenceRecord::Studied)),
                  row.held)
            << row.what;
        EXPECT_EQ(shown(rows().KeyImage(1)), row.key) << row.what;
        // The sentence-end label starts at the record's first "#".
        EXPECT_EQ(rows().AllWordTextLabel(2).caption(), row.held.mid(row.held.indexOf(u'#'))) << row.what;
    }
}

TEST_F(LessonOpenerTest, PoolsGrowForALongerLessonAndAreReusedByAShorterOne)
{
    // The start-up opened the demo lesson: the pools hold its rows already.
    const int before = m().AllSenCount;
    const int big = before + 3, small = 2, bigger = before + 5;
    QStringList first, second, third;
    for (int i = 1; i <= bigger; ++i) {
        const QString r = record(english({"Word", "number", QString::number(i)}), u8("句子") + QString::number(i));
        if (i <= big)
            first << r;
        if (i <= small)
            second << r;
        third << r;
    }
    // Sentence 2 of the short lesson is the longest: twelve segments, thirteen "^".
    second[1] = record(english({"A", "b", "c", "d", "e", "f"}, u8("?")), u8("长句"));
    writeLesson(Book, 1, first);
    writeLesson(Book, 2, second);
    writeLesson(Book, 3, third);

    open(Book, 1);
    const int wordsOfFirst = opener().AllWordCount;
    QList<QWidget *> made;
    for (int i = 1; i <= big; ++i)
        made << &rows().EnglishTextLabel(i);
    QWidget *word1 = &rows().AllWordTextLabel(1);

    open(Book, 2);
    for (int i = 1; i <= big; ++i)
        EXPECT_EQ(&rows().EnglishTextLabel(i), made.at(i - 1)) << "reused row " << i;
    EXPECT_EQ(&rows().AllWordTextLabel(1), word1);
    EXPECT_TRUE(shown(rows().EnglishTextLabel(2)));
    EXPECT_FALSE(shown(rows().EnglishTextLabel(3)));
    EXPECT_FALSE(shown(rows().ChineseTextLabel(big)));
    for (int j = opener().AllWordCount + 1; j <= wordsOfFirst; ++j)
        EXPECT_FALSE(shown(rows().AllWordTextLabel(j))) << "surplus word label " << j;
    // The longest sentence stands whole in the word row of every panel.
    StudyPanels &panels = m().lesson().panels();
    m().setSentence(2);
    m().lesson().ShowCurrentSentence();
    const QStringList tokens = {u8("A"), u8(" "), u8("b"), u8(" "), u8("c"), u8(" "),
                                u8("d"), u8(" "), u8("e"), u8(" "), u8("f"), u8("?")};
    for (ControlArray<QLabel> *array : {&panels.SenWordLabel, &panels.ClickWordLabel, &panels.RecordWordLabel,
                                        &panels.BackLabel, &panels.WriteWordLabel, &panels.CurrentWordSenLabel})
        for (int k = 1; k <= tokens.size(); ++k) {
            EXPECT_EQ((*array)(k).text(), tokens.at(k - 1)) << array->name() << " " << k;
            EXPECT_TRUE(shown((*array)(k))) << array->name() << " " << k;
        }

    open(Book, 3);
    for (int i = 1; i <= big; ++i)
        EXPECT_EQ(&rows().EnglishTextLabel(i), made.at(i - 1));
    EXPECT_TRUE(shown(rows().EnglishTextLabel(bigger)));
    EXPECT_EQ(rows().EnglishTextLabel(bigger).caption(), u8("Word number %1.").arg(bigger));
    EXPECT_GE(panels.SenWordLabel.UBound(), 13); // never shrinks

    // A record that gains tokens after the opening gets its word rows.
    opener().growWordRows(30);
    EXPECT_GE(panels.SenWordLabel.UBound(), 30);
    EXPECT_GE(panels.CurrentWordSenLabel.UBound(), 30);
}

// The labels an opening builds, counted under the full text and the sentence list, in the
// full text where both show every sentence: none for a lesson the pools already hold, and
// for a longer one only what it shows. Of the new word labels only the sentences' ends stay
// hidden, a new-word mark is built only where a word shows one, and every other hidden
// label built is a part of a new sentence's row (its note, key, voice or speaker icon).
TEST_F(LessonOpenerTest, AnOpeningBuildsLabelsOnlyForWhatItShows)
{
    m().setMode(StudyMode::FullText);
    m().lesson().panels().showMode(StudyMode::FullText);
    for (int item : {3, 4, 5}) // new words outlined
        m().form2().nlf(item).setChecked(item == 3);
    StudyPanels &panels = m().lesson().panels();
    const auto labels = [&panels] {
        QList<QLabel *> all = panels.AllWordMainPicture->findChildren<QLabel *>();
        all += panels.MainPicture->findChildren<QLabel *>();
        return QSet<QLabel *>(all.begin(), all.end());
    };
    const auto builtSince = [&labels](const QSet<QLabel *> &before) { return labels() - before; };

    // The start-up's demo lesson filled the pools; the long lesson outgrows it in sentences
    // and words, and marks the first word of its last two sentences new.
    const int sentences = m().AllSenCount;
    const int words = opener().AllWordCount;
    const int perSentence = words / std::max(1, sentences) + 2;
    QStringList shortLesson, longLesson;
    for (int i = 1; i <= 3; ++i)
        shortLesson << record(english({"Short", "one", QString::number(i)}), u8("短句"));
    const int longCount = sentences + 4;
    for (int i = 1; i <= longCount; ++i) {
        QStringList tokens;
        for (int j = 0; j < perSentence; ++j)
            tokens << QStringLiteral("w%1x%2").arg(i).arg(j);
        QString english = LessonBuilders::english(tokens);
        if (i > longCount - 2) // the first token's third field takes the mark
            english.replace(english.indexOf(QStringLiteral("$$$$$^")), 6, u8("$◆$$$$^"));
        longLesson << record(english, u8("长句"));
    }
    writeLesson(Book, 1, shortLesson);
    writeLesson(Book, 2, longLesson);

    QSet<QLabel *> before = labels();
    open(Book, 1);
    EXPECT_TRUE(builtSince(before).isEmpty()) << "a shorter lesson";
    before = labels();
    open(Book, 1);
    EXPECT_TRUE(builtSince(before).isEmpty()) << "the same lesson again";

    const int poolWords = rows().AllWordTextLabel.UBound();
    before = labels();
    open(Book, 2);
    ASSERT_EQ(m().AllSenCount, longCount);
    ASSERT_GT(opener().AllWordCount, poolWords);
    const QSet<QLabel *> built = builtSince(before);
    int hiddenWords = 0, otherHidden = 0;
    QSet<QLabel *> newSentenceParts;
    for (int i = sentences + 1; i <= longCount; ++i)
        for (ControlArray<RowLabel> *pool : {&rows().NoteImage, &rows().KeyImage, &rows().AllVoiceImage,
                                             &rows().SenNumLabel, &rows().CharLabel, &rows().FlashImage})
            if (RowLabel *part = pool->at(i))
                newSentenceParts.insert(part);
    int ends = 0;
    for (int k = poolWords + 1; k <= opener().AllWordCount; ++k)
        if (rows().AllWordTextLabel(k).caption().startsWith(u'#'))
            ++ends;
    QList<QLabel *> shapes;
    for (QLabel *label : built) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("WordShape(")))
            shapes << label;
        else if (!label->isHidden())
            continue;
        else if (name.startsWith(QLatin1String("AllWordTextLabel(")))
            ++hiddenWords;
        else if (!newSentenceParts.contains(label))
            ++otherHidden;
    }
    EXPECT_EQ(hiddenWords, ends) << "hidden word labels built: only the sentences' ends";
    ASSERT_EQ(shapes.size(), 2) << "new-word marks built: one per marked word";
    for (const QLabel *shape : shapes)
        EXPECT_FALSE(shape->isHidden());
    EXPECT_EQ(otherHidden, 0) << "hidden labels built outside the new sentences' rows";

    before = labels();
    open(Book, 2);
    EXPECT_TRUE(builtSince(before).isEmpty()) << "the long lesson again";
}

// The full text's stacking after each opening is the one its steps raise: each sentence's
// word labels in order (its closing label stays where it stands), its note and key icons
// above them and under the next sentence's, then the layer with the underlines under the new-word markers, at the content's size.
TEST_F(LessonOpenerTest, FullTextRowsStandUnderTheirUnderlinesAndMarkersInEveryOpening)
{
    QStringList longer, shorter;
    for (int i = 1; i <= 6; ++i) {
        // "number" is a new word, outlined.
        QString row = english({"Row", "number", QString::number(i)});
        row.replace(QStringLiteral("$number$$$$$^"), u8("$number$◆$$$$^"));
        longer << record(row, u8("句子") + QString::number(i));
    }
    shorter << longer.mid(0, 2);
    for (int item : {3, 4, 5})
        m().form2().nlf(item).setChecked(item == 3);
    writeLesson(Book, 1, longer);
    writeLesson(Book, 2, shorter);

    QWidget &content = *m().lesson().panels().AllWordMainPicture;
    const auto z = [](const QWidget &w) { return w.parentWidget()->children().indexOf(&w); };
    const auto check = [&](const char *step) {
        SCOPED_TRACE(step);
        LessonRows &r = rows();
        QWidget &overlay = *r.FullTextOverlay;
        EXPECT_EQ(overlay.parentWidget(), &content);
        if (content.isVisible()) { // a hidden content takes its size when it is shown
            EXPECT_EQ(overlay.geometry(), content.rect());
        }
        EXPECT_FALSE(overlay.isHidden());
        const int words = opener().AllWordCount;
        int k = 1;
        for (int i = 1; i <= m().AllSenCount; ++i) {
            const int firstOfSentence = k;
            while (k <= words && !r.AllWordTextLabel(k).caption().startsWith(u'#'))
                ++k;
            // k is the sentence's closing label, which stays where it stands.
            for (int j = firstOfSentence; j < k; ++j) {
                EXPECT_GT(z(r.NoteImage(i)), z(r.AllWordTextLabel(j))) << "sentence " << i << " label " << j;
                EXPECT_GT(z(r.KeyImage(i)), z(r.AllWordTextLabel(j))) << "sentence " << i << " label " << j;
                if (i > 1) {
                    EXPECT_LT(z(r.KeyImage(i - 1)), z(r.AllWordTextLabel(j))) << "sentence " << i << " label " << j;
                }
                if (j > firstOfSentence) {
                    EXPECT_LT(z(r.AllWordTextLabel(j - 1)), z(r.AllWordTextLabel(j))) << j;
                }
                EXPECT_LT(z(r.AllWordTextLabel(j)), z(overlay)) << j;
            }
            ++k;
        }
        // The underlines and new-word marks made so far (a word gets them when it first
        // shows them): the underlines under every mark.
        qsizetype highestLine = -1;
        int lines = 0;
        for (int j = 1; j <= words; ++j)
            if (const RowLine *line = r.AllWordLine.at(j)) {
                EXPECT_EQ(line->parentWidget(), &overlay) << j;
                highestLine = std::max(highestLine, z(*line));
                ++lines;
            }
        EXPECT_GT(lines, 0) << "the current sentence is underlined";
        int shapes = 0;
        for (int j = 1; j <= words; ++j)
            if (const RowLabel *shape = r.WordShape.at(j)) {
                EXPECT_EQ(shape->parentWidget(), &overlay) << j;
                EXPECT_LT(highestLine, z(*shape)) << j;
                shapes += !shape->isHidden();
            }
        EXPECT_EQ(shapes, m().AllSenCount) << "one outlined word in each sentence";
    };
    open(Book, 1);
    check("a longer lesson");
    open(Book, 1);
    check("the same lesson again");
    open(Book, 2);
    check("a shorter lesson");
    open(Book, 1);
    check("the longer one again");
    m().setSentence(3);
    m().lesson().ShowCurrentSentence();
    check("another sentence underlined");

    m().show();
    m().lesson().panels().showMode(StudyMode::FullText);
    content.resize(content.width() + 40, content.height() + 300);
    ASSERT_TRUE(content.isVisible());
    EXPECT_EQ(rows().FullTextOverlay->geometry(), content.rect()) << "the layer follows the content's size";
}

// The longest sentence is the one with the most "^" in its English field, from two "^" on;
// ties keep the earlier one.
TEST_F(LessonOpenerTest, LongestSentenceNeedsTwoMarks)
{
    const QString six = english({"A", "b", "c", "d", "e", "f"}, u8("?"));
    const struct {
        const char *what;
        QStringList englishFields;
        int index;
    } rows[] = {
        {"no field with two marks", {u8("Hello^"), u8("World")}, 0},
        {"one token is enough", {u8("Hello^"), u8("^Hi$hi$$$$$^")}, 2},
        {"the most marks", {u8("^Hi$hi$$$$$^"), six, english({"Good", "day"})}, 2},
        {"a tie keeps the first", {english({"Good", "day"}), english({"Nice", "day"})}, 1},
    };
    int lesson = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QStringList records;
        for (const QString &field : row.englishFields)
            records << record(field, u8("句子"));
        writeLesson(Book, ++lesson, records);
        open(Book, lesson);
        EXPECT_EQ(opener().LongestSenIndex, row.index);
        EXPECT_EQ(opener().LongestSenCount, row.index ? int(row.englishFields.at(row.index - 1).count(u'^')) : 0);
    }
}

TEST_F(LessonOpenerTest, EmptyLessonsAndSentencesOpenToAClearState)
{
    writeLesson(Book, 1, {record(english({"One"}), u8("一")), record(english({"Two"}), u8("二"))});
    writeLessonText(Book, 2, u8("*"));
    writeLessonText(Book, 3, u8("**"));
    writeLessonText(Book, 4, QString());

    open(Book, 1, 2);
    for (const int lesson : {2, 4}) {
        open(Book, lesson, 2);
        EXPECT_EQ(m().BasicLabel.count(), 0) << lesson;
        EXPECT_EQ(m().SenCountLabel, 0) << lesson;
        EXPECT_EQ(m().AllSenCount, 0) << lesson;
        EXPECT_EQ(opener().AllWordCount, 0) << lesson;
        EXPECT_EQ(m().f, 1) << lesson;
        EXPECT_FALSE(shown(rows().EnglishTextLabel(1))) << lesson;
        EXPECT_FALSE(shown(rows().AllWordTextLabel(1))) << lesson;
        EXPECT_EQ(m().Label1(27).text(), u8("0 / 0")) << lesson;
        EXPECT_EQ(m().LastBook, Book);
    }

    open(Book, 3);
    ASSERT_EQ(m().BasicLabel.count(), 1);
    EXPECT_EQ(rows().EnglishTextLabel(1).caption(), QString());
    EXPECT_EQ(rows().ChineseTextLabel(1).caption(), QString());
    EXPECT_EQ(opener().AllWordCount, 1); // only the sentence-end label
    EXPECT_TRUE(rows().AllWordTextLabel(1).caption().startsWith(u'#'));
}

TEST_F(LessonOpenerTest, StoredSentenceBeyondTheLessonOpensAtTheFirst)
{
    QStringList five;
    for (int i = 1; i <= 5; ++i)
        five << record(english({"S" + QString::number(i)}), u8("句") + QString::number(i), QString::number(i),
                       QString::number(i + 0.5));
    writeLesson(Book, 1, five);
    writeLesson(Book, 2, five.mid(0, 2));

    open(Book, 1, 5);
    EXPECT_EQ(m().f, 5);
    open(Book, 2, 5);
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(m().SavedSen, 1);
    EXPECT_EQ(m().S1, u8("1")); // the times shown are the shorter lesson's own
    EXPECT_EQ(m().lesson().panels().SenEnglishTextLabel()->text(), u8("S1."));
    open(Book, 2, 0);
    EXPECT_EQ(m().f, 1);
}

TEST_F(LessonOpenerTest, AfterTheSentenceTheModesTimersAreArmedAndTheInputsCleared)
{
    writeLesson(Book, 1, {record(english({"One"}), u8("一"), u8("1"), u8("2")),
                          record(english({"Two"}), u8("二"), u8("2"), u8("3"))});
    RepeatLoop &loop = m().playback().loop();
    const struct
    {
        int mode;
        bool focusTimer; // Timer18: focus to the dictation's input
        bool playOnce;   // Timer19: the sentence played once, then paused
    } rows[] = {{2, false, false}, {4, true, false}, {6, false, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        m().setMode(studyMode(row.mode));
        loop.Timer18.setEnabled(false);
        loop.Timer19.setEnabled(false);
        m().lesson().panels().WriteText()->setPlainText(u8("typed before"));
        open(Book, 1);
        EXPECT_EQ(loop.Timer18.enabled(), row.focusTimer);
        EXPECT_EQ(loop.Timer19.enabled(), row.playOnce);
        EXPECT_TRUE(m().lesson().panels().WriteText()->toPlainText().isEmpty());
        // The title-bar link offers the "更多" menu.
        EXPECT_EQ(m().chrome().mouse().RegLabel().text(), u8("更多"));
        EXPECT_TRUE(m().Timer25(23).enabled());
    }
}

TEST_F(LessonOpenerTest, ContinuousPlayStretchReadsTheTimesAsNumbers)
{
    writeLesson(Book, 1, {record(english({"One"}), u8("一"), u8("1.5"), u8("2")),
                          record(english({"Two"}), u8("二"), u8("2"), u8("6.5"))});
    writeLesson(Book, 2, {record(english({"One"}), u8("一"), u8("1.5"), u8("2")),
                          record(english({"Two"}), u8("二"), u8("2"), u8("abc"))});
    writeLesson(Book, 3, {record(english({"One"}), u8("一"), u8("x1"), u8("2"))});

    open(Book, 1);
    ASSERT_EQ(m().S1, u8("1.5"));
    const double factor = m().playback().backupEngine() ? 1000 : 1;
    EXPECT_DOUBLE_EQ(m().playback().LessonPlayStart, 1.5 * factor);
    EXPECT_DOUBLE_EQ(m().playback().LessonPlayLength, 5 * factor);

    // A time that is no number reads 0: each lesson gets its own stretch, never the
    // previous lesson's.
    const struct
    {
        int lesson;
        double start, length;
    } rows[] = {{2, 1.5, -1.5}, {3, 0, 2}};
    for (const auto &row : rows) {
        open(Book, row.lesson);
        EXPECT_DOUBLE_EQ(m().playback().LessonPlayStart, row.start * factor) << row.lesson;
        EXPECT_DOUBLE_EQ(m().playback().LessonPlayLength, row.length * factor) << row.lesson;
    }
}

TEST_F(LessonOpenerTest, TokenCuttingStopsAtTheEndOfTheField)
{
    struct Row {
        const char *what;
        QString stored;
        const char *line;
        int labels;
    } rows_[] = {
        {"no closing ^", u8("^Good$good$^ ^you$you$#你#0#1"), "Good you", 4},
        {"no leading ^", u8("Good$good$^ ^you$you$^#你#0#1"), "Good you", 4},
        {"no # at all", u8("^Good$good$^ ^you$you$^"), "Good you", 4},
        {"a lone ^", u8("^#你#0#1"), "", 1},
    };
    for (const Row &row : rows_) {
        writeLessonText(Book, 1, u'*' + row.stored + u'*');
        open(Book, 1);
        ASSERT_EQ(m().BasicLabel.count(), 1) << row.what;
        EXPECT_EQ(rows().EnglishTextLabel(1).caption(), u8(row.line)) << row.what;
        EXPECT_EQ(opener().AllWordCount, row.labels) << row.what;
        EXPECT_TRUE(rows().AllWordTextLabel(row.labels).caption().startsWith(u'#')) << row.what;
    }
}

// ---- counters and score labels

TEST_F(LessonOpenerTest, CountersAndScoreLabelsComeFromTheLessonText)
{
    // Ten new words, three spelt right and one wrong; two of three sentences dictated;
    // every sentence answered in the listening translation.
    QStringList lesson;
    // The spelling verdicts stand in the words' tokens; the same words in a note count nothing.
    lesson << record(u8("^Apple$apple$◆$（拼写正确）$$$^ ^pear$pear$◆$（拼写正确）$$$^ ^plum$plum$◆$$$$^ ^fig$fig$◆$$$$^.^"),
                     u8("水果"), u8("0"), u8("1"),
                     {u8("（拼写正确）"), u8("85"), {}, {}, {}, {}, {}, {}, {}, {}, {}, u8("（正确）")});
    lesson << record(u8("^Red$red$◆$（拼写正确）$$$^ ^green$green$◆$（出错或查看提示）$$$^ ^blue$blue$◆$$$$^.^"), u8("颜色"),
                     u8("1"), u8("2"), {{}, u8("85"), {}, {}, {}, {}, {}, {}, {}, {}, {}, u8("（正确）")});
    lesson << record(u8("^One$one$◆$$$$^ ^two$two$◆$$$$^ ^six$six$◆$$$$^.^"), u8("数字"), u8("2"), u8("3"),
                     {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u8("（正确）")});
    writeLesson(Book, 1, lesson);
    open(Book, 1);

    EXPECT_EQ(opener().WordCountLabel, 10);
    EXPECT_EQ(m().Label1(310).text(), u8("3"));
    EXPECT_EQ(m().Label1(314).text(), u8("4"));
    EXPECT_EQ(m().Label1(299).text(), u8("4 / 10"));
    EXPECT_EQ(m().Label1(312).text(), u8("75%"));
    EXPECT_FALSE(shown(opener().IconImage(34)));
    EXPECT_FALSE(shown(m().Label1(262)));
    // Listening translation: 3 of 3 sentences, complete.
    EXPECT_EQ(m().Label1(360).text(), u8("3 / 3"));
    EXPECT_EQ(m().Label1(366).text(), u8("100%"));
    EXPECT_TRUE(shown(opener().IconImage(75)));
    EXPECT_TRUE(shown(m().Label1(356)));
    // Meaning choice: nothing answered yet.
    EXPECT_EQ(m().Label1(334).text(), u8("0 / 10"));
    EXPECT_EQ(m().Label1(340).text(), u8("-"));
    // Dictation strip and average.
    EXPECT_EQ(m().Label1(27).text(), u8("2 / 3"));
    EXPECT_FALSE(shown(opener().IconImage(36)));
    EXPECT_EQ(m().Label1(306).text(), u8("085"));
    EXPECT_EQ(m().Label1(316).text(), u8("85"));
    EXPECT_EQ(m().Label1(307).text(), u8("170"));
    // The lesson has new words: the no-new-word hints stay hidden.
    EXPECT_FALSE(shown(m().Picture7(99)));
    EXPECT_FALSE(shown(m().Picture7(100)));

    // A lesson without new words shows the hints and resets the two word exercises.
    writeLesson(Book, 2, {record(english({"Hi"}), u8("嗨"), u8("0"), u8("1"), {{}, u8("100")})});
    open(Book, 2);
    EXPECT_EQ(opener().WordCountLabel, 0);
    EXPECT_EQ(m().Label1(299).text(), u8("0 / 0"));
    EXPECT_TRUE(shown(m().Picture7(99)));
    EXPECT_TRUE(shown(m().Picture7(100)));
    EXPECT_EQ(m().Label1(322).text(), u8("[第1遍]"));
    EXPECT_FALSE(shown(opener().IconImage(34)));
    EXPECT_EQ(m().Label1(27).text(), u8("1 / 1"));
    EXPECT_TRUE(shown(opener().IconImage(36)));
}

// The role names typed into the data window's list are gone when a lesson opens.
TEST_F(LessonOpenerTest, ALessonOpensWithTheRoleNameListEmpty)
{
    writeLesson(Book, 1, {record(english({"Hi"}), u8("嗨"))});
    m().form4().makeButtons(); // the developer window's boxes, as "开发工具" shows them
    QLineEdit *names = m().form4().Text1_5;
    ASSERT_NE(names, nullptr);
    names->setText(u8("Tom*Lucy*"));
    open(Book, 1);
    EXPECT_EQ(names->text(), QString());
}

// The pixels that `icon` changes where it stands in its container: its container drawn
// there with the icon and without it.
int inkedPixels(QWidget &icon)
{
    QWidget *container = icon.parentWidget();
    const QImage shown = container->grab(icon.geometry()).toImage();
    icon.hide();
    const QImage without = container->grab(icon.geometry()).toImage();
    icon.show();
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != without.pixel(x, y))
                ++inked;
    return inked;
}

// The rows' icons come from their templates' pictures: the text panel's speaker is the
// program folder's SenRead.gif, the full text's speaker, note and key-sentence marker are
// drawn; each shows on the screen with its picture, in rows made after the templates.
TEST_F(LessonOpenerTest, TheRowsIconsShowTheirPictures)
{
    QStringList lesson;
    lesson << record(english({"Good", "morning"}), u8("早上好。"), u8("0"), u8("1"), {u8("一条注释")});
    lesson << record(english({"Nice", "to", "meet", "you"}), u8("很高兴认识你。"), u8("1"), u8("2")) + u8("@#");
    writeLesson(Book, 1, lesson);
    m().show();
    m().form2().KeySenMode(0).trigger(); // "重点句加标记符"
    m().setMode(StudyMode::TextRecall);
    m().form2().modeSwitch().ModeSelect();
    open(Book, 1);
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    const QImage senRead(home + QStringLiteral("/Bitmap/SenRead.gif"));
    ASSERT_FALSE(senRead.isNull()) << "the demo folder ships the text panel's speaker";
    EXPECT_EQ(rows().HornImage(1).pixmap().toImage(), senRead.convertToFormat(rows().HornImage(1).pixmap().toImage().format()));

    const struct
    {
        const char *what;
        StudyMode mode;
        std::function<RowLabel &()> icon;
    } icons[] = {
        {"text panel speaker", StudyMode::TextRecall, [this]() -> RowLabel & { return rows().HornImage(2); }},
        {"full-text speaker", StudyMode::FullText,
         [this]() -> RowLabel & {
             if (rows().AllVoiceImage(2).isHidden())
                 m().form2().ShowIndex->trigger(); // the speakers in place of the numbers
             return rows().AllVoiceImage(2);
         }},
        {"full-text note", StudyMode::FullText, [this]() -> RowLabel & { return rows().NoteImage(1); }},
        {"full-text key-sentence marker", StudyMode::FullText, [this]() -> RowLabel & { return rows().KeyImage(2); }},
    };
    for (const auto &row : icons) {
        SCOPED_TRACE(row.what);
        m().setMode(row.mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        RowLabel &icon = row.icon();
        ASSERT_TRUE(icon.isVisible());
        EXPECT_GE(icon.width(), 12);
        EXPECT_GE(icon.height(), 12);
        EXPECT_FALSE(icon.pixmap().isNull());
        EXPECT_GE(inkedPixels(icon), icon.width() * icon.height() / 8) << "drawn, not blank";
    }

    // The pointers of word browse and free spelling, in their panels once made.
    const QImage point(home + QStringLiteral("/Bitmap/Point.gif"));
    ASSERT_FALSE(point.isNull());
    const std::pair<StudyMode, int> pointers[] = {{StudyMode::WordBrowse, 31}, {StudyMode::FreeSentenceSpelling, 14}};
    for (const auto &[mode, index] : pointers) {
        SCOPED_TRACE(index);
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().ReadTimer.setEnabled(false);
        const QLabel &icon = opener().IconImage(index);
        EXPECT_EQ(icon.parentWidget(), m().lesson().panels().modePanel(mode));
        const QImage picture = icon.pixmap().toImage();
        EXPECT_EQ(picture, point.convertToFormat(picture.format()));
    }
}

// ---- full-text looks

TEST_F(LessonOpenerTest, KeySentencesAreOpaqueInTheirDisplayColour)
{
    m().notes().SenColor = 255; // red
    writeLesson(Book, 1, {record(english({"Plain"}), u8("普通")),
                          SentenceRecord::withKeyMark(record(english({"Key", "one"}), u8("重点")))});
    // Sentence 1: labels 1-3 (Plain, ".", end); sentence 2: labels 4-8 (Key, " ", one, ".", end).
    struct Row {
        const char *display;
        double showLessonMode;
        bool marked;
        bool lit;
    } rows_[] = {{"1", 0, true, true}, {"0", 0, true, false}, {"2", 0, true, false}, {"1", 1, false, false}};
    for (const Row &row : rows_) {
        // The display menu as the learner picks it: item 0 marker, 1 highlight, 2 none.
        m().form2().KeySenMode(QString::fromLatin1(row.display).toInt()).trigger();
        ASSERT_EQ(m().Slots.TM(Slot::KeySentenceDisplay), u8(row.display));
        m().notes().ShowLessonMode = row.showLessonMode;
        open(Book, 1);
        ASSERT_EQ(opener().AllWordCount, 8);
        const QColor back = m().lesson().panels().AllWordTextPicture->palette().color(QPalette::Window);
        for (int k = 1; k <= 8; ++k) {
            // The previous sentence's end label (3) and the key sentence's words (4-7).
            const bool opaque = row.marked && k >= 3 && k <= 7;
            EXPECT_EQ(rows().AllWordTextLabel(k).opaque(), opaque) << row.display << " label " << k;
            if (opaque) {
                EXPECT_EQ(rows().AllWordTextLabel(k).backColor(), row.lit ? QColor(255, 0, 0) : back)
                    << row.display << " label " << k;
            }
        }
        // The key icon only in marker mode, and not in the key-sentence view.
        EXPECT_EQ(shown(rows().KeyImage(2)), row.display == std::string_view("0") && row.showLessonMode == 0)
            << row.display;
        EXPECT_FALSE(shown(rows().KeyImage(1)));
    }
}

TEST_F(LessonOpenerTest, NewWordsFollowTheNewWordDisplayMenu)
{
    m().words().WordColor = 0xFF0000; // blue
    writeLesson(Book, 1, {record(u8("^Old$old$$$$$^ ^new$new$◆$$$$^.^"), u8("新旧"))});
    struct Row {
        int item;
        QColor colour;
        bool shape;
    } rows_[] = {{4, QColor(0, 0, 255), false}, {5, QColor(2, 2, 2), false}, {3, QColor(2, 2, 2), true}};
    for (const Row &row : rows_) {
        for (int item : {3, 4, 5})
            m().form2().nlf(item).setChecked(item == row.item);
        open(Book, 1);
        EXPECT_EQ(rows().AllWordTextLabel(3).caption(), u8("new"));
        EXPECT_EQ(rows().AllWordTextLabel(3).foreColor(), row.colour) << "item " << row.item;
        EXPECT_EQ(shown(rows().WordShape(3)), row.shape) << "item " << row.item;
        // A word that is not new keeps the template's colour.
        EXPECT_EQ(rows().AllWordTextLabel(1).foreColor(), rows().AllWordTextLabel(0).foreColor());
        EXPECT_FALSE(shown(rows().WordShape(1)));
    }
}

// ---- kinds of book, media and the download hand-off

TEST_F(LessonOpenerTest, NotebookLessonOpensNoMediaAndSwitchesTheNoteMenus)
{
    const QString source = u8("#日常口语入门~1#");
    writeLesson(u8("我的笔记本"), 1, {record(english({"Good", "morning"}), u8("早上好")) + source,
                                      record(english({"Nice"}), u8("很好")) + source});
    open(u8("日常口语入门"), 1);
    const QString media = m().playback().GetCurrentPath;
    EXPECT_TRUE(media.endsWith(u8("日常口语入门/1.mp3")));
    EXPECT_EQ(m().form2().ToNote->text(), u8("将当前句导入笔记本"));
    EXPECT_FALSE(m().form2().irk(0).isVisible());

    open(u8("我的笔记本"), 1);
    ASSERT_EQ(m().BasicLabel.count(), 2);
    EXPECT_TRUE(m().BasicLabel.record(1).contains(u8("~1#")));
    EXPECT_EQ(rows().EnglishTextLabel(2).caption(), u8("Nice."));
    EXPECT_EQ(m().playback().GetCurrentPath, media); // each note opens its own source
    EXPECT_EQ(m().form2().ToNote->text(), u8("将当前句从笔记本中删除"));
    EXPECT_EQ(m().form2().WordSetNote->text(), u8("将当前句从笔记本中删除"));
    EXPECT_TRUE(m().form2().irk(0).isVisible());
    EXPECT_FALSE(m().bookLibrary().downLoadFormLoaded() && m().bookLibrary().downLoadForm().isVisible());
}

TEST_F(LessonOpenerTest, SelfBuiltBookWithoutSoundOpensQuietly)
{
    const QString book = u8("[自建]课本1");
    writeLesson(book, 1, {record(english({"Mine"}), u8("我的"), u8("0"), u8("0"))});
    m().Slots.setTM(Slot::DownloadNoticeShown, u8("0"));
    open(book, 1);
    EXPECT_EQ(m().BasicLabel.count(), 1);
    EXPECT_EQ(m().selfbuilt().PickBook, book);
    EXPECT_EQ(m().selfbuilt().PickIndex, u8("1"));
    EXPECT_EQ(opener().lastNotice(), nullptr);
    EXPECT_FALSE(m().bookLibrary().downLoadFormLoaded() && m().bookLibrary().downLoadForm().isVisible());
    EXPECT_EQ(m().Slots.TM(Slot::DownloadNoticeShown), u8("0"));
    EXPECT_TRUE(m().form2().ytm(7).isEnabled());
}

TEST_F(LessonOpenerTest, MissingSoundGoesToTheDownloadWindowWithANoticeOnce)
{
    writeLesson(Book, 1, {record(english({"One"}), u8("一"))});
    writeLesson(Book, 2, {record(english({"Two"}), u8("二"))});

    // A book whose sound is there needs no download.
    open(u8("日常口语入门"), 1);
    EXPECT_FALSE(m().bookLibrary().downLoadFormLoaded() && m().bookLibrary().downLoadForm().isVisible());

    m().Slots.setTM(Slot::DownloadNoticeShown, u8("0"));
    open(Book, 1);
    EXPECT_TRUE(m().playback().GetCurrentPath.endsWith(Book + u8("/1.mp3")));
    QMessageBox *first = opener().lastNotice();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().startsWith(u8("注意：当前课程需要联网下载课文MP3文件")));
    EXPECT_EQ(m().Slots.TM(Slot::DownloadNoticeShown), u8("1"));
    DownLoadForm &download = m().bookLibrary().downLoadForm();
    EXPECT_TRUE(download.isVisible());
    EXPECT_TRUE(download.Timer1.enabled());
    EXPECT_FALSE(download.isModal());
    first->close();
    QCoreApplication::processEvents();

    // The next missing file goes straight to the window.
    download.Timer1.setEnabled(false);
    open(Book, 2);
    EXPECT_EQ(opener().lastNotice(), nullptr);
    EXPECT_TRUE(download.isVisible());
    EXPECT_TRUE(download.Timer1.enabled());
}

TEST_F(LessonOpenerTest, MissingLessonReturnsToTheLastLessonThatOpened)
{
    writeLesson(Book, 1, {record(english({"Stay"}), u8("留下"))});
    m().Slots.setTM(Slot::DownloadNoticeShown, u8("1")); // the download notice was seen before
    open(Book, 1);
    open(Book, 4);
    EXPECT_EQ(m().CurrentBook, Book);
    EXPECT_EQ(m().LessonIndex, 1);
    EXPECT_EQ(rows().EnglishTextLabel(1).caption(), u8("Stay."));
    EXPECT_EQ(opener().lastNotice(), nullptr); // a built-in book's missing lesson is silent

    open(u8("我的笔记本"), 7);
    ASSERT_NE(opener().lastNotice(), nullptr);
    EXPECT_TRUE(opener().lastNotice()->text().startsWith(u8("当前笔记本中没有内容")));
    EXPECT_EQ(m().CurrentBook, Book);
    EXPECT_EQ(m().BasicLabel.count(), 1);
}

// ---- picture books

TEST_F(LessonOpenerTest, PictureBookRegionsFollowTheZoomAndAMissingPageShowsNone)
{
    const QString book = u8("小学英语三年级");
    const QString token = u8("^Cat$cat$$$$100/200/300/150$10/90/300/300$^ ^dog$dog$$$$0/0/0/0$$^.^");
    writeLesson(book, 1, {record(token, u8("猫狗"))});
    writeLesson(book, 2, {record(token, u8("猫狗"))});
    // Only this test's page: none of the demo picture book's.
    ASSERT_TRUE(QDir(home + u8("/Image")).removeRecursively());
    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(QDir().mkpath(home + u8("/Image/1.2")));
    ASSERT_TRUE(page.save(home + u8("/Image/1.2/无标题-1.jpg")));
    m().reference().PictureZoomIndex = 1.2;
    m().DpiRatio = 1;

    open(book, 1);
    QLabel &picture = *m().lesson().panels().Picture2;
    EXPECT_FALSE(picture.pixmap().isNull());
    // 1.2 × (100, 200, 300 + 30, 150) twips at 15 twips to the pixel.
    EXPECT_EQ(rows().PictureClickLabel(1).geometry(), QRect(8, 16, 26, 12));
    const RowLine &line = rows().PictureClickLine(1);
    // The underline field is X1/Y1/X2/Y2: from (10, 90) to (300, 300) twips, times 1.2.
    EXPECT_EQ(QList<int>({line.X1, line.X2, line.Y1, line.Y2}), QList<int>({1, 24, 7, 24}));
    // Live regions: words only, not the blank, the full stop or the sentence end.
    EXPECT_TRUE(shown(rows().PictureClickLabel(1)));
    EXPECT_FALSE(shown(rows().PictureClickLabel(2)));
    EXPECT_TRUE(shown(rows().PictureClickLabel(3)));
    EXPECT_FALSE(shown(rows().PictureClickLabel(4)));
    // The current sentence is underlined in the full text.
    EXPECT_TRUE(shown(rows().AllWordLine(1)));
    EXPECT_TRUE(shown(rows().AllWordLine(4)));

    open(book, 2);
    EXPECT_TRUE(picture.pixmap().isNull());
    EXPECT_EQ(m().BasicLabel.count(), 1);
}

} // namespace
