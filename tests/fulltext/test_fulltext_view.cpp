// The full-text view of an opened lesson on a real main window over a temporary copy of
// the demo program folder: where lines break at two window widths, the sentence-number
// switch, the article layout with its pictures, speakers and title line, the study-count
// badge beside the current sentence, and the view's own scroll bar driven by clicks, the
// wheel and a thumb drag.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "fulltext/scroll_bars.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "window/window_chrome.h"

#include "demo_form.h"
#include "fulltext_labels.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A sentence record of `words` (a full stop at the end) with its Chinese, played from n to
// n + 1 seconds; `speaker` goes into field 12, `count` into field 14 (the study count),
// `marks` after the record's last field.
QString record(const QStringList &words, const QString &chinese, int n, const QString &speaker = QString(),
               const QString &count = QString(), const QString &marks = QString())
{
    QStringList more(10);
    more[7] = speaker;
    more[9] = count;
    return LessonBuilders::record(LessonBuilders::english(words), chinese, QString::number(n), QString::number(n + 1),
                                  more)
        + marks;
}

QStringList wordsOf(int count, int seed = 0)
{
    static const char *pool[] = {"Everybody", "wonderful", "likes", "a", "garden", "in", "summer", "evenings"};
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QString::fromLatin1(pool[(i + seed) % 8]));
    return words;
}

const QString Book = QStringLiteral("测试课本");
const QString DialogueBook = QStringLiteral("对话课本");
const QString PlainArticleBook = QStringLiteral("短文课本");

int rightOf(const QWidget &w)
{
    return w.x() + w.width();
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

class FullTextViewTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        writeFile(QStringLiteral("SETTING/ArticleBooks.dat"),
                  u8("# test books\ndialogue|%1\narticle|%2\n").arg(DialogueBook, PlainArticleBook).toUtf8());
        for (const QString &book : {Book, DialogueBook, PlainArticleBook})
            writeFile(QStringLiteral("SETTING/BookList/%1.dat").arg(book), TextCodec::encodeCp936(u8("^第1课^")));
        start({.show = true, .quiet = true});
    }

    StudyPanels &p() { return m().lesson().panels(); }
    LessonRows &rows() { return m().lesson().opener().rows(); }
    int px(double twips) { return m().tw(twips * m().DpiRatio); }
    Form2 &menus() { return m().form2(); }
    ScrollBars &bars() { return m().fulltext().scrollBars(); }

    void open(const QStringList &records, int mode = 1, const QString &book = Book)
    {
        writeFile(QStringLiteral("Book/%1/1.dat").arg(book), TextCodec::encodeCp936(LessonFile::join(records)));
        m().CurrentBook = book;
        m().LessonIndex = 1;
        m().SavedSen = 1;
        m().setMode(studyMode(mode));
        m().lesson().msx();
        m().form2().ModeSelectProc();
        QCoreApplication::processEvents();
    }

    void resizeTo(double width, double height)
    {
        m().resize(px(width), px(height));
        m().chrome().tnk();
        QCoreApplication::processEvents();
    }

    void showSentence(int n) { FullTextLabels::showSentence(m(), n); }
    // The token labels of each sentence, in lesson order.
    QList<QList<RowLabel *>> sentences() { return FullTextLabels::sentences(m()); }

    // Switches an on-off menu item to the state its caption names.
    void switchOn(QAction *item, const QString &onCaption)
    {
        ASSERT_NE(item, nullptr);
        if (item->text() != onCaption)
            item->trigger();
        ASSERT_EQ(item->text(), onCaption);
    }
};

bool startsWithLetter(const QString &caption)
{
    return caption.isEmpty() || (caption.at(0).toLower() >= u'a' && caption.at(0).toLower() <= u'z');
}

