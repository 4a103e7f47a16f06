// The mouse over the full-text view and the sentence-study panel, on a real main window
// over a copy of the demo program folder: a click on a word chooses and plays its sentence,
// the Ctrl, Alt and Shift variants and the right button, the double click's Chinese tip,
// press-and-hold through the real deferred timers, hovering and the word card, the speaker
// and key icons, the context menu and its key-sentence item, the phrase outlines, the word
// under the pointer, and lessons that give the handlers little to work on.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/new_word_mark.h"
#include "words/words.h"

#include "fulltext_labels.h"
#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString record(const QString &english, const char *chinese, const char *start, const char *end)
{
    return LessonBuilders::record(english, u8(chinese), QString::fromLatin1(start), QString::fromLatin1(end));
}

QString words(const QStringList &list, const QString &close = QStringLiteral("."))
{
    return LessonBuilders::english(list, close);
}

// Four sentences: the third has no closing punctuation, the fourth opens with a quotation
// mark and holds the phrase tokens "look after" and "well-known".
QStringList lesson()
{
    return {
        record(words({u8("Good"), u8("morning")}), "早上好。", "0.300", "0.700"),
        record(words({u8("I"), u8("like"), u8("green"), u8("tea"), u8("and"), u8("warm"), u8("bread"), u8("with"),
                      u8("my"), u8("friends"), u8("every"), u8("summer"), u8("morning"), u8("in"), u8("the"),
                      u8("garden")}),
               "我喜欢绿茶。", "1.000", "1.400"),
        record(words({u8("Where"), u8("are"), u8("you")}, QString()).chopped(1), "你在哪里", "1.700", "2.100"),
        record(u8("^\"^Please$please$$$$$^ ^look after$look after$$$$$^ ^well-known$well-known$$$$$^ "
                  "^friends$friends$$$$$^\"^"),
               "请照顾好知名的朋友", "2.400", "2.800"),
    };
}

class FullTextMouseTest : public DemoFolderTest
{
protected:
    void writeLesson(const QStringList &records)
    {
        editLesson(DefaultBook, 1, [&](QString &text) { text = u'*' + records.join(u'*') + (records.isEmpty() ? QString() : QStringLiteral("*")); });
    }

    // The window started on the lesson, in the full text, its view laid out at a size.
    Form1 &startFullText(const QStringList &records = lesson())
    {
        writeLesson(records);
        Form1 &main = DemoFolderTest::start();
        main.resize(1000, 700);
        main.show();
        main.form2().modeSwitch().TabImage_Click(1);
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        main.StartCount = 5; // no beginner tips unless a test asks for them
        return main;
    }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    FullTextMouse &mouse() { return m().fulltext().mouse(); }
    RowLabel &label(int i) { return rows().AllWordTextLabel(i); }
    // The label of token `token` (from 0) of sentence `n` (from 1) and its index.
    RowLabel &token(int n, int token) { return *FullTextLabels::sentences(m()).at(n - 1).at(token); }
    int indexOf(const RowLabel &l)
    {
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k)
            if (&label(k) == &l)
                return k;
        return -1;
    }
    // The closing label of sentence n.
    int closing(int n)
    {
        if (n == 0)
            return 0;
        int seen = 0;
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k)
            if (label(k).caption().startsWith(u'#') && ++seen == n)
                return k;
        return -1;
    }
    QStringList lessonFile() const
    {
        return LessonFile::split(LessonFile::read(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook)));
    }

    static void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = w->rect().center();
        QTest::mousePress(w, button, {}, at);
        QTest::mouseRelease(w, button, {}, at);
    }
    // A move with no button held, as the pointer's passing gives it.
    static void hover(QWidget *w)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // A modifier key held down over the view while `act` runs, as the key-down handler sees it.
    void withKey(Qt::Key key, const std::function<void()> &act)
    {
        QWidget *target = m().lesson().panels().AllWordMainPicture;
        if (key != Qt::Key_unknown)
            QTest::keyPress(target, key);
        act();
        if (key != Qt::Key_unknown)
            QTest::keyRelease(target, key);
    }
    // The message box on screen, if any.
    static QMessageBox *shownMessage()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                return b;
        return nullptr;
    }
    bool underlined(int k) { return !rows().AllWordLine(k).isHidden(); }
    MediaEngine::PlayState state() { return m().playback().lessonPlayer().playState(); }

    // Runs `act`, which opens a modal menu, and picks the visible item `caption` of the menu
    // (or of its submenu `sub`), or closes it when the caption is empty. Returns whether a
    // menu opened.
    bool withMenu(const std::function<void()> &act, const QString &sub, const QString &caption)
    {
        // Polled, not timed once: a menu run modally blocks `act`, one popped up returns at
        // once, and a loaded machine may take a while either way.
        bool opened = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            opened = true;
            QMenu *inner = menu;
            if (!sub.isEmpty())
                for (QAction *a : menu->actions())
                    if (a->text() == sub && a->menu())
                        inner = a->menu();
            QAction *chosen = nullptr;
            for (QAction *a : inner->actions())
                if (!caption.isEmpty() && a->isVisible() && a->text() == caption)
                    chosen = a;
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        poll.start();
        act();
        if (!QTest::qWaitFor([&] { return opened; }, 3000))
            return false;
        QTest::qWait(50);
        return true;
    }
};

