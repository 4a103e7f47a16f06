// The command buttons of the main window's small panels over a copied demo program folder:
// the sound adjustment writes the times of the right record to the lesson file (also in
// the key-sentence view), never below 0, and refuses text that is not a number; closing
// buttons, lesson steps and settings icons act on the real window; the notebook rename
// rewrites the names list that the next start reads.
#include "app/form1.h"
#include <QTimer>
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/shown_records.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "platform/vb_timer.h"
#include "scores/scores.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class CommandBarTest : public DemoFormTest
{
protected:
    void SetUp() override { useDemo(); }

    void start()
    {
        DemoFormTest::start({.show = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
        ASSERT_GE(m().SenCountLabel, 3) << "the demo lessons have several sentences";
        takeMessages();
    }

    CommandBar &bar() { return m().form2().commandBar(); }
    QLineEdit &box(int n) { return *bar().Text1(n); }

    // Clicks command button `index` with the mouse; its panel is shown first.
    void click(int index)
    {
        ImageButton *button = bar().button(index);
        ASSERT_NE(button, nullptr) << index;
        for (QWidget *w = button->parentWidget(); w && w != form.get(); w = w->parentWidget())
            w->show();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Shows sentence n as the learner would step to it.
    void showSentence(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
    }

    // The records of the open lesson as its file on disk holds them.
    QStringList recordsOnDisk()
    {
        const QString path = LessonFile::location(m().LastBook, m().LastLessonIndex).find().path;
        bool ok = false;
        const QString text = LessonFile::read(path, &ok);
        EXPECT_TRUE(ok) << path.toStdString();
        return LessonFile::split(text);
    }
    static QString times(const QString &record)
    {
        return RecordFields::field(record, 3) + u'|' + RecordFields::field(record, 4);
    }

    // The texts of the message boxes shown since the last call; the boxes go.
    QStringList takeMessages()
    {
        QStringList texts;
        for (QMessageBox *box : m().findChildren<QMessageBox *>()) {
            texts << box->text();
            delete box;
        }
        return texts;
    }
};

} // namespace

// Typed and nudged times go into fields 3 and 4 of the sentence the boxes show, never
// below 0; a box without a number is refused with a message and nothing changes.
TEST_F(CommandBarTest, AdjustmentWritesTheShownSentencesTimes)
{
    struct Case
    {
        const char *what;
        QString start, end;     // typed into the boxes
        std::vector<int> clicks; // buttons, in order
        QString stored;         // fields 3|4 of sentence 2 on disk; empty: as before
        QString startBox;       // the start box afterwards
        bool refused;
    };
    const std::vector<Case> cases = {
        {"save as typed", u"12.30"_s, u"13.5"_s, {21}, u"12.30|13.5"_s, u"12.30"_s, false},
        {"save a negative start", u"-1"_s, u"2"_s, {21}, u"0|2"_s, u"0"_s, false},
        {"start nudged up", u"1.2"_s, u"3"_s, {17, 21}, u"1.3|3"_s, u"1.3"_s, false},
        {"start nudged below 0", u"0.05"_s, u"3"_s, {16, 21}, u"0|3"_s, u"0"_s, false},
        {"end nudged down twice", u"1"_s, u"3"_s, {18, 18, 21}, u"1|2.8"_s, u"1"_s, false},
        {"end nudged up", u"1"_s, u"12.3"_s, {19, 21}, u"1|12.4"_s, u"1"_s, false},
        {"read takes and stores", u"0.5"_s, u"1.5"_s, {20}, u"0.5|1.5"_s, u"0.5"_s, false},
        {"nudge on a word", u"abc"_s, u"3"_s, {17}, QString(), u"abc"_s, true},
        {"save a word", u"abc"_s, u"3"_s, {21}, QString(), u"abc"_s, true},
        {"save a separator", u"1#2"_s, u"3"_s, {21}, QString(), u"1#2"_s, true},
        {"save an empty end", u"1"_s, QString(), {21}, QString(), u"1"_s, true},
        {"read with a word", u"1"_s, u"x"_s, {20}, QString(), u"1"_s, true},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        showSentence(2);
        const QStringList before = recordsOnDisk();
        ASSERT_GE(before.size(), 3);
        box(0).setText(c.start);
        box(1).setText(c.end);
        for (int index : c.clicks)
            click(index);
        const QStringList after = recordsOnDisk();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(times(after.at(1)), c.stored.isEmpty() ? times(before.at(1)) : c.stored);
        EXPECT_EQ(RecordFields::field(after.at(1), 1), RecordFields::field(before.at(1), 1));
        EXPECT_EQ(RecordFields::field(after.at(1), 2), RecordFields::field(before.at(1), 2));
        for (int i : {0, 2})
            EXPECT_EQ(times(after.at(i)), times(before.at(i))) << "sentence " << i + 1;
        EXPECT_EQ(box(0).text(), c.startBox);
        const QStringList shown = takeMessages();
        EXPECT_EQ(shown.contains(CommandBar::notNumberMessage()), c.refused) << shown.join(u'/').toStdString();
    }
}

// The boxes follow the sentence shown: stepping loses what was typed and not stored.
TEST_F(CommandBarTest, BoxesShowTheCurrentSentencesTimes)
{
    start();
    for (int n : {1, 3, 2}) {
        showSentence(n);
        const QString record = m().BasicLabel.record(n);
        EXPECT_EQ(box(0).text(), RecordFields::field(record, 3).trimmed()) << n;
        EXPECT_EQ(box(1).text(), RecordFields::field(record, 4).trimmed()) << n;
        box(0).setText(u"99"_s);
    }
}

// The batch shift moves every sentence from the current one to the last, none before it;
// a shift that would go below 0 stops at 0; a shift that is not a number changes nothing.
TEST_F(CommandBarTest, BatchShiftFromTheCurrentSentence)
{
    struct Case
    {
        const char *what;
        int from;
        QString shift;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"half a second from sentence 2", 2, u"+0.5"_s, false},
        {"back from sentence 1, clamped", 1, u"-1000"_s, false},
        {"on the last sentence", -1, u"1"_s, false},
        {"not a number", 1, u"abc"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        start();
        const int count = m().SenCountLabel;
        const int from = c.from > 0 ? c.from : count;
        showSentence(from);
        const QStringList before = recordsOnDisk();
        box(7).setText(c.shift);
        click(15);
        const QStringList after = recordsOnDisk();
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QString expected = times(before.at(i));
            if (!c.refused && i + 1 >= from) {
                const double s = c.shift.toDouble();
                const auto moved = [s](const QString &t) {
                    const double v = t.toDouble() + s;
                    return v < 0 ? u"0"_s : QString::number(v, 'g', 15);
                };
                expected = moved(RecordFields::field(before.at(i), 3)) + u'|'
                    + moved(RecordFields::field(before.at(i), 4));
            }
            EXPECT_EQ(times(after.at(i)), expected) << "sentence " << i + 1;
            // Only the last sentence is shown (and so marked studied), not each one shifted.
            if (i + 1 > from && i + 1 < count) {
                EXPECT_EQ(RecordFields::field(after.at(i), 15), RecordFields::field(before.at(i), 15))
                    << "sentence " << i + 1;
            }
        }
        if (!c.refused) {
            EXPECT_EQ(m().f, count);
            EXPECT_EQ(box(0).text(), RecordFields::field(after.at(count - 1), 3));
        }
        EXPECT_GE(m().f, 1);
        EXPECT_LE(m().f, count);
        const QStringList shown = takeMessages();
        EXPECT_EQ(shown.contains(u"修改完成"_s), !c.refused);
        EXPECT_EQ(shown.contains(CommandBar::notNumberMessage()), c.refused);
    }
}

// In the key-sentence view the shown record is its whole-lesson record: "保存" changes
// that one, even when another sentence has the same Chinese.
TEST_F(CommandBarTest, KeySentenceViewWritesTheWholeLessonRecord)
{
    start();
    QStringList whole = m().BasicLabel.wholeLesson();
    ASSERT_GE(whole.size(), 3);
    // Sentence 1 takes the Chinese of sentence 3, so a search by the Chinese finds it first.
    whole[0] = RecordFields::withField(whole[0], 2, RecordFields::field(whole[2], 2));
    m().BasicLabel = ShownRecords::filtered(whole, QList<int>{2, 3});
    m().SenCountLabel = m().BasicLabel.count();
    m().SaveData();
    const QStringList before = recordsOnDisk();
    showSentence(2); // the shown second record: whole-lesson sentence 3
    box(0).setText(u"7.25"_s);
    box(1).setText(u"8"_s);
    click(21);
    const QStringList after = recordsOnDisk();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(times(after.at(2)), u"7.25|8"_s);
    EXPECT_EQ(times(after.at(0)), times(before.at(0)));
    EXPECT_EQ(times(after.at(1)), times(before.at(1)));
}

// The exam centre's scope options show the scope the start-up restored (TM59), and the
// options and the exam's own setting stay one.
TEST_F(CommandBarTest, ExamScopeOptionsShowTheRestoredScope)
{
    start();
    for (const char *stored : {"1", "0"}) {
        SCOPED_TRACE(stored);
        m().Slots.setTM(Slot::ExamScope, QString::fromLatin1(stored));
        m().GetTime();
        const bool keySentences = stored[0] == '1';
        EXPECT_EQ(bar().Option1(1)->isChecked(), keySentences);
        EXPECT_EQ(bar().Option1(0)->isChecked(), !keySentences);
        EXPECT_EQ(m().scores().Option1_1, keySentences);
        EXPECT_EQ(m().scores().Option1_0, !keySentences);
    }
}

// Buttons of the real window: each closing button hides its panel (and the overview's
// restarts the study clock; the speaking clock waits for the lesson voice), the openers show
// theirs.
TEST_F(CommandBarTest, ClosingButtonsHideTheirPanels)
{
    start();
    const struct
    {
        int button;
        int panel;
    } rows[] = {{9, 23}, {10, 23}, {12, 22}, {22, 20}, {27, 46}, {35, 53}, {36, 53}, {37, 84}, {4, 12}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.button);
        m().Timer25(20).setEnabled(false);
        m().Timer25(21).setEnabled(false);
        m().Picture7(row.panel).show();
        click(row.button);
        EXPECT_TRUE(m().Picture7(row.panel).isHidden());
        const bool clocks = row.button == 27;
        EXPECT_EQ(m().Timer25(20).enabled(), clocks);
        EXPECT_FALSE(m().Timer25(21).enabled());
    }
    m().Picture7(20).hide();
    m().form2().HelpTool(2).trigger();
    EXPECT_TRUE(m().Picture7(20).isVisible());
    m().form2().irk(0).trigger();
    EXPECT_TRUE(m().Picture7(53).isVisible());
    EXPECT_EQ(m().Picture7(53).pos(), m().Picture7(20).pos());
    EXPECT_EQ(box(9).text(), m().Label1(1).text());
    click(28);
    EXPECT_EQ(takeMessages(), QStringList{u"学习1句（次）：+5分\r\n学习1词（次）：+1分\r\n拼写1句（次）：+10分\r\n"
                                          u"拼写1词（次）：+2分\r\n朗读1分钟：+5分\r\n学习1分钟：+3分\r\n"
                                          u"【注意】句子和单词需要使用键盘输入（不使用填写功能）才能计入拼写次数。"_s});
}

