// WindowLayout: the fill-in, free-spelling, ordering and write-answer panels, the button
// rows at the panels' feet, and the closing calls of the re-layout.
#include "window/window_layout.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "exercises/ordering.h"
#include "exercises/write_hear.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

void WindowLayout::wordPanels()
{
    StudyPanels &p = panels();
    SentenceShow &show = main.lesson().show();
    QWidget &sen = *p.SenModePicture;

    // The fill-in and free-spelling panels take the sentence panel's size; the typing
    // area of the free spelling reaches 120 twips short of the panel's right edge.
    if (p.fillsWindow()) {
        p.CurrentWordModePicture->resize(sen.size());
        p.BackModePicture->resize(sen.size());
    }
    if (p.fills(StudyMode::FreeSentenceSpelling)) {
        QWidget &typing = main.Picture7(3);
        typing.resize(std::max(0, sen.width() - px(90) - typing.x() - px(30)), typing.height());
    }

    // Write what you hear: the typing box as wide as the answer row, down to the hint row.
    if (p.fills(StudyMode::WriteWhatYouHear))
        main.exercises().writeHear().sizeTypingBox();

    // The Chinese overlays over their panels' Chinese lines; the free spelling's typing
    // area under its overlay.
    show.SetChineseLabel();
    if (p.fills(StudyMode::FreeSentenceSpelling)) {
        QWidget &typing = main.Picture7(3);
        typing.move(typing.x(), main.Label1(116).y() + main.Label1(116).height() + px(45));
    }

    // The word-order dictation's completion banner under the Chinese line.
    if (p.fillsPicture7(5)) {
        const QLabel &chinese = *p.SenChineseLabel();
        QWidget &banner = main.Picture7(5);
        banner.move(banner.x(), chinese.y() + chinese.height() + px(180));
    }

    // The video bar centred in its panel, each width halved to a whole pixel.
    if (p.fills(StudyMode::VideoPlay))
        p.Picture4()->move(p.VideoModePicture->width() / 2 - p.Picture4()->width() / 2, p.Picture4()->y());

    // The button rows hang on their panels' feet as far as they stood at design; a row
    // along a panel's top (word browse's) stays there.
    for (StudyMode mode : StudyModes) {
        QWidget *panel = p.modePanel(mode);
        if (mode == StudyMode::MiniWindow || !panel || !p.fills(mode))
            continue;
        for (const PanelDesign::Item &item : PanelDesign::items(mode)) {
            if (item.kind != PanelDesign::Kind::Button || item.twips.y() < PanelDesign::PanelArea.height() / 2)
                continue;
            if (QWidget *button = p.control(mode, QString::fromLatin1(item.name)))
                button->move(button->x(),
                             panel->height() - px(PanelDesign::PanelArea.height() - item.twips.y()));
        }
    }

    // The sentence panel's A-B button stands in the free slot of that row, its play
    // button above the row: both follow the row to the panel's foot.
    if (p.fills(StudyMode::SentenceStudy)) {
        const auto footTop = [&](const QRect &design) {
            return p.SenModePicture->height() - px(PanelDesign::PanelArea.height() - design.y());
        };
        if (ImageButton *ab = main.playback().ABReadCommand)
            ab->move(ab->x(), footTop(PanelDesign::buttonSlot(3)));
        if (ImageButton *play = main.playback().SenPlayCommand)
            play->move(play->x(), footTop(PanelDesign::senPlayPlace()));
    }

    // The picture book's panel follows the text panel.
    if (p.fills(StudyMode::PointReading))
        main.reference().cvl();

    // The fill-in's hint lines place the ordering's and the word-order dictation's notices
    // too (SetCue): those panels are laid out with them.
    if (p.fills(StudyMode::SentenceFillIn) || p.fills(StudyMode::Ordering) || p.fills(StudyMode::WordOrderDictation))
        fillInWord();
    placeHintRows();
    slotMarkers();
    panelFrames();
}

