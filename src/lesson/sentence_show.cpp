// SentenceShow: showing the current sentence (ShowCurrentSentence) in every study panel.
#include "lesson/sentence_show.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/study_tallies.h"
#include "exercises/choice_listen.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "exercises/hint_box.h"
#include "exercises/word_order_dictation.h"
#include "exercises/write_hear.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_media.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "platform/media_engine.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "selfbuilt/form6.h"
#include "speech/speech.h"
#include "video/video.h"
#include "window/mini_mode.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// The Chinese is shown unless its switch holds 0.
bool shown(double check)
{
    return check != 0;
}

} // namespace

SentenceShow::SentenceShow(Form1 &main)
    : main(main)
{
}

StudyPanels &SentenceShow::panels() const
{
    return main.lesson().panels();
}

void SentenceShow::ShowCurrentSentence()
{
    const PanelSteps::Run run(panels().steps(), PanelStep::Sentence);
    showSentence();
}

void SentenceShow::setPositionCounters(const QString &where)
{
    StudyPanels &p = panels();
    for (int n : {9, 83, 10, 43, 71, 20})
        if (p.fillsLabel1(n)) {
            QLabel &counter = main.Label1(n);
            counter.setText(where);
            counter.setAccessibleName(where);
            counter.adjustSize();
        }
}

void SentenceShow::showSentence()
{
    // The window's part (the state the show leaves, the timers, the save) runs once per
    // show; each panel's part runs for the panels it fills, and again for a panel left
    // behind when that panel is next reached.
    StudyPanels &p = panels();
    const bool window = p.fillsWindow();
    // A note typed for the sentence left goes to that sentence before its box is refilled.
    if (window)
        main.fulltext().keepTypedNote();
    // The range guard runs first, so no step reads a record beyond the lesson.
    const int count = main.BasicLabel.count();
    if (window && (main.f < 1 || main.f > count))
        main.setSentence(1);
    if (count == 0) {
        emptyState();
        return;
    }
    FullText &full = main.fulltext();
    if (window) {
        if (full.om > 1)
            full.List4Index = full.selectInList4(main.f);
        CurrentWriteCount = 0;
        main.SenStudyNum = 0;
        LastCardWord.clear();
    }
    newWordBadges();
    if (window) {
        volumeGuard();
        main.playback().PickReadSen = false; // SenPlayAsked
        if (BookKinds::isNotebook(main.CurrentBook))
            notebookSource();
        main.form2().modeSwitch().NavKeyHeld = false; // WordKeyHeld
        main.words().ChosenWordIndex = 0;             // PickedWordIndex
        Exercises &ex = main.exercises();
        ex.Command7_2Enabled = !ex.CurrentWordWriteText.isEmpty();
        LastWord.clear();
        LastBack.clear();
        // The dictation's wrong-word flag of the sentence left, which its prompt reads.
        DictationMistakes = main.Label1(89).text() != QLatin1String("*");
    }

    // The video markers of the sentences up to this one stand out; the text panel marks
    // its line.
    LessonRows &rows = main.lesson().opener().rows();
    if (p.fills(StudyMode::VideoPlay)) {
        const QColor markerBase = rows.Label3.exists(0) ? rows.Label3(0).backColor() : QColor();
        for (int i = 1; i <= main.AllSenCount; ++i)
            if (RowLabel *marker = rows.Label3.at(i))
                marker->setBackColor(i <= main.f ? QColor(1, 76, 182) : markerBase);
    }
    if (p.fills(StudyMode::TextRecall))
        for (int i = 1; i <= main.AllSenCount; ++i)
            if (RowLine *line = rows.SenLine.at(i))
                line->setVisible(i == main.f);

    const QString record = main.BasicLabel.record(main.f);
    splitRecord(record);
    sentenceTexts(record);
    panelResets();
    firstAndPreviousButtons();
    chineseLines();
    lessonEndNotices();
    writeCheckReset();
    if (window) {
        pauseTimers();
        // A recording still running belongs to the sentence left: it ends and is dropped.
        main.speech().dropRecording();
    }
    closingSteps();
    if (window)
        mergeRecords();
    if (p.fills(StudyMode::WordOrderDictation))
        SetUseNum();

    if (window) {
        main.SavedSen = main.f;
        main.PendingStudyKey = StudyTally::sentenceKey(main.NodeIndex, main.SavedSen);
        // Sentence fill-in and word browse wait with the player paused at the sentence's
        // start.
        if (main.mode() == StudyMode::SentenceFillIn || main.mode() == StudyMode::WordBrowse)
            main.playback().loop().Timer19.setEnabled(true);
        main.Timer25(46).setEnabled(true);
        main.StudySave();
        main.StudyWin();
        main.fulltext().SetNumForm();
    }
    if (p.fills(StudyMode::ListeningRecall))
        main.exercises().ChineseSelect();
}

void SentenceShow::newWordBadges()
{
    // The badges of a new word, in the sentence fill-in and word-browse panels: by the mark
    // of the token read last. A panel catching up takes the state the look-up of the
    // current word left, which comes after the show it catches up with.
    StudyPanels &p = panels();
    const Words &words = main.words();
    const bool newWord = p.fillsWindow() ? !words.bmf.isEmpty() : words.NewWordBadgeShown;
    if (p.fills(StudyMode::SentenceFillIn))
        main.Picture7(47).setVisible(newWord);
    if (p.fillsPicture7(48))
        main.Picture7(48).setVisible(newWord);
    if (!newWord && p.fillsWindow())
        main.Picture7(58).hide();
}

