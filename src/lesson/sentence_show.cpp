// SentenceShow: showing the current sentence (ShowCurrentSentence) in every study panel.
#include "lesson/sentence_show.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/study_tallies.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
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
    // The range guard runs first, so no step reads a record beyond the lesson.
    const int count = main.BasicLabel.count();
    if (main.f < 1 || main.f > count)
        main.setSentence(1);
    if (count == 0) {
        emptyState();
        return;
    }
    FullText &full = main.fulltext();
    if (full.om > 1)
        full.List4Index = full.selectInList4(main.f);

    CurrentWriteCount = 0;
    main.SenStudyNum = 0;
    LastCardWord.clear();
    newWordBadges();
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

    // The video markers of the sentences up to this one stand out; the text panel marks
    // its line.
    LessonRows &rows = main.lesson().opener().rows();
    const QColor markerBase = rows.Label3.exists(0) ? rows.Label3(0).backColor() : QColor();
    for (int i = 1; i <= main.AllSenCount; ++i) {
        if (RowLabel *marker = rows.Label3.at(i))
            marker->setBackColor(i <= main.f ? QColor(1, 76, 182) : markerBase);
        if (RowLine *line = rows.SenLine.at(i))
            line->setVisible(i == main.f);
    }

    const QString record = main.BasicLabel.record(main.f);
    splitRecord(record);
    sentenceTexts(record);
    panelResets();
    firstAndPreviousButtons();
    chineseLines();
    lessonEndNotices();
    writeCheckReset();
    pauseTimers();
    // A recording still running belongs to the sentence left: it ends and is dropped.
    main.speech().dropRecording();
    closingSteps();
    mergeRecords();
    SetUseNum();

    main.SavedSen = main.f;
    main.PendingStudyKey = StudyTally::sentenceKey(main.NodeIndex, main.SavedSen);
    // Sentence fill-in and word browse wait with the player paused at the sentence's start.
    if (main.mode() == StudyMode::SentenceFillIn || main.mode() == StudyMode::WordBrowse)
        main.playback().loop().Timer19.setEnabled(true);
    main.Timer25(46).setEnabled(true);
    main.StudySave();
    main.StudyWin();
    main.fulltext().SetNumForm();
    main.exercises().ChineseSelect();
}

void SentenceShow::newWordBadges()
{
    // The badges of a new word, in the sentence fill-in and word-browse panels.
    const bool newWord = !main.words().bmf.isEmpty();
    main.Picture7(47).setVisible(newWord);
    main.Picture7(48).setVisible(newWord);
    if (!newWord)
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
    if (main.mode() != StudyMode::WriteWhatYouHear)
        return;
    Exercises &ex = main.exercises();
    ex.WriteMatchCount = 0;
    ex.writeHear().resetCheck();
}

void SentenceShow::closingSteps()
{
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    main.Label1(147).setText(main.Label1(49).text());
    if (Form6 *edit = main.form6IfMade())
        edit->fill(p.SenEnglishTextLabel()->text(), p.SenChineseLabel()->text());
    if (main.mode() == StudyMode::VideoPlay)
        main.video().xdp();
    ex.ModeShape31Visible = false;
    ex.OrderRes();
    main.chrome().mouse().OrderSenAccuracy = 0;
    if (main.mode() == StudyMode::ListeningRecall)
        ex.ClickModeRest();
    // No wrong word in this sentence yet, in either dictation.
    main.Label1(89).setText(QStringLiteral("*"));
    main.Label1(153).setText(QStringLiteral("*"));
}