// Every line of the flow ends at the right limit: a word starts a new line exactly when it
// would have crossed the limit on the line before; spaces and punctuation never start one.
TEST_F(FullTextViewTest, LinesBreakAtTheRightLimitForEveryWindowWidth)
{
    m().fulltext().AllChineseCheck = QStringLiteral("1");
    const QString longChinese = u8("这是一个很长很长的中文句子，").repeated(12);
    open({record(wordsOf(60), longChinese, 1), record(wordsOf(3, 2), u8("短句。"), 3),
          record(wordsOf(45, 5), u8("第三句。"), 5)});
    int lines[2] = {0, 0};
    const struct {
        double width;
        const char *what;
    } widths[] = {{26000, "wide"}, {15090, "narrow"}};
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(widths[w].what);
        resizeTo(widths[w].width, 11000);
        const QWidget &content = *p().AllWordMainPicture;
        const int limit = content.width() - px(300);
        const int lineStart = rightOf(rows().AllWordTextLabel(0));
        ASSERT_GT(limit, lineStart);
        for (const QList<RowLabel *> &words : sentences()) {
            for (int j = 1; j < words.size(); ++j) {
                const RowLabel &before = *words.at(j - 1);
                const RowLabel &label = *words.at(j);
                SCOPED_TRACE(label.caption().toStdString());
                if (label.y() != before.y()) {
                    ++lines[w];
                    EXPECT_EQ(label.x(), lineStart);
                    EXPECT_GT(before.x() + before.advance() + label.width(), limit);
                    EXPECT_TRUE(startsWithLetter(label.caption()));
                    EXPECT_EQ(label.y(), bottomOf(before) + px(30));
                } else {
                    // Where the text before it ends: the label before may reach over
                    // its last letter's overhang.
                    EXPECT_EQ(label.x(), before.x() + before.advance());
                    if (startsWithLetter(label.caption())) {
                        EXPECT_LE(rightOf(label), limit);
                    }
                }
            }
        }
        // The long Chinese line wraps at ChineseLineWidth, the short one keeps its width.
        const int wrap = m().fulltext().ChineseLineWidth;
        const RowLabel &longLine = rows().AllChineseLabel(1);
        const RowLabel &shortLine = rows().AllChineseLabel(2);
        EXPECT_FALSE(longLine.isHidden());
        EXPECT_EQ(longLine.width(), wrap);
        EXPECT_GE(longLine.height(), 2 * shortLine.height());
        EXPECT_LT(shortLine.width(), wrap);
        // Each Chinese line stands under its sentence's last line, the next sentence under it.
        const QList<RowLabel *> all = sentences().at(0);
        EXPECT_EQ(longLine.y(), bottomOf(*all.last()) + px(75));
        EXPECT_GE(sentences().at(1).first()->y(), bottomOf(longLine) + px(75));
        EXPECT_GE(content.height(), bottomOf(rows().AllChineseLabel(3)));
    }
    EXPECT_GT(lines[1], lines[0]) << "the narrow window needs more lines";

    // English only: no Chinese line, sentences 165 twips apart, all at the line start.
    m().fulltext().AllChineseCheck = QStringLiteral("0");
    m().fulltext().SetEnglishMode();
    const QList<QList<RowLabel *>> english = sentences();
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(rows().AllChineseLabel(n).isHidden()) << n;
    const RowLabel &second = *english.at(1).first();
    EXPECT_EQ(second.x(), rightOf(rows().AllWordTextLabel(0)));
    EXPECT_EQ(second.y(), english.at(0).last()->y() + second.height() + px(165));
    // The note icon follows the last token of each sentence (". " ends in a blank).
    const RowLabel &last = *english.at(0).last();
    const int offset = last.caption().endsWith(QStringLiteral("  ")) ? -px(135)
        : last.caption().endsWith(u' ')                              ? -px(45)
                                                                     : px(30);
    EXPECT_EQ(rows().NoteImage(1).x(), rightOf(last) + offset);
    EXPECT_EQ(rows().NoteImage(1).y(), last.y());
}

TEST_F(FullTextViewTest, SentenceNumberSwitchSwapsNumbersAndIconsAndMakesRoom)
{
    QStringList records;
    for (int n = 1; n <= 10; ++n)
        records.append(record(wordsOf(4, n), u8("第%1句。").arg(n), 2 * n));
    open(records);
    QAction *item = menus().ShowIndex;
    ASSERT_NE(item, nullptr);
    const QString start = item->text();
    const int startMode = m().fulltext().ShowIndexMode();
    for (int round = 0; round < 2; ++round) {
        item->trigger();
        const bool numbers = item->text() == u8("隐藏句子序号");
        SCOPED_TRACE(numbers ? "numbers" : "icons");
        EXPECT_EQ(m().fulltext().ShowIndexMode(), numbers ? 1 : 0);
        EXPECT_EQ(sentences().at(0).first()->x(), px(numbers ? 570 : 510));
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(rows().SenNumLabel(n).isHidden(), !numbers) << n;
            EXPECT_EQ(rows().AllVoiceImage(n).isHidden(), numbers) << n;
        }
        EXPECT_EQ(rows().SenNumLabel(9).caption(), QStringLiteral("09."));
        EXPECT_EQ(rows().SenNumLabel(10).caption(), QStringLiteral("10."));
        EXPECT_EQ(rows().SenNumLabel(10).x(), rows().SenNumLabel(0).x() - px(75));
    }
    EXPECT_EQ(item->text(), start);
    EXPECT_EQ(m().fulltext().ShowIndexMode(), startMode);
}

