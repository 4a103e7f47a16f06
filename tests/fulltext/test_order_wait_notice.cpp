// The wait notice "正在进行课文排序，请稍候..." while a long lesson is put in a sorted order
// chosen in the full-text menu as the learner chooses it: what the window has drawn when the
// views start to be re-laid shows the notice at the sentence panel's corner, as wide as the
// panel less its left and as tall as its text, the text whole inside it; once the order is applied nothing
// of it is left on screen. From a start in the full text and from one in sentence study, the
// full text entered afterwards. Built for 96 dots per inch, for 144 (QUORLEN_SCREEN_144DPI)
// and with the interface font "微软雅黑" installed (QUORLEN_INTERFACE_YAHEI).
#ifdef QUORLEN_INTERFACE_YAHEI
#include "yahei_font.h"
#endif

#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "demo_screen_test.h"
#include "lesson_builders.h"
#include "menu_press.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");
const QString WaitText = QStringLiteral("正在进行课文排序，请稍候...");
constexpr int Sentences = 160;

// Sentence n of the long lesson: three to eight words.
QStringList wordsOf(int n)
{
    return LessonBuilders::mixedWords(n, 3 + n % 6);
}

QString longLesson()
{
    QStringList records;
    for (int n = 1; n <= Sentences; ++n)
        records.append(LessonBuilders::record(LessonBuilders::english(wordsOf(n)), QStringLiteral("第%1句。").arg(n),
                                              QStringLiteral("0.300"), QStringLiteral("0.700")));
    return u'*' + records.join(u'*') + u'*';
}

// What the window showed, and where the notice stood, when the views began to be re-laid.
struct Seen
{
    int calls = 0;
    QImage window;     // the window as drawn (its backing store)
    QImage fresh;      // the window as it draws itself
    QImage notice;     // the notice as it draws itself
    QRect place;       // the notice in the window
    QRect label;       // its text line in the notice
    QRect panel;       // the sentence panel in the window
    QString text;
    QFont font;
    bool shown = false;
    bool onTop = false; // the widget at the middle of the text line is the line
};

class OrderWaitNoticeTest : public DemoScreenTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoScreenTest::SetUp());
#ifdef QUORLEN_INTERFACE_YAHEI
        ASSERT_TRUE(YaHeiFont::installed());
#endif
        const QString path = QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook);
        ASSERT_TRUE(FileIo::writePlainText(path, longLesson()));
    }

    // The window started in `mode` on the long lesson, shown, with nothing playing.
    void open(StudyMode mode)
    {
        SettingsText settings = SettingsText::read(setFile());
        settings.setField(SettingsField::ModeIndex, QString::number(int(mode)));
        ASSERT_TRUE(settings.save(setFile()));
        start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(m().mode(), mode);
        ASSERT_EQ(m().SenCountLabel, Sentences);
#ifdef QUORLEN_INTERFACE_YAHEI
        ASSERT_EQ(m().WinOrder, 1);
#endif
        settle();
        // Each re-lay in an order reports what the window shows as it begins.
        m().fulltext().OrderRelayStarts = [this] { look(); };
    }

    // Every posted event handled and the window drawn.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    StudyPanels &p() { return m().lesson().panels(); }

    QImage drawnWindow() { return m().screen()->grabWindow(m().winId()).toImage().convertToFormat(QImage::Format_RGB32); }

    void look()
    {
        ++seen.calls;
        QWidget &notice = m().Picture7(90);
        const QLabel &line = m().Label1(398);
        seen.window = drawnWindow();
        seen.fresh = m().grab().toImage().convertToFormat(QImage::Format_RGB32);
        seen.notice = notice.grab().toImage().convertToFormat(QImage::Format_RGB32);
        seen.place = QRect(notice.mapTo(&m(), QPoint(0, 0)), notice.size());
        seen.label = line.geometry();
        seen.panel = QRect(p().SenModePicture->mapTo(&m(), QPoint(0, 0)), p().SenModePicture->size());
        seen.text = line.text();
        seen.font = line.font();
        seen.shown = notice.isVisible() && line.isVisible();
        seen.onTop = ScreenPress::widgetAt(line) == &line;
    }

    // Study mode `mode` entered by a click on its tab, nothing playing after.
    void enter(StudyMode mode)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(mode));
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(ScreenPress::click(*tab), tab);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        ASSERT_EQ(m().mode(), mode);
        settle();
    }

    // The order item `caption` clicked in the submenu "句子排序" of "全文模式设置".
    void chooseOrder(const QString &caption)
    {
        ASSERT_NO_FATAL_FAILURE(MenuPress::choose(*m().form2().AllModeSet, QStringLiteral("句子排序"), caption,
                                                  m().mapToGlobal(QPoint(200, 120))));
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // The notice as the learner saw it while the order was applied: drawn in the window over
    // the sentence panel's corner, as wide as the panel less its left, its text line whole inside it with its
    // margins and no taller than that, the text's letters drawn across its whole length.
    void expectNoticeWasDrawn()
    {
        ASSERT_EQ(seen.calls, 1) << "one re-lay in the order";
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.onTop) << "nothing stands over the notice's text";
        EXPECT_EQ(seen.text, WaitText);
#ifdef QUORLEN_INTERFACE_YAHEI
        EXPECT_EQ(QFontInfo(seen.font).family(), QString::fromUtf8(YaHeiFont::Family)) << "the interface font";
#endif
        EXPECT_EQ(seen.place.topLeft(), seen.panel.topLeft());
        EXPECT_EQ(seen.place.width(), seen.panel.width() - seen.panel.x());
        const int margin = p().px(120);
        const QFontMetrics metrics(seen.font);
        EXPECT_EQ(seen.label.topLeft(), QPoint(margin, margin));
        EXPECT_GE(seen.label.width(), metrics.horizontalAdvance(WaitText)) << "no clipped text";
        EXPECT_GE(seen.label.height(), metrics.height());
        EXPECT_TRUE(QRect(QPoint(0, 0), seen.place.size()).contains(seen.label.adjusted(-margin, -margin, margin, margin)))
            << "the line and its margins inside the notice: " << seen.label.width() << "x" << seen.label.height()
            << " in " << seen.place.width() << "x" << seen.place.height();
        EXPECT_EQ(seen.place.height(), seen.label.height() + 2 * margin) << "as tall as its text";

        // The window drawn there is the notice as it draws itself.
        ASSERT_FALSE(seen.window.isNull());
        ASSERT_TRUE(seen.window.rect().contains(seen.place));
        const QImage drawn = seen.window.copy(seen.place);
        EXPECT_TRUE(drawn == seen.notice) << "the notice is on screen as the re-lay starts";
        // And the rest of the window as it stands then, nothing of it drawn half.
        EXPECT_TRUE(seen.window == seen.fresh) << "the window drawn whole";
        // Its letters from the first to the last, in the text's own colour on the sheet.
        const QColor sheet = m().Picture7(90).palette().color(QPalette::Window);
        int first = -1, last = -1;
        for (int x = seen.label.left(); x <= seen.label.right(); ++x)
            for (int y = seen.label.top(); y <= seen.label.bottom(); ++y)
                if (drawn.pixelColor(x, y) != sheet) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        const int advance = metrics.horizontalAdvance(WaitText);
        ASSERT_GE(first, 0) << "the text is drawn";
        EXPECT_LE(first - seen.label.left(), advance / 20) << "from its first character";
        EXPECT_GE(last - seen.label.left(), advance * 9 / 10) << "to its last";
    }

    // Once the order is applied the notice is hidden, and the window drawn where it stood
    // is the window as it now draws itself: nothing of the notice is left.
    void expectNoticeGone()
    {
        settle();
        EXPECT_TRUE(m().Picture7(90).isHidden());
        const QImage now = drawnWindow();
        ASSERT_TRUE(now.rect().contains(seen.place));
        const QImage fresh = m().grab(seen.place).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(now.copy(seen.place) == fresh) << "nothing of the notice is left on screen";
        EXPECT_FALSE(now.copy(seen.place) == seen.notice);
    }

    // The full text's first row is the first sentence of the order: its first word label
    // stands highest, and the row numbers count from it.
    void expectFullTextInOrder()
    {
        const FullText &text = m().fulltext();
        ASSERT_EQ(text.List4.size(), Sentences);
        const int top = SentenceOrder::sentenceOfRow(text.List4.first());
        LessonRows &rows = m().lesson().opener().rows();
        EXPECT_EQ(rows.SenNumLabel(1).y(), rows.AllVoiceImage(top).y() - p().px(15));
        for (int j = 1; j < 5; ++j) {
            const int s = SentenceOrder::sentenceOfRow(text.List4.at(j));
            const int above = SentenceOrder::sentenceOfRow(text.List4.at(j - 1));
            EXPECT_GT(rows.AllVoiceImage(s).y(), rows.AllVoiceImage(above).y()) << "row " << j;
        }
    }

    Seen seen;
};