// The study overview and the exam centre carry the design's blue title strip: the icon,
// the white title whole on the strip, the close picture at the strip's right end with the
// strip showing round its white cross; the frames start below the strip.
TEST_F(CommandBarTest, OverviewAndExamCentreStandUnderTheirTitleStrips)
{
    start();
    const struct
    {
        int panel;
        const char *title;
        std::function<void()> open;
        int closeButton;
        int strip;
    } rows[] = {
        {46, "学习概况", [this] { m().form2().OpenWin(2).trigger(); }, 27, 31},
        {84, "考试中心", [this] { m().form2().LessonFace(3).trigger(); }, 37, 27},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        QWidget &panel = m().Picture7(row.panel);
        row.open();
        ASSERT_TRUE(panel.isVisible());
        const QString name = panel.objectName();
        auto *strip = panel.findChild<QLabel *>(name + u".strip"_s);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->geometry(), QRect(0, 0, 900, row.strip));

        auto *title = panel.findChild<QLabel *>(name + u".title"_s);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString::fromUtf8(row.title));
        EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
        EXPECT_EQ(title->x(), 24);
        EXPECT_GE(title->y(), 0);
        EXPECT_LE(title->geometry().bottom(), row.strip - 1);
        EXPECT_NEAR(title->geometry().center().y() + 0.5, (150 + 90) / 15.0, 1);

        ImageButton *close = bar().button(row.closeButton);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->geometry(), QRect(panel.width() - 46, -1, 45, 21));
        EXPECT_EQ(close->accessibleName(), u"关闭"_s);

        const QImage image = panel.grab().toImage();
        const QRgb blue = image.pixel(title->geometry().right() + 20, 2);
        EXPECT_EQ(QColor(blue), QColor(0x2F, 0x6D, 0xB5));
        EXPECT_EQ(image.pixel(close->x() + 2, 2), blue);
        EXPECT_EQ(QColor(image.pixel(close->geometry().center())), QColor(Qt::white));
        int white = 0;
        for (int y = title->y(); y <= title->geometry().bottom(); ++y)
            for (int x = title->x(); x <= title->geometry().right(); ++x)
                white += QColor(image.pixel(x, y)) == QColor(Qt::white);
        EXPECT_GT(white, 20) << "the title is written in white";

        // The icon left of the title, 16 pixels, on the strip.
        bool icon = false;
        for (QLabel *label : panel.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (!label->pixmap().isNull() && label != strip && label->geometry() == QRect(4, 9, 16, 16))
                icon = true;
        EXPECT_TRUE(icon);
        for (const QGroupBox *frame : panel.findChildren<QGroupBox *>())
            EXPECT_GE(frame->y(), row.strip) << frame->title().toStdString();
        panel.hide();
    }
}

