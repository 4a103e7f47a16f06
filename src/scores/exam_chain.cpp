// The lesson exam: its start from the exam centre, the lock of the menus and giving back
// the settings it changed, recording its score, and the tab shield's click.
#include "scores/exam_chain.h"

#include "app/form1.h"
#include "data/shown_records.h"
#include "data/slot_names.h"
#include "data/study_mode.h"
#include "exercises/exercises.h"
#include "exercises/recall_panel.h"
#include "exercises/recall_rules.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "scores/scores.h"
#include "speech/speech.h"
#include "words/new_word_mark.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace ExamChain {

ExamRules::Saved currentSettings(Form1 &main)
{
    return {main.Slots.TM(Slot::RecallVariant), main.speech().ViewIndex, main.Slots.TM(Slot::FillInTestMode),
            NumberText::str(main.exercises().WriteTestMode)};
}

bool hasNewWord(const Form1 &main)
{
    for (int f = 1; f <= main.BasicLabel.count(); ++f)
        if (main.BasicLabel.record(f).contains(NewWordMark::Mark))
            return true;
    return false;
}

void switchMode(Form1 &main, int mode)
{
    main.setMode(StudyMode(mode));
    ModeSwitch &modes = main.form2().modeSwitch();
    modes.ModeSelect();
    modes.tabs().moveMarker(StudyMode(mode));
}

QList<QAction *> lockedItems(Form2 &menus)
{
    return {&menus.WordLate(0), &menus.WordLate(1), &menus.PenStudySet(0), &menus.BackWriteModeSet(2),
            &menus.BackTestSet(0), &menus.LookWriteModeSet(2), &menus.ClickModeNum(0), &menus.ClickModeNum(1),
            &menus.SetTheMode(0)};
}

} // namespace ExamChain

namespace {

// The dictation variant of row `row` as the menus show it: its row checked in the three
// selectors and its tab the dictation tab of the tab row.
void showVariant(Form1 &main, int row)
{
    Form2 &menus = main.form2();
    menus.checkWriteModeRow(row);
    menus.modeSwitch().tabs().showDictationTab(DictationVariants[row].mode);
}

} // namespace

void Scores::MenuTest()
{
    Form1 &main = m_main;
    for (QAction *item : ExamChain::lockedItems(main.form2()))
        item->setEnabled(false);

    // The exam's dictation is the chosen variant's, and the unscored one is locked now:
    // "听出哪词写哪词" stands in for it until MenuReturn gives the learner's back (the
    // settings file keeps the learner's, so a resumed exam's lock puts the stand-in in
    // again). Code, rows and tab agree, so that the mode switch keeps the dictation mode
    // the exam asks for; rows that no dictation has checked since the start get their
    // check here.
    Exercises &ex = main.exercises();
    int row = dictationVariantRow(ex.WriteMode);
    if (row == UnscoredVariantRow) {
        LearnerWriteMode = ex.WriteMode;
        row = ExamChain::StandInRow;
        ex.WriteMode = QString::fromLatin1(DictationVariants[row].code);
    }
    if (row < 0)
        return;
    showVariant(main, row);
    // An exam resumed in its dictation: the start-up followed the stored variant into the
    // unscored panel.
    if (ExamBarVisible && main.mode() == DictationVariants[UnscoredVariantRow].mode)
        ExamChain::switchMode(main, int(DictationVariants[row].mode));
}

void Scores::SetLessonTest()
{
    Form1 &main = m_main;
    // A second start while an exam runs would save the exam's own settings over the
    // learner's.
    if (ExamBarVisible) {
        NoticeBox::open(&main, u"考试正在进行中，如需重新开始请先退出考试（点击界面上方“考试模式”右侧“×”）"_s);
        return;
    }
    // 1. A lesson without a new word cannot be examined.
    if (!ExamChain::hasNewWord(main)) {
        if (main.notes().ShowLessonMode == 0) {
            NoticeBox::open(&main, u"当前课文中没有生词，请至少添加一个生词后再开始考试"_s);
            main.words().showForm18();
        } else {
            NoticeBox::open(&main, u"当前课文中没有生词，请在重点句中使用Ctrl+鼠标左键点击设置至少一个生词后再开始考试"_s);
            if (QRadioButton *whole = main.form2().commandBar().Option1(0))
                whole->setEnabled(false);
        }
        return;
    }
    // 2 to 5. The settings kept for the end, the settings file written, the menus locked.
    main.Label1(387).setText(ExamRules::savedText(ExamChain::currentSettings(main)));
    main.SetDat();
    MenuTest();
    setExamBar(true);
    // 6. Every scored exercise starts a new pass; the histories stay.
    main.exercises().ChineseReturn();
    SelectReturn();
    WordReturn();
    WriteReturn();
    OrderToReturn();
    // 7 to 9. The first subject, meaning choice, from the lesson's first new word.
    TestNum = u"0"_s;
    ExamChain::switchMode(main, int(StudyMode::WordBrowse));
    main.LoadData();
    main.words().WordFrist();
    // 10, 11. The word panel in its meaning-choice view.
    main.words().setWordView(3);
    main.speech().ViewIndex = u"3"_s;
    main.speech().WordChineseSet();
    main.words().ReadWord();
    // 12.
    setExamBar(true);
    main.Picture7(84).hide();
}