void SentenceShow::volumeGuard()
{
    // A player left silent by the video window's own controls is heard again.
    Playback &play = main.playback();
    if (play.backupEngine())
        return;
    MediaEngine &lesson = play.WindowsMediaPlayer1();
    if (lesson.supportsVolume() && lesson.volume() == 0)
        lesson.setVolume(100);
    if (play.wordPlayerVolume() == 0)
        play.setWordPlayerVolume(100);
}

void SentenceShow::writeCheckReset()
{
    // Write what you hear starts unchecked, with no marks in its answer row.
    if (main.mode() != StudyMode::WriteWhatYouHear || !panels().fills(StudyMode::WriteWhatYouHear))
        return;
    Exercises &ex = main.exercises();
    ex.WriteMatchCount = 0;
    ex.writeHear().resetCheck();
}

void SentenceShow::closingSteps()
{
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    if (p.fillsLabel1(147)) {
        main.Label1(147).setText(main.words().OrdinalText);
        main.Label1(147).adjustSize();
    }
    main.chrome().layout().placeWordOrdinals();
    if (p.fillsWindow()) {
        if (Form6 *edit = main.form6IfMade())
            edit->fill(ShownEnglish, ShownChinese);
        if (main.mode() == StudyMode::VideoPlay)
            main.video().xdp();
        ex.ModeShape31Visible = false;
        main.chrome().mouse().OrderSenAccuracy = 0;
        // No wrong word in this sentence yet, in either dictation.
        main.Label1(89).setText(QStringLiteral("*"));
        main.Label1(153).setText(QStringLiteral("*"));
    }
    if (p.fills(StudyMode::Ordering))
        ex.OrderRes();
    if (main.mode() == StudyMode::ListeningRecall && p.fills(StudyMode::ListeningRecall))
        ex.ClickModeRest();
}

void SentenceShow::emptyState()
{
    // No sentence: every panel shows that the lesson is empty and nothing can be stepped.
    StudyPanels &p = panels();
    if (p.fillsWindow()) {
        SentenceHasTimes = false;
        main.S1.clear();
        main.S2.clear();
        main.S3.clear();
        main.S4.clear();
        SenWordCount = 0;
        WordTokenCount = 0;
        ShownEnglish.clear();
        ShownChinese.clear();
        main.fulltext().noteShown(); // the note panel's box empty, no sentence its owner
    }
    BuildSentenceWords();
    const QString empty = QStringLiteral("本课没有句子");
    const std::pair<StudyMode, QLabel *(StudyPanels::*)()> lines[] = {
        {StudyMode::SentenceStudy, &StudyPanels::SenChineseLabel},
        {StudyMode::WordBrowse, &StudyPanels::VoiceChineseTextLabel},
        {StudyMode::WordOrderDictation, &StudyPanels::WriteWordChineseLabel},
        {StudyMode::ListeningRecall, &StudyPanels::ClickWordChineseLabel},
        {StudyMode::WriteWhatYouHear, &StudyPanels::WriteSenChineseLabel},
        {StudyMode::MiniWindow, &StudyPanels::MiniChineseTextLabel}};
    for (const auto &[mode, line] : lines)
        if (p.fills(mode)) {
            QLabel *label = (p.*line)();
            label->setText(empty);
            label->adjustSize();
        }
    if (p.fills(StudyMode::SentenceStudy)) {
        p.SenEnglishTextLabel()->clear();
        p.SenNoteText()->clear();
        p.NoneNotePicture()->hide();
    }
    if (p.fills(StudyMode::MiniWindow))
        p.MiniEnglishTextLabel()->clear();
    if (p.fills(StudyMode::WriteWhatYouHear))
        p.RichTextBox2()->clear();
    setPositionCounters(SentenceSplit::positionText(0, 0));
    for (const char *name : {"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)",
                             "SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)",
                             "VideoBackCommand", "OrderModeCommand(1)", "OrderModeCommand(2)",
                             "BackModeCommand(1)", "BackModeCommand(2)", "UserVoiceCommand"})
        if (p.fills(StudyPanels::panelOf(QString::fromLatin1(name))))
            p.button(QString::fromLatin1(name)).setEnabled(false);
    if (p.fillsWindow()) {
        main.form2().TwoSen(0).setEnabled(false);
        main.form2().TwoSen(1).setEnabled(false);
    }
}