void WindowLayout::placeHintRows()
{
    // The help lines and key legends stand on their panels' hint row, inside the frame
    // just above its bottom line, each panel's "更多" 120 twips after its line (with the
    // interface font the dictation's 90 and write what you hear's 60 further); the
    // dictation's "设置" 820 twips short of its panel's right edge.
    StudyPanels &p = panels();
    const bool yaHei = main.WinOrder == 1;
    const struct
    {
        StudyMode mode;
        int line, more; // Label1 indexes; 0: no link
        int yaHeiShift; // twips the link stands further right with the interface font
    } rows[] = {
        {StudyMode::ListeningRecall, 41, 0, 0},     {StudyMode::WordOrderDictation, 42, 74, 90},
        {StudyMode::SentenceFillIn, 48, 85, 0},     {StudyMode::WriteWhatYouHear, 14, 155, 60},
        {StudyMode::Ordering, 65, 0, 0},            {StudyMode::FreeSentenceSpelling, 70, 0, 0},
    };
    for (const auto &row : rows) {
        QWidget *panel = p.modePanel(row.mode);
        if (!p.fills(row.mode))
            continue;
        QLabel *line = main.Label1.at(row.line);
        if (!line || line->parentWidget() != panel)
            continue;
        line->adjustSize();
        line->move(line->x(), p.hintRowTop(*panel, *line));
        if (QLabel *more = row.more ? main.Label1.at(row.more) : nullptr; more && more->parentWidget() == panel) {
            more->adjustSize();
            more->move(line->x() + line->width() + px(120 + (yaHei ? row.yaHeiShift : 0)), line->y());
        }
    }
    // The free spelling's "更多" after its instructions.
    if (p.fills(StudyMode::FreeSentenceSpelling) && main.Label1.at(70)
        && main.Label1(70).parentWidget() == p.BackModePicture)
        main.exercises().freeSpelling().BackCaption();
    if (p.fills(StudyMode::WordOrderDictation))
        if (QLabel *settings = p.label(StudyMode::WordOrderDictation, QStringLiteral("WriteSetLabel")))
            settings->move(p.WriteWordModePicture->width() - px(820), main.Label1(42).y());
    placeHintIcons();
    // The fill-in's word ordinal on the top line, at the right like the other counters.
    if (p.fills(StudyMode::SentenceFillIn))
        if (QLabel *ordinal = main.Label1.at(49); ordinal && ordinal->parentWidget() == p.CurrentWordModePicture) {
            ordinal->move(ordinal->x(), main.Label1(43).y());
            placeCounter(*ordinal);
        }
}

void WindowLayout::fillInWord()
{
    // The hint lines first: the typing box and the tips read their places.
    Exercises &ex = main.exercises();
    ex.SetCue();
    // The typing box on the fill word, never narrower than a letter; its underline under
    // it. The box follows its word whether or not hint lines show.
    StudyPanels &p = panels();
    const int k = main.words().CurrentWriteIndex;
    const QLabel *word = k >= 1 && k <= main.lesson().show().SenWordCount ? p.SenWordLabel.at(k) : nullptr;
    if (!word)
        return;
    ex.fillIn().placeBox(word->geometry());
    if (QFrame *line = p.CurrentWordSenLine.at(k))
        line->setGeometry(main.lesson().show().underlinePlace(k));
}

void WindowLayout::slotMarkers()
{
    // The free spelling's slot marker under its slot, the ordering's on its next blank.
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    if (p.fills(StudyMode::FreeSentenceSpelling))
        ex.freeSpelling().placeMarker(ex.BackWordIndex, 15, true);
    if (p.fills(StudyMode::Ordering))
        ex.ordering().placeMarker();
}

void WindowLayout::closingCalls()
{
    // The lists at the current sentence again, the focus back, the video window, the
    // dictation command rows and the word-level tip.
    StudyPanels &p = panels();
    FullText &full = main.fulltext();
    full.SetVScroll();
    if (p.fills(StudyMode::TextRecall))
        full.TextScrollSen();
    if (p.fills(StudyMode::FullText))
        full.AllSen();
    if (p.fillsWindow()) {
        main.form2().SetFoc();
        main.SetFocusTimer.setEnabled(true);
        main.video().PlaceVideoWindow();
        main.video().SetNoteVideo();
    }
    if (p.fills(StudyMode::WordOrderDictation) || p.fills(StudyMode::FreeSentenceSpelling))
        main.chrome().SetModeCommand();
    if (p.fillsWindow())
        main.chrome().SetOptionPicture();
    if (p.fills(StudyMode::FreeSentenceSpelling))
        main.exercises().SetBackXY();
    if (p.fillsWindow()) {
        main.video().SetMovieSize();
        if (BookKinds::isNotebook(main.CurrentBook))
            main.video().SetNoteTreeView();
    }
}
