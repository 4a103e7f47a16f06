// GetTime: the stored settings applied once the last lesson is open.
#include "app/form1.h"
#include "app/settings_reads.h"
#include "exercises/exercises.h"
#include "exercises/recall_panel.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "video/video.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/form4.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

void Form1::GetTime()
{
    Form2 &menus = form2();
    const QString zero = QStringLiteral("0");

    // 1. Exam scope.
    if (Slots.TM(Slot::ExamScope) == zero) {
        scores().Option1_0 = true;
        scores().Option1_1 = false;
    } else if (Slots.TM(Slot::ExamScope) == QLatin1String("1")) {
        scores().Option1_1 = true;
        scores().Option1_0 = false;
    }
    // The exam centre's options show the restored scope.
    for (int i : {0, 1})
        if (QRadioButton *option = form2().commandBar().Option1(i); option && (i == 0 ? scores().Option1_0 : scores().Option1_1))
            option->setChecked(true);

    // 2. A sorted sentence order returns to the stored sentence.
    if (fulltext().om > 1) {
        setSentence(StartSen); // outside the lesson, the sentence show takes sentence 1
        lesson().ShowCurrentSentence();
        playback().SenPlaySound();
        fulltext().TextScrollSen();
        fulltext().AllSen();
    }

    // 3. The word-level tag strip comes with the word levels.
    // 4. The sorted order's list selects the current sentence.
    if (fulltext().om > 1)
        fulltext().List4Index = fulltext().selectInList4(f);

    // 5. The backup engine opens the lesson sound again and plays the sentence. In the
    // video mode the lesson loader has started continuous play, which starts again on the
    // file opened anew: a single play would leave both watches running, the sentence's
    // end would stop the engine and continuous play would stand still on the next one.
    if (playback().backupEngine()) {
        playback().VoiceOpen();
        if (mode() == StudyMode::VideoPlay && video().VideoTimer.enabled())
            video().playOpenedLesson();
        else
            playback().SenPlayCommand_Click();
    }

    // 6.
    words().SeeMode = 1;

    // 7. Full-text style.
    const bool bilingual = SettingsRead::numberTestHolds(fulltext().AllChineseCheck, 1);
    menus.TextStyle(0).setChecked(bilingual);
    menus.TextStyle(1).setChecked(!bilingual);

    // 8. The hint labels stand further right beside the wider interface font.
    exercises().CueLabelLeft = (WinOrder == 1 ? 690 : 645) * DpiRatio;

    // 9. The video menu's caption holds whether the video is shown.
    form4().VideoSize(3).setText(Slots.TM(Slot::VideoOff) == zero ? QStringLiteral("关闭视频") : QStringLiteral("打开视频"));
    video().CloseVideo();

    // 10, 11. Fill settings; a value that names no item ends the late settings here.
    exercises().FillModeIndex = NumberText::val(Slots.TM(Slot::FillModeIndex));
    if (!menus.FillWordMode.exists(int(exercises().FillModeIndex)))
        return;
    menus.FillWordMode(int(exercises().FillModeIndex)).setChecked(true);
    exercises().TheFillIndex = NumberText::val(Slots.TM(Slot::TheFillIndex));
    if (!menus.SetTheFill.exists(int(exercises().TheFillIndex)))
        return;
    menus.SetTheFill(int(exercises().TheFillIndex)).setChecked(true);

    // 12.
    if (Slots.TM(Slot::ReadAfterWrite) != zero)
        menus.ReadAfterWrite->setChecked(true);

    // 13. The day-sum counters.
    Label1(279).setText(NumberText::str(NumberText::val(Slots.TM(Slot::SentencesStudied))));
    Label1(283).setText(NumberText::str(NumberText::val(Slots.TM(Slot::WordsStudied))));

    // 14. Repeat interval of the looped word.
    const double interval = std::round(NumberText::val(Slots.TM(Slot::WordLoopInterval)));
    if (!menus.CueReadInt.exists(int(interval)))
        return;
    menus.CueReadInt(int(interval)).setChecked(true);
    static const int lengths[] = {300, 500, 800, 1000, 2000, 3000, 5000};
    for (int i = 0; i < 7; ++i)
        if (Slots.TM(Slot::WordLoopInterval) == QString::number(i))
            exercises().WordSoundLen = lengths[i];

    // 15, 16. Word pass mark and the dictation counters.
    if (Slots.TM(Slot::WordPassNum) == zero)
        Slots.setTM(Slot::WordPassNum, QStringLiteral("10"));
    words().WordPassNum = NumberText::val(Slots.TM(Slot::WordPassNum));
    exercises().WriteWordCount = NumberText::val(Slots.TM(Slot::WriteWordCount));
    exercises().WriteSenCount = NumberText::val(Slots.TM(Slot::WriteSenCount));

    // 17. A new day clears the reviewed-today marks of every book's study list.
    if (LastDate != Label1(207).text()) {
        StudyList::clearReviewedTodayInAll();
        StudyListText.clearReviewedToday();
    }

    // 18. Mode of the sentence fill-in.
    const bool practice = Slots.TM(Slot::FillInTestMode) == zero;
    menus.SetTheWord(2).setVisible(practice);
    menus.SetTheMode(practice ? 0 : 1).setChecked(true);
    // The fill-in's results box, in its panel once the panel is made.
    lesson().panels().onBuild(StudyMode::SentenceFillIn, [this, practice] { Picture7(72).setVisible(!practice); });
    exercises().tzm();

    // 19. The mastered mark of the word on the card.
    words().MasteredMarkShown = NumberText::val(words().WordCardCount) >= words().WordPassNum;
    words().showMasteredMarks();

    // 20 to 22. Word-level tags.
    if (Slots.TM(Slot::RecallWordLevel) != zero)
        menus.CueWordLevel->setChecked(true);
    if (Slots.TM(Slot::DictationWordLevel) != zero)
        menus.WriteSetNum(0).setChecked(true);
    if (Slots.TM(Slot::SpellingWordLevel) != zero)
        menus.BackSetNum(2).setChecked(true);

    // 23, 24.
    menus.ShowNumForm->setText(Slots.TM(Slot::ShowStudyCounts) == zero ? QStringLiteral("显示句子学习次数")
                                                    : QStringLiteral("隐藏句子学习次数"));
    scores().TestNum = Slots.TM(Slot::TestNum);

    // 25. An exam resumes unless the slot says none ran: any value but "0". A slot never
    // written (a new program folder, a settings file from before the slot) tells of no
    // exam either: it would lock the menus for an exam never begun.
    const QString examMode = Slots.TM(Slot::ExamMode);
    const bool exam = examMode != zero && !examMode.isEmpty();
    scores().setExamBar(exam);
    if (exam)
        scores().MenuTest();

    // 26. The menus of the recall variant; another stored value leaves them as designed.
    // Its panel's parts wait for the panel.
    if (const auto recall = RecallRules::variant(Slots.TM(Slot::RecallVariant))) {
        const RecallRules::Variant variant = *recall;
        RecallPanel::showVariantMenus(form2(), variant);
        lesson().panels().onBuild(StudyMode::ListeningRecall, [this, variant] { exercises().recall().showVariantItems(variant); });
    }

    // 27. The interface font "微软雅黑" where it is installed. The title-bar links are
    // made first, so that the font switch finds them.
    chrome().mouse().RegLabel();
    chrome().mouse().MiniLabel();
    if (WinOrder == 1)
        chrome().WinFont();

    // 28. Without it the title labels sit lower.
    if (WinOrder == 0) {
        chrome().MiniLabelDrop += 30 * DpiRatio;
        const int drop = tw(15 * DpiRatio);
        for (const int title : {12, 77})
            lesson().panels().whenMade(title, [drop](QLabel &label) { label.move(label.x(), label.y() + drop); });
    }
    chrome().mouse().placeTitleLinks();
}
