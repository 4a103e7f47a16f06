// The sentence orders through the real main window over a copy of the demo program folder,
// its players on the null output: a stored order lays both sentence views out in that
// order, numbers the rows, and leads automatic advance, next and previous, the counters
// and the buttons along it; the order menu changes and stores it; an order that cannot be
// walked leaves the lesson in lesson order and playback goes on.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "lesson_builders.h"
#include "screen_press.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString record(const QStringList &words, const QString &close, const char *chinese, const char *start, const char *end)
{
    return LessonBuilders::record(LessonBuilders::english(words, close), u8(chinese), QString::fromLatin1(start),
                                  QString::fromLatin1(end));
}

// Five short sentences of five lengths: 19, 3, 35, 8 and 17 characters.
QStringList lesson()
{
    return {
        record({u8("Where"), u8("are"), u8("you"), u8("from")}, u8("?"), "你从哪里来？", "0.300", "0.700"),
        record({u8("Hi")}, u8("."), "你好。", "1.000", "1.400"),
        record({u8("I"), u8("am"), u8("from"), u8("a"), u8("small"), u8("town"), u8("near"), u8("London")}, u8("."),
               "我来自伦敦附近的一个小镇。", "1.700", "2.100"),
        record({u8("See"), u8("you")}, u8("."), "再见。", "2.300", "2.700"),
        record({u8("Good"), u8("morning"), u8("Tom")}, u8("."), "早上好，汤姆。", "3.000", "3.400"),
    };
}

// The lesson in the order of each stored code.
const QList<int> LongestFirst = {3, 1, 5, 4, 2};
const QList<int> Alphabetical = {5, 2, 3, 4, 1};

class SentenceOrderTest : public DemoFolderTest
{
protected:
    void SetUp() override
    {
        DemoFolderTest::SetUp();
        editLesson(DefaultBook, 1, [](QString &text) { text = u'*' + lesson().join(u'*') + u'*'; });
    }

    // The settings file with `field` set to `value`, for the next start.
    void storeSetting(int field, const QString &value)
    {
        SettingsText settings = SettingsText::read(setFile());
        settings.setField(field, value);
        ASSERT_TRUE(settings.save(setFile()));
    }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    QList<int> list4() const
    {
        QList<int> out;
        for (const QString &row : form->fulltext().List4)
            out.append(SentenceOrder::sentenceOfRow(row));
        return out;
    }

    // The first full-text word label of sentence s.
    const RowLabel &firstWord(int s)
    {
        int sentence = 1;
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k) {
            const RowLabel &label = rows().AllWordTextLabel(k);
            if (label.caption().startsWith(u'#')) {
                ++sentence;
                continue;
            }
            if (sentence == s)
                return label;
        }
        ADD_FAILURE() << "sentence " << s << " has no word label";
        return rows().AllWordTextLabel(0);
    }

    // The foot of the lowest full-text word label of sentence s.
    int wordsBottom(int s)
    {
        int sentence = 1, bottom = 0;
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k) {
            const RowLabel &label = rows().AllWordTextLabel(k);
            if (label.caption().startsWith(u'#'))
                ++sentence;
            else if (sentence == s)
                bottom = std::max(bottom, label.y() + label.height());
        }
        return bottom;
    }

    // Both views show the sentences in `order` from the top, one row under the other,
    // and the number labels count the rows.
    void expectLaidOutIn(const QList<int> &order)
    {
        for (int j = 1; j < order.size(); ++j) {
            const int above = order.at(j - 1), s = order.at(j);
            SCOPED_TRACE(testing::Message() << "row " << j << ": sentence " << s << " under " << above);
            // Every label of the row above, and its Chinese line, end above this row.
            EXPECT_LE(wordsBottom(above), firstWord(s).y());
            const RowLabel &line = rows().AllChineseLabel(above);
            if (!line.isHidden()) {
                EXPECT_LE(line.y() + line.height(), firstWord(s).y());
            }
            EXPECT_GE(rows().EnglishTextLabel(s).y(),
                      rows().ChineseTextLabel(above).y() + rows().ChineseTextLabel(above).height());
        }
        for (int i = 1; i <= order.size(); ++i) {
            const int s = order.at(i - 1);
            EXPECT_EQ(rows().SenNumLabel(i).y(), rows().AllVoiceImage(s).y() - m().lesson().panels().px(15)) << i;
            EXPECT_EQ(rows().SenNumLabel(i).caption(), QStringLiteral("0%1.").arg(i));
        }
    }

    // Where every full-text word label and every sentence row stands and whether it shows,
    // and where both views' contents are scrolled to.
    QList<QRect> placed()
    {
        QList<QRect> out;
        const auto add = [&out](const QWidget &w) { out.append(w.isHidden() ? QRect() : w.geometry()); };
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k)
            add(rows().AllWordTextLabel(k));
        for (int s = 1; s <= m().AllSenCount; ++s)
            for (const QWidget *w : {static_cast<const QWidget *>(&rows().EnglishTextLabel(s)),
                                     static_cast<const QWidget *>(&rows().ChineseTextLabel(s)),
                                     static_cast<const QWidget *>(&rows().AllChineseLabel(s)),
                                     static_cast<const QWidget *>(&rows().SenNumLabel(s))})
                add(*w);
        add(*m().lesson().panels().AllWordMainPicture);
        add(*m().lesson().panels().MainPicture);
        return out;
    }

    ImageButton *button(const char *name) { return &m().lesson().panels().button(QString::fromLatin1(name)); }
    QString counter() { return m().Label1(9).text(); }
};

