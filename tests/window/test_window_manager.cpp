// The main window under a real window manager: Xvfb and openbox, started by this test, with
// the window on the X server over a copy of the demo program folder. The manager maximises,
// moves and sizes the window as wmctrl and xdotool ask it (the requests a keyboard shortcut
// or a tiling desktop makes); the learner's clicks and keys go through the X server too
// (xdotool). A maximise by the manager is the window's maximised state and "还原" (or the
// manager's own restore) gives the last normal size back, which the settings file keeps; a
// move by the manager stays through the next lesson's opening; a size from the manager with
// another sentence order keeps the letters typed into the dictation box; a program ended in
// the mini window starts in it again and leaves it for the full text; the video lesson's
// windows go with the window minimised in 视频播放, also across a lesson change by continuous
// play, and come back with it, the main window's own, and a message shown during the video
// stands above them. Run again at 144 dots per inch that the toolkit does not scale
// (QT_FONT_DPI=144, no scaling).
#include "app/exit.h"
#include "app/form1.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/slot_names.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "platform/media_engine.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "video/video_form.h"
#include "platform/chinese_fonts.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "platform/qt_translations.h"
#include "playback/playback.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"
#include "menu_press.h"
#include "video/video_book_node.h"
#include "video/video_screen.h"
#include "x_server.h"
#include "x_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <csignal>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

std::string rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The stored normal rectangle in twips: on the 2400 x 1500 screen, 100, 80, 1100 x 750
// pixels at 96 dots per inch and 150, 120, 1650 x 1125 at 144, above the minimum at both.
const QStringList StoredRectangle{u"1500"_s, u"1200"_s, u"16500"_s, u"11250"_s};

// A request to the window manager, or input through the X server; whether it ran.
bool xRequest(const QString &program, const QStringList &args)
{
    return QProcess::execute(program, args) == 0;
}

class WindowManagerTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        ASSERT_NO_FATAL_FAILURE(startNormal());
    }
    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    // The program started at the stored normal rectangle, as the window manager shows it.
    void startNormal()
    {
        SettingsText text = SettingsText::read(setFile());
        text.setField(SettingsField::WindowsMode, u"0"_s);
        const int fields[] = {SettingsField::TM19, SettingsField::TM20, SettingsField::TM21, SettingsField::TM22};
        for (int i = 0; i < 4; ++i)
            text.setField(fields[i], StoredRectangle.at(i));
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        Form1 &main = start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        // Whatever the manager does when it maps the window has stood.
        QTest::qWait(WindowChrome::SettleMs + 150);
        ASSERT_EQ(chrome().WindowsMode, u"0"_s);
        ASSERT_EQ(main.geometry(), normalRectangle());
        ASSERT_EQ(slots(), StoredRectangle);
    }

    WindowChrome &chrome() { return m().chrome(); }
    // The window's id on the X server: that of its native window as it stands now (a
    // change of the window's flags, as the mini window's keeping on top, makes a new one).
    QString id() { return QString::number(m().windowHandle()->winId()); }
    QRect normalRectangle()
    {
        return QRect(m().tw(NumberText::val(StoredRectangle[0])), m().tw(NumberText::val(StoredRectangle[1])),
                     m().tw(NumberText::val(StoredRectangle[2])), m().tw(NumberText::val(StoredRectangle[3])));
    }
    QStringList slots()
    {
        const SettingSlots &s = m().Slots;
        return {s.TM(Slot::WindowLeft), s.TM(Slot::WindowTop), s.TM(Slot::WindowWidth), s.TM(Slot::WindowHeight)};
    }

    // The window's place on the screen as the X server has it. The toolkit learns a move
    // by the manager from an event of its own, which under openbox may come late or not at
    // all.
    QPoint placeOnScreen()
    {
        QProcess query;
        query.start(u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, id()});
        if (!query.waitForFinished(5000))
            return QPoint(-1, -1);
        QPoint at(-1, -1);
        for (const QByteArray &line : query.readAllStandardOutput().split('\n')) {
            if (line.startsWith("X="))
                at.setX(line.mid(2).toInt());
            else if (line.startsWith("Y="))
                at.setY(line.mid(2).toInt());
        }
        return at;
    }

    // The window stands at `rect` and has been laid out at its size: at its place as the
    // program has it or as the X server has it, whichever of the two the manager's events
    // have reached.
    bool standsAt(const QRect &rect)
    {
        return m().size() == rect.size() && chrome().layout().LaidOutSize == rect.size()
            && (m().geometry().topLeft() == rect.topLeft() || placeOnScreen() == rect.topLeft());
    }
    bool waitUntilItStandsAt(const QRect &rect)
    {
        const bool reached = QTest::qWaitFor([&] { return standsAt(rect); }, 8000);
        // Nothing else comes after it.
        QTest::qWait(WindowChrome::SettleMs + 150);
        return reached && standsAt(rect);
    }

    // A click through the X server at the middle of `control`, which must be the widget
    // found there in the window (once what the last step showed or hid has been drawn), at
    // its place on the screen as the X server has the window.
    void clickOnScreen(const QWidget *control)
    {
        const QPoint inWindow = control->mapTo(&m(), control->rect().center());
        QWidget *found = nullptr;
        const bool there = QTest::qWaitFor([&] {
            found = m().childAt(inWindow);
            return found == control || control->isAncestorOf(found);
        }, 3000);
        ASSERT_TRUE(there) << control->objectName().toStdString() << " under "
                           << (found ? found->objectName().toStdString() : std::string("nothing"));
        const QPoint at = placeOnScreen() + inWindow;
        ASSERT_TRUE(xRequest(u"xdotool"_s,
                             {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s}));
    }
    // The mini menu popped up by a click through the X server on the strip's Chinese line,
    // and its item `caption` clicked where the menu draws it.
    void chooseInMiniMenu(const QString &caption)
    {
        QMenu &menu = *m().form2().MiniSet;
        ASSERT_NO_FATAL_FAILURE(clickOnScreen(m().chrome().mini().window().MiniChineseTextLabel()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 5000)) << "the mini menu";
        QAction *item = nullptr;
        for (QAction *entry : menu.actions())
            if (entry->text() == caption)
                item = entry;
        ASSERT_NE(item, nullptr) << caption.toStdString();
        const QPoint at = menu.mapToGlobal(menu.actionGeometry(item).center());
        ASSERT_TRUE(xRequest(u"xdotool"_s,
                             {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 5000));
    }
    // Keys typed through the X server at a person's pace into the window with the focus.
    void typeOnScreen(const QString &text)
    {
        ASSERT_TRUE(xRequest(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"120"_s, text}));
    }

    // The window buttons at the right end of the title band, the restore button shown in
    // the maximised state.
    void expectButtonsAtTheRightEdge(bool maximised)
    {
        const ImageButton &exit = *chrome().ExitCommand;
        EXPECT_EQ(chrome().MaxCommand->isHidden(), maximised);
        EXPECT_EQ(chrome().NormalCommand->isHidden(), !maximised);
        const ImageButton &shown = maximised ? *chrome().NormalCommand : *chrome().MaxCommand;
        EXPECT_EQ(exit.geometry().right(), m().width() - 1);
        EXPECT_EQ(shown.geometry().right(), exit.x() - 1);
        EXPECT_EQ(chrome().FaceImage(0).width(), m().width()) << "the title band";
    }

    // The video lesson in 视频播放, entered by its tab.
    void openVideoMode()
    {
        ASSERT_NO_FATAL_FAILURE(openBookLesson(m(), u"情景英语视频教程"_s, 1));
        closeMessages();
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::VideoPlay));
        ASSERT_NO_FATAL_FAILURE(clickOnScreen(tab));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m().mode() == StudyMode::VideoPlay; }, 5000));
    }

    // The scene over the video window and the subtitle's white letters over the strip, the
    // strip over the video window and both over the main window, whose own they are.
    void expectVideoShown(const char *what)
    {
        SCOPED_TRACE(what);
        Video &video = m().video();
        const xcb_window_t main = m().winId(), player = video.videoForm().winId();
        Form15 &strip = video.subtitleStrip();
        const xcb_window_t subtitles = strip.winId();
        double scene = 0, letters = 0;
        bool stacked = false;
        const bool shown = QTest::qWaitFor([&] {
            const auto p = m_x.find(player), s = m_x.find(subtitles);
            if (!p || !s || !p->viewable || !s->viewable || !strip.Label1.at(1))
                return false;
            const QImage screen = m().screen()->grabWindow(0).toImage();
            scene = VideoScreen::sceneShare(screen, QRect(p->rect.left(), p->rect.top(), p->rect.width(),
                                                          std::max(1, s->rect.top() - p->rect.top())));
            const QLabel &word = strip.Label1(1);
            letters = VideoScreen::share(screen, QRect(strip.mapToGlobal(word.pos()), word.size()), Qt::white, 30);
            stacked = m_x.above(subtitles, player) && m_x.above(player, main);
            return scene > 0.5 && letters > 0.05 && stacked;
        }, 10000);
        EXPECT_TRUE(shown) << "scene " << scene << ", letters " << letters << ", stacked " << stacked;
        for (const xcb_window_t window : {player, subtitles}) {
            const auto owned = m_x.find(window);
            ASSERT_TRUE(owned);
            EXPECT_EQ(owned->transientFor, main) << "not the main window's own";
        }
    }

    // No window of the program on the screen.
    void expectNothingShown(const char *what)
    {
        SCOPED_TRACE(what);
        const xcb_window_t main = m().winId();
        for (const XWindows::TopWindow &w : m_x.stacking())
            if (w.client == main || w.transientFor == main)
                EXPECT_FALSE(w.viewable) << w.name.toStdString() << " " << w.rect.width() << "x" << w.rect.height();
    }

    void minimise()
    {
        ASSERT_NO_FATAL_FAILURE(clickOnScreen(chrome().MiniCommand));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto main = m_x.find(m().winId());
            return (m().windowState() & Qt::WindowMinimized) && main && !main->viewable;
        }, 5000));
    }
    void restore()
    {
        ASSERT_TRUE(xRequest(u"wmctrl"_s, {u"-i"_s, u"-a"_s, id()}));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto main = m_x.find(m().winId());
            return !(m().windowState() & Qt::WindowMinimized) && main && main->viewable;
        }, 5000));
    }

    XWindows::Server m_x;
};

