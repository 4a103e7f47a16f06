// The study-mode switch and the mode tabs in the main window over a copied demo program
// folder: a click on each tab shows that mode's panel alone, records the tab, stops what
// plays and clears the held-key flags; the dictation tab leads to the chosen variant;
// video play falls back to the full text for a lesson without video; a mode reached after
// the sentence changed in another shows that sentence and nothing of the one before; the
// chosen mode is written with the settings and comes back at the next start.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/vb_timer.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "video/video.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <vector>

namespace {

class ModeSwitchTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start();
    }

    void start()
    {
        DemoFormTest::start({.show = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
    }

    StudyPanels &p() { return m().lesson().panels(); }
    ModeSwitch &sw() { return m().form2().modeSwitch(); }
    ImageButton &tab(int n)
    {
        ImageButton *button = sw().tabs().TabImage(n);
        EXPECT_NE(button, nullptr) << n;
        static ImageButton none;
        return button ? *button : none;
    }
    void click(int n) { QTest::mouseClick(&tab(n), Qt::LeftButton, {}, tab(n).rect().center()); }

    // The one study panel shown (mini window aside), 0 when none or more than one.
    int shownPanel()
    {
        int shown = 0;
        for (StudyMode mode : StudyModes) {
            if (mode == StudyMode::MiniWindow || p().modePanel(mode)->isHidden())
                continue;
            if (shown)
                return 0;
            shown = int(mode);
        }
        return shown;
    }

    // Something plays: the sentence-end watch, every pause timer and the held keys.
    void playAndHoldKeys()
    {
        for (VbTimer *timer : pauseTimers())
            timer->setEnabled(true);
        m().playback().ReadTimer.setEnabled(true);
        m().playback().CurrentReadCount = 2;
        sw().CtrlDown = sw().ShiftDown = true;
        m().SenSetWord = m().AllSetWord = true;
        m().playback().deferred().AllMiniWord = true;
    }

    std::vector<VbTimer *> pauseTimers()
    {
        RepeatLoop &loop = m().playback().loop();
        return {&loop.Timer3, &loop.Timer4, &loop.Timer5, &loop.Timer6,
                &loop.Timer7, &loop.Timer9, &loop.Timer10, &loop.Timer12};
    }
};

TEST_F(ModeSwitchTest, TabClickShowsTheModeAloneAndStopsPlayback)
{
    const struct {
        const char *what;
        const char *writeMode; // the chosen dictation variant
        int tab;
        int mode;      // ModeIndex after the click
        int panelMode; // whose panel shows
    } rows[] = {
        {"full text", "2", 1, 1, 1},
        {"sentence study", "2", 2, 2, 2},
        {"text recall", "2", 3, 3, 3},
        {"word-order dictation", "2", 4, 4, 4},
        {"dictation tab, write what you hear chosen", "1", 4, 7, 7},
        {"dictation tab, free spelling chosen", "5", 4, 11, 11},
        {"word browse", "2", 6, 6, 6},
        {"listening recall", "2", 8, 8, 8},
        {"sentence fill-in", "2", 9, 9, 9},
        {"ordering", "2", 10, 10, 10},
        {"point reading", "2", 13, 13, 13},
        {"the same tab again", "2", 13, 13, 13},
        {"video play, lesson without video", "2", 5, 1, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().exercises().WriteMode = QString::fromUtf8(row.writeMode);
        playAndHoldKeys();
        sw().NavKeyHeld = true;
        click(row.tab);

        EXPECT_EQ(m().ModeIndex, row.mode);
        EXPECT_EQ(sw().TabModeIndex, studyMode(row.tab));
        EXPECT_EQ(shownPanel(), row.panelMode);
        EXPECT_EQ(m().NoteReadSen, row.tab != 9);
        for (VbTimer *timer : pauseTimers())
            EXPECT_FALSE(timer->enabled()) << timer->interval();
        EXPECT_FALSE(m().playback().ReadTimer.enabled());
        EXPECT_EQ(m().playback().CurrentReadCount, 0);
        // Modifier flags cleared, the navigation key left as it was.
        EXPECT_FALSE(sw().CtrlDown || sw().ShiftDown || m().SenSetWord || m().AllSetWord
                     || m().playback().deferred().AllMiniWord);
        EXPECT_TRUE(sw().NavKeyHeld);
        // The marker under the tab of the mode reached.
        const ModeTabs &tabs = sw().tabs();
        EXPECT_EQ(tabs.IconImage16->x(), tab(row.mode).x());
        EXPECT_EQ(tabs.ModeShape18->x(), tab(row.mode).x() - m().tw(30 * m().DpiRatio));
        EXPECT_EQ(tabs.ModeShape27->x(), tabs.ModeShape18->x() + m().tw(15 * m().DpiRatio));
        // Entering a dictation leaves only the chosen variant's tab.
        if (row.tab == 4) {
            for (int dictation : {4, 7, 11})
                EXPECT_EQ(tab(dictation).isHidden(), dictation != row.mode) << dictation;
        }
    }
}

TEST_F(ModeSwitchTest, VideoTabShowsOnlyForAVideoLesson)
{
    const struct {
        const char *what;
        bool video;
        int mode; // ModeIndex after ModeSelect with 5
        const char *caption;
    } rows[] = {
        {"lesson without video", false, 1, "音频播放"},
        {"video lesson", true, 5, "视频播放"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The current book made a film: its title one whole entry of the film list.
        m().video().MovieName = row.video ? m().CurrentBook + u' ' : QString();
        m().setMode(StudyMode::VideoPlay);
        m().form2().ModeSelectProc();
        EXPECT_EQ(m().ModeIndex, row.mode);
        EXPECT_EQ(shownPanel(), row.mode);
        const ModeTabs &tabs = sw().tabs();
        EXPECT_EQ(tab(5).isHidden(), !row.video);
        EXPECT_EQ(tab(5).caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(tabs.IconImage20->isHidden(), row.video);
        EXPECT_EQ(tabs.Image1->width(), tabs.IconImage20->x() + (row.video ? tabs.IconImage20->width() : 0));
        if (!row.video) {
            EXPECT_EQ(tabs.IconImage16->x(), tab(1).x()) << "the marker follows the fallback";
        }
    }
}

namespace {

// What a panel shows on screen: the texts of its labels, boxes and text areas that are shown
// inside it.
QStringList shownTexts(const QWidget &panel)
{
    QStringList texts;
    for (const QWidget *w : panel.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&panel))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (const auto *box = qobject_cast<const QLineEdit *>(w))
            text = box->text();
        else if (const auto *area = qobject_cast<const QTextEdit *>(w))
            text = area->toPlainText();
        if (!text.trimmed().isEmpty())
            texts << text.trimmed();
    }
    return texts;
}

// The words of an English field or of a panel's texts, in lower case, without marks and
// punctuation (a sentence's first word shows capitalised).
QSet<QString> wordsOf(const QString &english)
{
    QSet<QString> words;
    for (const QString &word : english.split(QRegularExpression(QStringLiteral("[^A-Za-z']+")), Qt::SkipEmptyParts))
        words.insert(word.toLower());
    return words;
}
QSet<QString> wordsOf(const QStringList &texts)
{
    QSet<QString> words;
    for (const QString &text : texts)
        if (!text.contains(u' '))
            words.unite(wordsOf(text));
    return words;
}

} // namespace

TEST_F(ModeSwitchTest, AModeReachedAfterTheSentenceChangedShowsThatSentenceAlone)
{
    const auto english = [this](int n) {
        return RecordFields::field(m().BasicLabel.record(n), SentenceRecord::English);
    };
    const auto chinese = [this](int n) {
        return RecordFields::field(m().BasicLabel.record(n), SentenceRecord::Chinese).trimmed();
    };
    ASSERT_GE(m().SenCountLabel, 3);
    // Words only the first sentence has: the sign of a panel left as it was.
    QSet<QString> stale = wordsOf(english(1));
    stale.subtract(wordsOf(english(3)));
    ASSERT_FALSE(stale.isEmpty());
    ASSERT_NE(chinese(1), chinese(3));

    // What the panel shows of the lesson: every sentence, the current one, or (the picture
    // page of a book that has none) no sentence text.
    enum class Shows { Lesson, Sentence, Page };
    const struct {
        const char *what;
        int tab;
        const char *writeMode; // the chosen dictation variant
        Shows shows;
        bool rowOfWords; // every word of the sentence shows in the panel's row
    } rows[] = {
        {"full text", 1, "2", Shows::Lesson, false},
        {"text recall", 3, "2", Shows::Lesson, false},
        {"word-order dictation", 4, "2", Shows::Sentence, true},
        {"word browse", 6, "2", Shows::Sentence, false},
        {"write what you hear", 4, "1", Shows::Sentence, false},
        {"listening recall", 8, "2", Shows::Sentence, true},
        {"sentence fill-in", 9, "2", Shows::Sentence, false},
        {"ordering", 10, "2", Shows::Sentence, true},
        {"free spelling", 4, "5", Shows::Sentence, true},
        {"point reading", 13, "2", Shows::Page, false},
        {"sentence study", 2, "2", Shows::Sentence, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        m().exercises().WriteMode = QString::fromUtf8(r.writeMode);
        // Sentence 1 in another mode (sentence study, or the full text before it), then two
        // steps on there, as the next-sentence button takes them.
        click(r.tab == 2 ? 1 : 2);
        m().setSentence(1);
        m().lesson().ShowCurrentSentence();
        m().playback().loop().SenNextCommand_Click();
        m().playback().loop().SenNextCommand_Click();
        m().playback().VoicePause();
        ASSERT_EQ(m().f, 3);

        click(r.tab);
        QCoreApplication::processEvents();
        const QWidget *panel = p().modePanel(m().mode());
        ASSERT_TRUE(panel && panel->isVisible());
        const QStringList texts = shownTexts(*panel);
        const QString all = texts.join(u'\n');
        if (r.shows == Shows::Lesson) {
            EXPECT_TRUE(all.contains(chinese(1)) && all.contains(chinese(3))) << all.toStdString();
            continue;
        }
        EXPECT_FALSE(all.contains(chinese(1))) << "the Chinese of sentence 1 still shows:\n" << all.toStdString();
        const QSet<QString> shownWords = wordsOf(texts);
        for (const QString &word : stale)
            EXPECT_FALSE(shownWords.contains(word)) << "a word of sentence 1 still shows: " << word.toStdString();
        if (r.shows == Shows::Page)
            continue;
        // Sentence 3 shows, its Chinese line and, where the panel has a word row, the row.
        EXPECT_TRUE(all.contains(chinese(3))) << all.toStdString();
        if (r.rowOfWords) {
            for (const QString &word : wordsOf(english(3)))
                EXPECT_TRUE(shownWords.contains(word)) << "missing from the row: " << word.toStdString() << "\n" << all.toStdString();
        }
    }
}

// In lesson order a change of mode puts the full text's first speaker icon, horn and number
// beside the first word again; in another order the first row is left where it stands.
TEST_F(ModeSwitchTest, TheFullTextsFirstRowFollowsItsFirstWordInLessonOrderOnly)
{
    LessonRows &rows = m().lesson().opener().rows();
    ASSERT_TRUE(rows.AllWordTextLabel.exists(1) && rows.AllVoiceImage.exists(1) && rows.HornImage.exists(1));
    const double r = m().DpiRatio;
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        m().fulltext().om = order;
        RowLabel &voice = rows.AllVoiceImage(1);
        RowLabel &horn = rows.HornImage(1);
        voice.move(voice.x(), 2);
        horn.move(horn.x(), 3);
        click(2);
        const RowLabel &first = rows.AllWordTextLabel(1);
        if (order == 1) {
            EXPECT_EQ(voice.y(), first.y() + first.height() / 2 - voice.height() / 2 - m().tw(15 * r));
            EXPECT_EQ(horn.y(), voice.y() - m().tw(30 * r));
        } else {
            EXPECT_EQ(voice.y(), 2);
            EXPECT_EQ(horn.y(), 3);
        }
        click(1);
    }
    m().fulltext().om = 1;
}

TEST_F(ModeSwitchTest, ChosenModeIsWrittenAndComesBackAtTheNextStart)
{
    m().exercises().WriteMode = QStringLiteral("2");
    click(3);
    m().SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(SettingsField::ModeIndex), QStringLiteral("3"));

    form.reset();
    start();
    EXPECT_EQ(m().mode(), StudyMode::TextRecall);
    EXPECT_EQ(shownPanel(), 3);
}

// The word tabs start sound of their own: word browse always reads the current word and
// shows its dictionary entry, with its spelling box emptied; fill-in reads it only with
// "提示读音" checked.
TEST_F(ModeSwitchTest, WordTabsLookUpAndReadTheCurrentWord)
{
    const struct {
        const char *what;
        int tab;
        bool readChecked;
        bool reads;
        bool dictionary;
    } rows[] = {
        {"word browse", 6, false, true, true},
        {"fill-in, read-out on", 9, true, true, false},
        {"fill-in, read-out off", 9, false, false, false},
        {"sentence study", 2, true, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        click(1);
        m().Timer25(6).setEnabled(false);
        m().Timer25(38).setEnabled(false);
        m().form2().CurrentWordRead->setChecked(row.readChecked);
        m().words().SpellHintCount = 3;
        m().words().Text1_3 = QStringLiteral("wor");
        click(row.tab);
        EXPECT_EQ(m().Timer25(6).enabled(), row.reads);
        EXPECT_EQ(m().Timer25(38).enabled(), row.dictionary);
        if (row.tab == 6) {
            EXPECT_EQ(m().words().SpellHintCount, 0);
            EXPECT_TRUE(m().words().Text1_3.isEmpty());
        }
    }
}

} // namespace
