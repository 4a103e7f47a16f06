// Stored options around the reopening of the lesson: the mode menus, the dictation and
// word-browse options, the study clocks and the timers that finish the start-up.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/settings_reads.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/rich_text_box.h"
#include "notes/notes.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "speech/speech.h"
#include "video/video.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "wordcard/word_picture_form.h"
#include "words/form4.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

#include <cmath>

using namespace SettingsField;

void Startup::restoreBeforeTree(Form1 &main)
{
    Form2 &menus = main.form2();
    const auto number = [&main](int n) { return SettingsRead::number(field(main, n)); };

    main.SetFocusTimer.setEnabled(true);

    // Key-sentence highlight colour, held by the full text's transparent template label
    // for the labels made from it.
    main.notes().SenColor = number(SenColor);
    const QString keySen = main.Slots.TM(Slot::KeySentenceDisplay);
    main.lesson().opener().rows().AllWordTextLabel(0).setBackColor(ViewFonts::colour(
        keySen == QLatin1String("0") || keySen == QLatin1String("2") ? main.fonts().textBackground()
                                                                     : qint64(std::llround(main.notes().SenColor))));

    // Study sub-mode of the lesson word list, in both menus that offer it.
    Words &words = main.words();
    words.WordStudyIndex = number(WordStudyIndex);
    for (int i = 0; i < 4; ++i) {
        menus.WordPoint(i).setChecked(false);
        menus.ClickListWord(i).setChecked(false);
    }
    const double item = std::round(words.WordStudyIndex);
    if (item >= 0 && item <= 3) {
        menus.WordPoint(int(item)).setChecked(true);
        menus.ClickListWord(int(item)).setChecked(true);
    }

    // The lesson word list shown or hidden.
    words.CloseWord = number(CloseWord);
    const bool closed = words.CloseWord == 1;
    menus.CloseWordList->setText(closed ? QStringLiteral("显示生词列表") : QStringLiteral("隐藏生词列表"));
    menus.WordStudyMode->setEnabled(!closed);
}

void Startup::restoreBeforeLesson(Form1 &main)
{
    Form2 &menus = main.form2();

    // The lesson loader reads these four.
    main.fulltext().AllChineseCheck = field(main, AllChineseCheck);
    main.chrome().WindowsMode = field(main, WindowsMode);

    main.notes().ShowLessonMode = SettingsRead::number(field(main, ShowLessonMode));
    if (main.notes().ShowLessonMode == 0) {
        menus.ShowTextMode(0).setChecked(true);
        for (int i = 0; i < 3; ++i)
            menus.KeySenMode(i).setVisible(true);
        const bool highlighted = main.Slots.TM(Slot::KeySentenceDisplay) == QLatin1String("1");
        menus.KeySenMode(4).setVisible(highlighted);
        menus.KeySenMode(3).setVisible(highlighted);
    } else {
        menus.ShowTextMode(1).setChecked(true);
        for (int i = 0; i < 5; ++i)
            menus.KeySenMode(i).setVisible(false);
    }

    main.video().VideoSizeIndex = SettingsRead::number(field(main, CurrentVideoSize));
    main.video().CurrentVideoSize = main.video().VideoSizeIndex;
}