void SentenceShow::notebookSource()
{
    Playback &play = main.playback();
    LessonOpener &opener = main.lesson().opener();
    // The notes own the source; the playback, the download ids and the video read it there.
    QString &NoteCurrentBook = main.notes().NoteCurrentBook;
    QString &NoteLessonIndex = main.notes().NoteLessonIndex;
    const auto source = SentenceSplit::notebookSource(main.BasicLabel.record(main.f));
    if (!source) {
        // No usable source: nothing is played with this sentence's times.
        NoteCurrentBook.clear();
        NoteLessonIndex.clear();
        opener.LastSen.clear();
        play.GetCurrentPath.clear();
        play.VoiceClose();
        return;
    }
    NoteCurrentBook = source->book;
    main.bookLibrary().DownLoadNote();
    NoteLessonIndex = source->lesson;
    if (NoteCurrentBook + NoteLessonIndex != opener.LastSen) {
        play.NoteVoiceSet();
        // The source lesson's file by the lesson media rule of its book.
        const int lesson = int(NumberText::valInt(NoteLessonIndex));
        const LessonMedia::Media media = LessonMedia::mediaOf(NoteCurrentBook, lesson, main.video().MovieName);
        const QString path =
            media.fileName.isEmpty() ? QString() : LessonMedia::location(NoteCurrentBook, media.fileName).path();
        play.GetCurrentPath = path;
        if (path.isEmpty()) {
            play.VoiceClose();
        } else {
            play.VoiceOpen();
            // Only a missing video file is told of; a sound file of lesson 1 or of a sound
            // book is not.
            if (lesson > 1 && media.isVideo() && !QFileInfo(path).isFile()) {
                if (media.kind == LessonMedia::Kind::VideoSeries)
                    opener.missingMediaNotice(NoteCurrentBook);
                else
                    opener.missingBookMediaNotice();
            }
        }
        opener.LastSen = NoteCurrentBook + NoteLessonIndex;
    }
    // The video window and the tree follow the source book while the text views are used.
    if (main.lesson().ViewMode == 1) {
        main.video().SetNoteVideo();
        main.video().SetNoteTreeView();
    }
}

void SentenceShow::setStudyCount(const QString &count)
{
    // The study count in each panel's badge, "[n]" (empty reads as 0). Counted outside the
    // sentence show, it goes to the panels that are up to date: one not made yet, or
    // behind, reads it from the sentence's record when it catches up.
    const QString countText = count.isEmpty() ? QStringLiteral("0") : count;
    StudyPanels &p = panels();
    const bool upToDateOnly = !p.steps().stepRunning();
    for (StudyMode m : StudyModes)
        if (p.fills(m) && (!upToDateOnly || (p.built(m) && !p.steps().behind(m))))
            if (QLabel *badge = p.label(m, QStringLiteral("StudyCount"))) {
                badge->setText(QStringLiteral("学习 [%1]").arg(countText));
                badge->setAccessibleName(badge->text());
                badge->adjustSize();
            }
    if (p.fillsWindow())
        main.form32().setCount(countText);
}

void SentenceShow::splitRecord(const QString &record)
{
    StudyPanels &p = panels();
    const SentenceSplit::Fields fields = SentenceSplit::split(record);

    if (p.fillsLabel1(344)) {
        QLabel &status = main.Label1(344);
        status.setText(fields.listenStatus.isEmpty() ? QStringLiteral("（未测试）") : fields.listenStatus);
        // Its tick shows only for a sentence answered right.
        main.lesson().opener().IconImage(74).setVisible(status.text() == u"（正确）");
    }
    // The results bubble of the sentence before goes, and waits in its place for the next
    // answer.
    if (p.fillsPicture7(85)) {
        main.Picture7(85).hide();
        main.exercises().listenChoice().placeBubble();
    }

    setStudyCount(fields.studyCount);

    if (p.fillsWindow()) {
        const bool backup = main.playback().backupEngine();
        if (SentenceSplit::times(record, backup)) {
            SentenceHasTimes = true;
            main.S1 = main.playback().fromSecondsText(fields.start.trimmed());
            main.S2 = main.playback().fromSecondsText(fields.end.trimmed());
        } else {
            // Not numbers: the sentence has no recording, and keeps no times of the one
            // before.
            SentenceHasTimes = false;
            main.S1.clear();
            main.S2.clear();
        }
        main.S3 = fields.note;
        main.S4 = fields.score;

        p.ScoreLabel->setText(NumberText::str(NumberText::val(main.S4)));
        p.ScoreLabel->adjustSize();
        p.DoneBadge->move(p.ScoreLabel->x() + p.ScoreLabel->width() + p.px(60), p.ScoreLabel->y());
    }
}

void SentenceShow::wrap(QLabel &label, int maxWidth, bool chinese) const
{
    // The re-layout's rule, so a line keeps its height through the next re-layout.
    main.chrome().layout().wrapSentenceLine(label, maxWidth, chinese);
}