void Scores::MenuReturn()
{
    Form1 &main = m_main;
    Form2 &menus = main.form2();
    // 1, 2. The settings saved at the start; none saved (or a damaged text) gives back
    // the settings as they are.
    QLabel &kept = main.Label1(387);
    kept.setText(main.Slots.TM(Slot::ExamSavedOptions));
    std::optional<ExamRules::Saved> saved = ExamRules::parseSaved(kept.text());
    if (!saved) {
        kept.setText(ExamRules::savedText(ExamChain::currentSettings(main)));
        saved = ExamRules::parseSaved(kept.text());
    }
    const ExamRules::Saved values = *saved;
    const QString &click = values[0], &view = values[1], &fill = values[2], &dictation = values[3];

    // 3. The nine items again.
    for (QAction *item : ExamChain::lockedItems(menus))
        item->setEnabled(true);

    // 4. The word view; the exam's own view 3 stays.
    if (view == u"1"_s || view == u"2"_s) {
        main.words().setWordView(int(NumberText::val(view)));
        main.speech().ViewIndex = view;
        main.speech().WordChineseSet();
    }
    // 5. The fill-in back in practice.
    if (fill == u"0"_s) {
        menus.SetTheWord(2).setVisible(true);
        menus.SetTheMode(0).setChecked(true);
        menus.SetTheMode(1).setChecked(false);
        main.Picture7(72).hide();
        main.Slots.setTM(Slot::FillInTestMode, u"0"_s);
        main.exercises().tzm();
    }
    // 6. The recall mode.
    if (click == u"0"_s || click == u"1"_s) {
        for (int i = 0; i <= 2; ++i)
            menus.ClickModeNum(i).setChecked(u"%1"_s.arg(i) == click);
        main.Slots.setTM(Slot::RecallVariant, click);
        if (const auto variant = RecallRules::variant(click))
            main.exercises().recall().showVariantItems(*variant);
        main.exercises().ClickText();
    }
    // 7. The dictation back in practice, in the menus of the variant the exam ran.
    if (dictation == u"0"_s) {
        if (menus.LookWriteModeSet(0).isChecked())
            menus.wpt();
        else if (menus.LookWriteModeSet(1).isChecked())
            menus.hst();
    }
    // The learner's own dictation variant in place of the stand-in the lock put there.
    if (!LearnerWriteMode.isEmpty()) {
        Exercises &ex = main.exercises();
        ex.WriteMode = LearnerWriteMode;
        LearnerWriteMode.clear();
        if (const int row = dictationVariantRow(ex.WriteMode); row >= 0)
            showVariant(main, row);
    }
    // 8, 9.
    if (menus.ReadAfterWrite)
        menus.ReadAfterWrite->setChecked(main.Slots.TM(Slot::ReadAfterWrite) != u"0"_s);
    main.Picture7(5).hide();
    main.Picture7(2).hide();
}

void Scores::SaveTestLesson()
{
    showForm35();
    recordTestScore();
}

bool Scores::recordTestScore()
{
    // The running score as three digits; TestNum itself keeps its number.
    const QString score = ScoreHistory::threeDigits(qint64(NumberText::val(TestNum)));
    return record(StudyListRecord::ScoredExercise::Exam, score);
}

void Scores::Image1_Click()
{
    if (ExamBarVisible)
        NoticeBox::open(&m_main, u"考试模式中不能切换界面，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"_s);
}