// A stored order lays the lesson out and leads next, previous, the counters and buttons.
TEST_F(SentenceOrderTest, StoredOrderLeadsLayoutNavigationCountersAndButtons)
{
    storeSetting(SettingsField::TM57, QStringLiteral("4"));
    Form1 &main = start();
    FullText &text = main.fulltext();
    ASSERT_EQ(main.SenCountLabel, 5);
    EXPECT_EQ(text.om, SentenceOrder::ByLengthReversed);
    ASSERT_EQ(list4(), LongestFirst);
    EXPECT_TRUE(main.form2().LessonOrder(4).isChecked());
    expectLaidOutIn(LongestFirst);

    main.setMode(StudyMode::SentenceStudy);
    main.playback().PlayMode = 0; // no automatic advance between the clicks
    main.playback().loop().SenFrist();
    EXPECT_EQ(main.f, 3);
    EXPECT_EQ(counter(), SentenceSplit::positionText(1, 5));
    EXPECT_FALSE(button("SenBackCommand")->isEnabled());

    // Forward to the end along the order, then back.
    QList<int> visited{main.f};
    while (button("SenNextCommand")->isEnabled() && visited.size() < 10) {
        QTest::mouseClick(button("SenNextCommand"), Qt::LeftButton);
        visited.append(main.f);
        EXPECT_EQ(counter(), SentenceSplit::positionText(int(visited.size()), 5));
        EXPECT_EQ(main.lesson().SenEnglishTextLabel()->text(), LessonView::englishText(main.BasicLabel.record(main.f)));
    }
    EXPECT_EQ(visited, LongestFirst);
    EXPECT_TRUE(button("SenBackCommand")->isEnabled());
    QTest::mouseClick(button("SenBackCommand"), Qt::LeftButton);
    EXPECT_EQ(main.f, 4);
    EXPECT_EQ(counter(), SentenceSplit::positionText(4, 5));
    EXPECT_TRUE(button("SenNextCommand")->isEnabled());

    // A re-layout of the window sorts the views again and keeps that sentence current.
    main.chrome().tnk();
    EXPECT_EQ(main.f, 4);
    EXPECT_EQ(text.List4Index, 3);
    EXPECT_EQ(counter(), SentenceSplit::positionText(4, 5));
    expectLaidOutIn(LongestFirst);
    main.playback().VoicePause();
}

// Automatic next sentence and continuous play of the full text follow the stored order.
TEST_F(SentenceOrderTest, AutomaticAdvanceFollowsTheStoredOrder)
{
    storeSetting(SettingsField::TM57, QStringLiteral("1"));
    Form1 &main = start();
    ASSERT_EQ(list4(), Alphabetical);
    Form2 &menus = main.form2();
    main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0")); // no Chinese read-out
    const struct {
        const char *name;
        StudyMode mode;
    } cases[] = {{"sentence study", StudyMode::SentenceStudy}, {"full text", StudyMode::FullText}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        main.setMode(c.mode);
        if (c.mode == StudyMode::SentenceStudy) {
            main.playback().PlayMode = 1; // automatic next sentence
            menus.SenModeReadSet(1).trigger(); // "1次"
            menus.SenReadTimeSet(0).trigger(); // "无间隔"
        } else {
            main.Slots.setTM(Slot::ContinuousPlay, QStringLiteral("1")); // continuous play
            main.words().SeeMode = 1;
            menus.AllModeReadSet(1).trigger();
            menus.AllReadTimeSet(0).trigger();
        }
        FullText &text = main.fulltext();
        text.List4Index = 0;
        main.setSentence(Alphabetical.first());
        main.lesson().ShowCurrentSentence();
        QList<int> visited{main.f};
        main.playback().SenPlaySound();
        const bool advanced = waitFor(
            [&] {
                if (main.f != visited.last())
                    visited.append(main.f);
                return visited.size() >= 5;
            },
            20000);
        main.playback().ReadTimer.setEnabled(false);
        main.playback().CloseTimer();
        main.playback().VoicePause();
        ASSERT_TRUE(advanced) << "stalled after " << visited.size() << " sentences";
        EXPECT_EQ(visited, Alphabetical);
    }
}