void SentenceShow::sentenceTexts(const QString &record)
{
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    FullText &full = main.fulltext();
    const bool window = p.fillsWindow();

    if (window) {
        // The sentence list's rows carry the texts; a row not made yet is read from the
        // record.
        LessonRows &rows = main.lesson().opener().rows();
        const RowLabel *englishRow = rows.EnglishTextLabel.at(main.f);
        const RowLabel *chineseRow = rows.ChineseTextLabel.at(main.f);
        ShownEnglish = englishRow && !englishRow->caption().isEmpty() ? englishRow->caption()
                                                                      : LessonView::englishText(record);
        ShownChinese = chineseRow && !chineseRow->caption().isEmpty() ? chineseRow->caption()
                                                                      : SentenceSplit::split(record).chinese;
        // The word card of the sentence before goes.
        main.words().WordCardShown = false;
    }
    const QString &english = ShownEnglish;
    const QString &chinese = ShownChinese;
    const bool sentence = p.fills(StudyMode::SentenceStudy);
    if (sentence) {
        p.SenEnglishTextLabel()->setText(english);
        p.SenEnglishTextLabel()->setAccessibleName(english);
    }
    BuildSentenceWords();
    if (sentence) {
        p.SenChineseLabel()->setText(chinese);
        p.SenChineseLabel()->setAccessibleName(chinese);
    }
    if (p.fills(StudyMode::MiniWindow)) {
        p.MiniChineseTextLabel()->setText(chinese);
        p.MiniEnglishTextLabel()->setText(english);
    }
    if (p.fills(StudyMode::WordBrowse)) {
        p.VoiceEnglishTextLabel()->setText(english);
        p.VoiceChineseTextLabel()->setText(chinese);
    }
    if (p.fillsLabel1(69))
        main.Label1(69).setText(chinese);

    // Write what you hear: the English or its letter mask.
    if (p.fills(StudyMode::WriteWhatYouHear))
        ex.writeHear().showAnswerRow();

    // The note, and its placeholder while the sentence has none. The note panel's box is
    // the window's: the panel opens over any mode.
    if (sentence) {
        p.SenNoteText()->setPlainText(full.shownNote());
        p.NoneNotePicture()->setVisible(full.SenChineseCheck == 1 && p.SenNoteText()->toPlainText().isEmpty());
    }
    if (window)
        full.noteShown();

    if (p.fills(StudyMode::WordOrderDictation))
        p.WriteWordText()->clear();
    if (window) {
        FillLetterCount = 0;
        ex.WordCueVisible = false;
        // The hint box narrow again, no letter shown, the rows back to their key captions.
        ex.hints().resetForTarget();

        // The completion badges of the test modes.
        if (ex.WriteTestMode == 1)
            p.DoneBadge->setVisible(!main.S4.isEmpty());
        if (main.form2().BackTestSet(1).isChecked())
            main.Picture7(42).setVisible(!main.S4.isEmpty());
    }

    layoutLabels();
    // The word-browse tag row and the mini window follow the sentence.
    main.chrome().layout().SetCnTop();
    if (p.fills(StudyMode::MiniWindow))
        main.chrome().mini().SetMiniMode();

    // The sentence position in the counters.
    const int position = full.om > 1 ? full.List4Index + 1 : main.f;
    setPositionCounters(SentenceSplit::positionText(position, main.AllSenCount));
    if (sentence)
        p.SenChineseLabel()->setVisible(shown(full.SenChineseCheck));
    // The sentence score and its counters, which every scored panel and hint shares.
    if (window) {
        for (const char *name : {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel"})
            p.label(QString::fromLatin1(name))->setText(QStringLiteral("0"));
        p.label(QStringLiteral("SenFractionLabel"))->setText(QStringLiteral("100"));
    }

    // The dictation and recall Chinese lines follow the sentence panel's.
    if (p.fills(StudyMode::WordOrderDictation)) {
        p.WriteWordChineseLabel()->setText(chinese);
        p.WriteWordChineseLabel()->setGeometry(p.SenChineseLabel()->geometry().translated(0, p.px(30)));
    }
    if (p.fills(StudyMode::ListeningRecall)) {
        p.ClickWordChineseLabel()->setText(chinese);
        p.ClickWordChineseLabel()->setGeometry(p.SenChineseLabel()->geometry());
    }

    // The sentence's first word in the full text (which the word steps count from) and its
    // underlines there and on the picture page.
    if (p.fillsWindow() || p.fills(StudyMode::FullText) || p.fills(StudyMode::PointReading))
        fullTextUnderline();
    // The sentence list and the full text follow the sentence, except in their own mode.
    if (p.fills(StudyMode::TextRecall) && main.mode() != StudyMode::TextRecall)
        full.TextScrollSen();
    if (p.fills(StudyMode::FullText) && main.mode() != StudyMode::FullText)
        full.AllSen();
    if (window)
        ex.WriteWordIndex = 0;
    if (p.fills(StudyMode::WordOrderDictation))
        p.WriteWordText()->show();

    // The video panel's picture area fills the panel above its bar.
    if (p.fills(StudyMode::VideoPlay))
        p.Picture8()->resize(p.Picture8()->width(), p.VideoModePicture->height() - p.Picture4()->height() - p.px(520));

    navigationButtons();
    // The word-order dictation starts on its first blank, the buttons set for the position.
    if (window) {
        ex.WriteCommand5Enabled = true;
        ex.WriteCommand6Enabled = false;
    }
    if (p.fills(StudyMode::WordOrderDictation)) {
        ex.wordOrder().sentenceShown();
        ex.WriteWordAdvance();
    }

    // The counters stand at the right end of the top line, left of the settings icon.
    main.chrome().layout().placePositionCounters();
}

int SentenceShow::writeWrapWidth()
{
    StudyPanels &p = panels();
    return p.TextPicture->width() - p.px(760 + PanelDesign::AnswerIndent);
}

void SentenceShow::layoutLabels()
{
    StudyPanels &p = panels();
    const bool yaHei = main.SenYaHei;
    const bool fullScreen = main.form2().AllScreen && main.form2().AllScreen->text() != QStringLiteral("全屏播放");
    SenTextMaxWidth = (fullScreen ? p.Picture8()->width() : p.TextPicture->width()) - p.px(800);
    WriteSenMaxWidth = writeWrapWidth();
    const int sentenceWidth = std::max(p.px(2000), p.SenModePicture->width() - p.px(390 + 400));

    // The sentence panel: the Chinese under the last word row, the note under it.
    if (p.fills(StudyMode::SentenceStudy)) {
        wrap(*p.SenEnglishTextLabel(), SenTextMaxWidth, false);
        p.SenChineseLabel()->move(p.px(390), p.SenChineseLabel()->y());
        main.chrome().layout().placeSentenceRows();
        if (p.fillsLabel1(69))
            main.Label1(69).move(main.Label1(69).x(), p.SenChineseLabel()->y());
    }
    if (p.fills(StudyMode::WordBrowse)) {
        p.VoiceEnglishTextLabel()->setFont(p.SenEnglishTextLabel()->font());
        p.VoiceEnglishTextLabel()->resize(p.SenEnglishTextLabel()->size());
    }
    if (p.fills(StudyMode::ListeningRecall)) {
        const QLabel &last = p.SenWordLabel(std::max(0, SenWordCount));
        const int chineseTop = last.y() + last.height() + p.px(yaHei ? 75 : 135);
        QWidget *soundChinese = p.control(QStringLiteral("SoundChineseModePicture"));
        soundChinese->setGeometry(ListenChoice::boxPlace(main, chineseTop));
    }
    if (p.fillsLabel1(69) && !p.fills(StudyMode::SentenceStudy)) {
        const QLabel &last = p.SenWordLabel(std::max(0, SenWordCount));
        main.Label1(69).move(main.Label1(69).x(), last.y() + last.height() + p.px(yaHei ? 75 : 135));
    }

    // Write what you hear: the answer row, the Chinese, then the typing box.
    main.exercises().SetWriteSenLayout();

    // Word browse: the sentence panel's Chinese line at the wrap width; the tag row's
    // layout puts it under its word row.
    if (p.fills(StudyMode::WordBrowse)) {
        QLabel &browseChinese = *p.VoiceChineseTextLabel();
        browseChinese.setWordWrap(p.SenChineseLabel()->wordWrap());
        browseChinese.resize(SenTextMaxWidth, p.SenChineseLabel()->height());
    }

    // The mini strip: the English, the Chinese under it.
    if (p.fills(StudyMode::MiniWindow)) {
        wrap(*p.MiniEnglishTextLabel(), sentenceWidth, false);
        p.MiniChineseTextLabel()->move(p.px(390), p.MiniEnglishTextLabel()->y() + p.MiniEnglishTextLabel()->height()
                                                      + p.px(135));
        wrap(*p.MiniChineseTextLabel(), sentenceWidth, true);
    }
}

void SentenceShow::fullTextUnderline()
{
    LessonRows &rows = main.lesson().opener().rows();
    StudyPanels &p = panels();
    const int labels = main.lesson().opener().AllWordCount;
    const bool text = p.fills(StudyMode::FullText);
    const bool page = p.fills(StudyMode::PointReading);
    const bool pictureBook = page && BookKinds::isPictureBook(main.CurrentBook);
    for (int i = 1; i <= labels; ++i) {
        if (RowLine *line = rows.AllWordLine.at(i); line && text)
            line->hide();
        if (RowLine *line = rows.PictureClickLine.at(i); line && page)
            line->hide();
    }
    AllWordIndex = 0;
    int ends = 0;
    for (int k = 1; k <= labels; ++k) {
        const RowLabel *label = rows.AllWordTextLabel.at(k);
        if (!label || !label->caption().startsWith(u'#'))
            continue;
        if (++ends != main.f)
            continue;
        int i = k - 1;
        for (; i >= 1; --i) {
            if (text)
                main.fulltext().showWordLine(i, true);
            if (pictureBook)
                if (const RowLabel *region = rows.PictureClickLabel.at(i); region && !region->isHidden())
                    if (RowLine *line = rows.PictureClickLine.at(i))
                        line->show();
            if (const RowLabel *segment = rows.AllWordTextLabel.at(i); segment && segment->caption().startsWith(u'#'))
                break;
        }
        AllWordIndex = std::max(i, 0);
        break;
    }
}

void SentenceShow::navigationButtons()
{
    StudyPanels &p = panels();
    const auto [back, next] = steps();
    const auto enable = [&p](std::initializer_list<const char *> names, bool on) {
        for (const char *name : names)
            if (p.fills(StudyPanels::panelOf(QString::fromLatin1(name))))
                p.button(QString::fromLatin1(name)).setEnabled(on);
    };
    enable({"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)"}, back);
    enable({"SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)"}, next);
    enable({"UserVoiceCommand"}, false);
    enable({"VideoBackCommand", "OrderModeCommand(1)", "BackModeCommand(1)"}, back);
    enable({"OrderModeCommand(2)", "BackModeCommand(2)"}, next);

    // At the last sentence the free spelling's next button gives way to its lesson-end
    // button, as the mini window's does.
    const bool atEnd = !next;
    if (p.fills(StudyMode::FreeSentenceSpelling))
        p.button(QStringLiteral("BackModeCommand(0)")).setVisible(atEnd);
    if (p.fills(StudyMode::WordOrderDictation)) {
        p.button(QStringLiteral("WriteCommand(0)")).setVisible(atEnd);
        p.button(QStringLiteral("WriteCommand(5)")).setEnabled(true);
        p.button(QStringLiteral("WriteCommand(6)")).setEnabled(false);
    }
    if (p.fillsWindow()) {
        Form2 &menus = main.form2();
        menus.MiniBack->setEnabled(back);
        menus.MiniNext->setText(!atEnd ? QStringLiteral("下一句")
                                       : main.chrome().MiniNextLesson == 0 ? QStringLiteral("首句")
                                                                           : QStringLiteral("下一课"));
    }
}

void SentenceShow::panelResets()
{
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    Playback &play = main.playback();
    const StudyMode mode = main.mode();
    const bool window = p.fillsWindow();
    const auto hide = [&p, this](int n) {
        if (p.fillsPicture7(n))
            main.Picture7(n).hide();
    };

    // Stretch A: the video window over the video panel, the exercises back to their start.
    if (window && !play.backupEngine() && main.form2().AllScreen && main.form2().AllScreen->text() == u"全屏播放"
        && mode == StudyMode::VideoPlay)
        main.video().PlaceVideoWindow();
    if (window)
        OrderSlotIndex = 0;
    if (p.fills(StudyMode::Ordering))
        ex.OrderSenResult();
    if (window) {
        OrderMistakes = 0;
        BackWordIndex = 0;
        ex.BackWordIndex = 0;
    }
    if (p.fills(StudyMode::FreeSentenceSpelling)) {
        ex.freeSpelling().sentenceShown();
        ex.FindNextBack();
    }
    hide(1);
    if (p.fills(StudyMode::Ordering))
        for (int i = 1; i <= WordTokenCount; ++i)
            if (QLabel *chip = p.ShowClickLabel.at(i))
                chip->setFrameShape(QFrame::NoFrame);
    if (window) {
        main.chrome().mouse().OrderHoverIndex = 0;    // OrderHoverChip
        main.chrome().mouse().WordCardHold() = false; // WordCardPinned
    }
    hide(2);
    hide(6);
    if (window) {
        ex.BackText.clear();
        BackLetterCount = 0;
        ex.BackFillCount = 0;
    }
    if (p.fills(StudyMode::WordOrderDictation))
        ex.wordOrder().SetWritePicture(DictationMistakes);
    if (p.fillsPicture7(2))
        main.Picture7(2).resize(main.Label1(64).width() + p.px(180), main.Picture7(2).height());
    if (window) {
        main.form2().MiniPause->setText(QStringLiteral("暂停"));
        play.resetAB();
        if (mode == StudyMode::SentenceFillIn || mode == StudyMode::WordBrowse)
            play.loop().Timer19.setEnabled(true);
        if (mode == StudyMode::WordOrderDictation && NumberText::val(ex.AutoCueMode) == 0)
            main.Timer25(9).setEnabled(true);
    }

    // Stretch B: the prompts of the sentence before go.
    for (int n : {19, 29, 28, 26, 43, 17, 15})
        hide(n);
    if (p.fills(StudyMode::WriteWhatYouHear))
        main.exercises().writeHear().sizeTypingBox();
    hide(31);
    if (p.fills(StudyMode::WriteWhatYouHear))
        p.WriteText()->clear();
    // The key-sentence mark: the key-sentence marking makes the sentence's words in the
    // full text opaque.
    if (p.fills(StudyMode::SentenceStudy)) {
        const RowLabel *first = main.lesson().opener().rows().AllWordTextLabel.at(AllWordIndex + 1);
        keySentenceIcon().setVisible(first && first->opaque());
    }

    // The voice adjustment shows seconds and addresses this record by its index.
    if (window) {
        AdjustIndex = main.f;
        if (SentenceHasTimes) {
            AdjustStart = main.playback().toSecondsText(main.S1);
            AdjustEnd = main.playback().toSecondsText(main.S2);
        } else {
            AdjustStart = main.S1;
            AdjustEnd = main.S2;
        }
        main.form2().commandBar().ShowAdjustTimes();
    }
}

void SentenceShow::firstAndPreviousButtons()
{
    StudyPanels &p = panels();
    const auto fills = [&p](const char *name) { return p.fills(StudyPanels::panelOf(QString::fromLatin1(name))); };
    if (p.fillsPicture7(33))
        main.Picture7(33).hide();
    if (fills("WriteCommand(4)"))
        p.button(QStringLiteral("WriteCommand(4)"))
            .setVisible(main.exercises().WriteTestMode != 0 || !p.button(QStringLiteral("WriteCommand(5)")).isOwnEnabled());

    const auto [back, next] = steps();
    for (const char *name : {"SenBegainCommand", "WriteModeCommand(3)", "OrderModeCommand(0)", "WordBegainCommand"})
        if (fills(name))
            p.button(QString::fromLatin1(name)).setVisible(!next);
    if (p.fills(StudyMode::SentenceStudy)) {
        p.button(QStringLiteral("RecordCommand")).show();
        p.button(QStringLiteral("RecordStopCommand")).hide();
    }

    // At the first sentence each previous button gives way to its substitute.
    const std::pair<const char *, const char *> pairs[] = {
        {"WriteCommand(1)", "WriteCommand(9)"},         {"WriteSenBackCommand", "WriteModeCommand(2)"},
        {"BackModeCommand(1)", "BackModeCommand(6)"},   {"OrderModeCommand(1)", "OrderModeCommand(5)"},
        {"WordBackCommand", "ClickWordModeCommand(1)"}, {"SenBackCommand", "Command2"},
    };
    for (const auto &[previous, substitute] : pairs)
        if (fills(previous)) {
            p.button(QString::fromLatin1(previous)).setVisible(back);
            p.button(QString::fromLatin1(substitute)).setVisible(!back);
        }
    if (fills("VoiceModeCommand(5)"))
        p.button(QStringLiteral("VoiceModeCommand(5)")).setVisible(!back);
}

std::pair<bool, bool> SentenceShow::steps() const
{
    // A step back and a step on from the sentence shown, in the lesson or in the sorted
    // order List4.
    const FullText &full = main.fulltext();
    const int count = main.SenCountLabel;
    if (full.om > 1)
        return {full.List4Index > 0, full.List4Index != count - 1};
    return {main.f > 1, main.f != count};
}

void SentenceShow::showSentenceChinese()
{
    StudyPanels &p = panels();
    const bool sentence = shown(main.fulltext().SenChineseCheck);
    if (p.fillsWindow())
        main.form2().SenModeChinese->setText(sentence ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
    if (!p.fills(StudyMode::SentenceStudy))
        return;
    p.SenChineseLabel()->setVisible(sentence);
    main.Label1(114).setVisible(!sentence);
    p.NoneNotePicture()->setVisible(sentence && p.SenNoteText()->toPlainText().isEmpty());
    p.SenNoteText()->setVisible(sentence);
    main.Label1(2).setVisible(sentence);
    const QString picture = sentence ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg");
    if (m_checkPicture != picture) {
        p.SenChineseCheckImage()->setPixmap(QPixmap(ProgramFolder::path(picture)));
        m_checkPicture = picture;
    }
}

void SentenceShow::chineseLines()
{
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    Form2 &menus = main.form2();
    const bool window = p.fillsWindow();
    const QString mask = SentenceSplit::maskedChinese(ShownChinese);
    for (int n : {116, 118, 120})
        if (p.fillsLabel1(n))
            main.Label1(n).setText(ShownChinese);
    for (int n : {114, 115, 117, 119, 121, 151, 122})
        if (p.fillsLabel1(n))
            main.Label1(n).setText(mask);

    SetChineseLabel();
    if (p.fillsPicture7(3)) {
        QWidget &spellingRow = main.Picture7(3);
        spellingRow.move(spellingRow.x(), main.Label1(116).y() + main.Label1(116).height() + p.px(45));
    }

    const auto caption = [](bool visible) {
        return visible ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文");
    };
    // Each panel's Chinese line or its overlay, as the panel's switch says; the menus
    // name the other choice.
    const auto line = [&](bool visible, QAction *menu, StudyMode mode, QLabel *(StudyPanels::*chinese)(), int overlay) {
        if (window)
            menu->setText(caption(visible));
        if (chinese && p.fills(mode))
            (p.*chinese)()->setVisible(visible);
        if (p.fillsLabel1(overlay))
            main.Label1(overlay).setVisible(!visible);
    };
    line(shown(ex.ClickChineseCheck), menus.ClickSetChinese, StudyMode::ListeningRecall, &StudyPanels::ClickWordChineseLabel, 122);
    line(shown(ex.WordChineseCheck), menus.SenSetChinese, StudyMode::WordOrderDictation, &StudyPanels::WriteWordChineseLabel, 115);

    showSentenceChinese();

    if (p.fills(StudyMode::WriteWhatYouHear))
        ex.writeHear().setChineseLine(shown(ex.WriteChineseCheck));

    // The ordering, fill-in and free-spelling panels show their Chinese in the overlay's
    // twin.
    const bool order = shown(ex.OrderChineseCheck);
    line(order, menus.OrderSetChinese, StudyMode::Ordering, nullptr, 121);
    if (p.fillsLabel1(120))
        main.Label1(120).setVisible(order);
    const bool fill = shown(ex.GetChineseCheck);
    line(fill, menus.GetChinese, StudyMode::SentenceFillIn, nullptr, 119);
    if (p.fillsLabel1(118))
        main.Label1(118).setVisible(fill);
    const bool back = shown(ex.BackChineseCheck);
    line(back, menus.BackSetChinese, StudyMode::FreeSentenceSpelling, nullptr, 117);
    if (p.fillsLabel1(116))
        main.Label1(116).setVisible(back);
}

void SentenceShow::SetChineseLabel()
{
    // Each overlay lies over the Chinese line of its panel; every panel stands where the
    // sentence panel stands, so its Chinese line gives the place. The ordering pair goes
    // under the last chip.
    StudyPanels &p = panels();
    const int overlays[] = {114, 115, 116, 117, 118, 119, 120, 121, 151, 122};
    if (std::none_of(std::begin(overlays), std::end(overlays), [&p](int n) { return p.fillsLabel1(n); }))
        return;
    const QRect line = p.SenChineseLabel()->geometry();
    for (int n : {114, 116, 117, 118, 119, 122})
        if (p.fillsLabel1(n))
            main.Label1(n).setGeometry(line);
    if (p.fillsLabel1(115))
        main.Label1(115).setGeometry(line.x(), p.WriteWordChineseLabel()->y(), line.width(), line.height());
    if (p.fills(StudyMode::Ordering)) {
        const QLabel &lastChip = p.ShowClickLabel(std::max(0, WordTokenCount));
        const int orderTop = lastChip.y() + lastChip.height() + p.px(main.SenYaHei ? 90 : 150);
        main.Label1(120).setGeometry(line.x(), orderTop, line.width(), line.height());
        main.Label1(121).setGeometry(line.x(), main.Label1(120).y(), line.width(), line.height());
    }
    if (p.fillsLabel1(151))
        main.Label1(151).setGeometry(p.VoiceChineseTextLabel()->geometry());
}

void SentenceShow::SetUseNum()
{
    // The spelling-error tip stands under the dictation's Chinese line while the learner is
    // new (fewer than five starts, fewer than three errors this run); otherwise, and the
    // other tip always, parked above the panel.
    StudyPanels &p = panels();
    const int parked = -p.px(880);
    const bool newLearner = main.exercises().SpellErrorCount < 3 && main.StartCount < 5;
    const QLabel &chinese = *p.WriteWordChineseLabel();
    QWidget &errorTip = main.Picture7(34);
    errorTip.move(errorTip.x(), newLearner ? chinese.y() + chinese.height() + p.px(90) : parked);
    main.Picture7(33).move(main.Picture7(33).x(), parked);
}

void SentenceShow::lessonEndNotices()
{
    StudyPanels &p = panels();
    if (p.fills(StudyMode::SentenceStudy))
        main.Label1(2).raise();
    if (p.fills(StudyMode::WordOrderDictation))
        p.control(QStringLiteral("Text1(2)"))->hide();
    if (p.fillsWindow()) {
        // At the lesson's last sentence the notice of the lesson's end.
        if (!steps().second) {
            const StudyMode mode = main.mode();
            if (mode != StudyMode::FullText && mode != StudyMode::TextRecall && mode != StudyMode::VideoPlay
                && mode != StudyMode::SentenceFillIn && mode != StudyMode::MiniWindow) {
                main.Picture7(17).show();
                main.Timer25(7).setEnabled(true);
            }
            if (mode == StudyMode::VideoPlay) {
                main.Picture7(15).show();
                main.Timer25(7).setEnabled(true);
            }
        }
        main.bookLibrary().CommandCaption();
    }

    // The prompts under the sentence.
    if (p.fillsPicture7(5)) {
        const QLabel &chinese = *p.SenChineseLabel();
        main.Picture7(5).move(main.Picture7(5).x(), chinese.y() + chinese.height() + p.px(180));
    }
    if (p.fillsPicture7(57)) {
        main.Picture7(57).move(main.Picture7(57).x(),
                               p.ClickWordChineseLabel()->y() + p.ClickWordChineseLabel()->height() + p.px(150));
        main.Picture7(57).hide();
    }
    // The score strip of the scored dictations under the sentence panel's Chinese line.
    if (p.fills(StudyMode::SentenceStudy)) {
        const QLabel &chinese = *p.SenChineseLabel();
        const bool dictation = main.mode() == StudyMode::WordOrderDictation;
        const int k = dictation ? (main.Picture7(5).isHidden() ? 210 : 590) : (p.picture7Shown(2) ? 1025 : 645);
        QWidget &strip = main.Picture7(27);
        strip.move(strip.x(), p.SenModePicture->y() + chinese.y() + chinese.height() + p.px(k));
    }
}

void SentenceShow::pauseTimers()
{
    Playback &play = main.playback();
    RepeatLoop &loop = play.loop();
    // A sentence without numeric times has no length: its length pauses are the shortest.
    play.ReadInterval = SentenceHasTimes
                            ? SentenceSplit::readInterval(main.S1, main.S2, play.backupEngine()).value_or(0)
                            : 0;
    Form2 &menus = main.form2();
    const struct
    {
        double code;
        VbTimer &timer;
        MenuArray &menu;
    } rows[] = {
        {play.Timer12Interval, loop.Timer12, menus.MiniReadTimeSet},
        {play.RecordInterval, main.Timer25(12), menus.RecordReadTimeSet},
        {play.Timer10Interval, loop.Timer10, menus.BackReadTimeSet},
        {play.Timer9Interval, loop.Timer9, menus.OrderReadTimeSet},
        {play.Timer4Interval, loop.Timer4, menus.WriteReadTimeSet},
        {play.Timer6Interval, loop.Timer6, menus.ClickReadTimeSet},
        {play.Timer3Interval, loop.Timer3, menus.SenReadTimeSet},
        {play.Timer5Interval, loop.Timer5, menus.AllReadTimeSet},
        {play.Timer7Interval, loop.Timer7, menus.PenReadTimeSet},
    };
    for (const auto &row : rows) {
        const int item = SentenceSplit::pauseItem(row.code);
        if (item < 0)
            continue;
        row.menu(item).setChecked(true);
        if (const auto interval = SentenceSplit::pauseInterval(row.code, play.ReadInterval))
            row.timer.setInterval(*interval);
    }
}

void SentenceShow::mergeRecords()
{
    Form2 &menus = main.form2();
    const int f = main.f;
    MergeIndex = f;
    const bool hasNext = main.SenCountLabel != f && f < main.BasicLabel.count();
    menus.TwoSen(1).setEnabled(hasNext);
    if (hasNext)
        MergeNextRecord = SentenceSplit::mergedRecord(main.BasicLabel.record(f), main.BasicLabel.record(f + 1));
    const bool hasPrevious = f != 1;
    menus.TwoSen(0).setEnabled(hasPrevious);
    if (hasPrevious)
        MergePrevRecord = SentenceSplit::mergedRecord(main.BasicLabel.record(f - 1), main.BasicLabel.record(f));
}