void SentenceShow::emptyState()
{
    // No sentence: every panel shows that the lesson is empty and nothing can be stepped.
    StudyPanels &p = panels();
    SentenceHasTimes = false;
    main.S1.clear();
    main.S2.clear();
    main.S3.clear();
    main.S4.clear();
    SenWordCount = 0;
    WordTokenCount = 0;
    BuildSentenceWords();
    const QString empty = QStringLiteral("本课没有句子");
    p.SenEnglishTextLabel()->clear();
    for (QLabel *label : {p.SenChineseLabel(), p.VoiceChineseTextLabel(), p.WriteWordChineseLabel(),
                          p.ClickWordChineseLabel(), p.WriteSenChineseLabel(), p.MiniChineseTextLabel()}) {
        label->setText(empty);
        label->adjustSize();
    }
    p.MiniEnglishTextLabel()->clear();
    p.SenNoteText()->clear();
    p.NoneNotePicture()->hide();
    p.RichTextBox2()->clear();
    for (const char *name : {"Label1(9)", "Label1(83)", "Label1(10)", "Label1(43)", "Label1(71)", "Label1(20)"})
        if (QLabel *counter = p.label(QString::fromLatin1(name))) {
            counter->setText(SentenceSplit::positionText(0, 0));
            counter->adjustSize();
        }
    for (const char *name : {"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)",
                             "SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)",
                             "VideoBackCommand", "OrderModeCommand(1)", "OrderModeCommand(2)",
                             "BackModeCommand(1)", "BackModeCommand(2)", "UserVoiceCommand"})
        p.button(QString::fromLatin1(name)).setEnabled(false);
    main.form2().TwoSen(0).setEnabled(false);
    main.form2().TwoSen(1).setEnabled(false);
}

void SentenceShow::notebookSource()
{
    Playback &play = main.playback();
    LessonOpener &opener = main.lesson().opener();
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
    // The study count in each panel's badge, "[n]" (empty reads as 0).
    const QString countText = count.isEmpty() ? QStringLiteral("0") : count;
    StudyPanels &p = panels();
    for (StudyMode m : StudyModes)
        if (QLabel *badge = p.label(m, QStringLiteral("StudyCount"))) {
            badge->setText(QStringLiteral("学习 [%1]").arg(countText));
            badge->setAccessibleName(badge->text());
            badge->adjustSize();
        }
    main.form32().setCount(countText);
}

