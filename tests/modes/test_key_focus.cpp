// The keyboard focus of the study modes in the main window over a copied demo program
// folder: the control each mode's focus goes to, the modes and states that leave it where
// it is, the look of the word-level tip per mode, the delayed refocus after a lesson
// opens, the typing boxes without a context menu, and the return from the word-browse
// detour to the tab's mode or into the mini window.
#include "app/form1.h"
#include "fulltext/form32.h"
#include "lesson/lesson_opener.h"
#include "library/book_tree_view.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_focus.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "window/mini_mode.h"

#include <QAction>
#include "video/video.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Counts the right-button releases a widget receives.
class RightReleases : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            ++seen;
        return false;
    }
};

class KeyFocusTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true});
        QApplication::setActiveWindow(form.get());
        m().SetFocusTimer.setEnabled(false);
        // The typing boxes of the word-browse, fill-in and free-spelling panels, as those
        // panels will have them, for the focus to find by name.
        addBox(p().VoiceModePicture, "Text1(3)");
        addBox(p().CurrentWordModePicture, "CurrentWordWriteText");
        addBox(&m().Picture7(3), "BackText");
    }

    void addBox(QWidget *parent, const char *name)
    {
        const QString objectName = QString::fromLatin1(name);
        if (parent->findChild<QWidget *>(objectName))
            return;
        auto *box = new QLineEdit(parent);
        box->setObjectName(objectName);
        box->show();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    KeyFocus &focus() { return m().form2().focus(); }
    ModeSwitch &sw() { return m().form2().modeSwitch(); }
    QWidget *named(const char *name) { return m().findChild<QWidget *>(QString::fromLatin1(name)); }

    // The focus on the book tree, which every mode shows.
    void elsewhere()
    {
        m().TreeView1->setFocus();
        ASSERT_EQ(m().focusWidget(), static_cast<QWidget *>(m().TreeView1));
    }

    // The mode's panel alone, as the mode switch leaves it.
    void enter(StudyMode mode)
    {
        p().showMode(mode);
        if (mode == StudyMode::FreeSentenceSpelling)
            m().Picture7(3).show();
        m().setMode(mode);
        // The fill-in's typing box stands over its word once the word is made current.
        if (mode == StudyMode::SentenceFillIn)
            m().words().GetWord();
    }
};