// Maximised by the window manager: the program's maximised state over the work area, the
// normal rectangle untouched; back to the last normal size by "还原" pressed where it shows,
// or by the manager's own restore; the settings file written at exit keeps it.
TEST_F(WindowManagerTest, AMaximiseByTheManagerKeepsTheNormalSizeForTheRestore)
{
    const struct
    {
        const char *way;
        std::function<void()> restore;
    } rows[] = {
        {"\"还原\" pressed", [this] { clickOnScreen(chrome().NormalCommand); }},
        {"the manager's restore",
         [this] {
             ASSERT_TRUE(xRequest(u"wmctrl"_s, {u"-i"_s, u"-r"_s, id(), u"-b"_s, u"remove,maximized_vert,maximized_horz"_s}));
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.way);
        ASSERT_NO_FATAL_FAILURE(startNormal());
        const QRect normal = m().geometry();
        const QRect workArea = m().screen()->availableGeometry();
        ASSERT_TRUE(xRequest(u"wmctrl"_s, {u"-i"_s, u"-r"_s, id(), u"-b"_s, u"add,maximized_vert,maximized_horz"_s}));
        ASSERT_TRUE(waitUntilItStandsAt(workArea)) << rectText(m().geometry());
        EXPECT_TRUE(m().windowState() & Qt::WindowMaximized);
        EXPECT_EQ(chrome().WindowsMode, u"1"_s);
        expectButtonsAtTheRightEdge(true);
        EXPECT_EQ(slots(), StoredRectangle);

        ASSERT_NO_FATAL_FAILURE(row.restore());
        EXPECT_TRUE(waitUntilItStandsAt(normal)) << rectText(m().geometry());
        EXPECT_FALSE(m().windowState() & Qt::WindowMaximized);
        EXPECT_EQ(chrome().WindowsMode, u"0"_s);
        expectButtonsAtTheRightEdge(false);
        EXPECT_EQ(slots(), StoredRectangle);

        ASSERT_NO_FATAL_FAILURE(clickOnScreen(chrome().ExitCommand));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m().hasExited(); }, 5000));
        const SettingsText saved = SettingsText::read(setFile());
        EXPECT_EQ(saved.field(SettingsField::WindowsMode), u"0"_s);
        EXPECT_EQ((QStringList{saved.field(SettingsField::TM19), saved.field(SettingsField::TM20),
                               saved.field(SettingsField::TM21), saved.field(SettingsField::TM22)}),
                  StoredRectangle);
    }
}