// The lesson steps of the full-text and point-reading panels.
TEST_F(CommandBarTest, LessonStepButtons)
{
    start();
    const QString book = m().CurrentBook;
    ASSERT_EQ(m().LessonIndex, 1);
    const struct
    {
        int button;
        int lesson;       // LessonIndex afterwards
        bool refusedFirst; // "当前已经是第1课"
    } rows[] = {{24, 1, true}, {25, 2, false}, {53, 3, false}, {52, 2, false}, {24, 1, false}, {52, 1, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.button);
        click(row.button);
        EXPECT_EQ(m().LessonIndex, row.lesson);
        EXPECT_EQ(m().CurrentBook, book);
        EXPECT_EQ(m().Label1(1).text(), BookList::titles(BookList::read(book)).value(row.lesson - 1));
        EXPECT_EQ(takeMessages().contains(u"当前已经是第1课"_s), row.refusedFirst);
    }
}

// Notes a menu's showing and closes it on the next turn of whatever loop runs it.
struct MenuShowWatch : QObject
{
    explicit MenuShowWatch(QMenu &menu) : menu(menu) { menu.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            shown = true;
            QTimer::singleShot(50, &menu, [m = &menu] { m->hide(); });
        }
        return false;
    }
    QMenu &menu;
    bool shown = false;
};