void Startup::restoreAfterLesson(Form1 &main)
{
    Form2 &menus = main.form2();
    Exercises &ex = main.exercises();
    const auto number = [&main](int n) { return SettingsRead::number(field(main, n)); };

    // Scroll position of the sentence list and its thumb (twips), put on the list.
    FullText &text = main.fulltext();
    text.MainPictureTop = number(MainPictureTop);
    text.MoveImageTop = number(MoveImageTop);
    StudyPanels &panels = main.lesson().panels();
    panels.MainPicture->move(panels.MainPicture->x(), main.tw(text.MainPictureTop));
    panels.MoveImage->move(panels.MoveImage->x(), main.tw(text.MoveImageTop));

    // The dictation lines of write what you hear, masked or shown.
    // A write panel not made yet shows its line, masked or not, with the sentence it catches
    // up to.
    const bool writePanel = panels.built(StudyMode::WriteWhatYouHear);
    if (ex.WriteEnglishCheck == 0) {
        ex.EnglishCheckImage = QStringLiteral("\\Bitmap\\check_0.jpg");
        if (writePanel)
            ex.SetWriteSenEnglishLabel();
    } else {
        ex.EnglishCheckImage = QStringLiteral("\\Bitmap\\check_1.jpg");
        ex.WriteSenEnglishText = main.lesson().SenEnglishTextLabel()->text();
        const StoredFont arial{QStringLiteral("Arial")};
        if (writePanel)
            FontCopy::copy({{panels.WriteSenEnglishLabel(), FontCopy::Take::Name, arial},
                            {panels.RichTextBox2(), FontCopy::Take::Name, arial}});
    }
    if (ex.WriteChineseCheck == 0) {
        ex.ChineseCheckImage = QStringLiteral("\\Bitmap\\check_0.jpg");
        ex.WriteSenChineseText = main.Label1(114).text();
        ex.WriteSenChineseColor = FontCopy::textColour(main.Label1(114));
    } else {
        ex.ChineseCheckImage = QStringLiteral("\\Bitmap\\check_1.jpg");
        ex.WriteSenChineseText = main.lesson().SenChineseLabel()->text();
        ex.WriteSenChineseColor = 0;
    }

    // The lists' scroll controls, the layout timer that finishes what needs the window up,
    // then both lists centred on the sentence.
    text.SetVScroll();
    main.WinTimer.setEnabled(true);
    // The card's headword in "Times New Roman" (a card built later is made with it).
    if (main.words().cardLoaded()) {
        QLabel &headword = *main.words().wordCard().WordEnglishTextLabel;
        QFont font = headword.font();
        font.setFamily(QStringLiteral("Times New Roman"));
        headword.setFont(font);
    }
    text.TextScrollSen();
    text.AllSen();

    ex.WriteMode = field(main, WriteMode);
    if (main.mode() == StudyMode::WriteWhatYouHear) {
        ex.WriteModePictureVisible = true;
        ex.WriteWordModePictureVisible = false;
    } else if (main.mode() == StudyMode::WordOrderDictation) {
        ex.WriteModePictureVisible = false;
        ex.WriteWordModePictureVisible = true;
    } else if (main.mode() == StudyMode::SentenceFillIn) {
        // The fill-in starts with the sound paused at the sentence.
        main.playback().VoiceSetPosition();
        main.playback().VoicePlay();
        main.playback().VoicePause();
    }

    // Practice or test mode of the dictations.
    const bool test = number(WriteTestMode) != 0;
    ex.WriteTestMode = test ? 1 : 0;
    menus.WriteSetNum(2).setVisible(!test);
    // The word-order panel's sentence counter, in both modes.
    panels.whenMade(71, [](QLabel &counter) { counter.show(); });
    menus.PenStudySet(0).setChecked(!test);
    menus.PenStudySet(1).setChecked(test);
    menus.BackTestSet(0).setChecked(!test);
    menus.BackTestSet(1).setChecked(test);
    menus.WriteSet0->setVisible(false);
    menus.WriteSetList(0).setVisible(test);
    menus.WriteSetList(1).setVisible(test);
    menus.ms7->setVisible(test);
    menus.OpenAutoCue->setVisible(!test);
    menus.CueOption->setVisible(!test && menus.OpenAutoCue->text() != QStringLiteral("开启自动提示"));
    menus.rvt->setVisible(!test);
    menus.SetBackPass(1).setVisible(false);
    menus.SetBackPass(2).setVisible(test);
    menus.SetBackPass(3).setVisible(test);
    menus.SetBackPass(4).setVisible(true);
    // The progress strip (shown below, once the stored variant has settled the dictation
    // mode) and the two "done" badges of the dictations.
    if (!test)
        main.Picture7(27).hide();
    const bool scored = test && !main.S4.isEmpty();
    main.Picture7(35).setVisible(scored);
    panels.whenPicture7Made(42, [scored](QWidget &badge) { badge.setVisible(scored); });

    // Study clocks and the count of sentence studies.
    Scores &scores = main.scores();
    scores.StudyTime = number(StudyTime);
    scores.SpokenTime = number(SpokenTime);
    scores.SpokenNum = number(SpokenNum);
    main.Label1(164).setText(NumberText::str(scores.SpokenNum));

    // The dictation mode follows the stored variant, from the sentence's first word. The
    // word panels keep the word the lesson opening showed, with its look-up.
    if (main.mode() != StudyMode::WordBrowse && main.mode() != StudyMode::SentenceFillIn)
        main.words().setCurrentWord(1);
    ex.SetWriteModeIndex();
    // The progress strip over the scored dictation that test mode starts in, either of the
    // two: the lesson opening's mode switch ran before the test mode came back.
    if (menus.modeSwitch().scoreStripShown(main.mode()))
        main.Picture7(27).show();
}