// Moved by the window manager: the place stored as a drag stores it, so "下一课", pressed
// where it shows, opens the next lesson with the window where it was moved.
TEST_F(WindowManagerTest, AMoveByTheManagerStaysThroughTheNextLesson)
{
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    const QRect moved = m().geometry().translated(120, 70);
    ASSERT_TRUE(xRequest(u"xdotool"_s, {u"windowmove"_s, id(), QString::number(moved.x()), QString::number(moved.y())}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().geometry() == moved; }, 8000)) << rectText(m().geometry());
    EXPECT_EQ(m().Slots.TM(Slot::WindowLeft), NumberText::str(m().twips(moved.x())));
    EXPECT_EQ(m().Slots.TM(Slot::WindowTop), NumberText::str(m().twips(moved.y())));

    const int lesson = m().LessonIndex;
    ImageButton *next = m().form2().commandBar().button(25);
    ASSERT_NE(next, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickOnScreen(next));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().LessonIndex == lesson + 1; }, 8000));
    EXPECT_TRUE(waitUntilItStandsAt(moved)) << rectText(m().geometry());
    EXPECT_EQ(m().Slots.TM(Slot::WindowLeft), NumberText::str(m().twips(moved.x())));
    EXPECT_EQ(m().Slots.TM(Slot::WindowTop), NumberText::str(m().twips(moved.y())));
}

// Sized by the window manager in alphabetical order while the word-order dictation's box
// holds typed letters: the panels are laid out at the new size, the rows in the order, and
// the letters, the sentence and the box's focus stay, so the next key goes on the word.
TEST_F(WindowManagerTest, ASizeFromTheManagerKeepsTheTypedDictation)
{
    m().form2().LessonOrder(1).trigger(); // "字母顺序"
    ASSERT_EQ(m().fulltext().om, 2);
    const ModeTabs &tabs = m().form2().modeSwitch().tabs();
    const int tab = !tabs.TabImage(4)->isHidden() ? 4 : !tabs.TabImage(7)->isHidden() ? 7 : 11;
    ASSERT_NO_FATAL_FAILURE(clickOnScreen(tabs.TabImage(tab)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isDictation(m().mode()); }, 5000));
    m().form2().PenWriteModeSet(0).trigger(); // "单词顺序听写"
    closeMessages();
    ASSERT_EQ(m().mode(), StudyMode::WordOrderDictation);
    QLineEdit *box = m().lesson().panels().WriteWordText();
    ASSERT_NE(box, nullptr);
    // The box takes the focus as the mode opens (a click on it would give a letter).
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeOnScreen(u"Go"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == u"Go"_s; }, 5000)) << box->text().toStdString();
    const int sentence = m().f;

    const QRect larger = m().geometry().adjusted(0, 0, 160, 90);
    ASSERT_TRUE(xRequest(u"xdotool"_s, {u"windowsize"_s, id(), QString::number(larger.width()), QString::number(larger.height())}));
    ASSERT_TRUE(waitUntilItStandsAt(larger)) << rectText(m().geometry());
    EXPECT_EQ(m().fulltext().om, 2);
    EXPECT_EQ(m().f, sentence);
    EXPECT_EQ(box->text(), u"Go"_s);
    const QWidget &panel = *m().lesson().panels().SenModePicture;
    EXPECT_NEAR(panel.geometry().right() + 1, larger.width() - m().tw(90 * m().DpiRatio), 1);
    EXPECT_EQ(slots().mid(2), (QStringList{NumberText::str(m().twips(larger.width())),
                                           NumberText::str(m().twips(larger.height()))}));

    ASSERT_NO_FATAL_FAILURE(typeOnScreen(u"o"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == u"Goo"_s; }, 5000)) << box->text().toStdString();
}