// ---- Clicks on words

TEST_F(FullTextMouseTest, AClickOnAWordPlaysItsSentenceAndMakesItCurrent)
{
    Form1 &main = startFullText();
    Playback &play = main.playback();
    play.AllReadCount = 1;
    RowLabel &green = token(2, 4); // I, " ", like, " ", green
    const int index = indexOf(green);
    click(&green);

    EXPECT_EQ(main.f, 2);
    EXPECT_EQ(mouse().ClickSenStart, closing(1));
    EXPECT_EQ(mouse().ClickSenNext, closing(2) + 1);
    EXPECT_EQ(main.words().LoadTokenIndex, index - closing(1));
    // The words of the clicked sentence are underlined, and only they.
    for (int k = 1; k <= main.lesson().opener().AllWordCount; ++k)
        if (!label(k).caption().startsWith(u'#')) {
            EXPECT_EQ(underlined(k), k > closing(1) && k < closing(2)) << "label " << k;
        }
    EXPECT_TRUE(main.NoteReadSen);
    EXPECT_EQ(play.CurrentReadCount, 0);
    EXPECT_TRUE(play.ReadTimer.enabled());
    // The release cancels the hold switch its press armed, and counts the study.
    EXPECT_FALSE(main.Timer25(39).enabled());
    EXPECT_TRUE(main.Timer25(46).enabled());
    EXPECT_TRUE(waitFor([&] { return state() == MediaEngine::PlayState::Playing; }, 5000));
    EXPECT_FALSE(main.words().WordCardShown);
    EXPECT_EQ(main.mode(), StudyMode::FullText);

    // With the read count 0 the sentence becomes current without playing; the watch is on.
    play.VoicePause();
    play.AllReadCount = 0;
    click(&token(1, 0));
    EXPECT_EQ(main.f, 1);
    EXPECT_TRUE(play.ReadTimer.enabled());
    QTest::qWait(300);
    EXPECT_NE(state(), MediaEngine::PlayState::Playing);
}

TEST_F(FullTextMouseTest, BeginnerTipsFollowTheFirstClicksOfTheFirstRuns)
{
    Form1 &main = startFullText();
    const struct
    {
        double starts;
        bool firstTip, secondTip; // Picture7(41) after click 1, Picture7(30) after click 2
    } rows[] = {{1, true, true}, {2, true, false}, {3, false, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.starts);
        main.StartCount = row.starts;
        mouse().WordClickCount = 0;
        click(&token(2, 2));
        EXPECT_EQ(main.Picture7(41).isVisible(), row.firstTip);
        EXPECT_FALSE(main.Picture7(30).isVisible());
        click(&token(2, 2));
        EXPECT_FALSE(main.Picture7(41).isVisible());
        EXPECT_EQ(main.Picture7(30).isVisible(), row.secondTip);
        click(&token(2, 2));
        EXPECT_FALSE(main.Picture7(30).isVisible());
    }
}

