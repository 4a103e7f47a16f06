// WinTimer: the layout pass that runs once the window is up.
#include "app/form1.h"
#include "app/startup_steps.h"
#include "data/book_kinds.h"
#include "data/settings_fields.h"
#include "exercises/exercises.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/panel_steps.h"
#include "lesson/lesson_text.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "window/panel_mouse.h"
#include "window/window_frame_design.h"
#include "window/window_layout.h"
#include "words/words.h"

#include <QLabel>

#include <algorithm>

void Form1::WinTimer_Timer()
{
    // The placements that need the window's final size: the maximised window, the video
    // window, the full text's first row, the centred panel and the new-word marks.
    StudyPanels &p = lesson().panels();
    WindowLayout &layout = chrome().layout();
    const auto px = [this](double twips) { return tw(twips * DpiRatio); };
    const StudyMode mode = this->mode();
    // A layout of the window: a panel not shown is laid out when it is next shown.
    const PanelSteps::Run layoutRun(p.steps(), PanelStep::Layout);

    if (p.fills(StudyMode::SentenceFillIn))
        exercises().SetCue();
    if (Startup::field(*this, SettingsField::WindowsMode) == QLatin1String("1"))
        video().VideoSizeZoom();
    // The timer is one-shot and only the start-up enables it: this runs once per start.
    WinTimer.setEnabled(false);
    video().PlaceVideoWindow();
    layout.alignFirstTextRow();
    video().SetNoteVideo();

    // The voice-adjustment panel centred, 400 twips right of the middle; whole halves.
    QWidget &adjust = Picture7(20);
    adjust.move(width() / 2 - adjust.width() / 2 + px(400), height() / 2 - adjust.height() / 2);

    if (mode == StudyMode::WordBrowse) {
        words().SpellBoxNewWord();
        form2().SetFoc();
        NoteReadSen = false;
        playback().VoicePause();
        playback().loop().Timer19.setEnabled(true);
    }
    if (mode == StudyMode::VideoPlay)
        video().SetMovieSize();
    if (BookKinds::isNotebook(CurrentBook)) {
        video().SetNoteVideo();
        video().SetNoteTreeView();
    }

    // The stored node brought into view once the tree has its size: the node before it
    // is selected first, then the node itself.
    if (NodeIndex > 1)
        TreeView1->selectNode(NodeIndex - 1);
    TreeView1->selectNode(NodeIndex);

    layout.SetCnTop();
    if (QWidget *dictionary = p.fills(StudyMode::WordBrowse)
                                  ? p.control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5"))
                                  : nullptr)
        dictionary->resize(dictionary->width(),
                           std::max(0, p.VoiceModePicture->height() - dictionary->y() - px(PanelDesign::ContentFoot)));
    fulltext().SetNumForm();
    chrome().mouse().placeBottomLine();
    if (p.fills(StudyMode::WordBrowse))
        layout.placeStudyBadge();

    // The new-word marks under their words, in the full text's background.
    SentenceShow &show = lesson().show();
    const QColor background = p.AllWordTextPicture->palette().color(QPalette::Window);
    for (int i = 1; p.fills(StudyMode::FullText) && i <= show.SenWordCount; ++i) {
        show.placeNewWordMark(i);
        QLabel &mark = p.KeyWordPicture(i);
        QPalette palette = mark.palette();
        palette.setColor(QPalette::Window, background);
        mark.setPalette(palette);
    }
    // The hint box stands in front; while it shows, the badge window stays hidden.
    if (exercises().WordCueVisible)
        form32().hide();
}
