// ModeSwitch: the study-mode switch, the tab click and the held-key flags.
#include "modes/mode_switch.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "exercises/exercises.h"
#include "exercises/word_order_dictation.h"
#include "exercises/write_hear.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_media.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A colour as the settings store it: red + green × 256 + blue × 65536.
double storedColor(const QColor &color)
{
    return color.red() + color.green() * 256.0 + color.blue() * 65536.0;
}

} // namespace

// --- Form2's entry points -------------------------------------------------------------

ModeSwitch &Form2::modeSwitch()
{
    if (!m_modeSwitch)
        m_modeSwitch = std::make_unique<ModeSwitch>(main);
    return *m_modeSwitch;
}

void Form2::ModeSelectProc()
{
    modeSwitch().ModeSelect();
}

// --- ModeSwitch -----------------------------------------------------------------------

ModeSwitch::ModeSwitch(Form1 &main)
    : main(main)
{
    m_tabs = std::make_unique<ModeTabs>(main, *main.lesson().panels().ModeTabStrip,
                                        [this](int index) { TabImage_Click(index); });
    m_tabs->syncMarker();
}

ModeSwitch::~ModeSwitch() = default;

int ModeSwitch::px(double twips) const
{
    return main.lesson().panels().px(twips);
}

bool ModeSwitch::videoLesson() const
{
    return LessonMedia::isVideoLesson(main.CurrentBook, main.LessonIndex, main.video().MovieName);
}

bool ModeSwitch::scoreStripShown(StudyMode mode) const
{
    return (mode == StudyMode::FreeSentenceSpelling && main.form2().BackTestSet(1).isChecked())
           || (mode == StudyMode::WordOrderDictation && main.exercises().WriteTestMode == 1);
}

void ModeSwitch::KeyReturn()
{
    main.SenSetWord = false;
    main.AllSetWord = false;
    CtrlDown = false;
    ShiftDown = false;
    main.playback().deferred().AllMiniWord = false;
}

void ModeSwitch::showPanelOf(StudyMode mode)
{
    // The study-panel set: every mode's panel but the mini window's.
    StudyPanels &panels = main.lesson().panels();
    for (StudyMode m : StudyModes)
        if (m != StudyMode::MiniWindow)
            if (QWidget *panel = panels.modePanel(m))
                panel->setVisible(m == mode);
}

void ModeSwitch::bottomRowOf(StudyMode mode)
{
    // The full text offers the lesson buttons, the text-recall list its reset button; the
    // full text's show-Chinese check box stands in neither.
    const bool fullText = mode == StudyMode::FullText;
    for (QWidget *check : {static_cast<QWidget *>(main.fulltext().AllChineseCheckImage),
                           static_cast<QWidget *>(main.fulltext().AllChineseCheckLabel)})
        if (check)
            check->hide();
    CommandBar &bar = main.form2().commandBar();
    for (int index : {24, 25})
        if (ImageButton *lessonButton = bar.button(index))
            lessonButton->setVisible(fullText);
    if (QWidget *reset = main.lesson().panels().control(u"ResetCommand"_s))
        reset->setVisible(!fullText);
}