// The order menu re-renders the lesson in the chosen order with the first row current,
// stores the choice, and lesson order puts everything back.
TEST_F(SentenceOrderTest, OrderMenuChangesAndStoresTheOrder)
{
    Form1 &main = start();
    Form2 &menus = main.form2();
    ASSERT_EQ(main.fulltext().om, SentenceOrder::LessonOrder);

    menus.LessonOrder(1).trigger(); // "字母顺序"
    EXPECT_EQ(main.fulltext().om, SentenceOrder::Alphabetical);
    EXPECT_EQ(main.Slots.TM(Slot::SentenceOrder), u8("1"));
    EXPECT_EQ(list4(), Alphabetical);
    EXPECT_EQ(main.f, Alphabetical.first());
    expectLaidOutIn(Alphabetical);
    for (int item : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(menus.LessonOrder(item).isChecked(), item == 1) << item;

    menus.LessonOrder(4).trigger(); // "长度逆序"
    EXPECT_EQ(list4(), LongestFirst);
    EXPECT_EQ(main.f, LongestFirst.first());
    expectLaidOutIn(LongestFirst);

    main.SetDat();
    EXPECT_EQ(savedSettings().field(SettingsField::TM57), u8("4"));

    menus.LessonOrder(0).trigger(); // "课文顺序"
    EXPECT_EQ(main.fulltext().om, SentenceOrder::LessonOrder);
    EXPECT_EQ(main.Slots.TM(Slot::SentenceOrder), u8("0"));
    EXPECT_EQ(main.f, 1);
    // Lesson order again: sentence n in row n, numbered n.
    for (int s = 2; s <= 5; ++s)
        EXPECT_GT(firstWord(s).y(), firstWord(s - 1).y()) << s;
    EXPECT_EQ(main.lesson().SenEnglishTextLabel()->text(), LessonView::englishText(main.BasicLabel.record(1)));
    main.playback().VoicePause();
}

// An opening in a sorted order starts from the lesson-order layout the opening has just
// made: the text is laid out once, and everything stands where the order puts it when it is
// applied to a fresh lesson-order layout.
TEST_F(SentenceOrderTest, AnOpeningInAStoredOrderLaysTheTextOutOnceWhereTheOrderPutsIt)
{
    storeSetting(SettingsField::TM57, QStringLiteral("4"));
    Form1 &main = start();
    FullText &text = main.fulltext();
    ASSERT_EQ(list4(), LongestFirst);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int layouts = text.LayoutRuns;
        main.LoadData();
        EXPECT_EQ(text.LayoutRuns, layouts + 1);
        expectLaidOutIn(LongestFirst);
        const QList<QRect> opened = placed();
        text.LessonShowOrder(FullText::LessonLayout::LayOutFirst);
        EXPECT_EQ(placed(), opened);
        EXPECT_EQ(list4(), LongestFirst);
    }
    main.playback().VoicePause();
}

