// WindowLayout: the window-level tips and strips anchored to the window's edges, the first
// row of the full text, the final alignment of the panels' bottom rows and the ordering
// panel's results strip.
#include "window/window_layout.h"

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/study_panels.h"
#include "video/backup_display.h"
#include "video/video.h"

#include <QLabel>

#include <algorithm>

void WindowLayout::floatingAndBottomRows()
{
    StudyPanels &p = panels();
    const int W = main.width();
    const int H = main.height();
    const QWidget &sen = *p.SenModePicture;

    if (p.fills(StudyMode::FullText) || p.fills(StudyMode::TextRecall))
        alignFirstTextRow();
    if (!p.fillsWindow()) {
        bottomRows();
        return;
    }

    // The backup engine's floating video box at the window's right.
    BackupDisplay::place(main);

    // The tips at the window's foot and the first-sentence tips at the panels' Left.
    if (QWidget *tip = main.Picture7.at(15))
        tip->move(tip->x(), H - px(550));
    if (QWidget *tip = main.Picture7.at(18))
        tip->move(tip->x(), H - px(565));
    for (int n : {17, 29})
        if (QWidget *tip = main.Picture7.at(n))
            tip->move(sen.x(), tip->y());
    // The catalogue link in the bottom right corner.
    if (QLabel *link = main.Label1.at(230)) {
        link->move(W - link->width() - px(250), link->y());
        link->move(link->x(), H - link->height() - px(90));
    }
    // The divider line between the left pane and the panels reaches the bottom border.
    if (QLabel *divider = main.Label1.at(112)) {
        divider->resize(divider->width(), std::max(0, H - divider->y() - px(405)));
        divider->raise();
    }

    // In video mode the subtitle strip shows.
    if (main.mode() == StudyMode::VideoPlay) {
        LastLayoutMode = 5;
        if (QWidget *subtitles = main.video().Form15)
            subtitles->show();
    }

    bottomRows();

    // The exam bar centred on the window.
    if (QWidget *exam = main.Picture7.at(89))
        exam->move(W / 2 - exam->width() / 2, exam->y());
}

void WindowLayout::placeBrowseTopLine()
{
    // The word browse's top line after its buttons: the study count, "当前单词：" with the
    // word's origin ("用户指定" or the pick it names) and its help icon, the ordinal at the
    // right like the other panels' counters.
    StudyPanels &p = panels();
    if (p.fillsLabel1(11) && p.fillsLabel1(150)) {
        const QLabel &caption = main.Label1(11);
        QLabel &origin = main.Label1(150);
        origin.move(caption.x() + caption.width(), origin.y());
        QLabel &help = main.lesson().opener().IconImage(2);
        help.move(origin.x() + origin.width() + px(45), help.y());
    }
}

void WindowLayout::bottomRows()
{
    StudyPanels &p = panels();
    // Whatever tops the earlier steps gave them, the word browse's current-word labels end
    // on the sentence panel's top line, beside its study count (the lists' foot rows,
    // Label1(8), 266 and 267, stand on their own panels' feet).
    const int rows[] = {11, 150};
    if (std::any_of(std::begin(rows), std::end(rows), [&p](int n) { return p.fillsLabel1(n); }))
        if (const QLabel *hint = main.Label1.at(38))
            for (int n : rows)
                if (p.fillsLabel1(n))
                    if (QLabel *label = main.Label1.at(n))
                        label->move(label->x(), hint->y());
    placeBrowseTopLine();
    if (p.fillsLabel1(147))
        if (QLabel *ordinal = main.Label1.at(147); ordinal && ordinal->parentWidget() == p.VoiceModePicture)
            placeCounter(*ordinal);

    // The ordering panel's results strip under its tip while that shows, else under the
    // Chinese pair.
    if (p.fills(StudyMode::Ordering))
        if (QWidget *results = main.Picture7.at(55)) {
            const QWidget *tip = main.Picture7.at(1);
            const QLabel &chinese = main.Label1(120);
            results->move(results->x(), tip && tip->isVisible() ? tip->y() + tip->height() + px(60)
                                                                : chinese.y() + chinese.height() + px(135));
        }
}