// A small PNG under a .gif name: the picture loader goes by the content.
QByteArray picture(const QColor &colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(FullTextViewTest, DialogueArticleRunsOnWithPicturesSpeakersAndTitle)
{
    writeFile(QStringLiteral("Picture/1/1.gif"), picture(Qt::red, 120, 80));
    writeFile(QStringLiteral("Picture/1/2.gif"), picture(Qt::blue, 100, 60));
    m().fulltext().AllChineseCheck = QStringLiteral("0");
    open({record({u8("A"), u8("day"), u8("out")}, u8("出游"), 1, QString(), QString(), QStringLiteral("`|")),
          record(wordsOf(5), u8("第二句。"), 3, QStringLiteral("Tom"), QString(), QStringLiteral("|{")),
          record(wordsOf(4, 3), u8("第三句。"), 5, QStringLiteral("Ann")),
          record(wordsOf(3, 1), u8("第四句。"), 7, QStringLiteral("Tom"), QString(), QStringLiteral("{"))},
         1, DialogueBook);
    ASSERT_TRUE(m().fulltext().isArticleBook());
    const QList<QList<RowLabel *>> s = sentences();
    ASSERT_EQ(s.size(), 4);
    FullText &text = m().fulltext();

    // Sentence 4 runs on right behind sentence 3's last token.
    EXPECT_EQ(s.at(3).first()->x(), rightOf(*s.at(2).last()));
    EXPECT_EQ(s.at(3).first()->y(), s.at(2).last()->y());
    // A paragraph without a picture mark after the title: an empty, hidden picture element,
    // the next paragraph 150 below.
    // The text column starts right of the speaker column.
    const RowLabel &lineStart = rows().AllWordTextLabel(0);
    const RowLabel &speakers = rows().CharLabel(1);
    const int column = rightOf(speakers) + px(30) + int(m().lesson().opener().CharLabelMaxWidth) + lineStart.width();
    EXPECT_EQ(s.at(1).first()->x(), column);
    EXPECT_EQ(s.at(1).first()->y(), s.at(0).last()->y() + s.at(1).first()->height() + px(150));
    ASSERT_GE(text.LessonImageCount, 3);
    EXPECT_TRUE(text.LessonImage(1).isHidden());
    // The picture after paragraph 2, and the next paragraph under it.
    const QLabel &first = text.LessonImage(2);
    EXPECT_FALSE(first.isHidden());
    EXPECT_EQ(first.pixmap().size(), QSize(120, 80));
    EXPECT_GT(first.y(), s.at(1).last()->y());
    EXPECT_EQ(s.at(2).first()->y(), bottomOf(first) + px(60));
    EXPECT_EQ(s.at(2).first()->x(), column);
    // The last record's mark adds the next picture below the text, inside the content.
    const QLabel &last = text.LessonImage(text.LessonImageCount);
    EXPECT_FALSE(last.isHidden());
    EXPECT_EQ(last.pixmap().size(), QSize(100, 60));
    EXPECT_GT(last.y(), s.at(3).last()->y());
    EXPECT_LE(bottomOf(last), p().AllWordMainPicture->height());

    // Speakers in the column at the left, beside their sentence's first line.
    EXPECT_EQ(rows().CharLabel(2).caption(), QStringLiteral("Tom:"));
    EXPECT_EQ(rows().CharLabel(3).caption(), QStringLiteral("Ann:"));
    for (int n = 2; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const RowLabel &speaker = rows().CharLabel(n);
        EXPECT_FALSE(speaker.isHidden());
        EXPECT_LT(rightOf(speaker), s.at(n - 1).first()->x() + 1);
        EXPECT_LT(std::abs((speaker.y() + speaker.height() / 2) - (s.at(n - 1).first()->y() + s.at(n - 1).first()->height() / 2)),
                  px(60));
    }
    // Numbers, speaker icons, Chinese lines hidden; the number menus disabled.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(rows().AllChineseLabel(n).isHidden());
        EXPECT_TRUE(rows().SenNumLabel(n).isHidden());
        EXPECT_TRUE(rows().AllVoiceImage(n).isHidden());
        EXPECT_LT(rows().NoteImage(n).x(), 0);
    }
    EXPECT_FALSE(menus().ShowIndex->isEnabled());
    EXPECT_FALSE(menus().ShowNumForm->isEnabled());
    // The title line: sentence 1 bold, centred less three template widths.
    for (RowLabel *label : s.at(0))
        EXPECT_TRUE(label->font().bold()) << label->caption().toStdString();
    EXPECT_FALSE(s.at(1).first()->font().bold());
    const int titleWidth = rightOf(*s.at(0).last()) - s.at(0).first()->x();
    EXPECT_NEAR(s.at(0).first()->x(),
                p().AllWordMainPicture->width() / 2 - titleWidth / 2 - 3 * lineStart.width(), 8);

    // Chinese shown again: the flow layout, no title, pictures and speakers gone.
    text.AllChineseCheck = QStringLiteral("1");
    text.SetEnglishMode();
    EXPECT_FALSE(s.at(0).first()->font().bold());
    EXPECT_EQ(s.at(0).first()->x(), px(text.ShowIndexMode() ? 570 : 510));
    EXPECT_TRUE(text.LessonImage(2).isHidden());
    EXPECT_TRUE(rows().CharLabel(2).isHidden());
    EXPECT_FALSE(rows().AllChineseLabel(1).isHidden());
    EXPECT_TRUE(menus().ShowIndex->isEnabled());
}

