// The full text and the text panel's sentence rows of an opened lesson, over a temporary
// copy of the demo program folder: words flowed inside the view without overlap, each
// sentence on a new line with its Chinese line under it (or none), rows stacked in lesson
// order and wrapped, and the current sentence kept in view of a long lesson.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include "demo_form.h"
#include "fulltext_labels.h"
#include "lesson_builders.h"
#include "punctuation_gap.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A sentence record of the given words (a full stop at the end) and its Chinese, from n to
// n + 1 seconds.
QString record(const QStringList &words, const QString &chinese, int n = 1)
{
    return LessonBuilders::record(LessonBuilders::english(words), chinese, QString::number(n), QString::number(n + 1));
}

// A sentence long enough to need several lines in either view.
QStringList longWords()
{
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words.append(i % 2 ? QStringLiteral("wonderful") : QStringLiteral("Everybody"));
    return words;
}

QStringList shortLesson()
{
    return {
        record({u8("Good"), u8("morning")}, u8("早上好。"), 1),
        record(longWords(), u8("这是一个很长很长的句子，用来看看它怎样换行。"), 3),
        record({u8("See"), u8("you")}, u8("再见。"), 5),
    };
}

QStringList longLesson()
{
    QStringList records;
    for (int i = 1; i <= 40; ++i)
        records.append(record({u8("Sentence"), u8("number"), QString::number(i)}, u8("第%1句。").arg(i), 2 * i));
    return records;
}

const QString Book = QStringLiteral("测试课本");

class FullTextLayoutTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start();
        writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(Book), TextCodec::encodeCp936(u8("^第1课^")));
    }

    StudyPanels &p() { return m().lesson().panels(); }
    LessonRows &rows() { return m().lesson().opener().rows(); }

    void open(const QStringList &records, int mode = 2)
    {
        writeFile(QStringLiteral("Book/%1/1.dat").arg(Book), TextCodec::encodeCp936(LessonFile::join(records)));
        m().CurrentBook = Book;
        m().LessonIndex = 1;
        m().SavedSen = 1;
        m().setMode(studyMode(mode));
        m().lesson().msx();
        // The full text as it is when shown: left behind in another mode, it catches up then.
        p().ready(StudyMode::FullText);
    }

    void showSentence(int n) { FullTextLabels::showSentence(m(), n); }
    // The token labels of each sentence, in lesson order.
    QList<QList<RowLabel *>> sentences() { return FullTextLabels::sentences(m()); }
};

struct ChineseCase
{
    const char *setting; // AllChineseCheck
    bool shown;
};

class FullTextFlow : public FullTextLayoutTest, public ::testing::WithParamInterface<ChineseCase>
{
};

TEST_P(FullTextFlow, WordsFlowInsideTheViewSentenceBySentence)
{
    m().fulltext().AllChineseCheck = QString::fromLatin1(GetParam().setting);
    open(shortLesson());
    QWidget &content = *p().AllWordMainPicture;
    const QList<QList<RowLabel *>> all = sentences();
    ASSERT_EQ(all.size(), 3);

    int previousBottom = -1; // bottom of what the previous sentence shows
    int lineStart = -1;
    for (int n = 1; n <= all.size(); ++n) {
        const QList<RowLabel *> &words = all.at(n - 1);
        ASSERT_FALSE(words.isEmpty());
        int lastBottom = 0;
        for (int j = 0; j < words.size(); ++j) {
            const RowLabel &label = *words.at(j);
            SCOPED_TRACE(QStringLiteral("sentence %1 label %2 \"%3\"").arg(n).arg(j).arg(label.caption()).toStdString());
            EXPECT_FALSE(label.isHidden());
            EXPECT_GE(label.x(), 0);
            EXPECT_LE(label.x() + label.width(), content.width());
            EXPECT_GT(label.width(), 0);
            if (j > 0) {
                const RowLabel &before = *words.at(j - 1);
                // No overlap on a line: a word starts where the text before it ends (the
                // label before may reach over its last letter's overhang).
                if (label.y() == before.y())
                    EXPECT_GE(label.x(), before.x() + before.advance());
                else
                    EXPECT_GE(label.y(), before.y() + before.height()); // a new line below
            }
            lastBottom = std::max(lastBottom, label.y() + label.height());
            EXPECT_LE(label.y() + label.height(), content.height());
        }
        // Each sentence starts a new line at the same left, below the one before; with the
        // Chinese lines, sentences after the first stand 30 twips in, behind their heads.
        const RowLabel &first = *words.first();
        if (lineStart < 0)
            lineStart = first.x();
        const int indent = GetParam().shown && n > 1 ? p().px(30) : 0;
        EXPECT_EQ(first.x(), lineStart + indent) << "sentence " << n;
        EXPECT_GT(first.y(), previousBottom) << "sentence " << n;

        const RowLabel &chinese = rows().AllChineseLabel(n);
        EXPECT_EQ(!chinese.isHidden(), GetParam().shown) << "sentence " << n;
        previousBottom = lastBottom;
        if (GetParam().shown) {
            EXPECT_GE(chinese.y(), lastBottom) << "sentence " << n;
            EXPECT_LE(chinese.x() + chinese.width(), content.width()) << "sentence " << n;
            previousBottom = chinese.y() + chinese.height();
        }
        // The number and the speaker icon share the left of the first line.
        EXPECT_EQ(rows().SenNumLabel(n).caption(), QStringLiteral("0%1.").arg(n));
        EXPECT_LT(rows().SenNumLabel(n).x() + rows().SenNumLabel(n).width(), lineStart + 1);
        EXPECT_NE(rows().SenNumLabel(n).isHidden(), rows().AllVoiceImage(n).isHidden());
    }
    // The long sentence needed more than one line.
    const QList<RowLabel *> &longOne = all.at(1);
    EXPECT_GT(longOne.last()->y(), longOne.first()->y());
}

