// WindowLayout: the frames round the study panels' contents (ModeShape(n)), sized from the
// sentence panel's and the lists' sizes.
#include "window/window_layout.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/study_panels.h"
#include "window/window_frame_design.h"

#include <QFrame>

#include <algorithm>

// Builds the frame for an index on first use and returns the same one afterwards, so `panel`
// counts only when a frame is made. The QPointer turns null if the parent panel deletes its child,
// and the next call then builds a new frame.
QFrame &WindowLayout::ModeShape(int index, QWidget &panel)
{
    QPointer<QFrame> &frame = m_modeShapes[index];
    if (!frame) {
        frame = new QFrame(&panel);
        frame->setObjectName(QStringLiteral("ModeShape(%1)").arg(index));
        const QColor colour(int((FrameDesign::PanelFrame >> 16) & 0xFF), int((FrameDesign::PanelFrame >> 8) & 0xFF),
                            int(FrameDesign::PanelFrame & 0xFF));
        // The parentheses in the object name are escaped so that the selector matches this one
        // frame.
        frame->setStyleSheet(QStringLiteral("QFrame#ModeShape\\(%1\\) { border: 1px solid %2; background: transparent; }")
                                 .arg(index)
                                 .arg(colour.name()));
        // A drawn line only: the panel's controls stay on top and get the mouse.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->show();
    }
    // Repeated on each call, so the frame also goes beneath siblings added since the last layout.
    frame->lower();
    return *frame;
}

// In the panel's own coordinates; the fill-in's cover and the write strip are placed from this
// same rectangle.
QRect WindowLayout::panelFrame(const QWidget &panel) const
{
    return QRect(px(45), 0, std::max(0, panel.width() - px(90)), std::max(0, panel.height() - px(PanelDesign::FrameFoot)));
}

// Needs the sentence panel and both lists at their new sizes, since every frame is derived from
// them.
void WindowLayout::panelFrames()
{
    StudyPanels &p = panels();
    const QWidget &sen = *p.SenModePicture;
    // The sentence panel's frame is the model.
    const QRect model = panelFrame(sen);
    const std::pair<int, StudyMode> frames[] = {
        {3, StudyMode::SentenceStudy},      {8, StudyMode::ListeningRecall},   {10, StudyMode::Ordering},
        {4, StudyMode::WordBrowse},         {7, StudyMode::WriteWhatYouHear},  {5, StudyMode::WordOrderDictation},
        {0, StudyMode::SentenceFillIn},     {13, StudyMode::FreeSentenceSpelling},
    };
    for (const auto &[index, mode] : frames)
        if (p.fills(mode))
            ModeShape(index, *p.modePanel(mode)).setGeometry(model);
    // The two lists: 15 twips round their viewports.
    const std::pair<int, QWidget *> lists[] = {{9, p.TextPicture}, {6, p.AllWordTextPicture}};
    for (const auto &[index, view] : lists) {
        // The frame belongs to the view's parent, because a child of the view would be clipped at
        // its edges.
        if (!view || !view->parentWidget() || !p.fills(index == 9 ? StudyMode::TextRecall : StudyMode::FullText))
            continue;
        ModeShape(index, *view->parentWidget()).setGeometry(listFrame(*view));
    }
}

// A view at x 150 and 3000 wide, in twips, gets a frame at 135, 3030 wide.
QRect WindowLayout::listFrame(const QWidget &view) const
{
    return QRect(view.x() - px(15), view.y() - px(15), view.width() + px(30), view.height() + px(30));
}
