// WindowLayout: the window's strips, the book tree, the two list panels and the frames of
// the sentence-type panels, anchored to the window's right and bottom edges.
#include "window/window_layout.h"

#include "app/form1.h"
#include "exercises/choice_listen.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/panel_design.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "video/video.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include <QLabel>

#include <algorithm>

namespace {

// A panel keeps its Left and Top and reaches `right` short of the window's right edge
// and `bottom` short of its bottom edge.
void anchor(QWidget &panel, int windowWidth, int windowHeight, int right, int bottom)
{
    panel.resize(std::max(0, windowWidth - right - panel.x()), std::max(0, windowHeight - bottom - panel.y()));
}

} // namespace

void WindowLayout::frameAndLists()
{
    StudyPanels &p = panels();
    const int W = main.width();
    const int H = main.height();
    QWidget &text = *p.TextModePicture;
    QWidget &view = *p.TextPicture;
    QWidget &sen = *p.SenModePicture;

    // The panels' frames and the window's strips: laid out whenever the window is.
    if (p.fillsWindow()) {
        // The video area of the left pane and the panels' Left edges for the size step.
        main.video().VideoSizeZoom();

        // The book tree ends where the panels end.
        if (main.TreeView1)
            main.TreeView1->resize(main.TreeView1->width(), std::max(0, H - px(400) - main.TreeView1->y()));

        // The text panel and its list; the full-text list takes the same size.
        anchor(text, W, H, px(90), px(400));
        view.resize(std::max(0, text.width() - px(150)), std::max(0, text.height() - px(560) - view.y()));
        // The full-text list ends as high above its panel's foot, from its own top.
        p.AllWordTextPicture->resize(view.width(), std::max(0, text.height() - px(560) - p.AllWordTextPicture->y()));
        p.MainPicture->resize(std::max(0, view.width() - px(300)), p.MainPicture->height());
        p.MainPicture->move(p.MainPicture->x(), 0);
        p.AllWordMainPicture->resize(p.MainPicture->width(), p.AllWordMainPicture->height());
        // Both thumbs back at the top of their tracks, under the up button.
        p.MoveImage->move(p.MoveImage->x(), px(255));
        p.AllWordMoveImage->move(p.AllWordMoveImage->x(), px(255));

        // The full text's Chinese lines and the text panel's rows wrap inside the new width.
        LessonOpener &opener = main.lesson().opener();
        const int rowLeft = opener.rows().EnglishTextLabel(0).x();
        opener.SentenceRowWrapWidth = p.MainPicture->width() - rowLeft - px(60);
        FullText &full = main.fulltext();
        full.ChineseLineWidth = std::max(0, p.MainPicture->width() - rowLeft - px(60)); // ChineseWrapWidth
        p.AllWordModePicture->resize(text.size());
        // The full text's previous- and next-lesson buttons at the foot of the panel, the
        // next one 350 twips short of its right edge.
        CommandBar &bar = main.form2().commandBar();
        if (ImageButton *next = bar.button(25)) {
            next->move(text.width() - next->width() - px(350), text.height() - px(465));
            if (ImageButton *previous = bar.button(24))
                previous->move(next->x() - previous->width() - px(45), next->y());
        }
    }
    // The word list as wide as the full text now, then below it; the content heights and
    // the scroll bars.
    if (p.fills(StudyMode::FullText) || p.fills(StudyMode::TextRecall)) {
        main.words().wordList().fitWidth();
        main.fulltext().layoutLesson();
        // A view catching up with a layout it missed goes back to the sorted order in
        // force; for the window the layout's caller applies the order (the re-layout, the
        // lesson opening).
        if (!p.fillsWindow())
            main.fulltext().keepOrderAfterLayout();
    }

    if (p.fillsWindow()) {
        // The sentence panel is the model of the other sentence-type panels.
        anchor(sen, W, H, px(90), px(400));
        for (QWidget *panel : {p.ClickWordModePicture, p.OrderModePicture, p.VoiceModePicture})
            panel->resize(sen.size());
        // The mode tabs above the panels and the command strip under them span the panels.
        p.ModeTabStrip->resize(sen.width(), p.ModeTabStrip->height());
        p.CommandStrip->setGeometry(sen.x(), sen.y() + sen.height(), sen.width(), p.CommandStrip->height());
    }
    if (p.fills(StudyMode::ListeningRecall)) {
        QWidget *choices = p.control(QStringLiteral("SoundChineseModePicture"));
        choices->setGeometry(ListenChoice::boxPlace(main, choices->y()));
    }

    // The position counters stand at the right end of their panels' top line.
    placePositionCounters();
}

void WindowLayout::placeCounter(QLabel &counter) const
{
    // Every sentence-type panel takes the sentence panel's size: its width holds while a
    // panel waits for its own.
    if (const QWidget *panel = counter.parentWidget(); panel && panel != &main)
        counter.move(panels().SenModePicture->width() - counter.width() - px(PanelDesign::CounterRightGap), counter.y());
}

void WindowLayout::placePositionCounters()
{
    // Each by its own caption: a copy of the sentence panel's place would carry that
    // panel's caption width, which differs while that panel is behind.
    StudyPanels &p = panels();
    for (int n : {9, 83, 10, 43, 71, 20})
        if (p.fillsLabel1(n))
            placeCounter(main.Label1(n));
}

void WindowLayout::placeWordOrdinals()
{
    StudyPanels &p = panels();
    for (int n : {49, 147})
        if (p.fillsLabel1(n))
            placeCounter(main.Label1(n));
}