// Shown while the Chinese lines are, the tips stand beside the clicked word but under its
// sentence's Chinese line, not over it; another lesson takes them away with its text.
TEST_F(FullTextMouseTest, BeginnerTipsCoverNoChineseLineAndGoWithTheirLesson)
{
    Form1 &main = startFullText();
    main.StartCount = 1;
    mouse().WordClickCount = 0;
    main.fulltext().AllChineseCheck = QStringLiteral("1");
    main.fulltext().SetEnglishMode();
    QWidget &content = *main.lesson().panels().AllWordMainPicture;
    const auto chineseUnder = [&](const QRect &place) {
        for (int n = 1; n <= main.AllSenCount; ++n)
            if (const RowLabel *line = rows().AllChineseLabel.at(n); line && line->isVisible())
                if (line->geometry().intersects(place))
                    return n;
        return 0;
    };
    for (int tip : {41, 30}) {
        SCOPED_TRACE(tip);
        RowLabel &word = token(1, 2); // "morning", on the one line of sentence 1
        click(&word);
        QWidget &box = main.Picture7(tip);
        ASSERT_TRUE(box.isVisible());
        const QRect place(box.parentWidget()->mapTo(&content, box.pos()), box.size());
        EXPECT_EQ(place.x(), word.x() + word.width() + main.lesson().panels().px(60)) << "beside the word";
        EXPECT_GT(place.y(), word.y() + word.height()) << "under its line";
        EXPECT_EQ(chineseUnder(place), 0) << "no Chinese line under the tip";
        EXPECT_TRUE(rows().AllChineseLabel(1).isVisible());
    }
    ASSERT_TRUE(main.Picture7(30).isVisible());
    // The next lesson through the full text's button.
    ImageButton *next = main.form2().commandBar().button(25);
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
    EXPECT_EQ(main.LessonIndex, 2);
    EXPECT_FALSE(main.Picture7(30).isVisible());
    EXPECT_FALSE(main.Picture7(41).isVisible());
}

