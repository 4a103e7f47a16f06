// MiniMode: the layout of the mini window for the current sentence (SetMiniMode): one
// label per token flowing under a limit taken from the screen width, the Chinese line
// below, and the size of the strip and of the window.
#include "window/mini_mode.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "window/mini_window.h"
#include "platform/font_points.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QScreen>

#include <cmath>

namespace {

// A token is a word when its last character, lower-cased, is a letter a to z.
bool endsInLetter(const QString &caption)
{
    if (caption.isEmpty())
        return false;
    const char16_t c = caption.back().toLower().unicode();
    return c >= u'a' && c <= u'z';
}

// A stored font (96-dpi points, or the design font when none is stored) at the screen's
// resolution.
QFont storedFont(const StoredFont &stored, const QString &name, double size, double dpiRatio)
{
    QFont font(stored.name.isEmpty() ? name : stored.name);
    font.setPointSizeF(FontPoints::control(stored.size > 0 ? stored.size : size, dpiRatio));
    return font;
}

} // namespace

void MiniMode::applyFonts()
{
    // The template and the Chinese line carry the stored mini fonts. A label is given its
    // font only when it differs (a new font re-lays out the label and its parent).
    WindowChrome::WorkCounts &work = main.chrome().work;
    const auto take = [&work](QLabel &label, const QFont &font) {
        const QFont now = label.font();
        if (now.family() == font.family() && now.pointSizeF() == font.pointSizeF())
            return;
        label.setFont(font);
        ++work.miniFontSets;
    };
    const ViewFonts &fonts = main.fonts();
    take(window().MiniEnglishTextLabel(0), storedFont(fonts.MiniEnglishTextLabel0, QStringLiteral("Times New Roman"), 14.25, main.DpiRatio));
    if (QLabel *chinese = window().MiniChineseTextLabel())
        take(*chinese, storedFont(fonts.MiniChineseTextLabel, QStringLiteral("新宋体"), 10.5, main.DpiRatio));
}

void MiniMode::SetMiniMode()
{
    if (main.mode() != StudyMode::MiniWindow)
        return;
    MiniWindow &w = window();
    QWidget &strip = *w.MiniModePicture();
    QLabel &chinese = *w.MiniChineseTextLabel();
    StudyPanels &p = main.lesson().panels();
    ControlArray<QLabel> &E = w.MiniEnglishTextLabel;
    // A lesson without sentences has no tokens: the strip then holds the Chinese notice alone.
    const int n = std::max(0, main.BasicLabel.count() > 0 ? main.lesson().show().SenWordCount : 0);

    applyFonts();
    QLabel &first = E(0);
    first.adjustSize();
    first.move(px(137) - first.width(), first.y());

    const QScreen *screen = main.screen();
    const int screenWidth = screen ? screen->geometry().width() : 1280;
    LineLimit = screenWidth - px(150);

    // Elements past this sentence go; the others are loaded anew from the template.
    for (int i = E.UBound(); i > n; --i)
        E.unload(i);

    // The window takes its place and size once, at the end: each size change runs the
    // size-change handler.
    int left = main.x();
    for (int i = 1; i <= n; ++i) {
        QLabel &e = E(i);
        const QLabel &before = E(i - 1);
        // A label kept from the sentence before has the template's look already.
        if (e.font() != first.font())
            e.setFont(first.font());
        if (e.styleSheet() != first.styleSheet())
            e.setStyleSheet(first.styleSheet());
        const QLabel *token = p.SenWordLabel.at(i);
        e.setText(token ? token->text() : QString());
        e.setAccessibleName(e.text());
        e.adjustSize();
        e.show();
        e.move(before.x() + before.width(), before.y());
        const bool word = endsInLetter(e.text());
        e.setCursor(word ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (word && e.x() + e.width() > LineLimit) {
            e.move(E(1).x(), before.y() + before.height());
            left = px(60);
        }
    }

    const QLabel &last = E(n);
    const int lineLeft = n >= 1 ? E(1).x() : px(137);
    chinese.move(lineLeft - px(15), chinese.y());

    int width = last.x() + last.width() + px(180);
    if (px(2990) > width)
        width = px(2990);
    if (last.y() > first.y())
        width = LineLimit;
    strip.resize(width, strip.height());
    int windowWidth = strip.width();
    if (screenWidth - px(60) < left + windowWidth)
        left = screenWidth - windowWidth - px(60);
    w.Image15->resize(windowWidth, w.Image15->height());

    chinese.move(chinese.x(), last.y() + last.height() + (main.MiniYaHei ? 0 : px(50)));
    // The Chinese line at its one-line size; wrapped at the limit when it is wider.
    chinese.setWordWrap(false);
    chinese.adjustSize();
    if (chinese.width() > LineLimit) {
        QLabel &lineGauge = main.Label1(76);
        if (lineGauge.text().isEmpty())
            lineGauge.setText(QStringLiteral("点击"));
        lineGauge.adjustSize();
        const int wrapWidth = LineLimit - chinese.x();
        const int q = wrapWidth > 0 ? (chinese.width() + px(45)) / wrapWidth : 0;
        chinese.setWordWrap(true);
        chinese.resize(wrapWidth, (q + 1) * lineGauge.height());
    }
    if (chinese.x() + chinese.width() > strip.width()) {
        strip.resize(chinese.x() + chinese.width(), strip.height());
        windowWidth = strip.width();
    }

    const QAction *chineseItem = main.form2().MiniChinese;
    const bool hidden = chineseItem && chineseItem->text() == QStringLiteral("显示中文");
    const int height = hidden ? last.y() + last.height() + px(90) : chinese.y() + chinese.height() + px(90);
    chinese.setVisible(!hidden);
    strip.resize(strip.width(), height);
    main.setGeometry(left, main.y(), windowWidth, height);
    strip.resize(strip.width(), main.height());

    // The title buttons Command12(2) and Command12(3) at the strip's right end.
    CommandBar &commands = main.form2().commandBar();
    ImageButton *close = commands.button(2);
    ImageButton *minimize = commands.button(3);
    if (close) {
        close->move(strip.width() - close->width() - px(15), close->y());
        close->raise();
        if (minimize) {
            minimize->move(close->x() - minimize->width(), minimize->y());
            minimize->raise();
        }
    }
}