// The full text and the sentence list entered from another mode, after the window's layout
// ran while they were hidden, catch up with that layout in the order in force, the current
// sentence kept: from a start in sentence study in a stored order, and after a re-layout of
// the window in sentence study.
TEST_F(SentenceOrderTest, ViewsCatchingUpWithALayoutKeepTheOrder)
{
    const struct {
        const char *name;
        bool relayoutInSentenceStudy; // else the start itself is in sentence study
    } cases[] = {{"a start in sentence study", false}, {"a re-layout in sentence study", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storeSetting(SettingsField::TM57, QStringLiteral("4"));
        storeSetting(SettingsField::ModeIndex, QString::number(int(c.relayoutInSentenceStudy ? StudyMode::FullText
                                                                                             : StudyMode::SentenceStudy)));
        Form1 &main = DemoFormTest::start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ModeTabs &tabs = main.form2().modeSwitch().tabs();
        const auto enter = [&](StudyMode mode) {
            ImageButton *tab = tabs.TabImage(int(mode));
            ASSERT_NE(tab, nullptr);
            ASSERT_EQ(ScreenPress::click(*tab), tab);
            main.playback().ReadTimer.setEnabled(false);
            main.playback().VoicePause();
            ASSERT_EQ(main.mode(), mode);
        };
        if (c.relayoutInSentenceStudy) {
            ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceStudy));
            main.chrome().tnk();
            main.playback().VoicePause();
        }
        ASSERT_EQ(main.mode(), StudyMode::SentenceStudy);
        // The learner steps on to the third row of the order.
        main.playback().PlayMode = 0;
        main.playback().loop().SenFrist();
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(button("SenNextCommand"), Qt::LeftButton);
        main.playback().VoicePause();
        ASSERT_EQ(main.f, LongestFirst.at(2));

        ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
        EXPECT_EQ(list4(), LongestFirst);
        expectLaidOutIn(LongestFirst);
        EXPECT_EQ(main.f, LongestFirst.at(2));
        EXPECT_EQ(main.fulltext().List4Index, 2);
        EXPECT_EQ(counter(), SentenceSplit::positionText(3, 5));
        ASSERT_NO_FATAL_FAILURE(enter(StudyMode::TextRecall));
        expectLaidOutIn(LongestFirst);
        EXPECT_EQ(main.f, LongestFirst.at(2));
    }
}

// The difficulty orders rank the sentences by their words' grades; the rows come with the
// lesson opening.
TEST_F(SentenceOrderTest, DifficultyOrderFromTheGradeLists)
{
    // "London" and "small" of the top grade make sentence 3 the hardest; "Tom" a new word.
    for (const char *list : {"S1", "S2", "S3", "S4", "S5", "S6", "5"})
        writeFile(QStringLiteral("SETTING/Level/%1.dat").arg(QLatin1String(list)), QByteArray());
    writeFile(QStringLiteral("SETTING/Level/S7.dat"), QByteArrayLiteral("$london$$small$"));
    editLesson(DefaultBook, 1, [](QString &text) {
        text.replace(QStringLiteral("Tom$tom$$$$$"), u8("Tom$tom$◆$$$$"));
    });
    storeSetting(SettingsField::TM57, QStringLiteral("7"));
    Form1 &main = start();
    EXPECT_EQ(main.fulltext().om, SentenceOrder::ByDifficultyReversed);
    ASSERT_EQ(main.fulltext().List4.size(), 5);
    EXPECT_TRUE(main.fulltext().List4.first().startsWith(u8("086:"))) << main.fulltext().List4.first().toStdString();
    EXPECT_EQ(list4().mid(0, 2), (QList<int>{3, 5}));
    EXPECT_EQ(list4().last(), 2);
    main.playback().VoicePause();
}

// A stored code of no order, and a sorted order of a lesson without sentences, leave the
// lesson in lesson order: navigation and automatic advance go on by sentence number.
TEST_F(SentenceOrderTest, OrderThatCannotBeWalkedFallsBackToLessonOrder)
{
    storeSetting(SettingsField::TM57, QStringLiteral("5")); // a separator of the menu
    Form1 &main = start();
    EXPECT_EQ(main.fulltext().om, SentenceOrder::LessonOrder);
    main.setMode(StudyMode::SentenceStudy);
    main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0"));
    main.playback().PlayMode = 1;
    main.form2().SenModeReadSet(1).trigger();
    main.form2().SenReadTimeSet(0).trigger();
    main.setSentence(1);
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlaySound();
    EXPECT_TRUE(waitFor([&] { return main.f == 3; }, 15000)) << "stalled at sentence " << main.f;
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();

    // Lesson 2 holds no sentence; under a sorted order it opens in lesson order, and the
    // next lesson with sentences is sorted again.
    writeFile(QStringLiteral("Book/%1/2.dat").arg(DefaultBook), QByteArrayLiteral("*"));
    main.Slots.setTM(Slot::SentenceOrder, QStringLiteral("1"));
    main.LessonIndex = 2;
    main.NodeIndex += 1;
    main.LoadData();
    EXPECT_EQ(main.SenCountLabel, 0);
    EXPECT_EQ(main.fulltext().om, SentenceOrder::LessonOrder);
    EXPECT_TRUE(main.fulltext().List4.isEmpty());
    main.playback().loop().SenNextCommand_Click();
    main.playback().loop().SenAutoRead();

    main.LessonIndex = 1;
    main.NodeIndex -= 1;
    main.LoadData();
    EXPECT_EQ(main.fulltext().om, SentenceOrder::Alphabetical);
    EXPECT_EQ(list4(), Alphabetical);
    main.playback().VoicePause();
}

} // namespace