TEST_F(FullTextMouseTest, HeldKeysAndTheRightButtonChangeWhatAClickDoes)
{
    Form1 &main = startFullText();
    Playback &play = main.playback();
    play.AllReadCount = 1;
    const struct
    {
        const char *what;
        Qt::Key key;
        Qt::MouseButton button;
        int sentence, token; // the label released on
        int lookedUp;        // the label whose word is looked up (0: none)
        bool plays;
    } rows[] = {
        {"right on a word", Qt::Key_unknown, Qt::RightButton, 2, 2, 2, false},
        {"right on the stop after a word", Qt::Key_unknown, Qt::RightButton, 1, 3, 2, false},
        {"right on the mark opening a sentence", Qt::Key_unknown, Qt::RightButton, 4, 0, 1, false},
        {"Alt with the left button", Qt::Key_Alt, Qt::LeftButton, 2, 6, 6, false},
        {"left alone", Qt::Key_unknown, Qt::LeftButton, 4, 1, 0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        play.VoicePause();
        main.words().WordCardShown = false;
        main.Timer25(6).setEnabled(false);
        main.playback().deferred().AllCurrentWord = -1;
        RowLabel &released = token(row.sentence, row.token);
        withKey(row.key, [&] { click(&released, row.button); });
        EXPECT_EQ(main.f, row.sentence);
        if (row.lookedUp > 0) {
            const int word = indexOf(token(row.sentence, row.lookedUp));
            EXPECT_EQ(main.playback().deferred().AllCurrentWord, word);
            EXPECT_EQ(main.words().LoadTokenIndex, word - closing(row.sentence - 1 > 0 ? row.sentence - 1 : 0));
            EXPECT_FALSE(main.NoteReadSen);
            EXPECT_TRUE(main.words().WordCardShown);
            EXPECT_TRUE(main.Timer25(6).enabled()); // the word is read out
            EXPECT_FALSE(play.ReadTimer.enabled());
        } else {
            EXPECT_TRUE(main.NoteReadSen);
            EXPECT_FALSE(main.words().WordCardShown);
        }
        if (row.plays) {
            EXPECT_TRUE(waitFor([&] { return state() == MediaEngine::PlayState::Playing; }, 5000));
        } else {
            QTest::qWait(300);
            EXPECT_NE(state(), MediaEngine::PlayState::Playing);
        }
        // A right click opens no menu.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// Alt with the left button runs the left button's steps first and then looks the word up:
// with Ctrl the sentence becomes a key sentence (and, by the look-up, the word a new word),
// with Shift the sentence is copied into the notebook; the click counts as one. The word
// card shows, and the sentence is left cued at its start, not playing.
TEST_F(FullTextMouseTest, AltClickRunsTheLeftButtonStepsThenLooksTheWordUp)
{
    Form1 &main = startFullText();
    main.playback().AllReadCount = 1;
    QWidget *target = main.lesson().panels().AllWordMainPicture;
    const auto clickWith = [&](std::initializer_list<Qt::Key> keys, RowLabel &word) {
        for (Qt::Key key : keys)
            QTest::keyPress(target, key);
        click(&word);
        for (Qt::Key key : keys)
            QTest::keyRelease(target, key);
    };
    const QString notebook = QStringLiteral("%1/Book/%2/1.dat").arg(home, u8("我的笔记本"));
    const struct
    {
        const char *what;
        std::initializer_list<Qt::Key> keys;
        int sentence, token; // the word released on
        bool keyMark, newWord, copied;
    } rows[] = {
        {"Ctrl and Alt", {Qt::Key_Control, Qt::Key_Alt}, 2, 4, true, true, false},
        {"Shift and Alt", {Qt::Key_Shift, Qt::Key_Alt}, 3, 2, false, false, true},
        {"Alt alone", {Qt::Key_Alt}, 1, 2, false, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        main.words().WordCardShown = false;
        const int clicks = mouse().WordClickCount;
        const QString before = FileIo::readText(notebook);
        RowLabel &word = token(row.sentence, row.token);
        clickWith(row.keys, word);
        EXPECT_EQ(main.f, row.sentence);
        EXPECT_EQ(mouse().WordClickCount, clicks + 1);
        const QString record = lessonFile().at(row.sentence - 1);
        EXPECT_EQ(SentenceRecord::isKeySentence(record), row.keyMark);
        EXPECT_EQ(NewWordMark::isMarked(record, row.token + 1), row.newWord);
        const QString after = FileIo::readText(notebook);
        EXPECT_EQ(after != before && after.contains(word.caption()), row.copied) << after.toStdString();
        // Then the look-up of the right button.
        EXPECT_EQ(main.playback().deferred().AllCurrentWord, indexOf(word));
        EXPECT_TRUE(main.words().WordCardShown);
        EXPECT_FALSE(main.NoteReadSen);
        QTest::qWait(300);
        EXPECT_NE(state(), MediaEngine::PlayState::Playing);
    }
}

// The context menu runs modally: the chosen item's handler has finished when SetAllMenu
// returns.
TEST_F(FullTextMouseTest, SetAllMenuReturnsAfterTheChosenItemRan)
{
    Form1 &main = startFullText();
    Form2 &menus = main.form2();
    click(&token(3, 0));
    ASSERT_EQ(main.f, 3);
    ASSERT_FALSE(SentenceRecord::isKeySentence(main.BasicLabel.record(3)));
    mouse().keySentenceCaption();
    bool chosen = false;
    QTimer poll;
    poll.setInterval(20);
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const bool open = QApplication::activePopupWidget() == menus.AllModeSet;
        if (open) {
            chosen = true;
            menus.SetKeySen->trigger();
        }
        if (open || ++ticks > 250) {
            poll.stop();
            menus.AllModeSet->close();
        }
    });
    poll.start();
    mouse().SetAllMenu();
    // Nothing waited for: the item's work is done.
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(SentenceRecord::isKeySentence(main.BasicLabel.record(3)));
    EXPECT_TRUE(token(3, 0).opaque());
    if (QMessageBox *notice = shownMessage())
        notice->accept();
}

TEST_F(FullTextMouseTest, CtrlClickTogglesTheKeySentenceAndSavesIt)
{
    Form1 &main = startFullText();
    RowLabel &like = token(2, 2);
    withKey(Qt::Key_Control, [&] { click(&like); });
    EXPECT_EQ(main.f, 2);
    EXPECT_TRUE(SentenceRecord::isKeySentence(lessonFile().at(1)));
    EXPECT_FALSE(SentenceRecord::isKeySentence(lessonFile().at(0)));
    for (int t = 0; t < 7; ++t)
        EXPECT_TRUE(token(2, t).opaque()) << "token " << t;
    EXPECT_FALSE(token(1, 0).opaque());
    EXPECT_FALSE(token(3, 0).opaque());
    // The key released: a plain click changes nothing; Ctrl again takes the mark away.
    click(&like);
    EXPECT_TRUE(SentenceRecord::isKeySentence(lessonFile().at(1)));
    withKey(Qt::Key_Control, [&] { click(&like); });
    EXPECT_FALSE(SentenceRecord::isKeySentence(lessonFile().at(1)));
    EXPECT_FALSE(token(2, 0).opaque());
}

TEST_F(FullTextMouseTest, ShiftClickInTheNotebookBookRefusesToDeleteFromTheKeyView)
{
    Form1 &main = startFullText();
    main.CurrentBook = u8("我的笔记本");
    main.notes().ShowLessonMode = 1;
    withKey(Qt::Key_Shift, [&] { click(&token(2, 0)); });
    QMessageBox *box = shownMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u8("请切换回“显示全文”模式再删除"));
    box->accept();
    EXPECT_EQ(lessonFile().size(), 4);
}

// ---- Double click and the Chinese tip

TEST_F(FullTextMouseTest, DoubleClickShowsTheChineseOnlyWhileTheLinesAreHidden)
{
    Form1 &main = startFullText();
    QWidget &tip = main.Picture7(16);
    StudyPanels &panels = main.lesson().panels();
    const auto doubleClick = [](QWidget *w) {
        const QPoint at = w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    };

    // The Chinese lines shown: no tip.
    main.fulltext().AllChineseCheck = QStringLiteral("1");
    doubleClick(&token(2, 4));
    EXPECT_FALSE(tip.isVisible());

    // Hidden: the sentence's Chinese under its last line, from the left margin.
    main.fulltext().AllChineseCheck = QStringLiteral("0");
    main.fulltext().SetEnglishMode();
    // The sentence's first word; the tip stands under its last line all the same.
    RowLabel &green = token(2, 0);
    doubleClick(&green);
    EXPECT_EQ(main.f, 2);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(main.Label1(129).text(), u8("我喜欢绿茶。"));
    const QPoint expected = panels.AllWordMainPicture->mapTo(
        &main, QPoint(label(1).x(), label(closing(2)).y() + green.height() + panels.px(30)));
    const QPoint placed = tip.parentWidget()->mapTo(&main, tip.pos());
    EXPECT_EQ(placed.y(), expected.y());
    const QPoint viewLeft = panels.AllWordTextPicture->mapTo(&main, QPoint(0, 0));
    EXPECT_LE(placed.x() - viewLeft.x() + tip.width(), panels.AllWordTextPicture->width());

    // A single click on a word hides it again.
    click(&token(1, 0));
    EXPECT_FALSE(tip.isVisible());

    // Shown again, it goes with the view when another mode's tab is pressed.
    doubleClick(&green);
    ASSERT_TRUE(tip.isVisible());
    main.form2().modeSwitch().TabImage_Click(3);
    EXPECT_FALSE(tip.isVisible());
}

// ---- Press and hold, hover

TEST_F(FullTextMouseTest, AWordHeldSwitchesToWordBrowseOrWithAltToFillIn)
{
    Form1 &main = startFullText();
    const struct
    {
        const char *what;
        Qt::Key key;
        int holdMs;
        StudyMode after;
    } rows[] = {
        {"released early", Qt::Key_unknown, 100, StudyMode::FullText},
        {"held", Qt::Key_unknown, 600, StudyMode::WordBrowse},
        {"held with Alt", Qt::Key_Alt, 600, StudyMode::SentenceFillIn},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        main.form2().modeSwitch().TabImage_Click(1);
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        RowLabel &tea = token(2, 6);
        const QPoint at = tea.rect().center();
        withKey(row.key, [&] {
            QTest::mousePress(&tea, Qt::LeftButton, {}, at);
            QTest::qWait(row.holdMs);
            QTest::mouseRelease(&tea, Qt::LeftButton, {}, at);
        });
        QTest::qWait(400);
        EXPECT_EQ(main.mode(), row.after);
        if (row.after != StudyMode::FullText) {
            EXPECT_EQ(main.f, 2);
            EXPECT_EQ(main.words().LoadTokenIndex, 7);
        }
    }
}

TEST_F(FullTextMouseTest, HoveringOntoAnotherWordHidesTheWordCard)
{
    Form1 &main = startFullText();
    Words &words = main.words();
    // The pointer comes onto "like" and looks it up.
    hover(&token(2, 2));
    main.Timer25(26).setEnabled(false);
    click(&token(2, 2), Qt::RightButton);
    ASSERT_TRUE(words.WordCardShown);
    hover(&token(2, 2)); // moving within the word: the card stays
    hover(&token(2, 3)); // a blank
    hover(&token(1, 3)); // a stop
    QTest::qWait(400);
    EXPECT_TRUE(words.WordCardShown);
    hover(&token(2, 4)); // "green"
    EXPECT_TRUE(words.WordCardShown);
    EXPECT_TRUE(waitFor([&] { return !words.WordCardShown; }, 2000));

    // A card kept by a spelled word stays while the pointer moves.
    words.WordCardShown = true;
    main.playback().deferred().KeepWordCard = true;
    hover(&token(2, 6));
    hover(main.lesson().panels().AllWordMainPicture);
    QTest::qWait(400);
    EXPECT_TRUE(words.WordCardShown);
    // A click on a Chinese line lets it go.
    click(&rows().AllChineseLabel(1));
    EXPECT_FALSE(words.WordCardShown);
    EXPECT_FALSE(main.playback().deferred().KeepWordCard);
}

// ---- Icons

TEST_F(FullTextMouseTest, TheSpeakerIconPlaysItsSentenceAndNamesItInItsTip)
{
    Form1 &main = startFullText();
    // The speaker icons stand where the numbers would.
    if (main.form2().ShowIndex->text() == u8("隐藏句子序号"))
        main.fulltext().TheSenIndex();
    RowLabel &speaker = rows().AllVoiceImage(3);
    ASSERT_TRUE(speaker.isVisible());
    const QPoint before = speaker.pos();
    QTest::mousePress(&speaker, Qt::LeftButton, {}, speaker.rect().center());
    EXPECT_NE(speaker.pos(), before);
    QTest::mouseRelease(&speaker, Qt::LeftButton, {}, speaker.rect().center());
    EXPECT_EQ(speaker.pos(), before);
    EXPECT_EQ(main.f, 3);
    EXPECT_TRUE(main.playback().ReadTimer.enabled());
    EXPECT_TRUE(waitFor([&] { return state() == MediaEngine::PlayState::Playing; }, 5000));
    hover(&speaker);
    EXPECT_EQ(speaker.toolTip(), u8("本课共有4句，当前是第3句"));
    EXPECT_EQ(speaker.accessibleName(), u8("朗读"));

    // The note icon makes its sentence current without playing.
    click(&rows().NoteImage(2));
    EXPECT_EQ(main.f, 2);
    QTest::qWait(200);
    EXPECT_NE(state(), MediaEngine::PlayState::Playing);
}

// ---- Context menu

TEST_F(FullTextMouseTest, TheContextMenuOffersToMarkTheCurrentSentenceAndItsItemActs)
{
    Form1 &main = startFullText();
    Form2 &menus = main.form2();
    QWidget *content = main.lesson().panels().AllWordMainPicture;
    click(&token(2, 0));
    ASSERT_EQ(main.f, 2);
    menus.nlf(0).setCheckable(true);
    menus.nlf(0).setChecked(true);

    // A right press on the empty text area opens the menu; its item marks sentence f.
    const auto rightPress = [](QWidget *w, QPoint at) {
        QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseRelease(w, Qt::RightButton, {}, at);
    };
    // A point of the text area with no control on it (the word list may fill its foot).
    QPoint empty(-1, -1);
    for (int y = 5; y < content->height() && empty.x() < 0; y += 5)
        for (int x = content->width() / 2; x < content->width() - 5 && empty.x() < 0; x += 10)
            if (!content->childAt(QPoint(x, y)))
                empty = QPoint(x, y);
    ASSERT_GE(empty.x(), 0);
    EXPECT_TRUE(withMenu([&] { rightPress(content, empty); }, u8("重点句设置"), u8("将当前句设为重点句")));
    EXPECT_FALSE(menus.nlf(0).isChecked());
    EXPECT_TRUE(SentenceRecord::isKeySentence(lessonFile().at(1)));
    EXPECT_TRUE(token(2, 0).opaque());
    QMessageBox *notice = shownMessage();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), u8("已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）"));
    notice->accept();

    // On the Chinese line of another sentence the item still speaks of sentence f, now a
    // key sentence, and unmarks it.
    RowLabel &otherLine = rows().AllChineseLabel(3);
    EXPECT_TRUE(withMenu([&] { rightPress(&otherLine, otherLine.rect().center()); }, u8("重点句设置"),
                         u8("取消当前句为重点句")));
    EXPECT_EQ(main.f, 2);
    EXPECT_FALSE(SentenceRecord::isKeySentence(lessonFile().at(1)));
    EXPECT_FALSE(token(2, 0).opaque());

    // The viewport's own right press opens it too; closed without a choice nothing changes.
    QWidget *view = main.lesson().panels().AllWordTextPicture;
    const QPoint edge(view->width() - 2, 2);
    EXPECT_TRUE(withMenu([&] { rightPress(view, edge); }, QString(), QString()));
    EXPECT_FALSE(SentenceRecord::isKeySentence(lessonFile().at(1)));
}