INSTANTIATE_TEST_SUITE_P(ChineseLines, FullTextFlow,
                         ::testing::Values(ChineseCase{"1", true}, ChineseCase{"0", false}),
                         [](const auto &info) { return info.param.shown ? "WithChinese" : "WithoutChinese"; });

// In the shipped Times-style face, the full stop, the exclamation and the question mark
// stand as close to the word before them as they do in a run of text: no blank between.
TEST_F(FullTextLayoutTest, PunctuationFollowsItsWordWithoutABlank)
{
    m().setMode(StudyMode::FullText);
    m().form2().modeSwitch().ModeSelect();
    m().show();
    open(PunctuationGap::lesson(), 1);
    ASSERT_EQ(rows().AllWordTextLabel(1).font().family(), QStringLiteral("Times New Roman"));
    for (const PunctuationGap::Pair &pair : PunctuationGap::Pairs) {
        SCOPED_TRACE(std::string(pair.word) + pair.mark);
        const PunctuationGap::Measured gap = PunctuationGap::measure(m(), u8(pair.word), u8(pair.mark));
        ASSERT_TRUE(gap.shown && gap.together);
        EXPECT_LE(*gap.shown, *gap.together + 1);
    }
}

TEST_F(FullTextLayoutTest, SentenceRowsStackInLessonOrderAndWrap)
{
    open(shortLesson(), 3);
    int previousBottom = -1;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const RowLabel &english = rows().EnglishTextLabel(i);
        const RowLabel &chinese = rows().ChineseTextLabel(i);
        EXPECT_FALSE(english.isHidden());
        EXPECT_FALSE(chinese.isHidden());
        EXPECT_GT(english.y(), previousBottom);
        EXPECT_GE(chinese.y(), english.y() + english.height());
        EXPECT_LE(chinese.y() + chinese.height(), p().MainPicture->height());
        // The English box lies over its row's first line and ends above the Chinese.
        const QLineEdit &box = rows().Text2(i);
        EXPECT_EQ(box.y(), english.y());
        EXPECT_LE(box.y() + box.height(), chinese.y());
        previousBottom = chinese.y() + chinese.height();
    }
    // The long row takes more lines than the short one.
    EXPECT_GT(rows().EnglishTextLabel(2).height(), rows().EnglishTextLabel(1).height());
}