void ModeSwitch::ModeSelect()
{
    StudyPanels &panels = main.lesson().panels();
    Exercises &ex = main.exercises();
    Words &words = main.words();
    Playback &play = main.playback();
    Video &video = main.video();
    const bool hasVideo = videoLesson();

    // Tab 5's caption.
    main.Label1(44).setText(hasVideo ? u"视频播放"_s : u"音频播放"_s);

    // A dictation mode becomes the chosen variant's; only its tab shows.
    ex.SetWriteModeIndex();
    m_tabs->showDictationTab(main.mode()); // a mode of another tab changes nothing

    // Video play needs a lesson with video.
    if (main.mode() == StudyMode::VideoPlay && !hasVideo) {
        main.setMode(StudyMode::FullText);
        m_tabs->moveMarker(StudyMode::FullText);
    }
    const StudyMode mode = main.mode();

    if (mode != StudyMode::FreeSentenceSpelling)
        main.Picture7(24).hide();

    // New-word markers under the sentence panel's words.
    if (words.ShowKeyMode.trimmed() == u"1"_s) {
        const QWidget *sen = panels.SenModePicture;
        const bool markedModes = mode == StudyMode::SentenceStudy || mode == StudyMode::WordOrderDictation
                                 || mode == StudyMode::ListeningRecall || mode == StudyMode::SentenceFillIn
                                 || mode == StudyMode::Ordering || mode == StudyMode::FreeSentenceSpelling;
        for (int i = 1; i <= panels.SenWordLabel.UBound(); ++i) {
            QLabel *word = panels.SenWordLabel.at(i);
            if (!word)
                continue;
            QLabel &marker = panels.KeyWordPicture(i);
            marker.move(word->x() + word->width() / 2 + sen->x() - px(45),
                        word->y() + word->height() + sen->y() + (mode != StudyMode::FreeSentenceSpelling ? px(15) : 0));
            QPalette palette = marker.palette();
            palette.setColor(QPalette::Window, panels.AllWordTextPicture->palette().color(QPalette::Window));
            marker.setPalette(palette);
            marker.raise();
            const bool marked = storedColor(word->palette().color(QPalette::WindowText)) == words.WordColor;
            marker.setVisible(markedModes && marked);
        }
    }

    // The mode's panel alone, with its preparation.
    switch (mode) {
    case StudyMode::SentenceStudy:
        showPanelOf(StudyMode::SentenceStudy);
        play.resetAB();
        main.Picture7(39).hide();
        break;
    case StudyMode::WordOrderDictation:
        if (main.Picture7(5).isHidden() && !NavKeyHeld)
            ex.Timer20.setEnabled(true);
        showPanelOf(StudyMode::WordOrderDictation);
        break;
    case StudyMode::WordBrowse:
        words.GetWord();
        showPanelOf(StudyMode::WordBrowse);
        break;
    case StudyMode::WriteWhatYouHear:
        ex.WriteMatchCount = 0;
        ex.WriteTypedFlag = false;
        ex.writeHear().resetCheck();
        showPanelOf(StudyMode::WriteWhatYouHear);
        break;
    case StudyMode::SentenceFillIn: {
        words.GetWord();
        QLabel &box = main.Label1(157);
        main.Label1(158).move(box.x() + box.width() + px(30), main.Label1(158).y());
        const int slot = main.words().CurrentWriteIndex;
        if (slot >= 1 && slot <= main.lesson().show().SenWordCount)
            panels.CurrentWordSenLine(slot).setGeometry(main.lesson().show().underlinePlace(slot));
        showPanelOf(StudyMode::SentenceFillIn);
        break;
    }
    case StudyMode::FullText:
    case StudyMode::TextRecall:
        showPanelOf(mode);
        bottomRowOf(mode);
        break;
    case StudyMode::VideoPlay:
    case StudyMode::ListeningRecall:
    case StudyMode::Ordering:
    case StudyMode::FreeSentenceSpelling:
    case StudyMode::PointReading:
        showPanelOf(mode);
        break;
    default: // the mini window and no mode leave the panels alone
        break;
    }

    // The word card and the hint box belonged to the previous mode.
    words.WordCardShown = false;
    ex.WordCueVisible = false;

    // The repeat timers of every mode stop; the previous mode's notices go.
    play.loop().CloseTimer();
    ex.wnp = 0;
    ex.wnt = 0;
    // The Chinese tip box (16) belongs to the view it was opened over.
    for (int notice : {19, 29, 28, 16})
        if (QWidget *shown = panels.picture7IfMade(notice))
            shown->hide();
    // The hint box back to its standard width, all its toggles reset.
    ex.WordCueWidth = px(1935);
    ex.SetOrderWidth();
    ex.SetCueStart();
    main.Picture7(17).hide();
    // In lesson order the full text's first row takes its place beside the first word.
    main.chrome().layout().alignFirstTextRow();

    // The dictation score panel in the test mode of the two scored dictations.
    QWidget &score = main.Picture7(27);
    if (scoreStripShown(mode)) {
        score.show();
        if (panels.fillsPicture7(42))
            main.Picture7(42).setVisible(!main.S4.isEmpty());
        main.Picture7(35).setVisible(!main.S4.isEmpty());
    } else {
        score.hide();
    }

    if (!BookKinds::isNotebook(main.CurrentBook))
        video.SetVideoTreeView();
    else if (main.lesson().ViewMode == 1)
        video.SetNoteTreeView();

    for (int notice : {26, 43, 49})
        main.Picture7(notice).hide();
    ex.SetWriteSenLayout();

    m_tabs->setVideoTab(hasVideo, main.Label1(44).text());

    video.SetMovieSize();
    video.CloseVideo();

    if (mode == StudyMode::WordBrowse || mode == StudyMode::SentenceFillIn) {
        words.TokenHeadword = words.ShownHeadword;
        words.SetWordLevel();
    }
    if (mode == StudyMode::WordBrowse)
        main.chrome().layout().SetCnTop();

    KeyReturn();

    // The score panel sits under the sentence panel's Chinese line, in every mode.
    const QLabel *chinese = panels.SenChineseLabel();
    const int k = mode == StudyMode::WordOrderDictation ? (main.Picture7(5).isVisible() ? 590 : 210)
                                                        : (panels.picture7Shown(2) && main.Picture7(2).isVisible() ? 1025 : 645);
    score.move(score.x(), chinese->y() + chinese->height() + panels.SenModePicture->y() + px(k));

    // The dictation's tip comes back beside its typing box, and only while the box stands on
    // a word: a finished sentence gets neither the tip nor another study of its last word.
    ex.Form26Shown = false;
    if (mode == StudyMode::WordOrderDictation && ex.wordOrder().boxOnWord())
        main.Timer25(48).setEnabled(true);
    if (mode == StudyMode::FreeSentenceSpelling && main.Picture7(24).isVisible()) {
        ex.SetBackXY();
        ex.SetBackLevel();
    }
    main.fulltext().SetNumForm();

    // Callers that move the marker themselves do so after this returns.
    QTimer::singleShot(0, panels.ModeTabStrip, [this] { m_tabs->syncMarker(); });
}