// Each settings icon pops its mode's menu; the full-text one words the key-sentence item.
TEST_F(CommandBarTest, SettingsIconsPopTheirMenus)
{
    start();
    Form2 &menus = m().form2();
    const struct
    {
        int icon;
        QMenu *menu;
    } rows[] = {{0, menus.OrderSet},   {1, menus.ClickSet},    {2, menus.SenModeSet},
                {3, menus.WriteSet},   {4, menus.AllModeSet},  {5, menus.PenModeSet},
                {6, menus.BackSet},    {7, menus.CurrentWordModeSet}, {8, menus.VideoModeSet},
                {9, menus.RecordSet}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.icon);
        ImageButton *icon = bar().settingsIcon(row.icon);
        ASSERT_NE(icon, nullptr);
        row.menu->hide();
        for (QWidget *w = icon->parentWidget(); w && w != form.get(); w = w->parentWidget())
            w->show();
        // A menu may run modally: its showing is seen as it happens, and it is closed from
        // inside its own loop.
        MenuShowWatch watch(*row.menu);
        QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center());
        QTest::qWait(100);
        row.menu->hide();
        const bool shown = watch.shown;
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(menus.SetKeySen->text(), u"将当前句设为重点句"_s);
}

// A panel made when its tab is first clicked keeps its settings icon, made with the command
// bar before it, on top at the panel's top right: the pointer there reaches the icon.
TEST_F(CommandBarTest, EachPanelsSettingsIconStaysOnTopOfThePanelMadeAfterIt)
{
    start();
    const struct
    {
        int tab;
        const char *writeMode;
        int icon;
    } rows[] = {{10, "2", 0}, {8, "2", 1}, {2, "2", 2}, {4, "2", 3}, {1, "2", 4},
                {4, "1", 5}, {4, "5", 6}, {9, "2", 7}, {6, "2", 9}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.icon);
        m().exercises().WriteMode = QString::fromLatin1(row.writeMode);
        m().form2().modeSwitch().TabImage_Click(row.tab);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        QWidget *panel = m().lesson().panels().modePanel(m().mode());
        ImageButton *icon = bar().settingsIcon(row.icon);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->parentWidget(), panel);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_TRUE(panel->rect().contains(icon->geometry()));
        EXPECT_GT(icon->geometry().center().x(), panel->width() / 2);
        const QPoint at = icon->geometry().center();
        QWidget *under = panel->childAt(at);
        EXPECT_TRUE(under == icon || icon->isAncestorOf(under))
            << (under ? under->objectName().toStdString() : std::string("nothing")) << " over the icon";
    }
}