// A program ended in the mini window, by SIGTERM after "迷你" was pressed or with the mini
// window's mode written into its settings, starts in the mini window again on the stored
// sentence: the strip shows it and its menu pauses the play; leaving by the close button
// or the menu's "退出" gives the full text with its tab chosen, at the normal rectangle or
// over the work area; the sentence stays, and the next start is in the full text.
TEST_F(WindowManagerTest, AProgramEndedInTheMiniWindowStartsInItAgain)
{
    const struct
    {
        const char *how;
        bool byLink;
        const char *windowsMode;
        bool leaveByMenu;
    } rows[] = {
        {"\"迷你\" pressed, then SIGTERM; left by the close button", true, "0", false},
        {"mode 12 written into the settings, maximised; left by the menu", false, "1", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.how);
        ASSERT_NO_FATAL_FAILURE(startNormal());
        // Twenty plays of each sentence: the sentence stays while the test looks.
        SettingsText text = SettingsText::read(setFile());
        text.setField(SettingsField::WindowsMode, QString::fromLatin1(row.windowsMode));
        text.setField(SettingsField::MiniReadCount, u"20"_s);
        int sentence = 3;
        if (row.byLink) {
            ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
            Form1 &main = start({.show = true});
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
            QTest::qWait(WindowChrome::SettleMs + 150);
            main.setSentence(sentence);
            main.lesson().ShowCurrentSentence();
            ASSERT_NO_FATAL_FAILURE(clickOnScreen(&main.chrome().mouse().MiniLabel()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return main.mode() == StudyMode::MiniWindow; }, 5000));
            sentence = main.f;
            {
                TerminationSignals signals(main);
                ASSERT_TRUE(signals.installed());
                ::raise(SIGTERM);
                ASSERT_TRUE(QTest::qWaitFor([&] { return main.hasExited(); }, 5000));
            }
            const SettingsText saved = SettingsText::read(setFile());
            ASSERT_EQ(saved.field(SettingsField::ModeIndex), u"12"_s);
            ASSERT_EQ(saved.field(SettingsField::SavedSen), QString::number(sentence));
        } else {
            text.setField(SettingsField::ModeIndex, u"12"_s);
            text.setField(SettingsField::SavedSen, QString::number(sentence));
            ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
        }

        Form1 &main = start({.show = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        QTest::qWait(WindowChrome::SettleMs + 150);
        MiniWindow &strip = main.chrome().mini().window();
        QWidget *surface = strip.MiniModePicture();
        EXPECT_EQ(main.mode(), StudyMode::MiniWindow);
        EXPECT_EQ(main.f, sentence);
        EXPECT_TRUE(main.windowFlags() & Qt::WindowStaysOnTopHint);
        ASSERT_TRUE(surface->isVisible());
        EXPECT_EQ(main.size(), surface->size());
        // The sentence's words on the strip, each whole where the window finds it.
        const int words = main.lesson().show().SenWordCount;
        ASSERT_GT(words, 0);
        for (int i = 1; i <= words; ++i) {
            QLabel &word = strip.MiniEnglishTextLabel(i);
            EXPECT_EQ(word.text(), main.lesson().panels().SenWordLabel(i).text());
            EXPECT_GE(word.width(), word.fontMetrics().horizontalAdvance(word.text())) << word.text().toStdString();
            EXPECT_TRUE(surface->rect().contains(word.geometry())) << word.text().toStdString();
            EXPECT_EQ(main.childAt(word.mapTo(&main, word.rect().center())), &word) << word.text().toStdString();
        }

        // Its menu pauses the play.
        ASSERT_NO_FATAL_FAILURE(chooseInMiniMenu(u"暂停"_s));
        EXPECT_EQ(main.form2().MiniPause->text(), u"继续"_s);
        EXPECT_FALSE(main.playback().ReadTimer.enabled());

        if (row.leaveByMenu) {
            ASSERT_NO_FATAL_FAILURE(chooseInMiniMenu(u"退出"_s));
        } else {
            ImageButton *close = main.form2().commandBar().button(2);
            ASSERT_NE(close, nullptr);
            ASSERT_NO_FATAL_FAILURE(clickOnScreen(close));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.mode() == StudyMode::FullText; }, 5000));
        const QRect expected = row.windowsMode[0] == '1' ? main.screen()->availableGeometry() : normalRectangle();
        EXPECT_TRUE(waitUntilItStandsAt(expected)) << rectText(main.geometry());
        EXPECT_FALSE(surface->isVisible());
        EXPECT_FALSE(main.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(main.lesson().panels().AllWordModePicture->isVisible());
        const ModeTabs &tabs = main.form2().modeSwitch().tabs();
        EXPECT_TRUE(tabs.IconImage16->isVisible());
        EXPECT_EQ(tabs.IconImage16->x(), tabs.TabImage(1)->x());
        expectButtonsAtTheRightEdge(row.windowsMode[0] == '1');

        ASSERT_NO_FATAL_FAILURE(clickOnScreen(chrome().ExitCommand));
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.hasExited(); }, 5000));
        const SettingsText saved = SettingsText::read(setFile());
        EXPECT_EQ(saved.field(SettingsField::SavedSen), QString::number(sentence));
        EXPECT_EQ(saved.field(SettingsField::ModeIndex), u"1"_s);

        Form1 &again = start({.show = true, .quiet = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
        EXPECT_EQ(again.mode(), StudyMode::FullText);
        EXPECT_EQ(again.f, sentence);
        EXPECT_TRUE(again.lesson().panels().AllWordModePicture->isVisible());
    }
}

