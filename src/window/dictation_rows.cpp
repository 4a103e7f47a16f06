// DictationRows and PanelMouse::SetModeCommand: the dictation panels' command rows.
#include "window/dictation_rows.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"

#include <QLabel>

namespace DictationRows {

Places compute(const Input &in)
{
    Places out;
    const double r = in.r;
    for (int i : {0, 1, 2, 9})
        out.writeWidth[i] = 1200 * r;
    for (int i = 3; i <= 8; ++i)
        out.writeWidth[i] = 1170 * r;

    // Seven places, the first at 15 twips whatever the resolution.
    const double place[8] = {0, 15, 1230 * r, 2445 * r, 3630 * r, 4815 * r, 6000 * r, 7185 * r};
    out.writeLeft[1] = out.writeLeft[9] = place[1];
    out.writeLeft[0] = out.writeLeft[2] = place[2];
    out.writeLeft[3] = place[3];
    out.writeLeft[6] = place[4];
    out.writeLeft[4] = out.writeLeft[5] = place[5];
    out.writeLeft[7] = place[6];
    out.writeLeft[8] = place[7];
    if (in.test) {
        // The hint covers the previous-word button and the restart the go-on and fill-in
        // buttons: the test row ends after five places.
        out.writeLeft[8] = out.writeLeft[4];
        out.writeLeft[7] = out.writeLeft[6];
        out.write4Visible = true;
    } else {
        // Place 5 shows the fill-in button while it can be used, then the go-on button.
        out.write4Visible = !in.write5Enabled;
    }

    const double p7 = in.back3Left + in.back3Width + 15 * r;
    const double p4 = p7 + in.back7Width + 15 * r;
    const double p5 = p4 + in.back4Width + 15 * r;
    out.back7Left = p7;
    if (in.test) {
        // The next-step button covers the hint button; the row closes up by one place.
        out.back4Left = p7;
        out.back5Left = p4;
    } else {
        out.back4Left = p4;
        out.back5Left = p5;
    }
    return out;
}

} // namespace DictationRows

namespace {

ImageButton &button(StudyPanels &panels, const char *row, int index)
{
    return panels.button(QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(index));
}

// Raises the buttons bottom first, so the first of the order ends on top.
template <std::size_t N>
void stack(StudyPanels &panels, const char *row, const std::array<int, N> &order)
{
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        button(panels, row, *it).raise();
}

} // namespace

void PanelMouse::SetModeCommand()
{
    // Each dictation panel's row by the settings; a panel made later places its row when
    // it is made.
    main.lesson().panels().forEachBuilt({StudyMode::WordOrderDictation, StudyMode::FreeSentenceSpelling},
                                        [this](StudyMode mode) { placeCommandRow(mode); });
}

void PanelMouse::placeCommandRow(StudyMode mode)
{
    StudyPanels &panels = main.lesson().panels();
    const auto twips = [this](int pixels) { return main.twips(pixels); };
    const bool write = mode == StudyMode::WordOrderDictation;

    DictationRows::Input in;
    in.test = main.exercises().WriteTestMode == 1;
    in.r = main.DpiRatio;
    if (write) {
        in.write5Enabled = button(panels, "WriteCommand", 5).isOwnEnabled();
    } else {
        in.back3Left = twips(button(panels, "BackModeCommand", 3).x());
        in.back3Width = twips(button(panels, "BackModeCommand", 3).width());
        in.back7Width = twips(button(panels, "BackModeCommand", 7).width());
        in.back4Width = twips(button(panels, "BackModeCommand", 4).width());
    }
    const DictationRows::Places places = DictationRows::compute(in);

    if (write) {
        for (int i = 0; i <= 9; ++i) {
            ImageButton &b = button(panels, "WriteCommand", i);
            b.resize(main.tw(places.writeWidth[i]), b.height());
            b.move(main.tw(places.writeLeft[i]), b.y());
        }
        // A disabled previous-word button is enabled and disabled again: it ends disabled.
        if (ImageButton &write6 = button(panels, "WriteCommand", 6); !write6.isOwnEnabled()) {
            write6.setEnabled(true);
            write6.setEnabled(false);
        }
        if (places.write4Visible) {
            button(panels, "WriteCommand", 4).setVisible(*places.write4Visible);
            main.exercises().WriteCommand4Shown = *places.write4Visible;
        }
        stack(panels, "WriteCommand", DictationRows::WriteStacking);
        return;
    }
    // The spelling row's places follow its replay button.
    for (const auto &[index, left] : {std::pair{7, places.back7Left}, {4, places.back4Left}, {5, places.back5Left}}) {
        ImageButton &b = button(panels, "BackModeCommand", index);
        b.move(main.tw(left), b.y());
    }
    stack(panels, "BackModeCommand", DictationRows::BackStacking);
}

void PanelMouse::wireDictationRows()
{
    StudyPanels &panels = main.lesson().panels();
    for (StudyMode mode : {StudyMode::WordOrderDictation, StudyMode::FreeSentenceSpelling})
        panels.onBuild(mode, [this, mode] { placeCommandRow(mode); });
    panels.onBuild(StudyMode::FreeSentenceSpelling, [this, &panels] {
        ImageButton &replay = button(panels, "BackModeCommand", 3);
        QObject::connect(&replay, &ImageButton::clicked, &replay, [this] { main.playback().SenPlaySound(); });
    });

    // The hint buttons: at a finished sentence they go on to the next one, else the next
    // hint of the current word, charged to the sentence's score.
    // The word-order buttons act in their panel (WordOrderDictation); the free spelling's
    // hint, restart and fill buttons on their release (FreeSpelling).

    // The dictation's "设置" opens its settings menu, as its settings icon does.
    panels.onBuild(StudyMode::WordOrderDictation, [this, &panels] {
        QLabel *settings = panels.label(StudyMode::WordOrderDictation, QStringLiteral("WriteSetLabel"));
        settings->setCursor(Qt::PointingHandCursor);
        auto *relay = new MouseRelay(settings);
        relay->watch(settings, 0, false);
        QObject::connect(relay, &MouseRelay::Click, settings, [this](int) { main.form2().commandBar().Image10_Click(3); });
    });
}