TEST_F(KeyFocusTest, EachModeGivesTheFocusToItsControl)
{
    const struct {
        int mode;
        const char *target; // object name of the control that gets the focus
    } rows[] = {
        {1, "AllWordModePicture"}, {2, "SenModePicture"},        {3, "TextModePicture"},
        {4, "WriteWordText"},      {5, "VideoModePicture"},      {6, "Text1(3)"},
        {7, "WriteText"},          {9, "CurrentWordWriteText"},  {11, "BackText"},
        {13, "Picture2"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        // Start from another mode's control so that a focus left in place is seen.
        enter(StudyMode::FullText);
        p().AllWordModePicture->setFocus();
        if (row.mode == 1) {
            enter(StudyMode::SentenceStudy);
            m().form2().SetFoc();
        }
        enter(studyMode(row.mode));
        m().form2().SetFoc();
        QWidget *target = named(row.target);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(m().focusWidget(), target) << (m().focusWidget() ? qPrintable(m().focusWidget()->objectName()) : "none");
    }
}

TEST_F(KeyFocusTest, SomeModesAndStatesLeaveTheFocusWhereItIs)
{
    const struct {
        const char *what;
        int mode;
        const char *hidden; // a control hidden before the call, or nullptr
    } rows[] = {
        {"listening recall", 8, nullptr},
        {"ordering", 10, nullptr},
        {"mini window", 12, nullptr},
        {"word-order dictation with its box hidden", 4, "WriteWordText"},
        {"fill-in with its box hidden", 9, "CurrentWordWriteText"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        enter(studyMode(row.mode));
        QWidget *box = row.hidden ? named(row.hidden) : nullptr;
        if (box)
            box->hide();
        elsewhere();
        m().form2().SetFoc();
        EXPECT_EQ(m().focusWidget(), static_cast<QWidget *>(m().TreeView1));
        if (box)
            box->show();
    }
}

TEST_F(KeyFocusTest, TipWindowLookFollowsTheMode)
{
    QPalette palette = p().AllWordTextPicture->palette();
    palette.setColor(QPalette::Window, QColor(230, 240, 200));
    p().AllWordTextPicture->setPalette(palette);
    const QColor white(255, 255, 255);
    const QColor themed(230, 240, 200);
    const struct {
        int mode;
        bool framed;
    } rows[] = {{8, true}, {11, true}, {1, false}, {4, false}, {10, false}, {12, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode);
        enter(studyMode(row.mode));
        m().form2().SetFoc();
        const Words::TipLook &look = m().words().Form26Look;
        EXPECT_EQ(look.Shape1Visible, row.framed);
        EXPECT_EQ(look.BackColor, row.framed ? white : themed);
        EXPECT_EQ(look.TextColor, row.framed ? QColor(60, 60, 60) : QColor(110, 110, 110));
    }
    // A new colour theme shows at the next call.
    palette.setColor(QPalette::Window, QColor(20, 30, 40));
    p().AllWordTextPicture->setPalette(palette);
    m().form2().SetFoc();
    EXPECT_EQ(m().words().Form26Look.BackColor, QColor(20, 30, 40));
}

TEST_F(KeyFocusTest, MinimisedWindowKeepsTheFocusButTakesTheLook)
{
    enter(StudyMode::FreeSentenceSpelling);
    elsewhere();
    m().setWindowState(Qt::WindowMinimized);
    m().form2().SetFoc();
    EXPECT_EQ(m().focusWidget(), static_cast<QWidget *>(m().TreeView1));
    EXPECT_TRUE(m().words().Form26Look.Shape1Visible);

    m().setWindowState(Qt::WindowNoState);
    m().show();
    m().form2().SetFoc();
    EXPECT_EQ(m().focusWidget(), named("BackText"));
}

TEST_F(KeyFocusTest, TimerRefocusesOnceHalfASecondAfterArming)
{
    const struct {
        const char *what;
        bool hintShown; // the full-text hint panel Picture7(16)
        bool badgeAfter;
    } rows[] = {{"hint panel shown: badge hidden", true, false},
                {"hint panel hidden: the study counts are off, so placing the badge hides it", false, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        enter(StudyMode::WriteWhatYouHear);
        elsewhere();
        m().Picture7(16).setVisible(row.hintShown);
        m().form32().show();
        m().SetFocusTimer.setEnabled(true);
        QTest::qWait(200);
        m().SetFocusTimer.setEnabled(true); // armed again while armed: still one firing, at 500 ms
        EXPECT_EQ(m().focusWidget(), static_cast<QWidget *>(m().TreeView1)) << "not before its time";
        QTRY_COMPARE_WITH_TIMEOUT(m().focusWidget(), static_cast<QWidget *>(p().WriteText()), 2000);
        EXPECT_FALSE(m().SetFocusTimer.enabled()) << "it fires once per arming";
        EXPECT_EQ(m().form32().isVisible(), row.badgeAfter);
        m().form32().hide();
        m().Picture7(16).hide();
    }
}

TEST_F(KeyFocusTest, TypingBoxesShowNoContextMenuButSeeTheRightButton)
{
    // A sentence box the text panel makes after the start-up is covered as well.
    QLineEdit &later = m().lesson().opener().rows().Text2(40);
    later.show();
    enter(StudyMode::TextRecall);
    // WriteText is not among them: its right press opens its panel's settings menu.
    QWidget *boxes[] = {p().WriteWordText(), named("Text1(2)"), &m().lesson().opener().rows().Text2(0), &later};
    for (QWidget *box : boxes) {
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(qPrintable(box->objectName()));
        QWidget *panel = box->parentWidget();
        while (panel && panel->parentWidget() != &m())
            panel = panel->parentWidget();
        if (panel)
            panel->show();
        box->show();
        QWidget *clickAt = box;
        if (auto *edit = qobject_cast<QTextEdit *>(box))
            clickAt = edit->viewport();
        RightReleases releases;
        clickAt->installEventFilter(&releases);
        bool menuShown = false;
        QTimer::singleShot(300, [&menuShown] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        QTest::mouseClick(clickAt, Qt::RightButton, {}, clickAt->rect().center());
        QTest::qWait(400);
        EXPECT_FALSE(menuShown);
        EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_GE(releases.seen, 1) << "the box's own mouse handling still sees the right button";
        clickAt->removeEventFilter(&releases);
    }
}

TEST_F(KeyFocusTest, DetourReturnGoesBackToTheTabsMode)
{
    const struct {
        const char *what;
        bool notice;     // the return notice Picture7(63) shows
        bool videoWrite;
        int tab;         // TabModeIndex
        int modeAfter;
    } rows[] = {
        {"detour from sentence study", true, false, 2, 2},
        {"detour from the full text", true, false, 1, 1},
        {"word browse opened by its tab", false, false, 2, 6},
        {"the player window took the click", true, true, 2, 6},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().setMode(StudyMode::WordBrowse);
        sw().ModeSelect();
        m().Picture7(63).setVisible(row.notice);
        sw().TabModeIndex = studyMode(row.tab);
        m().video().VideoWrite = row.videoWrite;
        m().playback().deferred().KeepWordCard = true;
        focus().GoAll();
        EXPECT_EQ(m().ModeIndex, row.modeAfter);
        EXPECT_FALSE(p().modePanel(studyMode(row.modeAfter))->isHidden());
        if (row.modeAfter != 6) {
            EXPECT_TRUE(p().VoiceModePicture->isHidden());
            EXPECT_EQ(m().chrome().TabMarkerMode, studyMode(row.tab));
        }
        EXPECT_FALSE(m().video().VideoWrite);
        EXPECT_FALSE(m().playback().deferred().KeepWordCard);
        EXPECT_EQ(sw().TabModeIndex, studyMode(row.tab));
    }
    // After the player window's click the next click returns.
    m().setMode(StudyMode::WordBrowse);
    sw().ModeSelect();
    m().Picture7(63).show();
    m().video().VideoWrite = true;
    focus().GoAll();
    EXPECT_EQ(m().mode(), StudyMode::WordBrowse);
    focus().GoAll();
    EXPECT_EQ(m().mode(), StudyMode::SentenceStudy);
}

TEST_F(KeyFocusTest, DetourReturnWithTheMiniTabGoesIntoTheMiniWindow)
{
    m().setMode(StudyMode::WordBrowse);
    sw().ModeSelect();
    m().Picture7(63).show();
    sw().TabModeIndex = StudyMode::MiniWindow;
    focus().GoAll();
    EXPECT_EQ(m().mode(), StudyMode::MiniWindow);
    EXPECT_EQ(sw().TabModeIndex, StudyMode::MiniWindow);
    EXPECT_EQ(m().chrome().mini().MiniLastMode, StudyMode::WordBrowse);
    QWidget *mini = p().MiniModePicture;
    EXPECT_FALSE(mini->isHidden());
    EXPECT_EQ(mini->pos(), QPoint(0, 0));
    EXPECT_EQ(m().size(), mini->size());
    const int edge = m().tw(90 * m().DpiRatio);
    EXPECT_EQ(m().geometry().topLeft(), QPoint(edge, edge));
    EXPECT_TRUE(m().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(m().isVisible());
}

} // namespace