void Startup::restoreLast(Form1 &main)
{
    Form2 &menus = main.form2();
    const auto number = [&main](int n) { return SettingsRead::number(field(main, n)); };

    main.speech().RecordMode = number(RecordMode);

    // The word the word-order dictation's input box stands on.
    Words &words = main.words();
    if (main.mode() == StudyMode::WordOrderDictation) {
        words.setCurrentWord(main.exercises().WriteWordIndex);
    }

    main.chrome().SetModeCommand();
    main.SetFocusTimer.setEnabled(true);
    if (main.mode() == StudyMode::SentenceFillIn)
        main.Timer11.setEnabled(true);

    main.exercises().CueOrderMode = number(CueOrderMode);
    main.exercises().WriteCueOrder();

    // Spelling options of the two dictation menus.
    if (bool on = false; SettingsRead::boolean(field(main, WriteReadWord), &on))
        menus.WriteReadWord->setChecked(on);
    if (bool on = false; SettingsRead::boolean(field(main, BackSetNum1), &on))
        menus.BackSetNum(1).setChecked(on);

    // Word browse: next word by itself or by hand.
    if (bool on = false; SettingsRead::boolean(field(main, WordAutoMode), &on))
        words.WordAutoMode = on;
    menus.RecordModeSet(1).setChecked(words.WordAutoMode);
    menus.RecordModeSet(0).setChecked(!words.WordAutoMode);

    // Recording engine.
    const bool engine1 = main.speech().RecordMode == 1;
    menus.SenRecSet(0).setChecked(engine1);
    menus.SenRecSet(1).setChecked(!engine1);

    // Reads per word in word browse.
    words.WordReadCount = number(WordReadCount);
    static const double reads[] = {1, 2, 3, 5, 8, 10, 20};
    for (int i = 0; i < 7; ++i)
        menus.WordReadNumSet(i).setChecked(false);
    for (int i = 0; i < 7; ++i)
        if (words.WordReadCount == reads[i])
            menus.WordReadNumSet(i).setChecked(true);

    // Pause between words: the timer's interval, and its item when one has that value.
    main.Timer25(11).setInterval(int(std::lround(number(Timer25_11Interval))));
    static const int pauses[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
    for (int i = 0; i < 9; ++i)
        if (main.Timer25(11).interval() == pauses[i])
            menus.WordIntTimeSet(i).setChecked(true);

    main.video().tly();

    // The video size menu at the ends of the range.
    if (main.video().VideoSizeIndex == 1)
        main.form4().VideoSize(1).setEnabled(false);
    if (main.video().VideoSizeIndex == 4)
        main.form4().VideoSize(0).setEnabled(false);

    placeEnginePanel(main);
}

void Startup::placeEnginePanel(Form1 &main)
{
    // Centred on the window, somewhat to the right; the sizes in whole twips.
    QWidget &panel = main.Picture7(12);
    const auto twips = [&main](int pixels) { return qint64(std::lround(main.twips(pixels))); };
    const qint64 left = twips(main.width()) / 2 - twips(panel.width()) / 2 + qint64(std::lround(760 * main.DpiRatio));
    const qint64 top = twips(main.height()) / 2 - twips(panel.height()) / 2;
    panel.move(main.tw(double(left)), main.tw(double(top)));
}