// Minimised by "最小化" in 视频播放, playing on and across a lesson change by continuous play:
// nothing of the program stays on the screen (the subtitle strip, a new lesson's picture);
// restored, the picture and the subtitle are back over the window, its own windows.
TEST_F(WindowManagerTest, TheVideoWindowsGoWithTheMinimisedWindowAndComeBack)
{
    ASSERT_NO_FATAL_FAILURE(openVideoMode());
    m().form2().AutoNextLesson->setChecked(true);
    Video &video = m().video();
    ASSERT_NO_FATAL_FAILURE(clickOnScreen(video.VideoReadCommand));
    ASSERT_NO_FATAL_FAILURE(expectVideoShown("playing"));
    ASSERT_NO_FATAL_FAILURE(minimise());
    QTest::qWait(1500);
    ASSERT_NO_FATAL_FAILURE(expectNothingShown("minimised"));
    ASSERT_NO_FATAL_FAILURE(restore());
    ASSERT_NO_FATAL_FAILURE(expectVideoShown("restored"));

    // The lesson's last sentence but one plays on into the next lesson while minimised.
    const int last = m().AllSenCount;
    ASSERT_GT(last, 2);
    ASSERT_NO_FATAL_FAILURE(clickOnScreen(&m().lesson().opener().rows().Label3(last - 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().f == last - 1; }, 3000));
    ASSERT_NO_FATAL_FAILURE(minimise());
    ASSERT_EQ(m().LessonIndex, 1) << "the lesson changed before the window was minimised";
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().LessonIndex == 2; }, 30000)) << "no lesson change";
    QTest::qWait(2500); // the new lesson's deferred placements of the video window
    ASSERT_NO_FATAL_FAILURE(expectNothingShown("a lesson opened while minimised"));
    ASSERT_NO_FATAL_FAILURE(restore());
    ASSERT_NO_FATAL_FAILURE(expectVideoShown("restored in the next lesson"));
}