TEST_F(FullTextViewTest, PlainArticleIndentsParagraphsAndWrapsAt360)
{
    m().fulltext().AllChineseCheck = QStringLiteral("0");
    open({record(wordsOf(70), u8("第一句。"), 1, QString(), QString(), QStringLiteral("|")),
          record(wordsOf(4, 2), u8("第二句。"), 3)},
         1, PlainArticleBook);
    const QList<QList<RowLabel *>> s = sentences();
    const int paragraphStart = rightOf(rows().AllWordTextLabel(0));
    EXPECT_EQ(s.at(0).first()->x(), paragraphStart);
    EXPECT_EQ(paragraphStart, px(855) + rows().AllWordTextLabel(0).width());
    int wrapped = 0;
    for (int j = 1; j < s.at(0).size(); ++j)
        if (s.at(0).at(j)->y() != s.at(0).at(j - 1)->y()) {
            ++wrapped;
            EXPECT_EQ(s.at(0).at(j)->x(), px(360));
            EXPECT_TRUE(s.at(0).at(j)->caption().back().isLower());
        }
    EXPECT_GT(wrapped, 0);
    EXPECT_EQ(s.at(1).first()->x(), paragraphStart);
    EXPECT_TRUE(rows().CharLabel(1).isHidden());
    EXPECT_FALSE(s.at(0).first()->font().bold());
}

