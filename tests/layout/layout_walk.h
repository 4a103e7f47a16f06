// The layout test's window: the real main window started over a copy of the demo folder at
// the resolution of the screen the test is built for, the study modes entered as a learner
// enters them, and the walk over what the screen shows, its findings one line each in the
// words of what a person sees (mode, screen, control, its text, what covers it, where).
#pragma once

#include "app/form1.h"

#include "demo_form.h"
#include "text_controls.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>

// A card or hint box that a click on a word opens under it: it may stand over the panel
// below, but over no text of the line the word stands on (from `top` to `bottom` in the
// main window).
struct LayoutPopup
{
    const QWidget *box = nullptr;
    int top = 0;
    int bottom = -1;
};

class LayoutTest : public DemoFormTest
{
public:
    void SetUp() override;

    // The study mode named as its tab's caption ("听写练习 句子自由拼写" for a dictation
    // variant, chosen from the dictation tab's menu) entered as a learner enters it.
    void enter(const QString &mode);
    static const QStringList &modes(); // every mode `enter` knows, in the walk's order

    void clickTab(int n);
    // The visible dictation tab clicked, then `variant` chosen from its menu.
    void dictation(int variant);
    // A press and release of the left button at `at` (the centre when null) of `w`.
    static void click(QWidget *w, QPoint at = QPoint(-1, -1));
    // The notices a step opened, closed as a learner closes them.
    static void closeNotices();
    // The program ended by its exit button and started again over the same folder.
    void restart();

    using Popup = LayoutPopup;
    static Popup popupUnder(const QWidget &box, const QWidget &word);

    // The findings over `window` as it stands in `mode` after `step` (what the learner did
    // last, "" for the entry), once the deferred steps of it have run, each reported as a
    // failure and returned. The main window is walked with the tool windows and tips over
    // it; a tool window with the tips and windows it owns.
    QStringList check(const QString &mode, const QString &step, const QWidget &window, const Popup &popup = {});
    QStringList check(const QString &mode, const QString &step = {}) { return check(mode, step, m()); }

    // The findings without waiting or reporting.
    QStringList findings(const QString &mode, const QWidget &window, const Popup &popup = {});

    // The screen as drawn (the window and what stands over it), saved in the folder named by
    // QUORLEN_LAYOUT_SHOTS, as "<dpi>-<name>.png".
    static void shot(const QString &name, const QWidget &window);

    static QString dpi();
};