// A message shown while the video plays ("真人语音引擎" of the settings menu's "语音选项")
// stands above the video windows, also after a click on the video beside it, which the
// window manager answers by raising the video window; Return closes it, and the video
// stays over the window.
TEST_F(WindowManagerTest, AMessageDuringTheVideoStandsAboveIt)
{
    ASSERT_NO_FATAL_FAILURE(openVideoMode());
    ASSERT_NO_FATAL_FAILURE(clickOnScreen(m().video().VideoReadCommand));
    ASSERT_NO_FATAL_FAILURE(expectVideoShown("playing"));
    const QRect video = m().video().videoForm().geometry();
    ASSERT_NO_FATAL_FAILURE(MenuPress::choose(*m().form2().AllModeSet, u"语音选项"_s, u"真人语音引擎"_s, video.center()));
    QMessageBox *box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible()
                && b->text() == u"如果使用默认引擎不能正常朗读，请选择备用引擎。"_s)
                box = b;
        return box != nullptr;
    }, 5000));
    const xcb_window_t boxWindow = box->winId();
    QTest::qWait(1000);
    const QPoint beside = video.topLeft() + QPoint(video.width() / 10, video.height() / 4);
    ASSERT_FALSE(box->frameGeometry().contains(beside));
    ASSERT_TRUE(xRequest(u"xdotool"_s, {u"mousemove"_s, QString::number(beside.x()), QString::number(beside.y()),
                                        u"click"_s, u"1"_s}));
    QTest::qWait(1500);
    const auto shown = m_x.find(boxWindow);
    ASSERT_TRUE(shown && shown->viewable);
    const auto over = m_x.topmostOver(shown->rect);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->client, boxWindow) << "the box under " << over->name.toStdString();
    ASSERT_TRUE(xRequest(u"xdotool"_s, {u"key"_s, u"Return"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto gone = m_x.find(boxWindow);
        return !gone || !gone->viewable;
    }, 5000)) << "Return did not close the box";
    ASSERT_NO_FATAL_FAILURE(expectVideoShown("the box closed"));
}

// The screen's resolution as the run asks for it, unscaled, and the layout scale from it.
TEST_F(WindowManagerTest, TheScreenIsAtTheResolutionAskedFor)
{
    const double dpi = qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
    const QScreen *screen = m().screen();
    EXPECT_EQ(screen->logicalDotsPerInchX(), dpi);
    EXPECT_EQ(screen->devicePixelRatio(), 1);
    EXPECT_NEAR(m().DpiRatio, 1440.0 / dpi / 15, 1e-6);
}

} // namespace

int main(int argc, char **argv)
{
    XServer::runWithoutStrictStringChecks(argv);
    QString display;
    const pid_t xvfb = XServer::startXvfb(&display, "2400x1500x24");
    if (!xvfb) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    qputenv("DISPLAY", display.toLatin1());
    const pid_t openbox = XServer::startOpenbox();
    if (!openbox) {
        std::fprintf(stderr, "openbox could not be started on %s\n", qPrintable(display));
        XServer::stop(xvfb);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("QUORLEN_MEDIA_OUTPUT"))
        qputenv("QUORLEN_MEDIA_OUTPUT", "null");
    if (qEnvironmentVariableIsEmpty("QUORLEN_DEMO_DIR"))
        qputenv("QUORLEN_DEMO_DIR", QUORLEN_BINARY_DIR "/demo");
    ChineseFonts::preferSimplified();
    int result = 1;
    {
        QApplication app(argc, argv);
        // The video lesson's picture drawn on the X server; no sound anywhere.
        MediaOutputs outputs = MediaOutputs::nullOutputs();
        outputs.mpvVideo = QStringLiteral("x11");
        outputs.gstVideo = QStringLiteral("ximagesink");
        MediaOutputs::setDefaults(outputs);
        QtTranslations::install();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    XServer::stop(openbox);
    XServer::stop(xvfb);
    return result;
}
