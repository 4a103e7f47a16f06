/*
 * Drives the real main window into each study mode by clicking its tabs, then turns what the
 * window shows into one-line findings. SetUp starts the window, enter looks the mode up in a
 * static table of entry steps, and check waits, takes an optional picture, calls findings and
 * reports each line as a failure. The findings rest on the controls and overlaps that TextControls
 * gathers, with the allowed-overlap table and the dialog panels as exceptions. Many helpers use
 * fatal assertions, which leave only the helper itself, so a caller has to test HasFatalFailure
 * before it goes on.
 */
#include "layout_walk.h"

#include "app/form1.h"
#include "data/study_mode.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "video/video_book_node.h"
#include "window/window_chrome.h"

#include "allowed_overlaps.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The screen, set before the application starts.
const bool screenConfigured = [] {
    // Qt reads this variable when the application object is built, so it is set during static
    // initialisation. QUORLEN_LAYOUT_SCREEN must be a string literal, since it is joined to the
    // prefix at compile time.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORLEN_LAYOUT_SCREEN);
    return true;
}();

// The design's smallest text, 9 points at 96 dots per inch, in pixels.
constexpr int SmallestDesignPixels = 12;

const QString PictureBook = u"小学英语看图说话"_s;
const QString VideoBook = u"情景英语视频教程"_s;

bool nameMatches(const QString &identity, const char *pattern)
{
    const QString p = QString::fromUtf8(pattern);
    // Only "*)" is cut off, so the opening bracket stays in the prefix: "Text2(*)" matches
    // "Text2(5)" but not "Text20(5)".
    if (p.endsWith(u"(*)"_s))
        return identity.startsWith(p.chopped(2)) && identity.endsWith(u')');
    return identity == p;
}

bool allowed(const QString &mode, const TextControls::Overlap &o)
{
    for (const AllowedOverlap &row : AllowedOverlaps) {
        // An empty pattern would equal a control with an empty identity, so a row that names no
        // upper control is skipped.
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
    // Keeps a finding on a readable line: a text of 61 characters becomes its first 57 and "...",
    // 60 in all, while one of 60 stays as it is.
    return u'"' + (text.size() > 60 ? text.left(57) + u"..."_s : text) + u'"';
}

// A tool window or tip by what a learner calls it: its title, else its name.
QString windowName(const QWidget &w)
{
    const QWidget &top = *w.window();
    const QString title = top.windowTitle();
    // A title starting with "Form" counts as no name a learner would know, so the object name is
    // used instead.
    return !title.isEmpty() && !title.startsWith(u"Form"_s) ? title : top.objectName();
}

struct ModeEntry
{
    const char *mode;
    std::function<void(LayoutTest &, Form1 &)> enter;
};

const std::vector<ModeEntry> &entries()
{
    // The inner lambda copies n, because the table keeps it long after this call has returned.
    const auto tab = [](int n) { return [n](LayoutTest &t, Form1 &) { t.clickTab(n); }; };
    const auto dictation = [](int variant) { return [variant](LayoutTest &t, Form1 &) { t.dictation(variant); }; };
    // The order is the order of the walk. The last two entries open lessons of other books, so a
    // mode added after them would be entered from such a lesson and not from the one open at
    // start.
    static const std::vector<ModeEntry> table = {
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
        {"课文点读",
         [](LayoutTest &t, Form1 &main) {
             // A picture book opened from the full text opens on its page: its tab is never
             // shown.
             t.clickTab(1);
             openBookLesson(main, PictureBook, 1);
             ASSERT_EQ(main.mode(), StudyMode::PointReading);
         }},
        {"视频播放",
         [](LayoutTest &t, Form1 &main) {
             t.clickTab(2);
             openBookLesson(main, VideoBook, 1);
             t.clickTab(5);
         }},
    };
    return table;
}

} // namespace

void LayoutTest::SetUp()
{
    ASSERT_TRUE(screenConfigured);
    TextControls::watchWindows();
    DemoFormTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
    Form1 &main = start({.show = true});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_FALSE(main.CurrentBook.isEmpty()) << "the demo's lesson opens at start";
}

const QStringList &LayoutTest::modes()
{
    static const QStringList names = [] {
        QStringList list;
        for (const ModeEntry &e : entries())
            list << QString::fromUtf8(e.mode);
        return list;
    }();
    return names;
}