TEST_F(FullTextViewTest, BadgeShowsTheCountBesideTheCurrentSentence)
{
    QStringList records;
    for (int n = 1; n <= 40; ++n)
        records.append(record(wordsOf(4, n), u8("第%1句。").arg(n), 2 * n, QString(), QString::number(n + 6)));
    open(records);
    switchOn(menus().ShowNumForm, u8("隐藏句子学习次数"));
    Form32 &badge = m().form32();
    const QPoint origin = m().mapToGlobal(QPoint(0, 0));

    for (int n : {3, 20, 40}) {
        SCOPED_TRACE(n);
        // The full text keeps its place on a sentence change in its own mode; brought to
        // the sentence, the badge goes along.
        showSentence(n);
        m().fulltext().AllSen();
        m().fulltext().SetNumForm();
        EXPECT_EQ(badge.Label2->text(), QString::number(n + 6));
        EXPECT_FALSE(badge.isHidden());
        // After the note icon's place, on the sentence's line.
        const RowLabel &note = rows().NoteImage(n);
        const QPoint at = note.mapTo(&m(), QPoint(0, 0)) + origin;
        EXPECT_EQ(badge.x(), at.x() + px(note.isHidden() ? 105 : 210));
        const RowLabel &word = *sentences().at(n - 1).last();
        const int middle = word.mapTo(&m(), QPoint(0, word.height() / 2)).y() + origin.y();
        EXPECT_LE(std::abs(badge.y() + badge.height() / 2 - middle), px(30));
        // The closing bracket right of the count.
        EXPECT_EQ(badge.Label1(1).x(), badge.Label2->x() + badge.Label2->width() + px(30));
        EXPECT_EQ(badge.width(), rightOf(badge.Label1(1)) + px(30));
    }

    // Scrolled so that the sentence leaves the view, the badge hides; back, it shows.
    showSentence(1);
    m().fulltext().AllSen();
    m().fulltext().SetNumForm();
    ASSERT_FALSE(badge.isHidden());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(bars().AllWordDownCommand, Qt::LeftButton);
    EXPECT_TRUE(badge.isHidden());
    for (int i = 0; i < 100 && p().AllWordMainPicture->y() < 0; ++i)
        QTest::mouseClick(bars().AllWordUpCommand, Qt::LeftButton);
    EXPECT_EQ(p().AllWordMainPicture->y(), 0);
    EXPECT_FALSE(badge.isHidden());

    // In sentence study the badge follows the last word of the sentence row.
    m().setMode(StudyMode::SentenceStudy);
    m().form2().ModeSelectProc();
    showSentence(5);
    EXPECT_EQ(badge.Label2->text(), QStringLiteral("11"));
    const QLabel &last = p().SenWordLabel(m().lesson().show().SenWordCount);
    const int edge = last.mapTo(&m(), QPoint(last.width(), 0)).x() + origin.x();
    EXPECT_FALSE(badge.isHidden());
    EXPECT_GT(badge.x(), edge - px(61));
    EXPECT_LE(badge.x(), edge + px(90) + m().lesson().opener().IconImage(28).width() + px(30));

    // Switched off, it hides and stays hidden.
    menus().ShowNumForm->trigger();
    EXPECT_EQ(menus().ShowNumForm->text(), u8("显示句子学习次数"));
    EXPECT_TRUE(badge.isHidden());
    showSentence(6);
    EXPECT_TRUE(badge.isHidden());
    EXPECT_EQ(m().Slots.TM(Slot::ShowStudyCounts), QStringLiteral("0"));
}

// The thumb's place for the content's offset: whole percent of its travel.
int expectedThumb(ScrollBars &bars, const QWidget &view, const QWidget &content, const QWidget &thumb, int highest)
{
    const int travel = bars.AllWordDownCommand->y() - bars.AllWordUpCommand->y() - thumb.height() - highest;
    const int percent = int(std::floor(-double(content.y()) / (content.height() - view.height()) * 100));
    return highest + int(std::lround(percent * double(travel) / 100));
}

