// Every study mode on the real main window over a copy of the demo program folder, entered
// as its tab enters it with a demo lesson open, at the resolution of the screen this test
// is built for: every visible control that draws text shows it whole (its real font
// against its place, wrapping and alignment as it draws them, its parents' edges), and no
// control paints over another's text unless the panel lays them so on purpose.
#include "app/form1.h"
#include "data/study_mode.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "video/video_book_node.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"

#include "allowed_overlaps.h"
#include "demo_form.h"
#include "text_controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The screen, set before the application starts.
const bool screenConfigured = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_LAYOUT_SCREEN);
    return true;
}();

const QString PictureBook = u"小学英语看图说话"_s;
const QString VideoBook = u"情景英语视频教程"_s;

bool nameMatches(const QString &identity, const char *pattern)
{
    const QString p = QString::fromUtf8(pattern);
    if (p.endsWith(u"(*)"_s))
        return identity.startsWith(p.chopped(2)) && identity.endsWith(u')');
    return identity == p;
}

bool allowed(const QString &mode, const TextControls::Overlap &o)
{
    for (const AllowedOverlap &row : AllowedOverlaps) {
        if (!*row.over)
            continue;
        const QString rowMode = QString::fromUtf8(row.mode);
        if (rowMode != u"*"_s && rowMode != mode)
            continue;
        if (nameMatches(o.over->identity, row.over) && nameMatches(o.under->identity, row.under))
            return true;
    }
    return false;
}

QString quoted(const QString &text)
{
    return u'"' + (text.size() > 60 ? text.left(57) + u"..."_s : text) + u'"';
}

class LayoutTest : public DemoFormTest
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(screenConfigured);
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        Form1 &main = start({.show = true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_FALSE(main.CurrentBook.isEmpty()) << "the demo's lesson opens at start";
    }

    void clickTab(int n)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(n);
        ASSERT_NE(tab, nullptr) << n;
        ASSERT_TRUE(tab->isVisible()) << n;
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    }

protected:
    // The findings of the window as it stands, one line each. A text hidden whole under
    // a picture or a face (an exercise's cover) or under a control laid over it on purpose
    // is not seen, so neither is what does not fit in it.
    QStringList findings(const QString &mode, const QWidget &window)
    {
        const std::vector<TextControls::TextControl> controls = TextControls::collect(window);
        const std::vector<TextControls::Overlap> overlaps = TextControls::overlaps(controls);
        std::set<const TextControls::TextControl *> hidden;
        std::vector<const TextControls::Overlap *> faults;
        for (const TextControls::Overlap &o : overlaps) {
            const bool cover = o.over->cover && !o.over->line;
            const bool onPurpose = allowed(mode, o);
            if ((cover || onPurpose) && o.whole)
                hidden.insert(o.under);
            else if (!onPurpose)
                faults.push_back(&o);
        }
        QStringList lines;
        for (const TextControls::TextControl &c : controls)
            if (!hidden.count(&c))
                for (const QString &misfit : c.misfits)
                    lines << u"%1 | %2 | %3 | %4"_s.arg(c.identity, quoted(c.text), misfit, TextControls::rectText(c.box));
        const auto how = [](const TextControls::TextControl &c) {
            return c.line ? u"line"_s : c.cover ? c.text.mid(1, c.text.size() - 2) : c.opaque ? u"face"_s : u"text"_s;
        };
        // A tool window over a text is one finding, whatever of it lies there.
        std::set<std::pair<const QWidget *, const TextControls::TextControl *>> toolOver;
        for (const TextControls::Overlap *o : faults) {
            if (hidden.count(o->under))
                continue;
            if (o->over->tool && !toolOver.insert({o->over->widget->window(), o->under}).second)
                continue;
            lines << u"%1 | %2 | its %3 %4 over the %5 of %6 %7 %8 at %9"_s.arg(
                o->over->identity, quoted(o->over->text), how(*o->over), TextControls::rectText(o->over->box),
                o->under->cover ? how(*o->under) : u"text"_s, o->under->identity, quoted(o->under->text),
                TextControls::rectText(o->under->box), TextControls::rectText(o->where));
        }
        return lines;
    }

    void check(const QString &mode, QWidget &window)
    {
        // The deferred steps of the entry (10 ms one-shot timers, the focus timer) have run.
        QTest::qWait(600);
        // A folder named by QUORLEN_LAYOUT_SHOTS gets the window as drawn, one picture a mode.
        if (const QString shots = qEnvironmentVariable("QUORLEN_LAYOUT_SHOTS"); !shots.isEmpty())
            window.grab().save(u"%1/%2-%3.png"_s.arg(shots, QString::fromLatin1(QUORLEN_LAYOUT_DPI), mode));
        const QStringList lines = findings(mode, window);
        for (const QString &line : lines)
            ADD_FAILURE() << QStringLiteral("%1 | %2 | %3").arg(mode, QString::fromLatin1(QUORLEN_LAYOUT_DPI), line).toStdString();
    }
};

struct ModeEntry
{
    const char *mode;
    std::function<void(LayoutTest &, Form1 &)> enter;
};

} // namespace

TEST_F(LayoutTest, EveryStudyModeShowsItsTextWholeAndNoTextOverAnother)
{
    Form1 &main = m();
    const auto tab = [](int n) { return [n](LayoutTest &t, Form1 &) { t.clickTab(n); }; };
    // The dictation tab shows the variant chosen last; its menu chooses another.
    const auto dictation = [](int variant) {
        return [variant](LayoutTest &t, Form1 &main) {
            const ModeTabs &tabs = main.form2().modeSwitch().tabs();
            for (int n : {4, 7, 11})
                if (tabs.TabImage(n)->isVisible()) {
                    t.clickTab(n);
                    break;
                }
            main.form2().PenWriteModeSet(variant).trigger();
        };
    };
    const ModeEntry entries[] = {
        {"全文浏览", tab(1)},
        {"句子学习", tab(2)},
        {"课文回想", tab(3)},
        {"听写练习 单词顺序听写", dictation(0)},
        {"听写练习 听出哪词写哪词", dictation(1)},
        {"听写练习 句子自由拼写", dictation(2)},
        {"听辨句子", tab(8)},
        {"句子填空", tab(9)},
        {"排序练习", tab(10)},
        {"单词浏览", tab(6)},
        {"课文点读", [](LayoutTest &t, Form1 &main) {
             // A picture book opened from the full text opens on its page: its tab is never
             // shown.
             t.clickTab(1);
             openBookLesson(main, PictureBook, 1);
             ASSERT_EQ(main.mode(), StudyMode::PointReading);
         }},
        {"视频播放", [](LayoutTest &t, Form1 &main) {
             t.clickTab(2);
             openBookLesson(main, VideoBook, 1);
             t.clickTab(5);
         }},
    };
    for (const ModeEntry &entry : entries) {
        const QString mode = QString::fromUtf8(entry.mode);
        SCOPED_TRACE(entry.mode);
        entry.enter(*this, main);
        if (HasFatalFailure())
            return;
        check(mode, main);
    }
    // The mini window, from the video lesson's sentence mode.
    clickTab(2);
    main.chrome().mini().EnterMiniMode();
    check(u"迷你模式"_s, main);
    main.chrome().mini().MiniClose();
}