void SentenceShow::splitRecord(const QString &record)
{
    StudyPanels &p = panels();
    const SentenceSplit::Fields fields = SentenceSplit::split(record);

    QLabel &status = main.Label1(344);
    status.setText(fields.listenStatus.isEmpty() ? QStringLiteral("（未测试）") : fields.listenStatus);
    // Its tick shows only for a sentence answered right.
    main.lesson().opener().IconImage(74).setVisible(status.text() == u"（正确）");

    setStudyCount(fields.studyCount);

    const bool backup = main.playback().backupEngine();
    if (SentenceSplit::times(record, backup)) {
        SentenceHasTimes = true;
        main.S1 = main.playback().fromSecondsText(fields.start.trimmed());
        main.S2 = main.playback().fromSecondsText(fields.end.trimmed());
    } else {
        // Not numbers: the sentence has no recording, and keeps no times of the one before.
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
    LessonRows &rows = main.lesson().opener().rows();

    // The sentence list's rows carry the texts; a row not made yet is read from the record.
    const RowLabel *englishRow = rows.EnglishTextLabel.at(main.f);
    const RowLabel *chineseRow = rows.ChineseTextLabel.at(main.f);
    const QString english = englishRow && !englishRow->caption().isEmpty() ? englishRow->caption()
                                                                           : LessonView::englishText(record);
    const QString chinese = chineseRow && !chineseRow->caption().isEmpty()
                                ? chineseRow->caption()
                                : SentenceSplit::split(record).chinese;

    // The word card of the sentence before goes.
    main.words().WordCardShown = false;
    p.SenEnglishTextLabel()->setText(english);
    p.SenEnglishTextLabel()->setAccessibleName(english);
    BuildSentenceWords();
    p.SenChineseLabel()->setText(chinese);
    p.SenChineseLabel()->setAccessibleName(chinese);
    p.MiniChineseTextLabel()->setText(chinese);
    p.MiniEnglishTextLabel()->setText(english);
    p.VoiceEnglishTextLabel()->setText(english);
    p.VoiceChineseTextLabel()->setText(chinese);
    main.Label1(69).setText(chinese);

    // Write what you hear: the English or its letter mask.
    ex.writeHear().showAnswerRow();

    // The note, and its placeholder while the sentence has none.
    p.SenNoteText()->setPlainText(main.S3.trimmed());
    p.NoneNotePicture()->setVisible(full.SenChineseCheck == 1 && p.SenNoteText()->toPlainText().isEmpty());
    full.AllNoteText().setPlainText(p.SenNoteText()->toPlainText());

    p.WriteWordText()->clear();
    FillLetterCount = 0;
    ex.WordCueVisible = false;
    CueStep = 0;
    ex.SetCueStart(); // the hint rows back to their key captions

    // The completion badges of the test modes.
    if (ex.WriteTestMode == 1)
        p.DoneBadge->setVisible(!main.S4.isEmpty());
    if (main.form2().BackTestSet(1).isChecked())
        main.Picture7(42).setVisible(!main.S4.isEmpty());

    layoutLabels();
    // The word-browse tag row and the mini window follow the sentence.
    main.chrome().layout().SetCnTop();
    main.chrome().mini().SetMiniMode();

    // The sentence position in the counters.
    const int position = full.om > 1 ? full.List4Index + 1 : main.f;
    const QString where = SentenceSplit::positionText(position, main.AllSenCount);
    for (int n : {9, 83, 10, 43, 71, 20}) {
        QLabel &counter = main.Label1(n);
        counter.setText(where);
        counter.setAccessibleName(where);
        counter.adjustSize();
    }
    p.SenChineseLabel()->setVisible(shown(full.SenChineseCheck));
    for (const char *name : {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel"})
        p.label(QString::fromLatin1(name))->setText(QStringLiteral("0"));
    p.label(QStringLiteral("SenFractionLabel"))->setText(QStringLiteral("100"));

    // The dictation and recall Chinese lines follow the sentence panel's.
    p.WriteWordChineseLabel()->setText(chinese);
    p.ClickWordChineseLabel()->setText(chinese);
    const QRect line = p.SenChineseLabel()->geometry();
    p.WriteWordChineseLabel()->setGeometry(line.translated(0, p.px(30)));
    p.ClickWordChineseLabel()->setGeometry(line);

    fullTextUnderline();
    // The sentence list and the full text follow the sentence, except in their own mode.
    if (main.mode() != StudyMode::TextRecall)
        full.TextScrollSen();
    if (main.mode() != StudyMode::FullText)
        full.AllSen();
    ex.WriteWordIndex = 0;
    p.WriteWordText()->show();

    // The video panel's picture area fills the panel above its bar.
    p.Picture8()->resize(p.Picture8()->width(), p.VideoModePicture->height() - p.Picture4()->height() - p.px(520));

    navigationButtons();
    // The word-order dictation starts on its first blank, the buttons set for the position.
    ex.WriteCommand5Enabled = true;
    ex.WriteCommand6Enabled = false;
    ex.wordOrder().sentenceShown();
    ex.WriteWordAdvance();

    // The counters stand at the right end of the top line, left of the settings icon.
    QLabel &counter = main.Label1(9);
    counter.move(p.SenModePicture->width() - counter.width() - p.px(PanelDesign::CounterRightGap), counter.y());
    for (int n : {83, 43, 10})
        main.Label1(n).move(counter.x(), main.Label1(n).y());
}

void SentenceShow::layoutLabels()
{
    StudyPanels &p = panels();
    const bool yaHei = main.SenYaHei;
    const bool fullScreen = main.form2().AllScreen && main.form2().AllScreen->text() != QStringLiteral("全屏播放");
    SenTextMaxWidth = (fullScreen ? p.Picture8()->width() : p.TextPicture->width()) - p.px(800);
    const int sentenceWidth = std::max(p.px(2000), p.SenModePicture->width() - p.px(390 + 400));
    wrap(*p.SenEnglishTextLabel(), SenTextMaxWidth, false);
    p.VoiceEnglishTextLabel()->setFont(p.SenEnglishTextLabel()->font());
    p.VoiceEnglishTextLabel()->resize(p.SenEnglishTextLabel()->size());
    WriteSenMaxWidth = p.TextPicture->width() - p.px(760);

    // The sentence panel: the Chinese under the last word row, the note under it.
    const QLabel &last = p.SenWordLabel(std::max(0, SenWordCount));
    const int chineseTop = last.y() + last.height() + p.px(yaHei ? 75 : 135);
    p.SenChineseLabel()->move(p.px(390), chineseTop);
    wrap(*p.SenChineseLabel(), SenTextMaxWidth, true);
    QWidget *soundChinese = p.control(QStringLiteral("SoundChineseModePicture"));
    soundChinese->setGeometry(0, chineseTop, p.ClickWordModePicture->width(),
                              std::max(0, p.ClickWordModePicture->height() - chineseTop - p.px(550)));
    main.Label1(69).move(main.Label1(69).x(), chineseTop);
    const int noteTop = p.SenChineseLabel()->y() + p.SenChineseLabel()->height() + p.px(yaHei ? 90 : 155);
    p.SenNoteText()->move(p.SenNoteText()->x(), noteTop);
    p.NoneNotePicture()->move(p.NoneNotePicture()->x(), noteTop);
    main.Label1(2).move(main.Label1(2).x(), noteTop);
    p.SenNoteText()->resize(p.SenNoteText()->width(), std::max(p.px(400), p.SenModePicture->height() - noteTop - p.px(690)));

    // Write what you hear: the answer row, the Chinese, then the typing box.
    main.exercises().SetWriteSenLayout();

    // Word browse: the sentence panel's Chinese line at the wrap width; the tag row's
    // layout puts it under its word row.
    QLabel &browseChinese = *p.VoiceChineseTextLabel();
    browseChinese.setWordWrap(p.SenChineseLabel()->wordWrap());
    browseChinese.resize(SenTextMaxWidth, p.SenChineseLabel()->height());

    // The mini strip: the English, the Chinese under it.
    wrap(*p.MiniEnglishTextLabel(), sentenceWidth, false);
    p.MiniChineseTextLabel()->move(p.px(390), p.MiniEnglishTextLabel()->y() + p.MiniEnglishTextLabel()->height() + p.px(135));
    wrap(*p.MiniChineseTextLabel(), sentenceWidth, true);
}

void SentenceShow::fullTextUnderline()
{
    LessonRows &rows = main.lesson().opener().rows();
    const int labels = main.lesson().opener().AllWordCount;
    const bool pictureBook = BookKinds::isPictureBook(main.CurrentBook);
    for (int i = 1; i <= labels; ++i) {
        if (RowLine *line = rows.AllWordLine.at(i))
            line->hide();
        if (RowLine *line = rows.PictureClickLine.at(i))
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
    FullText &full = main.fulltext();
    const int count = main.SenCountLabel;
    bool back = false;
    bool next = false;
    if (full.om > 1) {
        back = full.List4Index > 0;
        next = full.List4Index != count - 1;
    } else {
        back = main.f > 1;
        next = main.f != count;
    }
    for (const char *name : {"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)"})
        p.button(QString::fromLatin1(name)).setEnabled(back);
    for (const char *name : {"SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)"})
        p.button(QString::fromLatin1(name)).setEnabled(next);
    p.button(QStringLiteral("UserVoiceCommand")).setEnabled(false);

    for (const char *name : {"VideoBackCommand", "OrderModeCommand(1)", "BackModeCommand(1)"})
        p.button(QString::fromLatin1(name)).setEnabled(back);
    Form2 &menus = main.form2();
    menus.MiniBack->setEnabled(back);
    for (const char *name : {"OrderModeCommand(2)", "BackModeCommand(2)"})
        p.button(QString::fromLatin1(name)).setEnabled(next);

    const bool atEnd = !p.button(QStringLiteral("BackModeCommand(2)")).isOwnEnabled();
    p.button(QStringLiteral("BackModeCommand(0)")).setVisible(atEnd);
    p.button(QStringLiteral("WriteCommand(0)")).setVisible(atEnd);
    menus.MiniNext->setText(!atEnd ? QStringLiteral("下一句")
                                   : main.chrome().MiniNextLesson == 0 ? QStringLiteral("首句")
                                                                       : QStringLiteral("下一课"));
    p.button(QStringLiteral("WriteCommand(5)")).setEnabled(true);
    p.button(QStringLiteral("WriteCommand(6)")).setEnabled(false);
}

void SentenceShow::panelResets()
{
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    Playback &play = main.playback();
    const StudyMode mode = main.mode();

    // Stretch A: the video window over the video panel, the exercises back to their start.
    if (!play.backupEngine() && main.form2().AllScreen && main.form2().AllScreen->text() == u"全屏播放"
        && mode == StudyMode::VideoPlay)
        main.video().PlaceVideoWindow();
    OrderSlotIndex = 0;
    ex.OrderSenResult();
    OrderMistakes = 0;
    BackWordIndex = 0;
    ex.BackWordIndex = 0;
    ex.freeSpelling().sentenceShown();
    ex.FindNextBack();
    main.Picture7(1).hide();
    for (int i = 1; i <= WordTokenCount; ++i)
        if (QLabel *chip = p.ShowClickLabel.at(i))
            chip->setFrameShape(QFrame::NoFrame);
    main.chrome().mouse().OrderHoverIndex = 0; // OrderHoverChip
    main.Picture7(2).hide();
    main.Picture7(6).hide();
    main.chrome().mouse().WordCardHold() = false; // WordCardPinned
    ex.BackText.clear();
    BackLetterCount = 0;
    ex.BackFillCount = 0;
    ex.SetWritePicture();
    main.Picture7(2).resize(main.Label1(64).width() + p.px(180), main.Picture7(2).height());
    main.form2().MiniPause->setText(QStringLiteral("暂停"));
    play.resetAB();
    if (mode == StudyMode::SentenceFillIn || mode == StudyMode::WordBrowse)
        play.loop().Timer19.setEnabled(true);
    if (mode == StudyMode::WordOrderDictation && NumberText::val(ex.AutoCueMode) == 0)
        main.Timer25(9).setEnabled(true);

    // Stretch B: the prompts of the sentence before go.
    for (int n : {19, 29, 28, 26, 43, 17, 15})
        main.Picture7(n).hide();
    p.WriteText()->resize(std::max(p.px(1000), WriteSenMaxWidth - p.px(60)),
                        std::max(p.px(400), p.WriteModePicture->height() - p.WriteText()->y() - p.px(780)));
    main.Picture7(31).hide();
    p.WriteText()->clear();
    // The key-sentence mark: the key-sentence marking makes the sentence's words in the
    // full text opaque.
    const RowLabel *first = main.lesson().opener().rows().AllWordTextLabel.at(AllWordIndex + 1);
    keySentenceIcon().setVisible(first && first->opaque());

    // The voice adjustment shows seconds and addresses this record by its index.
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

void SentenceShow::firstAndPreviousButtons()
{
    StudyPanels &p = panels();
    main.Picture7(33).hide();
    p.button(QStringLiteral("WriteCommand(4)"))
        .setVisible(main.exercises().WriteTestMode != 0 || !p.button(QStringLiteral("WriteCommand(5)")).isOwnEnabled());

    const bool next = p.button(QStringLiteral("SenNextCommand")).isOwnEnabled();
    for (const char *name : {"SenBegainCommand", "WriteModeCommand(3)", "OrderModeCommand(0)", "WordBegainCommand"})
        p.button(QString::fromLatin1(name)).setVisible(!next);
    p.button(QStringLiteral("RecordCommand")).show();
    p.button(QStringLiteral("RecordStopCommand")).hide();

    // At the first sentence each previous button gives way to its substitute.
    const bool back = p.button(QStringLiteral("SenBackCommand")).isOwnEnabled();
    const std::pair<const char *, const char *> pairs[] = {
        {"WriteCommand(1)", "WriteCommand(9)"},         {"WriteSenBackCommand", "WriteModeCommand(2)"},
        {"BackModeCommand(1)", "BackModeCommand(6)"},   {"OrderModeCommand(1)", "OrderModeCommand(5)"},
        {"WordBackCommand", "ClickWordModeCommand(1)"}, {"SenBackCommand", "Command2"},
    };
    for (const auto &[previous, substitute] : pairs) {
        p.button(QString::fromLatin1(previous)).setVisible(back);
        p.button(QString::fromLatin1(substitute)).setVisible(!back);
    }
    p.button(QStringLiteral("VoiceModeCommand(5)")).setVisible(!back);
}

void SentenceShow::showSentenceChinese()
{
    StudyPanels &p = panels();
    const bool sentence = shown(main.fulltext().SenChineseCheck);
    main.form2().SenModeChinese->setText(sentence ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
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
    const QString chinese = p.SenChineseLabel()->text();
    const QString mask = SentenceSplit::maskedChinese(chinese);
    for (int n : {116, 118, 120})
        main.Label1(n).setText(chinese);
    for (int n : {114, 115, 117, 119, 121, 151, 122})
        main.Label1(n).setText(mask);

    SetChineseLabel();
    QWidget &spellingRow = main.Picture7(3);
    spellingRow.move(spellingRow.x(), main.Label1(116).y() + main.Label1(116).height() + p.px(45));

    const auto caption = [](bool visible) {
        return visible ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文");
    };
    const bool click = shown(ex.ClickChineseCheck);
    menus.ClickSetChinese->setText(caption(click));
    p.ClickWordChineseLabel()->setVisible(click);
    main.Label1(122).setVisible(!click);

    const bool word = shown(ex.WordChineseCheck);
    menus.SenSetChinese->setText(caption(word));
    p.WriteWordChineseLabel()->setVisible(word);
    main.Label1(115).setVisible(!word);

    showSentenceChinese();

    ex.writeHear().setChineseLine(shown(ex.WriteChineseCheck));

    const bool order = shown(ex.OrderChineseCheck);
    menus.OrderSetChinese->setText(caption(order));
    main.Label1(120).setVisible(order);
    main.Label1(121).setVisible(!order);

    const bool fill = shown(ex.GetChineseCheck);
    menus.GetChinese->setText(caption(fill));
    main.Label1(118).setVisible(fill);
    main.Label1(119).setVisible(!fill);

    const bool back = shown(ex.BackChineseCheck);
    menus.BackSetChinese->setText(caption(back));
    main.Label1(116).setVisible(back);
    main.Label1(117).setVisible(!back);
}

void SentenceShow::SetChineseLabel()
{
    // Each overlay lies over the Chinese line of its panel; every panel stands where the
    // sentence panel stands, so its Chinese line gives the place. The ordering pair goes
    // under the last chip.
    StudyPanels &p = panels();
    const QRect line = p.SenChineseLabel()->geometry();
    main.Label1(114).setGeometry(line);
    main.Label1(115).setGeometry(line.x(), p.WriteWordChineseLabel()->y(), line.width(), line.height());
    for (int n : {116, 117, 118, 119})
        main.Label1(n).setGeometry(line);
    const QLabel &lastChip = p.ShowClickLabel(std::max(0, WordTokenCount));
    const int orderTop = lastChip.y() + lastChip.height() + p.px(main.SenYaHei ? 90 : 150);
    main.Label1(120).setGeometry(line.x(), orderTop, line.width(), line.height());
    main.Label1(121).setGeometry(line.x(), main.Label1(120).y(), line.width(), line.height());
    main.Label1(151).setGeometry(p.VoiceChineseTextLabel()->geometry());
    main.Label1(122).setGeometry(line);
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
    main.Label1(2).raise();
    if (QWidget *box = p.control(QStringLiteral("Text1(2)")))
        box->hide();
    if (!p.button(QStringLiteral("SenNextCommand")).isOwnEnabled()) {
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

    // The prompts under the sentence.
    const QLabel &chinese = *p.SenChineseLabel();
    main.Picture7(5).move(main.Picture7(5).x(), chinese.y() + chinese.height() + p.px(180));
    main.Picture7(57).move(main.Picture7(57).x(),
                           p.ClickWordChineseLabel()->y() + p.ClickWordChineseLabel()->height() + p.px(150));
    main.Picture7(57).hide();
    const bool dictation = main.mode() == StudyMode::WordOrderDictation;
    const int k = dictation ? (main.Picture7(5).isHidden() ? 210 : 590) : (main.Picture7(2).isHidden() ? 645 : 1025);
    QWidget &strip = main.Picture7(27);
    strip.move(strip.x(), p.SenModePicture->y() + chinese.y() + chinese.height() + p.px(k));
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