TEST_F(FullTextViewTest, ButtonsWheelAndThumbScrollTheView)
{
    QStringList records;
    for (int n = 1; n <= 40; ++n)
        records.append(record(wordsOf(4, n), u8("第%1句。").arg(n), 2 * n));
    open(records);
    QWidget &view = *p().AllWordTextPicture, &content = *p().AllWordMainPicture;
    QLabel &thumb = *p().AllWordMoveImage;
    ASSERT_GT(content.height(), view.height());
    ASSERT_FALSE(bars().AllWordDownCommand->isHidden());
    EXPECT_TRUE(m().lesson().opener().IconImage(9).isHidden());
    const int step = px(500), highest = px(255);
    showSentence(1);
    ASSERT_EQ(content.y(), 0);
    ASSERT_EQ(thumb.y(), highest);

    // Down and up by the buttons, the thumb along in whole percent.
    QTest::mouseClick(bars().AllWordDownCommand, Qt::LeftButton);
    EXPECT_EQ(content.y(), -step);
    EXPECT_EQ(thumb.y(), expectedThumb(bars(), view, content, thumb, highest));
    for (int i = 0; i < 200 && content.y() != view.height() - content.height(); ++i)
        QTest::mouseClick(bars().AllWordDownCommand, Qt::LeftButton);
    EXPECT_EQ(content.y(), view.height() - content.height()) << "stops at the end";
    EXPECT_EQ(thumb.y() + thumb.height(), bars().AllWordDownCommand->y()) << "touches the down button";
    content.move(0, -px(300));
    QTest::mouseClick(bars().AllWordUpCommand, Qt::LeftButton);
    EXPECT_EQ(content.y(), 0) << "less than a step above snaps to the start";
    EXPECT_EQ(thumb.y(), highest);

    // The wheel: a notch away from the user scrolls up, towards the user down.
    const auto wheel = [this](int delta) {
        const QPointF at(m().width() / 2.0, m().height() / 2.0);
        QWheelEvent event(at, m().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m(), &event);
    };
    wheel(-120);
    EXPECT_EQ(content.y(), -step);
    wheel(-120);
    EXPECT_EQ(content.y(), -2 * step);
    wheel(120);
    EXPECT_EQ(content.y(), -step);
    EXPECT_EQ(thumb.y(), expectedThumb(bars(), view, content, thumb, highest));
    // Not in sentence study.
    m().setMode(StudyMode::SentenceStudy);
    wheel(-120);
    EXPECT_EQ(content.y(), -step);
    m().setMode(StudyMode::FullText);

    // Dragging the thumb with the left button: the content follows in whole percent.
    const auto send = [&thumb](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), thumb.mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&thumb, &event);
    };
    content.move(0, 0);
    thumb.move(thumb.x(), highest);
    const QPoint grip(thumb.width() / 2, 10);
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPoint(0, 60), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(thumb.y(), highest + 60);
    const int travel = bars().AllWordDownCommand->y() - bars().AllWordUpCommand->y() - thumb.height() - highest;
    const int q = int(std::floor(60.0 / travel * 100));
    EXPECT_EQ(content.y(), int(std::lround(q * double(view.height() - content.height()) / 100)));
    send(QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    // Above the track it stops under the up button, and the content is at its start.
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip - QPoint(0, 400), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(thumb.y(), highest);
    EXPECT_EQ(content.y(), 0);
    // Below, against the down button, at the end.
    send(QEvent::MouseMove, grip + QPoint(0, 5000), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(thumb.y() + thumb.height(), bars().AllWordDownCommand->y());
    EXPECT_EQ(content.y(), view.height() - content.height());
    send(QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    // With the right button nothing moves.
    const int before = thumb.y();
    send(QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, grip - QPoint(0, 100), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(thumb.y(), before);

    // A lesson that fits the view shows the caps instead of the bar.
    open({record(wordsOf(3), u8("一句。"), 1)});
    EXPECT_LE(content.height(), view.height());
    EXPECT_TRUE(bars().AllWordDownCommand->isHidden());
    EXPECT_TRUE(thumb.isHidden());
    EXPECT_FALSE(m().lesson().opener().IconImage(9).isHidden());
    EXPECT_FALSE(m().lesson().opener().IconImage(10).isHidden());
}

} // namespace

namespace {

TEST_F(FullTextViewTest, ProgressBarSegmentsSpanTheVideoPicture)
{
    for (int count : {40, 7}) {
        SCOPED_TRACE(count);
        QStringList records;
        for (int n = 1; n <= count; ++n)
            records.append(record(wordsOf(3, n), u8("第%1句。").arg(n), 2 * n));
        open(records, 5);
        const QWidget &video = *p().Picture8();
        const RowLabel &model = rows().Label3(0);
        EXPECT_EQ(model.y(), video.y() + video.height());
        for (int i = 1; i <= count; ++i) {
            const RowLabel &segment = rows().Label3(i);
            const RowLabel &before = rows().Label3(i - 1);
            EXPECT_FALSE(segment.isHidden()) << i;
            EXPECT_EQ(segment.y(), model.y()) << i;
            EXPECT_EQ(segment.x(), rightOf(before) - px(15)) << i;
        }
        EXPECT_EQ(rightOf(rows().Label3(count)), rightOf(video)) << "the last segment ends at the picture's edge";
        // The played part stands out up to the current sentence (in the video panel as it
        // shows: one left behind catches up then).
        showSentence(3);
        p().ready(StudyMode::VideoPlay);
        EXPECT_NE(rows().Label3(3).backColor(), rows().Label3(4).backColor());
        EXPECT_EQ(rows().Label3(4).backColor(), model.backColor());
    }
}

} // namespace