void ModeSwitch::TabImage_Click(int Index)
{
    StudyPanels &panels = main.lesson().panels();
    Playback &play = main.playback();
    Form2 &menus = main.form2();

    const StudyMode mode = studyMode(Index);
    main.setMode(mode);
    TabModeIndex = mode;
    main.NoteReadSen = mode != StudyMode::SentenceFillIn;
    m_tabs->moveMarker(mode);

    ModeSelect();
    menus.SetFoc();

    // Nothing plays after a tab click.
    play.CurrentReadCount = 0;
    RepeatLoop &loop = play.loop();
    for (VbTimer *timer : {&loop.Timer3, &loop.Timer4, &loop.Timer5, &loop.Timer6, &loop.Timer7, &loop.Timer9,
                           &loop.Timer10, &loop.Timer12})
        timer->setEnabled(false);
    play.ReadTimer.setEnabled(false);
    main.video().VideoTimer.setEnabled(false);
    main.video().showPlaying(false);
    play.VoicePause();

    // The hints and the word look-up start on the dictation's current word slot.
    if (main.mode() == StudyMode::WordOrderDictation) {
        Words &words = main.words();
        main.exercises().SetCueStart();
        play.deferred().CueWordIndex = main.exercises().WriteWordIndex;
        words.setCurrentWord(play.deferred().CueWordIndex);
    }
    if (mode == StudyMode::SentenceFillIn) {
        play.deferred().ski = false;
        main.Picture7(59).hide();
        menus.IntoWordMode();
    }
    if (mode == StudyMode::WordBrowse) {
        main.Picture7(63).hide();
        play.deferred().ski = false;
        menus.IntoRecord();
    }

    panels.NoneNotePicture()->setVisible(main.fulltext().SenChineseCheck == 1 && panels.SenNoteText()->toPlainText().isEmpty());
    main.video().sck();

    main.exercises().SetWriteSenLayout();
    if (mode == StudyMode::WriteWhatYouHear)
        main.exercises().writeHear().sizeTypingBox();
    if (mode == StudyMode::ListeningRecall)
        main.Timer25(52).setEnabled(true);

    menus.SetFoc();
}