// ---- Phrase outlines

TEST_F(FullTextMouseTest, PhraseOutlinesAreDrawnOnPhrasesAndRemovedEverywhere)
{
    Form1 &main = startFullText();
    Form2 &menus = main.form2();
    menus.WordGroupSet(3).trigger(); // "显示全文词组"
    const int count = main.lesson().opener().AllWordCount;
    for (int k = 1; k <= count; ++k) {
        const QString caption = label(k).caption();
        const bool phrase = caption == u"look after" || caption == u"well-known";
        EXPECT_EQ(label(k).frameShape() == QFrame::Box, phrase) << caption.toStdString();
    }
    // A label a longer lesson left beyond this one's loses its outline too.
    RowLabel &leftOver = rows().AllWordTextLabel(count + 3);
    leftOver.setFrameShape(QFrame::Box);
    menus.WordGroupSet(4).trigger(); // "隐藏全文词组"
    for (int k = 1; k <= count + 3; ++k)
        EXPECT_EQ(rows().AllWordTextLabel(k).frameShape(), QFrame::NoFrame) << k;
    // The next load starts without outlines.
    menus.WordGroupSet(3).trigger();
    main.LoadData();
    for (int k = 1; k <= main.lesson().opener().AllWordCount; ++k)
        EXPECT_EQ(label(k).frameShape(), QFrame::NoFrame) << k;
}

