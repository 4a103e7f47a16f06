// PanelMouse: the Label1 labels that act on the mouse: the edge strips that resize the
// window, the word-list tip's handle, the grade tips, the word card's word and the timing
// panel's start and end points.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>

void PanelMouse::Label1_MouseDown(int Index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    Form1 &m = main;
    if (Index == 142) {
        m.Timer25(26).setEnabled(false);
        WordCardHold() = false;
        Words &words = m.words();
        words.showCardFor(words.TokenHeadword, true);
    }
    if (Index == 227)
        dragStart(pos);
    if (Index == 124)
        TakeTimingPoint(false);
    if (Index == 123)
        TakeTimingPoint(true);
}

void PanelMouse::Label1_MouseMove(int Index, Qt::MouseButtons Button, Qt::KeyboardModifiers, QPoint pos)
{
    Form1 &m = main;
    if (Index == 273 || Index == 272)
        gradeTip(Index);
    if (Index == 127 || Index == 128)
        m.Timer25(7).setEnabled(false);
    if (Index == 56 && !m.Picture7(36).isHidden())
        m.Picture7(36).hide();
    if (Index == 227)
        dragStep(m.Picture7(49), Button, pos);
    if (Index == 237 || Index == 238)
        edgeResize(Index, Button, pos);
    if (Index == 129)
        m.Picture7(16).hide();
    if (Index == 270)
        for (int tip : {61, 67, 71})
            m.Picture7(tip).hide();
    if (Index == 134) {
        m.Picture7(49).hide();
        m.form2().modeSwitch().KeyReturn();
    }
}

void PanelMouse::Label1_MouseUp(int Index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    if (Index == 237 || Index == 238)
        edgeResizeEnd();
}

void PanelMouse::gradeTip(int tag)
{
    Form1 &m = main;
    const bool browse = tag == 272;
    const QWidget &box = m.Picture7(browse ? 64 : 65);
    if (!box.parentWidget())
        return;
    m.Picture7(browse ? 60 : 69).hide();
    // The fill-in's tag is a copy of the word-browse one: both name the grade from it.
    showTip(m.Picture7(browse ? 68 : 70), m.Label1(browse ? 276 : 277), *box.parentWidget(),
            m.Label1(272).text() + QStringLiteral("词汇"), {box.x(), box.y() + box.height() + m.tw(30 * m.DpiRatio)},
            m.tw(120 * m.DpiRatio));
    m.Picture7(browse ? 74 : 73).hide();
}

void PanelMouse::edgeResize(int Index, Qt::MouseButtons Button, QPoint pos)
{
    using Edge = WindowChrome::ResizeEdge;
    main.chrome().resizeHandleMove(main.Label1(Index), Index == 237 ? Edge::Right : Edge::Bottom, Button, pos);
}

void PanelMouse::edgeResizeEnd()
{
    main.chrome().resizeHandleUp();
}

QLineEdit &PanelMouse::Text1(int index)
{
    return *main.form2().commandBar().Text1(index == 1 ? 1 : 0);
}

void PanelMouse::TakeTimingPoint(bool end)
{
    Form1 &m = main;
    Playback &play = m.playback();
    play.VoiceGetPosition();
    const double seconds = play.toSeconds(play.GetCurrentPosition);
    Text1(end ? 1 : 0).setText(NumberText::str(seconds));

    // Fields 3 and 4 of the record of the sentence shown, written by the timing panel's
    // own store step.
    SentenceShow &shown = m.lesson().show();
    const int f = shown.AdjustIndex;
    if (f >= 1 && f <= m.BasicLabel.count()) {
        const QString record = m.BasicLabel.record(f);
        // A box not filled yet stands for the record's own time, which stays.
        if (Text1(0).text().isEmpty())
            Text1(0).setText(RecordFields::field(record, 3));
        if (Text1(1).text().isEmpty())
            Text1(1).setText(RecordFields::field(record, 4));
        if (!m.form2().commandBar().storeTimes(true))
            return;
        // The record's times are now the boxes': a second press compares with these.
        shown.AdjustStart = Text1(0).text();
        shown.AdjustEnd = Text1(1).text();
        if (f == m.f) {
            m.S1 = play.fromSecondsText(shown.AdjustStart);
            m.S2 = play.fromSecondsText(shown.AdjustEnd);
        }
        m.SaveData();
    }
    setFoc();
}