// The rename writes the third title of the notebook names as an RTF document and leaves
// the other names; a "^" in the name cannot split the list. Names files in any state
// still give twenty named notebooks with the radio look at the next start.
TEST_F(CommandBarTest, NotebookRenameAndNamesAtStart)
{
    const QString namesPath = home + u"/SETTING/BookList/我的笔记本.dat"_s;
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names << u"笔记%1"_s.arg(i);
    QDir().mkpath(QFileInfo(namesPath).absolutePath());
    ASSERT_TRUE(FileIo::writePlainText(namesPath, u"^"_s + names.join(u'^') + u"^"_s));

    start();
    m().CurrentBook = u"我的笔记本"_s;
    m().LessonIndex = 3;
    m().form2().irk(0).trigger();
    box(9).setText(u"旅行^口语"_s);
    click(34);
    EXPECT_TRUE(m().Picture7(53).isHidden());
    EXPECT_TRUE(FileIo::readWhole(namesPath).startsWith("{\\rtf"));
    QStringList expected = names;
    expected[2] = u"旅行＾口语"_s;
    EXPECT_EQ(BookList::titles(FileIo::readText(namesPath)), expected);
    EXPECT_EQ(m().Label1(1).text(), expected[2]);
    EXPECT_EQ(m().form2().CurrentNoteIndex(2).text(), expected[2]);
    EXPECT_EQ(m().form2().CurrentNoteIndex(1).text(), names[1]);

    struct Case
    {
        const char *what;
        std::optional<QString> text; // none: no file
        QStringList first;           // the captions expected of the first items
    };
    QStringList many;
    for (int i = 1; i <= 23; ++i)
        many << u"本%1"_s.arg(i);
    const std::vector<Case> cases = {
        {"the renamed list", std::nullopt, expected},
        {"missing", QString(), {}},
        {"unterminated", u"^甲^乙"_s, {u"甲"_s}},
        {"more than twenty", u"^"_s + many.join(u'^') + u"^"_s, many.mid(0, 20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        if (c.text) {
            QFile::remove(namesPath);
            if (!c.text->isEmpty()) {
                ASSERT_TRUE(FileIo::writePlainText(namesPath, *c.text));
            }
        }
        start();
        Form2 &menus = m().form2();
        const QList<QAction *> group = menus.radioGroup(u"CurrentNoteIndex"_s);
        ASSERT_EQ(group.size(), 20);
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(group.value(k), &menus.CurrentNoteIndex(k)) << k;
            const QString caption = k < c.first.size() ? c.first.at(k) : u"第%1笔记本"_s.arg(k + 1);
            EXPECT_EQ(menus.CurrentNoteIndex(k).text(), caption) << k;
        }
    }
}