// ---- Lessons that give the handlers little

TEST_F(FullTextMouseTest, EmptyLessonsAndLabelsPastTheEndDoNotFault)
{
    Form1 &main = startFullText();
    // A click on the last word of the sentence without closing punctuation.
    click(&token(3, 4));
    EXPECT_EQ(main.f, 3);
    // Releases on indexes past the last label, and on label 0, change nothing.
    const int count = main.lesson().opener().AllWordCount;
    for (int index : {0, count + 1, count + 40}) {
        mouse().AllWordTextLabel_MouseUp(index, Qt::RightButton);
        mouse().AllWordTextLabel_MouseUp(index, Qt::LeftButton);
        mouse().AllWordTextLabel_DblClick(index);
        mouse().AllVoiceImage_MouseUp(index, Qt::LeftButton);
        mouse().NoteImage_Click(index);
    }
    EXPECT_EQ(main.f, 3);

    // A lesson with no sentences: clicks on the view and a held press do nothing harmful.
    writeLesson({});
    main.LoadData();
    ASSERT_EQ(main.lesson().opener().AllWordCount, 0);
    QWidget *content = main.lesson().panels().AllWordMainPicture;
    click(content);
    EXPECT_TRUE(withMenu([&] { click(content, Qt::RightButton); }, QString(), QString()));
    mouse().AllWordTextLabel_MouseDown(1, Qt::LeftButton);
    mouse().AllWordTextLabel_MouseUp(1, Qt::LeftButton);
    mouse().AllWordTextLabel_MouseUp(1, Qt::RightButton);
    mouse().AllWordTextLabel_DblClick(1);
    mouse().c21();
    mouse().c22();
    main.playback().deferred().nzc = 1;
    main.Timer25(39).setEnabled(true);
    QTest::qWait(400);
    EXPECT_EQ(main.mode(), StudyMode::FullText);
}