void LayoutTest::enter(const QString &mode)
{
    for (const ModeEntry &e : entries())
        if (QString::fromUtf8(e.mode) == mode) {
            e.enter(*this, m());
            return;
        }
    FAIL() << "no way into " << mode.toStdString();
}

void LayoutTest::clickTab(int n)
{
    ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(n);
    ASSERT_NE(tab, nullptr) << n;
    ASSERT_TRUE(tab->isVisible()) << n;
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
}

void LayoutTest::dictation(int variant)
{
    const ModeTabs &tabs = m().form2().modeSwitch().tabs();
    // The dictation tab can be any of these three, and the loop stops at the first visible one, so
    // a click that changes which tab shows cannot lead to a second click.
    for (int n : {4, 7, 11})
        if (tabs.TabImage(n)->isVisible()) {
            clickTab(n);
            break;
        }
    m().form2().PenWriteModeSet(variant).trigger();
}

void LayoutTest::click(QWidget *w, QPoint at)
{
    // Callers pass lookup results straight in, so a button that was not found ends here as a fatal
    // failure and not as a null access.
    ASSERT_TRUE(w);
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

void LayoutTest::closeNotices()
{
    QTest::qWait(50);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            box->close();
}

void LayoutTest::restart()
{
    QTest::mouseClick(m().chrome().ExitCommand, Qt::LeftButton);
    ASSERT_TRUE(m().hasExited());
    Form1 &main = start({.show = true});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
}

QString LayoutTest::dpi()
{
    return QString::fromLatin1(QUORLEN_LAYOUT_DPI);
}

LayoutTest::Popup LayoutTest::popupUnder(const QWidget &box, const QWidget &word)
{
    const int top = word.mapTo(word.window(), QPoint(0, 0)).y();
    return {&box, top, top + word.height() - 1};
}

QStringList LayoutTest::findings(const QString &mode, const QWidget &window, const Popup &popup)
{
    const std::vector<TextControls::TextControl> controls = TextControls::collect(window);
    const std::vector<TextControls::Overlap> overlaps = TextControls::overlaps(controls);
    // What stands over the panel on purpose: the popup under its word (over no text of the
    // word's line) and the main window's small panels shown as dialogs (over nothing).
    std::vector<LayoutPopup> overlays;
    if (popup.box)
        overlays.push_back(popup);
    // The band 0 to -1 is empty: a text inside the window never has its top above 0, so a dialog
    // panel covers it without a finding.
    for (const DialogPanel &dialog : DialogPanels)
        if (const QWidget *panel = window.findChild<QWidget *>(QString::fromUtf8(dialog.name)); panel && panel->isVisible())
            overlays.push_back({panel, 0, -1});
    // Climbs from the control through its parents, so any text inside a popup or dialog belongs to
    // it. The result points into overlays, which must not grow after this.
    const auto overlayOf = [&overlays](const TextControls::TextControl &c) -> const LayoutPopup * {
        for (const LayoutPopup &o : overlays)
            for (const QWidget *w = c.widget; w; w = w->parentWidget())
                if (w == o.box)
                    return &o;
        return nullptr;
    };
    // A text is hidden whole under a picture or a face (an exercise's cover) or under a
    // control laid over it on purpose, so neither is what does not fit in it.
    std::set<const TextControls::TextControl *> hidden;
    std::vector<const TextControls::Overlap *> faults;
    for (const TextControls::Overlap &o : overlaps) {
        // Applies only when the lower text is outside every overlay; two controls both inside
        // overlays go by the ordinary rules below. A text under an overlay is not marked hidden,
        // so its own misfits are still reported.
        if (const LayoutPopup *overlay = overlayOf(*o.over); overlay && !overlayOf(*o.under)) {
            const QRectF seen = o.under->ink & QRectF(o.under->visible);
            // With a line from 100 to 119, ink from 118 to 130 is a fault and ink from 121 to 130
            // is not.
            if (seen.bottom() > overlay->top && seen.top() < overlay->bottom + 1)
                faults.push_back(&o);
            continue;
        }
        const bool cover = o.over->cover && !o.over->line;
        const bool onPurpose = allowed(mode, o);
        // Only a text covered whole becomes hidden. A partial cover is a fault unless the table
        // allows it, and an allowed partial overlap is neither, so that text is still checked for
        // fit.
        if ((cover || onPurpose) && o.whole)
            hidden.insert(o.under);
        else if (!onPurpose)
            faults.push_back(&o);
    }
    QStringList lines;
    const auto named = [](const TextControls::TextControl &c) {
        return c.tool ? u"%1 in %2"_s.arg(c.identity, windowName(*c.widget)) : c.identity;
    };
    for (const TextControls::TextControl &c : controls)
        if (!hidden.count(&c))
            for (const QString &misfit : c.misfits)
                lines << u"%1 | %2 | %3 | %4"_s.arg(named(c), quoted(c.text), misfit, TextControls::rectText(c.box));
    // A tool window keeps the pixel sizes of its design at every resolution: none of its
    // texts is drawn smaller than the design's smallest, 9 points at 96 dots per inch.
    for (const TextControls::TextControl &c : controls)
        if (!c.cover && !c.text.trimmed().isEmpty() && c.widget->window() != &m()) {
            // QFontInfo gives the size of the font really used, which can differ from the one
            // requested.
            const int pixels = QFontInfo(c.widget->font()).pixelSize();
            if (pixels < SmallestDesignPixels)
                lines << u"%1 | %2 | drawn %3 pixels high, below the design's smallest %4 | %5"_s.arg(
                    named(c), quoted(c.text), QString::number(pixels), QString::number(SmallestDesignPixels),
                    TextControls::rectText(c.box));
        }
    const auto how = [](const TextControls::TextControl &c) {
        // The order decides the word: a line comes before a cover, and a cover is named by its
        // text without the first and last characters.
        return c.line ? u"line"_s : c.cover ? c.text.mid(1, c.text.size() - 2) : c.opaque ? u"face"_s : u"text"_s;
    };
    // A tool window over a text is one finding, whatever of it lies there.
    std::set<std::pair<const QWidget *, const TextControls::TextControl *>> toolOver;
    for (const TextControls::Overlap *o : faults) {
        // Checked here and not while the faults are gathered, because a later overlap may be the
        // one that hides the text.
        if (hidden.count(o->under))
            continue;
        if (o->over->tool && !toolOver.insert({o->over->widget->window(), o->under}).second)
            continue;
        const QString part = o->under->cover ? how(*o->under) : o->under->button && !o->whole ? u"edge"_s : u"text"_s;
        // One arg call with all the values fills the places together, so a "%1" inside a control's
        // text is not taken for a place.
        lines << u"%1 | %2 | its %3 %4 over the %5 of %6 %7 %8 at %9"_s.arg(
            named(*o->over), quoted(o->over->text), how(*o->over), TextControls::rectText(o->over->box), part,
            named(*o->under), quoted(o->under->text), TextControls::rectText(o->under->box), TextControls::rectText(o->where));
    }
    return lines;
}

QStringList LayoutTest::check(const QString &mode, const QString &step, const QWidget &window, const Popup &popup)
{
    // The deferred steps of the entry (10 ms one-shot timers, the focus timer) have run.
    QTest::qWait(600);
    const QString where = step.isEmpty() ? mode : u"%1, %2"_s.arg(mode, step);
    shot(where, window);
    const QStringList lines = findings(mode, window, popup);
    // ADD_FAILURE is not fatal, so every finding of the step is reported and the walk goes on to
    // the next.
    for (const QString &line : lines)
        ADD_FAILURE() << u"%1 | %2 | %3"_s.arg(where, dpi(), line).toStdString();
    return lines;
}

void LayoutTest::shot(const QString &name, const QWidget &window)
{
    const QString folder = qEnvironmentVariable("QUORLEN_LAYOUT_SHOTS");
    if (folder.isEmpty())
        return;
    QPixmap screen = const_cast<QWidget &>(window).grab();
    QPainter painter(&screen);
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    std::vector<QWidget *> over;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != &window && top->isVisible() && !qobject_cast<QMenu *>(top) && top != window.parentWidget())
            over.push_back(top);
    // Sorts from the lowest window to the highest, so that each is painted over those it covers.
    std::sort(over.begin(), over.end(), [](const QWidget *a, const QWidget *b) { return TextControls::windowOver(*b, *a); });
    for (QWidget *top : over)
        painter.drawPixmap(top->mapToGlobal(QPoint(0, 0)) - origin, top->grab());
    painter.end();
    QString file = name;
    // A slash in the mode or step would be read as a folder in the path.
    file.replace(u'/', u'_');
    screen.save(u"%1/%2-%3.png"_s.arg(folder, dpi(), file));
}