// Each row of the text panel is as high and as wide as its sentence in the full text's
// flow (from its first line's top to its last word's foot), with the Chinese shown or not,
// at two window widths; the Chinese follows under the row and under its English box.
TEST_F(FullTextLayoutTest, TextPanelRowsTakeTheirSizesFromTheFullText)
{
    const int px75 = m().tw(75 * m().DpiRatio);
    const int px60 = m().tw(60 * m().DpiRatio);
    for (const char *setting : {"1", "0"}) {
        m().fulltext().AllChineseCheck = QString::fromLatin1(setting);
        open(shortLesson(), 1);
        for (const int width : {1000, 1300}) {
            SCOPED_TRACE(std::string(setting) + " " + std::to_string(width));
            m().resize(width, 760);
            m().chrome().layout().WinMax();
            const bool chinese = QString::fromLatin1(setting) == u"1";
            const RowLabel &anchor = rows().AllWordTextLabel(0);
            const int lineStart = anchor.x() + anchor.width();
            const QList<QList<RowLabel *>> all = sentences();
            ASSERT_EQ(all.size(), 3);
            int above = -1;
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                const QList<RowLabel *> &words = all.at(n - 1);
                int widest = 0;
                for (const RowLabel *w : words)
                    widest = std::max(widest, w->x() + w->width() - lineStart);
                const int lines = words.last()->y() - words.first()->y();
                const RowLabel &block = rows().EnglishTextLabel(n);
                EXPECT_EQ(block.height(), lines + words.last()->height());
                EXPECT_GE(block.height(), block.fontMetrics().height());
                EXPECT_EQ(block.width(), widest);
                if (n == 2) {
                    EXPECT_GT(lines, 0) << "the long sentence takes several lines";
                }
                const RowLabel &line = rows().ChineseTextLabel(n);
                const QLineEdit &box = rows().Text2(n);
                const int foot = std::max(block.y() + block.height(), box.y() + box.height());
                EXPECT_EQ(line.y(), foot + (chinese ? (m().AllYaHei ? m().tw(30 * m().DpiRatio) : px75) : px60));
                if (above >= 0) {
                    EXPECT_EQ(block.y(), above + (chinese ? px75 : px60));
                }
                above = line.y() + line.height();
                EXPECT_EQ(rows().Text2(n).y(), block.y());
            }
            EXPECT_EQ(p().MainPicture->height(), above + m().tw(180 * m().DpiRatio));
        }
    }
}

// The lines are measured once per caption and font and kept for later layouts: a lesson
// of the same size with other texts, and a font change, must still size them anew.
TEST_F(FullTextLayoutTest, ReusedLinesAreSizedToTheirNewTextAndFont)
{
    const QString longChinese = u8("这是一个很长很长的句子，用来看看它怎样换行。").repeated(6);
    const QStringList before = {record({u8("Good"), u8("morning")}, u8("早上好。"), 1),
                                record(longWords(), longChinese, 3)};
    const QStringList after = {record({u8("Good"), u8("morning")}, longChinese, 1),
                               record(longWords(), u8("早上好。"), 3)};
    m().fulltext().AllChineseCheck = QStringLiteral("1");
    open(before, 1);
    const int limit = m().fulltext().ChineseLineWidth;
    ASSERT_GT(limit, 0);
    RowLabel &first = rows().AllChineseLabel(1);
    RowLabel &second = rows().AllChineseLabel(2);
    ASSERT_FALSE(first.wordWrap());
    ASSERT_TRUE(second.wordWrap());
    const int shortWidth = first.width();

    // A lesson of the same size, the long Chinese now first.
    open(after, 1);
    EXPECT_TRUE(first.wordWrap());
    EXPECT_EQ(first.width(), limit);
    EXPECT_GE(first.height(), first.heightForWidth(limit));
    EXPECT_FALSE(second.wordWrap());
    EXPECT_EQ(second.width(), shortWidth);

    // A larger font: the short line grows with it at the next layout.
    QFont larger = second.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    second.setFont(larger);
    m().fulltext().layoutLesson();
    EXPECT_GT(second.width(), shortWidth);
    EXPECT_EQ(second.size(), second.sizeHint());

    // The text panel's rows too.
    open(before, 3);
    const int rowWidth = rows().ChineseTextLabel(1).width();
    open(after, 3);
    EXPECT_GT(rows().ChineseTextLabel(1).width(), rowWidth);
    EXPECT_LT(rows().ChineseTextLabel(2).width(), rows().ChineseTextLabel(1).width());
}

// Where a sentence shows in a viewport: the top and bottom of `widget` in `view`.
std::pair<int, int> inView(const QWidget &widget, const QWidget &view)
{
    const QPoint top = widget.mapTo(&view, QPoint(0, 0));
    return {top.y(), top.y() + widget.height()};
}

struct ScrollCase
{
    int mode;
    bool listFollows; // the text panel scrolls to the sentence
    bool textFollows; // the full text scrolls to the sentence
};

class FullTextScroll : public FullTextLayoutTest, public ::testing::WithParamInterface<ScrollCase>
{
};