// In the full text: the alphabetical order, then the longest first over the sorted lesson.
TEST_F(OrderWaitNoticeTest, TheNoticeIsDrawnWhileTheFullTextIsSortedAndGoesAfter)
{
    ASSERT_NO_FATAL_FAILURE(open(StudyMode::FullText));
    const struct {
        const char *caption;
        int om;
    } orders[] = {{"字母顺序", SentenceOrder::Alphabetical}, {"长度逆序", SentenceOrder::ByLengthReversed}};
    for (const auto &order : orders) {
        SCOPED_TRACE(order.caption);
        seen = {};
        ASSERT_NO_FATAL_FAILURE(chooseOrder(QString::fromUtf8(order.caption)));
        EXPECT_EQ(m().fulltext().om, order.om);
        ASSERT_NO_FATAL_FAILURE(expectNoticeWasDrawn());
        ASSERT_NO_FATAL_FAILURE(expectNoticeGone());
        expectFullTextInOrder();
    }
    // Lesson order re-lays nothing and shows no notice.
    seen = {};
    ASSERT_NO_FATAL_FAILURE(chooseOrder(QStringLiteral("课文顺序")));
    EXPECT_EQ(seen.calls, 0);
    EXPECT_TRUE(m().Picture7(90).isHidden());
}

// From a start in sentence study: the full text, made up to date when its tab is clicked,
// shows the notice while the order is applied, and sentence study entered again shows the
// first sentence of the order.
TEST_F(OrderWaitNoticeTest, AnOrderChosenAfterAStartInSentenceStudyShowsTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(open(StudyMode::SentenceStudy));
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
    ASSERT_NO_FATAL_FAILURE(chooseOrder(QStringLiteral("长度顺序")));
    EXPECT_EQ(m().fulltext().om, SentenceOrder::ByLength);
    ASSERT_NO_FATAL_FAILURE(expectNoticeWasDrawn());
    ASSERT_NO_FATAL_FAILURE(expectNoticeGone());
    expectFullTextInOrder();

    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceStudy));
    EXPECT_EQ(seen.calls, 1) << "the sentence panel shown is not sorted again";
    const int first = SentenceOrder::sentenceOfRow(m().fulltext().List4.first());
    EXPECT_EQ(m().f, first);
    EXPECT_EQ(m().lesson().SenEnglishTextLabel()->text(), LessonView::englishText(m().BasicLabel.record(first)));
    ASSERT_NO_FATAL_FAILURE(expectNoticeGone());
}

} // namespace