// ---- The sentence-study panel

TEST_F(FullTextMouseTest, SentencePanelWordsAreLookedUpHeldAndMarked)
{
    Form1 &main = startFullText();
    main.form2().modeSwitch().TabImage_Click(2);
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    StudyPanels &panels = main.lesson().panels();
    QLabel &like = panels.SenWordLabel(3); // I, " ", like
    ASSERT_EQ(like.text(), u8("like"));
    Words &words = main.words();

    // A quick press looks the word up and shows the card; the release disarms the hold.
    QTest::mousePress(&like, Qt::LeftButton, {}, like.rect().center());
    EXPECT_TRUE(main.Timer25(42).enabled());
    EXPECT_TRUE(words.WordCardShown);
    EXPECT_EQ(words.LoadTokenIndex, 3);
    EXPECT_EQ(main.playback().deferred().SenCurrentWord, 3);
    EXPECT_TRUE(main.Timer25(6).enabled());
    QTest::mouseRelease(&like, Qt::LeftButton, {}, like.rect().center());
    EXPECT_FALSE(main.Timer25(42).enabled());
    QTest::qWait(400);
    EXPECT_EQ(main.mode(), StudyMode::SentenceStudy);

    // Moving onto a blank keeps the card; onto another word it goes 200 ms later.
    mouse().LastHoverLabel = 3;
    hover(&panels.SenWordLabel(2));
    QTest::qWait(300);
    EXPECT_TRUE(words.WordCardShown);
    hover(&panels.SenWordLabel(5));
    EXPECT_TRUE(waitFor([&] { return !words.WordCardShown; }, 2000));

    // Ctrl with a left press marks the sentence as a key sentence.
    withKey(Qt::Key_Control, [&] {
        QTest::mousePress(&like, Qt::LeftButton, {}, like.rect().center());
        QTest::mouseRelease(&like, Qt::LeftButton, {}, like.rect().center());
    });
    EXPECT_TRUE(SentenceRecord::isKeySentence(lessonFile().at(1)));

    // A click on the Chinese line hides it behind its placeholder.
    click(panels.SenChineseLabel());
    EXPECT_TRUE(panels.SenChineseLabel()->isHidden());
    EXPECT_FALSE(main.Label1(114).isHidden());

    // Held for 300 ms: word browse.
    QTest::mousePress(&like, Qt::LeftButton, {}, like.rect().center());
    EXPECT_TRUE(waitFor([&] { return main.mode() == StudyMode::WordBrowse; }, 2000));
    QTest::mouseRelease(&like, Qt::LeftButton, {}, like.rect().center());
}