TEST_P(FullTextScroll, CurrentSentenceStaysInView)
{
    const ScrollCase c = GetParam();
    open(longLesson(), c.mode);
    p().ready(StudyMode::FullText);
    QWidget &listView = *p().TextPicture, &list = *p().MainPicture;
    QWidget &fullView = *p().AllWordTextPicture, &full = *p().AllWordMainPicture;
    ASSERT_GT(list.height(), listView.height());
    ASSERT_GT(full.height(), fullView.height());
    EXPECT_FALSE(p().MoveImage->isHidden());
    EXPECT_FALSE(p().AllWordMoveImage->isHidden());

    for (int n : {1, 20, 40, 2}) {
        SCOPED_TRACE(n);
        showSentence(n);
        // Both lists as they are when shown: a hidden one is brought up to date then.
        p().ready(StudyMode::TextRecall);
        p().ready(StudyMode::FullText);
        const auto [rowTop, rowBottom] = inView(rows().EnglishTextLabel(n), listView);
        if (c.listFollows) {
            EXPECT_GE(rowTop, 0);
            EXPECT_LE(rowBottom, listView.height());
        } else {
            EXPECT_EQ(list.y(), 0);
        }
        const auto [wordTop, wordBottom] = inView(*sentences().at(n - 1).first(), fullView);
        if (c.textFollows) {
            EXPECT_GE(wordTop, 0);
            EXPECT_LE(wordBottom, fullView.height());
        } else {
            EXPECT_EQ(full.y(), 0);
        }
        // Never scrolled past either end.
        for (const auto &[view, content] : {std::pair{&listView, &list}, std::pair{&fullView, &full}}) {
            EXPECT_LE(content->y(), 0);
            EXPECT_GE(content->y(), view->height() - content->height());
        }
    }
    // The scroll thumbs move down the track as the sentence moves down.
    if (c.listFollows) {
        showSentence(1);
        p().ready(StudyMode::TextRecall);
        const int atTop = p().MoveImage->y();
        showSentence(40);
        p().ready(StudyMode::TextRecall);
        EXPECT_GT(p().MoveImage->y(), atTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FullTextScroll,
                         ::testing::Values(ScrollCase{2, true, true}, ScrollCase{1, true, false},
                                           ScrollCase{3, false, true}),
                         [](const auto &info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(FullTextLayoutTest, DirectCallsCentreTheSentenceInItsOwnMode)
{
    open(longLesson(), 1);
    showSentence(30);
    m().fulltext().AllSen();
    const auto [wordTop, wordBottom] = inView(*sentences().at(29).first(), *p().AllWordTextPicture);
    EXPECT_GE(wordTop, 0);
    EXPECT_LE(wordBottom, p().AllWordTextPicture->height());
    m().fulltext().TextScrollSen();
    const auto [rowTop, rowBottom] = inView(rows().EnglishTextLabel(30), *p().TextPicture);
    EXPECT_GE(rowTop, 0);
    EXPECT_LE(rowBottom, p().TextPicture->height());
}

// Continuous play in the full text: each advance keeps the sentence's words in view,
// stepping the text down by half a view (or to its end) and never past either end.
TEST_F(FullTextLayoutTest, ContinuousPlayKeepsTheSentenceInView)
{
    open(longLesson(), 1);
    QWidget &view = *p().AllWordTextPicture, &full = *p().AllWordMainPicture;
    ASSERT_GT(full.height(), view.height());
    m().Slots.setTM(Slot::ContinuousPlay, QStringLiteral("1"));
    m().form2().ReadEnd(0).setChecked(true); // "停止播放"
    m().words().SeeMode = 1;
    m().playback().AllReadCount = 0; // advance without playing
    m().playback().CurrentReadCount = 0;
    showSentence(1);
    ASSERT_EQ(full.y(), 0);

    int lastTop = full.y();
    int lastThumb = p().AllWordMoveImage->y();
    bool scrolled = false;
    for (int n = 2; n <= 40; ++n) {
        SCOPED_TRACE(n);
        m().playback().loop().AllNextSen();
        ASSERT_EQ(m().f, n);
        const auto [top, bottom] = inView(*sentences().at(n - 1).last(), view);
        EXPECT_GE(top, 0);
        EXPECT_LE(bottom, view.height());
        EXPECT_LE(full.y(), lastTop);
        EXPECT_GE(full.y(), view.height() - full.height());
        EXPECT_GE(p().AllWordMoveImage->y(), lastThumb);
        if (full.y() < lastTop) {
            scrolled = true;
            // A step is half a view, except the last one that reaches the end of the text.
            EXPECT_TRUE(lastTop - full.y() == view.height() / 2 || full.y() == view.height() - full.height());
        }
        lastTop = full.y();
        lastThumb = p().AllWordMoveImage->y();
    }
    EXPECT_TRUE(scrolled);
    // At the end: the word list under the text may size the content again after the last
    // step by a line's fraction, which leaves the view that close to the content's end.
    EXPECT_GE(full.y(), view.height() - full.height());
    EXPECT_LE(full.y() - (view.height() - full.height()), p().px(90));

    // Past the last sentence with "停止播放": the sentence stays and so does the view.
    m().playback().loop().AllNextSen();
    EXPECT_EQ(m().f, 40);
    EXPECT_EQ(full.y(), lastTop);
}

} // namespace