// ---- The word under the pointer

TEST(WordBounds, BoundariesAroundAPosition)
{
    const QString text = QStringLiteral("Don't look-up now.");
    const struct
    {
        QString text;
        int pos;
        int start, end;
        QString word;
    } rows[] = {
        {text, 1, 0, 4, QStringLiteral("Don")},        // a word at the very start
        {text, 4, 4, 4, QString()},                    // on the apostrophe: no word
        {text, 5, 4, 6, QStringLiteral("t")},          // the apostrophe splits the letters
        {text, 8, 6, 11, QStringLiteral("look")},      // the hyphen splits too
        {text, 16, 14, 18, QStringLiteral("now")},
        {QStringLiteral("go home"), 8, 3, 8, QStringLiteral("home")}, // past the end of a text ending in a letter
        {QStringLiteral("go."), 4, 3, 4, QString()},  // past the end of a text ending in a mark
        {QStringLiteral("中文abc"), 4, 2, 6, QStringLiteral("abc")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " @" + std::to_string(row.pos));
        const WordBounds b = wordBounds(row.text, row.pos);
        EXPECT_EQ(b.WordStartPos, row.start);
        EXPECT_EQ(b.WordEndPos, row.end);
        EXPECT_EQ(b.found(), row.end > row.start);
        if (b.found()) {
            EXPECT_EQ(b.word(row.text), row.word);
        }
    }
}

TEST_F(FullTextMouseTest, ARightClickInATextRecallBoxPicksTheWordUnderThePointer)
{
    Form1 &main = startFullText();
    main.form2().modeSwitch().TabImage_Click(3);
    QLineEdit &box = rows().Text2(2);
    box.setText(u8("I like green tea."));
    box.resize(600, box.height());
    const struct
    {
        const char *what;
        QString before; // the text left of the pointer
        int label;      // the word label of the sentence picked (0: none)
    } cases[] = {
        {"inside a word", u8("I like gr"), 5},
        {"on the blank after a word", u8("I like green"), 5},
        {"on the closing stop", u8("I like green tea"), 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        main.playback().deferred().SenCurrentWord = 0;
        main.words().WordCardShown = false;
        // The first point whose nearest character boundary is the one after the character
        // that follows `before`: the pointer stands on that character.
        int x = 0;
        while (x < box.width() && box.cursorPositionAt(QPoint(x, box.height() / 2)) <= c.before.size())
            ++x;
        const QPoint at(x, box.height() / 2);
        QTest::mousePress(&box, Qt::RightButton, {}, at);
        QTest::mouseRelease(&box, Qt::RightButton, {}, at);
        EXPECT_EQ(main.f, 2);
        EXPECT_EQ(main.playback().deferred().SenCurrentWord, c.label);
        EXPECT_TRUE(main.words().WordCardShown);
    }
}

} // namespace
